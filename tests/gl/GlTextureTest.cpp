// Managed textures on the OpenGL device: every format keeps its bytes, levels and resets.
#include "tests/gl/GlFixture.h"

namespace qel::test {
namespace {

using GlTexture = GlFixture;

// Fills a buffer with a repeatable byte sequence, so expected contents can be rebuilt instead of
// stored. Sums wrap at 256: seed 1 gives 16, 53, 90 and so on. Neighbouring bytes differ, which
// exposes shifted or swapped bytes, and another seed moves the whole sequence.
std::vector<uint8_t> Pattern(size_t uSize, int iSeed) {
  std::vector<uint8_t> vBytes(uSize);
  for (size_t i = 0; i < uSize; ++i) vBytes[i] = static_cast<uint8_t>(i * 37 + iSeed * 11 + 5);
  return vBytes;
}

// Replaces a whole level. The single copy ignores the pitch, so vBytes must hold the complete
// level with rows packed one after another. A failed ASSERT leaves only this helper; the calling
// test runs on.
void WriteLevel(cDeviceTexture* pTexture, int iLevel, const std::vector<uint8_t>& vBytes) {
  tLockedRect locked;
  ASSERT_EQ(pTexture->LockRect(iLevel, locked, kLockDiscard), kDeviceOk);
  std::memcpy(locked.m_pBits, vBytes.data(), vBytes.size());
  ASSERT_EQ(pTexture->UnlockRect(iLevel), kDeviceOk);
}

// Returns an empty vector when the lock fails, so a comparison with non-empty expected bytes fails
// in the caller. The bytes are copied out before the unlock, while the locked pointer may still be
// used.
std::vector<uint8_t> ReadLevel(cDeviceTexture* pTexture, int iLevel, size_t uSize) {
  tLockedRect locked;
  if (pTexture->LockRect(iLevel, locked, kLockReadOnly) != kDeviceOk) return {};
  std::vector<uint8_t> vBytes(locked.m_pBits, locked.m_pBits + uSize);
  pTexture->UnlockRect(iLevel);
  return vBytes;
}

TEST_F(GlTexture, EveryFormatKeepsItsBytes) {
  // The 4-bit and 5-bit formats are written with values they can hold exactly.
  const tFormat aFormats[] = {kFormatA8R8G8B8, kFormatX8R8G8B8, kFormatR5G6B5, kFormatA4R4G4B4,
                              kFormatA1R5G5B5, kFormatL8,       kFormatA8L8,   kFormatDXT1,
                              kFormatDXT3,     kFormatDXT5};
  for (tFormat eFormat : aFormats) {
    SCOPED_TRACE(static_cast<int>(eFormat));
    tDeviceTexture* pTexture = g_pRender->CreateTexture(8, 4, eFormat, 1, kAddressWrap);
    ASSERT_NE(pTexture, nullptr);
    // The device may not substitute another format, since the byte size and layout below follow
    // from the requested one.
    EXPECT_EQ(pTexture->m_pTexture->GetFormat(), eFormat);
    const size_t uSize = static_cast<size_t>(GetLevelByteSize(eFormat, 8, 4));
    const std::vector<uint8_t> vBytes = Pattern(uSize, eFormat);
    WriteLevel(pTexture->m_pTexture, 0, vBytes);
    EXPECT_EQ(ReadLevel(pTexture->m_pTexture, 0, uSize), vBytes);
    g_pRender->ReleaseTexture(pTexture);
  }
}

TEST_F(GlTexture, LockWithoutDiscardHoldsTheLevel) {
  tDeviceTexture* pTexture = g_pRender->CreateTexture(4, 4, kFormatA8R8G8B8, 1, kAddressWrap);
  const std::vector<uint8_t> vBytes = Pattern(64, 1);
  WriteLevel(pTexture->m_pTexture, 0, vBytes);
  tLockedRect locked;
  // With neither discard nor read-only, the lock has to expose the current bytes and keep what is
  // written to them.
  ASSERT_EQ(pTexture->m_pTexture->LockRect(0, locked, 0), kDeviceOk);
  // Four pixels of 4 bytes each make a row of 16 bytes.
  EXPECT_EQ(locked.m_iPitch, 16);
  // The pattern holds 201 (0xC9) at this index, so 0xEE is a real change.
  locked.m_pBits[5] = 0xEE;  // a partial change keeps the rest
  ASSERT_EQ(pTexture->m_pTexture->UnlockRect(0), kDeviceOk);
  std::vector<uint8_t> vExpected = vBytes;
  vExpected[5] = 0xEE;
  EXPECT_EQ(ReadLevel(pTexture->m_pTexture, 0, 64), vExpected);

  // One lock at a time, and only the locked level unlocks.
  ASSERT_EQ(pTexture->m_pTexture->LockRect(0, locked, kLockReadOnly), kDeviceOk);
  EXPECT_EQ(pTexture->m_pTexture->LockRect(0, locked, kLockReadOnly), kDeviceFailed);
  // The refused lock and this refused unlock must both leave the first lock in place, or the
  // unlock of level 0 after them would fail.
  EXPECT_EQ(pTexture->m_pTexture->UnlockRect(1), kDeviceFailed);
  EXPECT_EQ(pTexture->m_pTexture->UnlockRect(0), kDeviceOk);
  g_pRender->ReleaseTexture(pTexture);
}

TEST_F(GlTexture, MipmapChainLevels) {
  // A level count of 0 asks for the full chain, each side halving down to 1: 16 x 4, 8 x 2, 4 x 1,
  // 2 x 1, 1 x 1.
  tDeviceTexture* pTexture = g_pRender->CreateTexture(16, 4, kFormatA8R8G8B8, 0, kAddressWrap);
  ASSERT_NE(pTexture, nullptr);
  ASSERT_EQ(pTexture->m_pTexture->GetLevelCount(), 5);
  EXPECT_EQ(pTexture->m_iFilter, kFilterKindMipPoint);
  for (int iLevel = 0; iLevel < 5; ++iLevel) {
    int iWidth = 0, iHeight = 0;
    ASSERT_TRUE(pTexture->m_pTexture->GetLevelSize(iLevel, iWidth, iHeight));
    const size_t uSize = static_cast<size_t>(GetLevelByteSize(kFormatA8R8G8B8, iWidth, iHeight));
    // The level number is the seed, so data landing in the wrong level shows up. Reading starts
    // only after all five are written, which also catches a later write disturbing an earlier
    // level.
    WriteLevel(pTexture->m_pTexture, iLevel, Pattern(uSize, iLevel));
  }
  EXPECT_EQ(ReadLevel(pTexture->m_pTexture, 4, 4), Pattern(4, 4));    // 1 x 1
  EXPECT_EQ(ReadLevel(pTexture->m_pTexture, 2, 16), Pattern(16, 2));  // 4 x 1
  g_pRender->ReleaseTexture(pTexture);
}

TEST_F(GlTexture, TexturesSurviveAReset) {
  tDeviceTexture* pTexture = g_pRender->CreateTexture(4, 4, kFormatA8R8G8B8, 1, kAddressWrap);
  const std::vector<uint8_t> vBytes = Pattern(64, 3);
  WriteLevel(pTexture->m_pTexture, 0, vBytes);
  g_pRender->SetDeviceCheck(true);
  g_pRender->SetResetNeeded(true);
  // The Begin that meets the pending reset reports false, and the next one starts a frame; End
  // closes it before the level is read back.
  EXPECT_FALSE(g_pRender->Begin());
  EXPECT_TRUE(g_pRender->Begin());
  g_pRender->End();
  EXPECT_EQ(ReadLevel(pTexture->m_pTexture, 0, 64), vBytes);
  g_pRender->ReleaseTexture(pTexture);
}

// Refusal means a null result: for a zero width, an unknown format, a depth format, and a width of
// 1048576 texels.
TEST_F(GlTexture, ImpossibleTexturesAreRefused) {
  EXPECT_EQ(g_pRender->CreateTexture(0, 4, kFormatA8R8G8B8, 1, kAddressWrap), nullptr);
  EXPECT_EQ(g_pRender->CreateTexture(4, 4, kFormatUnknown, 1, kAddressWrap), nullptr);
  EXPECT_EQ(g_pRender->CreateTexture(4, 4, kFormatD16, 1, kAddressWrap), nullptr);
  EXPECT_EQ(g_pRender->CreateTexture(1 << 20, 4, kFormatA8R8G8B8, 1, kAddressWrap), nullptr);
}

TEST_F(GlTexture, TextureOutlivingItsDeviceIsSafe) {
  tDeviceTexture* pTexture = g_pRender->CreateTexture(4, 4, kFormatA8R8G8B8, 1, kAddressWrap);
  // The texture is made current first, so the device is released while still using it.
  g_pRender->SetTexture(pTexture);
  g_pRender->ReleaseDevice();
  tLockedRect locked;
  EXPECT_EQ(pTexture->m_pTexture->LockRect(0, locked, 0), kDeviceFailed);
  g_pRender->ReleaseTexture(pTexture);
}

}  // namespace
}  // namespace qel::test
