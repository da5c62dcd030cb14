// The scene's editor drawing: every layer with the objects' editor drawing, so that the road shows its
// nodes, where play mode draws the objects as they play.
#include <gtest/gtest.h>

#include "engine/render/SpriteBatch.h"
#include "game/scene/road/Road.h"
#include "tests/unit/render/RenderFixture.h"
#include "tests/unit/scene/RecordingScene.h"

namespace qel::test {
namespace {

// Counts which of its two drawings the scene asked for.
class cDrawCounter : public cObject {
 public:
  using cObject::cObject;
  void Draw() override { ++m_iPlay; }
  void DrawPass2() override { ++m_iEditor; }
  int m_iPlay = 0;
  int m_iEditor = 0;
};

constexpr int kBackgroundTriangles = 2;  // the editor's grey quad behind the layers

class SceneEditorDrawTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    StartDevice();
    m_Scene.SetSpriteBatch(&m_Batch);
    m_pCounter = new cDrawCounter(&m_Scene);
    m_pCounter->SetLayer(6);
    m_Scene.AddObject(m_pCounter, 0);
    m_pRoad = static_cast<cRoad*>(m_Scene.CreateObject(kTypeRoad, 0));
    m_pRoad->AddNode({100.0f, 100.0f});
    m_pRoad->AddNode({300.0f, 100.0f});
  }
  // The triangles drawn by a frame of the scene.
  int DrawFrame() {
    const size_t uMark = Mark();
    m_Scene.Draw();
    int iTriangles = 0;
    for (const tDeviceCall& call : CallsSince(uMark))
      if (call.m_eKind == kCallDrawTriangleList) iTriangles += static_cast<int>(call.m_aArgs[0]);
    return iTriangles;
  }

  cSpriteBatch m_Batch;
  cPlainScene m_Scene;
  cDrawCounter* m_pCounter = nullptr;
  cRoad* m_pRoad = nullptr;
};

TEST_F(SceneEditorDrawTest, TheEditorDrawsEveryObjectWithItsEditorDrawingAndTheRoadShowsItsNodes) {
  m_Scene.SetMode(kModeEditor);
  // The grey background, then a circle of triangles for each node.
  EXPECT_EQ(DrawFrame(), kBackgroundTriangles + 2 * cRoad::kNodeSegments);
  EXPECT_EQ(m_pCounter->m_iEditor, 1);
  EXPECT_EQ(m_pCounter->m_iPlay, 0);
}

TEST_F(SceneEditorDrawTest, PlayDrawsTheObjectsAsTheyPlayAndNoRoad) {
  m_Scene.SetMode(kModePlay);
  EXPECT_EQ(DrawFrame(), 0);
  EXPECT_EQ(m_pCounter->m_iPlay, 1);
  EXPECT_EQ(m_pCounter->m_iEditor, 0);
}

TEST_F(SceneEditorDrawTest, AHiddenRoadShowsNothingInTheEditor) {
  m_pRoad->SetVisible(false);
  m_Scene.SetMode(kModeEditor);
  EXPECT_EQ(DrawFrame(), kBackgroundTriangles);
}

// The information overlay outlines the selection (four edges); without it nothing of the overlay is
// drawn, and the rubber band still is.
TEST_F(SceneEditorDrawTest, TheOverlayOutlinesTheSelectionAndTheRubberBandShowsWithoutIt) {
  constexpr int kOutlineTriangles = 4 * 2;
  constexpr int kBandTriangles = 2;
  m_Scene.SetMode(kModeEditor);
  m_Scene.SetSelection({m_pCounter});
  const int iPlain = kBackgroundTriangles + 2 * cRoad::kNodeSegments;
  EXPECT_EQ(DrawFrame(), iPlain + kOutlineTriangles);
  m_Scene.SendEditorCommand(0, "_info", 0);
  EXPECT_EQ(DrawFrame(), iPlain);
  m_Scene.OnEditorMouseDown(0);  // on empty ground: a band opens
  m_Scene.OnEditorMouseMove({900.0f, 100.0f});
  EXPECT_EQ(DrawFrame(), iPlain + kBandTriangles);
}

}  // namespace
}  // namespace qel::test
