#pragma once
// A named piece of music on a tracker-music or stream buffer, and the switching between pieces.
#include <string>

#include "engine/sound/AudioTypes.h"

namespace qel {

class cSoundManager;

class cMusic {
 public:
  enum tKind : int { kTracker = 0, kStream = 1 };

  // Made by cSoundManager::AddMusic and AddStreamMusic; iBufferIndex points into the list of its kind.
  cMusic(cSoundManager& manager, const std::string& sName, int iBufferIndex, int iKind, int iOffset,
         int iLength);
  virtual ~cMusic();
  cMusic(const cMusic&) = delete;
  cMusic& operator=(const cMusic&) = delete;

  const std::string& GetName() const { return m_sName; }
  int GetBufferIndex() const { return m_iBufferIndex; }
  int GetKind() const { return m_iKind; }
  int GetOffset() const { return m_iOffset; }
  int GetLength() const { return m_iLength; }

  // Its buffer's channel; 0 for the placeholder buffer.
  tAudioHandle GetChannel() const;
  // Tracker music from its start order, a stream from its beginning; while the output is paused
  // the music starts and the output pauses again.
  bool Play();
  bool IsPlaying() const;  // also while its volume slides
  bool SetVolume(float fVolume);
  void SetLoop();
  // Fade in: from silence up to full volume; fade out: down to silence, then the music stops.
  bool Fade(float fSeconds, bool bFadeIn);
  bool IsFadingOut() const;
  // Turns a fade-out back: from the current volume up to full volume, and it plays on.
  bool FadeBackIn(float fSeconds);

 private:
  cSoundManager& m_Manager;
  std::string m_sName;
  int m_iBufferIndex;
  int m_iKind;
  int m_iOffset;
  int m_iLength;
};

// Every other playing music fades out over a second; the named one, unless it plays already, fades
// in over a second and loops. One that is fading out after an earlier switch turns back.
void PlayMusic(const std::string& sName);
// Every playing music fades out over a second and stops.
void FadeOutMusic();

}  // namespace qel
