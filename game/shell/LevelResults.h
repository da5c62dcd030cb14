#pragma once
// The results of won levels and the campaign locks, kept in the active profile under "levels" and
// the current- and highest-level keys. None of these saves the profile file.
#include <climits>
#include <string>

inline constexpr int kExtraLevelBase = 600;  // extra level n is named n + this number
inline constexpr unsigned int kMaxLevelStars = 3;  // stars a level can give
// Stars, scores and passes the profile counts: at most what the game's readers and screens hold as
// an int; sums stop there instead of wrapping.
inline constexpr unsigned int kMaxProfileCount = INT_MAX;

// The sum, held at kMaxProfileCount.
unsigned int AddCapped(unsigned int uTotal, unsigned int uAdd);
// The player's stars to spend ("total_stars"), as the map and the shop show and spend them.
int GetTotalStars();

// "last_time", and "best_time" when it is unset (0 or less) or longer than the new time.
void SaveLevelTime(const std::string& sLevel, float fSeconds);
// "last_score", "best_score" when it is 0 or lower, and the score added to "total_score" (held at
// kMaxProfileCount).
void SaveLevelScore(const std::string& sLevel, unsigned int uScore);
// Raises "stars" only; the gain is added to "total_stars" (held at kMaxProfileCount), stored as the
// application object's stars gained and returned (0 when nothing was raised).
unsigned int SaveLevelStars(const std::string& sLevel, unsigned int uStars);

// True unless the name is at or below a non-empty "extra_max_level" or "max_level", compared as
// texts byte by byte.
bool IsLevelLocked(const std::string& sLevel);
// IsLevelLocked of the name of extra level n.
bool IsExtraLevelLocked(int iExtraLevel);
