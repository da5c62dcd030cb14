/*
 * Draws the same list of sprites in three interchangeable ways, so that their frame times can be
 * compared. A caller runs Init once and goes on to DrawFrame only if it returned true. DrawFrame
 * builds the frame's quads anew through ForEachQuad, so the time covers making the vertices as
 * well as drawing them. The paths keep a pointer to the sprite list, which must outlive them.
 * Since the paths may alternate, the two that manage an OpenGL context themselves make it current
 * at the start of a frame and before they release their objects.
 */
#pragma once
// The ways of drawing the sprite benchmark's scene, each on a hidden window and an OpenGL context of
// its own, so that they can take turns frame by frame. Every frame ends with glFinish: its time is the
// whole frame's work.
//   cBatchPath - through cSpriteBatch, the renderer and the OpenGL device;
//   cRawGlPath - a minimal OpenGL 3.3 program that uploads the same quads and draws them in one call,
//                either into a framebuffer of its own copied to the window on present (the device's
//                path for a back buffer of another size than the window) or straight into the window
//                (the device's path otherwise, and the SDL renderer's);
//   cSdlPath   - SDL2's renderer with one SDL_RenderGeometry call.
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/SpriteBenchScene.h"
#include "engine/render/Render.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/GlFunctions.h"

namespace qel::bench {

using tFinish = void (*)();

// The lookup needs a current OpenGL context, so Init calls it after creating one. A null result
// fails cBatchPath, while cSdlPath goes on without the wait.
inline tFinish GetFinish() { return reinterpret_cast<tFinish>(SDL_GL_GetProcAddress("glFinish")); }

// Answers for whichever context is current at the call, so ask a path for its name after its own
// Init or DrawFrame, before another path takes over. A missing function or string gives "?".
inline std::string GlRendererName() {
  using tGetString = const unsigned char* (*)(unsigned int);
  const auto getString = reinterpret_cast<tGetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* pName = getString ? getString(GL_RENDERER) : nullptr;
  return pName ? reinterpret_cast<const char*>(pName) : "?";
}

// Returns null on failure. OpenGL paths must pass SDL_WINDOW_OPENGL; the SDL path passes 0 because
// SDL's renderer sets up what its driver needs.
inline SDL_Window* CreateBenchWindow(const char* pTitle, uint32_t uFlags) {
  return SDL_CreateWindow(pTitle, 0, 0, kScreenWidth, kScreenHeight, uFlags | SDL_WINDOW_HIDDEN);
}

class cPath {
 public:
  virtual ~cPath() = default;
  // False when the way cannot run here.
  virtual bool Init(const std::vector<tBenchSprite>* pSprites) = 0;
  // The frame number only shifts the sprites by iFrame % 16 units, so frames 0 and 16 show the
  // same picture.
  virtual void DrawFrame(int iFrame) = 0;
  // What draws: the renderer's name.
  virtual std::string Describe() const { return GlRendererName(); }
};

// The renderer, the device system and the texture map used here are global: destroying one
// instance takes them away from any other, so keep one alive at a time.
class cBatchPath : public cPath {
 public:
  ~cBatchPath() override {
    // Releasing textures and the device acts on the current context, which may be another path's
    // by now. The pointer is null if Init stopped early.
    if (m_pContext) SDL_GL_MakeCurrent(m_pWindow, m_pContext);
    // Goes from the dependent to what it depends on: textures, device, device system, renderer,
    // and last the window that the context draws to.
    m_pAtlas.reset();
    ClearTextureMap();
    if (g_pRender) g_pRender->ReleaseDevice();
    DestroyDeviceSystem();
    DestroyRender();
    if (m_pWindow) SDL_DestroyWindow(m_pWindow);
  }

  bool Init(const std::vector<tBenchSprite>* pSprites) override {
    m_pSprites = pSprites;
    CreateRender();
    // Without this a swap could wait for the display's refresh, and the frame time would measure
    // the monitor.
    g_pRender->SetSwapInterval(0);
    if (!LoadDeviceSystem(CreateGlDeviceSystem())) return false;
    m_pWindow = CreateBenchWindow("batch", SDL_WINDOW_OPENGL);
    if (!m_pWindow || !CreateDevice(m_pWindow)) return false;
    // CreateDevice makes the context and leaves it current; it is remembered here so that later
    // frames can return to it.
    m_pContext = SDL_GL_GetCurrentContext();
    g_pRender->SetFullViewport(0, 0, kScreenWidth, kScreenHeight);
    g_pRender->SetHardwareDefaults();
    m_pAtlas = cTexture::CreateFromImage("atlas", MakeAtlas());
    m_pAtlas->SetAddressMode(kAddressClamp);
    m_pBatch = std::make_unique<cSpriteBatch>();
    m_Finish = GetFinish();
    return m_pAtlas->GetDeviceTexture() && m_Finish;
  }

  void DrawFrame(int iFrame) override {
    SDL_GL_MakeCurrent(m_pWindow, m_pContext);
    // A refused frame is neither drawn, presented nor waited for.
    if (!g_pRender->Begin()) return;
    g_pRender->Begin2D(kVirtualWidth, kVirtualHeight, true);
    g_pRender->SetBlendMode(1);
    m_pBatch->Clear();
    ForEachQuad(*m_pSprites, iFrame, [&](const tFloatRect& rect, const tFloatRect& uv, uint32_t uColour) {
      m_pBatch->AddQuad(m_pAtlas.get(), uv, rect, uColour);
    });
    m_pBatch->Flush();
    g_pRender->End();
    g_pRender->SwapBuffers();
    m_Finish();
  }

 private:
  const std::vector<tBenchSprite>* m_pSprites = nullptr;
  SDL_Window* m_pWindow = nullptr;
  SDL_GLContext m_pContext = nullptr;
  std::shared_ptr<cTexture> m_pAtlas;
  std::unique_ptr<cSpriteBatch> m_pBatch;
  tFinish m_Finish = nullptr;
};

// Turns pixels into clip space with y upwards: x = 683 gives 683 * 2 / 1366 - 1 = 0, the middle of
// the window. The texture's v is flipped because the atlas is uploaded from its top row: the
// background's v of about 0.504 to 0.996 becomes 0.496 to 0.004, rows 127 to 1, the upper half.
inline const char* const kRawVertexShader = R"(#version 330 core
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

// The tint multiplies alpha too: a sprite colour with alpha 0xC0 keeps about three quarters of the
// texel's opacity.
inline const char* const kRawFragmentShader = R"(#version 330 core
in vec4 vColour;
in vec2 vTexCoord;
out vec4 oColour;
uniform sampler2D uTexture;
void main() { oColour = texture(uTexture, vTexCoord) * vColour; }
)";

class cRawGlPath : public cPath {
 public:
  explicit cRawGlPath(bool bOwnBackBuffer) : m_bOwnBackBuffer(bOwnBackBuffer) {}

  ~cRawGlPath() override {
    if (m_pContext) {
      // The deletions below act on the current context, and they must come before the context
      // itself goes.
      SDL_GL_MakeCurrent(m_pWindow, m_pContext);
      DeleteObjects();
      SDL_GL_DeleteContext(m_pContext);
    }
    if (m_pWindow) SDL_DestroyWindow(m_pWindow);
  }

  bool Init(const std::vector<tBenchSprite>* pSprites) override {
    m_pSprites = pSprites;
    // Six vertices for each sprite and for the background: 1000 sprites need 6006. Frames then
    // fill the vector without growing it.
    m_vVertices.reserve((pSprites->size() + 1) * 6);
    // SDL reads these attributes when it creates the window and the context, so they come first.
    // Version 3.3 core is what the shaders' #version line asks for.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    m_pWindow = CreateBenchWindow("raw", SDL_WINDOW_OPENGL);
    m_pContext = m_pWindow ? SDL_GL_CreateContext(m_pWindow) : nullptr;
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
      // An attached shader is only marked for deletion and lives until the program is deleted.
      gl.glDeleteShader(uShader);
    }
    gl.glLinkProgram(m_uProgram);
    gl.glUseProgram(m_uProgram);
    gl.glUniform1i(gl.glGetUniformLocation(m_uProgram, "uTexture"), 0);
    // glUniform writes to the program in use, hence after glUseProgram.
    gl.glUniform4f(gl.glGetUniformLocation(m_uProgram, "uScale"), 2.0f / kScreenWidth, 2.0f / kScreenHeight,
                   0, 0);

    const cImage atlas = MakeAtlas();
    gl.glGenTextures(1, &m_uTexture);
    gl.glBindTexture(GL_TEXTURE_2D, m_uTexture);
    // Each texel is read as a 32-bit word with blue in its lowest byte, which on a little-endian
    // machine is the B, G, R, A order that MakeAtlas writes.
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kAtlasSide, kAtlasSide, 0, GL_BGRA,
                    GL_UNSIGNED_INT_8_8_8_8_REV, atlas.GetLevel(0));
    // Only level 0 exists. The default minifying filter expects smaller levels as well, and
    // without them the texture would be incomplete.
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    // A core context draws nothing without a vertex array. It records the buffer bound at each
    // glVertexAttribPointer call, so the buffer is bound first. Both stay bound, and DrawFrame
    // relies on that.
    gl.glGenVertexArrays(1, &m_uVertexArray);
    gl.glBindVertexArray(m_uVertexArray);
    gl.glGenBuffers(1, &m_uBuffer);
    gl.glBindBuffer(GL_ARRAY_BUFFER, m_uBuffer);
    const GLsizei iStride = sizeof(tSpriteVertex);
    gl.glEnableVertexAttribArray(0);
    // The offsets 0, 12 and 16 follow tSpriteVertex: three floats, a four-byte colour, two floats.
    // Change them together with that struct.
    gl.glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, iStride, reinterpret_cast<void*>(0));
    gl.glEnableVertexAttribArray(1);
    // GL_BGRA as the size puts the bytes of a 0xAARRGGBB colour into red, green, blue, alpha
    // order; OpenGL accepts it only with normalised values.
    gl.glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, iStride, reinterpret_cast<void*>(12));
    gl.glEnableVertexAttribArray(2);
    gl.glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, iStride, reinterpret_cast<void*>(16));

    gl.glGenFramebuffers(1, &m_uFramebuffer);
    gl.glGenRenderbuffers(1, &m_uColourBuffer);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, m_uFramebuffer);
    gl.glBindRenderbuffer(GL_RENDERBUFFER, m_uColourBuffer);
    gl.glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kScreenWidth, kScreenHeight);
    gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_uColourBuffer);
    const bool bComplete = gl.glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The framebuffer is made and checked in both modes; here the window takes its place as the
    // target when the path draws straight into it.
    if (!m_bOwnBackBuffer) gl.glBindFramebuffer(GL_FRAMEBUFFER, 0);
    gl.glViewport(0, 0, kScreenWidth, kScreenHeight);
    gl.glEnable(GL_BLEND);
    gl.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Shader failures surface here too, since glUseProgram raises an error for a program that did
    // not link.
    return bComplete && gl.glGetError() == GL_NO_ERROR;
  }

  void DrawFrame(int iFrame) override {
    SDL_GL_MakeCurrent(m_pWindow, m_pContext);
    m_vVertices.clear();
    ForEachQuad(*m_pSprites, iFrame, [&](const tFloatRect& rect, const tFloatRect& uv, uint32_t uColour) {
      AppendQuad(m_vVertices, rect, uv,
                 [&](float x, float y, float u, float v) { return tSpriteVertex{x, y, 0, uColour, u, v}; });
    });
    const tGlFunctions& gl = m_Gl;
    // Giving the buffer a new store each frame lets the driver avoid waiting for a draw that still
    // reads the old one.
    gl.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vVertices.size() * sizeof(tSpriteVertex)),
                    m_vVertices.data(), GL_STREAM_DRAW);
    // Triangles blend in the order of the vertices, so the background lies first and later sprites
    // cover earlier ones.
    gl.glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vVertices.size()));
    if (m_bOwnBackBuffer) {
      gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, m_uFramebuffer);
      gl.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
      // Both rectangles have the same size, so pixels are copied one to one.
      gl.glBlitFramebuffer(0, 0, kScreenWidth, kScreenHeight, 0, 0, kScreenWidth, kScreenHeight,
                           GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    SDL_GL_SwapWindow(m_pWindow);
    // The copy left the window as the draw target; the next frame binds nothing before drawing and
    // would otherwise miss the framebuffer.
    if (m_bOwnBackBuffer) gl.glBindFramebuffer(GL_FRAMEBUFFER, m_uFramebuffer);
    gl.glFinish();
  }

 private:
  void DeleteObjects() {
    const tGlFunctions& gl = m_Gl;
    // A null pointer means the functions were never loaded, so no objects exist. Names still 0 are
    // ignored by OpenGL.
    if (gl.glDeleteProgram) {
      gl.glDeleteProgram(m_uProgram);
      gl.glDeleteTextures(1, &m_uTexture);
      gl.glDeleteBuffers(1, &m_uBuffer);
      gl.glDeleteVertexArrays(1, &m_uVertexArray);
      gl.glDeleteRenderbuffers(1, &m_uColourBuffer);
      gl.glDeleteFramebuffers(1, &m_uFramebuffer);
    }
  }

  bool m_bOwnBackBuffer;
  const std::vector<tBenchSprite>* m_pSprites = nullptr;
  std::vector<tSpriteVertex> m_vVertices;
  SDL_Window* m_pWindow = nullptr;
  SDL_GLContext m_pContext = nullptr;
  tGlFunctions m_Gl;
  GLuint m_uProgram = 0;
  GLuint m_uTexture = 0;
  GLuint m_uVertexArray = 0;
  GLuint m_uBuffer = 0;
  GLuint m_uFramebuffer = 0;
  GLuint m_uColourBuffer = 0;
};

class cSdlPath : public cPath {
 public:
  ~cSdlPath() override {
    // Destroying the renderer would free its textures as well, so the texture goes first.
    if (m_pTexture) SDL_DestroyTexture(m_pTexture);
    if (m_pRenderer) SDL_DestroyRenderer(m_pRenderer);
    if (m_pWindow) SDL_DestroyWindow(m_pWindow);
  }

  bool Init(const std::vector<tBenchSprite>* pSprites) override {
    m_pSprites = pSprites;
    m_vVertices.reserve((pSprites->size() + 1) * 6);
    m_pWindow = CreateBenchWindow("sdl", 0);
    // Takes the first accelerated driver; vertical sync is not requested.
    m_pRenderer = m_pWindow ? SDL_CreateRenderer(m_pWindow, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    m_pTexture = m_pRenderer ? SDL_CreateTexture(m_pRenderer, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STATIC, kAtlasSide, kAtlasSide)
                             : nullptr;
    if (!m_pTexture) return false;
    const cImage atlas = MakeAtlas();
    // The last argument is the length of a row: 256 * 4 = 1024 bytes.
    SDL_UpdateTexture(m_pTexture, nullptr, atlas.GetLevel(0), kAtlasSide * 4);
    SDL_SetTextureBlendMode(m_pTexture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(m_pTexture, SDL_ScaleModeLinear);
    // Null when SDL's driver offers no OpenGL; the path still runs, but its frames then end at the
    // present.
    m_Finish = GetFinish();
    return true;
  }

  void DrawFrame(int iFrame) override {
    m_vVertices.clear();
    // SDL counts y and texture rows down from the top.
    ForEachQuad(*m_pSprites, iFrame, [&](const tFloatRect& rect, const tFloatRect& uv, uint32_t uColour) {
      // Splits 0xAARRGGBB: 0xC01234FF gives red 0x12, green 0x34, blue 0xFF and alpha 0xC0.
      const SDL_Color colour{static_cast<Uint8>(uColour >> 16), static_cast<Uint8>(uColour >> 8),
                             static_cast<Uint8>(uColour), static_cast<Uint8>(uColour >> 24)};
      AppendQuad(m_vVertices, rect, uv, [&](float x, float y, float u, float v) {
        // A sprite at y = 100, 32 high, covers 636 to 668 from the top; v turns over with it, so
        // the picture stays upright.
        return SDL_Vertex{{x, kScreenHeight - y}, colour, {u, 1 - v}};
      });
    });
    // Without indices, each three vertices in a row form a triangle.
    SDL_RenderGeometry(m_pRenderer, m_pTexture, m_vVertices.data(), static_cast<int>(m_vVertices.size()),
                       nullptr, 0);
    SDL_RenderPresent(m_pRenderer);
    if (m_Finish) m_Finish();  // the renderer's context is current after its present
  }

  std::string Describe() const override {
    SDL_RendererInfo info;
    // Needs the renderer, so call it only after a successful Init.
    SDL_GetRendererInfo(m_pRenderer, &info);
    return std::string(info.name) + ", " + (m_Finish ? GlRendererName() : "no OpenGL");
  }

 private:
  const std::vector<tBenchSprite>* m_pSprites = nullptr;
  std::vector<SDL_Vertex> m_vVertices;
  SDL_Window* m_pWindow = nullptr;
  SDL_Renderer* m_pRenderer = nullptr;
  SDL_Texture* m_pTexture = nullptr;
  tFinish m_Finish = nullptr;
};

}  // namespace qel::bench
