/*
 * Runs Lua snippets that build sprite areas and checks the views which GetSpriteInfoEx hands out
 * for them. createTextureInfoEx enters a record under a name, and the three add functions fill its
 * frames, hit polygon and markers, returning 0 when they accept the record and 1 when they refuse
 * it. A view carries pointers and counts for those lists, and it must stay readable after a script
 * has replaced the list or the whole record. The registry is reached through GetSpriteAreas, and
 * the tests that check its count need it empty when they start.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/resources/Image.h"
#include "game/scene/SpriteAreas.h"
#include "tests/support/RecordingLog.h"
#include "tests/support/SpriteAreaLua.h"

namespace qel::test {
namespace {

// Copies the polygon out so that it can be compared by value; a null pointer becomes an empty
// vector.
std::vector<vec2> Points(const tSpriteInfoEx& view) {
  return view.m_pHitPoints ? std::vector<vec2>(view.m_pHitPoints, view.m_pHitPoints + view.m_iHitCount)
                           : std::vector<vec2>{};
}

// A small texture with all bytes at 0xFF. Tests keep the returned pointer until they end, so the
// texture is alive while scripts and views refer to it by name or address.
std::shared_ptr<cTexture> MakeTexture(const std::string& sName) {
  cImage image(kFormatR8G8B8A8, 4, 4, 1);
  std::memset(image.GetLevel(0), 0xFF, image.GetLevelSize(0));
  return cTexture::CreateFromImage(sName, image);
}

class SpriteAreasTest : public ::testing::Test {
 protected:
  // Looks the area up with the warning switched off, so a test that counts log lines has to call
  // GetSpriteInfoEx itself.
  tSpriteInfoEx View(const std::string& sName) { return GetSpriteAreas().GetSpriteInfoEx(sName, false); }

  cSpriteAreaLua m_Lua;
};

struct tBoundCase {
  const char* m_pName;
  const char* m_pPoints;
  std::vector<vec2> m_vExpected;
};

TEST_F(SpriteAreasTest, HitPolygonIsEmptyOrClosed) {
  // Fewer than three points give no polygon. Otherwise the first point is repeated at the end
  // unless the list already closes itself, so three points become four and the closed list of four
  // stays at four. Entries that lack a field, or are no table, still count as points with zeros:
  // {x = 1}, {} and 5 become (1, 0), (0, 0), (0, 0) and the closing (1, 0).
  const tBoundCase aCases[] = {
      {"no points", "{}", {}},
      {"two points", "{{x = 0, y = 0}, {x = 10, y = 0}}", {}},
      {"three points",
       "{{x = 0, y = 0}, {x = 10, y = 0}, {x = 10, y = 10}}",
       {{0, 0}, {10, 0}, {10, 10}, {0, 0}}},
      {"closed already",
       "{{x = 0, y = 0}, {x = 10, y = 0}, {x = 10, y = 10}, {x = 0, y = 0}}",
       {{0, 0}, {10, 0}, {10, 10}, {0, 0}}},
      {"missing fields and a number", "{{x = 1}, {}, 5}", {{1, 0}, {0, 0}, {0, 0}, {1, 0}}},
      {"not a list", "7", {}},
  };
  for (const tBoundCase& c : aCases) {
    // Creating the area again for each case gives it a fresh record, so no polygon is left over
    // from the case before.
    ASSERT_TRUE(m_Lua.Run(std::string("result = addBoundInfoExNodes(createTextureInfoEx('a'), ") +
                          c.m_pPoints + ")"));
    // The result tells whether the record was accepted, not whether a polygon came out of it: a
    // list that is too short or no list at all still returns 0.
    EXPECT_EQ(m_Lua.Global("result"), 0) << c.m_pName;
    const tSpriteInfoEx view = View("a");
    EXPECT_EQ(Points(view), c.m_vExpected) << c.m_pName;
    // Count and pointer must agree: the pointer is null exactly when there are no points.
    EXPECT_EQ(view.m_iHitCount == 0, view.m_pHitPoints == nullptr) << c.m_pName;
  }
}

struct tMarkerCase {
  const char* m_pColour;
  uint32_t m_uId;
};

TEST_F(SpriteAreasTest, MarkerIdsAreOpaqueColoursOfTheBytes) {
  // Each component keeps its low byte and the top byte is set to 0xFF. So 300 becomes 300 - 256 =
  // 44 = 0x2C, -1 becomes 0xFF and 256 becomes 0; red lies above green and green above blue.
  const tMarkerCase aCases[] = {
      {"r = 300, g = 0, b = 1", 0xFF2C0001},
      {"r = 255, g = 0, b = 0", 0xFFFF0000},
      {"r = -1, g = 256, b = 255", 0xFFFF00FF},
      {"r = 0, g = 0, b = 0", 0xFF000000},
  };
  for (const tMarkerCase& c : aCases) {
    ASSERT_TRUE(m_Lua.Run(std::string("addPointsInfoExNodes(createTextureInfoEx('m'), {{") + c.m_pColour +
                          ", x = 3, y = -4}})"));
    const tSpriteInfoEx view = View("m");
    ASSERT_EQ(view.m_iMarkerCount, 1) << c.m_pColour;
    EXPECT_EQ(view.m_pMarkerIds[0], c.m_uId) << c.m_pColour;
    EXPECT_EQ(view.m_pMarkerPoints[0], (vec2{3, -4})) << c.m_pColour;
  }
}

TEST_F(SpriteAreasTest, FramesTakeEveryFieldAndZerosForWhatIsMissing) {
  const auto pTexture = MakeTexture("tex");
  ASSERT_TRUE(m_Lua.Run(
      "result = addTextureInfoExNodes(createTextureInfoEx('walk'), 'tex', {"
      "{u = 0.5, v = 0.25, cu = 0.125, cv = 0.5, dx = 3, dy = 4, w = 16, h = 32}, 7, {u = 0.75}}, 12)"));
  EXPECT_EQ(m_Lua.Global("result"), 0);
  const tSpriteInfoEx view = View("walk");
  EXPECT_EQ(view.m_pTexture, pTexture.get());
  EXPECT_EQ(view.m_fFrameRate, 12.0f);
  // The 7 in the list is no table but still takes up a frame, filled with zeros, so the frame
  // after it keeps its index 2.
  ASSERT_EQ(view.m_iFrameCount, 3);
  EXPECT_EQ(view.m_pFrames[0], (rect{0.5f, 0.25f, 0.125f, 0.5f}));
  EXPECT_EQ(view.m_pOffsets[0], (vec2{3, 4}));
  EXPECT_EQ(view.m_pSizes[0], (vec2{16, 32}));
  EXPECT_EQ(view.m_pFrames[1], rect{});
  EXPECT_EQ(view.m_pSizes[1], vec2{});
  EXPECT_EQ(view.m_pFrames[2], (rect{0.75f, 0, 0, 0}));
  // Lists that no add function has set stay at count 0 with null pointers, even though the record
  // has frames.
  EXPECT_EQ(view.m_iHitCount, 0);
  EXPECT_EQ(view.m_pHitPoints, nullptr);
  EXPECT_EQ(view.m_pMarkerIds, nullptr);
}

TEST_F(SpriteAreasTest, FramesAreReplacedByTheNextCall) {
  const auto pTexture = MakeTexture("tex");
  ASSERT_TRUE(
      m_Lua.Run("a = createTextureInfoEx('walk')\n"
                "addTextureInfoExNodes(a, 'tex', {{w = 1}, {w = 2}, {w = 3}}, 10)\n"
                "addTextureInfoExNodes(a, 'tex', {{w = 4}}, 'fast')"));
  const tSpriteInfoEx view = View("walk");
  // The second call drops the three earlier frames instead of appending to them.
  ASSERT_EQ(view.m_iFrameCount, 1);
  EXPECT_EQ(view.m_pSizes[0].x, 4.0f);
  EXPECT_EQ(view.m_fFrameRate, 0.0f);  // a rate that is no number
}

TEST_F(SpriteAreasTest, AnUnregisteredTextureLeavesTheAreaWithoutTexture) {
  cScopedRecordingLog log;
  ASSERT_TRUE(m_Lua.Run("addTextureInfoExNodes(createTextureInfoEx('walk'), 'nowhere', {{w = 1}}, 10)"));
  // The lookup asks for logging here: a record that exists but has no texture is reported with the
  // same warning as a name that is not found, while its frame is still delivered.
  const tSpriteInfoEx view = GetSpriteAreas().GetSpriteInfoEx("walk", true);
  EXPECT_EQ(view.m_pTexture, nullptr);
  EXPECT_EQ(view.m_iFrameCount, 1);
  EXPECT_EQ(log->CountText("cGarden::GetSpriteInfoEx", kLogWarning, "SpriteEx with area walk not found"), 1);
}

TEST_F(SpriteAreasTest, AddFunctionsRefuseWhatIsNoRecord) {
  // "old" refers to the first record of 'a', which the second create call replaces, so r4 tests a
  // stale reference. r3 passes the name of an existing area, which is not accepted in place of the
  // record.
  ASSERT_TRUE(
      m_Lua.Run("kept = createTextureInfoEx('kept')\n"
                "old = createTextureInfoEx('a')\n"
                "createTextureInfoEx('a')\n"
                "r1 = addBoundInfoExNodes(nil, {{}, {}, {}})\n"
                "r2 = addPointsInfoExNodes(12, {{r = 1}})\n"
                "r3 = addTextureInfoExNodes('kept', 'tex', {{}}, 1)\n"
                "r4 = addBoundInfoExNodes(old, {{}, {}, {}})\n"
                "r5 = addBoundInfoExNodes(kept, {{x = 1}, {y = 1}, {}})"));
  for (const char* pName : {"r1", "r2", "r3", "r4"}) EXPECT_EQ(m_Lua.Global(pName), 1) << pName;
  EXPECT_EQ(m_Lua.Global("r5"), 0);
  EXPECT_EQ(View("a").m_iHitCount, 0);  // the replaced record's pointer reached nothing
  // Three points plus the closing one, which shows that the refused calls did no harm to a valid
  // record.
  EXPECT_EQ(View("kept").m_iHitCount, 4);
}

TEST_F(SpriteAreasTest, CreatingAgainReplacesTheAreaAndOldViewsKeepTheirLists) {
  const auto pTexture = MakeTexture("tex");
  ASSERT_TRUE(
      m_Lua.Run("a = createTextureInfoEx('walk')\n"
                "addTextureInfoExNodes(a, 'tex', {{w = 1}, {w = 2}}, 10)\n"
                "addPointsInfoExNodes(a, {{r = 255, x = 5, y = 6}})"));
  // This view is taken before the script replaces the record, and is read again at the end of the
  // test.
  const tSpriteInfoEx old = View("walk");
  const size_t iNames = GetSpriteAreas().GetCount();
  ASSERT_TRUE(
      m_Lua.Run("a = createTextureInfoEx('walk')\n"
                "addTextureInfoExNodes(a, 'tex', {{w = 9}}, 5)"));
  // Using a known name again swaps the record under it and adds no second entry.
  EXPECT_EQ(GetSpriteAreas().GetCount(), iNames);
  const tSpriteInfoEx now = View("walk");
  ASSERT_EQ(now.m_iFrameCount, 1);
  EXPECT_EQ(now.m_pSizes[0].x, 9.0f);
  // The new record starts empty, so the markers of the old one don't carry over.
  EXPECT_EQ(now.m_iMarkerCount, 0);
  // The first record is gone from the map; its view still reads its own lists.
  ASSERT_EQ(old.m_iFrameCount, 2);
  EXPECT_EQ(old.m_pSizes[1].x, 2.0f);
  ASSERT_EQ(old.m_iMarkerCount, 1);
  EXPECT_EQ(old.m_pMarkerPoints[0], (vec2{5, 6}));
  EXPECT_EQ(old.m_pTexture, pTexture.get());
}

TEST_F(SpriteAreasTest, ListsSetAgainLeaveEarlierViewsIntact) {
  ASSERT_TRUE(
      m_Lua.Run("a = createTextureInfoEx('box')\n"
                "addBoundInfoExNodes(a, {{x = 0, y = 0}, {x = 4, y = 0}, {x = 4, y = 4}})"));
  const tSpriteInfoEx before = View("box");
  ASSERT_TRUE(
      m_Lua.Run("addBoundInfoExNodes(a, {{x = 1, y = 1}, {x = 2, y = 1}, {x = 2, y = 2}, {x = 1, y = 2}})"));
  // Setting a polygon again must build a new list: writing into the old one would change the
  // points that the earlier view still refers to.
  EXPECT_EQ(Points(before), (std::vector<vec2>{{0, 0}, {4, 0}, {4, 4}, {0, 0}}));
  // Four points that don't close themselves, plus the repeated first one.
  EXPECT_EQ(View("box").m_iHitCount, 5);
}

TEST_F(SpriteAreasTest, LookUpsLogOnlyWhenAskedAndNeverForAnEmptyName) {
  cScopedRecordingLog log;
  EXPECT_EQ(GetSpriteAreas().GetSpriteInfoEx("", true).m_pTexture, nullptr);
  EXPECT_TRUE(log->m_vLines.empty());
  EXPECT_EQ(GetSpriteAreas().GetCount(), 0u);
  GetSpriteAreas().GetSpriteInfoEx("nowhere", false);
  EXPECT_TRUE(log->m_vLines.empty());
  const tSpriteInfoEx view = GetSpriteAreas().GetSpriteInfoEx("nowhere", true);
  GetSpriteAreas().GetSpriteInfoEx("nowhere", true);
  // The warning comes on each lookup that asks for it, not just on the first; the quiet lookup
  // before them adds nothing.
  EXPECT_EQ(log->CountText("cGarden::GetSpriteInfoEx", kLogWarning, "SpriteEx with area nowhere not found"),
            2);
  EXPECT_EQ(view.m_iFrameCount, 0);
  EXPECT_EQ(view.m_pFrames, nullptr);
  EXPECT_EQ(view.m_pMarkerPoints, nullptr);
  EXPECT_EQ(GetSpriteAreas().GetCount(), 1u);  // the name asked for is entered without record
}

TEST_F(SpriteAreasTest, AMissingNameMakesTheEmptyName) {
  ASSERT_TRUE(m_Lua.Run("addBoundInfoExNodes(createTextureInfoEx(), {{}, {}, {}})"));
  // A call without a name still enters a record.
  EXPECT_EQ(GetSpriteAreas().GetCount(), 1u);
  EXPECT_EQ(GetSpriteAreas().GetSpriteInfoEx("", false).m_iHitCount, 0);  // the empty name is never looked up
}

}  // namespace
}  // namespace qel::test
