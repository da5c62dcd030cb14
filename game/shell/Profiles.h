#pragma once
// The player table and the active player, saved as the player list {AppPath}/profile/info.dat
// (a CRC file, see PlayerList.h) and one profile folder per player. The application object owns
// the one instance and forwards its player operations here.
#include <json/value.h>

#include <memory>
#include <string>

#include "game/shell/Player.h"
#include "game/shell/PlayerList.h"

inline constexpr const char* kProfileFolder = "{AppPath}/profile/";
inline constexpr const char* kPlayerListFile = "{AppPath}/profile/info.dat";

// Results of cProfiles::DeletePlayer.
enum tDeleteResult : int {
  kDeleteDone = 0,
  kDeleteNoActivePlayer = 1,
  kDeleteActivePlayer = 2,
  kDeleteRefused = 3,  // not an id of the game's form: nothing was touched
  kDeleteFailed = 4,   // the folder could not be removed (a symbolic link is never followed); the entry stays
};

// Results of cProfiles::LogonPlayer.
enum tLogonResult : int {
  kLogonDone = 0,
  kLogonRefused = 1,  // not an id of the game's form: the active player stays (a fresh one when none was)
};

// The folder of a player's profile files, "{AppPath}/profile/<id>/"; empty for an empty id and for
// any id not of the form the game makes, so that no other path is ever built from an id.
std::string GetProfilePath(const std::string& sId);

class cProfiles {
 public:
  cProfiles();  // sets g_pProfiles
  ~cProfiles();
  cProfiles(const cProfiles&) = delete;
  cProfiles& operator=(const cProfiles&) = delete;

  // Start-up: reads the player list and logs its active player on with the profile of that mode.
  void Start(int iMode);
  // Reads the player list; an unreadable one leaves the table empty (and the file is kept aside at
  // the next save). The profile folder is created when missing.
  void LoadPlayerList();
  // Writes the player list with the active player's id; false (logged) when it was not replaced.
  bool SaveProfiles();
  // Saves the active player's profile and the player list; true when both were written or no
  // player is active.
  bool SaveActivePlayer();

  // A player under a fresh id with a saved initial profile, not logged on; empty when no id is left.
  std::string NewPlayer(const std::string& sName, const std::string& sModeText);
  // Removes a player's folder and table entry: a tDeleteResult.
  int DeletePlayer(const std::string& sId);
  // Saves and frees the active player, then makes the player of that id (a fresh one for an empty
  // id) active with its profile of that mode: a tLogonResult.
  int LogonPlayer(const std::string& sId, int iMode);
  // The first id in table order whose display name is exactly the text; empty when none.
  std::string FindPlayerId(const std::string& sName) const;

  cPlayer* GetActivePlayer() const { return m_pActive.get(); }
  // The active profile, or null before the first logon.
  Json::Value* GetActiveProfile() const { return m_pActive ? &m_pActive->GetProfile() : nullptr; }
  const tPlayerTable& GetPlayers() const { return m_List.m_mPlayers; }
  int GetNextNumber() const { return m_List.m_iNextNumber; }
  // The active id as the player list last read or wrote it.
  const std::string& GetListedActiveId() const { return m_List.m_sActiveId; }

  // Set at construction and by every profile load; the extras screen clears it.
  bool GetExtrasRefresh() const { return m_bExtrasRefresh; }
  void SetExtrasRefresh(bool bRefresh) { m_bExtrasRefresh = bRefresh; }

  // For cPlayer: the next id that names neither a table entry nor anything on disk, and the
  // display name of an id (added empty when missing).
  std::string MakeFreshId();
  std::string& NameOf(const std::string& sId) { return m_List.m_mPlayers[sId]; }

 private:
  tPlayerList m_List;
  std::unique_ptr<cPlayer> m_pActive;
  bool m_bListUnreadable = false;  // the player list on disk could not be read and is still there
  bool m_bExtrasRefresh = true;
};

extern cProfiles* g_pProfiles;
