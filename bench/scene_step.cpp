// A scene of 2,000 animated objects in play mode: the cost of a full fixed step (Tick) and of a
// draw of all its layers through the sprite batch onto the recording device, with the allocations
// of each; and the fixed step of a level while the pointer rests on a game object, which must not
// allocate.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "bench/AllocationCounter.h"
#include "bench/RecordingRender.h"
#include "engine/platform/Shell.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/render/Render.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"
#include "engine/resources/Image.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/GameObject.h"
#include "game/level/LevelWidget.h"
#include "game/scene/Resources.h"
#include "game/scene/anim/FrameAnim.h"
#include "game/scene/Object.h"
#include "game/scene/SpriteAreas.h"
#include "game/scene/overlays/Highlight.h"

namespace {

constexpr int kObjects = 2000;       // objects of a crowded level
constexpr int kFrames = 8;           // frames of the walk animation
constexpr float kFrameRate = 12.0f;  // frames per second: a frame change every few steps
constexpr float kBlendTime = 0.2f;   // seconds of cross-fade after each frame change
constexpr float kFrameSide = 32.0f;  // units, the drawn size of a frame
constexpr int kAtlasSide = 256;      // texels of the atlas all frames come from
constexpr int kWidth = 1366;         // back buffer, pixels
constexpr int kHeight = 768;
constexpr const char* kArea = "bench_walk";

// The walk area: kFrames frames side by side on one atlas.
void DefineWalkArea() {
  qel::cImage image(qel::kFormatR8G8B8A8, kAtlasSide, kAtlasSide, 1);
  std::memset(image.GetLevel(0), 0xFF, image.GetLevelSize(0));
  tSpriteFrames frames;
  frames.m_pTexture = qel::cTexture::CreateFromImage("bench_atlas", image);
  frames.m_fFrameRate = kFrameRate;
  const float fCell = kFrameSide / static_cast<float>(kAtlasSide);
  for (int i = 0; i < kFrames; ++i) {
    frames.m_vRects.push_back({static_cast<float>(i) * fCell, 0.0f, fCell, fCell});
    frames.m_vOffsets.push_back({kFrameSide / 2, 0.0f});
    frames.m_vSizes.push_back({kFrameSide, kFrameSide});
  }
  GetSpriteAreas().Create(kArea)->SetFrames(std::move(frames));
}

class cBenchScene : public cBaseWidget {
 public:
  cBenchScene() : cBaseWidget("bench_scene") {
    SetSpriteBatch(&m_Batch);
    std::uint32_t uSeed = 12345;
    const auto next = [&uSeed] {
      uSeed = uSeed * 69069u + 1u;
      return (uSeed >> 8) & 0xFFFF;
    };
    for (int i = 0; i < kObjects; ++i) {
      cObject* pObject = CreateObject(kTypeObject, 0);
      MoveToLayer(pObject, 1 + i % (kSceneLayerCount - 1));
      pObject->SetPosition(static_cast<float>(next() % kWidth), static_cast<float>(next() % kHeight));
      pObject->AddSprite("walk", kArea);
      pObject->SetBlendTime(kBlendTime);
      pObject->SetAnimation("walk", cFrameAnim::kLoop);
      // Different phases, so the frame changes spread over the steps.
      for (unsigned uStep = next() % kFrames; uStep > 0; --uStep) pObject->Update();
    }
    SetMode(kModePlay);
  }
  qel::cSpriteBatch m_Batch;
};

void BM_SceneTick(benchmark::State& state) {
  DefineWalkArea();
  cBenchScene scene;
  {
    cAllocationCounter counter(state);
    for (auto _ : state) scene.Tick();
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
  GetSpriteAreas().Clear();
  qel::ClearTextureMap();
}
BENCHMARK(BM_SceneTick)->Unit(benchmark::kMicrosecond);

// One frame of the scene: its layers into the batch, the batch drawn and emptied.
void BM_SceneDraw(benchmark::State& state) {
  cRecordingRender render(kWidth, kHeight);
  if (!render.IsReady()) {
    state.SkipWithError("no recording device");
    return;
  }
  DefineWalkArea();
  {
    cBenchScene scene;
    for (int i = 0; i < kFrames; ++i) scene.Tick();  // cross-fades under way
    int iVertices = 0;
    {
      cAllocationCounter counter(state);
      for (auto _ : state) {
        if (!qel::g_pRender->Begin()) continue;
        qel::g_pRender->Begin2D(qel::kVirtualWidth, qel::kVirtualHeight, true);
        scene.Draw();
        iVertices = scene.m_Batch.GetVertexCount();
        scene.m_Batch.Flush();
        scene.m_Batch.Clear();
        qel::g_pRender->End();
        render.ClearLog();
      }
    }
    state.counters["vertices"] = iVertices;
    state.SetItemsProcessed(state.iterations() * kObjects);
  }
  GetSpriteAreas().Clear();
}
BENCHMARK(BM_SceneDraw)->Unit(benchmark::kMicrosecond);

// A game object with a price, hit wherever the pointer is.
class cPricedObject : public cGameObject {
 public:
  using cGameObject::cGameObject;
  int HitTest(vec2) const override { return 1; }
  cResources GetPrice() const override { return {10, 0, 5}; }
};

// A level scene whose rules let every order through: the hover highlight's question goes all the
// way to the price and the stock.
class cBenchLevel : public cLevelWidget {
 public:
  cBenchLevel() : cLevelWidget("bench_level") {
    SetSpriteBatch(&m_Batch);
    SetStock(cResources{100, 100, 100});
    AddObject(new cPricedObject(this), 0);
    AddObject(new cHighlight(this), 0);
    SetMode(kModePlay);
  }
  bool IsUnderLight(const cGameObject*) const override { return true; }
  int CanSendUnitTo(const cGameObject*) override { return kReachOk; }

  qel::cSpriteBatch m_Batch;
};

void BM_LevelTickWhileHovering(benchmark::State& state) {
  qel::cNullPlatform platform;
  qel::cShell shell(platform, nullptr);
  qel::tWindowPlacement placement;
  placement.m_rcClient = {0, 0, kWidth, kHeight};
  platform.CreateMainWindow("bench", placement);
  platform.SetCursorPos(kWidth / 2, kHeight / 2);
  cBenchLevel level;
  level.OnEvent(qel::kWidgetMouseMove, 0);
  level.Tick();  // the object becomes the hovered one
  if (!level.GetHoveredObject()) {
    state.SkipWithError("nothing hovered");
    return;
  }
  {
    cAllocationCounter counter(state);
    for (auto _ : state) level.Tick();
  }
}
BENCHMARK(BM_LevelTickWhileHovering)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
