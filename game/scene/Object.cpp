/*
 * Keeps a scene object's place, level record, named animations, frame geometry and links to its
 * children. The geometry and marker queries read the current sprite, which points into the
 * object's own sprite map and is null while no animation is selected. Stepping to another frame or
 * switching the animation stores a render record of the old frame and restarts the fade timer.
 * State changes and animation ends go through OnMessage, where a subclass can react and, for a
 * state, refuse.
 */
#include "game/scene/Object.h"

#include <algorithm>
#include <cmath>

#include "engine/resources/ByteStream.h"
#include "engine/util/Log.h"
#include "engine/util/PointInPolygon.h"
#include "game/scene/BaseWidget.h"
#include "engine/util/ColourByte.h"

namespace {

constexpr size_t kChildRoom = 4;   // children an object has room for at creation
constexpr size_t kMarkerRoom = 8;  // marker points reserved by GetMarkerPoints
constexpr float kEmptyAnimRate = 30.0f;  // frames per second of an animation without sprite

}  // namespace

// Scaling comes before turning, so the scale acts along the frame's own axes, and the origin is
// added last. With offset (10, 5), size (40, 20), scale (2, 1), angle 0 and origin (100, 100), the
// first corner goes from (-10, -5) to (-20, -5) and ends at (80, 95); the third goes from (30, 15)
// to (60, 15) and ends at (160, 115).
tFrameQuad PlaceFrameQuad(vec2 offset, vec2 size, vec2 scale, float fAngle, vec2 origin) {
  tFrameQuad quad = {vec2{-offset.x, -offset.y}, vec2{size.x - offset.x, -offset.y},
                     vec2{size.x - offset.x, size.y - offset.y}, vec2{-offset.x, size.y - offset.y}};
  const bool bScaled = scale != vec2{1.0f, 1.0f};
  const float c = std::cos(fAngle), s = std::sin(fAngle);
  for (vec2& corner : quad) {
    if (bScaled) corner = {corner.x * scale.x, corner.y * scale.y};
    if (fAngle != 0.0f) corner = {corner.x * c - corner.y * s, corner.x * s + corner.y * c};
    corner += origin;
  }
  return quad;
}

cObject::cObject(cBaseWidget* pScene) : m_pScene(pScene) { m_vChildren.reserve(kChildRoom); }

cObject::~cObject() {
  // Whichever of owner and child goes first unlinks itself, so the other holds no dangling pointer.
  if (m_pOwner) m_pOwner->DetachChild(this);
  for (cObject* pChild : m_vChildren) pChild->m_pOwner = nullptr;
}

void cObject::Update() {
  // Both are read before the step changes them: the old frame is what the cross-fade starts from,
  // and the old mode is sent along with the end message.
  const int iModeBefore = m_Anim.GetMode();
  const int iFrameBefore = m_Anim.GetFrame();
  if (m_Anim.Update(GetAnimSpeed() * kFixedStep) > 0) {
    m_fBlendTimer = m_fBlendTime;
    // The old frame is recorded at the object's present position, angle and scale.
    m_PreviousFrame = RenderInfoOf(iFrameBefore);
  }
  // Only the step that takes a playing animation to a stop sends the message; one that was already
  // stopped stays silent.
  if (iModeBefore != cFrameAnim::kStopped && m_Anim.GetMode() == cFrameAnim::kStopped) {
    OnMessage(kMsgAnimationEnd, iModeBefore);
  }
}

void cObject::UpdateBlend(float fSeconds) { m_fBlendTimer = std::max(m_fBlendTimer - fSeconds, 0.0f); }

void cObject::DrawPass2() { Draw(); }

void cObject::DrawOverlay() {}

// The answer 0 raises no objection, so a plain object accepts every state that SetState offers it.
int cObject::OnMessage(int, tMessageParam) { return 0; }

int cObject::GetType() const { return kObjectTypeId; }

bool cObject::IsKindOf(int iType) const { return iType == kObjectTypeId; }

void cObject::SetName(const std::string& sName) { m_sName = sName; }
const std::string& cObject::GetName() const { return m_sName; }
void cObject::SetKind(const std::string& sKind) { m_sKind = sKind; }
const std::string& cObject::GetKind() const { return m_sKind; }
void cObject::SetTag(const std::string& sTag) { m_sTag = sTag; }
const std::string& cObject::GetTag() const { return m_sTag; }
void cObject::SetGroup(int iGroup) { m_iGroup = iGroup; }
int cObject::GetGroup() const { return m_iGroup; }

void cObject::SetState(int iState) {
  if (iState == m_iState) return;
  // The message carries a pointer to this local, so a handler may use it during the call but must
  // not keep it.
  tStateChange change{m_iState, iState};
  if (OnMessage(kMsgStateChange, reinterpret_cast<tMessageParam>(&change)) == 0) m_iState = iState;
}

int cObject::GetState() const { return m_iState; }

void cObject::MoveToLayerRead(int iLayer) {
  if (m_pScene) {
    m_pScene->MoveToLayer(this, iLayer);
  } else {
    // Without a scene there are no layer lists to update, so only the number is stored: 12 becomes
    // 9, and -3 becomes 0.
    m_iLayer = std::clamp(iLayer, 0, kSceneLayerCount - 1);
  }
}

// The fields must be read in the order in which Write puts them. On failure the object keeps what
// was read so far and already sits in its new layer, so the level loader takes it out and deletes
// it. A cut stream is not noticed here; the loader asks the reader about that afterwards.
bool cObject::Read(qel::cByteReader& reader, int) {
  MoveToLayerRead(reader.ReadInt32());
  m_sName = reader.ReadString();
  const std::string sKind = reader.ReadString();
  m_sTag = reader.ReadString();
  m_iGroup = reader.ReadInt32();
  m_Position.x = reader.ReadFloat();
  m_Position.y = reader.ReadFloat();
  m_fAngle = reader.ReadFloat();
  m_Scale.x = reader.ReadFloat();
  m_Scale.y = reader.ReadFloat();
  // An object at "nan" or "inf" is never seen nor reached: the record is damaged.
  if (!IsFinite(m_Position) || !std::isfinite(m_fAngle) || !IsFinite(m_Scale)) {
    qel::LogWarning("cObject", "Object '%s': its position, angle or scale is not a finite number", m_sName);
    return false;
  }
  // Last, so the class sets itself up with name, tag, group and position in place.
  SetKind(sKind);
  return true;
}

bool cObject::Write(qel::cByteWriter& writer) {
  writer.WriteInt32(m_iLayer);
  bool bWhole = writer.WriteString(m_sName);
  // The write stands to the left of && so that it runs even after an earlier string was cut;
  // otherwise a field would be missing and the rest of the record would shift.
  bWhole = writer.WriteString(m_sKind) && bWhole;
  bWhole = writer.WriteString(m_sTag) && bWhole;
  writer.WriteInt32(m_iGroup);
  writer.WriteFloat(m_Position.x);
  writer.WriteFloat(m_Position.y);
  writer.WriteFloat(m_fAngle);
  writer.WriteFloat(m_Scale.x);
  writer.WriteFloat(m_Scale.y);
  return bWhole;  // false only when a string was longer than a stream holds and was cut
}

bool cObject::AddSprite(const std::string& sKey, const std::string& sArea) {
  tSpriteInfoEx sprite = GetSpriteAreas().GetSpriteInfoEx(sArea, true);
  if (!sprite.m_pTexture) return false;
  RequestTexture(sprite);
  // The map keeps its entries in place, so m_pCurrentSprite stays valid when other keys are added,
  // and it sees the new content when its own key is replaced.
  const auto it = m_mSprites.insert_or_assign(sKey, std::move(sprite)).first;
  // The current animation's area was replaced: its frame count and rate follow the new one.
  if (m_pCurrentSprite == &it->second) SetAnimationKey(sKey);
  return true;
}

bool cObject::SelectAnimation(const std::string& sKey, int iMode) {
  const auto it = m_mSprites.find(sKey);
  if (it == m_mSprites.end()) {
    // An unknown key does not keep the old animation: the object is left without a sprite, with no
    // frames and stopped.
    m_pCurrentSprite = nullptr;
    m_sAnimationName.clear();
    m_Anim.Init(0, 1.0f, cFrameAnim::kStopped);
    return false;
  }
  m_pCurrentSprite = &it->second;
  m_sAnimationName = sKey;
  m_Anim.Init(it->second.m_iFrameCount, it->second.m_fFrameRate, iMode);
  return true;
}

void cObject::SetAnimation(const std::string& sKey, int iMode) {
  // Must come before the switch, since it records the frame that is still showing.
  StartBlend();
  SelectAnimation(sKey, iMode);
}

void cObject::SetAnimationKey(const std::string& sKey) {
  StartBlend();
  // Selecting the new animation sets m_Anim up afresh, so frame and mode are saved first and put
  // back afterwards.
  const int iOldFrame = m_Anim.GetFrame();
  const int iOldMode = m_Anim.GetMode();
  if (!SelectAnimation(sKey, cFrameAnim::kStopped)) return;
  if (iOldFrame > 0) m_Anim.SetFrame(iOldFrame);
  // The mode comes last and without a restart, which would throw away the frame just set.
  m_Anim.SetMode(iOldMode, false);
}

void cObject::ClearSprites() {
  m_mSprites.clear();
  // The pointer led into the map just emptied, so it has to go together with the entries.
  m_pCurrentSprite = nullptr;
  m_sAnimationName.clear();
  m_Anim.Init(0, kEmptyAnimRate, cFrameAnim::kStopped);
}

const tSpriteInfoEx* cObject::GetSprite() const { return m_pCurrentSprite; }
const std::string& cObject::GetAnimationName() const { return m_sAnimationName; }
void cObject::SetAnimMode(int iMode, bool bRestart) { m_Anim.SetMode(iMode, bRestart); }
int cObject::GetAnimMode() const { return m_Anim.GetMode(); }
bool cObject::IsAnimStopped() const { return m_Anim.GetMode() == cFrameAnim::kStopped; }
bool cObject::IsAnimCyclic() const { return m_Anim.IsCyclic(); }
float cObject::GetAnimSpeed() const { return 1.0f; }
void cObject::SetBlendTime(float fSeconds) { m_fBlendTime = fSeconds; }
float cObject::GetBlendTime() const { return m_fBlendTime; }
int cObject::GetFrameCount() const { return m_Anim.GetFrameCount(); }

void cObject::SetFrame(int iFrame) {
  if (iFrame == m_Anim.GetFrame()) return;
  StartBlend();
  // The restart goes back to the first frame, which is why 0 and negative numbers need no further
  // call.
  m_Anim.SetMode(cFrameAnim::kStopped, true);
  if (iFrame > 0) m_Anim.SetFrame(iFrame);
}

int cObject::GetFrame() const { return m_Anim.GetFrame(); }

void cObject::SetColor(uint32_t uColour, uint32_t uMask) {
  m_uColour = uColour;
  m_uColourMask = uMask;
}

uint32_t cObject::GetColor() const {
  const uint32_t uScene = m_pScene ? m_pScene->GetColor() : qel::kOpaqueWhite;
  // With own colour 0x80FF0000, mask 0xFF000000 and scene colour 0xFFFFFFFF, the result is
  // 0x80FFFFFF: own alpha, the scene's red, green and blue. The initial mask 0 takes the scene
  // colour whole.
  return (m_uColour & m_uColourMask) | (uScene & ~m_uColourMask);
}

void cObject::SetFlash(float fFlash) { m_fFlash = fFlash; }
float cObject::GetFlash() const { return m_fFlash; }

vec2 cObject::GetDrawPosition() const { return m_Position; }
vec2 cObject::GetPosition() const { return m_Position; }

// On false the three outputs are left untouched, so callers rely on the values they started with.
bool cObject::GetFrameData(int iFrame, rect* pTexture, vec2* pOffset, vec2* pSize) const {
  if (!m_pCurrentSprite) return false;
  if (iFrame == -1) iFrame = m_Anim.GetFrame();
  if (iFrame < 0 || iFrame >= m_pCurrentSprite->m_iFrameCount) return false;
  *pTexture = m_pCurrentSprite->m_pFrames[iFrame];
  *pOffset = m_pCurrentSprite->m_pOffsets[iFrame];
  *pSize = m_pCurrentSprite->m_pSizes[iFrame];
  return true;
}

rect cObject::GetFrameRect(int iFrame) const {
  const vec2 position = GetDrawPosition();
  if (!m_pCurrentSprite) return {position.x, position.y, 0.0f, 0.0f};
  rect texture;
  vec2 offset, size;
  if (!GetFrameData(iFrame, &texture, &offset, &size)) return {};
  return {position.x - offset.x, position.y - offset.y, size.x, size.y};
}

float cObject::GetAngle() const { return m_fAngle; }
void cObject::SetScale(vec2 scale) { m_Scale = scale; }
void cObject::SetScaleXY(float x, float y) { SetScale({x, y}); }
vec2 cObject::GetScale() const { return m_Scale; }

tFrameQuad cObject::GetFrameQuad(int iFrame) const {
  // Without a sprite the corners are all (0, 0), not at the object's position.
  if (!m_pCurrentSprite) return {};
  rect texture;
  vec2 offset, size;  // both 0 for a frame out of range: every corner at the origin
  GetFrameData(iFrame, &texture, &offset, &size);
  return PlaceFrameQuad(offset, size, m_Scale, m_fAngle, GetDrawPosition() + m_DrawOffset);
}

int cObject::HitTest(vec2) const { return 0; }

bool cObject::IsOverSprite(vec2 point) const {
  if (!m_pCurrentSprite) return false;
  // A hit polygon replaces the rectangle test entirely. Its points are relative to the draw
  // position, and neither test takes scale, angle or draw offset into account.
  if (m_pCurrentSprite->m_iHitCount > 0) {
    return qel::PointInPolygon(point - GetDrawPosition(), m_pCurrentSprite->m_pHitPoints,
                               m_pCurrentSprite->m_iHitCount);
  }
  return GetFrameRect().Contains(point);
}

cObjectTransform cObject::GetRenderInfo() const { return RenderInfoOf(-1); }

cObjectTransform cObject::RenderInfoOf(int iFrame) const {
  cObjectTransform info;
  info.m_Position = GetDrawPosition() + m_DrawOffset;
  info.m_fAngle = m_fAngle;
  info.m_Scale = m_Scale;
  // Such a record has a place but a null texture.
  if (!m_pCurrentSprite) return info;
  info.m_pTexture = m_pCurrentSprite->ShareTexture();
  rect texture;
  if (GetFrameData(iFrame, &texture, &info.m_Offset, &info.m_Size)) {
    // The shift moves the rectangle's corner and the scale stretches only its extent: u 0.25 and
    // width 0.5 with shift 0.1 and scale 2 give u 0.35 and width 1.0.
    info.m_TextureRect = {texture.x + m_UVShift.x, texture.y + m_UVShift.y, texture.w * m_UVScale.x,
                          texture.h * m_UVScale.y};
  }
  return info;
}

std::vector<vec2> cObject::GetMarkerPoints(uint32_t uMarker) const {
  std::vector<vec2> vPoints;
  if (!m_pCurrentSprite) return vPoints;
  vPoints.reserve(kMarkerRoom);
  const vec2 position = GetDrawPosition();
  // Markers belong to the sprite as a whole, not to a frame. Ids and points are parallel arrays,
  // and an id that occurs several times yields a point for each, in array order.
  for (int i = 0; i < m_pCurrentSprite->m_iMarkerCount; ++i) {
    if (m_pCurrentSprite->m_pMarkerIds[i] == uMarker)
      vPoints.push_back(position + m_pCurrentSprite->m_pMarkerPoints[i]);
  }
  return vPoints;
}

bool cObject::HasMarker(uint32_t uMarker) const {
  if (!m_pCurrentSprite) return false;
  const uint32_t* pEnd = m_pCurrentSprite->m_pMarkerIds + m_pCurrentSprite->m_iMarkerCount;
  return m_pCurrentSprite->m_iMarkerCount > 0 &&
         std::find(m_pCurrentSprite->m_pMarkerIds, pEnd, uMarker) != pEnd;
}

void cObject::SetPositionV(vec2 position) {
  // Taken before the position changes, as the children move by the difference. Going from (10, 10)
  // to (15, 10) in the editor moves each child by (5, 0), and its own children in turn, through
  // the same call.
  const vec2 before = GetDrawPosition();
  m_Position = position;
  if (m_pScene && m_pScene->IsEditorMode()) {
    for (cObject* pChild : m_vChildren) pChild->MoveBy(position - before);
  }
}

void cObject::SetPosition(float x, float y) { SetPositionV({x, y}); }
void cObject::MoveBy(vec2 delta) { SetPositionV(GetDrawPosition() + delta); }
void cObject::MoveByXY(float dx, float dy) { MoveBy({dx, dy}); }
void cObject::SetAngle(float fRadians) { m_fAngle = fRadians; }
void cObject::SetUVScale(vec2 scale) { m_UVScale = scale; }
void cObject::SetDrawOffset(vec2 offset) { m_DrawOffset = offset; }
void cObject::SetDrawOffsetXY(float x, float y) { SetDrawOffset({x, y}); }
void cObject::SetUVShift(vec2 shift) { m_UVShift = shift; }
void cObject::SetUVShiftXY(float x, float y) { SetUVShift({x, y}); }
bool cObject::ReturnTrue() const { return true; }

void cObject::AttachChild(cObject* pChild) {
  // An object cannot become a child of itself or of its own children: moving would never end.
  for (const cObject* p = this; p; p = p->m_pOwner) {
    // The walk starts at this object, so it runs at least once and turns a null child away too.
    if (p == pChild || !pChild) return;
  }
  // The former owner lets go first, so the child never stands in two lists.
  if (pChild->m_pOwner && pChild->m_pOwner != this) pChild->m_pOwner->DetachChild(pChild);
  pChild->SetGroup(m_iId);
  pChild->m_pOwner = this;
  // Attaching the same child again renews its group but adds no second entry.
  if (std::find(m_vChildren.begin(), m_vChildren.end(), pChild) == m_vChildren.end())
    m_vChildren.push_back(pChild);
}

void cObject::DetachChild(cObject* pChild) {
  if (!pChild) return;
  // This changes the list, so DetachChild must not be called while walking GetChildren. The child
  // keeps the group it got when attached.
  std::erase(m_vChildren, pChild);
  // Only this object's own link is cut: another owner's child stays attached to it.
  if (pChild->m_pOwner == this) pChild->m_pOwner = nullptr;
}

void cObject::DetachAllChildren() {
  // The links are cut directly because DetachChild would erase from the list being walked.
  for (cObject* pChild : m_vChildren) pChild->m_pOwner = nullptr;
  m_vChildren.clear();
}

// Callers run this before they change sprite or frame; afterwards the old picture could no longer
// be recorded. With a blend time of 0 the timer starts at 0.
void cObject::StartBlend() {
  m_fBlendTimer = m_fBlendTime;
  // The virtual call lets a subclass supply its own record here, whereas Update builds its record
  // with RenderInfoOf.
  m_PreviousFrame = GetRenderInfo();
}
