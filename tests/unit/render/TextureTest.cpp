// Textures on the recording device: creation from images, formats, release and recreation, file
// textures and their lazy loading, replacement, the registry and the dump line.
#include <numeric>

#include "engine/render/Texture.h"
#include "engine/resources/DataManager.h"
#include "engine/resources/Image.h"
#include "tests/unit/render/RenderFixture.h"

namespace qel::test {
namespace {

// Log lines are counted by their format string before the name is filled in, so this must match
// the logged format exactly.
constexpr const char* kCantCreate = "OnCreateContext '%s'. Can't create texture";

// An image whose bytes count up from a seed, level by level.
cImage MakeImage(int iFormat, int iWidth, int iHeight, int iLevels, uint8_t uSeed = 1) {
  // Level i starts at uSeed + 37 * i, cut to a byte: with seed 1, level 0 starts at 1 and level 1
  // at 38. Levels that were swapped or copied twice would therefore differ.
  cImage image(iFormat, iWidth, iHeight, iLevels);
  for (int i = 0; i < image.GetLevelCount(); ++i) {
    uint8_t* p = image.GetLevel(i);
    std::iota(p, p + image.GetLevelSize(i), static_cast<uint8_t>(uSeed + 37 * i));
  }
  return image;
}

std::vector<uint8_t> LevelBytes(const cImage& image, int iLevel) {
  const uint8_t* p = image.GetLevel(iLevel);
  return std::vector<uint8_t>(p, p + image.GetLevelSize(iLevel));
}

// The cast holds only on the recording device, and the texture must have a device texture: null is
// not checked here, so tests assert it first where it may be missing.
const cRecordingTexture& DeviceTextureOf(const cTexture& texture) {
  return *static_cast<const cRecordingTexture*>(texture.GetDeviceTexture()->m_pTexture);
}

class Texture : public RenderFixture {
 protected:
  // The base setup comes first, as StartDevice builds on it. Every test thus begins with a working
  // device, and those that need none release it themselves.
  void SetUp() override {
    RenderFixture::SetUp();
    StartDevice();
  }
  // The registry is cleared before the base fixture is torn down, so textures held only by the
  // registry release their device textures while the device is still there.
  void TearDown() override {
    ClearTextureMap();
    RenderFixture::TearDown();
  }

  int CantCreateCount() const { return m_Log->Count("cTexture", kCantCreate); }

  cTempFolder m_Folder;
};

TEST_F(Texture, FromImageMakesTheDeviceTextureAndFreesTheImage) {
  const cImage image = MakeImage(kFormatR8G8B8A8, 4, 2, 1);
  const auto pTexture = cTexture::CreateFromImage("sprites", image);
  ASSERT_NE(pTexture->GetDeviceTexture(), nullptr);
  // Once the device holds the pixels, the copy in memory is dropped; GetImage is non-null only
  // while the pixels wait for a device.
  EXPECT_EQ(pTexture->GetImage(), nullptr);
  const cRecordingTexture& device = DeviceTextureOf(*pTexture);
  EXPECT_EQ(device.GetWidth(), 4);
  EXPECT_EQ(device.GetHeight(), 2);
  EXPECT_EQ(device.GetLevelCount(), 1);
  EXPECT_EQ(device.GetFormat(), tFormat::kFormatA8R8G8B8);
  // The two format names list the channels in a different order, yet the bytes must arrive
  // unchanged.
  EXPECT_EQ(device.GetLevel(0), LevelBytes(image, 0));
  // A single level gets the plain linear filter; the mipmap test below expects another one for
  // several levels.
  EXPECT_EQ(pTexture->GetDeviceTexture()->m_iFilter, kFilterKindLinear);
  EXPECT_EQ(pTexture->GetDeviceTexture()->m_uAddress, kAddressWrap);
  EXPECT_EQ(FindTexture("sprites"), pTexture);
}

struct tFormatCase {
  int m_iImageFormat;
  tFormat m_eDevice;  // unknown: no device texture
};

// Each row of the table runs as a test of its own, with a fresh device, log and registry, so
// counting from zero is right.
class TextureFormats : public Texture, public ::testing::WithParamInterface<tFormatCase> {};

TEST_P(TextureFormats, ImageFormatGivesItsDeviceFormat) {
  const tFormatCase& test = GetParam();
  const auto pTexture = cTexture::CreateFromImage("t", MakeImage(test.m_iImageFormat, 8, 8, 1));
  // The image is freed in both outcomes, also when its format has no device counterpart.
  EXPECT_EQ(pTexture->GetImage(), nullptr);
  if (test.m_eDevice == tFormat::kFormatUnknown) {
    EXPECT_EQ(pTexture->GetDeviceTexture(), nullptr);
    ASSERT_EQ(CantCreateCount(), 1);
    EXPECT_EQ(m_Log->m_vLines.back().m_sText, "OnCreateContext 't'. Can't create texture");
    EXPECT_EQ(m_Log->m_vLines.back().m_sColour, kLogWarning);
  } else {
    ASSERT_NE(pTexture->GetDeviceTexture(), nullptr);
    EXPECT_EQ(DeviceTextureOf(*pTexture).GetFormat(), test.m_eDevice);
    EXPECT_EQ(CantCreateCount(), 0);
  }
}

// Formats without a device counterpart, such as R4G4B4A4 and the PVRTC ones, expect the unknown
// format and so the warning. R8G8B8 and R8G8B8X8 share one device format, because three-byte
// pixels are widened on the way.
INSTANTIATE_TEST_SUITE_P(
    Table, TextureFormats,
    ::testing::Values(tFormatCase{tPixelFormat::kFormatUnknown, tFormat::kFormatUnknown},
                      tFormatCase{tPixelFormat::kFormatL8, tFormat::kFormatL8},
                      tFormatCase{tPixelFormat::kFormatL8A8, tFormat::kFormatA8L8},
                      tFormatCase{tPixelFormat::kFormatR5G6B5, tFormat::kFormatR5G6B5},
                      tFormatCase{tPixelFormat::kFormatR8G8B8, tFormat::kFormatX8R8G8B8},
                      tFormatCase{tPixelFormat::kFormatR4G4B4A4, tFormat::kFormatUnknown},
                      tFormatCase{tPixelFormat::kFormatR8G8B8X8, tFormat::kFormatX8R8G8B8},
                      tFormatCase{tPixelFormat::kFormatR8G8B8A8, tFormat::kFormatA8R8G8B8},
                      tFormatCase{tPixelFormat::kFormatDXT1, tFormat::kFormatDXT1},
                      tFormatCase{tPixelFormat::kFormatDXT3, tFormat::kFormatDXT3},
                      tFormatCase{tPixelFormat::kFormatDXT5, tFormat::kFormatDXT5},
                      tFormatCase{tPixelFormat::kFormatPVRTC2_RGB, tFormat::kFormatUnknown},
                      tFormatCase{tPixelFormat::kFormatPVRTC2_RGBA, tFormat::kFormatUnknown},
                      tFormatCase{tPixelFormat::kFormatPVRTC4_RGB, tFormat::kFormatUnknown},
                      tFormatCase{tPixelFormat::kFormatPVRTC4_RGBA, tFormat::kFormatUnknown}));

// A size of 0 x 0 is raised to 1 x 1, so the device is never asked for an empty texture here. One
// pixel of four bytes is left, all of them zero.
TEST_F(Texture, EmptyImageGivesAOneByOneTexture) {
  const auto pTexture = cTexture::CreateFromImage("empty", cImage(kFormatR8G8B8A8, 0, 0, 1));
  ASSERT_NE(pTexture->GetDeviceTexture(), nullptr);
  const cRecordingTexture& device = DeviceTextureOf(*pTexture);
  EXPECT_EQ(device.GetWidth(), 1);
  EXPECT_EQ(device.GetHeight(), 1);
  EXPECT_EQ(device.GetLevel(0), std::vector<uint8_t>(4, 0));  // transparent black
}

TEST_F(Texture, ThreeBytePixelsGainAnOpaqueFourthByte) {
  const cImage image = MakeImage(tPixelFormat::kFormatR8G8B8, 2, 2, 1);
  const auto pTexture = cTexture::CreateFromImage("rgb", image);
  // The image holds 2 x 2 x 3 = 12 bytes counting from 1; a 255 follows each group of three,
  // giving 16 bytes.
  const std::vector<uint8_t> vExpected = {1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 255};
  EXPECT_EQ(DeviceTextureOf(*pTexture).GetLevel(0), vExpected);
  ReleaseDeviceTextures();
  ASSERT_NE(pTexture->GetImage(), nullptr);
  // The pixels come back from the device texture, so the kept image has the widened format and not
  // the three-byte one it was made from.
  EXPECT_EQ(pTexture->GetImage()->GetFormatId(), tPixelFormat::kFormatR8G8B8X8);
  EXPECT_EQ(LevelBytes(*pTexture->GetImage(), 0), vExpected);
}

TEST_F(Texture, SecondCreateContextLogsAndChangesNothing) {
  const auto pTexture = cTexture::CreateFromImage("t", MakeImage(kFormatR8G8B8A8, 2, 2, 1));
  // The pointer and the call mark are taken before the second call, to show that the old device
  // texture stays and no new one is requested.
  const tDeviceTexture* pDevice = pTexture->GetDeviceTexture();
  const size_t uMark = Mark();
  EXPECT_FALSE(pTexture->OnCreateContext());
  EXPECT_EQ(m_Log->Count("cTexture", "OnCreateContext '%s'. Device texture already exist."), 1);
  EXPECT_EQ(pTexture->GetDeviceTexture(), pDevice);
  EXPECT_EQ(CountSince(uMark, kCallCreateTexture), 0);
}

TEST_F(Texture, ReleasedAndRecreatedTextureKeepsItsPixels) {
  const cImage image = MakeImage(kFormatR8G8B8A8, 8, 4, 1, 9);
  const auto pTexture = cTexture::CreateFromImage("t", image);
  // The release reads the pixels back into an image before the device texture goes. The texture is
  // then in the state it would have had without a device, and recreation can use the same path.
  ReleaseDeviceTextures();
  EXPECT_EQ(pTexture->GetDeviceTexture(), nullptr);
  ASSERT_NE(pTexture->GetImage(), nullptr);
  EXPECT_EQ(LevelBytes(*pTexture->GetImage(), 0), LevelBytes(image, 0));
  // The size must still be known with no device texture present.
  EXPECT_EQ(pTexture->GetWidth(), 8);
  RecreateDeviceTextures();
  ASSERT_NE(pTexture->GetDeviceTexture(), nullptr);
  EXPECT_EQ(DeviceTextureOf(*pTexture).GetLevel(0), LevelBytes(image, 0));
  // Recreation hands the pixels over again and frees the image, so a texture holds them in one
  // place at a time.
  EXPECT_EQ(pTexture->GetImage(), nullptr);
  EXPECT_EQ(m_Log->Count("cTexture", "OnDeleteContext '%s'. Device texture not found."), 0);
}

TEST_F(Texture, TexturesSurviveANewDevice) {
  const cImage image = MakeImage(tPixelFormat::kFormatL8A8, 4, 4, 1);
  const auto pTexture = cTexture::CreateFromImage("t", image);
  // The order matters: the pixels live only in the device texture, so they must be read back while
  // the old device still exists.
  ReleaseDeviceTextures();  // what the engine core does before the device goes
  g_pRender->ReleaseDevice();
  ASSERT_TRUE(CreateDevice(&m_iWindow));
  g_pRender->SetHardwareDefaults();
  RecreateDeviceTextures();
  ASSERT_NE(pTexture->GetDeviceTexture(), nullptr);
  EXPECT_EQ(DeviceTextureOf(*pTexture).GetLevel(0), LevelBytes(image, 0));
}

TEST_F(Texture, MipmappedImageFillsEveryLevelWithItsOwnData) {
  // Halving each side down to one gives the four levels 8x4, 4x2, 2x1 and 1x1.
  const cImage image = MakeImage(kFormatR8G8B8A8, 8, 4, 4);
  ASSERT_EQ(image.GetLevelCount(), 4);
  const auto pTexture = cTexture::CreateFromImage("mips", image);
  const cRecordingTexture& device = DeviceTextureOf(*pTexture);
  ASSERT_EQ(device.GetLevelCount(), 4);
  EXPECT_EQ(pTexture->GetDeviceTexture()->m_iFilter, kFilterKindMipPoint);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(device.GetLevel(i), LevelBytes(image, i)) << "level " << i;
  ReleaseDeviceTextures();
  // All levels must survive the way back too, since reading back only the first would lose the
  // smaller ones at a device change.
  ASSERT_EQ(pTexture->GetImage()->GetLevelCount(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(LevelBytes(*pTexture->GetImage(), i), LevelBytes(image, i)) << i;
}

TEST_F(Texture, CompressedLevelsCopyByBlockRows) {
  // DXT5 stores each 4x4 block in 16 bytes, so 8x8 pixels are two block rows of 32 bytes. Copying
  // by pixel rows would read eight rows instead of two.
  const cImage image = MakeImage(tPixelFormat::kFormatDXT5, 8, 8, 1);
  const auto pTexture = cTexture::CreateFromImage("dxt", image);
  EXPECT_EQ(DeviceTextureOf(*pTexture).GetLevel(0), LevelBytes(image, 0));
  ReleaseDeviceTextures();
  EXPECT_EQ(LevelBytes(*pTexture->GetImage(), 0), LevelBytes(image, 0));
}

TEST_F(Texture, WithoutDeviceTheImageWaitsForRecreation) {
  g_pRender->ReleaseDevice();
  const cImage image = MakeImage(kFormatR8G8B8A8, 2, 2, 1);
  const auto pTexture = cTexture::CreateFromImage("early", image);
  EXPECT_EQ(pTexture->GetDeviceTexture(), nullptr);
  ASSERT_NE(pTexture->GetImage(), nullptr);
  // Having no device is not a failure: nothing is attempted, so nothing is logged and the image is
  // kept for later.
  EXPECT_EQ(CantCreateCount(), 0);
  ASSERT_TRUE(CreateDevice(&m_iWindow));
  RecreateDeviceTextures();
  ASSERT_NE(pTexture->GetDeviceTexture(), nullptr);
  EXPECT_EQ(DeviceTextureOf(*pTexture).GetLevel(0), LevelBytes(image, 0));
}

TEST_F(Texture, FailedDeviceTextureLeavesTheTextureEmpty) {
  // From here on the recording device answers texture creation with a failure, although the format
  // itself is supported.
  m_pDevice->FailCalls(kCallCreateTexture, kDeviceFailed);
  const auto pTexture = cTexture::CreateFromImage("t", MakeImage(kFormatR8G8B8A8, 2, 2, 1));
  EXPECT_EQ(pTexture->GetDeviceTexture(), nullptr);
  // Unlike the case without a device, a failed creation does not keep the image, so this texture
  // has no pixels left to try again with.
  EXPECT_EQ(pTexture->GetImage(), nullptr);
  EXPECT_EQ(CantCreateCount(), 1);
}

TEST_F(Texture, DestroyingATextureReleasesItsDeviceTexture) {
  // The returned pointer is dropped, which leaves the registry as the only owner; unregistering
  // then destroys the texture and releases its device texture.
  cTexture::CreateFromImage("t", MakeImage(kFormatR8G8B8A8, 2, 2, 1));
  const size_t uMark = Mark();
  UnregisterTexture("t");
  EXPECT_EQ(CountSince(uMark, kCallReleaseTexture), 1);
  EXPECT_EQ(FindTexture("t"), nullptr);
}

// The later texture takes over the name and the map does not grow. The path need not exist, as
// creating a file texture opens nothing.
TEST_F(Texture, ARegisteredNameIsReplaced) {
  const auto pFirst = cTexture::CreateFromImage("t", MakeImage(kFormatR8G8B8A8, 2, 2, 1));
  const auto pSecond = cTexture::CreateFromFile("t", cPath("/nowhere/t.png"));
  EXPECT_EQ(FindTexture("t"), pSecond);
  EXPECT_EQ(GetTextureMap().size(), 1u);
}

TEST_F(Texture, RegistryIsInNameOrder) {
  // The names are added out of order, so the sorted result comes from the map and not from the
  // insertion.
  for (const char* pName : {"m", "b", "z", "a"}) cTexture::CreateFromFile(pName, cPath("/nowhere/x.png"));
  std::string sNames;
  for (const auto& entry : GetTextureMap()) sNames += entry.first;
  EXPECT_EQ(sNames, "abmz");
  ClearTextureMap();
  EXPECT_TRUE(GetTextureMap().empty());
}

TEST_F(Texture, AddressModeReachesTheDeviceTexture) {
  const auto pTexture = cTexture::CreateFromImage("t", MakeImage(kFormatR8G8B8A8, 2, 2, 1));
  pTexture->SetAddressMode(kAddressClamp);
  EXPECT_EQ(pTexture->GetDeviceTexture()->m_uAddress, kAddressClamp);
  // The new device texture would start with the wrap mode, as in the first test. Clamp must
  // therefore be remembered by the texture itself and applied again.
  ReleaseDeviceTextures();
  RecreateDeviceTextures();
  EXPECT_EQ(pTexture->GetDeviceTexture()->m_uAddress, kAddressClamp);
}

// File textures read a PNG written for the test.
class FileTexture : public Texture {
 protected:
  // The tests compare with what ReadImage gives for the file rather than with the image written,
  // so they do not depend on the format the reader picks.
  void SetUp() override {
    Texture::SetUp();
    m_Path = cPath(m_Folder / "picture.png");
    cImage image = MakeImage(kFormatR8G8B8A8, 4, 4, 1);
    ASSERT_EQ(cDataManager::WritePNG(image, m_Path), kReadDone);
    ASSERT_EQ(cDataManager::ReadImage(&m_Expected, m_Path), kReadDone);
  }

  cPath m_Path;
  cImage m_Expected;  // what ReadImage makes of the file
};

TEST_F(FileTexture, NothingIsReadUntilRequested) {
  const auto pTexture = cTexture::CreateFromFile("picture", m_Path);
  EXPECT_FALSE(pTexture->IsLoadRequested());
  EXPECT_EQ(pTexture->GetDeviceTexture(), nullptr);
  // Apply returns false when the loaded state already fits the request, here not loaded and not
  // requested.
  EXPECT_FALSE(pTexture->Apply());
  EXPECT_EQ(pTexture->GetDeviceTexture(), nullptr);
}

TEST_F(FileTexture, ApplyLoadsAndUnloadsWithTheRequest) {
  const auto pTexture = cTexture::CreateFromFile("picture", m_Path);
  // Setting the request loads nothing by itself; the next Apply does the work and returns true
  // because it had something to do.
  pTexture->SetLoadRequested(true);
  EXPECT_TRUE(pTexture->Apply());
  ASSERT_NE(pTexture->GetDeviceTexture(), nullptr);
  EXPECT_EQ(DeviceTextureOf(*pTexture).GetLevel(0), LevelBytes(m_Expected, 0));
  EXPECT_EQ(pTexture->GetImage(), nullptr);
  EXPECT_FALSE(pTexture->Apply());  // in line already
  pTexture->SetLoadRequested(false);
  EXPECT_TRUE(pTexture->Apply());
  EXPECT_EQ(pTexture->GetDeviceTexture(), nullptr);
  // Its pixels can be read from the file again, so an unload does not read them back from the
  // device as it would for an image texture.
  EXPECT_EQ(pTexture->GetImage(), nullptr);  // a file texture keeps no pixels
  EXPECT_FALSE(pTexture->Apply());
}

TEST_F(FileTexture, AMissingFileIsLoggedAndTriedAgain) {
  const auto pTexture = cTexture::CreateFromFile("gone", cPath(m_Folder / "gone.png"));
  pTexture->SetLoadRequested(true);
  // True means that a load was attempted, not that it succeeded.
  EXPECT_TRUE(pTexture->Apply());
  EXPECT_EQ(pTexture->GetDeviceTexture(), nullptr);
  ASSERT_EQ(m_Log->Count("cTexture", "Apply can't load texture: %s"), 1);
  // The "/" binds before the "+", so the folder path is joined first and the text is then put in
  // front of it.
  EXPECT_EQ(m_Log->m_vLines.back().m_sText, "Apply can't load texture: " + m_Folder / "gone.png");
  // The request stays set after a failure, so each further Apply tries the file again and logs one
  // more line.
  EXPECT_TRUE(pTexture->IsLoadRequested());
  EXPECT_TRUE(pTexture->Apply());
  EXPECT_EQ(m_Log->Count("cTexture", "Apply can't load texture: %s"), 2);
}

TEST_F(FileTexture, ReleaseDropsAndRecreationReloadsOnlyRequestedFiles) {
  // Both textures read the same file and differ only in the request, so the request alone decides
  // which one comes back.
  const auto pWanted = cTexture::CreateFromFile("wanted", m_Path);
  const auto pIdle = cTexture::CreateFromFile("idle", m_Path);
  pWanted->SetLoadRequested(true);
  pWanted->Apply();
  ReleaseDeviceTextures();
  EXPECT_EQ(pWanted->GetDeviceTexture(), nullptr);
  // No image is kept over the release; the pixels checked after the recreation must come from the
  // file.
  EXPECT_EQ(pWanted->GetImage(), nullptr);
  RecreateDeviceTextures();
  ASSERT_NE(pWanted->GetDeviceTexture(), nullptr);
  EXPECT_EQ(DeviceTextureOf(*pWanted).GetLevel(0), LevelBytes(m_Expected, 0));
  EXPECT_EQ(pIdle->GetDeviceTexture(), nullptr);
  // The idle texture had no device texture at the release either, but without a request that is no
  // reason for a warning.
  EXPECT_EQ(m_Log->Count("cTexture", "OnDeleteContext '%s'. Device texture not found."), 0);
}

// A requested texture without a device texture at a release: one still waiting for its load (a quit
// in a scene's loading mode) has lost nothing; one whose device texture went before and was not made
// again is missing it.
TEST_F(FileTexture, ReleasingARequestedTextureWarnsOnlyWhenItsDeviceTextureWentBefore) {
  struct tCase {
    const char* m_pName;
    bool m_bLoaded;         // loaded before the releases
    int m_iReleases;        // ReleaseDeviceTextures calls in a row
    bool m_bRequestedAnew;  // the request cleared and set again between the releases
    int m_iWarnings;
  };
  const tCase kCases[] = {
      {"never loaded", false, 1, false, 0},
      {"never loaded, released twice", false, 2, false, 0},
      {"loaded, released once", true, 1, false, 0},
      {"loaded, released twice", true, 2, false, 1},
      {"loaded, released, requested anew, released", true, 2, true, 0},
  };
  for (const tCase& c : kCases) {
    SCOPED_TRACE(c.m_pName);
    // The log is shared by all the cases, so only lines from this index on belong to the current
    // one.
    const size_t uLines = m_Log->m_vLines.size();
    // The same name is registered in each pass, so the texture of the pass before is replaced and
    // takes no part in the releases.
    const auto pTexture = cTexture::CreateFromFile("picture", m_Path);
    pTexture->SetLoadRequested(true);
    if (c.m_bLoaded) {
      ASSERT_TRUE(pTexture->Apply());
    }
    // For "loaded, released twice", the first release takes the device texture and the second
    // finds it gone, which gives the one warning.
    for (int i = 0; i < c.m_iReleases; ++i) {
      // Clearing and setting the request between the two releases makes the texture one that waits
      // for its load again, so the second release stays silent.
      if (i > 0 && c.m_bRequestedAnew) {
        pTexture->SetLoadRequested(false);
        pTexture->SetLoadRequested(true);
      }
      ReleaseDeviceTextures();
    }
    int iWarnings = 0;
    // The comparison adds 1 for a matching format string and 0 for any other line.
    for (size_t i = uLines; i < m_Log->m_vLines.size(); ++i)
      iWarnings += m_Log->m_vLines[i].m_sFormat == "OnDeleteContext '%s'. Device texture not found.";
    EXPECT_EQ(iWarnings, c.m_iWarnings);
    // Whatever was released, the device brings the requested picture back.
    RecreateDeviceTextures();
    EXPECT_NE(pTexture->GetDeviceTexture(), nullptr);
  }
}

TEST_F(FileTexture, ReplaceImageMakesItAnImageTexture) {
  const auto pTexture = cTexture::CreateFromFile("picture", m_Path);
  pTexture->SetLoadRequested(true);
  pTexture->Apply();
  const cImage image = MakeImage(kFormatR8G8B8A8, 2, 2, 1, 100);
  // The file's device texture gives way to one made from this image. The seed of 100 sets its
  // bytes apart from the file's.
  pTexture->ReplaceImage(&image);
  ASSERT_NE(pTexture->GetDeviceTexture(), nullptr);
  EXPECT_EQ(DeviceTextureOf(*pTexture).GetLevel(0), LevelBytes(image, 0));
  // The path and the request are both cleared; otherwise a later Apply or recreation could bring
  // the old picture back from the file.
  EXPECT_TRUE(pTexture->GetFilePath().IsEmpty());
  EXPECT_FALSE(pTexture->IsLoadRequested());
  ReleaseDeviceTextures();  // now its pixels are kept
  ASSERT_NE(pTexture->GetImage(), nullptr);
  EXPECT_EQ(LevelBytes(*pTexture->GetImage(), 0), LevelBytes(image, 0));
  // Null empties the texture: both the kept image and the device texture go, and no new one is
  // made.
  pTexture->ReplaceImage(nullptr);
  EXPECT_EQ(pTexture->GetImage(), nullptr);
  EXPECT_EQ(pTexture->GetDeviceTexture(), nullptr);
}

// The strings are the texts expected in the columns of the line, and m_uBytes is the number that
// goes with the memory text.
struct tDumpCase {
  int m_iFormat;
  int m_iWidth;
  int m_iHeight;
  const char* m_pSize;
  const char* m_pFormat;
  const char* m_pMemory;
  size_t m_uBytes;
};

class TextureDump : public Texture, public ::testing::WithParamInterface<tDumpCase> {};

TEST_P(TextureDump, LineShowsSizeFormatAndMemory) {
  const tDumpCase& test = GetParam();
  const auto pTexture =
      cTexture::CreateFromImage("dumped", MakeImage(test.m_iFormat, test.m_iWidth, test.m_iHeight, 1));
  // The start value of 99 occurs in no row, so a DumpLine that left its argument alone would be
  // noticed, also where 0 is expected.
  size_t uBytes = 99;
  const std::string sLine = pTexture->DumpLine(uBytes);
  EXPECT_EQ(sLine,
            Format("  %-40s | %10s | %15s | %s", "dumped", test.m_pSize, test.m_pFormat, test.m_pMemory));
  EXPECT_EQ(uBytes, test.m_uBytes);
}

// Memory is counted from the device texture: 128 x 128 x 4 = 65536 bytes, or 64.00 KB. The unit
// changes at 1024, as the rows with 1023 and 1024 bytes show. The R8G8B8 row has 2 x 2 x 4 = 16
// bytes because its pixels are widened. In the last row neither image nor device texture is left,
// so size and memory become dashes and the format a question mark.
INSTANTIATE_TEST_SUITE_P(
    Table, TextureDump,
    ::testing::Values(tDumpCase{kFormatR8G8B8A8, 128, 128, "128x128", "R8G8B8A8", "64.00 KB", 65536},
                      tDumpCase{kFormatR8G8B8A8, 512, 512, "512x512", "R8G8B8A8", "1.00 MB", 1048576},
                      tDumpCase{tPixelFormat::kFormatL8, 1023, 1, "1023x1", "L8", "1023 B", 1023},
                      tDumpCase{tPixelFormat::kFormatL8, 1024, 1, "1024x1", "L8", "1.00 KB", 1024},
                      tDumpCase{tPixelFormat::kFormatR8G8B8, 2, 2, "2x2", "R8G8B8X8", "16 B", 16},
                      tDumpCase{tPixelFormat::kFormatR4G4B4A4, 0, 0, "-", "?", "-", 0}));

TEST_F(Texture, DumpWithoutDeviceTextureShowsTheImage) {
  g_pRender->ReleaseDevice();
  // The width of 0 shows as 1, and the image supplies size and format while it waits. The memory
  // column stays a dash with 0 bytes, because only device textures count there.
  const auto pTexture = cTexture::CreateFromImage("waiting", cImage(tPixelFormat::kFormatL8A8, 0, 3, 1));
  size_t uBytes = 99;
  EXPECT_EQ(pTexture->DumpLine(uBytes), Format("  %-40s | %10s | %15s | %s", "waiting", "1x3", "L8A8", "-"));
  EXPECT_EQ(uBytes, 0u);
}

}  // namespace
}  // namespace qel::test
