// The music and the ambient loops: the composer rebuilds the committed music byte for byte, every
// loop plays through the engine's mixer audible, unclipped and without a click where it starts over,
// and the game reaches its menu, whose music then plays, with nothing to warn of.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/sound/Mixer.h"
#include "tests/scenario/support/FolderFiles.h"
#include "tests/scenario/support/Process.h"
#include "tests/scenario/support/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace qel::test {
namespace {

const std::filesystem::path kData = BRIMWALD_DATA;

struct tMusicFolder {
  const char* m_pFolder;  // below the data folder
  std::set<std::string> m_Names;  // the names the game plays
};

TEST(Musicgen, RebuildsTheCommittedMusicByteForByte) {
  cTempFolder output;
  ASSERT_EQ(RunProgram({MUSICGEN_EXE, output.GetPath()}), 0);
  const tMusicFolder folders[] = {
      {"music", {"music0.ogg", "music1.ogg"}},  // the scenes' music
      {"texture/extra/music",                   // the extras menu's soundtracks
       {"soundtrack0.ogg", "soundtrack1.ogg", "soundtrack2.ogg", "soundtrack3.ogg", "soundtrack4.ogg"}},
  };
  for (const tMusicFolder& folder : folders) {
    const std::set<std::string> names = FileNames(output / folder.m_pFolder);
    EXPECT_EQ(names, FileNames(kData / folder.m_pFolder));  // no committed music the tool does not make
    EXPECT_EQ(names, folder.m_Names);
    for (const std::string& sName : names)
      EXPECT_TRUE(ReadWholeFile(output / (std::string(folder.m_pFolder) + "/" + sName)) ==
                  ReadWholeFile((kData / folder.m_pFolder / sName).string()))
          << sName << " differs";
  }
}

TEST(Musicgen, RefusesWrongArgumentsAndFailsWhereTheFolderCannotBeMade) {
  cTempFolder output;
  EXPECT_EQ(RunProgram({MUSICGEN_EXE}), 2);
  EXPECT_EQ(RunProgram({MUSICGEN_EXE, output.GetPath(), output.GetPath()}), 2);
  EXPECT_TRUE(std::filesystem::is_empty(output.GetPath()));
  WriteWholeFile(output / "music", "a file where the folder belongs");
  EXPECT_EQ(RunProgram({MUSICGEN_EXE, output.GetPath()}), 1);
  EXPECT_EQ(ReadWholeFile(output / "music"), "a file where the folder belongs");
}

struct tLoop {
  const char* m_pFile;  // under the data folder
  bool m_bStream;       // played as a stream (music) or as a sample (ambient sounds)
  double m_fMinSeconds, m_fMaxSeconds;
  double m_fMinLevel;  // quietest acceptable RMS of one pass, full scale 1
};

constexpr tLoop kLoops[] = {
    {"music/music0.ogg", true, 60.0, 90.0, 0.08},
    {"music/music1.ogg", true, 60.0, 90.0, 0.08},
    {"sound/ambientc.ogg", false, 10.0, 30.0, 0.03},
    {"sound/ambient_rain.ogg", false, 10.0, 30.0, 0.03},
    // The soundtracks play as looped samples, read when first played: short enough to keep in memory.
    {"texture/extra/music/soundtrack0.ogg", false, 30.0, 60.0, 0.08},
    {"texture/extra/music/soundtrack1.ogg", false, 30.0, 60.0, 0.08},
    {"texture/extra/music/soundtrack2.ogg", false, 30.0, 60.0, 0.08},
    {"texture/extra/music/soundtrack3.ogg", false, 30.0, 60.0, 0.05},
    {"texture/extra/music/soundtrack4.ogg", false, 30.0, 60.0, 0.08},
};

// The largest change from one output frame to the next, over both channels.
float Step(const std::vector<float>& vOut, size_t uFrame) {
  return std::max(std::abs(vOut[2 * uFrame] - vOut[2 * uFrame - 2]),
                  std::abs(vOut[2 * uFrame + 1] - vOut[2 * uFrame - 1]));
}

TEST(Loops, PlayAudibleUnclippedAndStartOverWithoutAClick) {
  for (const tLoop& loop : kLoops) {
    SCOPED_TRACE(loop.m_pFile);
    const std::string sBytes = ReadWholeFile((kData / loop.m_pFile).string());
    const auto pBytes = std::make_shared<const std::vector<uint8_t>>(sBytes.begin(), sBytes.end());
    cMixer mixer;
    const tAudioHandle hSource = loop.m_bStream ? mixer.CreateStream(pBytes) : mixer.LoadSample(pBytes, 1);
    ASSERT_NE(hSource, 0u);
    const tAudioHandle hChannel = loop.m_bStream ? hSource : mixer.GetSampleChannel(hSource);
    const size_t uFrames = static_cast<size_t>(mixer.GetLength(hSource) / 4);
    const double fSeconds = static_cast<double>(uFrames) / mixer.GetRate();
    EXPECT_GE(fSeconds, loop.m_fMinSeconds);
    EXPECT_LE(fSeconds, loop.m_fMaxSeconds);
    ASSERT_TRUE(mixer.SetLoop(hChannel, true));
    ASSERT_TRUE(mixer.Play(hChannel, true));
    // One pass and a second into the next.
    std::vector<float> vOut(2 * (uFrames + static_cast<size_t>(mixer.GetRate())));
    mixer.Mix(vOut.data(), static_cast<int>(vOut.size() / 2));

    double fSquares = 0.0;
    float fPeak = 0.0f;
    for (size_t i = 0; i < 2 * uFrames; ++i) {
      fSquares += vOut[i] * vOut[i];
      fPeak = std::max(fPeak, std::abs(vOut[i]));
    }
    const double fLevel = std::sqrt(fSquares / (2.0 * uFrames));
    EXPECT_GE(fLevel, loop.m_fMinLevel);
    EXPECT_LT(fPeak, 0.98f);
    // Where it starts over the wave goes on as smoothly as it does anywhere in the pass: the step
    // there is within what the pass itself holds, not the jump of a cut.
    std::vector<float> vSteps;
    for (size_t i = 1; i < uFrames; ++i) vSteps.push_back(Step(vOut, i));
    std::nth_element(vSteps.begin(), vSteps.begin() + vSteps.size() * 999 / 1000, vSteps.end());
    const float fUsualStep = vSteps[vSteps.size() * 999 / 1000];
    EXPECT_LE(Step(vOut, uFrames), fUsualStep) << "a click where the loop starts over";
  }
}

// The loading screen loads the music and the menu plays "music0": a music it could not find would log
// "Play: invalid music" as a warning.
TEST(Music, TheMenuPlaysItsMusicWithACleanLog) {
  cTempFolder home;
  cGameProcess game(home);
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.WaitForOutput("cGame: Set focus to widget with name 'menu'.")) << game.Output();
  std::this_thread::sleep_for(std::chrono::seconds(2));  // past the music's fade-in
  EXPECT_TRUE(game.IsRunning());
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0) << game.Output();
  const std::string sLog = game.HtmlLog();
  EXPECT_NE(sLog.find("Loading complete"), std::string::npos) << sLog;
  EXPECT_EQ(sLog.find("class='warning'"), std::string::npos) << sLog;
  EXPECT_EQ(sLog.find("class='error'"), std::string::npos) << sLog;
}

}  // namespace
}  // namespace qel::test
