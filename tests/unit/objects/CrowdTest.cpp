// The crowd: its area, its members and the largest number it had, and how an idle member steps
// aside from a newcomer walking into it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/objects/people/Crowd.h"
#include "game/objects/units/Man.h"
#include "game/scene/decor/Node.h"
#include "tests/unit/objects/FakeLevel.h"

namespace qel::test {
namespace {

class CrowdTest : public cObjectLevelTest {
 protected:
  CrowdTest() {
    m_Sprites.DefineArea("body", {20, 30});
    m_Sprites.DefineSeries("body_run", {20, 30});
  }
  // A crowd whose area is the square from (100, 100) to (300, 300).
  cCrowd* AddCrowd() {
    cCrowd* pCrowd = Add<cCrowd>({0, 0});
    for (vec2 corner : std::vector<vec2>{{100, 100}, {300, 100}, {300, 300}, {100, 300}})
      pCrowd->Bind(Add<cNode>(corner));
    return pCrowd;
  }
  cMan* AddMember(vec2 position, int iState) {
    cMan* pUnit = Add<cMan>(position);
    pUnit->SetKind("");
    pUnit->AddSprite("body", "body");
    pUnit->AddSpriteSeries("run", "body_run", 8);
    pUnit->cObject::SetAnimation("body", 0);
    pUnit->SetState(iState);
    return pUnit;
  }
};

TEST_F(CrowdTest, CornersAreBoundInOrderAndMakeTheArea) {
  cCrowd* pCrowd = Add<cCrowd>({0, 0});
  EXPECT_FALSE(pCrowd->IsInArea({200, 200}));  // no corners: nothing is inside
  pCrowd->SetGroup(7);
  cCrowd* pSquare = AddCrowd();
  for (size_t i = 0; i < pSquare->GetCorners().size(); ++i) {
    const cObject* pCorner = pSquare->GetCorners()[i];
    EXPECT_EQ(pCorner->GetTag(), "crowd_bound");
    EXPECT_EQ(pCorner->GetName(), std::to_string(i));
  }
  EXPECT_TRUE(pSquare->IsInArea({200, 200}));
  EXPECT_FALSE(pSquare->IsInArea({350, 200}));
  EXPECT_EQ(CornerIndexOf(" \t+12x"), 12);
  EXPECT_EQ(CornerIndexOf("-3"), -3);
  EXPECT_EQ(CornerIndexOf("corner"), 0);
}

TEST_F(CrowdTest, TheLargestMemberCountStaysAndAMemberAddedAgainChangesNothing) {
  cCrowd* pCrowd = AddCrowd();
  cMan* pFirst = AddMember({150, 150}, kUnitIdle);
  cMan* pSecond = AddMember({250, 250}, kUnitIdle);
  pCrowd->AddMember(pFirst);
  pCrowd->AddMember(pSecond);
  EXPECT_EQ(pCrowd->GetPeakMembers(), 2u);
  EXPECT_EQ(pCrowd->GetSpacingCounter(), cCrowd::kSpacingMoves);
  pCrowd->Update();  // both newcomers settle
  pCrowd->Update();  // no newcomer is left: the spacing ends
  EXPECT_EQ(pCrowd->GetSpacingCounter(), 0);
  pCrowd->AddMember(pFirst);
  EXPECT_EQ(pCrowd->GetSpacingCounter(), 0);
  EXPECT_EQ(pCrowd->GetMemberCount(), 2);
  pCrowd->RemoveMember(pSecond);
  EXPECT_EQ(pCrowd->GetMemberCount(), 1);
  EXPECT_EQ(pCrowd->GetPeakMembers(), 2u);
}

// A newcomer walking into an idle member makes it step aside by up to twice its half-size, inside
// the area; a newcomer walking away from it, or too far off, makes it stay.
TEST_F(CrowdTest, AnIdleMemberStepsAsideFromANewcomerWalkingIntoIt) {
  struct tRow {
    const char* m_pCase;
    vec2 m_Idle;
    vec2 m_From;  // the newcomer's path
    vec2 m_To;
    bool m_bSteps;
  };
  const std::vector<tRow> vTable = {
      {"walking into it", {200, 200}, {180, 200}, {220, 200}, true},
      {"walking away", {200, 200}, {190, 200}, {150, 200}, false},
      {"far off", {200, 200}, {120, 200}, {160, 200}, false},
      {"at the area's edge", {290, 200}, {270, 200}, {310, 200}, true},
  };
  for (const tRow& row : vTable) {
    SCOPED_TRACE(row.m_pCase);
    cCrowd* pCrowd = AddCrowd();
    cMan* pIdle = AddMember(row.m_Idle, kUnitIdle);
    pCrowd->AddMember(pIdle);
    pCrowd->Update();  // it settles
    ASSERT_EQ(pCrowd->GetMark(pIdle), cCrowd::kMarkSettled);
    cMan* pNewcomer = AddMember(row.m_From, kUnitIdle);
    pNewcomer->GoToTarget({row.m_From, row.m_To}, nullptr);
    pCrowd->AddMember(pNewcomer);
    pCrowd->Update();
    EXPECT_EQ(pIdle->GetState() == kUnitToTarget, row.m_bSteps);
    if (!row.m_bSteps) continue;
    EXPECT_EQ(pCrowd->GetMark(pIdle), cCrowd::kMarkNew);
    EXPECT_EQ(pCrowd->GetSpacingCounter(), cCrowd::kSpacingMoves - 1);
    const vec2 target = pIdle->GetPath().GetPoints().back();
    EXPECT_LE((target - row.m_Idle).Length(), 2.0f * 10.0f + 1e-3f);  // half the smaller side is 10
    EXPECT_TRUE(pCrowd->IsInArea(target));
    EXPECT_GT(std::abs(target.y - row.m_Idle.y), 1.0f);  // sideways, not along the newcomer's way
  }
}

}  // namespace
}  // namespace qel::test
