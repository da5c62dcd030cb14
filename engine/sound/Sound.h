#pragma once
// A sound: one playback channel on a sample found by name. Game code plays short sounds through
// PlaySoundOnce and looped ones through PlayLoopedSound.
#include <memory>
#include <string>

#include "engine/sound/AudioTypes.h"

namespace qel {

inline constexpr const char* kSoundSender = "cSound";  // of a sound's warnings, its look-up among them

class cMixer;

class cSound {
 public:
  // Takes a channel of the named sample; a missing sample is logged and leaves the sound without one.
  explicit cSound(const std::string& sName);
  // A looped channel stops with its sound; any other plays on to its end.
  virtual ~cSound();
  cSound(const cSound&) = delete;
  cSound& operator=(const cSound&) = delete;

  // Takes a channel of the sample at that index of the sample buffers; nothing for the placeholder.
  void Init(int iIndex);
  // From the start with bRestart, else continuing. Without a channel logs once and gives false.
  bool Play(bool bRestart);
  bool SetVolume(float fVolume);  // 0..1
  float GetVolume() const;
  void SetLoop();
  // Fade in: from silence up to full volume; fade out: down to silence, playing on.
  bool Fade(float fSeconds, bool bFadeIn);
  bool IsPlaying() const;  // also while its volume slides
  // The mixer's channel for direct calls (pause, volume slide); 0 when none.
  tAudioHandle GetChannel() const { return m_hChannel; }

  // Stops the sound's channel and deletes it.
  static void StopAndDelete(std::unique_ptr<cSound>& pSound);

 private:
  tAudioHandle m_hChannel = 0;
  int m_iBufferIndex = 0;
  bool m_bInvalidLogged = false;
};

// Plays the named sample once to its end.
void PlaySoundOnce(const std::string& sName);
// A new looped sound on the named sample, playing from the start; deleting it stops it.
std::unique_ptr<cSound> PlayLoopedSound(const std::string& sName);

// A slide of the channel's volume from where it stands to fTarget over fSeconds.
bool SlideChannel(cMixer* pMixer, tAudioHandle hChannel, float fTarget, float fSeconds);
// The fade shared by sounds and music: in from silence to full volume, out to fOutTarget (0 keeps
// the channel playing silently, kSlideStops stops it at the end).
bool FadeChannel(cMixer* pMixer, tAudioHandle hChannel, float fSeconds, bool bFadeIn, float fOutTarget);

}  // namespace qel
