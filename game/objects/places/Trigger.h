#pragma once
// The trigger area: an invisible circle that notices the level's units entering and leaving it. An
// off-road vehicle raises dust in the level's colour while it crosses the circle.
#include <vector>

#include "game/objects/ObjectTypes.h"
#include "game/scene/Object.h"

class cMan;

class cTrigger : public cObject {
 public:
  static constexpr int kDefaultRadius = 72;
  static constexpr float kMinRadius = 24.0f;
  static constexpr float kMaxRadius = 1366.0f;

  explicit cTrigger(cBaseWidget* pScene);

  virtual void OnEnter(cMan& unit);
  virtual void OnLeave(cMan& unit);

  // The group clamped to 24..1366.
  float GetRadius() const;
  void Update() override;
  void Draw() override;
  // The editor's picture of the area: a violet disc with its name.
  void DrawPass2() override;
  void UpdateBlend(float fSeconds) override;
  rect GetFrameRect(int iFrame = -1) const override;
  tFrameQuad GetFrameQuad(int iFrame = -1) const override;
  int GetType() const override;
  bool IsKindOf(int iType) const override;

  const std::vector<cMan*>& GetInside() const { return m_vInside; }

 private:
  std::vector<cMan*> m_vWatched;  // not owned; filled once
  std::vector<cMan*> m_vInside;   // not owned
};
