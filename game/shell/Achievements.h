#pragma once
// The game's achievements: the records the application object keeps and the fixed table that
// the game registers at start.
#include <string>
#include <vector>

inline constexpr int kAchievementValue = 10;  // value of every achievement; nothing reads it
inline constexpr const char* kPopupIconAchievement = "achieve_003";  // whose icon a free-text pop-up shows
inline constexpr const char* kAchievementSound = "achieve_done";     // sample played on an unlock

struct tAchievement {
  std::string m_sId;           // "achieve_003"; also the locale key of its name
  std::string m_sIcon;         // sprite-area name of the icon
  std::string m_sDescription;  // locale key of its description: the id and "d"
  int m_iValue = 0;
};

// An id and its icon, as the game's table lists them.
struct tAchievementEntry {
  const char* m_pId;
  const char* m_pIcon;
};

// The game's 33 achievements in registration order.
const std::vector<tAchievementEntry>& GameAchievements();
