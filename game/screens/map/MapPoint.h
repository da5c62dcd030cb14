#pragma once
// A level point of the world map (type 135): named after its level, tagged with the previous
// level's point. It shows its state (locked, opened, ready, finished), the stars won, pulsing rings
// while selected, glows under the pointer and shows its hint there.
#include <array>
#include <string>

#include "game/scene/Object.h"
#include "game/scene/ScenePopups.h"
#include "game/scene/anim/AnimSprite.h"

class cMapPoint : public cObject {
 public:
  explicit cMapPoint(cBaseWidget* pScene);
  // Hides an open hint.
  ~cMapPoint() override;

  void Update() override;
  void Draw() override;
  void DrawPass2() override;
  int OnMessage(int iMessage, tMessageParam param) override;
  int GetType() const override;
  bool IsKindOf(int iType) const override;  // 135 and 1
  void SetKind(const std::string& sKind) override;
  // White, half transparent while locked, fading in while the point opens.
  uint32_t GetColor() const override;
  // Locked points are never hit.
  int HitTest(vec2 point) const override;

  // The hint of the level's record in the profile; empty for a point without name.
  virtual std::string GetHint() const;
  // Restarts the pulse.
  virtual void SetSelected(bool bSelected);
  // 0..3.
  virtual void SetStars(int iStars);

  bool IsSelected() const { return m_bSelected; }
  int GetStars() const { return m_iStars; }
  int GetNumber() const { return m_iNumber; }
  void SetNumber(int iNumber) { m_iNumber = iNumber; }
  float GetOpenDelay() const { return m_fOpenDelay; }
  float GetDropSpeed() const { return m_fDropSpeed; }
  tPopupHandle GetHintPopup() const { return m_iHint; }

 private:
  void DrawRings();
  void HideHint();

  bool m_bSelected = false;
  std::array<cAnimSprite, 2> m_aRings;
  int m_iStars = 0;
  std::array<cAnimSprite, 4> m_aStars;
  float m_fGlowSpeed = 0.0f;       // highlight change per second
  float m_fRingAngle = 0.0f;       // radians
  float m_fPulse = 0.0f;           // radians
  float m_fSelectionAlpha = 1.0f;  // up to 1; negative delays the rings
  float m_fDropSpeed = 0.0f;       // units per step, on the draw offset's y
  float m_fDropOffset = 0.0f;
  float m_fStarAlpha = 1.0f;
  float m_fStarScale = 1.0f;
  float m_fSquashSpeed = 0.0f;  // per step, on the scale
  float m_fOpenDelay = 0.0f;    // seconds
  int m_iNumber = 0;
  tPopupHandle m_iHint = kNoPopup;
};
