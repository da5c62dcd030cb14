#pragma once
// The player is told when a save fails: once for each cause in a run, not at each save that fails
// for it. The saves themselves replace their files atomically, so the old file stays whole, and the
// next save and the one at quit try again.
#include <cstdint>

// Why a save failed, as the player is told.
enum tSaveFault : int {
  kSaveFaultNone = 0,
  kSaveFaultDiskFull = 1,  // no room left on the disk, or over the user's quota
  kSaveFaultReadOnly = 2,  // the folder or the disk takes no writes
  kSaveFaultOther = 3,
};

// The cause of a failed write by its system error (errno); 0 and unknown errors are kSaveFaultOther.
tSaveFault SaveFaultOf(int iError);
// The locale key of the notice of a cause; null for kSaveFaultNone.
const char* SaveFaultText(tSaveFault eFault);

class cSaveNotice {
 public:
  // After a save: a failure whose cause the player has not been told of yet is told with a notice,
  // while the game runs; at quit it is only logged.
  void Report(bool bSaved, int iError);

 private:
  std::uint32_t m_uTold = 0;  // one bit per cause told
};

// What the saves of the game shell call: the outcome of the save just made, with the file layer's
// last save error as its cause, for the application object's notice (nothing without one).
void ReportSave(bool bSaved);
// The same for a save that failed before its file was written (an unreadable old file that cannot
// be moved aside): its cause is not known.
void ReportSaveNotMade();
