// The sprites a level needs before it starts besides its own objects': the level icons of every level
// buffer, and what objects made during play show (dog food and its bones, the people leaving a train,
// the rescue dog). Their textures load with the level's own in the scene's loading mode.
#include <array>

#include "engine/util/Format.h"
#include "game/level/MagicWidget.h"
#include "game/level/SpritePreload.h"
#include "game/shell/Middle.h"

namespace {
constexpr int kRunHeadings = 8;
constexpr int kDogFrames = 16;
constexpr std::array<const char*, 9> kPlaySprites = {"lvliconback", "no_people_ico", "dogfood0",
                                                     "dogfood0_br", "dogfood1",      "dogfood1_br",
                                                     "dogfood2",    "dogfood2_br",   "boneres"};
constexpr std::array<const char*, 4> kPeople = {"man", "man1", "wman", "wman1"};

// "600" for 0, "612" for 12, "100" for 100: the level's name from its buffer index.
std::string LevelNumber(int iIndex) {
  const char* pPrefix = iIndex < 10 ? "60" : (iIndex < 100 ? "6" : "");
  return qel::Format("%s%i", pPrefix, iIndex);
}
}  // namespace

std::vector<std::string> PreloadSpriteNames(int iLevels) {
  std::vector<std::string> vNames;
  for (int i = 0; i < iLevels; ++i) {
    vNames.push_back("lvlicon" + LevelNumber(i));
    vNames.push_back("lvlimage" + LevelNumber(i));
  }
  for (const char* pSprite : kPlaySprites) vNames.emplace_back(pSprite);
  for (int i = 0; i < kRunHeadings; ++i) vNames.push_back(qel::Format("rescuedog_run%i", i));
  for (const char* pPerson : kPeople) {
    const std::string sPerson = pPerson;
    for (int i = 0; i < kRunHeadings; ++i) vNames.push_back(qel::Format("%s_run%i", sPerson, i));
    for (const char* pPose : {"_ill", "_ill_alert", "_idle0", "_idle1", "_idle2"})
      vNames.push_back(sPerson + pPose);
  }
  for (int i = 0; i < kDogFrames; ++i) vNames.push_back(qel::Format("rescuedog%i", i));
  return vNames;
}

void cMagicWidget::PreloadSprites() {
  const int iLevels = g_pGameApplication ? g_pGameApplication->GetLevelCount() : 0;
  for (const std::string& sSprite : PreloadSpriteNames(iLevels)) RequestSprite(sSprite);
}
