#pragma once
// The one sound manager: the loaded samples, tracker music and streams, the named music objects,
// the audio output with its mixer, and the paused flag of the whole output.
// Index 0 of every list is the placeholder "unnamed", which every failed lookup gives.
#include <memory>
#include <string>
#include <vector>

#include "engine/sound/AudioTypes.h"

namespace qel {

class cAudioDevice;
class cMixer;
class cMusic;

inline constexpr const char* kUnnamed = "unnamed";  // the placeholder's name in every list

// Kinds of cSoundManager::SetVolume.
enum tVolumeKind : int {
  kVolumeSamples = 1,
  kVolumeMusic = 2,  // tracker music and streams
};

class cSoundManager {
 public:
  // A loaded item: its mixer handle (0 for the placeholder) and name; freed in the mixer with the buffer.
  class cBuffer {
   public:
    cBuffer(cMixer* pMixer, const std::string& sName, tAudioHandle hHandle, tAudioBytes pMemory = nullptr);
    virtual ~cBuffer();
    cBuffer(const cBuffer&) = delete;
    cBuffer& operator=(const cBuffer&) = delete;

    const std::string& GetName() const { return m_sName; }
    tAudioHandle GetHandle() const { return m_hHandle; }

   private:
    cMixer* m_pMixer;
    tAudioHandle m_hHandle;
    std::string m_sName;
    tAudioBytes m_pMemory;  // a stream's file bytes, released after the stream
  };
  using cSoundBuffer = cBuffer;
  using cMusicBuffer = cBuffer;
  using cStreamBuffer = cBuffer;

  cSoundManager();
  virtual ~cSoundManager();

  // Puts the placeholders in place and opens the output. Without an output (logged once) the mixer
  // takes the sounds all the same and the game runs silent; true either way.
  bool Init();
  // Frees every music object and buffer, then closes the output.
  bool Free();

  // Linear searches from index 0 by whole name; 0 when not found.
  int FindSoundBuffer(const std::string& sName) const;
  int FindMusicBuffer(const std::string& sName) const;
  int FindStreamBuffer(const std::string& sName) const;
  int FindMusic(const std::string& sName) const;

  // Appending loaded items; each gives the new entry's index.
  int AddSoundBuffer(const std::string& sName, tAudioHandle hSample);
  int AddMusicBuffer(const std::string& sName, tAudioHandle hMusic);
  int AddStreamBuffer(const std::string& sName, tAudioHandle hStream, tAudioBytes pMemory);
  // A music object on the tracker buffer of that name, starting at the order in the offset's low 16 bits.
  cMusic* AddMusic(const std::string& sName, const std::string& sBufferName, int iOffset = 0,
                   int iLength = 0);
  // A music object named as the stream buffer it plays.
  cMusic* AddStreamMusic(const std::string& sStreamName);

  const std::vector<std::unique_ptr<cBuffer>>& GetSoundBuffers() const { return m_vSoundBuffers; }
  const std::vector<std::unique_ptr<cBuffer>>& GetMusicBuffers() const { return m_vMusicBuffers; }
  const std::vector<std::unique_ptr<cBuffer>>& GetStreamBuffers() const { return m_vStreamBuffers; }
  const std::vector<std::unique_ptr<cMusic>>& GetMusics() const { return m_vMusics; }

  // Volume 0..1 of kind kVolumeSamples or kVolumeMusic, into the mixer's global volumes.
  void SetVolume(float fVolume, int iKind);
  // The lists and volumes, through the log's print.
  void Dump() const;

  // Window deactivation pauses the whole output, activation restarts it.
  void SetPaused(bool bPaused);
  bool IsPaused() const { return m_bPaused; }

  cMixer* GetMixer() const { return m_pMixer.get(); }          // null before Init and after Free
  cAudioDevice* GetDevice() const { return m_pDevice.get(); }  // null while the game runs silent

 private:
  std::vector<std::unique_ptr<cBuffer>> m_vSoundBuffers;
  std::vector<std::unique_ptr<cBuffer>> m_vMusicBuffers;
  std::vector<std::unique_ptr<cBuffer>> m_vStreamBuffers;
  std::vector<std::unique_ptr<cMusic>> m_vMusics;
  bool m_bPaused = false;
  std::unique_ptr<cMixer> m_pMixer;
  std::unique_ptr<cAudioDevice> m_pDevice;
};

extern cSoundManager* g_pSoundManager;

bool CreateSoundManager();
bool DestroySoundManager();
// The current sound manager's mixer, or null.
cMixer* GetSoundMixer();
// The global sample and music volumes as 0..1.
float GetSoundVolume();
float GetMusicVolume();

}  // namespace qel
