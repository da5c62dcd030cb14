#pragma once
// The game started on a data folder with the raster device, headless, up to its menu; each level
// of its level files then opened as a player opens it and its first frame in play drawn without the
// level interface, the same pixels on every run.
#include <memory>
#include <string>

#include "engine/render/VirtualScreen.h"
#include "tools/spriteatlas/SvgDrawing.h"

namespace extrasart {

inline constexpr int kShotWidth = qel::kVirtualWidth;  // pixels of a level's frame: the whole virtual screen
inline constexpr int kShotHeight = qel::kVirtualHeight;

class cLevelShots {
 public:
  cLevelShots();
  ~cLevelShots();
  cLevelShots(const cLevelShots&) = delete;
  cLevelShots& operator=(const cLevelShots&) = delete;

  // Starts the game on the data folder, its settings and profiles in a temporary folder of its own.
  bool Start(const std::string& sDataFolder, std::string* pError);
  // The level of that index: true with its frame when its level file is in the data folder, and the
  // middle of its objects in the frame's pixels (from the top-left corner).
  bool Shoot(int iIndex, spriteatlas::tPixels* pFrame, spriteatlas::tPoint* pMiddle, std::string* pError);
  int GetLevelCount() const;

 private:
  struct tGame;
  std::unique_ptr<tGame> m_pGame;
};

}  // namespace extrasart
