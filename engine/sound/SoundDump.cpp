// The sound manager's dump: its lists as tables and the volumes, through the log's print.
#include "engine/sound/Mixer.h"
#include "engine/sound/Music.h"
#include "engine/sound/SoundManager.h"
#include "engine/util/Log.h"

namespace qel {

namespace {

constexpr double kBytesPerKb = 1024.0;

// The texts of one buffer table. DumpBuffers passes the row and footer to Print as formats, so
// their conversions must keep the order and types noted at the fields.
struct cBufferTable {
  const char* m_pTitle;
  const char* m_pFrame;
  const char* m_pHeader;
  const char* m_pRow;     // index, name, size in Kb
  const char* m_pFooter;  // count, total size in Kb
};

constexpr cBufferTable kSampleTable = {
    "Sound Buffers. ^1Blue Buffers^6 - mono for using 3D.\n",
    "  +----+------------------------+------------+\n",
    "  |  N |      Buffer name       |   size (Kb)|\n",
    "  | %2i | %22s |  %8.1f  |\n",
    "Sound buffers count: %i. All buffers size (Kb): %.1f\n",
};
// The wide texts serve both the music and the stream table. Frame, header and row have to change
// together: %63s and the spaces around it take 65 characters between the bars.
constexpr const char* kWideFrame =
    "  +----+-----------------------------------------------------------------+------------+\n";
constexpr const char* kWideHeader =
    "  |  N |                           Buffer file                           |  size (Kb) |\n";
constexpr const char* kWideRow = "  | %2i | %63s |  %8.1f  |\n";
constexpr cBufferTable kMusicTable = {"Music Buffers.\n", kWideFrame, kWideHeader, kWideRow,
                                      "Music buffers count: %i. All music buffers size: %.1f\n"};
constexpr cBufferTable kStreamTable = {"Stream Buffers.\n", kWideFrame, kWideHeader, kWideRow,
                                       "Stream buffers count: %i. All Stream buffers size: %.1f\n"};

// One table of buffers with a handle, the placeholder left out; gives the buffers' bytes.
double DumpBuffers(const cBufferTable& table,
                   const std::vector<std::unique_ptr<cSoundManager::cBuffer>>& vBuffers,
                   const cMixer* pMixer) {
  g_pLog->Print(table.m_pTitle);
  g_pLog->Print(table.m_pFrame);
  g_pLog->Print(table.m_pHeader);
  g_pLog->Print(table.m_pFrame);
  double dBytes = 0.0;
  int iCount = 0;
  // The number printed is the index in the list, so it shows gaps where an entry has no handle. An
  // empty list prints no rows.
  for (size_t i = 1; i < vBuffers.size(); ++i) {
    if (!vBuffers[i]->GetHandle()) continue;
    // Without a mixer, or with a length of 0 or below, the buffer counts as 0 bytes, so a negative
    // length cannot shrink the total. Its row is printed and counted all the same.
    const auto iLength = pMixer ? pMixer->GetLength(vBuffers[i]->GetHandle()) : 0;
    const double dSize = iLength > 0 ? static_cast<double>(iLength) : 0.0;
    g_pLog->Print(table.m_pRow, static_cast<int>(i), vBuffers[i]->GetName(),
                  cFormatArg::Double(dSize / kBytesPerKb));
    // The sum is kept in bytes and divided only for printing, so the rounding of the rows does not
    // add up: two buffers of 1075 bytes print as 1.0 each but total 2.1.
    dBytes += dSize;
    ++iCount;
  }
  g_pLog->Print(table.m_pFrame);
  g_pLog->Print(table.m_pFooter, iCount, cFormatArg::Double(dBytes / kBytesPerKb));
  return dBytes;
}

void DumpMusics(const std::vector<std::unique_ptr<cMusic>>& vMusics) {
  constexpr const char* kFrame = "  +----+------------------------+--------------+--------------+\n";
  g_pLog->Print("Musics.\n");
  g_pLog->Print(kFrame);
  g_pLog->Print("  |  N |       music name       |    Offset    |    Length    |\n");
  g_pLog->Print(kFrame);
  // Each entry after the placeholder is listed, with no check for a handle as the buffers have.
  for (size_t i = 1; i < vMusics.size(); ++i)
    g_pLog->Print("  | %2i | %22s |  %10i  |  %10i  |\n", static_cast<int>(i), vMusics[i]->GetName(),
                  vMusics[i]->GetOffset(), vMusics[i]->GetLength());
  g_pLog->Print(kFrame);
  // The size is unsigned, so an empty list needs its own case: 0 - 1 would wrap around. Three
  // entries print as 2.
  g_pLog->Print("Musics count: %i\n", static_cast<int>(vMusics.size() > 0 ? vMusics.size() - 1 : 0));
}

}  // namespace

// The three buffer tables each give their bytes to the grand total. Music objects add nothing,
// since they play buffers that are already counted.
void cSoundManager::Dump() const {
  if (!g_pLog) return;
  double dBytes = DumpBuffers(kSampleTable, m_vSoundBuffers, m_pMixer.get());
  dBytes += DumpBuffers(kMusicTable, m_vMusicBuffers, m_pMixer.get());
  DumpMusics(m_vMusics);
  dBytes += DumpBuffers(kStreamTable, m_vStreamBuffers, m_pMixer.get());
  g_pLog->Print("Sound manager occuped %.1f Kb of memory.\n", cFormatArg::Double(dBytes / kBytesPerKb));
  g_pLog->Print("Settings:\n");
  // These volumes come through the global sound manager and not through this object's mixer; they
  // print as 0.000 when there is no mixer.
  g_pLog->Print("Volumes: sound %.3f, music %.3f\n", cFormatArg::Double(GetSoundVolume()),
                cFormatArg::Double(GetMusicVolume()));
}

}  // namespace qel
