/*
 * Checks scene objects through their public calls and reads what they draw back as vertices from
 * the scene's batch. Sprite areas come from short Lua scripts: AddSprite takes an area under a
 * key, SetAnimation picks the key and the playing mode, and Update then moves the frame on by a
 * thirtieth of a second. That order matters, since an object without a chosen animation has no
 * sprite to test or draw. Further tests cover messages, parent and child links, the saved record,
 * colour, geometry and hit tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/resources/ByteStream.h"
#include "engine/resources/Image.h"
#include "game/scene/Object.h"
#include "tests/support/ObjectScene.h"
#include "tests/support/SpriteAreaLua.h"

namespace qel::test {
namespace {

// An object that records the messages it gets and answers them with a chosen value.
class cProbe : public cObject {
 public:
  using cObject::cObject;
  // The base handler is not called, so the answer the object gets is the test's alone.
  int OnMessage(int iMessage, tMessageParam param) override {
    m_vMessages.emplace_back(iMessage, param);
    // For this message the parameter holds the address of a record, where the end of an animation
    // sends a plain number. The record is copied here so that a test can look at it after the
    // call.
    if (iMessage == kMsgStateChange) m_LastChange = *reinterpret_cast<const tStateChange*>(param);
    return m_iAnswer;
  }
  // Notes the name and position at the moment the kind arrives, which lets the record test prove
  // that Read has filled them in before it sets the kind.
  void SetKind(const std::string& sKind) override {
    cObject::SetKind(sKind);
    m_sNameAtSetKind = GetName();
    m_PositionAtSetKind = GetPosition();
  }
  int Count(int iMessage) const {
    int i = 0;
    for (const auto& message : m_vMessages) i += message.first == iMessage;
    return i;
  }

  // Message number and parameter in order of arrival. Tests check its size too, so an unexpected
  // extra message also fails them.
  std::vector<std::pair<int, tMessageParam>> m_vMessages;
  tStateChange m_LastChange;
  // 0 lets a state change go through; the state test sets 1 to refuse it.
  int m_iAnswer = 0;
  std::string m_sNameAtSetKind;
  vec2 m_PositionAtSetKind;
};

class ObjectTest : public ::testing::Test {
 protected:
  // Areas name their texture as 'tex', so it has to exist before a test runs a script that uses
  // it.
  void SetUp() override {
    cImage image(kFormatR8G8B8A8, 8, 8, 1);
    std::memset(image.GetLevel(0), 0xFF, image.GetLevelSize(0));
    m_pTexture = cTexture::CreateFromImage("tex", image);
  }

  // An area of that many frames: frame i has the texture rectangle (i / 10, 0, 0.1, 0.5), the offset
  // (10, 5) and the size (20, 40).
  void DefineArea(const std::string& sName, int iFrames, float fRate, const std::string& sMore = "") {
    // Builds the Lua list of frames as text. Frame 2, for example, starts with u = 0.200000; the
    // comma after the last entry is valid in Lua.
    std::string sFrames;
    for (int i = 0; i < iFrames; ++i)
      sFrames += "{u = " + std::to_string(i * 0.1) +
                 ", v = 0, cu = 0.1, cv = 0.5, dx = 10, dy = 5, w = 20, h = 40},";
    // The area stays in the Lua global 'area', so sMore can add a hit polygon or marker points to
    // it. A failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(m_Lua.Run("area = createTextureInfoEx('" + sName +
                          "')\naddTextureInfoExNodes(area, 'tex', {" + sFrames + "}, " +
                          std::to_string(fRate) + ")\n" + sMore));
  }

  cSpriteAreaLua m_Lua;
  std::shared_ptr<cTexture> m_pTexture;
  // Objects keep a pointer to the scene. Those in the tests are locals of the test body, so they
  // are gone before this member is destroyed.
  cObjectScene m_Scene;
};

struct tOnceCase {
  int m_iMode;
  int m_iEndFrame;
};

// Five frames at 10 per second last 0.5 s, which is 15 steps of 1/30 s. The loop runs for twice
// that long to show that the end is announced once and not again on later steps.
TEST_F(ObjectTest, OnceAnimationEndsOnTheFifteenthStepWithOneMessage) {
  DefineArea("five", 5, 10.0f);
  // Playing forwards rests on the last frame, 4, and playing backwards on frame 0.
  for (const tOnceCase c : {tOnceCase{cFrameAnim::kOnce, 4}, tOnceCase{cFrameAnim::kOnceBackwards, 0}}) {
    cProbe object(&m_Scene);
    ASSERT_TRUE(object.AddSprite("play", "five"));
    object.SetAnimation("play", c.m_iMode);
    for (int iStep = 1; iStep <= 30; ++iStep) {
      object.Update();
      EXPECT_EQ(object.IsAnimStopped(), iStep >= 15) << "mode " << c.m_iMode << " step " << iStep;
      EXPECT_EQ(object.Count(kMsgAnimationEnd), iStep >= 15 ? 1 : 0)
          << "mode " << c.m_iMode << " step " << iStep;
    }
    ASSERT_EQ(object.m_vMessages.size(), 1u);
    // The end message carries the mode that was playing.
    EXPECT_EQ(object.m_vMessages[0].second, c.m_iMode);
    EXPECT_EQ(object.GetFrame(), c.m_iEndFrame);
  }
}

TEST_F(ObjectTest, CyclicAnimationsNeverEnd) {
  DefineArea("five", 5, 10.0f);
  for (const int iMode : {cFrameAnim::kLoop, cFrameAnim::kLoopBackwards, cFrameAnim::kPingPong}) {
    cProbe object(&m_Scene);
    object.AddSprite("play", "five");
    object.SetAnimation("play", iMode);
    EXPECT_TRUE(object.IsAnimCyclic());
    // 100 steps are about 3.3 s, more than six passes over the 0.5 s of frames, so an end message
    // would have had time to appear.
    for (int iStep = 0; iStep < 100; ++iStep) object.Update();
    EXPECT_TRUE(object.m_vMessages.empty()) << "mode " << iMode;
  }
}

struct tFrameCase {
  int m_iAsked;
  int m_iShown;
};

TEST_F(ObjectTest, SetFrameClampsAndStops) {
  DefineArea("five", 5, 10.0f);
  // The asked frames cover both sides of the range 0 to 4. None of them ends on frame 1, the one
  // showing, because asking for the shown frame is a separate case that does not stop the
  // animation.
  for (const tFrameCase c : {tFrameCase{7, 4}, tFrameCase{2, 2}, tFrameCase{-3, 0}, tFrameCase{4, 4}}) {
    cObject object(&m_Scene);
    object.AddSprite("play", "five");
    object.SetAnimation("play", cFrameAnim::kLoop);
    object.Update();
    object.Update();
    object.Update();  // on frame 1
    object.SetFrame(c.m_iAsked);
    EXPECT_EQ(object.GetFrame(), c.m_iShown) << c.m_iAsked;
    EXPECT_TRUE(object.IsAnimStopped()) << c.m_iAsked;
  }
}

TEST_F(ObjectTest, SetFrameOnTheShownFrameChangesNothing) {
  DefineArea("five", 5, 10.0f);
  cObject object(&m_Scene);
  object.AddSprite("play", "five");
  object.SetBlendTime(0.5f);
  object.SetAnimation("play", cFrameAnim::kLoop);
  // Lets the blend time of 0.5 s run out first, so that a timer above zero afterwards could only
  // come from SetFrame.
  object.UpdateBlend(1.0f);
  object.SetFrame(0);
  EXPECT_EQ(object.GetAnimMode(), cFrameAnim::kLoop);
  EXPECT_EQ(object.GetBlendTimer(), 0.0f);
}

TEST_F(ObjectTest, StateChangesAreAskedFirst) {
  cProbe object(&m_Scene);
  // Asking for the state the object already has sends no message.
  object.SetState(kStateInitial);
  EXPECT_TRUE(object.m_vMessages.empty());
  object.m_iAnswer = 1;
  object.SetState(3);
  EXPECT_EQ(object.GetState(), kStateInitial);
  EXPECT_EQ(object.m_LastChange.m_iOldState, kStateInitial);
  EXPECT_EQ(object.m_LastChange.m_iNewState, 3);
  object.m_iAnswer = 0;
  object.SetState(3);
  EXPECT_EQ(object.GetState(), 3);
  // One message for the refused request and one for the accepted one; the refusal does not block a
  // later try.
  EXPECT_EQ(object.Count(kMsgStateChange), 2);
}

TEST_F(ObjectTest, AnUnknownAnimationLeavesNoSprite) {
  DefineArea("five", 5, 10.0f);
  cObject object(&m_Scene);
  object.AddSprite("play", "five");
  object.SetAnimation("play", cFrameAnim::kLoop);
  object.SetPosition(100, 200);
  // An unknown key does not keep the old sprite: the object loses its animation, counts as stopped
  // and draws nothing.
  object.SetAnimation("missing", cFrameAnim::kLoop);
  EXPECT_EQ(object.GetSprite(), nullptr);
  EXPECT_EQ(object.GetAnimationName(), "");
  EXPECT_TRUE(object.IsAnimStopped());
  // Without a sprite the rectangle has no size but still sits at the object's position.
  EXPECT_EQ(object.GetFrameRect(), (rect{100, 200, 0, 0}));
  EXPECT_FALSE(object.IsOverSprite({100, 200}));
  object.Draw();
  EXPECT_EQ(m_Scene.m_Batch.GetVertexCount(), 0);
}

TEST_F(ObjectTest, AddSpriteNeedsAnAreaWithTexture) {
  // The area 'bare' exists but names a texture that does not, while 'undefined' was never made as
  // an area. AddSprite reports both by returning false.
  ASSERT_TRUE(m_Lua.Run("addTextureInfoExNodes(createTextureInfoEx('bare'), 'nowhere', {{w = 1}}, 1)"));
  cObject object(&m_Scene);
  EXPECT_FALSE(object.AddSprite("a", "bare"));
  EXPECT_FALSE(object.AddSprite("b", "undefined"));
}

TEST_F(ObjectTest, ChangingTheKeyKeepsTheStride) {
  DefineArea("walk_0", 8, 10.0f);
  DefineArea("walk_1", 8, 10.0f);
  DefineArea("short", 3, 10.0f);
  cObject object(&m_Scene);
  for (const char* pKey : {"walk_0", "walk_1", "short"}) object.AddSprite(pKey, pKey);
  object.SetAnimation("walk_0", cFrameAnim::kLoop);
  for (int i = 0; i < 15; ++i) object.Update();  // 0.5 s: frame 5
  ASSERT_EQ(object.GetFrame(), 5);
  object.SetAnimationKey("walk_1");
  EXPECT_EQ(object.GetAnimationName(), "walk_1");
  EXPECT_EQ(object.GetFrame(), 5);
  EXPECT_EQ(object.GetAnimMode(), cFrameAnim::kLoop);
  // The short area has only frames 0 to 2, so frame 5 cannot be kept and the object shows frame 2.
  object.SetAnimationKey("short");
  EXPECT_EQ(object.GetFrame(), 2);
  EXPECT_EQ(object.GetFrameCount(), 3);
}

TEST_F(ObjectTest, DrawColourTakesTheMaskedBitsFromTheObject) {
  cObject object(&m_Scene);
  EXPECT_EQ(object.GetColor(), 0xFFFFFFFFu);
  m_Scene.m_uColour = 0x80FFFFFF;
  EXPECT_EQ(object.GetColor(), 0x80FFFFFFu);  // mask 0: the scene's colour
  // Mask bits that are set take the object's colour, the others the scene's: 0x0000FF00 from the
  // object and alpha 0x80000000 from the scene give 0x8000FF00.
  object.SetColor(0xFF00FF00, 0x00FFFFFF);
  EXPECT_EQ(object.GetColor(), 0x8000FF00u);
}

TEST_F(ObjectTest, ChildrenFollowOnlyInTheEditor) {
  cObject parent(&m_Scene), child(&m_Scene);
  parent.SetId(12);
  child.SetPosition(5, 5);
  parent.AttachChild(&child);
  // The child's group becomes the id of its parent, so the id is set before attaching.
  EXPECT_EQ(child.GetGroup(), 12);
  EXPECT_EQ(child.GetOwner(), &parent);
  parent.MoveByXY(10, 0);
  EXPECT_EQ(child.GetPosition(), (vec2{5, 5}));
  m_Scene.m_bEditor = true;
  // The parent goes from (10, 0) to (20, 30). The child gets the same step of (10, 30), not the
  // parent's position, and lands on (15, 35).
  parent.SetPosition(20, 30);
  EXPECT_EQ(child.GetPosition(), (vec2{15, 35}));
  parent.DetachChild(&child);
  EXPECT_EQ(child.GetOwner(), nullptr);
  EXPECT_TRUE(parent.GetChildren().empty());
}

TEST_F(ObjectTest, AttachingRefusesLoopsAndMovesAChildFromItsOldOwner) {
  cObject a(&m_Scene), b(&m_Scene), c(&m_Scene);
  a.AttachChild(&b);
  // Refused because a already owns b; a loop of owners would have no top.
  b.AttachChild(&a);  // would make a its own grandchild
  a.AttachChild(&a);
  EXPECT_EQ(a.GetOwner(), nullptr);
  EXPECT_EQ(a.GetChildren().size(), 1u);
  a.AttachChild(&b);
  EXPECT_EQ(a.GetChildren().size(), 1u);  // once only
  c.AttachChild(&b);
  EXPECT_EQ(b.GetOwner(), &c);
  EXPECT_TRUE(a.GetChildren().empty());
  a.DetachChild(&b);  // not a's child: c keeps it
  EXPECT_EQ(b.GetOwner(), &c);
  c.DetachAllChildren();
  EXPECT_EQ(b.GetOwner(), nullptr);
}

TEST_F(ObjectTest, AnObjectLeavesNoDanglingLinksWhenItGoes) {
  // In the editor a move also reaches the children, so the move below would touch the destroyed
  // child if its link were still there.
  m_Scene.m_bEditor = true;
  auto pParent = std::make_unique<cObject>(&m_Scene);
  auto pChild = std::make_unique<cObject>(&m_Scene);
  pParent->AttachChild(pChild.get());
  pChild.reset();
  EXPECT_TRUE(pParent->GetChildren().empty());
  pParent->MoveByXY(1, 1);
  auto pOrphan = std::make_unique<cObject>(&m_Scene);
  pParent->AttachChild(pOrphan.get());
  // The other order: the parent goes first and must clear the owner of the child that outlives it.
  pParent.reset();
  EXPECT_EQ(pOrphan->GetOwner(), nullptr);
}

TEST_F(ObjectTest, RecordWritesTheTenFieldsAndReadsThemBack) {
  cObject object(&m_Scene);
  object.SetLayer(4);
  object.SetName("tower");
  object.SetKind("build:3");
  object.SetTag("east");
  object.SetGroup(7);
  object.SetPosition(12.5f, -3.0f);
  object.SetAngle(0.25f);
  object.SetScaleXY(2.0f, 0.5f);
  cByteWriter writer;
  ASSERT_TRUE(object.Write(writer));

  // The expected bytes are written by hand, field by field, so a change in order or type fails
  // here even if Write and Read still agree with each other.
  cByteWriter expected;
  expected.WriteInt32(4);
  expected.WriteString("tower");
  expected.WriteString("build:3");
  expected.WriteString("east");
  expected.WriteInt32(7);
  for (const float f : {12.5f, -3.0f, 0.25f, 2.0f, 0.5f}) expected.WriteFloat(f);
  EXPECT_EQ(writer.GetData(), expected.GetData());

  cProbe copy(&m_Scene);
  cByteReader reader(writer.GetData());
  ASSERT_TRUE(copy.Read(reader, 301));
  EXPECT_TRUE(reader.IsAtEnd());
  // Reading moves the object to its layer through the scene, and does so once.
  EXPECT_EQ(m_Scene.m_vLayerMoves, std::vector<int>{4});
  EXPECT_EQ(copy.GetKind(), "build:3");
  EXPECT_EQ(copy.m_sNameAtSetKind, "tower");  // the kind is set last
  EXPECT_EQ(copy.m_PositionAtSetKind, (vec2{12.5f, -3.0f}));
  // Writing the copy again compares all ten fields at once, including those not checked one by one
  // above.
  cByteWriter again;
  copy.Write(again);
  EXPECT_EQ(again.GetData(), writer.GetData());
}

TEST_F(ObjectTest, ACutRecordReadsZerosAndALayerOutOfRangeIsClamped) {
  cByteWriter writer;
  // Layer 42 is above the highest, 9, and the record stops after the name. Read still succeeds,
  // and the missing scale comes out as (0, 0), not as a normal size of 1.
  writer.WriteInt32(42);
  writer.WriteString("cut");
  cProbe object(&m_Scene);
  cByteReader reader(writer.GetData());
  EXPECT_TRUE(object.Read(reader, 301));
  EXPECT_EQ(object.GetLayer(), 9);
  EXPECT_EQ(object.GetName(), "cut");
  EXPECT_EQ(object.GetScale(), vec2{});
}

TEST_F(ObjectTest, FrameRectAndQuad) {
  DefineArea("one", 1, 0.0f);
  cObject object(&m_Scene);
  object.AddSprite("still", "one");
  object.SetAnimation("still", cFrameAnim::kStopped);
  object.SetPosition(100, 200);
  // The frame's offset is subtracted from the position: 100 - 10 and 200 - 5, with the size 20 by
  // 40 unchanged.
  EXPECT_EQ(object.GetFrameRect(), (rect{90, 195, 20, 40}));
  // A frame the area does not have gives an all-zero rectangle, not one at the object's position.
  EXPECT_EQ(object.GetFrameRect(1), rect{});
  const tFrameQuad plain = object.GetFrameQuad();
  EXPECT_EQ(plain[0], (vec2{90, 195}));
  EXPECT_EQ(plain[2], (vec2{110, 235}));
  object.SetScaleXY(2, 1);
  object.SetAngle(std::numbers::pi_v<float> / 2);
  // The draw offset is added after scaling and turning, so it moves the quad by 1 and not by 2.
  // The frame rectangle at the end ignores it too.
  object.SetDrawOffsetXY(1, 0);
  const tFrameQuad turned = object.GetFrameQuad();
  // (-10, -5) scaled to (-20, -5), turned a quarter to (5, -20), then moved to (101, 200).
  EXPECT_NEAR(turned[0].x, 106, 1e-4);
  EXPECT_NEAR(turned[0].y, 180, 1e-4);
  // Corner 2 is (10, 35) from the position: scaled to (20, 35), turned to (-35, 20), then moved to
  // (66, 220).
  EXPECT_NEAR(turned[2].x, 66, 1e-4);
  EXPECT_NEAR(turned[2].y, 220, 1e-4);
  EXPECT_EQ(object.GetFrameRect(), (rect{90, 195, 20, 40}));  // neither scale nor angle
}

struct tHitCase {
  vec2 m_Point;
  bool m_bHit;
};

TEST_F(ObjectTest, SpriteTestUsesTheHitPolygonOrTheStrictFrameRectangle) {
  DefineArea("triangle", 1, 0.0f,
             "addBoundInfoExNodes(area, {{x = 0, y = 0}, {x = 10, y = 0}, {x = 0, y = 10}})");
  DefineArea("plain", 1, 0.0f);
  cObject object(&m_Scene);
  object.AddSprite("triangle", "triangle");
  object.AddSprite("plain", "plain");
  object.SetPosition(100, 100);
  object.SetAnimation("triangle", 0);
  // All three points lie inside the frame rectangle, so the two misses show that the polygon
  // replaces it. (108, 108) is (8, 8) from the position, beyond the slanted edge where x + y = 10.
  for (const tHitCase c :
       {tHitCase{{102, 102}, true}, tHitCase{{108, 108}, false}, tHitCase{{99, 101}, false}}) {
    EXPECT_EQ(object.IsOverSprite(c.m_Point), c.m_bHit) << c.m_Point.x << "," << c.m_Point.y;
    // HitTest answers 0 for hits and misses alike here, so it cannot stand in for IsOverSprite.
    EXPECT_EQ(object.HitTest(c.m_Point), 0);
  }
  object.SetAnimation("plain", 0);  // frame rectangle (90, 95, 20, 40)
  // Points exactly on an edge, such as x = 90, x = 110 or y = 135, do not count as hits; half a
  // unit inside does.
  for (const tHitCase c :
       {tHitCase{{91, 96}, true}, tHitCase{{90, 100}, false}, tHitCase{{109.5f, 134.5f}, true},
        tHitCase{{110, 100}, false}, tHitCase{{100, 135}, false}}) {
    EXPECT_EQ(object.IsOverSprite(c.m_Point), c.m_bHit) << c.m_Point.x << "," << c.m_Point.y;
  }
}

TEST_F(ObjectTest, MarkerPointsAreAtTheDrawPosition) {
  DefineArea("marked", 1, 0.0f,
             "addPointsInfoExNodes(area, {{r = 255, x = 3, y = -4}, {b = 255, x = 0, y = 9}, {r = 255, x = "
             "-1, y = 0}})");
  cObject object(&m_Scene);
  EXPECT_TRUE(object.GetMarkerPoints(0xFFFF0000).empty());
  object.AddSprite("marked", "marked");
  object.SetAnimation("marked", 0);
  object.SetPosition(50, 60);
  // Each marker is added to the position, as in 50 + 3 and 60 - 4, in the order of the script. The
  // frame's offset of (10, 5) plays no part.
  EXPECT_EQ(object.GetMarkerPoints(0xFFFF0000), (std::vector<vec2>{{53, 56}, {49, 60}}));
  EXPECT_TRUE(object.HasMarker(0xFF0000FF));
  EXPECT_FALSE(object.HasMarker(0xFF00FF00));
}

TEST_F(ObjectTest, CrossFadeDrawsBothFramesOnlyWithABlendTime) {
  DefineArea("five", 5, 10.0f);
  for (const float fBlendTime : {0.0f, 0.4f}) {
    cObject object(&m_Scene);
    object.AddSprite("play", "five");
    object.SetBlendTime(fBlendTime);
    object.SetAnimation("play", cFrameAnim::kLoop);
    for (int i = 0; i < 3; ++i) object.Update();  // one frame further
    m_Scene.m_Batch.Clear();
    object.Draw();
    if (fBlendTime == 0.0f) {
      EXPECT_EQ(m_Scene.m_Batch.GetVertexCount(), 6);
      continue;
    }
    // 0.3 s of the 0.4 s remain, and twice that share is the 1.5.
    object.UpdateBlend(0.1f);  // t = 1.5: the old frame at full alpha, the new one at half
    m_Scene.m_Batch.Clear();
    object.Draw();
    // Six vertices for each frame. The old frame is batched first, so the new one starts at index
    // 6.
    ASSERT_EQ(m_Scene.m_Batch.GetVertexCount(), 12);
    const tSpriteVertex* v = m_Scene.m_Batch.GetVertices();
    EXPECT_EQ(v[0].m_uColour, 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(v[0].m_fU, 0.0f);  // the previous frame: frame 0
    // Half of the full alpha 255 is 127.5, cut to 127, which is 0x7F.
    EXPECT_EQ(v[6].m_uColour, 0x7FFFFFFFu);
    EXPECT_FLOAT_EQ(v[6].m_fU, 0.1f);
    // A step longer than the time left stops the timer at zero and does not take it below.
    object.UpdateBlend(1.0f);
    EXPECT_EQ(object.GetBlendTimer(), 0.0f);
  }
}

TEST_F(ObjectTest, BatchedQuadTurnsWithTheObject) {
  DefineArea("one", 1, 0.0f);
  cObject object(&m_Scene);
  object.AddSprite("still", "one");
  object.SetAnimation("still", 0);
  object.SetPosition(100, 200);
  object.SetAngle(std::numbers::pi_v<float>);
  object.SetUVShift({0.5f, 0.25f});
  object.DrawBatched();
  ASSERT_EQ(m_Scene.m_Batch.GetVertexCount(), 6);
  const tSpriteVertex* v = m_Scene.m_Batch.GetVertices();
  // Triangles 0-1-3 and 3-1-2 of the turned corners; corner 0 is (-10, -5) turned half round.
  EXPECT_NEAR(v[0].m_fX, 110, 1e-4);
  EXPECT_NEAR(v[0].m_fY, 205, 1e-4);
  EXPECT_FLOAT_EQ(v[0].m_fU, 0.5f);
  EXPECT_FLOAT_EQ(v[0].m_fV, 0.25f);
  EXPECT_NEAR(v[5].m_fX, 90, 1e-4);  // corner 2
  EXPECT_NEAR(v[5].m_fY, 165, 1e-4);
  // The shift is added to the frame's texture rectangle: 0.1 + 0.5 across and 0.5 + 0.25 down.
  EXPECT_FLOAT_EQ(v[5].m_fU, 0.6f);
  EXPECT_FLOAT_EQ(v[5].m_fV, 0.75f);
  // Both are corner 3, which the two triangles share.
  EXPECT_EQ(v[2].m_fX, v[3].m_fX);
}

// A sprite description run again (a locale change does this) replaces every area; objects keep the
// views they copied, and those stay readable.
TEST_F(ObjectTest, ObjectsKeepWorkingViewsWhenTheDescriptionRunsAgain) {
  const std::string sDescription =
      "area = createTextureInfoEx('walk')\n"
      "addTextureInfoExNodes(area, 'tex', {{u = 0, w = 20, h = 40, dx = 10, dy = 5}, {u = 0.5, w = 20, h = "
      "40}}, 10)\n"
      "addBoundInfoExNodes(area, {{x = -5, y = 0}, {x = 5, y = 0}, {x = 0, y = 20}})\n"
      "addPointsInfoExNodes(area, {{r = 255, x = 1, y = 2}})\n";
  ASSERT_TRUE(m_Lua.Run(sDescription));
  cObject object(&m_Scene);
  ASSERT_TRUE(object.AddSprite("walk", "walk"));
  object.SetAnimation("walk", cFrameAnim::kLoop);
  ASSERT_TRUE(m_Lua.Run(sDescription));  // every list of the first run is released by the map
  // Empties the area in the map, so the two frames the object still reports can only come from its
  // own view.
  ASSERT_TRUE(m_Lua.Run("addTextureInfoExNodes(area, 'tex', {}, 0)"));
  for (int i = 0; i < 10; ++i) object.Update();
  EXPECT_EQ(object.GetFrameCount(), 2);
  EXPECT_EQ(object.GetFrameRect(0), (rect{-10, -5, 20, 40}));
  // The point lies inside the polygon (-5, 0), (5, 0), (0, 20), as the object is still at the
  // origin.
  EXPECT_TRUE(object.IsOverSprite({0, 5}));
  EXPECT_EQ(object.GetMarkerPoints(0xFFFF0000), (std::vector<vec2>{{1, 2}}));
  object.Draw();
  EXPECT_GT(m_Scene.m_Batch.GetVertexCount(), 0);
  // Adding the area again takes its lists as they are now: no frames after the last call.
  m_Scene.m_Batch.Clear();
  // Adding under the key now playing replaces its view at once, with no new call of SetAnimation.
  ASSERT_TRUE(object.AddSprite("walk", "walk"));
  EXPECT_EQ(object.GetFrameCount(), 0);
  object.Draw();
  EXPECT_EQ(m_Scene.m_Batch.GetVertexCount(), 0);
  ASSERT_TRUE(m_Lua.Run(sDescription));
  ASSERT_TRUE(object.AddSprite("walk", "walk"));
  EXPECT_EQ(object.GetFrameCount(), 2);
}

}  // namespace
}  // namespace qel::test
