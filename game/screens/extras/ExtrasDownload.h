#pragma once
// The download of ticked concept-art pictures or soundtracks: copies of the bundled files in a folder
// under the user's documents folder, each written to a temporary file and renamed over an earlier
// copy only once it is whole, so that no copy is ever left empty or cut short; a source that cannot
// be read is skipped. The report names what was written and what failed, for the player's message.
#include <string>
#include <vector>

enum class tDownloadKind { kArt, kMusic };

struct tDownloadReport {
  std::string m_sFolder;                // where the copies go
  std::vector<std::string> m_vWritten;  // file names of the copies written, in selection order
  std::vector<std::string> m_vFailed;   // file names of the copies not written
};

// Makes the folder when it is not there and copies the files of the numbers in order.
tDownloadReport DownloadExtras(tDownloadKind eKind, const std::vector<int>& vNumbers);
// "ExtraFileSavedMsg", the folder with " / " between its names, then the copies written and those
// that failed, each on a line of the message box: a folder too long for its line starts at the home
// ("~") or loses its first names, a list too long shows its first and last name.
std::string DownloadMessage(const tDownloadReport& report);
// The message box style: an information when every copy was written, else a warning; an Ok button.
int DownloadMessageStyle(const tDownloadReport& report);
