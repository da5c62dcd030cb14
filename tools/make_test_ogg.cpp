// Writes the Ogg Vorbis test fixtures of tests/data/sound: a sine tone at half amplitude.
// Build and run from the repository's root:
//   g++ -std=c++20 tools/make_test_ogg.cpp $(pkg-config --cflags --libs vorbisenc vorbis ogg) -o
//   /tmp/make_test_ogg /tmp/make_test_ogg 22050 1 1.0 tests/data/sound/tone_22050_mono.ogg /tmp/make_test_ogg
//   44100 2 0.5 tests/data/sound/tone_44100_stereo.ogg
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr double kToneHz = 440.0;   // pitch of the tone
constexpr double kAmplitude = 0.5;  // peak of the tone, full scale 1
constexpr float kQuality = 0.2f;    // encoder quality, -0.1..1
constexpr int kBlockFrames = 1024;  // frames handed to the encoder at a time
constexpr double kPi = 3.14159265358979323846;

void WritePages(ogg_stream_state* pStream, FILE* pFile, bool bFlush) {
  ogg_page page;
  while (bFlush ? ogg_stream_flush(pStream, &page) : ogg_stream_pageout(pStream, &page)) {
    std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), pFile);
    std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), pFile);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s rate channels seconds out.ogg\n", argv[0]);
    return 1;
  }
  const int iRate = std::atoi(argv[1]);
  const int iChannels = std::atoi(argv[2]);
  const long iFrames = std::lround(std::atof(argv[3]) * iRate);
  FILE* pFile = std::fopen(argv[4], "wb");
  if (!pFile || iRate <= 0 || iChannels < 1 || iChannels > 2 || iFrames <= 0) return 1;

  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, iChannels, iRate, kQuality) != 0) return 1;
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);

  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  WritePages(&stream, pFile, true);

  // Blocks of the tone, then an empty block that marks the end.
  for (long iDone = 0;; iDone += kBlockFrames) {
    const long iCount = std::min<long>(kBlockFrames, std::max<long>(iFrames - iDone, 0));
    if (iCount > 0) {
      float** ppBuffer = vorbis_analysis_buffer(&dsp, static_cast<int>(iCount));
      for (long i = 0; i < iCount; ++i) {
        const float f = static_cast<float>(kAmplitude * std::sin(2.0 * kPi * kToneHz * (iDone + i) / iRate));
        for (int c = 0; c < iChannels; ++c) ppBuffer[c][i] = f;
      }
    }
    vorbis_analysis_wrote(&dsp, static_cast<int>(iCount));
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        WritePages(&stream, pFile, false);
      }
    }
    if (iCount == 0) break;
  }
  WritePages(&stream, pFile, true);

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  std::fclose(pFile);
  return 0;
}
