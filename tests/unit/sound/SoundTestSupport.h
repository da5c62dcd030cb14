#pragma once
// Shared by the sound tests: sound files made in memory, the fixture files, a log that keeps its
// lines, and a sound manager on the null backend whose fake clock the test drives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/sound/AudioDevice.h"
#include "engine/sound/Mixer.h"
#include "engine/sound/null/NullAudioDevice.h"
#include "engine/sound/SoundManager.h"
#include "engine/util/Log.h"

namespace sound_test {

using namespace qel;

inline constexpr double kPi = 3.14159265358979323846;

inline void Put16(std::vector<std::uint8_t>& v, unsigned u) {
  v.push_back(static_cast<std::uint8_t>(u & 0xFF));
  v.push_back(static_cast<std::uint8_t>((u >> 8) & 0xFF));
}
inline void Put32(std::vector<std::uint8_t>& v, std::uint32_t u) {
  Put16(v, u & 0xFFFF);
  Put16(v, u >> 16);
}

// A 16-bit PCM wave file holding iFrames frames of a constant value (full scale 1).
inline tAudioBytes MakeWave(int iFrames, float fValue = 0.5f, int iRate = kOutputRate, int iChannels = 1) {
  std::vector<std::uint8_t> v;
  const std::uint32_t uData = static_cast<std::uint32_t>(iFrames * iChannels * 2);
  v.insert(v.end(), {'R', 'I', 'F', 'F'});
  Put32(v, 36 + uData);
  v.insert(v.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(v, 16);
  Put16(v, 1);
  Put16(v, static_cast<unsigned>(iChannels));
  Put32(v, static_cast<std::uint32_t>(iRate));
  Put32(v, static_cast<std::uint32_t>(iRate * iChannels * 2));
  Put16(v, static_cast<unsigned>(iChannels * 2));
  Put16(v, 16);
  v.insert(v.end(), {'d', 'a', 't', 'a'});
  Put32(v, uData);
  const auto iValue = static_cast<std::int16_t>(std::lrint(fValue * 32767.0f));
  for (int i = 0; i < iFrames * iChannels; ++i) Put16(v, static_cast<std::uint16_t>(iValue));
  return std::make_shared<const std::vector<std::uint8_t>>(std::move(v));
}

// A four-channel module of iOrders orders, one pattern each, every pattern striking a looped
// square-wave sample on its first row; with iRows, each pattern breaks after that many rows
// (of 0.12 s each).
inline tAudioBytes MakeModule(int iOrders = 2, int iRows = 64) {
  constexpr int kSampleWords = 32;     // sample length in 16-bit words
  constexpr unsigned kPeriod = 428;    // middle C
  std::vector<std::uint8_t> v(20, 0);  // title
  for (int i = 0; i < 31; ++i) {
    std::vector<std::uint8_t> header(30, 0);
    if (i == 0) {
      header[22] = 0;
      header[23] = kSampleWords;  // length, big-endian words
      header[25] = 64;            // volume
      header[29] = kSampleWords;  // loop length: the whole sample
    }
    v.insert(v.end(), header.begin(), header.end());
  }
  v.push_back(static_cast<std::uint8_t>(iOrders));
  v.push_back(127);
  for (int i = 0; i < 128; ++i) v.push_back(static_cast<std::uint8_t>(i < iOrders ? i : 0));
  v.insert(v.end(), {'M', '.', 'K', '.'});
  for (int p = 0; p < iOrders; ++p) {
    std::vector<std::uint8_t> pattern(64 * 4 * 4, 0);
    pattern[0] = static_cast<std::uint8_t>(kPeriod >> 8);
    pattern[1] = static_cast<std::uint8_t>(kPeriod & 0xFF);
    pattern[2] = 0x10;                                              // sample 1
    if (iRows < 64) pattern[((iRows - 1) * 4 + 1) * 4 + 2] = 0x0D;  // pattern break on the second channel
    v.insert(v.end(), pattern.begin(), pattern.end());
  }
  for (int i = 0; i < kSampleWords * 2; ++i) v.push_back(i < kSampleWords ? 0x40 : 0xC0);
  return std::make_shared<const std::vector<std::uint8_t>>(std::move(v));
}

inline std::string FixturePath(const std::string& sName) {
  return std::string(QEL_TEST_DATA) + "/sound/" + sName;
}

inline tAudioBytes ReadFixture(const std::string& sName) {
  std::ifstream in(FixturePath(sName), std::ios::binary);
  auto p = std::make_shared<std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(in),
                                                       std::istreambuf_iterator<char>());
  return p;
}

inline void WriteFile(const std::string& sPath, const std::vector<std::uint8_t>& vBytes) {
  std::ofstream out(sPath, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(vBytes.data()), static_cast<std::streamsize>(vBytes.size()));
}

// Keeps every message as "sender: text" and every printed piece.
class cCapturingLog : public cLog {
 public:
  cCapturingLog() : cLog(1366.0f, 768.0f) {}

  void Message(const char* pSender, const char* pColour, const char* pFormat, const cFormatArg& a1,
               const cFormatArg& a2) override {
    m_vLines.push_back(std::string(pSender) + ": " + Format(pFormat, a1, a2));
  }
  void Print(const char* pFormat, const cFormatArg& a1, const cFormatArg& a2, const cFormatArg& a3,
             const cFormatArg& a4) override {
    m_sPrinted += Format(pFormat, a1, a2, a3, a4);
  }

  int Count(const std::string& sLine) const {
    return static_cast<int>(std::count(m_vLines.begin(), m_vLines.end(), sLine));
  }

  std::vector<std::string> m_vLines;
  std::string m_sPrinted;
};

// The peak of interleaved 16-bit output, and whether any sample sits at full scale.
inline int Peak(const std::vector<std::int16_t>& v) {
  int iPeak = 0;
  for (std::int16_t i : v) iPeak = std::max(iPeak, std::abs(static_cast<int>(i)));
  return iPeak;
}

// A test with a capturing log and a sound manager on the null backend.
class cSoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetAudioDeviceFactory([this]() {
      auto p = std::make_unique<cNullAudioDevice>(m_bDeviceOpens);
      m_pDevice = p.get();
      return p;
    });
  }
  void TearDown() override {
    if (g_pSoundManager) DestroySoundManager();
    SetAudioDeviceFactory(nullptr);
  }

  void Create() { ASSERT_TRUE(CreateSoundManager()); }
  cMixer& Mixer() { return *g_pSoundManager->GetMixer(); }
  void Advance(int iMilliseconds) { m_pDevice->Advance(iMilliseconds); }

  // Loads sound files made in memory straight into the manager's lists.
  int AddSample(const std::string& sName, int iMaxPlaybacks = 4,
                const tAudioBytes& pBytes = MakeWave(kOutputRate)) {
    return g_pSoundManager->AddSoundBuffer(sName, Mixer().LoadSample(pBytes, iMaxPlaybacks));
  }
  cMusic* AddStreamMusic(const std::string& sName) {
    const tAudioBytes pBytes = ReadFixture("tone_44100_stereo.ogg");
    g_pSoundManager->AddStreamBuffer(sName, Mixer().CreateStream(pBytes), pBytes);
    return g_pSoundManager->AddStreamMusic(sName);
  }

  cCapturingLog m_Log;
  bool m_bDeviceOpens = true;
  cNullAudioDevice* m_pDevice = nullptr;
};

}  // namespace sound_test
