/*
 * The kind text picks a table row, and the row gives the sprite to show and the number of the
 * timed bonus to start. The pickup stays present until a worker's timer runs out on it;
 * UpdateTimer then clears the flag and pays out once. The same flag gates clicks and drawing.
 * Update advances a single glow phase, and Draw turns four tinted layers by multiples of it, using
 * the textures that SetKind fetched.
 */
#include "game/objects/items/Bonus.h"

#include <array>
#include <string_view>

#include <cmath>

#include "engine/gui/Locale.h"
#include "engine/render/SpriteBatch.h"
#include "engine/util/MathConstants.h"
#include "game/objects/ObjectFeedback.h"
#include "game/objects/ObjectHints.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/LevelServices.h"
#include "game/shell/ProfileValue.h"

namespace {
struct tBonusKind {
  const char* m_pKind;
  const char* m_pSprite;
  int m_iBonusKind;
};

// Rows are matched by text, so their order is free and differs from the enum's. The off-road row
// is the one whose sprite name is not its kind text.
constexpr std::array<tBonusKind, 7> kBonusKinds{{
    {"bonus_fast_people", "bonus_fast_people", kBonusFastPeople},
    {"bonus_fast_helicopter", "bonus_fast_helicopter", kBonusFastHelicopter},
    {"bonus_fast_boat", "bonus_fast_boat", kBonusFastBoat},
    {"bonus_fast_food", "bonus_fast_food", kBonusFastFood},
    {"bonus_fast_wood", "bonus_fast_wood", kBonusFastWood},
    {"bonus_fast_money", "bonus_fast_money", kBonusFastMoney},
    {"bonus_fast_offroad", "bonus_fast_offroader", kBonusFastOffroad},
}};
// One texture for each glow layer, by the same index; the first two layers share one and turn
// opposite ways.
constexpr std::array<const char*, 4> kParticleSprites{"part_bonus0", "part_bonus0", "part_bonus1", "part_bonus2"};
constexpr const char* kLife = "life";
constexpr float kGlowTurn = 0.2f * kFixedStep;  // radians a step
constexpr vec2 kGlowSize{120.0f, 70.0f};

struct tGlowLayer {
  // Whole numbers bring each layer back to a full turn when the phase wraps; a factor of 1.5 would
  // make it jump by half a turn.
  float m_fTurns;  // of the phase
  uint32_t m_uColour;  // ARGB
};
constexpr std::array<tGlowLayer, 4> kGlowLayers{{
    {1.0f, 0xFFFF4000u},
    {-1.0f, 0xFFFF8000u},
    {2.0f, 0xFFFFFF00u},
    {-3.0f, 0xFFFFFFFFu},
}};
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
  // Stickers go by prefix, so the whole kind text serves as the sprite name here and as the
  // profile key in UpdateTimer.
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
  // Testing the flag as well keeps a later idle answer from paying the bonus a second time.
  if (iResult != kTimerIdle || !m_bPresent) return iResult;
  m_bPresent = false;
  if (m_iBonusKind == kBonusSticker) {
    GetProfileValue(GetKind()).SetInt(1);
    PopupObjectText("sticker_found");
  } else if (m_iBonusKind != kBonusNone && g_pLevelServices) {
    g_pLevelServices->StartBonus(m_iBonusKind, m_sSprite);  // its own sprite is the gauge's icon
  }
  return iResult;
}

void cBonus::Update() {
  cGameObject::Update();
  m_fGlowPhase += kGlowTurn;
  if (m_fGlowPhase >= qel::kFullTurn) m_fGlowPhase = 0.0f;
}

void cBonus::Draw() {
  const bool bEditor = GetScene() && GetScene()->IsEditorMode();
  if (!bEditor && !m_bPresent) return;
  const vec2 centre = GetDrawPosition();
  const rect area{centre.x - kGlowSize.x * 0.5f, centre.y - kGlowSize.y * 0.5f, kGlowSize.x, kGlowSize.y};
  for (size_t i = 0; i < kGlowLayers.size(); ++i)
    DrawGlow(m_aParticleSprites[i], area, kGlowLayers[i].m_fTurns * m_fGlowPhase, kGlowLayers[i].m_uColour);
  cObject::Draw();
}

// The rectangle stays upright and only the texture coordinates turn, so they can leave the range 0
// to 1: at 45 degrees the top left corner samples (0.5, -0.21).
void cBonus::DrawGlow(const tSpriteInfoEx& texture, const rect& area, float fAngle, uint32_t uColour) {
  qel::cSpriteBatch* pBatch = GetScene() ? GetScene()->GetSpriteBatch() : nullptr;
  qel::tSpriteVertex* v = pBatch ? pBatch->Reserve(texture.m_pTexture, 6) : nullptr;
  if (!v) return;
  const float c = std::cos(fAngle), s = std::sin(fAngle);
  // The corner's texture coordinates turned about the texture's centre.
  const auto corner = [&](float du, float dv, float x, float y) {
    return qel::tSpriteVertex{x, y, 0.0f, uColour, 0.5f + du * c - dv * s, 0.5f + du * s + dv * c};
  };
  const float x0 = area.x, x1 = area.x + area.w, y0 = area.y, y1 = area.y + area.h;
  // Two triangles share the diagonal from top right to bottom left, so those two corners are
  // written twice.
  v[0] = corner(-0.5f, -0.5f, x0, y0);
  v[1] = corner(0.5f, -0.5f, x1, y0);
  v[2] = corner(-0.5f, 0.5f, x0, y1);
  v[3] = v[2];
  v[4] = v[1];
  v[5] = corner(0.5f, 0.5f, x1, y1);
}
