/*
 * Sorts the system error of a failed save into a cause and puts up a notice the first time that
 * cause occurs. One table maps errors to causes, the other maps causes to a locale key and the
 * wording for the log. The two functions at the end pass results to the notice object reached
 * through g_pMiddle, and drop them when there is no g_pMiddle.
 */
#include "game/shell/SaveNotice.h"

#include <cerrno>

#include "engine/gui/Locale.h"
#include "engine/platform/Shell.h"
#include "engine/resources/FileSystem.h"
#include "engine/util/Log.h"
#include "game/shell/Middle.h"

namespace {

constexpr const char* kSender = "cMiddle";

struct tFaultCause {
  int m_iError;
  tSaveFault m_eFault;
};

constexpr tFaultCause kFaultCauses[] = {
    {ENOSPC, kSaveFaultDiskFull}, {EDQUOT, kSaveFaultDiskFull}, {EFBIG, kSaveFaultDiskFull},
    {EROFS, kSaveFaultReadOnly},  {EACCES, kSaveFaultReadOnly}, {EPERM, kSaveFaultReadOnly},
};

struct tFaultText {
  tSaveFault m_eFault;
  const char* m_pText;  // locale key of the notice
  const char* m_pName;  // in the log
};

constexpr tFaultText kFaultTexts[] = {
    {kSaveFaultDiskFull, "SaveFailedDiskFull", "the disk is full"},
    {kSaveFaultReadOnly, "SaveFailedReadOnly", "the folder takes no writes"},
    {kSaveFaultOther, "SaveFailed", "the file cannot be written"},
};

const tFaultText* FindText(tSaveFault eFault) {
  for (const tFaultText& text : kFaultTexts)
    if (text.m_eFault == eFault) return &text;
  return nullptr;
}

}  // namespace

tSaveFault SaveFaultOf(int iError) {
  for (const tFaultCause& cause : kFaultCauses)
    if (cause.m_iError == iError) return cause.m_eFault;
  return kSaveFaultOther;
}

const char* SaveFaultText(tSaveFault eFault) {
  const tFaultText* pText = FindText(eFault);
  return pText ? pText->m_pText : nullptr;
}

void cSaveNotice::Report(bool bSaved, int iError) {
  if (bSaved) return;
  const tSaveFault eFault = SaveFaultOf(iError);
  // A full disk (cause 1) takes bit 0x2, so a later EDQUOT stays silent, while a read-only folder
  // (cause 2, bit 0x4) is still reported.
  const std::uint32_t uBit = 1u << eFault;
  if (m_uTold & uBit) return;
  m_uTold |= uBit;
  // Not null here: SaveFaultOf gives only causes that have a row in kFaultTexts, so a new cause
  // needs a row there too.
  const tFaultText* pText = FindText(eFault);
  // At quit there is no screen left to tell the player on.
  if (!g_pMiddle || (qel::g_pShell && qel::g_pShell->IsShuttingDown())) {
    qel::LogWarning(kSender, "Not saved: %s", pText->m_pName);
    return;
  }
  qel::LogWarning(kSender, "Not saved: %s; the player is told", pText->m_pName);
  g_pMiddle->ShowNotice(qel::GetLocaleString(pText->m_pText));
}

void ReportSave(bool bSaved) {
  if (g_pMiddle) g_pMiddle->GetSaveNotice().Report(bSaved, qel::cFileSystem::GetLastSaveError());
}

void ReportSaveNotMade() {
  if (g_pMiddle) g_pMiddle->GetSaveNotice().Report(false, 0);
}
