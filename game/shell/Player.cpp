/*
 * Loads and saves one player's profile, one file per game mode, and keeps a damaged file from
 * being overwritten unnoticed. Load replaces the profile in memory and records whether the file
 * was unreadable; Save makes way for the new file before writing. A reset the player has not been
 * told of is marked beside the flags in memory, so that a later Load finds it, until
 * DamageNoticeSeen clears both.
 */
#include "game/shell/Player.h"

#include "engine/resources/DataManager.h"
#include "engine/resources/FileSystem.h"
#include "engine/util/Log.h"
#include "game/shell/DamagedFile.h"
#include "game/shell/GameMode.h"
#include "game/shell/ProfileFile.h"
#include "game/shell/ProfileRepair.h"
#include "game/shell/Profiles.h"
#include "game/shell/SaveNotice.h"

// An empty id asks the profile list for a fresh one, so pProfiles must be valid already here.
cPlayer::cPlayer(cProfiles* pProfiles, const std::string& sId)
    : m_pProfiles(pProfiles), m_sId(sId.empty() ? pProfiles->MakeFreshId() : sId) {
  const std::string sFolder = GetProfilePath(m_sId);
  if (!sFolder.empty() && !qel::cFileSystem::FolderExists(sFolder)) qel::cFileSystem::CreateFolders(sFolder);
}

const std::string& cPlayer::GetName() { return m_pProfiles->NameOf(m_sId); }

void cPlayer::SetGameMode() {
  if (const char* pText = GetGameModeText(m_iGameMode)) m_Profile["game_mode"] = pText;
}

qel::cPath cPlayer::GetProfileFile() const {
  const std::string sFolder = GetProfilePath(m_sId);
  // Only the game modes have files: an unknown mode must never name one.
  if (sFolder.empty() || !GetGameModeText(m_iGameMode)) return qel::cPath();
  return qel::cPath(sFolder + qel::Format("middle%i.dat", m_iGameMode));
}

int cPlayer::Load(int iMode) {
  m_pProfiles->SetExtrasRefresh(true);
  m_iGameMode = iMode;
  m_bFileUnreadable = false;
  m_bDamagedFileInPlace = false;
  const qel::cPath file = GetProfileFile();
  m_bResetNoticeDue = IsResetNoticeDue(file);
  if (m_bResetNoticeDue)
    qel::LogWarning("cPlayer::Load",
                    "Profile %s was reset from a damaged file; the player is still to be told",
                    file.GetFull());
  std::vector<uint8_t> vData;
  // A mode's first start has no file, which is no fault to warn of.
  int iResult = qel::cFileSystem::FileExists(file) ? qel::cDataManager::ReadBuffer(&vData, file, true)
                                                   : qel::kReadCannotOpen;
  if (iResult == qel::kReadDone) iResult = DecodeProfile(vData, &m_Profile);
  if (iResult == qel::kReadDone) {
    // Repairs change the profile in memory and reach the file only with the next Save.
    for (const tProfileRepair& repair : RepairProfile(m_Profile))
      qel::LogWarning("cPlayer::Load", "Profile value %s repaired: %s", repair.m_sPath, repair.m_sWhat);
  }
  if (iResult != qel::kReadDone) {
    // Drops whatever an earlier mode or a failed decode left behind.
    m_Profile = Json::Value();
    // A missing file is the first start of a mode; anything else that is there is damaged.
    m_bFileUnreadable = qel::cFileSystem::FileExists(file);
    if (m_bFileUnreadable) {
      m_bDamagedFileInPlace = true;
      // The file exists, so "cannot open" is changed to "empty"; callers can then take the former
      // to mean a first start.
      if (iResult == qel::kReadCannotOpen) iResult = qel::kReadEmpty;
      qel::LogError("cPlayer::Load", "Profile %s cannot be read (%i)", file.GetFull(), iResult);
    }
  }
  // Runs after a failed load too, so a fresh profile also names its mode.
  SetGameMode();
  m_iLoadResult = iResult;
  return iResult;
}

int cPlayer::SwitchMode(int iMode) {
  if (m_iLoadResult != -1 && iMode == m_iGameMode) return m_iLoadResult;
  // Saved before Load, which replaces both the profile and the mode that Save builds its file name
  // from. With a load result of -1 nothing is saved and even the same mode is loaded again.
  if (m_iLoadResult != -1) Save();
  return Load(iMode);
}

bool cPlayer::Save() {
  const qel::cPath file = GetProfileFile();
  const std::vector<uint8_t> vData = EncodeProfile(m_Profile);
  // Leaves before any file is touched, so a failed encoding cannot cost the player the old file.
  if (vData.empty()) return false;
  // Copied now, because MakeWayForSave is handed the flag itself.
  const bool bMovesAside = m_bDamagedFileInPlace;
  if (!MakeWayForSave(file, m_bDamagedFileInPlace)) {
    ReportSaveNotMade();
    return false;
  }
  // Moved aside before the player saw the notice: it stays due for the next start.
  if (bMovesAside && m_bFileUnreadable) {
    SetResetNoticeDue(file, true);
    m_bResetNoticeDue = true;
  }
  const bool bSaved = qel::cDataManager::WriteBuffer(vData, file, true) == qel::kReadDone;
  ReportSave(bSaved);
  return bSaved;
}

void cPlayer::DamageNoticeSeen() {
  const qel::cPath file = GetProfileFile();
  // Does nothing when no notice is due, so it may be called for an intact profile.
  if (!IsDamageNoticeDue() || file.IsEmpty()) return;
  MakeWayForSave(file, m_bDamagedFileInPlace);
  SetResetNoticeDue(file, false);
  m_bFileUnreadable = false;
  m_bResetNoticeDue = false;
  qel::LogInfo("cPlayer", "The player was told that profile %s was reset", file.GetFull());
}
