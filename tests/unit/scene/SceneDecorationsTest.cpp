// The scene's own object types: what the factory makes of each id, a level holding one of each that
// saves and loads back to the same bytes, a damaged record of them, nodes and the hover highlight.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SpriteBatch.h"
#include "engine/resources/ByteStream.h"
#include "game/level/MagicWidget.h"
#include "game/scene/decor/ComicsFrame.h"
#include "game/scene/decor/FlyDecor.h"
#include "game/scene/GameObject.h"
#include "game/scene/overlays/Highlight.h"
#include "game/scene/decor/Node.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ObjectScene.h"
#include "tests/unit/scene/RecordingScene.h"
#include "tests/unit/scene/SpriteEffectFixture.h"

namespace qel::test {
namespace {

struct tFactoryCase {
  int m_iType;
  int m_iLayer;
  float m_fBlendTime;
};

TEST(SceneFactory, EachIdMakesItsClassInItsLayer) {
  const tFactoryCase kCases[] = {
      {kTypeObject, 9, 0.0f},      {kTypeDecor, 9, 0.0f},          {kTypeNode, 7, 0.0f},
      {kTypeBack, 2, 0.0f},        {kTypeParticlesDecor, 9, 0.0f}, {kTypeFlyDecor, 9, 0.0f},
      {kTypeComicsFrame, 9, 0.5f}, {kTypeComicsText, 9, 0.0f},     {kTypeRoad, 4, 0.0f}};
  // One scene takes all the objects, so several of them share layer 9 and the position check below
  // has neighbours to tell apart.
  cPlainScene scene;
  for (const tFactoryCase& c : kCases) {
    cObject* pObject = scene.CreateObject(c.m_iType, 0);
    ASSERT_NE(pObject, nullptr) << c.m_iType;
    EXPECT_EQ(pObject->GetType(), c.m_iType);
    // IsKindOf also answers for base classes, so each object matches its own id and kTypeObject,
    // but not the id of game objects.
    EXPECT_TRUE(pObject->IsKindOf(c.m_iType));
    EXPECT_TRUE(pObject->IsKindOf(kTypeObject));
    EXPECT_FALSE(pObject->IsKindOf(kGameObjectTypeId)) << c.m_iType;
    EXPECT_EQ(pObject->GetLayer(), c.m_iLayer) << c.m_iType;
    EXPECT_EQ(pObject->GetBlendTime(), c.m_fBlendTime) << c.m_iType;
    EXPECT_EQ(pObject->GetOwner(), nullptr);
    // A new object goes to the end of its layer, which makes the newest one the last even in a
    // shared layer.
    EXPECT_EQ(scene.GetLayer(c.m_iLayer).back(), pObject);
  }
  // An unknown id gives null and no plain object in its place, so callers have to check the
  // result.
  for (const int iType : {0, 7, 13, 14, 17, 19}) EXPECT_EQ(scene.CreateObject(iType, 0), nullptr) << iType;
}

class SceneDecorationsTest : public SpriteEffectFixture {
 protected:
  // A level with one object of each type the scene's factory makes, with its fields set.
  static cByteWriter LevelOfEveryType() {
    cPlainScene scene;
    scene.InitLevel("every");
    // kKinds and kTypes run in parallel: entry i of one belongs to entry i of the other. A type
    // added to one needs an entry at the same place in the other.
    const char* const kKinds[] = {"plain", "rotate=one;1;2;3", "", "sky", "smoke", "one;one;one;12", "", "",
                                  ""};
    const int kTypes[] = {kTypeObject,   kTypeDecor,       kTypeNode,       kTypeBack, kTypeParticlesDecor,
                          kTypeFlyDecor, kTypeComicsFrame, kTypeComicsText, kTypeRoad};
    for (size_t i = 0; i < std::size(kTypes); ++i) {
      cObject* pObject = scene.CreateObject(kTypes[i], 0);
      pObject->SetName("object " + std::to_string(i));
      pObject->SetTag(kTypes[i] == kTypeComicsText ? "255;0;0" : "tag");
      // Name, group and x all depend on i, so the objects differ and a value that lands in the
      // wrong one shows.
      pObject->SetGroup(static_cast<int>(i));
      pObject->SetPosition(10.0f * static_cast<float>(i), 5.0f);
      pObject->SetAngle(0.5f);
      pObject->SetScaleXY(2.0f, 2.0f);
      pObject->SetKind(kKinds[i]);
      // The home has to stay a pair of numbers that no position repeats. Object 4 stands at (40,
      // 5) and the bird at (50, 5), so the bytes of (40, 50) mark the home, and the test that cuts
      // the stream looks for them.
      if (kTypes[i] == kTypeFlyDecor) static_cast<cFlyDecor*>(pObject)->SetHome({40.0f, 50.0f});
    }
    cByteWriter writer;
    scene.SaveLevel(writer, kLevelVersion);
    return writer;
  }
};

// Also after the editor ran its steps: turning, wobbling, swaying and scrolling move what is drawn,
// not what the record holds, and a bird stays at home.
TEST_F(SceneDecorationsTest, ALevelOfEveryTypeLoadsAndSavesToTheSameBytes) {
  // The kinds of the decor and the bird contain the name "one", so the area is there before an
  // object takes such a kind.
  DefineArea("one", 2, 10.0f);
  const cByteWriter first = LevelOfEveryType();
  cPlainScene scene;
  cByteReader reader(first.GetData());
  {
    // The capture lasts for the load alone. Only messages that name the level loader count as a
    // failure; others may be logged.
    cLogCapture log;
    EXPECT_EQ(scene.LoadLevel(reader, "every.lvl"), kLevelVersion);
    EXPECT_EQ(log.Take().find("cBaseWidget::LoadLevel"), std::string::npos);
  }
  EXPECT_EQ(scene.GetObjectCount(), 9);
  scene.SetMode(kModeEditor);
  // Forty steps give the animations time to move. If one of them wrote its motion back into a
  // saved field, the second stream would differ.
  for (int i = 0; i < 40; ++i) {
    scene.Tick();
    scene.Update(kFixedStep);
  }
  cByteWriter second;
  scene.SaveLevel(second, kLevelVersion);
  // Comparing the bytes covers all that is saved without listing the fields. A field the loader
  // skipped would come back with its default and differ from the value set before.
  EXPECT_EQ(second.GetData(), first.GetData());
}

TEST_F(SceneDecorationsTest, ACutBirdRecordIsLoggedAndTheObjectsBeforeItStay) {
  const cByteWriter whole = LevelOfEveryType();
  // The objects the stream holds before the bird stay; the bird, cut inside its home, goes.
  cPlainScene source;
  // The uncut level is loaded first to learn which objects come before the bird, so the expected
  // number follows the scene's order and is not written down by hand.
  cByteReader full(whole.GetData());
  source.LoadLevel(full, "every.lvl");
  int iKept = 0;
  for (int iLayer = 0; iLayer < kSceneLayerCount; ++iLayer) {
    for (cObject* pObject : source.GetLayer(iLayer)) {
      // This leaves the loop over one layer only. That is enough because the bird is in layer 9
      // and no object stands in a later one. Six are counted: the back in 2, the road in 4, the
      // node in 7, and the plain object, the decor and the particles in 9.
      if (pObject->GetType() == kTypeFlyDecor) break;
      ++iKept;
    }
  }
  std::vector<uint8_t> vBytes = whole.GetData();
  // Find the bird's home (40, 50) and cut the stream in its middle.
  const float afHome[2] = {40.0f, 50.0f};
  // The search compares raw bytes, which works as long as the writer stores floats just as they
  // lie in memory: two floats, 8 bytes.
  const auto* pHome = reinterpret_cast<const uint8_t*>(afHome);
  const auto it = std::search(vBytes.begin(), vBytes.end(), pHome, pHome + 8);
  ASSERT_NE(it, vBytes.end());
  // Six of the eight bytes stay: the whole x and half of the y. The stream thus ends inside a
  // value, and everything saved after the bird is gone too.
  vBytes.erase(it + 6, vBytes.end());
  cPlainScene scene;
  cByteReader reader(vBytes);
  cLogCapture log;
  scene.LoadLevel(reader, "cut.lvl");
  EXPECT_NE(log.Take().find("is damaged: the object record is cut"), std::string::npos);
  // A bird whose record could not be read to its end must not stay in the scene half filled.
  EXPECT_TRUE(scene.FindObjectsByType(kTypeFlyDecor, -1).empty());
  EXPECT_EQ(scene.GetObjectCount(), iKept);
}

struct tNodeCase {
  bool m_bOwner;
  const char* m_pTag;
  uint32_t m_uColour;
};

TEST_F(SceneDecorationsTest, NodesShowWhetherTheyAreAttachedOrTagged) {
  // An owner comes before a tag: the first node has both and still shows the attached colour. The
  // tag matters only for a node without an owner.
  const tNodeCase kCases[] = {{true, "exit", cNode::kAttachedColour},
                              {true, "", cNode::kAttachedColour},
                              {false, "", cNode::kFreeColour},
                              {false, "exit", cNode::kTaggedColour}};
  for (const tNodeCase& c : kCases) {
    // A new scene for each case starts with an empty batch, so the vertex counts below belong to
    // one node.
    cObjectScene scene;
    cObject owner(&scene);
    cNode node(&scene);
    node.SetTag(c.m_pTag);
    node.SetPosition(100.0f, 50.0f);
    if (c.m_bOwner) owner.AttachChild(&node);
    // Neither the play drawing nor an update may add vertices; a node shows in DrawPass2 alone, as
    // two triangles with 6 vertices.
    node.Draw();
    node.Update();
    EXPECT_EQ(scene.m_Batch.GetVertexCount(), 0);
    node.DrawPass2();
    ASSERT_EQ(scene.m_Batch.GetVertexCount(), 6);
    EXPECT_EQ(scene.m_Batch.GetVertices()[0].m_uColour, c.m_uColour) << c.m_pTag;
    // The frame is a square of 12 centred on the node: 100 - 6 = 94 and 50 - 6 = 44. Corner 2 is
    // the opposite one, at 94 + 12 = 106 and 44 + 12 = 56.
    EXPECT_EQ(node.GetFrameRect(), (rect{94.0f, 44.0f, 12.0f, 12.0f}));
    EXPECT_EQ(node.GetFrameQuad()[2], (vec2{106.0f, 56.0f}));
  }
}

TEST_F(SceneDecorationsTest, StartAttachesNodesToTheObjectTheirGroupNames) {
  cPlainScene scene;
  // The 4 becomes the object's id, and the node's group below names it. No object has the id 99,
  // so the other node stays free.
  cObject* pOwner = scene.CreateObject(kTypeObject, 4);
  cObject* pNode = scene.CreateObject(kTypeNode, 0);
  pNode->SetGroup(4);
  cObject* pFree = scene.CreateObject(kTypeNode, 0);
  pFree->SetGroup(99);
  // Start makes the links from the groups, so the groups have to be set before it.
  scene.Start();
  EXPECT_EQ(pNode->GetOwner(), pOwner);
  EXPECT_EQ(static_cast<cNode*>(pNode)->GetEditorColour(), cNode::kAttachedColour);
  EXPECT_EQ(pFree->GetOwner(), nullptr);
}

// A scene whose hover the test sets, and a game object whose send code the test chooses.
class cHoverScene : public cObjectScene {
 public:
  using cBaseWidget::ChangeHover;
};
class cCodeObject : public cGameObject {
 public:
  using cGameObject::cGameObject;
  // The highlight gets its answer from this call, so the test picks the outcome without building a
  // real sending situation.
  int CanSendUnit() override { return m_iCode; }
  int m_iCode = 0;
};

struct tHighlightCase {
  int m_iCode;
  int m_iFrame;
  bool m_bDrawn;
};

TEST_F(SceneDecorationsTest, TheHighlightShowsWhetherTheHoveredObjectCanBeServed) {
  DefineArea("highlight", 2, 10.0f);
  DefineArea("house", 1, 10.0f, {50, 0}, {100, 80});
  // Frame 1 says yes and frame 0 says no. A refusal for lack of resources or a blocked path is
  // shown; with nothing to do or all places taken, nothing is drawn although the target is set.
  const tHighlightCase kCases[] = {{kSendOk, 1, true},
                                   {kSendShortOfResources, 0, true},
                                   {kSendPathBlocked, 0, true},
                                   {kSendNothingToDo, 0, false},
                                   {kSendPlacesTaken, 0, false}};
  for (const tHighlightCase& c : kCases) {
    cHoverScene scene;
    cCodeObject house(&scene);
    house.AddSprite("idle", "house");
    house.SetAnimation("idle", 0);
    house.SetPosition(300.0f, 200.0f);
    house.m_iCode = c.m_iCode;
    cHighlight highlight(&scene);
    // The kind has no effect here: the highlight keeps its "base" animation whatever it is given.
    highlight.SetKind("anything");
    EXPECT_EQ(highlight.GetAnimationName(), "base");
    // The hover alone changes nothing in the highlight; it takes its target and frame in the
    // Update that follows.
    scene.ChangeHover(&house, 1);
    highlight.Update();
    EXPECT_EQ(highlight.GetTarget(), &house);
    EXPECT_EQ(highlight.GetFrame(), c.m_iFrame) << c.m_iCode;
    // Update has already moved the phase on by a step, so it is set back to make the wobble known.
    highlight.SetPhase(0.0f);
    highlight.Draw();
    // Stops the test on a wrong count, before the vertices below are read.
    ASSERT_EQ(scene.m_Batch.GetVertexCount(), c.m_bDrawn ? 6 : 0) << c.m_iCode;
    if (c.m_bDrawn) {
      // Widened by the wobble: 2 in x at phase 0, nothing in y.
      const rect ground = house.GetGroundRect();
      const tSpriteVertex* v = scene.m_Batch.GetVertices();
      EXPECT_FLOAT_EQ(v[0].m_fX, ground.x - 2.0f);
      EXPECT_FLOAT_EQ(v[0].m_fY, ground.y);
      EXPECT_FLOAT_EQ(v[5].m_fX, ground.x + ground.w + 2.0f);
      EXPECT_EQ(v[0].m_uColour, 0xFFFFFFFFu);
      // The left edge in the texture tells the frames apart: u is 0 for frame 0 and 0.1 for frame
      // 1.
      EXPECT_FLOAT_EQ(v[0].m_fU, 0.1f * static_cast<float>(c.m_iFrame));
    }
    scene.ChangeHover(nullptr, 0);
    highlight.Update();
    EXPECT_EQ(highlight.GetTarget(), nullptr);
    // The vertices of the first drawing are still in the batch and would hide whether the second
    // one added any.
    scene.m_Batch.Clear();
    highlight.Draw();
    EXPECT_EQ(scene.m_Batch.GetVertexCount(), 0);
  }
}

TEST_F(SceneDecorationsTest, TheHighlightIgnoresObjectsThatAreNoGameObjects) {
  cHoverScene scene;
  cObject plain(&scene);
  cHighlight highlight(&scene);
  // The object is truly hovered, but a plain cObject has no CanSendUnit to ask, so the highlight
  // takes no target.
  scene.ChangeHover(&plain, 1);
  highlight.Update();
  EXPECT_EQ(highlight.GetTarget(), nullptr);
}

TEST_F(SceneDecorationsTest, TheHighlightsPhaseTurnsInSixtyThreeSteps) {
  cHoverScene scene;
  cHighlight highlight(&scene);
  // Each update adds 0.1, so 62 of them give 6.2. The next would reach 6.3, past a full turn of
  // about 6.283, and the phase restarts at exactly 0 without carrying the rest over.
  for (int i = 0; i < 62; ++i) highlight.Update();
  EXPECT_NEAR(highlight.GetPhase(), 6.2f, 1e-4f);
  highlight.Update();
  EXPECT_EQ(highlight.GetPhase(), 0.0f);
  EXPECT_EQ(highlight.GetDrawPosition(), (vec2{}));
  EXPECT_EQ(highlight.GetFrameRect(), (rect{}));
  EXPECT_EQ(highlight.GetLayer(), kDecorLayer);
}

TEST_F(SceneDecorationsTest, ALevelWithoutAHighlightGetsOneAndOneWithItKeepsItsOwn) {
  DefineArea("highlight", 2, 10.0f);
  cMagicWidget level;
  // The list of types in LevelOfEveryType has no highlight, so the one found after this load was
  // added by the level itself.
  cByteReader none(LevelOfEveryType().GetData());
  level.LoadLevel(none, "none.lvl");
  const tObjectList vAdded = level.FindObjectsByType(kTypeHighlight, -1);
  ASSERT_EQ(vAdded.size(), 1u);
  EXPECT_EQ(vAdded[0]->GetLayer(), kDecorLayer);
  EXPECT_EQ(vAdded[0]->GetAnimationName(), "base");
  // The added highlight takes the newest id, so it does not clash with an id read from the file.
  EXPECT_EQ(vAdded[0]->GetId(), level.GetLastObjectId());

  cByteWriter saved;
  level.SaveLevel(saved, kLevelVersion);
  cMagicWidget again;
  // The saved level now holds a highlight. Loading it must keep that one with its id; a second one
  // would change the count, and the bytes compared at the end.
  cByteReader own(saved.GetData());
  again.LoadLevel(own, "own.lvl");
  const tObjectList vOwn = again.FindObjectsByType(kTypeHighlight, -1);
  ASSERT_EQ(vOwn.size(), 1u);
  EXPECT_EQ(vOwn[0]->GetId(), vAdded[0]->GetId());
  cByteWriter resaved;
  again.SaveLevel(resaved, kLevelVersion);
  EXPECT_EQ(resaved.GetData(), saved.GetData());
}

}  // namespace
}  // namespace qel::test
