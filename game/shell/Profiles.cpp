/*
 * Keeps the player table and at most one active player in memory and moves both to and from disk.
 * Start reads the list and passes its active id to LogonPlayer, which saves and frees the previous
 * player before it loads the next. SaveProfiles takes the active id from the active player at the
 * moment of writing, so a logon reaches the list file only with the next save.
 */
#include "game/shell/Profiles.h"

#include "engine/resources/DataManager.h"
#include "engine/resources/FileSystem.h"
#include "engine/util/Log.h"
#include "game/shell/DamagedFile.h"
#include "game/shell/PlayerId.h"
#include "game/shell/SaveNotice.h"

cProfiles* g_pProfiles = nullptr;

namespace {
constexpr const char* kSender = "cMiddle";
}  // namespace

std::string GetProfilePath(const std::string& sId) {
  return IsPlayerId(sId) ? kProfileFolder + sId + "/" : std::string();
}

cProfiles::cProfiles() { g_pProfiles = this; }

// The player is freed while the table it points back to still exists. Nothing is saved here, so
// SaveActivePlayer has to come earlier. The global is cleared only if no later instance has taken
// it over.
cProfiles::~cProfiles() {
  m_pActive.reset();
  if (g_pProfiles == this) g_pProfiles = nullptr;
}

void cProfiles::Start(int iMode) {
  LoadPlayerList();
  qel::LogInfo(kSender, "Found %i Player profiles", static_cast<int>(m_List.m_mPlayers.size()));
  qel::LogInfo(kSender, "Switch to player '%s'", m_List.m_sActiveId);
  LogonPlayer(m_List.m_sActiveId, iMode);
}

void cProfiles::LoadPlayerList() {
  m_List = tPlayerList();
  std::vector<uint8_t> vPayload;
  // The first start has no list, which is no fault to warn of.
  int iResult = qel::cFileSystem::FileExists(kPlayerListFile)
                    ? qel::cDataManager::ReadBuffer(&vPayload, kPlayerListFile, true)
                    : qel::kReadCannotOpen;
  // A payload that was read but does not decode counts as unreadable too, so the next save keeps
  // that file aside instead of writing over it.
  if (iResult == qel::kReadDone && !DecodePlayerList(vPayload, &m_List)) iResult = qel::kReadEmpty;
  m_bListUnreadable = iResult != qel::kReadDone && qel::cFileSystem::FileExists(kPlayerListFile);
  if (m_bListUnreadable)
    qel::LogError(kSender, "Player list %s cannot be read (%i)", qel::cPath(kPlayerListFile).GetFull(),
                  iResult);
  if (!qel::cFileSystem::FolderExists(kProfileFolder)) qel::cFileSystem::CreateFolders(kProfileFolder);
}

bool cProfiles::SaveProfiles() {
  m_List.m_sActiveId = m_pActive ? m_pActive->GetId() : std::string();
  // When the unreadable list cannot be moved out of the way, nothing is written and it stays where
  // it is.
  if (!MakeWayForSave(kPlayerListFile, m_bListUnreadable)) {
    ReportSaveNotMade();
    return false;
  }
  const bool bSaved =
      qel::cDataManager::WriteBuffer(EncodePlayerList(m_List), kPlayerListFile, true) == qel::kReadDone;
  ReportSave(bSaved);
  return bSaved;
}

bool cProfiles::SaveActivePlayer() {
  if (!m_pActive) return true;
  const bool bProfileSaved = m_pActive->Save();
  // SaveProfiles stands first in the condition so that the list is written even when the profile
  // was not.
  return SaveProfiles() && bProfileSaved;
}

std::string cProfiles::NewPlayer(const std::string& sName, const std::string& sModeText) {
  // This temporary player never becomes m_pActive, so the list saved below still names the current
  // one. Without a Load its mode is 0, and its null profile becomes an object with the first key
  // set.
  cPlayer player(this, "");
  if (player.GetId().empty()) return {};
  m_List.m_mPlayers[player.GetId()] = sName;
  player.GetProfile()["show_train"] = true;
  if (!sModeText.empty()) player.GetProfile()["game_mode"] = sModeText;
  player.Save();
  SaveProfiles();
  return player.GetId();
}

int cProfiles::DeletePlayer(const std::string& sId) {
  if (!m_pActive) {
    qel::LogInfo(kSender, "Active player not found. Delete '%s' canceled.", sId);
    return kDeleteNoActivePlayer;
  }
  if (sId == m_pActive->GetId()) {
    qel::LogInfo(kSender, "Can't delete active player: %s", sId);
    return kDeleteActivePlayer;
  }
  const std::string sFolder = GetProfilePath(sId);
  if (sFolder.empty()) {
    qel::LogWarning(kSender, "Player id '%s' refused", sId);
    return kDeleteRefused;
  }
  // The folder goes before the table entry: if removal fails, the entry remains and the deletion
  // can be tried again. A folder already gone is no failure.
  if (qel::cFileSystem::FolderExists(sFolder) && !qel::cFileSystem::RemoveFolder(sFolder)) {
    qel::LogError(kSender, "Player folder %s not removed", qel::cPath(sFolder).GetFull());
    return kDeleteFailed;
  }
  m_List.m_mPlayers.erase(sId);
  SaveProfiles();
  qel::LogInfo(kSender, "Player '%s' is deleted", sId);
  return kDeleteDone;
}

int cProfiles::LogonPlayer(const std::string& sId, int iMode) {
  const bool bRefused = !sId.empty() && !IsPlayerId(sId);
  if (bRefused) {
    qel::LogWarning(kSender, "Player id '%s' refused", sId);
    // With a player active, a refused id changes nothing; with none, the logon goes on with an
    // empty id, so that a player is active afterwards even though the answer is kLogonRefused.
    if (m_pActive) return kLogonRefused;
  }
  const std::string sLogonId = bRefused ? std::string() : sId;
  // The player already active is neither saved nor reloaded, and iMode has no effect;
  // cPlayer::SwitchMode changes the mode.
  if (m_pActive && m_pActive->GetId() == sLogonId) return kLogonDone;
  if (m_pActive) {
    qel::LogInfo(kSender, "Logoff player with id '%s'", m_pActive->GetId());
    m_pActive->Save();
    m_pActive.reset();
  }
  m_pActive = std::make_unique<cPlayer>(this, sLogonId);
  m_pActive->Load(iMode);
  qel::LogInfo(kSender, "Logon player with id '%s'", m_pActive->GetId());
  return bRefused ? kLogonRefused : kLogonDone;
}

std::string cProfiles::FindPlayerId(const std::string& sName) const {
  // Names may repeat, and ids compare as text: of two equal names under plr101 and plr1000,
  // plr1000 is found first.
  for (const auto& [sId, sPlayerName] : m_List.m_mPlayers) {
    if (sPlayerName == sName) return sId;
  }
  return {};
}

std::string cProfiles::MakeFreshId() {
  constexpr int kNumbers = kMaxPlayerNumber + 1;  // numbers an id can be made from
  for (int i = 0; i < kNumbers; ++i) {
    // The search wraps round: after plr999999 the next number is 1000000, and 1000000 % 1000000
    // starts again at plr000. Each number is tried once at most.
    const int iNumber = (m_List.m_iNextNumber + i) % kNumbers;
    const std::string sId = MakePlayerId(iNumber);
    // An old folder that the table no longer names is kept, never handed to a new player.
    if (m_List.m_mPlayers.count(sId) || qel::cFileSystem::FileExists(GetProfilePath(sId))) continue;
    // Moving the number on at once keeps a second call from giving the same id before the first is
    // in the table.
    m_List.m_iNextNumber = iNumber + 1;
    return sId;
  }
  qel::LogError(kSender, "No player id left");
  return {};
}
