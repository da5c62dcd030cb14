// The data manager's sound-buffer loaders: result codes, logs and what they hand over.
#include <gtest/gtest.h>

#include "SoundTestSupport.h"
#include "engine/resources/DataManager.h"
#include "engine/sound/PendingSample.h"
#include "engine/sound/SoundRecords.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace sound_test;

// The tests call the data manager's static loaders with a path and a record, then check the
// returned code, the log and the handle left in the record. The base fixture supplies the mixer
// that the loaded data goes to, and small input files are written into a temporary folder.
// PlaybacksOf measures a sample's channel limit from outside, by playing it until the first
// channel is lost.
class SoundBuffersTest : public cSoundManagerTest {
 protected:
  void SetUp() override {
    cSoundManagerTest::SetUp();
    Create();
    m_sFolder = m_Temp.GetPath();
  }
  std::string Write(const std::string& sName, const std::vector<std::uint8_t>& vBytes) {
    const std::string sPath = m_sFolder + "/sound_buffers_" + sName;
    WriteFile(sPath, vBytes);
    return sPath;
  }
  // The channels a sample loaded with that maximum plays on before the first is taken over.
  int PlaybacksOf(int iDeclared) {
    cSampleRecord record{0, iDeclared};
    EXPECT_EQ(cDataManager::ReadSoundBuffer(&record, Write("click.wav", *MakeWave(100))), kReadDone);
    // The clock never moves in here, so no playback ends by itself and a channel can only be lost
    // by being taken over.
    const tAudioHandle hFirst = Mixer().GetSampleChannel(record.m_hSample);
    Mixer().Play(hFirst, false);
    for (int i = 1; i <= kMaxSamplePlaybacks; ++i) {
      Mixer().Play(Mixer().GetSampleChannel(record.m_hSample), false);
      // A negative position means that the first handle no longer owns a channel. With a limit of
      // 5, extra plays 1 to 4 fill the free channels and the fifth takes the first, so i is the
      // limit; with a limit of 1 the very first extra play does it.
      if (Mixer().GetPosition(hFirst) < 0) return i;
    }
    // No channel was taken over within kMaxSamplePlaybacks extra plays, so the limit is higher
    // than allowed. No expected count matches -1.
    return -1;
  }

  qel::test::cTempFolder m_Temp;  // each test its own folder: ctest runs them side by side
  std::string m_sFolder;
};

TEST_F(SoundBuffersTest, ResultCodesOfEveryLoader) {
  const std::string sMissing = m_sFolder + "/sound_buffers_missing.ogg";
  const std::string sEmpty = Write("empty.ogg", {});
  const std::string sJunk = Write("junk.ogg", std::vector<std::uint8_t>(64, 0x33));
  cSampleRecord sample;
  cMusicRecord music;
  cStreamRecord stream;
  // One row for each way to fail: the file can't be opened, it has no bytes, or it has bytes that
  // nothing can decode. The three loaders must agree on the code.
  struct {
    const std::string* pPath;
    int iCode;
  } const kCases[] = {{&sMissing, kReadCannotOpen}, {&sEmpty, kReadEmpty}, {&sJunk, kReadNoOutput}};
  for (const auto& c : kCases) {
    EXPECT_EQ(cDataManager::ReadSoundBuffer(&sample, *c.pPath), c.iCode) << *c.pPath;
    EXPECT_EQ(cDataManager::ReadMusicBuffer(&music, *c.pPath), c.iCode) << *c.pPath;
    EXPECT_EQ(cDataManager::ReadStreamBuffer(&stream, *c.pPath), c.iCode) << *c.pPath;
  }
  // Without a record there is nowhere to put a handle, and each loader must return a code instead
  // of writing through the null pointer.
  EXPECT_EQ(cDataManager::ReadSoundBuffer(nullptr, sJunk), kReadNoOutput);
  EXPECT_EQ(cDataManager::ReadMusicBuffer(nullptr, sJunk), kReadNoOutput);
  EXPECT_EQ(cDataManager::ReadStreamBuffer(nullptr, sJunk), kReadNoOutput);
  EXPECT_EQ(stream.m_pMemory, nullptr);  // a refused stream keeps no bytes
}

TEST_F(SoundBuffersTest, RefusedDataIsLoggedWithThePath) {
  const std::string sJunk = Write("junk.bin", std::vector<std::uint8_t>(64, 0x33));
  cSampleRecord sample;
  cMusicRecord music;
  cStreamRecord stream;
  cDataManager::ReadSoundBuffer(&sample, sJunk);
  cDataManager::ReadMusicBuffer(&music, sJunk);
  cDataManager::ReadStreamBuffer(&stream, sJunk);
  // The log shows the path in cPath's full form, so the expected text is built the same way and
  // not from the string passed in.
  const std::string sFull = cPath(sJunk).GetFull();
  EXPECT_EQ(m_Log.Count("cDataManager: ReadSoundBuffer: BASS_SampleLoad " + sFull), 1);
  EXPECT_EQ(m_Log.Count("cDataManager: ReadMusicBuffer: " + sFull), 1);
  EXPECT_EQ(m_Log.Count("cDataManager: ReadStreamBuffer: " + sFull), 1);
}

TEST_F(SoundBuffersTest, EachKindLoadsItsFiles) {
  cSampleRecord sample{0, 3};
  // The record's second value, 3 here, is the declared maximum of playbacks. The loader reads it,
  // so it must be set before the call.
  EXPECT_EQ(cDataManager::ReadSoundBuffer(&sample, FixturePath("tone_22050_mono.ogg")), kReadDone);
  EXPECT_NE(sample.m_hSample, 0u);
  cMusicRecord music;
  EXPECT_EQ(cDataManager::ReadMusicBuffer(&music, Write("theme.mod", *MakeModule())), kReadDone);
  EXPECT_NE(music.m_hMusic, 0u);
  cStreamRecord stream;
  EXPECT_EQ(cDataManager::ReadStreamBuffer(&stream, FixturePath("tone_44100_stereo.ogg")), kReadDone);
  EXPECT_NE(stream.m_hStream, 0u);
  ASSERT_NE(stream.m_pMemory, nullptr);
  // Compares contents, not pointers: a stream's record also hands over the whole file's bytes,
  // which AddStreamBuffer takes along with the handle.
  EXPECT_EQ(*stream.m_pMemory, *ReadFixture("tone_44100_stereo.ogg"));
}

TEST_F(SoundBuffersTest, MusicFromAFileThatIsNoModuleIsRefused) {
  cMusicRecord music;
  // This is a valid Ogg file that the stream loader accepts, so the refusal is about the kind of
  // data and not about damage.
  const cPath path(FixturePath("tone_44100_stereo.ogg"));
  EXPECT_EQ(cDataManager::ReadMusicBuffer(&music, path), kReadNoOutput);
  EXPECT_EQ(m_Log.Count("cDataManager: ReadMusicBuffer: " + path.GetFull()), 1);
}

TEST_F(SoundBuffersTest, MaximumPlaybacksAreTakenIntoOneToTwenty) {
  // Values below 1 count as 1 and values above 20 as 20, so -3 gives 1 and 50 gives 20. The rows
  // 19 and 20 pin down the upper edge.
  struct {
    int iDeclared, iPlaybacks;
  } const kCases[] = {{0, 1}, {-3, 1}, {1, 1}, {5, 5}, {19, 19}, {20, 20}, {50, 20}};
  for (const auto& c : kCases) EXPECT_EQ(PlaybacksOf(c.iDeclared), c.iPlaybacks) << c.iDeclared;
}

TEST_F(SoundBuffersTest, LoadersWithoutOutputGiveNoOutput) {
  // The file written below is good, so the code can only come from the missing manager. TearDown
  // checks for a manager first, so destroying it early is fine.
  DestroySoundManager();
  cSampleRecord sample{0, 1};
  EXPECT_EQ(cDataManager::ReadSoundBuffer(&sample, Write("click.wav", *MakeWave(100))), kReadNoOutput);
  EXPECT_EQ(sample.m_hSample, 0u);
}

// A sample decoded on a worker thread gives what the direct load gives: the code, the log line and,
// decoded side by side with others and taken in order, a sample of the same length.
TEST_F(SoundBuffersTest, APendingSampleLoadsAsTheDirectLoadDoes) {
  const std::vector<std::string> vPaths = {m_sFolder + "/sound_buffers_missing.ogg",
                                           Write("empty.ogg", {}),
                                           Write("junk.ogg", std::vector<std::uint8_t>(64, 0x33)),
                                           Write("click.wav", *MakeWave(100)),
                                           FixturePath("tone_22050_mono.ogg"),
                                           FixturePath("tone_44100_stereo.ogg")};
  std::vector<std::unique_ptr<cPendingSample>> vPending;
  // All of them are created before the first Take, so that their decoding can overlap. Taking them
  // in the order of the list must still give each path its own result.
  for (const std::string& sPath : vPaths) vPending.push_back(std::make_unique<cPendingSample>(sPath));
  for (size_t i = 0; i < vPaths.size(); ++i) {
    // Two separate records with the same declared maximum, so that neither load can see the
    // other's handle.
    cSampleRecord direct{0, 2}, pending{0, 2};
    const int iDirect = cDataManager::ReadSoundBuffer(&direct, vPaths[i]);
    EXPECT_EQ(vPending[i]->Take(&pending), iDirect) << vPaths[i];
    // The two loads make different handles, so only whether there is one can be compared. The
    // lengths below show that the contents agree.
    EXPECT_EQ(pending.m_hSample != 0, direct.m_hSample != 0) << vPaths[i];
    if (direct.m_hSample) {
      EXPECT_EQ(Mixer().GetLength(pending.m_hSample), Mixer().GetLength(direct.m_hSample)) << vPaths[i];
    }
  }
  const std::string sJunk = cPath(vPaths[2]).GetFull();
  // Two lines for the junk file, one from the direct load and one from Take.
  EXPECT_EQ(m_Log.Count("cDataManager: ReadSoundBuffer: BASS_SampleLoad " + sJunk), 2);
}

TEST_F(SoundBuffersTest, APendingSampleWithoutOutputGivesNoOutput) {
  const std::string sPath = Write("click.wav", *MakeWave(100));
  // The manager goes before the pending sample is made, so Take finds no mixer to load into even
  // though the file itself can be decoded.
  DestroySoundManager();
  cSampleRecord sample{0, 1};
  EXPECT_EQ(cPendingSample(sPath).Take(&sample), kReadNoOutput);
  EXPECT_EQ(sample.m_hSample, 0u);
}

}  // namespace
