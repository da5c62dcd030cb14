// Runs, reserving, flushing and the full batch on the recording device.
#include "tests/unit/render/BatchFixture.h"

namespace qel::test {
namespace {

using SpriteBatch = BatchFixture;

constexpr int kQuadsInABatch = 10922;  // 65532 vertices: one more quad would reach 65536

// A run is a range of vertices with one texture, and a null texture forms a run of its own. Quads
// take 6 vertices each, so the runs hold 18, 12 and 6, each starting where the one before ended.
TEST_F(SpriteBatch, QuadsOfOneTextureShareARun) {
  AddQuads(3, m_pA.get());
  AddQuads(2, m_pB.get());
  AddQuads(1, nullptr);
  ASSERT_EQ(m_Batch.GetRunCount(), 3);
  EXPECT_EQ(m_Batch.GetRun(0).m_pTexture, m_pA.get());
  EXPECT_EQ(m_Batch.GetRun(0).m_iFirst, 0);
  EXPECT_EQ(m_Batch.GetRun(0).m_iCount, 18);
  EXPECT_EQ(m_Batch.GetRun(1).m_iFirst, 18);
  EXPECT_EQ(m_Batch.GetRun(1).m_iCount, 12);
  EXPECT_EQ(m_Batch.GetRun(2).m_pTexture, nullptr);
  EXPECT_EQ(m_Batch.GetRun(2).m_iFirst, 30);
  EXPECT_EQ(m_Batch.GetVertexCount(), 36);
  m_Batch.Clear();
  EXPECT_EQ(m_Batch.GetRunCount(), 0);
  EXPECT_EQ(m_Batch.GetVertexCount(), 0);
}

// Both rectangles are given as corner and size: x runs from 10 to 10 + 30 = 40 and u from 0.25 to
// 0.25 + 0.5 = 0.75.
TEST_F(SpriteBatch, QuadVertices) {
  m_Batch.AddQuad(m_pA.get(), {0.25f, 0.5f, 0.5f, 0.25f}, {10, 20, 30, 40}, 0x80FF0000);
  const tSpriteVertex* v = m_Batch.GetVertices();
  const float aExpected[6][4] = {{10, 20, 0.25f, 0.5f},  {40, 20, 0.75f, 0.5f}, {10, 60, 0.25f, 0.75f},
                                 {10, 60, 0.25f, 0.75f}, {40, 20, 0.75f, 0.5f}, {40, 60, 0.75f, 0.75f}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(v[i].m_fX, aExpected[i][0]) << i;
    EXPECT_EQ(v[i].m_fY, aExpected[i][1]) << i;
    EXPECT_EQ(v[i].m_fZ, 0.0f) << i;
    EXPECT_EQ(v[i].m_fU, aExpected[i][2]) << i;
    EXPECT_EQ(v[i].m_fV, aExpected[i][3]) << i;
    EXPECT_EQ(v[i].m_uColour, 0x80FF0000u) << i;
  }
}

TEST_F(SpriteBatch, AFrameOfQuadsFromOneTextureIsOneDrawCall) {
  const size_t uMark = Mark();
  g_pRender->ResetFrameCounters();
  AddQuads(2000, m_pA.get());
  m_Batch.Flush();
  EXPECT_EQ(DrawCalls(uMark), 1);
  EXPECT_EQ(Triangles(uMark), 4000);
  EXPECT_EQ(CountSince(uMark, kCallSetTexture), 1);
  EXPECT_EQ(g_pRender->GetFrameCounters().m_iDrawCalls, 1);
  EXPECT_EQ(g_pRender->GetFrameCounters().m_iVertices, 12000);
}

// Run lengths go 1, 2, 3 and start over: among 40 there are 14 ones, 13 twos and 13 threes, or 79
// quads and 158 triangles.
TEST_F(SpriteBatch, AlternatingTexturesCostOneCallPerChange) {
  const size_t uMark = Mark();
  for (int i = 0; i < 40; ++i) AddQuads(1 + i % 3, i % 2 ? m_pB.get() : m_pA.get());
  m_Batch.Flush();
  EXPECT_EQ(DrawCalls(uMark), 40);
  EXPECT_EQ(CountSince(uMark, kCallSetTexture), 40);
  EXPECT_EQ(Triangles(uMark), 2 * (14 * 1 + 13 * 2 + 13 * 3));
}

TEST_F(SpriteBatch, TenThousandNineHundredTwentyTwoQuadsFitInOneBatch) {
  const size_t uMark = Mark();
  AddQuads(kQuadsInABatch, m_pA.get());
  EXPECT_EQ(m_Batch.GetVertexCount(), 65532);
  EXPECT_EQ(DrawCalls(uMark), 0);
  m_Batch.Flush();
  EXPECT_EQ(DrawCalls(uMark), 1);
  EXPECT_EQ(Triangles(uMark), 2 * kQuadsInABatch);
}

// An automatic flush has to clear the batch, unlike a plain Flush, or the same quads would be
// drawn again. The final total adds up the draws of both kinds: 10922 quads, the single one, and
// three times 10922.
TEST_F(SpriteBatch, AFullBatchFlushesAndLosesNothing) {
  const size_t uMark = Mark();
  AddQuads(kQuadsInABatch, m_pA.get());
  m_Batch.AddQuad(m_pA.get(), kWholeTexture, {5, 6, 7, 8}, 0xFF123456);
  // The full batch was drawn whole, and the new quad starts an empty one.
  EXPECT_EQ(DrawCalls(uMark), 1);
  EXPECT_EQ(Triangles(uMark), 2 * kQuadsInABatch);
  ASSERT_EQ(m_Batch.GetRunCount(), 1);
  EXPECT_EQ(m_Batch.GetVertexCount(), 6);
  EXPECT_EQ(m_Batch.GetVertices()[0].m_fX, 5.0f);
  EXPECT_EQ(m_Batch.GetVertices()[0].m_uColour, 0xFF123456u);
  AddQuads(3 * kQuadsInABatch, m_pB.get());
  m_Batch.Flush();
  EXPECT_EQ(Triangles(uMark), 2 * (4 * kQuadsInABatch + 1));
}

TEST_F(SpriteBatch, AFullRunTableFlushesAndLosesNothing) {
  const size_t uMark = Mark();
  for (int i = 0; i < cSpriteBatch::kMaxRuns; ++i) AddQuads(1, i % 2 ? m_pB.get() : m_pA.get());
  EXPECT_EQ(m_Batch.GetRunCount(), cSpriteBatch::kMaxRuns);
  EXPECT_EQ(DrawCalls(uMark), 0);
  AddQuads(1, m_pA.get());  // the 501st run
  EXPECT_EQ(DrawCalls(uMark), cSpriteBatch::kMaxRuns);
  ASSERT_EQ(m_Batch.GetRunCount(), 1);
  EXPECT_EQ(m_Batch.GetRun(0).m_iFirst, 0);
  // Starts at 1 because the quad above is number 0 of the next 700. These fill the table once
  // more, so the draw calls are 500 + 500 + 200 = 1200.
  for (int i = 1; i < 700; ++i) AddQuads(1, i % 2 ? m_pB.get() : m_pA.get());
  m_Batch.Flush();
  EXPECT_EQ(DrawCalls(uMark), 1200);
  EXPECT_EQ(Triangles(uMark), 2400);
}

// Clearing is left to the caller: two flushes of 4 quads draw 2 * 4 * 2 = 16 triangles.
TEST_F(SpriteBatch, FlushKeepsTheBatch) {
  AddQuads(4, m_pA.get());
  const size_t uMark = Mark();
  m_Batch.Flush();
  m_Batch.Flush();
  EXPECT_EQ(DrawCalls(uMark), 2);
  EXPECT_EQ(Triangles(uMark), 16);
}

// An untextured run after a textured one has to unbind, or it would be drawn with the texture of
// the run before.
TEST_F(SpriteBatch, RunsBindTheirTextureAndUntexturedRunsUnbind) {
  AddQuads(1, m_pA.get());
  AddQuads(1, nullptr);
  AddQuads(1, m_pB.get());
  const size_t uMark = Mark();
  m_Batch.Flush();
  std::vector<uint32_t> vBound;
  for (const tDeviceCall& call : CallsSince(uMark))
    if (call.m_eKind == kCallSetTexture) vBound.push_back(call.m_aArgs[1]);
  ASSERT_EQ(vBound.size(), 3u);
  EXPECT_NE(vBound[0], 0u);
  EXPECT_EQ(vBound[1], 0u);
  EXPECT_NE(vBound[2], 0u);
  EXPECT_NE(vBound[2], vBound[0]);
}

// m_pA is drawn first so that a texture is bound; the second run must replace it with none instead
// of inheriting it.
TEST_F(SpriteBatch, ATextureWithoutDeviceTextureDrawsUntextured) {
  const auto pLazy = cTexture::CreateFromFile("lazy", cPath("/nowhere/lazy.png"));
  AddQuads(1, m_pA.get());
  AddQuads(1, pLazy.get());
  const size_t uMark = Mark();
  m_Batch.Flush();
  EXPECT_EQ(DrawCalls(uMark), 2);
  EXPECT_EQ(m_pDevice->GetTexture(0), nullptr);
}

// Zero and negative counts return null quietly, while a count beyond the limit is also logged.
// kMaxVertices itself is already one too many, and a refused request opens no run. A granted one
// counts at once, before a vertex is written.
TEST_F(SpriteBatch, ReserveRefusesWhatCanNeverFit) {
  EXPECT_EQ(m_Batch.Reserve(m_pA.get(), 0), nullptr);
  EXPECT_EQ(m_Batch.Reserve(m_pA.get(), -6), nullptr);
  EXPECT_EQ(m_Log->Count("cSpriteBatch", "Reserve. %i vertices do not fit in a batch"), 0);
  EXPECT_EQ(m_Batch.Reserve(m_pA.get(), cSpriteBatch::kMaxVertices), nullptr);
  EXPECT_EQ(m_Log->Count("cSpriteBatch", "Reserve. %i vertices do not fit in a batch"), 1);
  EXPECT_EQ(m_Batch.GetRunCount(), 0);
  EXPECT_NE(m_Batch.Reserve(m_pA.get(), cSpriteBatch::kMaxVertices - 1), nullptr);
  EXPECT_EQ(m_Batch.GetVertexCount(), cSpriteBatch::kMaxVertices - 1);
}

// Two reserved vertices still form a run, but Flush passes over it, so the renderer gets no empty
// draw to complain about.
TEST_F(SpriteBatch, NoEmptyDrawsAreSent) {
  AddQuads(1, m_pA.get());
  m_Batch.Reserve(m_pB.get(), 2);  // vertices that make no triangle
  const size_t uMark = Mark();
  m_Batch.Flush();
  EXPECT_EQ(DrawCalls(uMark), 1);
  EXPECT_EQ(m_Log->Count("cRender", "Trying to draw empty primitive."), 0);
}

// Nothing can draw the full batch here, yet it must still be emptied for the extra quad, which
// leaves 6 vertices. The last Flush has only to return.
TEST_F(SpriteBatch, WithoutRendererAFullBatchStillGoesOn) {
  g_pRender->ReleaseDevice();
  DestroyDeviceSystem();
  DestroyRender();
  AddQuads(kQuadsInABatch + 1, m_pA.get());
  EXPECT_EQ(m_Batch.GetVertexCount(), 6);
  m_Batch.Flush();
}

TEST_F(SpriteBatch, SharedBatchCreationAndDestruction) {
  cSpriteBatch* pBatch = CreateSpriteBatch();
  ASSERT_NE(pBatch, nullptr);
  EXPECT_EQ(pBatch->GetRunCount(), 0);
  // Takes the pointer by reference and sets it to null.
  DestroySpriteBatch(pBatch);
  EXPECT_EQ(pBatch, nullptr);
}

}  // namespace
}  // namespace qel::test
