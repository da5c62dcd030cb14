// Frames of 2,000 and 10,000 blended 32 x 32 sprites from one atlas over a full-screen background,
// 1366 x 768, drawn on the same driver (SDL's offscreen video driver; Mesa's software OpenGL unless
// told otherwise) in four ways:
//   Batch       - through cSpriteBatch and the OpenGL device;
//   RawGl       - a minimal OpenGL 3.3 program that uploads the same quads and draws them in one call,
//                 into a framebuffer of its own that it copies to the window on present, as the
//                 device does (the same present path);
//   RawGlDirect - the same program drawing straight into the window, as SDL's renderer does;
//   SdlGeometry - SDL2's renderer with one SDL_RenderGeometry call.
// Every way ends its frame with glFinish, so a frame's time is its whole work. BatchBuild times the
// batch's adds alone; Batch and BatchBuild count the allocations of their timed frames. The ratios
// come last; on a shared machine run, for example,
//   bench_sprite_batch --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/SpriteBenchScene.h"
#include "engine/render/Render.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/GlFunctions.h"

namespace qel::bench {
namespace {

constexpr int kWarmUpFrames = 5;  // frames drawn before timing: shaders and buffers settle

using tFinish = void (*)();

// Runs the warm-up frames and then the timed loop; with bCount, the allocations of the timed frames
// are counted (the warm-up frames compile the driver's shaders).
template <typename tFrame>
void RunFrames(benchmark::State& state, bool bCount, tFrame frame) {
  for (int i = 0; i < kWarmUpFrames; ++i) frame(i);
  int iFrame = kWarmUpFrames;
  std::optional<cAllocationCounter> allocations;
  if (bCount) allocations.emplace(state);
  for (auto _ : state) frame(iFrame++);
  allocations.reset();  // before the counters map, which allocates
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

bool StartVideo(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  state.SkipWithError("no SDL video");
  return false;
}

std::string GlRendererName() {
  using tGetString = const unsigned char* (*)(unsigned int);
  const auto getString = reinterpret_cast<tGetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* pName = getString ? getString(GL_RENDERER) : nullptr;
  return pName ? reinterpret_cast<const char*>(pName) : "?";
}

tFinish GetFinish() { return reinterpret_cast<tFinish>(SDL_GL_GetProcAddress("glFinish")); }

// (a) The engine's way.

void BM_Batch(benchmark::State& state) {
  if (!StartVideo(state)) return;
  CreateRender();
  g_pRender->SetSwapInterval(0);
  SDL_Window* pWindow = nullptr;
  if (LoadDeviceSystem(CreateGlDeviceSystem()))
    pWindow =
        SDL_CreateWindow("batch", 0, 0, kScreenWidth, kScreenHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!pWindow || !CreateDevice(pWindow)) {
    state.SkipWithError("no OpenGL device");
  } else {
    g_pRender->SetFullViewport(0, 0, kScreenWidth, kScreenHeight);
    g_pRender->SetHardwareDefaults();
    state.SetLabel(GlRendererName());
    const auto pAtlas = cTexture::CreateFromImage("atlas", MakeAtlas());
    pAtlas->SetAddressMode(kAddressClamp);
    const std::vector<tBenchSprite> vSprites = MakeSprites(static_cast<int>(state.range(0)));
    const tFinish finish = GetFinish();
    auto pBatch = std::make_unique<cSpriteBatch>();
    const auto frame = [&](int iFrame) {
      if (!g_pRender->Begin()) return;
      g_pRender->Begin2D(kVirtualWidth, kVirtualHeight, true);
      g_pRender->SetBlendMode(1);
      pBatch->Clear();
      ForEachQuad(vSprites, iFrame, [&](const tFloatRect& rect, const tFloatRect& uv, uint32_t uColour) {
        pBatch->AddQuad(pAtlas.get(), uv, rect, uColour);
      });
      pBatch->Flush();
      g_pRender->End();
      g_pRender->SwapBuffers();
      finish();
    };
    RunFrames(state, true, frame);
    ClearTextureMap();
  }
  g_pRender->ReleaseDevice();
  DestroyDeviceSystem();
  DestroyRender();
  if (pWindow) SDL_DestroyWindow(pWindow);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The batch's adds alone, without a device: the CPU side of a frame.
void BM_BatchBuild(benchmark::State& state) {
  const std::vector<tBenchSprite> vSprites = MakeSprites(static_cast<int>(state.range(0)));
  auto pBatch = std::make_unique<cSpriteBatch>();
  const cTexture* pAtlas = reinterpret_cast<const cTexture*>(&vSprites);  // stands for the atlas
  RunFrames(state, true, [&](int iFrame) {
    pBatch->Clear();
    ForEachQuad(vSprites, iFrame, [&](const tFloatRect& rect, const tFloatRect& uv, uint32_t uColour) {
      pBatch->AddQuad(pAtlas, uv, rect, uColour);
    });
    benchmark::DoNotOptimize(pBatch->GetVertices());
  });
}

// (b) Raw OpenGL: one program, one texture, one buffer, one draw call.

const char* const kRawVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColour;
layout(location = 2) in vec2 aTexCoord;
uniform vec4 uScale;  // pixels to clip space
out vec4 vColour;
out vec2 vTexCoord;
void main() {
  gl_Position = vec4(aPosition.xy * uScale.xy - 1.0, 0.0, 1.0);
  vColour = aColour;
  vTexCoord = vec2(aTexCoord.x, 1.0 - aTexCoord.y);
}
)";

const char* const kRawFragmentShader = R"(#version 330 core
in vec4 vColour;
in vec2 vTexCoord;
out vec4 oColour;
uniform sampler2D uTexture;
void main() { oColour = texture(uTexture, vTexCoord) * vColour; }
)";

class cRawGl {
 public:
  // With an own back buffer the frame is drawn there and copied to the window on present, as the
  // device does; without, it is drawn straight into the window, as SDL's renderer does.
  bool Init(SDL_Window* pWindow, bool bOwnBackBuffer) {
    m_pWindow = pWindow;
    m_bOwnBackBuffer = bOwnBackBuffer;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    m_pContext = SDL_GL_CreateContext(pWindow);
    if (!m_pContext || !m_Gl.Load()) return false;
    SDL_GL_SetSwapInterval(0);
    const tGlFunctions& gl = m_Gl;
    m_uProgram = gl.glCreateProgram();
    for (const auto& [eKind, pSource] :
         {std::pair{GL_VERTEX_SHADER, kRawVertexShader}, std::pair{GL_FRAGMENT_SHADER, kRawFragmentShader}}) {
      const GLuint uShader = gl.glCreateShader(eKind);
      gl.glShaderSource(uShader, 1, &pSource, nullptr);
      gl.glCompileShader(uShader);
      gl.glAttachShader(m_uProgram, uShader);
      gl.glDeleteShader(uShader);
    }
    gl.glLinkProgram(m_uProgram);
    gl.glUseProgram(m_uProgram);
    gl.glUniform1i(gl.glGetUniformLocation(m_uProgram, "uTexture"), 0);
    gl.glUniform4f(gl.glGetUniformLocation(m_uProgram, "uScale"), 2.0f / kScreenWidth, 2.0f / kScreenHeight,
                   0, 0);

    const cImage atlas = MakeAtlas();
    gl.glGenTextures(1, &m_uTexture);
    gl.glBindTexture(GL_TEXTURE_2D, m_uTexture);
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kAtlasSide, kAtlasSide, 0, GL_BGRA,
                    GL_UNSIGNED_INT_8_8_8_8_REV, atlas.GetLevel(0));
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    gl.glGenVertexArrays(1, &m_uVertexArray);
    gl.glBindVertexArray(m_uVertexArray);
    gl.glGenBuffers(1, &m_uBuffer);
    gl.glBindBuffer(GL_ARRAY_BUFFER, m_uBuffer);
    const GLsizei iStride = sizeof(tSpriteVertex);
    gl.glEnableVertexAttribArray(0);
    gl.glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, iStride, reinterpret_cast<void*>(0));
    gl.glEnableVertexAttribArray(1);
    gl.glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, iStride, reinterpret_cast<void*>(12));
    gl.glEnableVertexAttribArray(2);
    gl.glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, iStride, reinterpret_cast<void*>(16));

    // Its own back buffer, copied to the window on present, as the device does.
    gl.glGenFramebuffers(1, &m_uFramebuffer);
    gl.glGenRenderbuffers(1, &m_uColourBuffer);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, m_uFramebuffer);
    gl.glBindRenderbuffer(GL_RENDERBUFFER, m_uColourBuffer);
    gl.glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kScreenWidth, kScreenHeight);
    gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_uColourBuffer);
    const bool bComplete = gl.glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!bOwnBackBuffer) gl.glBindFramebuffer(GL_FRAMEBUFFER, 0);
    gl.glViewport(0, 0, kScreenWidth, kScreenHeight);
    gl.glEnable(GL_BLEND);
    gl.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    return bComplete && gl.glGetError() == GL_NO_ERROR;
  }

  ~cRawGl() {
    if (!m_pContext) return;
    const tGlFunctions& gl = m_Gl;
    if (gl.glDeleteProgram) {
      gl.glDeleteProgram(m_uProgram);
      gl.glDeleteTextures(1, &m_uTexture);
      gl.glDeleteBuffers(1, &m_uBuffer);
      gl.glDeleteVertexArrays(1, &m_uVertexArray);
      gl.glDeleteRenderbuffers(1, &m_uColourBuffer);
      gl.glDeleteFramebuffers(1, &m_uFramebuffer);
    }
    SDL_GL_DeleteContext(m_pContext);
  }

  void DrawFrame(const std::vector<tSpriteVertex>& vVertices) {
    const tGlFunctions& gl = m_Gl;
    gl.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vVertices.size() * sizeof(tSpriteVertex)),
                    vVertices.data(), GL_STREAM_DRAW);
    gl.glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vVertices.size()));
    if (!m_bOwnBackBuffer) {
      SDL_GL_SwapWindow(m_pWindow);
      gl.glFinish();
      return;
    }
    gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, m_uFramebuffer);
    gl.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    gl.glBlitFramebuffer(0, 0, kScreenWidth, kScreenHeight, 0, 0, kScreenWidth, kScreenHeight,
                         GL_COLOR_BUFFER_BIT, GL_NEAREST);
    SDL_GL_SwapWindow(m_pWindow);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, m_uFramebuffer);
    gl.glFinish();
  }

 private:
  SDL_Window* m_pWindow = nullptr;
  bool m_bOwnBackBuffer = true;
  SDL_GLContext m_pContext = nullptr;
  tGlFunctions m_Gl;
  GLuint m_uProgram = 0;
  GLuint m_uTexture = 0;
  GLuint m_uVertexArray = 0;
  GLuint m_uBuffer = 0;
  GLuint m_uFramebuffer = 0;
  GLuint m_uColourBuffer = 0;
};

void RawGlFrames(benchmark::State& state, bool bOwnBackBuffer) {
  if (!StartVideo(state)) return;
  SDL_Window* pWindow =
      SDL_CreateWindow("raw", 0, 0, kScreenWidth, kScreenHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  {
    cRawGl raw;
    if (!pWindow || !raw.Init(pWindow, bOwnBackBuffer)) {
      state.SkipWithError("no OpenGL 3.3 context");
    } else {
      state.SetLabel(GlRendererName());
      const std::vector<tBenchSprite> vSprites = MakeSprites(static_cast<int>(state.range(0)));
      std::vector<tSpriteVertex> vVertices;
      vVertices.reserve((vSprites.size() + 1) * 6);
      RunFrames(state, false, [&](int iFrame) {
        vVertices.clear();
        ForEachQuad(vSprites, iFrame, [&](const tFloatRect& rect, const tFloatRect& uv, uint32_t uColour) {
          AppendQuad(vVertices, rect, uv, [&](float x, float y, float u, float v) {
            return tSpriteVertex{x, y, 0, uColour, u, v};
          });
        });
        raw.DrawFrame(vVertices);
      });
    }
  }
  if (pWindow) SDL_DestroyWindow(pWindow);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BM_RawGl(benchmark::State& state) { RawGlFrames(state, true); }
void BM_RawGlDirect(benchmark::State& state) { RawGlFrames(state, false); }

// (c) SDL2's renderer: one SDL_RenderGeometry call a frame.

void BM_SdlGeometry(benchmark::State& state) {
  if (!StartVideo(state)) return;
  SDL_Window* pWindow = SDL_CreateWindow("sdl", 0, 0, kScreenWidth, kScreenHeight, SDL_WINDOW_HIDDEN);
  SDL_Renderer* pRenderer = pWindow ? SDL_CreateRenderer(pWindow, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  SDL_Texture* pTexture = pRenderer ? SDL_CreateTexture(pRenderer, SDL_PIXELFORMAT_ARGB8888,
                                                        SDL_TEXTUREACCESS_STATIC, kAtlasSide, kAtlasSide)
                                    : nullptr;
  if (!pTexture) {
    state.SkipWithError("no SDL renderer");
  } else {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(pRenderer, &info);
    const tFinish finish = GetFinish();
    state.SetLabel(std::string(info.name) + ", " + (finish ? GlRendererName() : "no OpenGL"));
    const cImage atlas = MakeAtlas();
    SDL_UpdateTexture(pTexture, nullptr, atlas.GetLevel(0), kAtlasSide * 4);
    SDL_SetTextureBlendMode(pTexture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(pTexture, SDL_ScaleModeLinear);
    const std::vector<tBenchSprite> vSprites = MakeSprites(static_cast<int>(state.range(0)));
    std::vector<SDL_Vertex> vVertices;
    vVertices.reserve((vSprites.size() + 1) * 6);
    RunFrames(state, false, [&](int iFrame) {
      vVertices.clear();
      // SDL counts y and texture rows down from the top.
      ForEachQuad(vSprites, iFrame, [&](const tFloatRect& rect, const tFloatRect& uv, uint32_t uColour) {
        const SDL_Color colour{static_cast<Uint8>(uColour >> 16), static_cast<Uint8>(uColour >> 8),
                               static_cast<Uint8>(uColour), static_cast<Uint8>(uColour >> 24)};
        AppendQuad(vVertices, rect, uv, [&](float x, float y, float u, float v) {
          return SDL_Vertex{{x, kScreenHeight - y}, colour, {u, 1 - v}};
        });
      });
      SDL_RenderGeometry(pRenderer, pTexture, vVertices.data(), static_cast<int>(vVertices.size()), nullptr,
                         0);
      SDL_RenderPresent(pRenderer);
      if (finish) finish();
    });
  }
  if (pTexture) SDL_DestroyTexture(pTexture);
  if (pRenderer) SDL_DestroyRenderer(pRenderer);
  if (pWindow) SDL_DestroyWindow(pWindow);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

BENCHMARK(BM_BatchBuild)->Arg(2000)->Arg(10000);
BENCHMARK(BM_Batch)->Arg(2000)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawGl)->Arg(2000)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawGlDirect)->Arg(2000)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SdlGeometry)->Arg(2000)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond);

// The console's report, keeping the milliseconds per frame of every measured run (not of the runs
// that only find the iteration count) by benchmark and sprite count.
class cRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& vRuns) override {
    for (const Run& run : vRuns) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations < 1) continue;
      m_Runs[run.run_name.function_name][std::atoi(run.run_name.args.c_str())].push_back(
          run.real_accumulated_time * 1000.0 / static_cast<double>(run.iterations));
    }
    ConsoleReporter::ReportRuns(vRuns);
  }

  // Per sprite count, the median or the fastest of each way, and their ratios.
  void PrintRatios() {
    for (const bool bBest : {false, true}) {
      std::printf("\n%s of the runs, milliseconds per frame (the direct raw GL draws into the window):\n",
                  bBest ? "fastest" : "median");
      std::printf("sprites    batch   raw GL   raw GL direct      SDL   batch / raw GL   SDL / batch\n");
      for (const int iSprites : {2000, 10000}) {
        const double dBatch = Pick("BM_Batch", iSprites, bBest), dRaw = Pick("BM_RawGl", iSprites, bBest);
        const double dDirect = Pick("BM_RawGlDirect", iSprites, bBest);
        const double dSdl = Pick("BM_SdlGeometry", iSprites, bBest);
        if (dBatch <= 0 || dRaw <= 0 || dSdl <= 0) continue;
        std::printf("%7d   %6.2f   %6.2f   %13.2f   %6.2f   %14.3f   %11.3f\n", iSprites, dBatch, dRaw,
                    dDirect, dSdl, dBatch / dRaw, dSdl / dBatch);
      }
    }
  }

 private:
  double Pick(const std::string& sName, int iSprites, bool bBest) {
    std::vector<double> vTimes = m_Runs[sName][iSprites];
    if (vTimes.empty()) return 0.0;
    std::sort(vTimes.begin(), vTimes.end());
    return bBest ? vTimes.front() : vTimes[vTimes.size() / 2];
  }

  std::map<std::string, std::map<int, std::vector<double>>> m_Runs;
};

}  // namespace
}  // namespace qel::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  qel::bench::cRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  reporter.PrintRatios();
  return 0;
}
