/*
 * Each test writes small pictures, alpha pictures and Lua descriptions to a scratch folder, then
 * loads them by path and checks what was registered. LoadTextureFile names the texture after the
 * file, while LoadTextureToMap puts the picture under a name the test gives. The results show up
 * in the texture registry, the sprite areas, the log and a Lua global that counts description
 * runs. This state is global, so the fixture empties it around each test. A description must find
 * its texture registered already, so the tests check the order of the two steps as well as their
 * results.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <lua.hpp>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/TextureFiles.h"
#include "engine/resources/DataManager.h"
#include "engine/resources/Image.h"
#include "engine/script/Script.h"
#include "game/shell/SpriteAreaLua.h"
#include "game/scene/SpriteAreas.h"
#include "tests/support/RecordingLog.h"
#include "tests/unit/resources/ImageFixtures.h"
#include "tests/unit/resources/ResourceTestKit.h"

namespace qel::test {
namespace {

// Pictures of different widths, so the one registered can be told apart.
std::vector<uint8_t> Png(int iWidth) {
  // One row of three-byte pixels: a width of 2 needs 2 x 3 = 6 bytes.
  return MakePng(
      {iWidth, 1, PNG_COLOR_TYPE_RGB, 8, std::vector<uint8_t>(static_cast<size_t>(iWidth) * 3, 0x80)});
}
std::vector<uint8_t> Jpeg(int iWidth, int iComponents = 3) {
  // Two rows with iComponents bytes per pixel. With one component it makes the grey picture that
  // serves as an alpha file.
  return MakeJpeg(iWidth, 2, iComponents,
                  std::vector<uint8_t>(static_cast<size_t>(iWidth) * 2 * iComponents, 0x40));
}

// A description that counts its runs and defines an area on the texture of the picture.
std::vector<uint8_t> Description(const std::string& sTexture) {
  // The global starts as nil, hence "runs or 0". The texture name is written into the script, so a
  // description can name a texture other than its own file, as locale.lua does with "gui".
  return Bytes(
      "runs = (runs or 0) + 1\n"
      "addTextureInfoExNodes(createTextureInfoEx('area_" +
      sTexture + "'), '" + sTexture + "', {{cu = 1, cv = 1, w = 8, h = 8}}, 0)\n");
}

class TextureFilesTest : public ::testing::Test {
 protected:
  // The script state must exist before the area functions are registered on it. The log is emptied
  // last, so lines from the setup do not count in the tests that check the number of lines.
  void SetUp() override {
    ASSERT_TRUE(CreateScript());
    RegisterSpriteAreaFunctions(g_pLuaState);
    GetSpriteAreas().Clear();
    m_Log->m_vLines.clear();
  }
  // Area views carry plain texture pointers, so the areas are emptied before the registry gives up
  // the textures.
  void TearDown() override {
    DestroyScript();
    GetSpriteAreas().Clear();
    ClearTextureMap();
  }

  int Runs() { return cScript::GetInt("runs", 0); }
  // -1 stands for an unregistered name, which no real width can equal.
  int TextureWidth(const std::string& sName) {
    const std::shared_ptr<cTexture> pTexture = FindTexture(sName);
    return pTexture ? pTexture->GetWidth() : -1;
  }

  cScopedRecordingLog m_Log;
  cScratchFolder m_Folder;
};

struct tFindCase {
  const char* m_pName;
  std::vector<const char*> m_vFiles;
  const char* m_pFound;  // extension found, "" for none
};

TEST_F(TextureFilesTest, PicturesAreFoundInTheOrderPngJpgPvr) {
  const tFindCase aCases[] = {
      {"png and jpg", {"a.png", "a.jpg"}, "png"},
      {"jpg and pvr", {"b.pvr", "b.jpg"}, "jpg"},
      {"pvr only", {"c.pvr"}, "pvr"},
      {"other types only", {"d.jpeg", "d.PNG", "d.lua"}, ""},
  };
  for (const tFindCase& c : aCases) {
    // The files of one case share a stem, so the last path written, cut at its last dot, serves
    // for all of them.
    std::string sBase;
    for (const char* pFile : c.m_vFiles) sBase = m_Folder.Write(pFile, {1, 2, 3});
    const cPath base(sBase.substr(0, sBase.find_last_of('.')));
    const cPath found = FindImageFile(base);
    EXPECT_EQ(found.GetExtension(), c.m_pFound) << c.m_pName;
    if (*c.m_pFound) {
      EXPECT_EQ(found.GetName(), base.GetName()) << c.m_pName;
    }
  }
}

// The widths 2 and 3 tell which of the two files was read, since both register as "a".
TEST_F(TextureFilesTest, TheNameLoadsThePngAndAnExtensionItsOwnFile) {
  m_Folder.Write("a.png", Png(2));
  m_Folder.Write("a.jpg", Jpeg(3));
  EXPECT_EQ(LoadTextureFile(cPath(m_Folder.Path("a")), false), kReadDone);
  EXPECT_EQ(TextureWidth("a"), 2);
  EXPECT_EQ(LoadTextureFile(cPath(m_Folder.Path("a.jpg")), false), kReadDone);
  EXPECT_EQ(TextureWidth("a"), 3);  // the same name: the later texture replaces the earlier
}

TEST_F(TextureFilesTest, TheDescriptionRunsOnceTheTextureIsRegistered) {
  m_Folder.Write("crew.png", Png(4));
  m_Folder.Write("crew.lua", Description("crew"));
  EXPECT_EQ(LoadTextureFile(cPath(m_Folder.Path("crew")), false), kReadDone);
  EXPECT_EQ(Runs(), 1);
  const tSpriteInfoEx view = GetSpriteAreas().GetSpriteInfoEx("area_crew", false);
  // The area's texture was looked up by name during the run, so this match proves that
  // registration came first.
  EXPECT_EQ(view.m_pTexture, FindTexture("crew").get());
  EXPECT_NE(view.m_pTexture, nullptr);
}

TEST_F(TextureFilesTest, ALazyLoadOpensNoPictureButRunsTheDescription) {
  m_Folder.Write("lazy.png", Bytes("not a picture at all"));  // reading it would fail
  m_Folder.Write("lazy.lua", Description("lazy"));
  EXPECT_EQ(LoadTextureFile(cPath(m_Folder.Path("lazy")), true), kReadDone);
  const std::shared_ptr<cTexture> pTexture = FindTexture("lazy");
  ASSERT_NE(pTexture, nullptr);
  EXPECT_EQ(pTexture->GetImage(), nullptr);
  EXPECT_EQ(pTexture->GetFilePath().GetFull(), m_Folder.Path("lazy.png"));
  // The texture is only registered with its path; it stays without pixels until something requests
  // the load.
  EXPECT_FALSE(pTexture->IsLoadRequested());
  EXPECT_EQ(Runs(), 1);
  EXPECT_EQ(GetSpriteAreas().GetSpriteInfoEx("area_lazy", false).m_pTexture, pTexture.get());
}

TEST_F(TextureFilesTest, AFailedReadRegistersNothingAndRunsNothing) {
  m_Folder.Write("bad.png", Bytes("not a picture at all"));
  m_Folder.Write("bad.lua", Description("bad"));
  // The file opens but holds no picture, which gives a different result from a file that is not
  // there.
  EXPECT_EQ(LoadTextureFile(cPath(m_Folder.Path("bad")), false), kReadEmpty);
  EXPECT_EQ(FindTexture("bad"), nullptr);
  EXPECT_EQ(Runs(), 0);
}

TEST_F(TextureFilesTest, ADescriptionWithoutPictureIsNeverRun) {
  m_Folder.Write("alone.lua", Description("alone"));
  // Both the bare name and the name with an extension must fail, whether lazy or not: a lazy load
  // also needs the picture to exist.
  for (const bool bLazy : {false, true}) {
    EXPECT_EQ(LoadTextureFile(cPath(m_Folder.Path("alone")), bLazy), kReadCannotOpen);
    EXPECT_EQ(LoadTextureFile(cPath(m_Folder.Path("alone.png")), bLazy), kReadCannotOpen);
  }
  EXPECT_EQ(LoadTextureToMap("alone", cPath(m_Folder.Path("alone"))), kReadCannotOpen);
  EXPECT_EQ(Runs(), 0);
  EXPECT_TRUE(m_Log->m_vLines.empty());
}

TEST_F(TextureFilesTest, TheAlphaPictureBesideAJpegGivesItsTransparency) {
  m_Folder.Write("glass.jpg", Jpeg(3));
  m_Folder.Write("glass.alpha", Jpeg(3, 1));
  EXPECT_EQ(LoadTextureFile(cPath(m_Folder.Path("glass")), false), kReadDone);
  const std::shared_ptr<cTexture> pTexture = FindTexture("glass");
  ASSERT_NE(pTexture, nullptr);
  ASSERT_NE(pTexture->GetImage(), nullptr);  // no device: the texture keeps its pixels
  // The JPEG has three components, so the fourth channel can only come from the .alpha file.
  EXPECT_EQ(pTexture->GetImage()->GetFormatId(), kFormatR8G8B8A8);
}

TEST_F(TextureFilesTest, AFailingDescriptionLeavesTheTextureRegistered) {
  m_Folder.Write("broken.png", Png(2));
  m_Folder.Write("broken.lua", Bytes("this is not Lua"));
  // The result speaks for the picture alone; the script error shows only in the log.
  EXPECT_EQ(LoadTextureFile(cPath(m_Folder.Path("broken")), false), kReadDone);
  EXPECT_NE(FindTexture("broken"), nullptr);
  EXPECT_EQ(m_Log->m_vLines.size(), 1u);  // the script host's line on the error
}

TEST_F(TextureFilesTest, LoadingToTheMapGivesTheNamedTextureTheNewPicture) {
  m_Folder.Write("first.png", Png(2));
  m_Folder.Write("locale.png", Png(5));
  // This description names "gui" although it lies beside locale.png. It runs on both loads below,
  // and at the first one no "gui" texture is registered yet.
  m_Folder.Write("locale.lua", Description("gui"));
  ASSERT_EQ(LoadTextureFile(cPath(m_Folder.Path("first")), false), kReadDone);
  const std::shared_ptr<cTexture> pBefore = FindTexture("first");
  EXPECT_EQ(LoadTextureToMap("first", cPath(m_Folder.Path("locale"))), kReadDone);
  EXPECT_EQ(FindTexture("first"), pBefore);  // the same texture, with the new picture
  EXPECT_EQ(TextureWidth("first"), 5);
  EXPECT_EQ(LoadTextureToMap("gui", cPath(m_Folder.Path("locale"))), kReadDone);
  EXPECT_EQ(TextureWidth("gui"), 5);
  EXPECT_EQ(Runs(), 2);
  // The second run came after "gui" was registered, so the area now points to it.
  EXPECT_EQ(GetSpriteAreas().GetSpriteInfoEx("area_gui", false).m_pTexture, FindTexture("gui").get());
}

}  // namespace
}  // namespace qel::test
