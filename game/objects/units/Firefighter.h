#pragma once
// The firefighter: puts out burning buildings, build places and fire barriers, spraying foam while it
// works. Whatever its target gave is dropped when the work ends. Its home is the fire station.
#include "game/objects/units/ServiceUnit.h"
#include "game/scene/particles/Effect.h"

class cFirefighter : public cServiceUnit {
 public:
  static constexpr float kFoamSpeed = 15.0f;  // of the foam's particles along the heading

  explicit cFirefighter(cBaseWidget* pScene);

  void SetKind(const std::string& sKind) override;
  int OnStateChange(int iOldState, int iNewState) override;
  void Update() override;
  // The foam behind the unit while it faces away from the viewer, over it otherwise.
  void Draw() override;

  const cEffect& GetFoam() const { return m_Foam; }

 protected:
  bool WaitsOnRoofIdle() const override { return true; }

 private:
  void DrawFoam();

  cEffect m_Foam;
};

// The foam's place from the unit by its heading sector.
vec2 FoamOffset(int iSector);
