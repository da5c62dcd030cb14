#pragma once
// Tests of the application object: {AppPath} and {StaticPath} in a fresh temporary folder, level
// files written there before a started cGarden reads them.
#include <string>

#include "engine/resources/ByteStream.h"
#include "engine/util/PathValues.h"
#include "game/startup/Garden.h"
#include "tests/unit/shell/ShellTestKit.h"

namespace shelltest {

// A level stream's head: the version and the level name, then some body bytes.
inline std::string LevelStream(const std::string& sName, const std::string& sBody = "body") {
  qel::cByteWriter writer;
  writer.WriteUInt32(kLevelVersion);
  writer.WriteString(sName);
  return ToText(writer.GetData()) + sBody;
}

class cGardenTest : public cProfileFolderTest {
 protected:
  cGardenTest() : m_sSavedStaticPath(qel::g_sStaticPath) { qel::g_sStaticPath = m_Folder / "static"; }
  ~cGardenTest() override { qel::g_sStaticPath = m_sSavedStaticPath; }

  // A path under {StaticPath}/level/.
  std::string Level(const std::string& sName) const { return m_Folder / ("static/level/" + sName); }
  void WriteLevel(const std::string& sName, const std::string& sBytes) const {
    m_Folder.Write("static/level/" + sName, sBytes);
  }
  // Runs the first and the last start-up step (without an engine core there is no splash or
  // loading scene between them): a fresh player is logged on and the level files are read.
  void Start() {
    m_Garden.Init();
    m_Garden.FinishInit();
  }
  std::string Bytes(const qel::cByteReader* pBuffer) const { return ToText(pBuffer->GetData()); }

  std::string m_sSavedStaticPath;
  cGarden m_Garden;
};

}  // namespace shelltest
