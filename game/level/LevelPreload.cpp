// The sprites a level needs before it starts besides its own objects': the level icons of every level
// buffer, and what objects made during play show (dog food and its bones, the people leaving a train,
// the rescue dog). Their textures load with the level's own in the scene's loading mode. Many of these
// sprites are not drawn yet: only those the registry knows are asked for, so that a level does not
// log every missing one each time it starts.
#include <array>

#include "engine/util/Format.h"
#include "game/level/MagicWidget.h"
#include "game/scene/SpriteAreas.h"
#include "game/shell/Middle.h"

namespace {
constexpr int kRunHeadings = 8;
constexpr int kDogFrames = 16;
constexpr std::array<const char*, 9> kPlaySprites = {
    "lvliconback", "no_people_ico", "dogfood0", "dogfood0_br", "dogfood1",
    "dogfood1_br", "dogfood2", "dogfood2_br", "boneres"};
constexpr std::array<const char*, 4> kPeople = {"man", "man1", "wman", "wman1"};

// "600" for 0, "612" for 12, "100" for 100: the level's name from its buffer index.
std::string LevelNumber(int iIndex) {
  const char* pPrefix = iIndex < 10 ? "60" : (iIndex < 100 ? "6" : "");
  return qel::Format("%s%i", pPrefix, iIndex);
}
}  // namespace

void cMagicWidget::PreloadSprites() {
  auto request = [this](const std::string& sSprite) {
    if (GetSpriteAreas().GetSpriteInfoEx(sSprite, false).m_pTexture) RequestSprite(sSprite);
  };
  const int iLevels = g_pGameApplication ? g_pGameApplication->GetLevelCount() : 0;
  for (int i = 0; i < iLevels; ++i) {
    request("lvlicon" + LevelNumber(i));
    request("lvlimage" + LevelNumber(i));
  }
  for (const char* pSprite : kPlaySprites) request(pSprite);
  for (int i = 0; i < kRunHeadings; ++i) request(qel::Format("rescuedog_run%i", i));
  for (const char* pPerson : kPeople) {
    const std::string sPerson = pPerson;
    for (int i = 0; i < kRunHeadings; ++i) request(qel::Format("%s_run%i", sPerson, i));
    for (const char* pPose : {"_ill", "_ill_alert", "_idle0", "_idle1", "_idle2"}) request(sPerson + pPose);
  }
  for (int i = 0; i < kDogFrames; ++i) request(qel::Format("rescuedog%i", i));
}
