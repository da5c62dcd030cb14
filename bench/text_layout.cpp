// Measuring and line breaking with a bundled font, the work that labels, text boxes, popups and
// comic captions do whenever their text changes, and proof that neither allocates once a layout's
// buffers are large enough.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "tests/support/FontScriptReader.h"

namespace {

constexpr float kBoxWidth = 300.0f;  // width of a typical text box, in units

const char* const kLine =
    "^FF5555FF12^^^FFFFFFFF\xC2\xBD^^ 40\xC2\xBC 7\xE2\x80\xB0 Build the hospital first!";

std::string Paragraph() {
  std::string sText;
  for (int i = 0; i < 8; ++i)
    sText += "The ^FFCC00FFfire brigade^^ needs 20\xC2\xBD and 15\xC2\xBC to reach the burning mill. ";
  return sText;
}

const qel::cFont* LoadFont() {
  static const qel::cFont* s_pFont = [] {
    qel::test::RunFontScript(qel::cPath(std::string(BRIMWALD_DATA) + "/font/en/ArialRegular18.lua"));
    return qel::cFont::Find("ArialRegular18");
  }();
  return s_pFont;
}

void BM_MeasureLine(benchmark::State& state) {
  const qel::cFont* pFont = LoadFont();
  cAllocationCounter counter(state);
  for (auto _ : state) benchmark::DoNotOptimize(qel::cFont::GetTextRect(pFont, kLine, true));
}
BENCHMARK(BM_MeasureLine);

void BM_Wrap(benchmark::State& state) {
  const qel::cFont* pFont = LoadFont();
  const std::string sText = Paragraph();
  const bool bCharWrap = state.range(0) != 0;
  qel::cTextLayout layout;
  qel::cFont::WrapText(layout, pFont, sText, kBoxWidth, bCharWrap);  // the buffers grow once
  {
    cAllocationCounter counter(state);
    for (auto _ : state)
      benchmark::DoNotOptimize(qel::cFont::WrapText(layout, pFont, sText, kBoxWidth, bCharWrap));
  }
  state.counters["lines"] = layout.GetLineCount();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sText.size()));
}
BENCHMARK(BM_Wrap)->Arg(0)->Arg(1)->ArgNames({"by_char"});

}  // namespace

BENCHMARK_MAIN();
