// Reading a PNG through the engine (file layer, decoder, image) against libpng alone on the same
// file with the same transforms. The engine's overhead should stay within a few percent.
#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/resources/DataManager.h"
#include "engine/resources/Image.h"

namespace {

// A decoded picture takes 3 MiB as RGB and 4 MiB as RGBA.
constexpr int kSide = 1024;  // pixels of the test picture's sides

// A picture with smooth gradients and some grain, as textures have, written once per run.
std::string MakePicture(int iColourType, int iChannels, const char* pName) {
  // The name is fixed, so a new run overwrites the file of the last one.
  const std::string sPath = (std::filesystem::temp_directory_path() / pName).string();
  std::FILE* pFile = std::fopen(sPath.c_str(), "wb");
  // With no error handlers and no setjmp, a libpng error ends the program instead of returning
  // here.
  png_structp pPng = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop pInfo = png_create_info_struct(pPng);
  png_init_io(pPng, pFile);
  png_set_IHDR(pPng, pInfo, kSide, kSide, 8, iColourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(pPng, pInfo);
  std::vector<uint8_t> vRow(static_cast<size_t>(kSide * iChannels));
  uint32_t uSeed = 1;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      for (int c = 0; c < iChannels; ++c) {
        // The seed starts at 1 for every picture, so the grain, and with it the work of decoding,
        // is the same on each run.
        uSeed = uSeed * 69069 + 1;
        // A slope of an eighth per pixel, steeper downwards for later channels, plus grain of 0 to
        // 7: x = 80, y = 40, c = 1 gives 160 / 8 = 20, so 20 to 27. Sums above 255 wrap round and
        // the gradient starts again.
        vRow[static_cast<size_t>(x * iChannels + c)] =
            static_cast<uint8_t>((x + y * (c + 1)) / 8 + (uSeed >> 29));
      }
    }
    png_write_row(pPng, vRow.data());
  }
  png_write_end(pPng, nullptr);
  png_destroy_write_struct(&pPng, &pInfo);
  // Closing flushes the last bytes, so the file is complete before its path is handed out.
  std::fclose(pFile);
  return sPath;
}

const std::string& RgbPicture() {
  // Written on the first call only; the benchmarks of this colour type then share the file.
  static const std::string sPath = MakePicture(PNG_COLOR_TYPE_RGB, 3, "brimwald_bench_rgb.png");
  return sPath;
}

const std::string& RgbaPicture() {
  static const std::string sPath = MakePicture(PNG_COLOR_TYPE_RGB_ALPHA, 4, "brimwald_bench_rgba.png");
  return sPath;
}

// libpng on its own: stdio, the same transforms, one buffer for the rows.
void ReadWithLibpng(const std::string& sPath, std::vector<uint8_t>* pPixels, std::vector<png_bytep>* pRows) {
  std::FILE* pFile = std::fopen(sPath.c_str(), "rb");
  png_structp pPng = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop pInfo = png_create_info_struct(pPng);
  png_init_io(pPng, pFile);
  png_read_info(pPng, pInfo);
  // The pictures written above have 8 bits, no palette and no tRNS chunk, so these three
  // conversions stay off for them.
  if (png_get_bit_depth(pPng, pInfo) == 16) png_set_strip_16(pPng);
  if (png_get_color_type(pPng, pInfo) == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(pPng);
  if (png_get_valid(pPng, pInfo, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(pPng);
  // Stays as it is when the file has no gAMA chunk, as here. Its product with 2.2 is about 1, so
  // libpng leaves the samples unchanged.
  double dGamma = 0.45455;
  png_get_gAMA(pPng, pInfo, &dGamma);
  png_set_gamma(pPng, 2.2, dGamma);
  // Must precede png_get_rowbytes, which then counts the rows as transformed: 3072 bytes for RGB,
  // 4096 for RGBA.
  png_read_update_info(pPng, pInfo);
  const size_t iRowBytes = png_get_rowbytes(pPng, pInfo);
  const size_t iHeight = png_get_image_height(pPng, pInfo);
  pPixels->resize(iRowBytes * iHeight);
  pRows->resize(iHeight);
  // The pointers are taken after the resize, which may move the buffer.
  for (size_t y = 0; y < iHeight; ++y) (*pRows)[y] = pPixels->data() + y * iRowBytes;
  png_read_image(pPng, pRows->data());
  // Reads the chunks after the pixels up to the end of the file's PNG data.
  png_read_end(pPng, nullptr);
  png_destroy_read_struct(&pPng, &pInfo, nullptr);
  std::fclose(pFile);
}

void BM_LibpngAlone(benchmark::State& state, const std::string& (*picture)()) {
  // Asking for the path here keeps the writing of the picture out of the timed loop.
  const std::string& sPath = picture();
  for (auto _ : state) {
    // New buffers on every pass, so their allocation is timed, just as the engine benchmarks start
    // each pass with a new image.
    std::vector<uint8_t> vPixels;
    std::vector<png_bytep> vRows;
    ReadWithLibpng(sPath, &vPixels, &vRows);
    benchmark::DoNotOptimize(vPixels.data());
  }
}

void BM_EngineReadPNG(benchmark::State& state, const std::string& (*picture)()) {
  const qel::cPath path(picture());
  for (auto _ : state) {
    qel::cImage image;
    if (qel::cDataManager::ReadPNG(&image, path) != qel::kReadDone) state.SkipWithError("ReadPNG failed");
    benchmark::DoNotOptimize(image.GetLevel(0));
  }
}

// The whole texture path: the decoder and the conversion to blue, green, red, alpha.
void BM_EngineReadImage(benchmark::State& state, const std::string& (*picture)()) {
  const qel::cPath path(picture());
  for (auto _ : state) {
    qel::cImage image;
    if (qel::cDataManager::ReadImage(&image, path) != qel::kReadDone) state.SkipWithError("ReadImage failed");
    benchmark::DoNotOptimize(image.GetLevel(0));
  }
}

// Compare results with the same suffix: ReadPNG against libpng shows the engine's overhead, and
// ReadImage against ReadPNG the cost of the conversion.
BENCHMARK_CAPTURE(BM_LibpngAlone, rgb, RgbPicture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EngineReadPNG, rgb, RgbPicture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EngineReadImage, rgb, RgbPicture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LibpngAlone, rgba, RgbaPicture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EngineReadPNG, rgba, RgbaPicture)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EngineReadImage, rgba, RgbaPicture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
