/*
 * Turns interleaved float samples into a complete Ogg Vorbis stream in memory: libvorbis makes the
 * packets, libogg lays them into pages. Three header packets go first, then the audio in blocks,
 * each finished packet passing through the stream state into pages appended to the result. All
 * encoder state is local to one call.
 */
#include "tools/soundgen/OggVorbisEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace soundgen {
namespace {

constexpr int kBlockFrames = 1024;  // frames handed to the encoder at a time

// Appends the stream's finished pages (all of them, even part-filled ones, when flushing).
void TakePages(ogg_stream_state* pStream, std::vector<uint8_t>* pOut, bool bFlush) {
  ogg_page page;
  while (bFlush ? ogg_stream_flush(pStream, &page) : ogg_stream_pageout(pStream, &page)) {
    // The page points into the stream's own buffers, so its bytes are copied before the next
    // libogg call.
    pOut->insert(pOut->end(), page.header, page.header + page.header_len);
    pOut->insert(pOut->end(), page.body, page.body + page.body_len);
  }
}

}  // namespace

std::vector<uint8_t> EncodeOggVorbis(const std::vector<float>& vInterleaved, int iRate, int iChannels,
                                     int iSerial, float fQuality) {
  std::vector<uint8_t> vOut;
  if (iRate <= 0 || iChannels < 1 || iChannels > 2) return vOut;
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, iChannels, iRate, fQuality) != 0) {
    // Only the info is set up at this point, so it alone is cleared.
    vorbis_info_clear(&info);
    return vOut;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, iSerial);

  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  // Flushing here makes the audio begin on a fresh page, as Vorbis in Ogg requires.
  TakePages(&stream, &vOut, true);

  // Blocks of the clip, then an empty block that marks the end.
  const size_t iFrames = vInterleaved.size() / static_cast<size_t>(iChannels);
  for (size_t iDone = 0;; iDone += kBlockFrames) {
    // The inner minimum keeps the unsigned subtraction from wrapping: 2500 frames give 1024, 1024,
    // 452, then 0 at iDone 3072.
    const size_t iCount = std::min<size_t>(kBlockFrames, iFrames - std::min(iDone, iFrames));
    if (iCount > 0) {
      float** ppBuffer = vorbis_analysis_buffer(&dsp, static_cast<int>(iCount));
      for (size_t i = 0; i < iCount; ++i)
        for (int c = 0; c < iChannels; ++c) ppBuffer[c][i] = vInterleaved[(iDone + i) * iChannels + c];
    }
    // A count of zero lets the encoder release its last blocks, so the loop is left only after
    // draining them.
    vorbis_analysis_wrote(&dsp, static_cast<int>(iCount));
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        TakePages(&stream, &vOut, false);
      }
    }
    if (iCount == 0) break;
  }
  TakePages(&stream, &vOut, true);

  // Torn down in reverse order, since the block refers to the dsp state and that to the info.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return vOut;
}

}  // namespace soundgen
