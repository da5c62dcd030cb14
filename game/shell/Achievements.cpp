/*
 * Supplies the fixed list of achievement ids and icons, built on the first call and handed out by
 * reference afterwards.
 */
#include "game/shell/Achievements.h"

// The table lives until the program ends, so callers may keep the reference or the text pointers
// in it.
const std::vector<tAchievementEntry>& GameAchievements() {
  // The order is not numeric: "achieve_006" follows "achieve_603". Sorting the rows would
  // therefore change the registration order. Icons may repeat; only "achieve_004", "achieve_005"
  // and "achieve_019" have one of their own.
  static const std::vector<tAchievementEntry> vTable = {
      {"achieve_003", "achieve_normal"}, {"achieve_004", "achieve_bad"},    {"achieve_005", "achieve_boat"},
      {"achieve_007", "achieve_normal"}, {"achieve_019", "achieve_fire"},   {"achieve_600", "achieve_normal"},
      {"achieve_601", "achieve_normal"}, {"achieve_602", "achieve_normal"}, {"achieve_603", "achieve_normal"},
      {"achieve_006", "achieve_normal"}, {"achieve_016", "achieve_normal"}, {"achieve_018", "achieve_normal"},
      {"achieve_023", "achieve_normal"}, {"achieve_028", "achieve_normal"}, {"achieve_604", "achieve_normal"},
      {"achieve_608", "achieve_normal"}, {"achieve_609", "achieve_normal"}, {"achieve_614", "achieve_normal"},
      {"achieve_615", "achieve_normal"}, {"achieve_617", "achieve_normal"}, {"achieve_620", "achieve_normal"},
      {"achieve_621", "achieve_normal"}, {"achieve_622", "achieve_normal"}, {"achieve_624", "achieve_normal"},
      {"achieve_626", "achieve_normal"}, {"achieve_627", "achieve_normal"}, {"achieve_629", "achieve_normal"},
      {"achieve_630", "achieve_normal"}, {"achieve_631", "achieve_normal"}, {"achieve_650", "achieve_normal"},
      {"achieve_651", "achieve_normal"}, {"achieve_654", "achieve_normal"}, {"achieve_664", "achieve_normal"},
  };
  return vTable;
}
