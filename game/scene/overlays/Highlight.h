#pragma once
// The highlight under the game object the pointer hovers (type 13, made by the level scene): it
// wobbles around the object's ground rectangle and shows by its frame whether a unit can be sent.
#include "game/scene/Object.h"

class cGameObject;

inline constexpr int kTypeHighlight = 13;  // cHighlight::GetType

class cHighlight : public cObject {
 public:
  static constexpr float kPhaseStep = 0.10000001f;  // radians per fixed step: a turn in 63 steps
  static constexpr float kWobble = 2.0f;            // units the rectangle grows and shrinks by
  static constexpr int kFrameCannotSend = 0;
  static constexpr int kFrameCanSend = 1;

  explicit cHighlight(cBaseWidget* pScene);

  // The wobble's phase, then the hovered game object becomes the target with its send code.
  void Update() override;
  // The current frame over the target's widened ground rectangle; nothing for a negative code.
  void Draw() override;
  void DrawPass2() override;  // nothing in the editor
  int GetType() const override;
  bool IsKindOf(int iType) const override;  // 13 and 1
  // Whatever the kind: the sprite "highlight", stopped.
  void SetKind(const std::string& sKind) override;
  vec2 GetDrawPosition() const override;              // (0, 0)
  rect GetFrameRect(int iFrame = -1) const override;  // (0, 0, 0, 0)
  float GetAngle() const override;                    // 0
  vec2 GetScale() const override;                     // (1, 1)

  float GetPhase() const { return m_fPhase; }
  void SetPhase(float fPhase) { m_fPhase = fPhase; }
  const cGameObject* GetTarget() const { return m_pTarget; }
  int GetSendCode() const { return m_iSendCode; }

 private:
  float m_fPhase = 0.0f;             // radians
  cGameObject* m_pTarget = nullptr;  // the hovered game object at the last step; not owned
  int m_iSendCode = 0;               // its CanSendUnit answer
};

// A new highlight added to the scene with the id: how the scenes that know type 13 make it.
cHighlight* AddHighlight(cBaseWidget& scene, int iId);
