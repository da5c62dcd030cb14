#pragma once
// The scene object: the base of everything that lives in a scene. It sits in one of the scene's
// layers, carries a position, angle, scales and offsets, keeps named animations (sprite areas) with
// one current animation stepped on the fixed step, cross-fades between frames, can be tinted and
// flashed, reads and writes its level-stream record and receives numbered messages. Its scene owns
// it and is the only one that deletes it.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/scene/ObjectMessages.h"
#include "game/scene/Rect.h"
#include "game/scene/SpriteAreas.h"
#include "game/scene/Vec2.h"
#include "game/scene/anim/FrameAnim.h"
#include "game/scene/SceneLayers.h"
#include "engine/platform/api/FixedStep.h"

namespace qel {
class cByteReader;
class cByteWriter;
class cTexture;
}  // namespace qel

class cBaseWidget;

inline constexpr int kObjectTypeId = 1;            // cObject::GetType of the plain object
inline constexpr int kStateInitial = -1;           // state of a new object
inline constexpr int kStateRemoved = -2;           // state once the scene took the object out
using qel::kFixedStep;                             // the objects step with the main loop

// The four corners of a frame in the scene: bottom-left, bottom-right, top-right, top-left.
using tFrameQuad = std::array<vec2, 4>;

// The corners (-offset) .. (size - offset) of a frame, scaled when the scale is not (1, 1), turned
// when the angle is not 0 and moved to the origin.
tFrameQuad PlaceFrameQuad(vec2 offset, vec2 size, vec2 scale, float fAngle, vec2 origin);

// The render record of one frame: what is drawn where. It shares the texture, so a record kept for
// the cross-fade stays drawable after the object changed its sprites.
struct cObjectTransform {
  std::shared_ptr<qel::cTexture> m_pTexture;
  rect m_TextureRect;  // u, v, width, height; v from the bottom
  vec2 m_Offset;       // the position inside the frame, from its bottom-left corner
  vec2 m_Size;         // drawn size
  vec2 m_Position;     // draw position + draw offset
  float m_fAngle = 0.0f;
  vec2 m_Scale;
};

class cObject {
 public:
  explicit cObject(cBaseWidget* pScene);
  cObject(const cObject&) = delete;
  cObject& operator=(const cObject&) = delete;
  // Children are not deleted: the scene owns every object.
  virtual ~cObject();

  // One fixed step of the current animation; sends 5101 when a once animation ended.
  virtual void Update();
  // Counts the cross-fade down by the frame's seconds, not below 0.
  virtual void UpdateBlend(float fSeconds);
  // The current frame as an axis-aligned rectangle (previous frame, current frame, flash).
  virtual void Draw();
  // The same passes as quads with scale, angle, draw offset, UV scale and UV shift.
  virtual void DrawBatched();
  // Drawing in the editor mode.
  virtual void DrawPass2();
  // Screen-space overlay pass; nothing here.
  virtual void DrawOverlay();
  // Editor outline and markers.
  virtual void DrawDebug();
  virtual int OnMessage(int iMessage, tMessageParam param);
  virtual int GetType() const;
  virtual bool IsKindOf(int iType) const;

  virtual void SetName(const std::string& sName);
  virtual const std::string& GetName() const;
  // Stores the set-up descriptor; subclasses set themselves up from it.
  virtual void SetKind(const std::string& sKind);
  virtual const std::string& GetKind() const;
  virtual void SetTag(const std::string& sTag);
  virtual const std::string& GetTag() const;
  virtual void SetGroup(int iGroup);
  virtual int GetGroup() const;
  // Asks the object itself with 5100 first; a non-zero answer keeps the old state.
  virtual void SetState(int iState);
  virtual int GetState() const;

  // The object's record in the level stream: layer, name, kind, tag, group, x, y, angle, scale.
  virtual bool Read(qel::cByteReader& reader, int iVersion);
  virtual bool Write(qel::cByteWriter& writer);

  // Copies the sprite area under the animation key; false when the area has no texture.
  virtual bool AddSprite(const std::string& sKey, const std::string& sArea);
  // Switches to the animation and restarts it in the mode.
  virtual void SetAnimation(const std::string& sKey, int iMode);
  // Switches to the animation keeping frame index and play mode (a unit turning keeps its stride).
  virtual void SetAnimationKey(const std::string& sKey);
  // The current animation's area, or null.
  virtual const tSpriteInfoEx* GetSprite() const;
  virtual const std::string& GetAnimationName() const;
  virtual void SetAnimMode(int iMode, bool bRestart);
  virtual int GetAnimMode() const;
  virtual bool IsAnimStopped() const;
  virtual bool IsAnimCyclic() const;
  // Factor on the fixed step's time for the animation.
  virtual float GetAnimSpeed() const;
  virtual void SetBlendTime(float fSeconds);
  virtual float GetBlendTime() const;
  virtual int GetFrameCount() const;
  // Shows the frame (clamped to the last) and stops the animation.
  virtual void SetFrame(int iFrame);
  virtual int GetFrame() const;
  virtual void SetColor(uint32_t uColour, uint32_t uMask);
  // (own colour AND mask) OR (scene colour AND NOT mask).
  virtual uint32_t GetColor() const;
  virtual void SetFlash(float fFlash);
  virtual float GetFlash() const;

  virtual vec2 GetDrawPosition() const;
  virtual vec2 GetPosition() const;
  // The frame's rectangle at the draw position (-1: the current frame); scale, angle and UV scale
  // are not applied. Zero size without a sprite; all zero for a frame out of range.
  virtual rect GetFrameRect(int iFrame = -1) const;
  virtual float GetAngle() const;
  virtual void SetScale(vec2 scale);
  virtual void SetScaleXY(float x, float y);
  virtual vec2 GetScale() const;
  // The frame's corners scaled, turned and placed at draw position + draw offset.
  virtual tFrameQuad GetFrameQuad(int iFrame = -1) const;
  // 0: not hit; subclasses answer a non-zero hover part.
  virtual int HitTest(vec2 point) const;
  virtual cObjectTransform GetRenderInfo() const;
  // Draw position plus the point of every marker of the current sprite with that id.
  virtual std::vector<vec2> GetMarkerPoints(uint32_t uMarker) const;
  virtual bool HasMarker(uint32_t uMarker) const;
  // In the editor mode the attached children move along.
  virtual void SetPositionV(vec2 position);
  virtual void SetPosition(float x, float y);
  virtual void MoveBy(vec2 delta);
  virtual void MoveByXY(float dx, float dy);
  virtual void SetAngle(float fRadians);
  virtual void SetUVScale(vec2 scale);
  virtual void SetDrawOffset(vec2 offset);
  virtual void SetDrawOffsetXY(float x, float y);
  vec2 GetDrawOffset() const { return m_DrawOffset; }
  virtual void SetUVShift(vec2 shift);
  virtual void SetUVShiftXY(float x, float y);
  vec2 GetUVShift() const { return m_UVShift; }
  virtual bool ReturnTrue() const;
  // The child's group becomes this object's id and its owner this object.
  virtual void AttachChild(cObject* pChild);
  virtual void DetachChild(cObject* pChild);
  virtual void DetachAllChildren();

  // The sprite test that game objects answer hit tests with: the point minus the draw position in
  // the hit polygon, or without one strictly inside the current frame's rectangle.
  bool IsOverSprite(vec2 point) const;

  // Kept by the scene.
  cBaseWidget* GetScene() const { return m_pScene; }
  int GetLayer() const { return m_iLayer; }
  void SetLayer(int iLayer) { m_iLayer = iLayer; }
  int GetId() const { return m_iId; }
  void SetId(int iId) { m_iId = iId; }
  // The object this one is attached to as a child, or null.
  cObject* GetOwner() const { return m_pOwner; }
  const std::vector<cObject*>& GetChildren() const { return m_vChildren; }
  float GetBlendTimer() const { return m_fBlendTimer; }
  const cFrameAnim& GetAnim() const { return m_Anim; }

 protected:
  // The texture rectangle, offset and size of a frame of the current sprite; false out of range.
  bool GetFrameData(int iFrame, rect* pTexture, vec2* pOffset, vec2* pSize) const;
  // The render record of a frame of the current sprite (-1: the current frame).
  cObjectTransform RenderInfoOf(int iFrame) const;
  // Starts the cross-fade from the frame shown now.
  void StartBlend();
  // Moves the object to the layer a record names (clamped to 0..9), through its scene when it has one.
  void MoveToLayerRead(int iLayer);
  // Steps the frame animation alone: no cross-fade and no message when a once animation ends.
  void StepFrameAnim(float fSeconds) { m_Anim.Update(fSeconds); }
  bool HasAnimation(const std::string& sKey) const { return m_mSprites.contains(sKey); }
  // Empties the sprite map: no current animation, no frames.
  void ClearSprites();

 private:
  // The passes of Draw (bQuads false) and DrawBatched (true).
  void DrawPasses(bool bQuads);
  void DrawFrame(const cObjectTransform& frame, uint32_t uColour, bool bQuad);
  // The colour with its alpha replaced (0..1 of full).
  static uint32_t WithAlpha(uint32_t uColour, float fAlpha);
  // The area under the key becomes current with the animation set up for it in the mode.
  bool SelectAnimation(const std::string& sKey, int iMode);
  void RequestTexture(const tSpriteInfoEx& sprite);

  cBaseWidget* m_pScene = nullptr;
  int m_iLayer = kTopLayer;
  int m_iId = 0;
  std::string m_sName;
  std::string m_sKind;
  std::string m_sTag;
  int m_iGroup = 0;
  int m_iState = kStateInitial;
  vec2 m_Position;
  float m_fAngle = 0.0f;
  vec2 m_Scale{1.0f, 1.0f};
  vec2 m_UVScale{1.0f, 1.0f};
  vec2 m_DrawOffset;
  vec2 m_UVShift;
  std::map<std::string, tSpriteInfoEx> m_mSprites;
  const tSpriteInfoEx* m_pCurrentSprite = nullptr;  // an entry of m_mSprites
  std::string m_sAnimationName;
  cFrameAnim m_Anim;
  float m_fBlendTime = 0.0f;
  float m_fBlendTimer = 0.0f;
  cObjectTransform m_PreviousFrame;
  uint32_t m_uColour = 0xFFFFFFFF;
  uint32_t m_uColourMask = 0;
  float m_fFlash = 0.0f;
  std::vector<cObject*> m_vChildren;
  cObject* m_pOwner = nullptr;
};
