/*
 * Keeps every playing source as a voice under a numeric handle and sums the playing ones into
 * clipped stereo. A sample holds its decoded data once and hands out channels over it, while a
 * music or stream handle is itself the one voice that plays. Loads decode or open their bytes
 * before taking the lock, so the output thread does not wait for them. Channel calls go through
 * OnVoice, which locks, looks the voice up and gives a fallback for an unknown handle. Both Mix
 * overloads lock once per request and pass blocks to MixBlock.
 */
#include "engine/sound/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/sound/OggStream.h"
#include "engine/sound/Resampler.h"
#include "engine/sound/SampleDecoder.h"
#include "engine/sound/TrackerMusic.h"

namespace qel {

namespace {
constexpr float kInt16Scale = 32767.0f;  // full scale of 16-bit output
}  // namespace

// A rate of zero or less falls back to kOutputRate. Both buffers get 512 * 2 = 1024 floats once,
// the most a block needs, so they never grow while mixing.
cMixer::cMixer(int iRate)
    : m_iRate(iRate > 0 ? iRate : kOutputRate),
      m_vScratch(kBlockFrames * kOutputChannels),
      m_vBlock(kBlockFrames * kOutputChannels) {
  m_aGlobalVolumes.fill(kMaxGlobalVolume);
}

cMixer::~cMixer() = default;

// Needs the lock held. Voices and samples share one number space, so Free and GetLength can tell
// what a handle is by the map that holds it. The loop matters once the 32-bit counter wraps: it
// steps over 0 and over handles still in use.
tAudioHandle cMixer::NewHandle() {
  do ++m_hLast;
  while (m_hLast == 0 || m_Voices.count(m_hLast) || m_Samples.count(m_hLast));
  return m_hLast;
}

// Needs the lock held. Music and streams pass 0 as hSample, by which Free knows that they may be
// freed on their own.
tAudioHandle cMixer::AddVoice(std::unique_ptr<cAudioSource> pSource, tGlobalVolume eGroup,
                              tAudioHandle hSample) {
  const tAudioHandle h = NewHandle();
  m_Voices[h] = std::make_unique<cVoice>(std::move(pSource), eGroup, hSample);
  return h;
}

cVoice* cMixer::FindVoice(tAudioHandle hChannel) {
  auto it = m_Voices.find(hChannel);
  return it == m_Voices.end() ? nullptr : it->second.get();
}

const cVoice* cMixer::FindVoice(tAudioHandle hChannel) const {
  auto it = m_Voices.find(hChannel);
  return it == m_Voices.end() ? nullptr : it->second.get();
}

tAudioHandle cMixer::LoadSample(const tAudioBytes& pBytes, int iMaxPlaybacks) {
  if (iMaxPlaybacks < kMinSamplePlaybacks || iMaxPlaybacks > kMaxSamplePlaybacks) return 0;
  auto pData = std::make_shared<cPcmData>();
  if (!DecodeSample(pBytes, m_iRate, pData.get())) return 0;
  return AddSample(std::move(pData), iMaxPlaybacks);
}

tAudioHandle cMixer::AddSample(std::shared_ptr<const cPcmData> pData, int iMaxPlaybacks) {
  if (!pData || iMaxPlaybacks < kMinSamplePlaybacks || iMaxPlaybacks > kMaxSamplePlaybacks) return 0;
  std::lock_guard lock(m_Mutex);
  const tAudioHandle h = NewHandle();
  m_Samples[h] = cSample{std::move(pData), iMaxPlaybacks, {}};
  return h;
}

tAudioHandle cMixer::LoadMusic(const tAudioBytes& pBytes) {
  if (!pBytes) return 0;
  std::unique_ptr<cAudioSource> pMusic = cTrackerMusic::Open(pBytes->data(), pBytes->size(), m_iRate);
  if (!pMusic) return 0;
  std::lock_guard lock(m_Mutex);
  return AddVoice(std::move(pMusic), kGlobalVolumeMusic, 0);
}

tAudioHandle cMixer::CreateStream(const tAudioBytes& pBytes) {
  std::unique_ptr<cAudioSource> pStream = cOggStream::Open(pBytes);
  if (!pStream) return 0;
  pStream = AtRate(std::move(pStream), m_iRate);
  std::lock_guard lock(m_Mutex);
  return AddVoice(std::move(pStream), kGlobalVolumeStreams, 0);
}

bool cMixer::Free(tAudioHandle hHandle) {
  std::lock_guard lock(m_Mutex);
  if (auto it = m_Samples.find(hHandle); it != m_Samples.end()) {
    // The voices go first, while the sample's entry still lists their handles.
    for (tAudioHandle hChannel : it->second.m_vChannels) m_Voices.erase(hChannel);
    m_Samples.erase(it);
    return true;
  }
  auto it = m_Voices.find(hHandle);
  if (it == m_Voices.end() || it->second->GetSample() != 0) return false;  // a sample's channel goes with it
  m_Voices.erase(it);
  return true;
}

// With a maximum of 2, the first two calls add channels and the third replaces one of them, so the
// list never grows past the maximum.
tAudioHandle cMixer::GetSampleChannel(tAudioHandle hSample) {
  std::lock_guard lock(m_Mutex);
  auto it = m_Samples.find(hSample);
  if (it == m_Samples.end()) return 0;
  cSample& sample = it->second;
  // The new source shares the decoded data but has its own position, so channels of one sample
  // play independently.
  auto pSource = std::make_unique<cPcmSource>(sample.m_pData);
  if (static_cast<int>(sample.m_vChannels.size()) < sample.m_iMaxPlaybacks) {
    const tAudioHandle h = AddVoice(std::move(pSource), kGlobalVolumeSamples, hSample);
    sample.m_vChannels.push_back(h);
    return h;
  }
  // Take a channel that does not play, else override the one that has played furthest.
  const auto State = [&](tAudioHandle h) {
    // FindVoice is used here because the public GetState would lock the non-recursive mutex a
    // second time.
    return FindVoice(h) ? FindVoice(h)->GetState() : kChannelStopped;
  };
  const auto Position = [&](tAudioHandle h) { return FindVoice(h) ? FindVoice(h)->GetPosition() : 0; };
  auto itTaken = std::find_if(sample.m_vChannels.begin(), sample.m_vChannels.end(),
                              [&](tAudioHandle h) { return State(h) == kChannelStopped; });
  // Paused channels are not picked by the search above but do compete here. Positions 300, 900 and
  // 500 give up the second channel; on a tie the earliest in the list goes.
  if (itTaken == sample.m_vChannels.end())
    itTaken = std::max_element(sample.m_vChannels.begin(), sample.m_vChannels.end(),
                               [&](tAudioHandle a, tAudioHandle b) { return Position(a) < Position(b); });
  // The new voice takes the old one's slot in the list under a fresh handle, so a caller still
  // holding the old handle does not control the new sound.
  m_Voices.erase(*itTaken);
  *itTaken = AddVoice(std::move(pSource), kGlobalVolumeSamples, hSample);
  return *itTaken;
}

// One second of a sample at 44100 frames per second is reported as 44100 * 4 = 176400 bytes,
// although the data is kept as floats.
std::int64_t cMixer::GetLength(tAudioHandle hHandle) const {
  std::lock_guard lock(m_Mutex);
  if (auto it = m_Samples.find(hHandle); it != m_Samples.end())
    return it->second.m_pData->GetFrameCount() * kBytesPerOutputFrame;
  const cVoice* p = FindVoice(hHandle);
  return p ? p->GetLengthFrames() * kBytesPerOutputFrame : -1;
}

bool cMixer::Play(tAudioHandle hChannel, bool bRestart) {
  // The comma expression gives true after the call, so the result says only that the handle was
  // known.
  return OnVoice(hChannel, false, [&](cVoice& v) { return v.Play(bRestart), true; });
}

bool cMixer::Stop(tAudioHandle hChannel) {
  return OnVoice(hChannel, false, [](cVoice& v) { return v.Stop(), true; });
}

bool cMixer::Pause(tAudioHandle hChannel) {
  return OnVoice(hChannel, false, [](cVoice& v) { return v.Pause(); });
}

tChannelState cMixer::GetState(tAudioHandle hChannel) const {
  return OnVoice(hChannel, kChannelStopped, [](const cVoice& v) { return v.GetState(); });
}

bool cMixer::SetLoop(tAudioHandle hChannel, bool bLoop) {
  return OnVoice(hChannel, false, [&](cVoice& v) { return v.SetLoop(bLoop), true; });
}

bool cMixer::IsLooping(tAudioHandle hChannel) const {
  return OnVoice(hChannel, false, [](const cVoice& v) { return v.IsLooping(); });
}

bool cMixer::SetVolume(tAudioHandle hChannel, float fVolume) {
  return OnVoice(hChannel, false, [&](cVoice& v) { return v.SetVolume(fVolume); });
}

float cMixer::GetVolume(tAudioHandle hChannel) const {
  return OnVoice(hChannel, 0.0f, [](const cVoice& v) { return v.GetVolume(); });
}

bool cMixer::SlideVolume(tAudioHandle hChannel, float fTarget, std::uint32_t uMilliseconds) {
  // 250 ms at 44100 is 11025 frames, with fractions dropped. The product is taken in 64 bits
  // because in 32 it would overflow after about 97 seconds.
  const std::int64_t iFrames = static_cast<std::int64_t>(uMilliseconds) * m_iRate / kMillisecondsPerSecond;
  return OnVoice(hChannel, false, [&](cVoice& v) { return v.SlideVolume(fTarget, iFrames); });
}

bool cMixer::IsStopping(tAudioHandle hChannel) const {
  return OnVoice(hChannel, false, [](const cVoice& v) { return v.IsStopping(); });
}

bool cMixer::SetOrder(tAudioHandle hMusic, int iOrder) {
  return OnVoice(hMusic, false, [&](cVoice& v) { return v.SetOrder(iOrder); });
}

int cMixer::GetOrder(tAudioHandle hMusic) const {
  return OnVoice(hMusic, -1, [](const cVoice& v) { return v.GetOrder(); });
}

std::int64_t cMixer::GetPosition(tAudioHandle hChannel) const {
  return OnVoice(hChannel, std::int64_t(-1), [](const cVoice& v) { return v.GetPosition(); });
}

bool cMixer::SetGlobalVolume(tGlobalVolume eGroup, int iVolume) {
  // The group is checked before it indexes the array; a refused call leaves the volumes as they
  // were.
  if (eGroup < 0 || eGroup >= kGlobalVolumeCount || iVolume < 0 || iVolume > kMaxGlobalVolume) return false;
  std::lock_guard lock(m_Mutex);
  m_aGlobalVolumes[eGroup] = iVolume;
  return true;
}

int cMixer::GetGlobalVolume(tGlobalVolume eGroup) const {
  if (eGroup < 0 || eGroup >= kGlobalVolumeCount) return 0;
  std::lock_guard lock(m_Mutex);
  return m_aGlobalVolumes[eGroup];
}

// Needs the lock held and at most kBlockFrames frames, since m_vScratch holds a single block. The
// output is zeroed first because all voices render into the same buffer.
void cMixer::MixBlock(float* pOut, int iFrames) {
  std::fill(pOut, pOut + iFrames * kOutputChannels, 0.0f);
  for (auto& [h, pVoice] : m_Voices) {
    if (pVoice->GetState() != kChannelPlaying) continue;
    // The cast keeps this from being an integer division: 5000 becomes a gain of 0.5, not 0.
    const float fGain = static_cast<float>(m_aGlobalVolumes[pVoice->GetGroup()]) / kMaxGlobalVolume;
    pVoice->Render(pOut, iFrames, fGain, m_vScratch.data());
  }
  // Clipping waits until all voices are in, so two that reach 0.7 together give 1.4 and are cut to
  // 1. The 16-bit conversion relies on this range.
  for (int i = 0; i < iFrames * kOutputChannels; ++i) pOut[i] = std::clamp(pOut[i], -1.0f, 1.0f);
}

void cMixer::Mix(float* pOut, int iFrames) {
  std::lock_guard lock(m_Mutex);
  // A request for 1200 frames runs as blocks of 512, 512 and 176.
  for (int iDone = 0; iDone < iFrames; iDone += kBlockFrames)
    MixBlock(pOut + iDone * kOutputChannels, std::min(kBlockFrames, iFrames - iDone));
}

// Calls MixBlock directly, as the float overload would lock again. Clipped input keeps the results
// within -32767..32767.
void cMixer::Mix(std::int16_t* pOut, int iFrames) {
  std::lock_guard lock(m_Mutex);
  for (int iDone = 0; iDone < iFrames; iDone += kBlockFrames) {
    const int iCount = std::min(kBlockFrames, iFrames - iDone);
    MixBlock(m_vBlock.data(), iCount);
    for (int i = 0; i < iCount * kOutputChannels; ++i)
      pOut[iDone * kOutputChannels + i] = static_cast<std::int16_t>(std::lrintf(m_vBlock[i] * kInt16Scale));
  }
}

}  // namespace qel
