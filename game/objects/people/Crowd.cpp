// The crowd's area, its members and their spacing, and its outline in the editor.
#include "game/objects/people/Crowd.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteBatch.h"
#include "engine/util/Format.h"
#include "engine/util/PointInPolygon.h"
#include "game/objects/units/Man.h"
#include "game/scene/AppRandom.h"
#include "game/scene/BaseWidget.h"

namespace {
// Vectors shorter than this count as zero, which avoids dividing by a vanishing length.
constexpr float kMinLength = 1.1920929e-7f;
constexpr float kStepAsideTurn = 1.0995574f;  // radians: 0.7 of a right angle
constexpr int kTurnDraw = 1001;               // the draw decides the side: above half turns right
constexpr float kCornerSquare = 12.0f;
constexpr float kOutlineWidth = 2.0f;

bool IsSettling(int iState) { return iState == kUnitIdle || iState == kUnitWaitBoat; }

// Serves as the object's radius for spacing: a frame of 40 by 60 gives 20.
float HalfSmallerSide(const cObject& object) {
  const rect frame = object.GetFrameRect();
  return std::min(frame.w, frame.h) * 0.5f;
}

vec2 Normalised(vec2 v) {
  const float fLength = v.Length();
  return fLength < kMinLength ? vec2{} : v * (1.0f / fLength);
}

vec2 Turned(vec2 v, float fAngle) {
  const float c = std::cos(fAngle), s = std::sin(fAngle);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

// Reads leading blanks, one sign and then digits up to the first other character: "12a" gives 12,
// "-3" gives -3, and a name without digits gives 0. The bound on the value stops a long run of
// digits from overflowing the sum.
int CornerIndexOf(const std::string& sName) {
  size_t i = 0;
  while (i < sName.size() && (sName[i] == ' ' || sName[i] == '\t')) ++i;
  int iSign = 1;
  if (i < sName.size() && (sName[i] == '-' || sName[i] == '+')) iSign = sName[i++] == '-' ? -1 : 1;
  long long iValue = 0;
  for (; i < sName.size() && sName[i] >= '0' && sName[i] <= '9' && iValue < 1000000000; ++i)
    iValue = iValue * 10 + (sName[i] - '0');
  return static_cast<int>(iSign * iValue);
}

// The id decides the order, so it does not depend on addresses while ids differ; the address only
// keeps two members with equal ids apart.
bool cCrowd::tByIdentity::operator()(const cMan* a, const cMan* b) const {
  if (a->GetId() != b->GetId()) return a->GetId() < b->GetId();
  return a < b;
}

cCrowd::cCrowd(cBaseWidget* pScene) : cObject(pScene) {}

int cCrowd::GetType() const { return kTypeCrowd; }

bool cCrowd::IsKindOf(int iType) const { return iType == kTypeCrowd || cObject::IsKindOf(iType); }

void cCrowd::Bind(cObject* pObject) {
  if (!pObject) return;
  pObject->SetTag(kBoundTag);
  pObject->SetGroup(GetGroup());
  m_vCorners.push_back(pObject);
  // The name is the corner's index, so the first one bound is "0"; SortCorners reads this number
  // back.
  pObject->SetName(qel::Format("%i", static_cast<int>(m_vCorners.size()) - 1));
}

// Compares numbers, so "10" follows "9" and not "1". Corners with equal numbers keep their order.
void cCrowd::SortCorners() {
  std::stable_sort(m_vCorners.begin(), m_vCorners.end(), [](const cObject* a, const cObject* b) {
    return CornerIndexOf(a->GetName()) < CornerIndexOf(b->GetName());
  });
}

bool cCrowd::IsInArea(vec2 point) const {
  if (m_vCorners.empty()) return false;
  m_vPolygon.clear();
  for (const cObject* pCorner : m_vCorners) m_vPolygon.push_back(pCorner->GetPosition());
  // The first corner is repeated to close the outline. The polygon is a buffer refilled on every
  // call, so moved corners count at once.
  m_vPolygon.push_back(m_vCorners.front()->GetPosition());
  return qel::PointInPolygon(point, m_vPolygon.data(), static_cast<int>(m_vPolygon.size()));
}

void cCrowd::AddMember(cMan* pUnit) {
  if (!pUnit || m_mMembers.contains(pUnit)) return;
  // Done before the newcomer joins, so that earlier arrivals no longer count as settled. The
  // joining also refills the budget of moves that Update spends.
  ResetSettledMarks();
  m_mMembers.emplace(pUnit, kMarkNew);
  m_iSpacing = kSpacingMoves;
  m_uPeakMembers = std::max(m_uPeakMembers, static_cast<unsigned int>(m_mMembers.size()));
}

bool cCrowd::IsMember(const cMan* pUnit) const {
  return pUnit && m_mMembers.contains(const_cast<cMan*>(pUnit));
}

void cCrowd::RemoveMember(cMan* pUnit) {
  if (pUnit) m_mMembers.erase(pUnit);
}

void cCrowd::ResetSettledMarks() {
  for (auto& [pUnit, iMark] : m_mMembers)
    if (iMark == kMarkSettled) iMark = kMarkNeutral;
}

int cCrowd::GetMark(const cMan* pUnit) const {
  const auto it = pUnit ? m_mMembers.find(const_cast<cMan*>(pUnit)) : m_mMembers.end();
  return it == m_mMembers.end() ? kMarkNeutral : it->second;
}

std::vector<cMan*> cCrowd::GetMembers() const {
  std::vector<cMan*> vMembers;
  for (const auto& [pUnit, iMark] : m_mMembers) vMembers.push_back(pUnit);
  return vMembers;
}

// Makes room for newcomers: standing members step out of the way of new ones still walking. The
// work goes on until no member is marked new or the budget of moves is used up, then rests until
// the next AddMember.
void cCrowd::Update() {
  cObject::Update();
  if (m_mMembers.empty() || m_iSpacing <= 0) return;
  bool bNewcomerSeen = false;
  for (auto& [pMember, iMark] : m_mMembers) {
    // Noted before the mark can change below, so the step in which the last newcomer settles still
    // counts and the spacing closes one step later at the earliest.
    if (iMark == kMarkNew) bNewcomerSeen = true;
    if (!IsSettling(pMember->GetState())) continue;
    if (iMark == kMarkNew) iMark = kMarkSettled;
    for (const auto& [pOther, iOtherMark] : m_mMembers) {
      if (pOther == pMember || iOtherMark != kMarkNew || pOther->GetState() != kUnitToTarget) continue;
      if (StepAside(*pMember, *pOther)) break;
    }
    // A member that started to walk aside is new again, and one move of the spacing is spent.
    if (!IsSettling(pMember->GetState())) {
      // Being new, it can push others aside in turn, and the budget is what ends such a chain.
      // Several members may move in one step, so the count can pass below zero.
      iMark = kMarkNew;
      --m_iSpacing;
    }
  }
  if (bNewcomerSeen) return;
  m_iSpacing = 0;
  ResetSettledMarks();
}

bool cCrowd::StepAside(cMan& idle, const cMan& newcomer) {
  const float r1 = HalfSmallerSide(idle);
  const float r2 = HalfSmallerSide(newcomer);
  const vec2 p = idle.GetPosition(), q = newcomer.GetPosition();
  const float d = (p - q).Length();
  // The two are treated as circles: with radii of 20 nothing happens while their centres are more
  // than 40 apart.
  if (d > r1 + r2) return false;
  const vec2 n = d < kMinLength ? vec2{} : (p - q) * (1.0f / d);
  // Halfway between the facing edges. With radii of 20, a newcomer at x = 0 and an idle man at x =
  // 30, the edges lie at 20 and 10 and the middle at 15.
  const vec2 middle = ((p - n * r1) + (q + n * r2)) * 0.5f;
  const vec2 heading = newcomer.GetDirection();
  const vec2 ahead = p - middle;
  // Only a newcomer heading towards the idle man moves him: in that example walking right gives 15
  // and he steps aside, walking left gives -15 and he stays. Coinciding centres give 0, so he
  // stays then too.
  if (heading.x * ahead.x + heading.y * ahead.y <= 0.0f) return false;
  const float fTurn = DrawAppRandom15() % kTurnDraw > kTurnDraw / 2 ? -kStepAsideTurn : kStepAsideTurn;
  const vec2 direction = Normalised(Turned(heading, fTurn));
  float s = 2.0f * r1;
  vec2 target = p + direction * s;
  // Shortens the step until it ends inside the area: for a radius of 20 it starts at 40 and
  // shrinks by 2. If no length fits, the target ends up practically where he stands.
  while (!IsInArea(target) && s > 0.0f) {
    s -= r1 / 10.0f;
    target = p + direction * s;
  }
  idle.GoToTarget({p, target}, nullptr);
  return true;
}

void cCrowd::Draw() {
  if (GetScene() && GetScene()->IsEditorMode()) DrawPass2();
}

void cCrowd::DrawPass2() {
  qel::cSpriteBatch* pBatch = GetScene() ? GetScene()->GetSpriteBatch() : nullptr;
  if (!pBatch) return;
  const auto square = [pBatch](vec2 point, uint32_t uColour) {
    const float fHalf = kCornerSquare * 0.5f;
    pBatch->AddQuad(nullptr, qel::kWholeTexture,
                    {point.x - fHalf, point.y - fHalf, kCornerSquare, kCornerSquare}, uColour);
  };
  const auto line = [pBatch](vec2 a, vec2 b, uint32_t uColour) {
    pBatch->AddLine(qel::kWholeTexture, a.x, a.y, b.x, b.y, kOutlineWidth, uColour);
  };
  for (size_t i = 0; i < m_vCorners.size(); ++i) {
    square(m_vCorners[i]->GetPosition(), kOutlineColour);
    // No line joins the last corner to the first, although IsInArea treats the area as closed.
    if (i + 1 < m_vCorners.size())
      line(m_vCorners[i]->GetPosition(), m_vCorners[i + 1]->GetPosition(), kOutlineColour);
  }
  if (!m_pCentre) return;
  square(m_pCentre->GetPosition(), kCentreColour);
  if (!m_vCorners.empty()) line(m_vCorners.front()->GetPosition(), m_pCentre->GetPosition(), kCentreColour);
}
