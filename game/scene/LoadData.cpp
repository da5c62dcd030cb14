/*
 * Turns a loading request into the task for its kind of resource and carries that load out.
 * Textures are looked up and loaded by name, while samples, musics and streams go to the sound
 * manager; without one, those three tasks do nothing. A sample may be prepared first, and its load
 * then takes over the pending read, but loading works without that step too. A sound file that
 * cannot be read adds nothing.
 */
#include "game/scene/LoadData.h"

#include "engine/render/Texture.h"
#include "engine/render/TextureFiles.h"
#include "engine/resources/DataManager.h"
#include "engine/sound/PendingSample.h"
#include "engine/sound/SoundManager.h"
#include "engine/sound/SoundRecords.h"
#include "engine/util/Log.h"

cLoadData* g_pCurrentLoadData = nullptr;

std::unique_ptr<cLoadData> MakeLoadData(const tLoadRequest& request) {
  switch (request.m_eKind) {
    case tLoadKind::kTexture:
      return std::make_unique<cLoadTexture>(request.m_Path, request.m_iParam == 1);
    case tLoadKind::kSound:
      return std::make_unique<cLoadSound>(request.m_Path, request.m_iParam);
    case tLoadKind::kMusic:
      return std::make_unique<cLoadMusic>(request.m_Path);
    case tLoadKind::kStream:
      return std::make_unique<cLoadStream>(request.m_Path);
  }
  // Reached only with a value outside the four kinds; the caller then gets null.
  return nullptr;
}

void cLoadTexture::Load() {
  if (qel::FindTexture(GetName())) return;
  const int iResult = qel::LoadTextureFile(m_Path, m_iParam == 1);
  if (iResult != qel::kReadDone)
    qel::LogWarning("cLoadTexture", "Texture %s cannot be loaded (%i)", m_Path.GetFull(), iResult);
}

cLoadSound::cLoadSound(const qel::cPath& path, int iPlaybacks) : cLoadData(path) { m_iParam = iPlaybacks; }

cLoadSound::~cLoadSound() = default;

void cLoadSound::Prepare() {
  // A repeated call keeps the read already pending instead of starting a second one.
  if (!m_pPending && qel::g_pSoundManager) m_pPending = std::make_unique<qel::cPendingSample>(m_Path);
}

void cLoadSound::Load() {
  qel::cSoundManager* pSounds = qel::g_pSoundManager;
  if (!pSounds) return;
  qel::cSampleRecord record;
  record.m_iMaxPlaybacks = m_iParam;
  const int iRead =
      m_pPending ? m_pPending->Take(&record) : qel::cDataManager::ReadSoundBuffer(&record, m_Path);
  // Dropped whether or not the read succeeded, so another Load would read the file itself.
  m_pPending.reset();
  if (iRead == qel::kReadDone) pSounds->AddSoundBuffer(GetName(), record.m_hSample);
}

void cLoadMusic::Load() {
  qel::cSoundManager* pSounds = qel::g_pSoundManager;
  if (!pSounds) return;
  // 0 stands for no buffer of this name.
  if (pSounds->FindMusicBuffer(GetName()) == 0) {
    qel::cMusicRecord record;
    if (qel::cDataManager::ReadMusicBuffer(&record, m_Path) != qel::kReadDone) return;
    pSounds->AddMusicBuffer(GetName(), record.m_hMusic);
  }
  pSounds->AddMusic(GetName(), GetName());
}

void cLoadStream::Load() {
  qel::cSoundManager* pSounds = qel::g_pSoundManager;
  if (!pSounds) return;
  if (pSounds->FindStreamBuffer(GetName()) == 0) {
    qel::cStreamRecord record;
    if (qel::cDataManager::ReadStreamBuffer(&record, m_Path) != qel::kReadDone) return;
    // The memory is moved out because the record dies at the end of this block.
    pSounds->AddStreamBuffer(GetName(), record.m_hStream, std::move(record.m_pMemory));
  }
  pSounds->AddStreamMusic(GetName());
}
