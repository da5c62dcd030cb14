#pragma once
// One player: its id, the profile of one game mode in memory, and that profile's file
// "{AppPath}/profile/<id>/middle<mode>.dat" (a CRC file, see ProfileFile.h).
#include <json/value.h>

#include <string>

#include "engine/util/Path.h"

class cProfiles;

// The message box the main menu raises when IsFileUnreadable() is true after a load.
inline constexpr int kCorruptedProfileBoxStyle = 0x101;  // error icon, "Ok" button
inline constexpr const char* kCorruptedProfileText = "ProfileWasCorrupted";
inline constexpr const char* kCorruptedProfileCommand = "profile_corrupted";

class cPlayer {
 public:
  // An empty id takes a fresh one from the player table. The profile folder is created when
  // missing; the profile is null and the mode 0 until Load.
  cPlayer(cProfiles* pProfiles, const std::string& sId);
  cPlayer(const cPlayer&) = delete;
  cPlayer& operator=(const cPlayer&) = delete;

  const std::string& GetId() const { return m_sId; }
  // The display name in the player table; an id not in it is added with an empty name.
  const std::string& GetName();
  int GetGameMode() const { return m_iGameMode; }
  Json::Value& GetProfile() { return m_Profile; }

  // Writes the mode's text under "game_mode"; a number that is no game mode writes nothing.
  void SetGameMode();
  // Replaces the profile by the file of that mode: 0; 2 no file; 3 empty, short, not parseable or
  // not to be opened; 6 CRC mismatch; or zlib's negative code. On failure the profile holds only
  // its "game_mode".
  int Load(int iMode);
  // Makes the profile of that mode the one in memory and answers as Load. A loaded profile of that
  // mode is kept (answering as its load did); another is saved before the file is read, so nothing
  // written into it since its load is lost.
  int SwitchMode(int iMode);
  // Writes the profile file of the loaded mode; false (logged) when it was not replaced. An
  // unreadable file found by Load is first moved aside and kept; when that fails nothing is saved.
  bool Save();

  // True from a Load that found the file present but unreadable until the next Load: the player
  // is to be told.
  bool IsFileUnreadable() const { return m_bFileUnreadable; }
  // True while the player is still to be told that the mode's progress was lost: the file is
  // unreadable, or an earlier run moved it aside and reset the profile before the player saw the
  // notice (which then stays due across starts).
  bool IsDamageNoticeDue() const { return m_bFileUnreadable || m_bResetNoticeDue; }
  // The notice was seen: a damaged file still in place is moved aside now, and nothing stays due.
  void DamageNoticeSeen();
  // The file of the loaded mode.
  qel::cPath GetProfileFile() const;

 private:
  cProfiles* m_pProfiles;  // the owner of the player table
  std::string m_sId;
  Json::Value m_Profile;
  int m_iGameMode = 0;
  int m_iLoadResult = -1;  // what the last Load answered; -1 before the first
  bool m_bFileUnreadable = false;
  bool m_bDamagedFileInPlace = false;  // the unreadable file still stands where Save writes
  bool m_bResetNoticeDue = false;      // an earlier run reset the profile without the player told
};
