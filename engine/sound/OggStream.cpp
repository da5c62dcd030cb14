/*
 * Feeds an Ogg Vorbis file held in memory to vorbisfile and hands its output on as interleaved
 * stereo. The stream object itself is the callbacks' user pointer, so it must stay at one address
 * while the decoder is open, which its heap allocation in Open ensures. Read and Rewind drive the
 * decoder, which in turn moves m_uReadPos through the callbacks.
 */
#include "engine/sound/OggStream.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace qel {

namespace {
constexpr int kMaxHolesPerRead = 64;  // gaps skipped in one read before the data counts as ended
}

struct cOggStream::cDecoder {
  OggVorbis_File m_File{};
};

// The decoder reads the file from memory through these.
struct cOggCallbacks {
  // Follows fread and delivers whole items only: with 10 bytes left, a request for 5 items of 4
  // bytes copies 8 bytes and returns 2.
  static size_t Read(void* pOut, size_t uSize, size_t uCount, void* pUser) {
    cOggStream& s = *static_cast<cOggStream*>(pUser);
    // Guards the division by uSize below.
    if (uSize == 0) return 0;
    const size_t uLeft = s.m_pBytes->size() - s.m_uReadPos;
    const size_t uItems = std::min(uCount, uLeft / uSize);
    std::memcpy(pOut, s.m_pBytes->data() + s.m_uReadPos, uItems * uSize);
    s.m_uReadPos += uItems * uSize;
    return uItems;
  }
  static int Seek(void* pUser, ogg_int64_t iOffset, int iWhence) {
    cOggStream& s = *static_cast<cOggStream*>(pUser);
    const auto iSize = static_cast<ogg_int64_t>(s.m_pBytes->size());
    ogg_int64_t iBase = 0;
    if (iWhence == SEEK_CUR) iBase = static_cast<ogg_int64_t>(s.m_uReadPos);
    if (iWhence == SEEK_END) iBase = iSize;
    const ogg_int64_t iTarget = iBase + iOffset;
    // The position just past the last byte is allowed, as seeking to the end and asking for the
    // position reveals the size. A refused seek leaves the position unchanged.
    if (iTarget < 0 || iTarget > iSize) return -1;
    s.m_uReadPos = static_cast<size_t>(iTarget);
    return 0;
  }
  static long Tell(void* pUser) { return static_cast<long>(static_cast<cOggStream*>(pUser)->m_uReadPos); }
};

std::unique_ptr<cOggStream> cOggStream::Open(tAudioBytes pBytes) {
  if (!pBytes || pBytes->empty()) return nullptr;
  std::unique_ptr<cOggStream> p(new cOggStream());
  p->m_pBytes = std::move(pBytes);
  p->m_pDecoder = std::make_unique<cDecoder>();
  // There is no close callback because the shared pointer owns the bytes.
  const ov_callbacks callbacks{&cOggCallbacks::Read, &cOggCallbacks::Seek, nullptr, &cOggCallbacks::Tell};
  if (ov_open_callbacks(p.get(), &p->m_pDecoder->m_File, nullptr, 0, callbacks) != 0) {
    p->m_pDecoder.reset();  // nothing to clear after a failed open
    return nullptr;
  }
  const vorbis_info* pInfo = ov_info(&p->m_pDecoder->m_File, -1);
  if (!pInfo || pInfo->rate <= 0 || pInfo->channels <= 0) return nullptr;
  p->m_iRate = static_cast<int>(pInfo->rate);
  // ov_pcm_total gives a negative code on failure, which becomes 0, the interface's unknown
  // length.
  p->m_iLengthFrames = std::max<ogg_int64_t>(ov_pcm_total(&p->m_pDecoder->m_File, -1), 0);
  return p;
}

cOggStream::~cOggStream() {
  if (m_pDecoder) ov_clear(&m_pDecoder->m_File);
}

// One decoder call may give fewer frames than asked for, so the loop goes on until the request is
// filled or the data ends.
int cOggStream::Read(float* pFrames, int iFrames) {
  int iDone = 0;
  int iHoles = 0;
  while (iDone < iFrames) {
    float** ppChannels = nullptr;
    int iLink = 0;
    const long iGot = ov_read_float(&m_pDecoder->m_File, &ppChannels, iFrames - iDone, &iLink);
    // Holes are counted per call: 64 are skipped, and the 65th falls through to the break below,
    // returning the frames gathered so far.
    if (iGot == OV_HOLE && ++iHoles <= kMaxHolesPerRead) continue;  // a gap: decoding goes on after it
    if (iGot <= 0) break;
    // Chained files may change their channel count between links, so it is looked up for the link
    // just decoded.
    const vorbis_info* pInfo = ov_info(&m_pDecoder->m_File, iLink);
    const int iChannels = pInfo ? pInfo->channels : 1;
    // Mono plays on both sides; beyond stereo only the first two channels are heard.
    const float* pLeft = ppChannels[0];
    const float* pRight = iChannels > 1 ? ppChannels[1] : ppChannels[0];
    for (long i = 0; i < iGot; ++i) {
      pFrames[(iDone + i) * 2] = pLeft[i];
      pFrames[(iDone + i) * 2 + 1] = pRight[i];
    }
    iDone += static_cast<int>(iGot);
  }
  return iDone;
}

bool cOggStream::Rewind() { return ov_pcm_seek(&m_pDecoder->m_File, 0) == 0; }

}  // namespace qel
