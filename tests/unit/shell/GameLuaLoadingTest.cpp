/*
 * Checks the Lua functions that ask for textures, sounds, music and streams to be loaded. Most
 * calls only queue requests in the global loading lists, which the tests read as short strings
 * through Queued; updateTextures loads at once instead. SetUp points the static path at a
 * temporary folder, so the {StaticPath} in the scripts leads to files that the test wrote itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/resources/DataManager.h"
#include "engine/resources/Image.h"
#include "engine/util/PathValues.h"
#include "tests/support/TempFolder.h"
#include "tests/unit/shell/GameLuaFixture.h"

namespace qel::test {
namespace {

class GameLuaLoadingTest : public GameLuaFixture {
 protected:
  void SetUp() override {
    GameLuaFixture::SetUp();
    m_sSavedStaticPath = g_sStaticPath;
    // Global, so the old value is saved first and put back in TearDown.
    g_sStaticPath = m_Folder / "data";
  }
  void TearDown() override {
    g_sStaticPath = m_sSavedStaticPath;
    // updateTextures puts textures into a shared map, which would otherwise carry them into later
    // tests.
    ClearTextureMap();
    GameLuaFixture::TearDown();
  }

  // The queued requests as "kind:name.extension:param".
  static std::vector<std::string> Queued() {
    // The first number is the request kind: textures show as 0, sounds as 1, music as 2 and
    // streams as 3. A lazy texture a.png reads "0:a.png:1".
    std::vector<std::string> vQueued;
    for (const tLoadRequest& request : GetLoadingLists().GetQueued())
      vQueued.push_back(std::to_string(static_cast<int>(request.m_eKind)) + ":" + request.m_Path.GetName() +
                        "." + request.m_Path.GetExtension() + ":" + std::to_string(request.m_iParam));
    return vQueued;
  }

  void Folder(const std::string& sRelative) const {
    std::filesystem::create_directories(m_Folder / sRelative);
  }

  cTempFolder m_Folder;
  std::string m_sSavedStaticPath;
};

TEST_F(GameLuaLoadingTest, LoadTexturesQueuesOnlyExactLowerCaseExtensions) {
  // The files hold just an "x", which is enough because queueing goes by name and does not read
  // the contents.
  for (const char* pName : {"a.png", "b.PNG", "c.jpeg", "e.jpg", "f.pvr", "g.lua", "h.alpha"})
    m_Folder.Write(std::string("data/tex/") + pName, "x");
  // A folder with a matching name, to show that the scan takes files only.
  Folder("data/tex/d.png");
  Run("r = loadTextures('{StaticPath}/tex', true)");
  EXPECT_EQ(cScript::GetInt("r", -1), 0);
  // Of seven files and one folder three remain. b.PNG fails on its upper case, c.jpeg, g.lua and
  // h.alpha on their extensions.
  EXPECT_EQ(Queued(), (std::vector<std::string>{"0:a.png:1", "0:e.jpg:1", "0:f.pvr:1"}));
  const tLoadRequest& first = GetLoadingLists().GetQueued()[0];
  EXPECT_EQ(first.m_Path.GetFull(), m_Folder / "data/tex/a.png");
  GetLoadingLists().Clear();

  Run("loadTextures('{StaticPath}/tex/'); loadTextures('{StaticPath}/tex/', 1)");  // lazy only for true
  EXPECT_EQ(Queued().front(), "0:a.png:0");
  // Two scans of the same folder add three requests each: a repeated scan neither replaces the
  // queue nor drops duplicates.
  EXPECT_EQ(Queued().size(), 6u);
}

TEST_F(GameLuaLoadingTest, ScansOfAMissingFolderAnswerOneAndQueueNothing) {
  // The last call has no path at all and is answered with 1 like a missing folder.
  Run("a = loadTextures('{StaticPath}/none', false); b = loadSounds('{StaticPath}/none');"
      "c = loadStreams('{StaticPath}/none'); d = updateTextures('{StaticPath}/none'); e = loadTextures()");
  for (const char* pName : {"a", "b", "c", "d", "e"}) EXPECT_EQ(cScript::GetInt(pName, -1), 1) << pName;
  EXPECT_TRUE(GetLoadingLists().GetQueued().empty());
  // A missing folder is reported by the answer alone; nothing is logged.
  EXPECT_TRUE(m_Log->m_vLines.empty());
}

TEST_F(GameLuaLoadingTest, SoundScansTakeOggFilesOnly) {
  for (const char* pName : {"click.ogg", "loud.OGG", "tune.mp3"})
    m_Folder.Write(std::string("data/snd/") + pName, "x");
  Folder("data/snd/sub.ogg");
  Run("a = loadSounds('{StaticPath}/snd/'); b = loadStreams('{StaticPath}/snd/')");
  EXPECT_EQ(cScript::GetInt("a", -1), 0);
  EXPECT_EQ(cScript::GetInt("b", -1), 0);
  // The same file is queued once per scan: as a sound with parameter 1 and as a stream with
  // parameter 0.
  EXPECT_EQ(Queued(), (std::vector<std::string>{"1:click.ogg:1", "3:click.ogg:0"}));
}

struct tSoundCase {
  const char* m_pCall;
  int m_iAnswer;
  std::vector<std::string> m_vQueued;
};

TEST_F(GameLuaLoadingTest, SingleSoundMusicAndStreamRequests) {
  m_Folder.Write("data/music/theme.ogg", "x");
  m_Folder.Write("data/music/theme.xm", "x");
  Folder("data/music/dir.ogg");
  // The sound parameter loses its fraction, 2.7 giving 2, and is 1 when left out. loadSound
  // answers 1 for an upper-case extension or a folder but accepts a missing file. loadMusic and
  // loadStream answer 0 even when they queue nothing, so their answer does not tell whether a
  // request was made.
  const tSoundCase kCases[] = {
      {"loadSound('{StaticPath}/any/boom.ogg', 5)", 0, {"1:boom.ogg:5"}},  // not checked for existence
      {"loadSound('{StaticPath}/any/boom.ogg', 2.7)", 0, {"1:boom.ogg:2"}},
      {"loadSound('{StaticPath}/any/boom.ogg')", 0, {"1:boom.ogg:1"}},
      {"loadSound('{StaticPath}/any/boom.OGG', 3)", 1, {}},
      {"loadSound('{StaticPath}/music/dir.ogg', 3)", 1, {}},
      {"loadMusic('{StaticPath}/music/theme.ogg')", 0, {"2:theme.ogg:0"}},
      {"loadMusic('{StaticPath}/music/theme.xm')", 0, {}},
      {"loadMusic('{StaticPath}/music/dir.ogg')", 0, {}},
      {"loadMusic('{StaticPath}/music/missing.ogg')", 0, {}},
      {"loadStream('{StaticPath}/music/theme.ogg')", 0, {"3:theme.ogg:0"}},
      {"loadStream('{StaticPath}/music/dir.ogg')", 0, {}},
      {"excludeFromCompression('anything')", 0, {}},
  };
  for (const tSoundCase& test : kCases) {
    // Emptied for each case, so the queue holds what this one call added.
    GetLoadingLists().Clear();
    Run(std::string("r = ") + test.m_pCall);
    EXPECT_EQ(cScript::GetInt("r", -1), test.m_iAnswer) << test.m_pCall;
    EXPECT_EQ(Queued(), test.m_vQueued) << test.m_pCall;
  }
}

TEST_F(GameLuaLoadingTest, UpdateTexturesLoadsAtOnceWithoutQueueing) {
  std::filesystem::create_directories(m_Folder / "data/font/en");
  cImage image(kFormatR8G8B8, 2, 2, 1);
  ASSERT_EQ(cDataManager::WritePNG(image, cPath(m_Folder / "data/font/en/glyphs.png")), kReadDone);
  // A file that is no picture is passed over: the call still answers 0, and the good texture is
  // loaded.
  m_Folder.Write("data/font/en/broken.png", "not a picture");
  Run("r = updateTextures('{StaticPath}/font/en/')");
  EXPECT_EQ(cScript::GetInt("r", -1), 0);
  // The texture is found under its file name without folder or extension.
  const std::shared_ptr<cTexture> pTexture = FindTexture("glyphs");
  ASSERT_NE(pTexture, nullptr);
  EXPECT_EQ(pTexture->GetWidth(), 2);
  EXPECT_EQ(FindTexture("broken"), nullptr);
  EXPECT_TRUE(GetLoadingLists().GetQueued().empty());
}

TEST_F(GameLuaLoadingTest, TakeHandsOverInOrderAndEmpties) {
  Run("loadSound('a.ogg', 1); loadSound('b.ogg', 2)");
  // Take moves the requests out, so the queue must be empty afterwards and the same requests are
  // not handed over twice.
  const std::vector<tLoadRequest> vTaken = GetLoadingLists().Take();
  ASSERT_EQ(vTaken.size(), 2u);
  EXPECT_EQ(vTaken[0].m_Path.GetName(), "a");
  EXPECT_EQ(vTaken[1].m_iParam, 2);
  EXPECT_TRUE(GetLoadingLists().GetQueued().empty());
}

TEST_F(GameLuaLoadingTest, GetDataPathGivesTheStaticPath) {
  Run("p = getDataPath()");
  EXPECT_EQ(cScript::GetString("p", ""), m_Folder / "data");
}

}  // namespace
}  // namespace qel::test
