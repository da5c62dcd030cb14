/*
 * Runs a bird through alternating flights and waits, one fixed step at a time. SetKind supplies
 * the sprites, the height and the timing, ChooseFlight sets the two end points, and Update moves
 * the bird between them and draws the next wait at the end. m_fProgress serves both states, as
 * distance while flying and as seconds while waiting, so each change between them sets it back to
 * zero. The idle and action animations follow each other through OnMessage, independent of the
 * flight. In the editor the flight stands still and position calls go to the home point instead.
 */
#include "game/scene/decor/FlyDecor.h"

#include <cmath>

#include "engine/resources/ByteStream.h"
#include "engine/util/StringUtil.h"
#include "game/scene/AppRandom.h"
#include "game/scene/BaseWidget.h"

namespace {

constexpr const char* kIdleAnimation = "rand0";
constexpr const char* kActionAnimation = "rand1";
constexpr const char* kNoShadow = "none";
constexpr size_t kKindParts = 4;        // idle area, action area, shadow area, height
constexpr size_t kTagParts = 3;         // wait min, wait max, speed
constexpr float kEdgeMargin = 1.5f;     // frame sizes beyond the scene's edge where a flight starts and ends
constexpr float kActionChance = 70.0f;  // percent of draws at or below which the bird idles
constexpr float kPercent = 100.0f;
constexpr float kPastTheEnd = 2.0f;  // the flight fraction of a flight of no length: over at once

// The timing of the birds whose tag gives none: waits of 0 to 5 s and their speed.
struct tBirdTiming {
  // Compared with the whole first part of the kind. The speed is text because it takes the place
  // of a tag part.
  const char* m_pIdleArea;
  const char* m_pSpeed;
};
constexpr tBirdTiming kBirdTimings[] = {{"bird00_idle", "40"}, {"bird01_idle", "50"}, {"bird02_idle", "30"}};

float Distance(vec2 a, vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

int cFlyDecor::GetType() const { return kTypeFlyDecor; }

bool cFlyDecor::IsKindOf(int iType) const { return iType == kTypeFlyDecor || cObject::IsKindOf(iType); }

bool cFlyDecor::IsEditing() const { return GetScene() && GetScene()->IsEditorMode(); }

// Reads the tag, so the tag must be set before the kind. A kind without exactly four parts leaves
// sprites and height as they were. With an empty tag, a first part of "bird01_idle" gives waits of
// 0 to 5 s and 50 units per second.
void cFlyDecor::SetKind(const std::string& sKind) {
  cObject::SetKind(sKind);
  const std::vector<std::string> vParts = qel::SplitString(sKind, ";");
  std::vector<std::string> vTag = qel::SplitString(GetTag(), ";");
  if (vParts.size() == kKindParts) {
    AddSprite(kIdleAnimation, vParts[0]);
    AddSprite(kActionAnimation, vParts[1]);
    if (vParts[2] != kNoShadow) m_Shadow.Set(vParts[2], cFrameAnim::kLoop, IsEditing());
    SetAnimation(kIdleAnimation, cFrameAnim::kOnce);
    m_fHeight = static_cast<float>(qel::StrToInt(vParts[3].c_str()));
    for (const tBirdTiming& timing : kBirdTimings) {
      if (vParts[0] == timing.m_pIdleArea && GetTag().empty()) vTag = {"0", "5", timing.m_pSpeed};
    }
  }
  // Any other number of parts keeps the timing already held, at first 0 to 5 s and 15 units per
  // second.
  if (vTag.size() == kTagParts) {
    m_fWaitMin = qel::StrToFloat(vTag[0]);
    m_fWaitMax = qel::StrToFloat(vTag[1]);
    m_fSpeed = qel::StrToFloat(vTag[2]);
  }
  m_iDirection = kLeftToRight;
}

int cFlyDecor::OnMessage(int iMessage, tMessageParam) {
  if (iMessage == kMsgAnimationEnd) {
    // A draw of 0.8 gives 80 and plays the action, 0.5 gives 50 and idles. Both play once, so that
    // their end brings the next choice.
    SetAnimation(DrawAppFraction() * kPercent > kActionChance ? kActionAnimation : kIdleAnimation,
                 cFrameAnim::kOnce);
  }
  return 0;
}

// Takes the home in the order Write puts it, after the object record. A home that is not finite
// fails the read.
bool cFlyDecor::Read(qel::cByteReader& reader, int iVersion) {
  if (!cObject::Read(reader, iVersion)) return false;
  m_Home.x = reader.ReadFloat();
  m_Home.y = reader.ReadFloat();
  return IsFinite(m_Home);
}

bool cFlyDecor::Write(qel::cByteWriter& writer) {
  const bool bWhole = cObject::Write(writer);
  writer.WriteFloat(m_Home.x);
  writer.WriteFloat(m_Home.y);
  return bWhole;
}

vec2 cFlyDecor::GetDrawPosition() const { return IsEditing() ? m_Home : cObject::GetDrawPosition(); }

void cFlyDecor::SetPositionV(vec2 position) {
  if (IsEditing()) {
    m_Home = position;
  } else {
    cObject::SetPositionV(position);
  }
}

void cFlyDecor::MoveBy(vec2 delta) {
  if (IsEditing()) {
    m_Home += delta;
  } else {
    cObject::MoveBy(delta);
  }
}

// One draw places the flight on the other axis, and both ends share it, so the path is straight
// across. With a frame 40 wide and a scene 800 wide, a flight to the right goes from -60 to 860:
// 920 units, or 23 s at speed 40.
void cFlyDecor::ChooseFlight() {
  const rect frame = GetFrameRect(-1);
  const vec2 scene = GetScene() ? GetScene()->GetCamera().GetSceneSize() : vec2{};
  const float u = DrawAppFraction();
  const float fMarginX = kEdgeMargin * frame.w, fMarginY = kEdgeMargin * frame.h;
  switch (m_iDirection) {
    case kLeftToRight:
      m_Start = {-fMarginX, u * scene.y};
      m_End = {scene.x + fMarginX, m_Start.y};
      break;
    case kRightToLeft:
      m_Start = {scene.x + fMarginX, u * scene.y};
      m_End = {-fMarginX, m_Start.y};
      break;
    case kUpward:
      m_Start = {u * scene.x, -fMarginY};
      m_End = {m_Start.x, scene.y + fMarginY};
      break;
    default:
      break;
  }
}

void cFlyDecor::Update() {
  cObject::Update();
  // The shadow is a sprite of its own, so it is advanced here, before the editor check, and stays
  // animated in the editor too.
  m_Shadow.m_Anim.Update(kFixedStep);
  if (IsEditing()) return;
  switch (m_iFlightState) {
    case kNotStarted:
      m_iFlightState = kFlying;
      ChooseFlight();
      m_fProgress = DrawAppFraction() * Distance(m_Start, m_End);  // the first flight starts part of the way
      cObject::SetPositionV(m_Start);
      break;
    case kWaiting:
      m_fProgress += kFixedStep;
      if (m_fWait <= m_fProgress) {
        m_iFlightState = kFlying;
        m_fProgress = 0.0f;
        ChooseFlight();
      }
      // Set after the choice above, so the step that ends the wait already puts the bird at the
      // new start.
      cObject::SetPositionV(m_Start);
      break;
    case kFlying: {
      m_fProgress += m_fSpeed * kFixedStep;
      const float fLength = Distance(m_Start, m_End);
      // Ends without distance would divide by zero; the constant above 1 ends such a flight in
      // this step.
      const float f = fLength > 0.0f ? m_fProgress / fLength : kPastTheEnd;
      if (f > 1.0f) {
        m_iFlightState = kWaiting;
        m_fProgress = 0.0f;
        // Waits of 0 to 5 s with a draw of 0.5 give 2.5 s.
        m_fWait = m_fWaitMin + DrawAppFraction() * (m_fWaitMax - m_fWaitMin);
      } else {
        cObject::SetPositionV(m_Start + (m_End - m_Start) * f);
      }
      break;
    }
    default:
      break;
  }
}

void cFlyDecor::Draw() {
  if (m_iFlightState != kFlying && !IsEditing()) return;
  qel::cSpriteBatch* pBatch = GetScene() ? GetScene()->GetSpriteBatch() : nullptr;
  if (pBatch && m_Shadow.HasTexture()) {
    const vec2 position = GetDrawPosition();
    // Y grows upward, so a bird at 300 with height 80 has its shadow at 220.
    DrawSpriteFrame(m_Shadow, pBatch, {position.x, position.y - m_fHeight}, GetColor());
  }
  DrawBatched();
}
