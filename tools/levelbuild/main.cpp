// levelbuild: level files from a readable text, and the text of a level file.
//   levelbuild build TEXT_FILE LEVEL_FILE   writes the level the text describes
//   levelbuild dump LEVEL_FILE TEXT_FILE    writes the text of a level file
// Exit codes: 0 done, 1 the input is wrong or a file cannot be read or written, 2 wrong arguments.
//
// The text has one statement a line; "#" starts a comment (outside quotes), blank lines are skipped:
//   version 301                 stream version (default 301)
//   level "001"                 level name (default "")
//   last_id 3                   the scene's id counter (default: the highest object id)
//   object TYPE ID FIELD=VALUE...
//   node X Y                    a node of the road object above it, in node order
// The header lines come before the first object, each at most once. An object line gives the type
// id (only types the scene's factory makes), a unique non-zero object id and the fields of its
// record, in any order; fields left out keep the value a new object has. The fields of a plain
// object (type 1): layer=0..9, name="", kind="", tag="", group=0, x=0, y=0, angle=0 (radians),
// scale_x=1, scale_y=1; the decoration, node, background, particle, comic and highlight objects
// (types 2 to 5, 13, 15, 16) and the level's game objects (buildings, build places, barriers, items,
// bonuses, the worker, the unit bases) have the same fields, the bird (type 6) adds home_x and home_y. A road
// (type 18) has only layer (default 4) and its node lines. Texts are in double quotes with the
// escapes \\ \" \t \n \r \xHH; numbers are bare.
// The world maps (the levels named "map" and "mapExtra") are built and read in the map scene, whose
// factory adds the level point (135), the road between the points (136), the destroyed spot (138)
// and the water (148), all with the plain fields.
//
// Objects are written layer by layer, in text order within a layer, as the scene saves them. The
// dump writes every field of every object, floats in their shortest exact form, an empty line
// before each object, in stream order: building its text gives the same bytes again, and the dump
// checks that before it writes the text.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Render.h"
#include "engine/resources/ByteStream.h"
#include "engine/resources/DataManager.h"
#include "engine/sound/Sound.h"
#include "engine/util/Log.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/SpriteAreas.h"
#include "tools/levelbuild/LevelText.h"

namespace levelbuild {
namespace {

constexpr const char* kStreamSender = "cBaseWidget::LoadLevel";  // the level stream reader's log sender
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// The engine's log on standard error, counting the warnings and errors (a damaged level file).
class cToolLog : public qel::cLog {
 public:
  cToolLog() : qel::cLog(qel::kVirtualWidth, qel::kVirtualHeight) {}
  void Message(const char* pSender, const char* pColour, const char* pFormat, const qel::cFormatArg& a1,
               const qel::cFormatArg& a2) override {
    // The tool loads no sprites: the objects' look-ups of their areas are no news, and not shown.
    if (std::strcmp(pSender, kLookUpWarningSender) == 0) return;
    // Nor sounds: an object that makes its sound when it is made finds none.
    if (std::strcmp(pSender, qel::kSoundSender) == 0) return;
    // Only the level stream's reader tells of damage: a preset the tool has not loaded is no fault of
    // the file.
    if (std::strcmp(pColour, qel::kLogInfo) != 0 && std::strcmp(pSender, kStreamSender) == 0) ++m_iProblems;
    qel::cLog::Message(pSender, pColour, pFormat, a1, a2);
  }
  int m_iProblems = 0;
};

int Fail(const std::string& sWhat) {
  std::fprintf(stderr, "levelbuild: %s\n", sWhat.c_str());
  return kExitFailed;
}

// The level stream of a text, through the scene's own writer.
bool BuildStream(const std::string& sText, const std::string& sSource, qel::cByteWriter& writer,
                 std::string& sError) {
  std::unique_ptr<cBaseWidget> pScene;
  int iVersion = kLevelVersion;
  if (!ReadLevelText(sText, sSource, pScene, iVersion, sError)) return false;
  pScene->SaveLevel(writer, iVersion);
  return true;
}

int Build(const std::string& sTextFile, const std::string& sLevelFile) {
  std::string sText, sError;
  if (qel::cDataManager::ReadText(&sText, qel::cPath(sTextFile)) != qel::kReadDone)
    return Fail("cannot read " + sTextFile);
  qel::cByteWriter writer;
  if (!BuildStream(sText, sTextFile, writer, sError)) return Fail(sError);
  if (qel::cDataManager::WriteBuffer(writer.GetData(), qel::cPath(sLevelFile), false) != qel::kReadDone)
    return Fail("cannot write " + sLevelFile);
  return 0;
}

int Dump(const std::string& sLevelFile, const std::string& sTextFile, cToolLog& log) {
  qel::cByteReader reader;
  if (qel::cDataManager::ReadStream(&reader, qel::cPath(sLevelFile), false) != qel::kReadDone)
    return Fail("cannot read " + sLevelFile);
  // The level name after the version says which scene reads the objects.
  reader.ReadInt32();
  const std::unique_ptr<cBaseWidget> pScene = MakeToolScene(reader.ReadString());
  cBaseWidget& scene = *pScene;
  const int iVersion = scene.LoadLevel(reader, sLevelFile);
  if (log.m_iProblems > 0) return Fail(sLevelFile + " is damaged; nothing written");

  std::string sText, sError;
  if (!WriteLevelText(scene, iVersion, sText, sError)) return Fail(sError);
  // The text must give back the file byte for byte (an object id of 0 would not).
  qel::cByteWriter rebuilt;
  if (!BuildStream(sText, sTextFile, rebuilt, sError)) return Fail(sError);
  if (rebuilt.GetData() != reader.GetData())
    return Fail("the text of " + sLevelFile + " does not give back its bytes; nothing written");
  if (qel::cDataManager::WriteText(sText, qel::cPath(sTextFile)) != qel::kReadDone)
    return Fail("cannot write " + sTextFile);
  return 0;
}

}  // namespace
}  // namespace levelbuild

int main(int iArgCount, char** ppArgs) {
  const std::vector<std::string> vArgs(ppArgs + 1, ppArgs + iArgCount);
  if (vArgs.size() != 3 || (vArgs[0] != "build" && vArgs[0] != "dump")) {
    std::fprintf(
        stderr,
        "usage: levelbuild build TEXT_FILE LEVEL_FILE\n       levelbuild dump LEVEL_FILE TEXT_FILE\n");
    return levelbuild::kExitUsage;
  }
  levelbuild::cToolLog log;
  return vArgs[0] == "build" ? levelbuild::Build(vArgs[1], vArgs[2])
                             : levelbuild::Dump(vArgs[1], vArgs[2], log);
}
