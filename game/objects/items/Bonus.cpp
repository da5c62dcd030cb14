#include "game/objects/items/Bonus.h"

#include <array>
#include <string_view>

#include "engine/gui/Locale.h"
#include "game/objects/ObjectFeedback.h"
#include "game/objects/ObjectHints.h"
#include "game/scene/LevelServices.h"
#include "game/shell/ProfileValue.h"

namespace {
struct tBonusKind {
  const char* m_pKind;
  const char* m_pSprite;
  int m_iBonusKind;
};

constexpr std::array<tBonusKind, 7> kBonusKinds{{
    {"bonus_fast_people", "bonus_fast_people", kBonusFastPeople},
    {"bonus_fast_helicopter", "bonus_fast_helicopter", kBonusFastHelicopter},
    {"bonus_fast_boat", "bonus_fast_boat", kBonusFastBoat},
    {"bonus_fast_food", "bonus_fast_food", kBonusFastFood},
    {"bonus_fast_wood", "bonus_fast_wood", kBonusFastWood},
    {"bonus_fast_money", "bonus_fast_money", kBonusFastMoney},
    {"bonus_fast_offroad", "bonus_fast_offroader", kBonusFastOffroad},
}};
constexpr std::array<const char*, 4> kParticleSprites{"part_bonus0", "part_bonus0", "part_bonus1", "part_bonus2"};
constexpr const char* kLife = "life";
}  // namespace

cBonus::cBonus(cBaseWidget* pScene) : cGameObject(pScene) {}

int cBonus::GetType() const { return kTypeBonus; }

bool cBonus::IsKindOf(int iType) const { return iType == kTypeBonus || cGameObject::IsKindOf(iType); }

void cBonus::SetKind(const std::string& sKind) {
  cGameObject::SetKind(sKind);
  SetWorkTime(GetSpritePlayTime("worker_gather0"));
  m_iBonusKind = kBonusNone;
  for (const tBonusKind& row : kBonusKinds) {
    if (sKind == row.m_pKind) {
      m_iBonusKind = row.m_iBonusKind;
      m_sSprite = row.m_pSprite;
      AddSprite(kLife, row.m_pSprite);
    }
  }
  if (sKind.starts_with("sticker")) {
    m_iBonusKind = kBonusSticker;
    AddSprite(kLife, sKind);
  }
  for (size_t i = 0; i < kParticleSprites.size(); ++i)
    m_aParticleSprites[i] = GetSpriteAreas().GetSpriteInfoEx(kParticleSprites[i], false);
  SetAnimation(kLife, cFrameAnim::kLoop);
}

int cBonus::HitTest(vec2 point) const { return m_bPresent ? cGameObject::HitTest(point) : 0; }

std::string cBonus::GetHint() const { return qel::GetLocaleString(GetKind()); }

int cBonus::GetServiceType() const { return kTypeWorker; }

int cBonus::UpdateTimer(float fSeconds) {
  const int iResult = cGameObject::UpdateTimer(fSeconds);
  if (iResult != kTimerIdle || !m_bPresent) return iResult;
  m_bPresent = false;
  if (m_iBonusKind == kBonusSticker) {
    GetProfileValue(GetKind()).SetBool(true);
    PopupObjectText("sticker_found");
  } else if (m_iBonusKind != kBonusNone && g_pLevelServices) {
    g_pLevelServices->StartBonus(m_iBonusKind, m_sSprite);  // its own sprite is the gauge's icon
  }
  return iResult;
}
