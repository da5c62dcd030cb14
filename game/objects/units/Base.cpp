/*
 * Runs all the base classes with one body whose differences come from a row of kBaseClasses.
 * SetKind turns the row into sprites, levels, icon and price, and the drawing methods follow the
 * row's flags. The unit count, changed through AddUnit and RemoveUnit, decides how many icons
 * appear and whether a den has anyone to send out. Update pulses the highlight of the workers'
 * base, advances the flag and, for a den, counts down to the next marauder's raid.
 */
#include "game/objects/units/Base.h"

#include <array>
#include <cmath>

#include "engine/gui/Locale.h"
#include "engine/render/SpriteBatch.h"
#include "game/objects/ObjectHints.h"
#include "game/objects/units/Man.h"
#include "game/objects/units/Raider.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/LevelServices.h"
#include "engine/util/MathConstants.h"

namespace {

//                   type                 base name      built sprite    fixed kind    unit icon        wood built  editor icons
constexpr std::array<tBaseClass, 10> kBaseClasses{{
    {kTypeWorkerBase, "", "", nullptr, "icon_head", 0, true, false, true},
    {kTypeFireStation, "firestation", "firestation", nullptr, "icon_firefighter", 60, false, false, true},
    {kTypeHospital, "hospital", "hospital", nullptr, "icon_medic", 100, false, false, true},
    {kTypeSeaport, "seaport", "seaport", "seaport", "icon_man", 80, false, false, false},
    {kTypeDen, "", "", nullptr, "", 0, true, true, false},
    {kTypePoliceStation, "police", "police", nullptr, "icon_police", 80, false, false, true},
    {kTypeFinishBase, "", "", nullptr, "", 0, true, true, false},
    {kTypeGarage, "garage", "garage0", "garage", "icon_man", 80, false, false, false},
    {kTypeKennel, "kennel", "kennel0", "kennel", "icon_dog", 80, false, false, true},
    {kTypeCraneBase, "cranebase", "cranebase0", "cranebase", "icon_man", 80, false, false, true},
}};

// The sprite of a one-sprite base by its kind.
const char* SingleSprite(int iType, const std::string& sKind) {
  // The den and the finish base ignore their kind; "small" and "new" matter just for the types
  // below.
  if (iType == kTypeDen) return "base0";
  if (iType == kTypeFinishBase) return "finish_base0";
  if (sKind == "small") return "base2";
  return sKind == "new" ? "base1" : "base0";
}
}  // namespace

const tBaseClass* FindBaseClass(int iType) {
  for (const tBaseClass& baseClass : kBaseClasses) {
    if (baseClass.m_iType == iType) return &baseClass;
  }
  return nullptr;
}

cBase* NewBase(int iType, cBaseWidget* pScene) {
  const tBaseClass* pClass = FindBaseClass(iType);
  return pClass ? new cBase(pScene, *pClass) : nullptr;
}

// Keeps a reference to the row, not a copy, so the row must outlive the base; those in
// kBaseClasses are static.
cBase::cBase(cBaseWidget* pScene, const tBaseClass& baseClass) : cBuild(pScene), m_Class(baseClass) {}

int cBase::GetType() const { return m_Class.m_iType; }

bool cBase::IsKindOf(int iType) const {
  return iType == m_Class.m_iType || iType == kTypeBaseKind || cBuild::IsKindOf(iType);
}

void cBase::SetKind(const std::string& sKind) {
  const int iType = m_Class.m_iType;
  const bool bSmallHospital = iType == kTypeHospital && sKind == "small";
  m_sBaseName = m_Class.m_pBaseName;
  // A small hospital leaves its row's sprites aside: it shows "base3" in both states and gets
  // level 0 of 0 below, like the classes that start built.
  if (*m_Class.m_pBuilding && !bSmallHospital) {
    AddSprite("0_br", std::string(m_Class.m_pBuilding) + "_br");
    AddSprite("0", m_Class.m_pBuilding);
  } else {
    const char* pSprite = bSmallHospital ? "base3" : SingleSprite(iType, sKind);
    AddSprite("0_br", pSprite);
    AddSprite("0", pSprite);
  }
  if (iType == kTypeWorkerBase && sKind != "small" && sKind != "new") m_Flag.Set("base_flag", cFrameAnim::kLoop, false);
  if (m_Class.m_bStartsBuilt || bSmallHospital) {
    SetLevel(0);
    SetMaxLevel(0);
  }
  m_bHighlightOn = iType == kTypeWorkerBase;
  if (iType == kTypeDen) m_fReleaseTimer = static_cast<float>(GetGroup());
  if (*m_Class.m_pUnitIcon) m_UnitIcon.Set(m_Class.m_pUnitIcon, cFrameAnim::kLoop, false);
  cBuild::SetKind(m_Class.m_pFixedKind ? std::string(m_Class.m_pFixedKind) : sKind);
  // Comes after the base class's set-up because ResetPrices clears the prices; set earlier, the
  // wood price could be lost.
  SetPriceOf(kResourceWood, m_Class.m_iWoodPrice);
}

// A base produces nothing: the production table of the buildings does not apply to it.
void cBase::ResetPrices() {
  ClearPrices();
  SetWorkTime(kBaseWorkTime);
}

// The filter in ReleaseMarauder asks this, so a base is not accepted as a raid target.
bool cBase::CanBeOccupied() const { return false; }

void cBase::Update() {
  cBuild::Update();
  const bool bFinished = g_pLevelServices && (g_pLevelServices->GetFinishFlags() & 1) != 0;
  if (!bFinished && m_bHighlightOn) {
    if (m_fHighlightTimer > 0.0f) {
      // The phase shift makes the pulse start and end at 0. One pulse lasts pi / 2, about 1.57 s:
      // at 4 pi the value is 0, and 0.79 s later it peaks at 1.
      m_fHighlight = (std::cos(4.0f * m_fHighlightTimer + qel::kPi) + 1.0f) * 0.5f;
      m_fHighlightTimer -= kFixedStep;
    } else {
      m_fHighlight = 0.0f;
    }
    SetFlash(m_fHighlight);
  }
  m_Flag.m_Anim.Update(kFixedStep);
  if (m_Class.m_iType == kTypeDen) UpdateDen();
}

void cBase::UpdateDen() {
  const bool bEditor = GetScene() && GetScene()->IsEditorMode();
  // The timer keeps its value while any of these holds, so the countdown resumes where it stopped.
  // Any finish flag counts here, whereas the highlight looks at bit 0 alone.
  if ((g_pLevelServices && g_pLevelServices->GetFinishFlags() != 0) || bEditor || GetGroup() <= 0 ||
      m_iUnitCount == 0)
    return;
  m_fReleaseTimer -= kFixedStep;
  if (m_fReleaseTimer > 0.0f) return;
  m_fReleaseTimer = static_cast<float>(GetGroup());
  ReleaseMarauder();
}

void cBase::ReleaseMarauder() {
  if (!GetScene() || !g_pLevelServices) return;
  const rect den = GetFrameRect();
  for (cObject* pObject : GetScene()->FindObjectsByType(kTypeMarauder, -1)) {
    // The overlap ties a hidden marauder to this den, as a level may hold several.
    if (pObject->GetState() != kUnitInBase || !pObject->GetFrameRect().Overlaps(den)) continue;
    auto* pMarauder = static_cast<cRaider*>(pObject);
    cGameObject* pBuilding = nullptr;
    g_pLevelServices->FindNearestUnitRoute(pMarauder, &pBuilding, kTypeBuild, false, false,
                                           [](const cGameObject& building) {
                                             return static_cast<const cBuild&>(building).CanBeOccupied();
                                           },
                                           -1);
    if (pBuilding) pMarauder->Raid(static_cast<cBuild*>(pBuilding));
    // Ends the search even when no building was found: one marauder at most is sent per interval.
    return;
  }
}

void cBase::Draw() {
  if (m_Class.m_bEditorOnly) return;
  cBuild::Draw();
  qel::cSpriteBatch* pBatch = GetScene() ? GetScene()->GetSpriteBatch() : nullptr;
  if (pBatch && m_Flag.HasTexture()) DrawSpriteFrame(m_Flag, pBatch, GetPosition(), GetColor());
}

void cBase::DrawPass2() {
  if (m_Class.m_bEditorOnly) {
    // Draw returns at once for these classes, so the plain object drawing is called directly.
    cObject::Draw();
  } else {
    Draw();
  }
}

void cBase::DrawOverlay() {
  if (m_Class.m_iType == kTypeDen) return;
  cBuild::DrawOverlay();
  qel::cSpriteBatch* pBatch = GetScene() ? GetScene()->GetSpriteBatch() : nullptr;
  if (!m_Class.m_bIconsDrawn || !pBatch || !m_UnitIcon.HasTexture()) return;
  for (int i = 0; i < m_iUnitCount; ++i) {
    const rect icon = GetUnitIconRect(i);
    DrawSpriteFrame(m_UnitIcon, pBatch, {icon.x + icon.w * 0.5f, icon.y + icon.h * 0.5f}, 0xFFFFFFFF);
  }
}

rect cBase::GetUnitIconRect(int iIndex) const {
  if (iIndex < 0 || iIndex >= m_iUnitCount) return {};
  const rect frame = m_UnitIcon.HasTexture() ? m_UnitIcon.GetFrameRect(m_UnitIcon.m_Anim.GetFrame(), {}) : rect{};
  // Half the frame's width is the step between icons. With a 40 px frame and 3 units the step is
  // 20 px, the row starts 30 px left of the anchor, and icon 1 covers -10 to 10 px around it.
  const float w = frame.w * 0.5f;
  const rect own = GetFrameRect();
  // Along the lower edge of the frame.
  const vec2 edge{GetPosition().x, own.y};
  const vec2 anchor = GetScene() ? GetScene()->SceneToScreen(edge) : edge;
  const auto count = static_cast<float>(m_iUnitCount);
  return {anchor.x - count * w * 0.5f + static_cast<float>(iIndex) * w, anchor.y - frame.h, w, frame.h};
}

int cBase::HitTest(vec2 point) const { return m_Class.m_bEditorOnly ? 0 : cBuild::HitTest(point); }

std::string cBase::GetHint() const {
  // Silent while work is going on and for a built base with no trouble. What passes both checks is
  // an unbuilt base, which shows its price.
  if (GetRemainingWork() > 0.0f || (IsBuilt() && !HasOccupant() && !IsBurning())) return {};
  if (HasOccupant() || IsBurning()) return cBuild::GetHint();
  return PriceHint(m_sBaseName, GetPrice());
}
