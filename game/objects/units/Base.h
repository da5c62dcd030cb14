#pragma once
// The unit bases: buildings where units of one kind live. They start the level inside, walk out to
// work orders and back to the nearest base of their kind, where they wait hidden and counted. The
// ten classes share one body; each is described by a row of the base table.
#include <string>

#include "game/objects/buildings/Build.h"
#include "game/scene/anim/AnimSprite.h"

inline constexpr int kTypeBaseKind = 106;  // answered by every base's IsKindOf; no class of its own

// What sets one base class apart.
struct tBaseClass {
  int m_iType;
  const char* m_pBaseName;    // locale key of the hint of an unbuilt base; empty: none
  const char* m_pBuilding;    // the built sprite; with m_pBaseName also "<sprite>_br" (empty: one sprite)
  const char* m_pFixedKind;   // the kind the class always sets itself up with; null: the given one
  const char* m_pUnitIcon;    // empty: no icons
  int m_iWoodPrice;
  bool m_bStartsBuilt;
  bool m_bEditorOnly;         // drawn only in the editor, never hit
  bool m_bIconsDrawn;         // the unit icons stand over the base
};

class cBase : public cBuild {
 public:
  static constexpr float kBaseWorkTime = 7.0f;
  static constexpr float kHighlightTime = 12.566371f;  // 4 pi: eight pulses

  cBase(cBaseWidget* pScene, const tBaseClass& baseClass);

  // The screen rectangle of the index-th unit icon: a row centred on the base's x along the lower
  // edge of its frame, each icon overlapping the last by half; empty for an index not inside.
  virtual rect GetUnitIconRect(int iIndex) const;

  int GetType() const override;
  bool IsKindOf(int iType) const override;
  void SetKind(const std::string& sKind) override;
  // Work time 7 s, no price and no yield.
  void ResetPrices() override;
  bool CanBeOccupied() const override;  // never: marauders do not occupy bases
  void Update() override;
  void Draw() override;
  void DrawPass2() override;
  void DrawOverlay() override;
  int HitTest(vec2 point) const override;
  std::string GetHint() const override;

  // A unit entered (state 1) or left its base; the count never goes below 0.
  void AddUnit() { ++m_iUnitCount; }
  void RemoveUnit() {
    if (m_iUnitCount > 0) --m_iUnitCount;
  }
  int GetUnitCount() const { return m_iUnitCount; }
  float GetHighlightTimer() const { return m_fHighlightTimer; }
  float GetHighlight() const { return m_fHighlight; }
  float GetReleaseTimer() const { return m_fReleaseTimer; }
  const tBaseClass& GetClass() const { return m_Class; }

 private:
  void UpdateDen();
  // Sends the first marauder inside to the nearest building it can occupy.
  void ReleaseMarauder();

  const tBaseClass& m_Class;
  int m_iUnitCount = 0;
  float m_fHighlightTimer = kHighlightTime;
  bool m_bHighlightOn = false;
  float m_fHighlight = 0.0f;  // 0..1
  std::string m_sBaseName;
  cAnimSprite m_Flag;  // the workers' base only
  cAnimSprite m_UnitIcon;
  float m_fReleaseTimer = 0.0f;  // the den only
};

// The class rows, by type id: 110, 126, 117, 114, 122, 124, 149, 154, 155, 159.
const tBaseClass* FindBaseClass(int iType);
// A new base of the type, or null for a type that is no base.
cBase* NewBase(int iType, cBaseWidget* pScene);

// The named classes of the family: one base class row each.
template <int iType>
class cBaseOf : public cBase {
 public:
  explicit cBaseOf(cBaseWidget* pScene) : cBase(pScene, *FindBaseClass(iType)) {}
};
using cWorkerBase = cBaseOf<kTypeWorkerBase>;
using cFireStation = cBaseOf<kTypeFireStation>;
using cHospital = cBaseOf<kTypeHospital>;
using cSeaport = cBaseOf<kTypeSeaport>;
using cDen = cBaseOf<kTypeDen>;
using cPoliceStation = cBaseOf<kTypePoliceStation>;
using cFinishBase = cBaseOf<kTypeFinishBase>;
using cGarage = cBaseOf<kTypeGarage>;
using cKennel = cBaseOf<kTypeKennel>;
using cCraneBase = cBaseOf<kTypeCraneBase>;
