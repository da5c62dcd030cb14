// The rubble site: the dog's price and work, and what its finished search releases by its group.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/objects/buildings/Goaf.h"
#include "game/objects/units/Man.h"
#include "tests/unit/objects/FakeLevel.h"

namespace qel::test {
namespace {

// Places a rubble site on the road, runs its work timer until the search is over and looks in the
// level for the people it let out. The site's group, or its name in one case, decides who appears,
// and both are set before the kind. A site counts as searched once its level rises from the
// negative not-built value to 0.
class GoafTest : public cObjectLevelTest {
 protected:
  cGoaf* AddSite(int iGroup, const std::string& sName = "") {
    auto* pSite = Add<cGoaf>({140, 100});
    pSite->SetName(sName);
    pSite->SetGroup(iGroup);
    pSite->SetKind("goaf");
    m_Level.AttachToRoad(pSite);
    return pSite;
  }
  static void Search(cGoaf& site) {
    // Stops as soon as the site is searched. The bound of 400 steps, over 13 seconds, exceeds the
    // work time, so a search that never ends fails the later checks and does not hang.
    for (int i = 0; i < 400 && site.GetLevel() < 0; ++i) site.UpdateTimer(kFixedStep);
  }
  std::vector<cMan*> Released(int iType) const {
    std::vector<cMan*> vFound;
    // The cast is unchecked, so ask only for types whose objects are cMan.
    for (cObject* pObject : m_Level.FindObjectsByType(iType, -1))
      vFound.push_back(static_cast<cMan*>(pObject));
    return vFound;
  }
};

TEST_F(GoafTest, TheDogSearchesItForBoneAndSixSeconds) {
  cGoaf* pSite = AddSite(1);
  EXPECT_EQ(pSite->GetLevel(), kBuildNotBuilt);
  EXPECT_EQ(pSite->GetPriceVector().Get(kResourceBone), cGoaf::kBonePrice);
  EXPECT_FLOAT_EQ(pSite->GetWorkTime(), cGoaf::kWorkTime);
  EXPECT_EQ(pSite->GetServiceType(), kTypeRescueDog);
}

TEST_F(GoafTest, WhatIsUnderTheSiteComesOutWhenTheSearchEnds) {
  struct tRow {
    int m_iGroup;
    const char* m_pName;
    int m_iPersons;
    int m_iWorkers;
    bool m_bEmpty;
    bool m_bSalute;
  };
  // Group 5 releases no person or worker and still is not empty. Group 0 is empty unless the name
  // is lvl600, which brings two workers.
  const tRow kRows[] = {{0, "", 0, 0, true, false},
                        {1, "", 1, 0, false, true},
                        {2, "", 1, 0, false, true},
                        {5, "", 0, 0, false, true},
                        {0, "lvl600", 0, 2, false, true}};
  for (const tRow& row : kRows) {
    // Removes the previous row's site and people, or the counts would add up from row to row.
    m_Level.Clear();
    cGoaf* pSite = AddSite(row.m_iGroup, row.m_pName);
    EXPECT_EQ(pSite->WantsSalute(), row.m_bSalute) << row.m_iGroup << row.m_pName;
    Search(*pSite);
    EXPECT_EQ(pSite->GetLevel(), 0);
    EXPECT_EQ(pSite->IsEmpty(), row.m_bEmpty) << row.m_iGroup;
    EXPECT_EQ(Released(kTypePerson).size(), static_cast<size_t>(row.m_iPersons)) << row.m_iGroup;
    EXPECT_EQ(Released(kTypeWorker).size(), static_cast<size_t>(row.m_iWorkers)) << row.m_pName;
  }
}

TEST_F(GoafTest, ASickPersonWaitsForTheMedicWhereTheSitesChildIs) {
  cGoaf* pSite = AddSite(kGoafSick);
  auto* pSpot = Add<cTarget>({200, 140}, kTypeNode);
  // Attached before the search, because the person is placed when it ends: at the child's (200,
  // 140), not at the site's (140, 100).
  pSite->AttachChild(pSpot);
  Search(*pSite);
  const std::vector<cMan*> vPersons = Released(kTypePerson);
  ASSERT_EQ(vPersons.size(), 1u);
  EXPECT_EQ(vPersons[0]->GetState(), kUnitWaitMedic);
  EXPECT_EQ(vPersons[0]->GetTag(), "sick");
  EXPECT_EQ(vPersons[0]->GetPosition(), (vec2{200, 140}));
}

}  // namespace
}  // namespace qel::test
