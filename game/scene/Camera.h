#pragma once
// The scene camera: which part of the scene's world the 1366 x 768 virtual screen shows. It keeps the
// world size, the centre, the shake offset, the zoom with the value it eases to and the edge-scroll
// speed, clamps them so that no area outside the world is shown, and converts between scene, virtual
// screen and window pixels.
#include "engine/render/VirtualScreen.h"
#include "engine/util/Matrix.h"
#include "game/scene/Rect.h"
#include "game/scene/Vec2.h"

inline constexpr float kScreenWidth = qel::kVirtualWidth;  // the virtual screen in the scenes' floats, units
inline constexpr float kScreenHeight = qel::kVirtualHeight;

// The virtual screen's visible range in x for a back buffer of the size: the side bars at 4:3 and
// narrower windows (L 171, R 1195), negative bars for windows wider than 1366:768.
struct tScreenRange {
  float m_fLeft = 0.0f;
  float m_fRight = kScreenWidth;
};
tScreenRange GetScreenRange(int iWidth, int iHeight);

// A window pixel (y down) on a back buffer of the size as a virtual screen point (y up).
vec2 WindowToScreenPoint(vec2 pixel, int iWidth, int iHeight);

class cCamera {
 public:
  static constexpr float kMaxZoom = 4.0f;  // closest view

  // Until the first UpdateZoom the camera shows scene coordinates as they are.
  // Clamps the zoom to [fit, 4], rounds the centre to whole units, keeps it inside the world and
  // makes the matrix.
  void UpdateZoom();

  void SetSceneSize(float fWidth, float fHeight);
  void SetCentre(vec2 centre);
  void SetOffset(vec2 offset);
  void SetZoom(float fZoom);
  void SetTargetZoom(float fZoom) { m_fTargetZoom = fZoom; }
  void SetScrollSpeed(vec2 speed) { m_ScrollSpeed = speed; }
  void SetScrollSpeedX(float fSpeed) { m_ScrollSpeed.x = fSpeed; }
  void SetScrollSpeedY(float fSpeed) { m_ScrollSpeed.y = fSpeed; }
  // How far the centre may go past the sides of a wide world, for the side bars of narrow windows.
  void SetSideReach(float fReach) { m_fSideReach = fReach; }

  vec2 SceneToScreen(vec2 point) const;
  vec2 ScreenToScene(vec2 point) const;
  // The position converted, the size unchanged.
  rect SceneRectToScreen(const rect& r) const;

  vec2 GetSceneSize() const { return m_SceneSize; }
  vec2 GetCentre() const { return m_Centre; }
  vec2 GetOffset() const { return m_Offset; }
  float GetZoom() const { return m_fZoom; }
  float GetTargetZoom() const { return m_fTargetZoom; }
  vec2 GetScrollSpeed() const { return m_ScrollSpeed; }
  const qel::Matrix4& GetMatrix() const { return m_Matrix; }

 private:
  vec2 m_SceneSize{kScreenWidth, kScreenHeight};
  qel::Matrix4 m_Matrix;  // translation by m_Translation, then scaling by the zoom
  vec2 m_Translation;
  vec2 m_Centre;
  vec2 m_ScrollSpeed;         // units per second
  float m_fSideReach = 0.0f;  // units
  vec2 m_Offset;              // shake offset, subtracted from the centre
  float m_fZoom = 1.0f;
  float m_fTargetZoom = 1.0f;
};
