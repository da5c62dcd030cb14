/*
 * Animates and draws one level point of the map. State changes reach OnMessage, which sets the
 * starting values of the effects; Update moves those values on by one fixed step at a time, and
 * Draw and GetColor turn them into offsets, scales and alphas. Hover messages steer the highlight
 * and open or close the hint, whose text is built from the profile when the pointer arrives. The
 * star count is also the index into the star sprites, so it has to stay within 0 to 3.
 */
#include "game/screens/map/MapPoint.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/Locale.h"
#include "engine/render/SpriteBatch.h"
#include "engine/sound/Sound.h"
#include "engine/util/Format.h"
#include "game/scene/BaseWidget.h"
#include "game/screens/map/MapObjectTypes.h"
#include "game/shell/ProfileValue.h"
#include "engine/util/MathConstants.h"

namespace {

constexpr float kMaxHighlight = 0.5f;
constexpr float kGravity = 0.32666668f;         // 9.8 / 30, units per step per step
constexpr float kSquashGrowth = 0.0066666673f;  // 0.2 / 30
constexpr float kBounce = -0.7f;
constexpr float kRest = 1e-4f;
constexpr vec2 kHintShift{25.0f, 25.0f};

// Counts the angle on by one step and back to 0 past a full turn.
float Turn(float fAngle) {
  fAngle += kFixedStep;
  return fAngle > qel::kFullTurn ? 0.0f : fAngle;
}

// A bounce: the speed turned and damped, and at rest once it is small.
float Bounce(float fSpeed) {
  fSpeed *= kBounce;
  return std::fabs(fSpeed) < kRest ? 0.0f : fSpeed;
}

// The value has to lie within 0 to 1, since it is masked and not clamped: -0.5 would become -127
// and come out as 129.
uint32_t Channel(float f) { return static_cast<uint32_t>(static_cast<int>(f * 255.0f)) & 0xFFu; }

// Minutes and seconds "%i:%02i".
std::string FormatTime(float fSeconds) {
  const int iMinutes = static_cast<int>(fSeconds / 60.0f);
  const int iSeconds = static_cast<int>(fSeconds - static_cast<float>(iMinutes) * 60.0f);
  return qel::Format("%i:%02i", iMinutes, iSeconds);
}

// One quad over the rectangle whose texture rectangle is turned by the angle about its centre.
void DrawTurnedSprite(qel::cSpriteBatch* pBatch, const cAnimSprite& sprite, const rect& r, float fAngle,
                      uint32_t uColour) {
  const tSpriteInfoEx& info = sprite.m_Info;
  const int iFrame = sprite.m_Anim.GetFrame();
  if (!pBatch || !info.m_pTexture || iFrame < 0 || iFrame >= info.m_iFrameCount) return;
  const rect& uv = info.m_pFrames[iFrame];
  const vec2 centre{uv.x + uv.w * 0.5f, uv.y + uv.h * 0.5f};
  const float c = std::cos(fAngle), s = std::sin(fAngle);
  // Only the texture corners turn while the quad stays upright, so a wide, flat ring spins without
  // its outline tilting. At 45 degrees a corner of a square frame lies 0.71 of the width from the
  // centre along one axis instead of 0.5, so texels outside the frame are sampled too.
  auto Turned = [&](float du, float dv) {
    return vec2{centre.x + du * c - dv * s, centre.y + du * s + dv * c};
  };
  const float hu = uv.w * 0.5f, hv = uv.h * 0.5f;
  const vec2 t[4] = {Turned(-hu, -hv), Turned(hu, -hv), Turned(hu, hv), Turned(-hu, hv)};
  const vec2 p[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  qel::tSpriteVertex* v = pBatch->Reserve(info.m_pTexture, 6);
  if (!v) return;
  for (const int i : {0, 1, 3, 3, 1, 2}) *v++ = {p[i].x, p[i].y, 0.0f, uColour, t[i].x, t[i].y};
}

}  // namespace

// cMapWidget::GetPoints and FindPoint search this layer only, so a point has to stay on it to be
// found.
cMapPoint::cMapPoint(cBaseWidget* pScene) : cObject(pScene) { SetLayer(kUnitLayer); }

cMapPoint::~cMapPoint() { HideHint(); }

int cMapPoint::GetType() const { return kTypeMapPoint; }

bool cMapPoint::IsKindOf(int iType) const { return iType == kTypeMapPoint || cObject::IsKindOf(iType); }

void cMapPoint::SetKind(const std::string& sKind) {
  cObject::SetKind(sKind);
  SetScaleXY(1.0f, 1.0f);
  AddSprite("ready", "map_ready");
  AddSprite("finished", "map_finished");
  for (size_t i = 0; i < m_aStars.size(); ++i)
    m_aStars[i].Set("map_star" + std::to_string(i), cFrameAnim::kOnce, false);
  for (size_t i = 0; i < m_aRings.size(); ++i)
    m_aRings[i].Set("map_select" + std::to_string(i), cFrameAnim::kStopped, false);
  SetAnimation("ready", cFrameAnim::kLoop);
}

void cMapPoint::SetSelected(bool bSelected) {
  m_bSelected = bSelected;
  m_fPulse = 0.0f;
}

void cMapPoint::SetStars(int iStars) { m_iStars = std::clamp(iStars, 0, 3); }

void cMapPoint::Update() {
  cObject::Update();
  m_aStars[static_cast<size_t>(m_iStars)].m_Anim.Update(kFixedStep);
  m_fRingAngle = Turn(m_fRingAngle);
  // Hovering raises the highlight by 5 a second, from 0 to 0.5 in a tenth of a second; leaving
  // lowers it by 2 a second, which takes a quarter.
  float fHighlight = GetFlash() + m_fGlowSpeed * kFixedStep;
  if (fHighlight <= 0.0f || fHighlight >= kMaxHighlight) m_fGlowSpeed = 0.0f;
  SetFlash(std::clamp(fHighlight, 0.0f, kMaxHighlight));
  // A speed of 0 means that no drop is under way. A drop starts 40 units out at speed 1, so the
  // first step makes the speed 1.327 and the offset 38.673. Past 0 the offset is held at 0 and the
  // turned speed sends it out again.
  if (m_fDropSpeed != 0.0f) {
    m_fDropSpeed += kGravity;
    m_fDropOffset -= m_fDropSpeed;
    if (m_fDropOffset < 0.0f) {
      m_fDropSpeed = Bounce(m_fDropSpeed);
      m_fDropOffset = 0.0f;
    }
    SetDrawOffsetXY(0.0f, m_fDropOffset);
  }
  if (m_fStarAlpha < 1.0f) m_fStarAlpha = std::min(1.0f, m_fStarAlpha + 2.0f * kFixedStep);
  if (m_fStarScale > 1.0f) m_fStarScale = std::max(1.0f, m_fStarScale - kFixedStep);
  if (m_fSelectionAlpha < 1.0f) m_fSelectionAlpha = std::min(1.0f, m_fSelectionAlpha + kFixedStep);
  m_fPulse = Turn(m_fPulse);
  if (m_fOpenDelay > 0.0f) {
    m_fOpenDelay -= kFixedStep;
    if (m_fOpenDelay < 0.0f) {
      m_fOpenDelay = 0.0f;
      qel::PlaySoundOnce("map_point_open");
    }
  }
  // The speed of 0.2 set on opening becomes 0.2067 and takes the scale from 1 to 0.7933. Being
  // under 1, the scale is put back to 1 with the speed at -0.1447, and the next step swells the
  // point to 1.138.
  if (m_fSquashSpeed != 0.0f && m_fOpenDelay == 0.0f) {
    m_fSquashSpeed += kSquashGrowth;
    const vec2 scale = GetScale();
    SetScaleXY(scale.x - m_fSquashSpeed, scale.y - m_fSquashSpeed);
    if (GetScale().x < 1.0f) {
      m_fSquashSpeed = Bounce(m_fSquashSpeed);
      SetScaleXY(1.0f, 1.0f);
    }
  }
  // The two passing states last until the first update after they are set. Their effects run on,
  // as OnMessage touches no effect value for ready and finished, but code that looks for an opened
  // point has to do so before this.
  if (GetState() == kPointOpened) SetState(kPointReady);
  if (GetState() == kPointJustDone) SetState(kPointFinished);
}

int cMapPoint::OnMessage(int iMessage, tMessageParam param) {
  switch (iMessage) {
    case kMsgStateChange:
      switch (reinterpret_cast<const tStateChange*>(param)->m_iNewState) {
        case kPointOpened:
          // Counted up by 1 a second, the alpha stays below 0 for two seconds and takes a third to
          // reach 1.
          m_fSelectionAlpha = -2.0f;
          m_fSquashSpeed = 0.2f;
          m_fOpenDelay = 1.0f;
          SetAnimationKey("ready");
          break;
        case kPointLocked:
        case kPointReady:
          SetAnimationKey("ready");
          break;
        case kPointJustDone:
          m_fDropSpeed = 1.0f;
          m_fDropOffset = 40.0f;
          SetDrawOffsetXY(0.0f, m_fDropOffset);
          m_fStarScale = 2.0f;
          m_fStarAlpha = 0.0f;
          SetAnimationKey("finished");
          break;
        case kPointFinished:
          SetAnimationKey("finished");
          break;
        default:
          break;
      }
      return 0;
    case kMsgHoverEnter:
      m_fGlowSpeed = 5.0f;
      if (m_iHint == kNoPopup && GetScene()) {
        const std::string sHint = GetHint();
        if (!sHint.empty())
          m_iHint = GetScene()->AddPopupAt(sHint, cBaseWidget::GetCursorScreenPos() + kHintShift);
        qel::PlaySoundOnce("mouse_in");
      }
      return 0;
    case kMsgHoverLeave:
      m_fGlowSpeed = -2.0f;
      HideHint();
      return 0;
    default:
      return cObject::OnMessage(iMessage, param);
  }
}

void cMapPoint::HideHint() {
  if (m_iHint != kNoPopup && GetScene()) GetScene()->ClosePopup(m_iHint);
  m_iHint = kNoPopup;
}

std::string cMapPoint::GetHint() const {
  const std::string& sName = GetName();
  if (sName.empty()) return {};
  if (GetProfileValue("levels", sName).IsEmpty())
    return qel::FormatString(qel::GetLocaleString("MapHintReady"), m_iNumber);
  auto Int = [&](const char* pKey) { return GetProfileValue("levels", sName, pKey).AsInt(); };
  // The arguments fill the locale string in order, five here and seven below, where the last and
  // best times are added, so the strings and these lists have to change together.
  if (GetProfileValue("game_mode").AsString() == "relax") {
    return qel::FormatString(qel::GetLocaleString("MapHintReplayNoTime"), m_iNumber, Int("passes"),
                             Int("last_score"), Int("best_score"), Int("stars"));
  }
  auto Time = [&](const char* pKey) { return FormatTime(GetProfileValue("levels", sName, pKey).AsFloat()); };
  return qel::FormatString(qel::GetLocaleString("MapHintReplay"), m_iNumber, Int("passes"), Time("last_time"),
                           Int("last_score"), Time("best_time"), Int("best_score"), Int("stars"));
}

uint32_t cMapPoint::GetColor() const {
  if (GetState() == kPointLocked) return 0x80FFFFFFu;
  // The point stays half opaque until half a second of the delay is left; at 0.25 the alpha is
  // 0.75.
  const float fAlpha = m_fOpenDelay > 0.0f ? 1.0f - std::min(m_fOpenDelay, 0.5f) : 1.0f;
  return Channel(fAlpha) << 24 | 0xFFFFFFu;
}

int cMapPoint::HitTest(vec2 point) const {
  if (GetState() == kPointLocked) return 0;
  const rect r = GetFrameRect();
  return point.x > r.x && point.x < r.x + r.w && point.y > r.y && point.y < r.y + r.h ? 1 : 0;
}

void cMapPoint::DrawRings() {
  uint32_t uColour = 0x00FFFFFFu;
  // A negative alpha must not reach Channel, which would turn it into a visible one, so until it
  // passes 0 the rings are drawn fully transparent.
  if (m_fSelectionAlpha > 0.0f) {
    // The three colours swing between 0.6 and 1 at twice, once and four times the pulse, so the
    // tint drifts. Whole multiples let them meet their starting values again when the pulse
    // returns to 0.
    uColour = Channel(m_fSelectionAlpha) << 24 | Channel(std::sin(2.0f * m_fPulse) * 0.2f + 0.8f) << 16 |
              Channel(std::sin(m_fPulse) * 0.2f + 0.8f) << 8 |
              Channel(std::sin(4.0f * m_fPulse) * 0.2f + 0.8f);
  }
  qel::cSpriteBatch* pBatch = GetScene() ? GetScene()->GetSpriteBatch() : nullptr;
  const vec2 p = GetDrawPosition();
  DrawTurnedSprite(pBatch, m_aRings[0], {p.x - 32.0f, p.y - 16.0f, 64.0f, 32.0f}, m_fRingAngle, uColour);
  DrawTurnedSprite(pBatch, m_aRings[1], {p.x - 56.0f, p.y - 40.0f, 112.0f, 80.0f}, -m_fRingAngle, uColour);
}

void cMapPoint::Draw() {
  // The order of drawing puts the rings below the point and the stars on top.
  if (m_bSelected) DrawRings();
  DrawBatched();
  if (GetState() == kPointJustDone || GetState() == kPointFinished) {
    const uint32_t uColour = Channel(m_fStarAlpha) << 24 | 0xFFFFFFu;
    DrawSpriteFrameEx(m_aStars[static_cast<size_t>(m_iStars)], 0.0f,
                      GetScene() ? GetScene()->GetSpriteBatch() : nullptr, GetDrawPosition(),
                      {m_fStarScale, m_fStarScale}, uColour);
  }
}

void cMapPoint::DrawPass2() { Draw(); }
