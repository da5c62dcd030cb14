/*
 * Checks how a scene creates, numbers, layers, finds and removes its objects. A new object starts
 * in the top layer and is moved from there; a layer is a list running from back to front, which
 * sorting and the front and back calls rearrange. The find calls walk those lists, so an object
 * taken out of its layer is no longer found even though the scene still owns it. Removal therefore
 * takes effect in two stages, a request and then the next Tick.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/scene/BaseWidget.h"
#include "game/scene/Object.h"
#include "tests/unit/scene/RecordingScene.h"

namespace qel::test {
namespace {

using cScene = cPlainScene;

// A plain object placed at (x, y) in the layer.
cObject* Place(cScene& scene, int iLayer, float x, float y, int iId = 0) {
  // An id of 0 makes the scene hand out the next one. The scene owns the object, so callers must
  // not delete the pointer.
  cObject* pObject = scene.CreateObject(kTypeObject, iId);
  scene.MoveToLayer(pObject, iLayer);
  pObject->SetPosition(x, y);
  return pObject;
}

// Heights in list order, the rearmost object first.
std::vector<float> LayerYs(const cScene& scene, int iLayer) {
  std::vector<float> vY;
  for (const cObject* pObject : scene.GetLayer(iLayer)) vY.push_back(pObject->GetPosition().y);
  return vY;
}

struct tIdCase {
  int m_iLastId;
  int m_iGiven;
  int m_iExpectedId;
  int m_iLastAfter;
};

class SceneObjectIdTest : public testing::TestWithParam<tIdCase> {};

// Only an id handed out by the scene moves the counter: after 41, a request with 0 gives 42 and
// leaves the counter at 42. A given id is used as it is, whether below the counter (7 after 41) or
// above it (90 after 5), and the counter stays.
TEST_P(SceneObjectIdTest, ZeroAsksForTheNextId) {
  const tIdCase& c = GetParam();
  cScene scene;
  scene.SetLastObjectId(c.m_iLastId);
  const cObject* pObject = scene.CreateObject(kTypeObject, c.m_iGiven);
  ASSERT_NE(pObject, nullptr);
  EXPECT_EQ(pObject->GetId(), c.m_iExpectedId);
  EXPECT_EQ(scene.GetLastObjectId(), c.m_iLastAfter);
}

INSTANTIATE_TEST_SUITE_P(Ids, SceneObjectIdTest,
                         testing::Values(tIdCase{41, 0, 42, 42}, tIdCase{41, 7, 7, 41}, tIdCase{0, 0, 1, 1},
                                         tIdCase{5, 90, 90, 5},
                                         // The counter stops at the top of its range, no overflow.
                                         tIdCase{std::numeric_limits<int>::max(), 0,
                                                 std::numeric_limits<int>::max(),
                                                 std::numeric_limits<int>::max()}));

struct tFactoryCase {
  int m_iType;
  bool m_bCreated;
};

class SceneFactoryTest : public testing::TestWithParam<tFactoryCase> {};

TEST_P(SceneFactoryTest, CreatesTheTypesItKnows) {
  cScene scene;
  const cObject* pObject = scene.CreateObject(GetParam().m_iType, 0);
  EXPECT_EQ(pObject != nullptr, GetParam().m_bCreated);
  EXPECT_EQ(scene.GetObjectCount(), GetParam().m_bCreated ? 1 : 0);
  // For a type the factory refuses there is no object to look at, and the count of 0 above is the
  // whole check.
  if (pObject) {
    EXPECT_EQ(pObject->GetType(), GetParam().m_iType);
    EXPECT_EQ(scene.GetLayer(kTopLayer).front(), pObject);
  }
}

// The decoration types (2 to 6, 15, 16) join with their classes; ids of the game's scenes and
// unknown ids are not the scene base's.
INSTANTIATE_TEST_SUITE_P(Types, SceneFactoryTest,
                         testing::Values(tFactoryCase{1, true}, tFactoryCase{0, false},
                                         tFactoryCase{7, false}, tFactoryCase{10, false},
                                         tFactoryCase{101, false}, tFactoryCase{-1, false}));

// Layers run from 0 to 9. A number outside is moved to the nearer end, 12 to 9 and -4 to 0, and
// the layer really used is returned.
TEST(SceneObjectsTest, MoveToLayerClampsAndAppends) {
  cScene scene;
  cObject* pFirst = Place(scene, 3, 0, 1);
  cObject* pSecond = Place(scene, 3, 0, 2);
  EXPECT_EQ(scene.MoveToLayer(pFirst, 12), 9);
  EXPECT_EQ(scene.MoveToLayer(pSecond, -4), 0);
  EXPECT_EQ(pFirst->GetLayer(), 9);
  EXPECT_TRUE(scene.GetLayer(3).empty());
  EXPECT_EQ(scene.GetLayer(0), tObjectList{pSecond});
  EXPECT_EQ(scene.GetLayer(9), tObjectList{pFirst});
}

// Higher objects come first in the list and so lie behind lower ones. The heights alone cannot
// tell the two objects at 200 apart, hence the pointer checks at places 1 and 2.
TEST(SceneObjectsTest, SortPutsHigherObjectsFirstAndKeepsEqualOnesInOrder) {
  cScene scene;
  Place(scene, 4, 0, 100);
  Place(scene, 4, 0, 300);
  cObject* pFirstAt200 = Place(scene, 4, 0, 200);
  cObject* pSecondAt200 = Place(scene, 4, 1, 200);
  scene.SortLayer(4);
  EXPECT_EQ(LayerYs(scene, 4), (std::vector<float>{300, 200, 200, 100}));
  EXPECT_EQ(scene.GetLayer(4)[1], pFirstAt200);
  EXPECT_EQ(scene.GetLayer(4)[2], pSecondAt200);
}

// The front is the end of the list: A, B, C becomes B, C, A when A is brought forward, then C, B,
// A when C is sent back.
TEST(SceneObjectsTest, FrontAndBackWithinTheLayer) {
  cScene scene;
  cObject* pA = Place(scene, 2, 0, 1);
  cObject* pB = Place(scene, 2, 0, 2);
  cObject* pC = Place(scene, 2, 0, 3);
  scene.BringToFront(pA);
  EXPECT_EQ(scene.GetLayer(2), (tObjectList{pB, pC, pA}));
  scene.SendToBack(pC);
  EXPECT_EQ(scene.GetLayer(2), (tObjectList{pC, pB, pA}));
}

// The argument -1 searches all layers from 0 upwards, so the object in layer 0 comes before the
// one in layer 1 that was created earlier. Unlike in MoveToLayer, a number past the last layer is
// not clamped: 10 and 12 find nothing, not the object in layer 9.
TEST(SceneFindTest, LayerArgumentSelectsTheLayers) {
  cScene scene;
  cObject* pInOne = Place(scene, 1, 0, 0);
  cObject* pInZero = Place(scene, 0, 0, 0);
  cObject* pInNine = Place(scene, 9, 0, 0);
  EXPECT_EQ(scene.FindObjectsByType(kTypeObject, -1), (tObjectList{pInZero, pInOne, pInNine}));
  EXPECT_EQ(scene.FindObjectsByType(kTypeObject, 1), tObjectList{pInOne});
  EXPECT_TRUE(scene.FindObjectsByType(kTypeObject, 10).empty());
  EXPECT_TRUE(scene.FindObjectsByType(kTypeObject, 12).empty());
  EXPECT_EQ(scene.FindObjectById(pInNine->GetId(), 12), nullptr);
}

// The kind name is a string set on one object, while the kind number matches both. The list of
// types accepts an object matching one of its entries, and the layer still narrows the result:
// object 31 lies in layer 6, so a search in layer 5 misses it.
TEST(SceneFindTest, ByNameKindTypeAndId) {
  cScene scene;
  cObject* pTree = Place(scene, 5, 0, 0, 30);
  pTree->SetName("tree");
  pTree->SetKind("decor_tree");
  cObject* pTreeCase = Place(scene, 6, 0, 0, 31);
  pTreeCase->SetName("Tree");
  EXPECT_EQ(scene.FindObjectsByName("tree", -1), tObjectList{pTree});  // exact and case-sensitive
  EXPECT_EQ(scene.FindObjectsByKindName("decor_tree", -1), tObjectList{pTree});
  EXPECT_EQ(scene.FindObjectsByKind(kTypeObject, -1), (tObjectList{pTree, pTreeCase}));
  EXPECT_EQ(scene.FindObjectsByTypes({10, kTypeObject}, 6), tObjectList{pTreeCase});
  EXPECT_EQ(scene.FindObjectById(31, -1), pTreeCase);
  EXPECT_EQ(scene.FindObjectById(31, 5), nullptr);
}

TEST(SceneRemovalTest, ARemovedObjectIsFoundUntilTheNextStep) {
  cScene scene;
  cObject* pKept = Place(scene, 3, 0, 0, 1);
  cObject* pRemoved = Place(scene, 3, 0, 0, 2);
  scene.RemoveObject(pRemoved);
  scene.RemoveObject(pRemoved);  // a second time changes nothing
  EXPECT_EQ(scene.FindObjectById(2, -1), pRemoved);
  EXPECT_EQ(pRemoved->GetLayer(), 3);
  // This step carries out the removal: the object leaves its layer and gets layer -1, but it is
  // not deleted yet, so the pointer may still be read below.
  scene.Tick();
  EXPECT_EQ(pRemoved->GetState(), kStateRemoved);
  EXPECT_EQ(pRemoved->GetLayer(), -1);
  EXPECT_EQ(scene.FindObjectById(2, -1), nullptr);
  EXPECT_EQ(scene.GetLayer(3), tObjectList{pKept});
  // The scene still owns it: the destructor deletes it once (the sanitizer build checks).
}

// One object is live and the other still waits for its removal, so clearing has to cover both. The
// id counter had reached 2 and goes back to 0.
TEST(SceneRemovalTest, ClearDeletesEverythingAndResetsTheScene) {
  cScene scene;
  Place(scene, 0, 0, 0);
  scene.RemoveObject(Place(scene, 8, 0, 0));
  scene.SetColor(0xFF102030);
  scene.Clear();
  EXPECT_EQ(scene.GetObjectCount(), 0);
  EXPECT_EQ(scene.GetLastObjectId(), 0);
  EXPECT_EQ(scene.GetColor(), 0xFFFFFFFFu);
}

// Blending is 0 for the rearmost layer and 1 for the others; the loop prints the layer number on a
// failure.
TEST(SceneLayerBlendingTest, LayerZeroIsOpaque) {
  cScene scene;
  EXPECT_EQ(scene.GetLayerBlending(0), 0);
  for (int i = 1; i < kSceneLayerCount; ++i) EXPECT_EQ(scene.GetLayerBlending(i), 1) << i;
}

}  // namespace
}  // namespace qel::test
