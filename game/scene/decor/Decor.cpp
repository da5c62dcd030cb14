/*
 * Builds a decoration from a kind string such as "offset=area;0.5;0": the word before "=" picks
 * the mode, and the parts after it give the sprite area and the numbers of its motion. SetKind
 * fills the fields a mode needs, Update advances them by the fixed step, and the drawing methods
 * turn them into a transform or a bent quad. Some fields serve several modes, so their meaning
 * depends on the mode. An unknown word changes neither the mode nor the sprite.
 */
#include "game/scene/decor/Decor.h"

#include <cmath>

#include "engine/render/SpriteBatch.h"
#include "engine/util/StringUtil.h"
#include "game/scene/AppRandom.h"
#include "game/scene/BaseWidget.h"
#include "engine/util/MathConstants.h"

namespace {

constexpr const char* kMainAnimation = "main";
constexpr const char* kRandAnimation = "rand";  // followed by the index
constexpr float kTurnLimit = 100.0f * qel::kFullTurn;  // radians: 100 turns, then the turn starts at 0 again
constexpr float kScrollLimit = 100.0f;          // texture units, then the scroll starts at 0 again
constexpr float kPercent = 100.0f;              // rand weights are percentages
constexpr float kBreath = 30.0f;                // the snowman's height changes by 1/30 either way
constexpr int kSwayVertices = 6;                // two triangles

// The part of that index, empty when there are fewer; numbers read from it.
const std::string& Part(const std::vector<std::string>& vParts, size_t i) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string kNone;
  return i < vParts.size() ? vParts[i] : kNone;
}
float Number(const std::vector<std::string>& vParts, size_t i) { return qel::StrToFloat(Part(vParts, i)); }

// Counts the value on by the step and back to 0 once it reaches the limit.
float Advance(float fValue, float fStep, float fLimit) {
  fValue += fStep;
  return fValue >= fLimit ? 0.0f : fValue;
}

}  // namespace

int cDecor::GetType() const { return kTypeDecor; }

bool cDecor::IsKindOf(int iType) const { return iType == kTypeDecor || cObject::IsKindOf(iType); }

void cDecor::SetUpSprite(const std::string& sArea, int iAnimMode) {
  AddSprite(kMainAnimation, sArea);
  SetAnimation(kMainAnimation, iAnimMode);
}

void cDecor::SetKind(const std::string& sKind) {
  cObject::SetKind(sKind);
  const auto [sWord, sValue] = qel::SplitStringOnce(sKind, "=");
  const std::vector<std::string> vParts = qel::SplitString(sValue, ";");
  const std::string& sArea = Part(vParts, 0);
  if (sWord == "simple") {
    SetUpSprite(sArea, cFrameAnim::kStopped);
    m_iMode = kModeSimple;
  } else if (sWord == "anim") {
    SetUpSprite(sArea, cFrameAnim::kLoop);
    // The frame count is checked first because it is the divisor of the remainder below.
    if (Part(vParts, 1) == "random" && GetFrameCount() > 0) {
      SetFrame(DrawAppRandom15() % GetFrameCount());
      SetAnimMode(cFrameAnim::kLoop, false);
    }
    m_iMode = kModeAnim;
  } else if (sWord == "fade") {
    SetUpSprite(sArea, cFrameAnim::kLoop);
    SetBlendTime(Number(vParts, 1));
    m_iMode = kModeFade;
  } else if (sWord == "rand") {
    SetUpRand(vParts);
  } else if (sWord == "offset") {
    SetUpSprite(sArea, cFrameAnim::kStopped);
    m_ScrollSpeed = {Number(vParts, 1), Number(vParts, 2)};
    m_iMode = kModeOffset;
  } else if (sWord == "tree" || sWord == "snowman") {
    SetUpSprite(sArea, cFrameAnim::kStopped);
    m_fSwayFrom = Number(vParts, 1);
    m_fSwayTo = Number(vParts, 2);
    m_fPhaseSpeed = Number(vParts, 3);
    // A random start keeps decorations of the same kind from swaying in step.
    m_fSwayPhase = DrawAppFraction();
    m_iMode = sWord == "tree" ? kModeTree : kModeSnowman;
  } else if (sWord == "wave") {
    // Wave i reads parts 1 + 2i and 2 + 2i, so wave 2 takes parts 5 and 6. Wave 0 moves the
    // picture vertically, wave 1 horizontally, and wave 2 turns it.
    for (size_t i = 0; i < m_aWaves.size(); ++i) {
      m_aWaves[i] = {DrawAppFraction() * qel::kFullTurn, Number(vParts, 1 + 2 * i),
                     Number(vParts, 2 + 2 * i)};
    }
    SetUpSprite(sArea, cFrameAnim::kLoop);
    m_iMode = kModeWave;
  } else if (sWord == "rotate") {
    SetUpRotate(vParts);
  }
}

// Parts come in pairs of area and weight. What is stored is the sum of the weights before each
// area, so "a;30;b;70" gives the starts 0 and 30. The list must be complete before the first pick.
void cDecor::SetUpRand(const std::vector<std::string>& vParts) {
  m_vWeights.clear();
  float fSum = 0.0f;
  for (size_t i = 0; 2 * i < vParts.size(); ++i) {
    AddSprite(kRandAnimation + std::to_string(i), vParts[2 * i]);
    m_vWeights.push_back(fSum);
    fSum += Number(vParts, 2 * i + 1);  // a last area without a weight counts with 0
  }
  m_iMode = kModeRand;
  PickRandomAnimation();
}

void cDecor::SetUpRotate(const std::vector<std::string>& vParts) {
  SetUpSprite(Part(vParts, 0), cFrameAnim::kOnce);
  m_fMotionAngle = DrawAppFraction() * qel::kFullTurn;
  // Rotation borrows the speed of wave 2, which Update reads in this mode as well.
  m_aWaves[2].m_fSpeed = Number(vParts, 1);
  if (vParts.size() > 2) SetScaleXY(Number(vParts, 2), Number(vParts, 2));
  if (vParts.size() > 3) SetUVScale({Number(vParts, 3), Number(vParts, 3)});
  // A group other than 0 wins over part 3: with group 4 and a part 3 of "2", the texture scale is
  // 4.
  if (GetGroup() != 0) {
    const auto fGroup = static_cast<float>(GetGroup());
    SetUVScale({fGroup, fGroup});
  }
  m_iMode = kModeRotate;
}

// The last start not above r wins: with starts 0 and 30, an r of 10 picks 0 and 45 picks 1. The
// last area takes all that is left up to 100, whatever its own weight. Without areas nothing is
// chosen and the animation stays.
void cDecor::PickRandomAnimation() {
  const float r = DrawAppFraction() * kPercent;
  int iChosen = -1;
  for (size_t i = 0; i < m_vWeights.size(); ++i) {
    if (m_vWeights[i] <= r) iChosen = static_cast<int>(i);
  }
  if (iChosen >= 0) SetAnimation(kRandAnimation + std::to_string(iChosen), cFrameAnim::kOnce);
}

void cDecor::Update() {
  switch (m_iMode) {
    case kModeAnim:
      StepFrameAnim(kFixedStep);
      break;
    case kModeFade:
    case kModeRand:
      cObject::Update();
      break;
    case kModeOffset: {
      const vec2 shift = GetUVShift();
      SetUVShift({Advance(shift.x, m_ScrollSpeed.x * kFixedStep, kScrollLimit),
                  Advance(shift.y, m_ScrollSpeed.y * kFixedStep, kScrollLimit)});
      break;
    }
    case kModeTree:
    case kModeSnowman:
      m_fSwayPhase += m_fPhaseSpeed * kFixedStep;
      // The phase runs back and forth between 0 and 1. Clamping it at the turn keeps the lean
      // between its two end angles.
      if (m_fSwayPhase > 1.0f || m_fSwayPhase < 0.0f) {
        m_fSwayPhase = m_fSwayPhase > 1.0f ? 1.0f : 0.0f;
        m_fPhaseSpeed = -m_fPhaseSpeed;
      }
      break;
    case kModeWave:
      cObject::Update();
      for (tWave& wave : m_aWaves)
        wave.m_fPhase = Advance(wave.m_fPhase, wave.m_fSpeed * kFixedStep, qel::kFullTurn);
      // Taken after the phases have advanced, so the angle belongs to this step. The shifts of
      // waves 0 and 1 are worked out only when the transform is asked for.
      m_fMotionAngle = std::cos(m_aWaves[2].m_fPhase) * m_aWaves[2].m_fAmplitude;
      break;
    case kModeRotate:
      m_fMotionAngle = Advance(m_fMotionAngle, m_aWaves[2].m_fSpeed * kFixedStep, kTurnLimit);
      break;
    default:
      break;
  }
}

// In the other modes the call is ignored, so no cross-fade advances through it.
void cDecor::UpdateBlend(float fSeconds) {
  if (m_iMode == kModeFade) cObject::UpdateBlend(fSeconds);
}

int cDecor::OnMessage(int iMessage, tMessageParam) {
  // Each picked animation plays once, and its end message picks the next, which keeps the series
  // going.
  if (m_iMode == kModeRand && iMessage == kMsgAnimationEnd) PickRandomAnimation();
  return 0;
}

// Works on a local transform, so the object's stored position is never shifted and the waves
// cannot add up over time. The motion angle replaces the object's own angle instead of adding to
// it. Drawing information and frame quad both come from here and so agree.
cObjectTransform cDecor::MovedRenderInfo(int iFrame) const {
  cObjectTransform info = RenderInfoOf(iFrame);
  if (m_iMode == kModeWave) {
    info.m_Position += vec2{std::cos(m_aWaves[1].m_fPhase) * m_aWaves[1].m_fAmplitude,
                            std::sin(m_aWaves[0].m_fPhase) * m_aWaves[0].m_fAmplitude};
  }
  if (m_iMode == kModeWave || m_iMode == kModeRotate) info.m_fAngle = m_fMotionAngle;
  return info;
}

cObjectTransform cDecor::GetRenderInfo() const { return MovedRenderInfo(-1); }

tFrameQuad cDecor::GetFrameQuad(int iFrame) const {
  if (!GetSprite()) return {};
  const cObjectTransform info = MovedRenderInfo(iFrame);
  return PlaceFrameQuad(info.m_Offset, info.m_Size, info.m_Scale, info.m_fAngle, info.m_Position);
}

void cDecor::Draw() {
  switch (m_iMode) {
    case kModeSimple:
      cObject::Draw();
      break;
    case kModeTree:
    case kModeSnowman:
      DrawSway();
      break;
    case kModeUnset:
    case kModeAnim:
    case kModeFade:
    case kModeRand:
    case kModeOffset:
    case kModeWave:
    case kModeRotate:
      DrawBatched();
      break;
    default:  // 9 and above 10 draw nothing
      break;
  }
}

// Draws the picture as a quad whose bottom edge stays put while the top edge is turned about a
// pivot in the middle, so it leans from its foot. A positive angle moves the top to the left.
void cDecor::DrawSway() {
  const cObjectTransform info = GetRenderInfo();
  qel::cSpriteBatch* pBatch = GetScene() ? GetScene()->GetSpriteBatch() : nullptr;
  if (!info.m_pTexture || !pBatch) return;
  const rect r = GetFrameRect(-1);
  const rect& uv = info.m_TextureRect;
  const uint32_t uColour = GetColor();
  // From -0.1 to 0.1, a phase of 0.75 gives 0.05.
  const float a = m_fSwayFrom + (m_fSwayTo - m_fSwayFrom) * m_fSwayPhase;
  // The snowman is shortest at phases 0 and 1, at 29/30 of its height, and tallest at 0.5, at
  // 31/30.
  const float e =
      m_iMode == kModeSnowman ? 1.0f + std::cos(m_fSwayPhase * qel::kFullTurn - qel::kPi) / kBreath : 1.0f;
  const float H = r.h / 2.0f * e, halfW = r.w / 2.0f;
  // The pivot lies H above the foot and the top another H above it, so at angle 0 a height of 100
  // stretched by 31/30 puts the top at about 103.3.
  const vec2 pivot{r.x + halfW, r.y + H};
  const float c = std::cos(a), s = std::sin(a);
  // The offsets (-halfW, H) and (halfW, H) from the pivot, turned by the angle a.
  const vec2 c2 = pivot + vec2{-halfW * c - H * s, H * c - halfW * s};
  const vec2 c3 = pivot + vec2{halfW * c - H * s, H * c + halfW * s};
  const qel::tSpriteVertex corners[4] = {{r.x, r.y, 0.0f, uColour, uv.x, uv.y},
                                         {r.x + r.w, r.y, 0.0f, uColour, uv.x + uv.w, uv.y},
                                         {c2.x, c2.y, 0.0f, uColour, uv.x, uv.y + uv.h},
                                         {c3.x, c3.y, 0.0f, uColour, uv.x + uv.w, uv.y + uv.h}};
  // The loop below writes exactly the number of vertices reserved here; both must change together.
  qel::tSpriteVertex* v = pBatch->Reserve(info.m_pTexture.get(), kSwayVertices);
  if (!v) return;
  // Triangles c0 c1 c2 and c2 c1 c3.
  for (const int i : {0, 1, 2, 2, 1, 3}) *v++ = corners[i];
}
