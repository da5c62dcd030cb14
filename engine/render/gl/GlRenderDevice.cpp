/*
 * Implements the Direct3D-style device interface on OpenGL 3.3. Setters store a state and either
 * pass it to OpenGL at once or mark the shading dirty; a draw streams its vertices, refreshes the
 * layout if it changed, turns dirty state into a program and its uniforms, and then draws. Reset
 * chooses between drawing into the window and into a framebuffer of the device's own, which
 * Present copies to the window before the swap. Init has to succeed first. The vertex array,
 * stream buffer, sampler and texture unit it binds stay bound, and the other methods rely on that.
 */
#include "engine/render/gl/GlRenderDevice.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/render/gl/GlTexture.h"

namespace qel {

namespace {

// 4 << 20 is 4,194,304 bytes, room for 174,762 vertices of 24 bytes. A single larger draw makes
// the buffer grow.
constexpr int kStreamBytes = 4 << 20;      // initial size of the vertex stream ring, bytes
constexpr float kEdgeBias = 1.0f / 64.0f;  // pixels the half-pixel shift falls short by: above the
                                           // rasteriser's snapping, far below anything visible
constexpr const char* kCompressionExtension = "GL_EXT_texture_compression_s3tc";

// Unknown values fall through to GL_ONE together with the plain "one" factor.
GLenum ToGlBlend(uint32_t uBlend) {
  switch (uBlend) {
    case kBlendZero:
      return GL_ZERO;
    case kBlendSrcColor:
      return GL_SRC_COLOR;
    case kBlendInvSrcColor:
      return GL_ONE_MINUS_SRC_COLOR;
    case kBlendSrcAlpha:
      return GL_SRC_ALPHA;
    case kBlendInvSrcAlpha:
      return GL_ONE_MINUS_SRC_ALPHA;
    case kBlendDestAlpha:
      return GL_DST_ALPHA;
    case kBlendInvDestAlpha:
      return GL_ONE_MINUS_DST_ALPHA;
    case kBlendDestColor:
      return GL_DST_COLOR;
    case kBlendInvDestColor:
      return GL_ONE_MINUS_DST_COLOR;
    case kBlendSrcAlphaSat:
      return GL_SRC_ALPHA_SATURATE;
    default:
      return GL_ONE;
  }
}

GLenum ToGlBlendOp(uint32_t uOp) {
  switch (uOp) {
    case kBlendOpSubtract:
      return GL_FUNC_SUBTRACT;
    case kBlendOpRevSubtract:
      return GL_FUNC_REVERSE_SUBTRACT;
    case kBlendOpMin:
      return GL_MIN;
    case kBlendOpMax:
      return GL_MAX;
    default:
      return GL_FUNC_ADD;
  }
}

// Both sides number the comparisons in the same order, so an offset is enough: 4, less or equal,
// becomes GL_NEVER + 3, which is GL_LEQUAL. Values outside the range are clamped first, as they
// would otherwise yield an invalid enum.
GLenum ToGlCompare(uint32_t uCompare) {
  return GL_NEVER + (std::clamp<uint32_t>(uCompare, kCmpNever, kCmpAlways) - kCmpNever);
}

GLint ToGlAddress(uint32_t uAddress) {
  switch (uAddress) {
    case kAddressMirror:
      return GL_MIRRORED_REPEAT;
    case kAddressClamp:
      return GL_CLAMP_TO_EDGE;
    case kAddressBorder:
      return GL_CLAMP_TO_BORDER;
    default:
      return GL_REPEAT;
  }
}

// OpenGL folds the filter within a level and the one between levels into a single value. Linear
// with point mips gives GL_LINEAR_MIPMAP_NEAREST; with no mip filter only the base level is
// sampled.
GLint ToGlMinFilter(uint32_t uMin, uint32_t uMip) {
  const bool bLinear = uMin == kFilterLinear;
  if (uMip == kFilterPoint) return bLinear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
  if (uMip == kFilterLinear) return bLinear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
  return bLinear ? GL_LINEAR : GL_NEAREST;
}

// Takes one byte of an ARGB colour to 0..1: for 0x80FF0000, shift 24 gives 128 / 255, about 0.502,
// and shift 16 gives 1.
float ChannelOf(uint32_t uArgb, int iShift) { return static_cast<float>((uArgb >> iShift) & 0xFF) / 255.0f; }

double SecondsNow() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

cGlDevice::cGlDevice(SDL_Window* pWindow, SDL_GLContext pContext, bool bSpecialise)
    : m_pWindow(pWindow), m_pContext(pContext), m_bSpecialise(bSpecialise) {}

// The context goes last, because each deletion before it needs the context. Texture objects are
// not deleted here: the device frees their OpenGL names and calls Detach on them.
cGlDevice::~cGlDevice() {
  // This loop needs no check of m_bLoaded, since a texture enters the list only after OpenGL calls
  // through the loaded table have created it.
  for (cGlTexture* pTexture : m_vTextures) {
    const GLuint uName = pTexture->GetName();
    m_Gl.glDeleteTextures(1, &uName);
    pTexture->Detach();
  }
  if (m_bLoaded) {
    m_Program.Destroy(m_Gl);
    for (auto& [uShape, program] : m_Specialised) program.Destroy(m_Gl);
    m_Gl.glDeleteSamplers(1, &m_uSampler);
    m_Gl.glDeleteBuffers(1, &m_uStream);
    m_Gl.glDeleteVertexArrays(1, &m_uVertexArray);
    DeleteOwnBackBuffer();
  }
  SDL_GL_DeleteContext(m_pContext);
}

// Loading comes first because even the version query goes through the table. Reset comes last,
// since applying the default states needs the sampler and the general program to exist.
bool cGlDevice::Init(const tPresentParams& params) {
  m_bLoaded = m_Gl.Load();
  if (!m_bLoaded) return false;
  GLint iMajor = 0, iMinor = 0;
  m_Gl.glGetIntegerv(GL_MAJOR_VERSION, &iMajor);
  m_Gl.glGetIntegerv(GL_MINOR_VERSION, &iMinor);
  // 3.2 is refused, while 3.3 and 4.0 pass.
  if (iMajor < 3 || (iMajor == 3 && iMinor < 3)) return false;
  if (!m_Program.Create(m_Gl)) return false;
  // Create leaves the new program in use, so this only records what OpenGL already has.
  m_pCurrentProgram = &m_Program;
  m_bCompressedTextures = m_Gl.HasExtension(kCompressionExtension);

  m_Gl.glGenVertexArrays(1, &m_uVertexArray);
  // A core profile context accepts neither attribute pointers nor draws without a bound vertex
  // array. This one and the stream buffer below are not bound again later.
  m_Gl.glBindVertexArray(m_uVertexArray);
  m_Gl.glGenBuffers(1, &m_uStream);
  m_Gl.glBindBuffer(GL_ARRAY_BUFFER, m_uStream);
  m_iStreamCapacity = kStreamBytes;
  m_Gl.glBufferData(GL_ARRAY_BUFFER, m_iStreamCapacity, nullptr, GL_STREAM_DRAW);
  m_Gl.glGenSamplers(1, &m_uSampler);
  m_Gl.glBindSampler(0, m_uSampler);
  m_Gl.glActiveTexture(GL_TEXTURE0);
  // Rows are packed without padding. A capture 5 pixels wide has rows of 15 bytes, which the
  // default alignment of 4 would stretch to 16, past the end of the array CaptureFrontBuffer
  // sizes.
  m_Gl.glPixelStorei(GL_PACK_ALIGNMENT, 1);
  m_Gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  GLint iDoubleBuffered = 0;
  m_Gl.glGetIntegerv(GL_DOUBLEBUFFER, &iDoubleBuffered);
  m_bDoubleBuffered = iDoubleBuffered != 0;
  return Reset(params) == kDeviceOk && m_Gl.glGetError() == GL_NO_ERROR;
}

// Frames draw into the window when the back buffer has its size (and the depth buffer it asks for);
// otherwise into a framebuffer of the device's own.
bool cGlDevice::CreateBackBuffer() {
  int iWindowWidth = 0, iWindowHeight = 0;
  SDL_GL_GetDrawableSize(m_pWindow, &iWindowWidth, &iWindowHeight);
  // A size of zero or less in the parameters means the window's size. The result is kept at 1 or
  // more, because SetViewport refuses an empty viewport and the shading divides by its size.
  m_iBackWidth = m_Params.m_iBackBufferWidth > 0 ? m_Params.m_iBackBufferWidth : iWindowWidth;
  m_iBackHeight = m_Params.m_iBackBufferHeight > 0 ? m_Params.m_iBackBufferHeight : iWindowHeight;
  m_iBackWidth = std::max(m_iBackWidth, 1);
  m_iBackHeight = std::max(m_iBackHeight, 1);
  int iWindowDepth = 0;
  SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &iWindowDepth);
  // A Reset may follow an earlier one, so the old framebuffer goes before a new choice is made.
  DeleteOwnBackBuffer();
  m_Gl.glBindFramebuffer(GL_FRAMEBUFFER, 0);
  m_eWindowFrameBuffer = GL_BACK;
  if (m_iBackWidth == iWindowWidth && m_iBackHeight == iWindowHeight &&
      (!m_Params.m_bAutoDepthStencil || iWindowDepth > 0) && WindowReachesBackBufferCorner()) {
    // A filled probe is what makes the next Present compare the rows; for 640 pixels it holds 2 *
    // 2560 bytes. It stays empty for a single-buffered window and for the device's own
    // framebuffer.
    if (m_bDoubleBuffered) m_vSwapProbe.assign(static_cast<size_t>(m_iBackWidth) * 4 * 2, 0);  // two rows
    return true;
  }
  m_vSwapProbe.clear();
  return CreateOwnBackBuffer();
}

// Whether the window's framebuffer really has the top-right pixel of the back buffer: some video
// drivers keep a window's surface at its first size. A pixel outside the surface is not written by
// the read, so it keeps a value other than the cleared one.
bool cGlDevice::WindowReachesBackBufferCorner() {
  constexpr uint8_t kCleared = 0xFF;
  // glClear obeys the scissor rectangle, which could leave the corner uncleared.
  m_Gl.glDisable(GL_SCISSOR_TEST);
  m_Gl.glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
  m_Gl.glClear(GL_COLOR_BUFFER_BIT);
  // Starts at zero, so that a read that writes nothing differs from the white of the clear.
  uint8_t aPixel[4] = {};
  m_Gl.glReadBuffer(GL_BACK);
  m_Gl.glReadPixels(m_iBackWidth - 1, m_iBackHeight - 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, aPixel);
  return aPixel[0] == kCleared && aPixel[1] == kCleared && aPixel[2] == kCleared;
}

// Leaves the new framebuffer bound, so drawing goes there from now on. Returns false when the
// driver finds the combination of attachments incomplete.
bool cGlDevice::CreateOwnBackBuffer() {
  m_Gl.glGenFramebuffers(1, &m_uFramebuffer);
  m_Gl.glGenRenderbuffers(1, &m_uColourBuffer);
  // A 16-bit back buffer has no alpha, so it gets a format without it; blending by destination
  // alpha then sees 1, as OpenGL defines for a missing channel.
  const bool bTrueColour = m_Params.m_eBackBufferFormat != kFormatR5G6B5;
  m_Gl.glBindFramebuffer(GL_FRAMEBUFFER, m_uFramebuffer);
  m_Gl.glBindRenderbuffer(GL_RENDERBUFFER, m_uColourBuffer);
  m_Gl.glRenderbufferStorage(GL_RENDERBUFFER, bTrueColour ? GL_RGBA8 : GL_RGB8, m_iBackWidth, m_iBackHeight);
  m_Gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_uColourBuffer);
  if (m_Params.m_bAutoDepthStencil) {
    m_Gl.glGenRenderbuffers(1, &m_uDepthBuffer);
    m_Gl.glBindRenderbuffer(GL_RENDERBUFFER, m_uDepthBuffer);
    m_Gl.glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, m_iBackWidth, m_iBackHeight);
    m_Gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_uDepthBuffer);
  }
  return m_Gl.glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void cGlDevice::DeleteOwnBackBuffer() {
  // Deleting the name 0 is ignored by OpenGL, so this works when there is no framebuffer or no
  // depth buffer. Zeroing the names afterwards matters, since a non-zero m_uFramebuffer is how the
  // other methods know where frames go.
  m_Gl.glDeleteFramebuffers(1, &m_uFramebuffer);
  m_Gl.glDeleteRenderbuffers(1, &m_uColourBuffer);
  m_Gl.glDeleteRenderbuffers(1, &m_uDepthBuffer);
  m_uFramebuffer = m_uColourBuffer = m_uDepthBuffer = 0;
}

// The back buffer comes first because the default viewport covers its size. On failure the new
// parameters are already stored, but pacing and states are untouched.
int cGlDevice::Reset(const tPresentParams& params) {
  m_Params = params;
  if (!CreateBackBuffer()) return kDeviceFailed;
  ConfigurePacing();
  ApplyAllStates();
  return kDeviceOk;
}

// Every state back to its default, on the device and in OpenGL; textures stay.
void cGlDevice::ApplyAllStates() {
  for (int i = 0; i < kRenderStateCount; ++i) {
    const auto eState = static_cast<tRenderState>(i);
    m_aRenderStates[i] = GetDefaultRenderState(eState, m_Params.m_bAutoDepthStencil);
    // The two blend factors are sent together, so the first of them to be reached goes out with
    // the other's old value. The second one sends the right pair.
    ApplyRenderState(eState);
  }
  for (int iStage = 0; iStage < kMaxTextureStages; ++iStage) {
    for (int i = 0; i < kStageStateCount; ++i)
      m_aStageStates[iStage][i] = GetDefaultStageState(iStage, static_cast<tStageState>(i));
    // Only the bindings are dropped. The textures stay in m_vTextures and can be set again.
    m_apTextures[iStage] = nullptr;
  }
  ApplySampler();
  m_Gl.glBindTexture(GL_TEXTURE_2D, 0);
  for (Matrix4& matrix : m_aTransforms) matrix.Identity();
  m_Material = tMaterial();
  m_uFvf = 0;
  SetViewport(tViewport{0, 0, m_iBackWidth, m_iBackHeight, 0.0f, 1.0f});
  // The texture, transform and stage defaults above are written directly, not through their
  // setters, so the shading has to be marked by hand.
  m_bShadingDirty = true;
}

// Reads the stored value, so it can also be used to put OpenGL back in step after a temporary
// change, as Clear does with the depth writes.
void cGlDevice::ApplyRenderState(tRenderState eState) {
  const uint32_t uValue = m_aRenderStates[eState];
  const auto toggle = [&](GLenum eCapability, bool bOn) {
    if (bOn)
      m_Gl.glEnable(eCapability);
    else
      m_Gl.glDisable(eCapability);
  };
  switch (eState) {
    case kRsZEnable:
      toggle(GL_DEPTH_TEST, uValue != 0);
      break;
    case kRsZWriteEnable:
      m_Gl.glDepthMask(uValue ? GL_TRUE : GL_FALSE);
      break;
    case kRsZFunc:
      m_Gl.glDepthFunc(ToGlCompare(uValue));
      break;
    case kRsCullMode:
      // Culling names the winding on screen that is dropped.
      toggle(GL_CULL_FACE, uValue == kCullClockwise || uValue == kCullCounterClockwise);
      m_Gl.glCullFace(GL_BACK);
      // Back faces are dropped, so the front winding is the opposite of the culled one: culling
      // clockwise makes counter-clockwise the front.
      m_Gl.glFrontFace(uValue == kCullClockwise ? GL_CCW : GL_CW);
      break;
    case kRsAlphaBlendEnable:
      toggle(GL_BLEND, uValue != 0);
      break;
    case kRsSrcBlend:
    case kRsDestBlend:
      m_Gl.glBlendFunc(ToGlBlend(m_aRenderStates[kRsSrcBlend]), ToGlBlend(m_aRenderStates[kRsDestBlend]));
      break;
    case kRsBlendOp:
      m_Gl.glBlendEquation(ToGlBlendOp(uValue));
      break;
    case kRsAlphaTestEnable:
    case kRsAlphaFunc:
    case kRsAlphaRef:
    case kRsTextureFactor:
      // Core OpenGL has no alpha test or texture factor. The shader does both, and the values are
      // picked up by UpdateShading at the next draw.
      m_bShadingDirty = true;
      break;
    default:
      break;  // lighting: the game draws unlit
  }
}

// The sampler object bound to unit 0 overrides the filter and wrap settings of whatever texture is
// bound there, so these need no update when the texture changes.
void cGlDevice::ApplySampler() {
  const uint32_t* aStates = m_aStageStates[0];
  m_Gl.glSamplerParameteri(m_uSampler, GL_TEXTURE_MIN_FILTER,
                           ToGlMinFilter(aStates[kTssMinFilter], aStates[kTssMipFilter]));
  m_Gl.glSamplerParameteri(m_uSampler, GL_TEXTURE_MAG_FILTER,
                           aStates[kTssMagFilter] == kFilterLinear ? GL_LINEAR : GL_NEAREST);
  m_Gl.glSamplerParameteri(m_uSampler, GL_TEXTURE_WRAP_S, ToGlAddress(aStates[kTssAddressU]));
  m_Gl.glSamplerParameteri(m_uSampler, GL_TEXTURE_WRAP_T, ToGlAddress(aStates[kTssAddressV]));
  m_Gl.glSamplerParameteri(m_uSampler, GL_TEXTURE_WRAP_R, ToGlAddress(aStates[kTssAddressW]));
}

// The frame's drawing goes to the driver at once: a driver that draws on the processor draws it while
// the game updates, before the present waits for it.
int cGlDevice::EndScene() {
  m_Gl.glFlush();
  return kDeviceOk;
}

int cGlDevice::Present() {
  // Only needed when frames are drawn off screen. The blit also scales, so a 640 x 480 back buffer
  // fills an 800 x 600 window; equal sizes use nearest filtering for an exact copy.
  if (m_uFramebuffer) {
    int iWidth = 0, iHeight = 0;
    SDL_GL_GetDrawableSize(m_pWindow, &iWidth, &iHeight);
    m_Gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, m_uFramebuffer);
    m_Gl.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const bool bSameSize = iWidth == m_iBackWidth && iHeight == m_iBackHeight;
    m_Gl.glBlitFramebuffer(0, 0, m_iBackWidth, m_iBackHeight, 0, 0, iWidth, iHeight, GL_COLOR_BUFFER_BIT,
                           bSameSize ? GL_NEAREST : GL_LINEAR);
  }
  WaitForPace();
  // The row must be read before the swap and compared right after it, before the next frame
  // overwrites the back buffer.
  if (!m_vSwapProbe.empty()) ReadTopRow(m_vSwapProbe.data());
  SDL_GL_SwapWindow(m_pWindow);
  // The clock is read after the swap returns, so time spent blocked in it counts as part of the
  // frame.
  m_Pacer.OnPresented(SecondsNow());
  if (!m_vSwapProbe.empty()) FindPresentedBuffer();
  // The blit left the window bound for drawing. Without this the next frame would bypass the
  // device's framebuffer.
  if (m_uFramebuffer) m_Gl.glBindFramebuffer(GL_FRAMEBUFFER, m_uFramebuffer);
  return kDeviceOk;
}

void cGlDevice::ReadTopRow(uint8_t* pRgba) {
  m_Gl.glReadBuffer(GL_BACK);
  // OpenGL counts rows from the bottom, so the top row of a 480-line buffer is 479.
  m_Gl.glReadPixels(0, m_iBackHeight - 1, m_iBackWidth, 1, GL_RGBA, GL_UNSIGNED_BYTE, pRgba);
}

// After the first present into a double-buffered window: a swap that copies keeps the frame in the
// back buffer, where it can be read until the next frame draws; a swap that exchanges the buffers
// leaves it in the front buffer only. The top row before and after the swap tells which.
void cGlDevice::FindPresentedBuffer() {
  const size_t iRowBytes = m_vSwapProbe.size() / 2;
  ReadTopRow(m_vSwapProbe.data() + iRowBytes);
  const bool bKept = std::memcmp(m_vSwapProbe.data(), m_vSwapProbe.data() + iRowBytes, iRowBytes) == 0;
  m_eWindowFrameBuffer = bKept ? GL_BACK : GL_FRONT;
  // An empty probe ends the comparison, so it runs once after each Reset that draws into a
  // double-buffered window.
  m_vSwapProbe.clear();
}

// The display's refresh, and whether the driver took the swap interval.
void cGlDevice::ConfigurePacing() {
  const bool bAccepted = SDL_GL_SetSwapInterval(m_Params.m_iSwapInterval) == 0;
  SDL_DisplayMode mode{};
  // 0 stands for an unknown refresh rate; SDL reports the same value when a mode does not specify
  // one.
  const int iRefresh = SDL_GetWindowDisplayMode(m_pWindow, &mode) == 0 ? mode.refresh_rate : 0;
  m_Pacer.Configure(iRefresh, m_Params.m_iSwapInterval, bAccepted);
}

// The queued drawing is handed to the driver before the wait, so that it runs meanwhile.
void cGlDevice::WaitForPace() {
  const double dWait = m_Pacer.GetWait(SecondsNow());
  if (dWait <= 0.0) return;
  m_Gl.glFlush();
  std::this_thread::sleep_for(std::chrono::duration<double>(dWait));
}

int cGlDevice::Clear(uint32_t uFlags, uint32_t uColour, float fZ, uint32_t uStencil) {
  GLbitfield uMask = 0;
  if (uFlags & kClearTarget) uMask |= GL_COLOR_BUFFER_BIT;
  // The depth bit is left out when the device was set up without a depth buffer.
  if ((uFlags & kClearZBuffer) && m_Params.m_bAutoDepthStencil) uMask |= GL_DEPTH_BUFFER_BIT;
  if (uFlags & kClearStencil) uMask |= GL_STENCIL_BUFFER_BIT;
  m_Gl.glClearColor(ChannelOf(uColour, 16), ChannelOf(uColour, 8), ChannelOf(uColour, 0),
                    ChannelOf(uColour, 24));
  m_Gl.glClearDepth(fZ);
  m_Gl.glClearStencil(static_cast<GLint>(uStencil));
  // A clear covers the viewport only, and the depth whatever the depth writes.
  m_Gl.glEnable(GL_SCISSOR_TEST);
  // Viewports count from the top, OpenGL from the bottom: with 480 lines, a viewport at y 100 with
  // height 200 starts at 480 - 100 - 200 = 180.
  m_Gl.glScissor(m_Viewport.m_iX, m_iBackHeight - m_Viewport.m_iY - m_Viewport.m_iHeight, m_Viewport.m_iWidth,
                 m_Viewport.m_iHeight);
  m_Gl.glDepthMask(GL_TRUE);
  m_Gl.glClear(uMask);
  m_Gl.glDisable(GL_SCISSOR_TEST);
  // Brings back the game's own depth write setting, which the clear had to override.
  ApplyRenderState(kRsZWriteEnable);
  return kDeviceOk;
}

int cGlDevice::SetViewport(const tViewport& viewport) {
  // An empty viewport is refused before anything is stored, so the old one stays in force.
  if (viewport.m_iWidth < 1 || viewport.m_iHeight < 1) return kDeviceFailed;
  m_Viewport = viewport;
  m_Gl.glViewport(viewport.m_iX, m_iBackHeight - viewport.m_iY - viewport.m_iHeight, viewport.m_iWidth,
                  viewport.m_iHeight);
  m_Gl.glDepthRange(viewport.m_fMinZ, viewport.m_fMaxZ);
  // The sub-pixel shift in the transform depends on the viewport's width and height.
  m_bShadingDirty = true;
  return kDeviceOk;
}

int cGlDevice::SetTransform(int iKind, const Matrix4& matrix) {
  if (iKind < 0 || iKind >= kTransformCount) return kDeviceFailed;
  m_aTransforms[iKind] = matrix;
  m_bShadingDirty = true;
  return kDeviceOk;
}

int cGlDevice::SetRenderState(tRenderState eState, uint32_t uValue) {
  if (eState < 0 || eState >= kRenderStateCount) return kDeviceFailed;
  m_aRenderStates[eState] = uValue;
  ApplyRenderState(eState);
  return kDeviceOk;
}

int cGlDevice::SetTextureStageState(int iStage, tStageState eState, uint32_t uValue) {
  if (!IsTextureStage(iStage) || eState < 0 || eState >= kStageStateCount) return kDeviceFailed;
  m_aStageStates[iStage][eState] = uValue;
  // Drawing uses stage 0 only. Values for the other stages are stored and have no effect on
  // OpenGL.
  if (iStage != 0) return kDeviceOk;
  // Relies on the filter and address states lying next to each other in tStageState. They go to
  // the sampler; the rest shape the shader.
  if (eState >= kTssMinFilter && eState <= kTssAddressW)
    ApplySampler();
  else
    m_bShadingDirty = true;
  return kDeviceOk;
}

int cGlDevice::SetMaterial(const tMaterial& material) {
  m_Material = material;
  return kDeviceOk;
}

// The texture must have been created by this kind of device, as the cast is not checked. Null
// removes the binding. The device does not take ownership, so OnTextureDeleted has to clear the
// slot when a texture goes away.
int cGlDevice::SetTexture(int iStage, cDeviceTexture* pTexture) {
  if (!IsTextureStage(iStage)) return kDeviceFailed;
  m_apTextures[iStage] = static_cast<cGlTexture*>(pTexture);
  if (iStage == 0) {
    RestoreTextureBinding();
    m_bShadingDirty = true;
  }
  return kDeviceOk;
}

int cGlDevice::SetVertexFormat(uint32_t uFvf) {
  m_uFvf = uFvf;
  return kDeviceOk;
}

void cGlDevice::ApplyVertexLayout(uint32_t uFvf, int iStride) {
  m_uLayoutFvf = uFvf;
  m_iLayoutStride = iStride;
  size_t uOffset = 0;
  // Returns the current offset and then moves past the field, so the calls have to follow the
  // vertex's memory order. With position, normal, colour and two coordinates the offsets are 0,
  // 12, 24 and 28.
  const auto at = [&](size_t uBytes) {
    const void* pOffset = reinterpret_cast<const void*>(uOffset);
    uOffset += uBytes;
    return pOffset;
  };
  m_Gl.glEnableVertexAttribArray(kAttribPosition);
  m_Gl.glVertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, iStride, at(12));
  // The shader has no use for normals, but their 12 bytes still have to be skipped.
  if (uFvf & kFvfNormal) at(12);
  if (uFvf & kFvfDiffuse) {
    m_Gl.glEnableVertexAttribArray(kAttribColour);
    // A 32-bit ARGB colour lies in little-endian memory as blue, green, red, alpha, hence GL_BGRA.
    // Normalising turns 255 into 1.0.
    m_Gl.glVertexAttribPointer(kAttribColour, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, iStride, at(4));
  } else {
    m_Gl.glDisableVertexAttribArray(kAttribColour);
    m_Gl.glVertexAttrib4f(kAttribColour, 1.0f, 1.0f, 1.0f, 1.0f);  // no colour: white
  }
  if (const int iCoords = GetFvfTexCoords(uFvf)) {
    m_Gl.glEnableVertexAttribArray(kAttribTexCoord);
    m_Gl.glVertexAttribPointer(kAttribTexCoord, iCoords, GL_FLOAT, GL_FALSE, iStride, at(4 * iCoords));
  } else {
    m_Gl.glDisableVertexAttribArray(kAttribTexCoord);
    m_Gl.glVertexAttrib4f(kAttribTexCoord, 0.0f, 0.0f, 0.0f, 1.0f);
  }
}

// Gathers everything the shader needs from the stored states, at most once per draw and only after
// a change. A state that feeds the shading must therefore set m_bShadingDirty, or draws go on with
// the old value.
void cGlDevice::UpdateShading() {
  if (!m_bShadingDirty) return;
  m_bShadingDirty = false;
  // Onto OpenGL's clip space: depth 0..1 becomes -1..1, and everything moves (almost) half a pixel
  // right and down so that pixel centres lie on whole coordinates. An edge on a whole coordinate would
  // then run through pixel centres, where OpenGL's tie rule leaves out the top row that ours covers;
  // stopping short of the half pixel puts such edges just before the centres, so every edge covers
  // from its first pixel on and stops before its last one, on every driver.
  constexpr float kShift = 1.0f - 2.0f * kEdgeBias;  // twice the shift in pixels
  Matrix4 toGl;
  // With row vectors this gives z' = 2z - w, so after the division depth 0, 0.5 and 1 become -1, 0
  // and 1.
  toGl.At(2, 2) = 2.0f;
  toGl.At(3, 2) = -1.0f;
  // Clip space spans 2 units over the viewport's width, so the shift is kShift / 2 = 0.484375
  // pixels, 1/64 short of a half. It sits in the row multiplied by w and so survives the
  // perspective division; y is negative because OpenGL's y points up.
  toGl.At(3, 0) = kShift / static_cast<float>(m_Viewport.m_iWidth);
  toGl.At(3, 1) = -kShift / static_cast<float>(m_Viewport.m_iHeight);
  Matrix4& transform = m_Shading.m_mTransform;
  transform.SetProduct(m_aTransforms[kTransformWorld], m_aTransforms[kTransformView]);
  // The target is also an operand here and below, so SetProduct has to allow that.
  transform.SetProduct(transform, m_aTransforms[kTransformProjection]);
  transform.SetProduct(transform, toGl);

  const uint32_t* aStage = m_aStageStates[0];
  m_Shading.m_mTextureTransform = m_aTransforms[kTransformTexture0];
  m_Shading.m_bTransformTexture = aStage[kTssTextureTransformFlags] != kTtffDisable;
  m_Shading.m_bHasTexture = m_apTextures[0] != nullptr;
  for (int i = 0; i < 3; ++i) {
    // Relies on argument 1 and argument 2 following their operation in tStageState.
    m_Shading.m_aColourStage[i] = static_cast<GLint>(aStage[kTssColorOp + i]);
    m_Shading.m_aAlphaStage[i] = static_cast<GLint>(aStage[kTssAlphaOp + i]);
  }
  const uint32_t uFactor = m_aRenderStates[kRsTextureFactor];
  const int aShifts[4] = {16, 8, 0, 24};
  for (int i = 0; i < 4; ++i) m_Shading.m_aFactor[i] = ChannelOf(uFactor, aShifts[i]);
  // 0 matches no comparison in the shader, so every fragment passes.
  m_Shading.m_iAlphaFunc =
      m_aRenderStates[kRsAlphaTestEnable] ? static_cast<GLint>(m_aRenderStates[kRsAlphaFunc]) : 0;
  m_Shading.m_fAlphaRef = static_cast<float>(m_aRenderStates[kRsAlphaRef] & 0xFF);
  const cGlProgram* pProgram = &ProgramFor(m_Shading);
  if (pProgram != m_pCurrentProgram) {
    pProgram->Use(m_Gl);
    m_pCurrentProgram = pProgram;
  }
  // Uniform values belong to a program, so one that has just become current may hold old ones. The
  // whole set is sent, not just what changed.
  pProgram->Upload(m_Gl, m_Shading);
}

// The program specialised to the shading's shape, made on first use; the general program for a shape
// beyond the cap (state that keeps changing its shape would otherwise compile without end) or one that
// did not compile.
const cGlProgram& cGlDevice::ProgramFor(const tGlShading& shading) {
  constexpr size_t kMaxSpecialised = 64;
  const std::optional<uint64_t> shape = m_bSpecialise ? cGlProgram::ShapeOf(shading) : std::nullopt;
  if (!shape) return m_Program;
  auto it = m_Specialised.find(*shape);
  if (it == m_Specialised.end()) {
    if (m_Specialised.size() >= kMaxSpecialised) return m_Program;
    // The entry stays even if compilation fails, so a broken shape is tried once and not at each
    // draw. m_pCurrentProgram may point into this container, which therefore has to keep its
    // elements in place as it grows.
    it = m_Specialised.emplace(*shape, cGlProgram()).first;
    it->second.Create(m_Gl, &shading);
    if (m_pCurrentProgram) m_pCurrentProgram->Use(m_Gl);  // creation made the new program current
  }
  return it->second.IsCreated() ? it->second : m_Program;
}

// Copies vertices into the ring, orphaning the buffer when they do not fit behind the last ones;
// returns the index of the first vertex, or -1.
int cGlDevice::StreamVertices(const void* pVertices, int iBytes, int iStride) {
  // Rounds up to a multiple of the stride so that the vertices start at a whole index. After 100
  // used bytes, stride 24 gives offset 120 and index 5.
  int iOffset = (m_iStreamOffset + iStride - 1) / iStride * iStride;
  if (iBytes > m_iStreamCapacity || iOffset + iBytes > m_iStreamCapacity) {
    m_iStreamCapacity = std::max(m_iStreamCapacity, iBytes);
    // New storage under the same name: draws still queued keep the old storage, and attribute
    // pointers stay valid. This is what permits the unsynchronised mapping below, which never
    // touches bytes already written since the last orphaning.
    m_Gl.glBufferData(GL_ARRAY_BUFFER, m_iStreamCapacity, nullptr, GL_STREAM_DRAW);
    iOffset = 0;
  }
  void* pTarget =
      m_Gl.glMapBufferRange(GL_ARRAY_BUFFER, iOffset, iBytes,
                            GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
  if (!pTarget) return -1;
  std::memcpy(pTarget, pVertices, static_cast<size_t>(iBytes));
  // A false result means the driver lost the contents. The offset has not moved yet, so the next
  // call reuses the space.
  if (!m_Gl.glUnmapBuffer(GL_ARRAY_BUFFER)) return -1;
  m_iStreamOffset = iOffset + iBytes;
  return iOffset / iStride;
}

int cGlDevice::DrawTriangleList(int iTriangleCount, const void* pVertices, int iStride) {
  // A vertex format with a position must have been set before drawing.
  if (iTriangleCount < 1 || !pVertices || iStride < 1 || !(m_uFvf & kFvfPosition)) return kDeviceFailed;
  const int iVertices = iTriangleCount * 3;
  const int iFirst = StreamVertices(pVertices, iVertices * iStride, iStride);
  if (iFirst < 0) return kDeviceFailed;
  // The layout always starts at the buffer's beginning and the draw picks its vertices by first
  // index, so only a new format or stride requires new pointers.
  if (m_uLayoutFvf != m_uFvf || m_iLayoutStride != iStride) ApplyVertexLayout(m_uFvf, iStride);
  UpdateShading();
  m_Gl.glDrawArrays(GL_TRIANGLES, iFirst, iVertices);
  return kDeviceOk;
}

int cGlDevice::CreateTexture(int iWidth, int iHeight, int iLevels, tFormat eFormat,
                             cDeviceTexture** ppTexture) {
  *ppTexture = nullptr;
  const tGlFormat format = GetGlFormat(eFormat);
  GLint iMaxSize = 0;
  m_Gl.glGetIntegerv(GL_MAX_TEXTURE_SIZE, &iMaxSize);
  const bool bCompressed = IsCompressedFormat(eFormat);
  // An internal format of 0 marks a format without an OpenGL counterpart.
  if (!format.m_eInternal || (bCompressed && !m_bCompressedTextures) || iWidth < 1 || iHeight < 1 ||
      iWidth > iMaxSize || iHeight > iMaxSize || iLevels < 0)
    return kDeviceFailed;
  const int iMaxLevels = GetFullMipCount(iWidth, iHeight);
  // 0 asks for the full chain, and a count beyond it is cut down.
  if (iLevels == 0 || iLevels > iMaxLevels) iLevels = iMaxLevels;

  GLuint uName = 0;
  m_Gl.glGenTextures(1, &uName);
  BindForUpdate(uName);
  std::vector<uint8_t> vZero;
  for (int i = 0; i < iLevels; ++i) {
    // Halving stops at 1: level 7 of a 256 x 64 texture is 2 x 1, not 2 x 0.
    const int iLevelWidth = std::max(1, iWidth >> i);
    const int iLevelHeight = std::max(1, iHeight >> i);
    if (bCompressed) {
      // Compressed levels start as zero bytes, while the contents of uncompressed ones are
      // undefined until written.
      vZero.assign(GetLevelByteSize(eFormat, iLevelWidth, iLevelHeight), 0);
      m_Gl.glCompressedTexImage2D(GL_TEXTURE_2D, i, format.m_eInternal, iLevelWidth, iLevelHeight, 0,
                                  static_cast<GLsizei>(vZero.size()), vZero.data());
    } else {
      m_Gl.glTexImage2D(GL_TEXTURE_2D, i, static_cast<GLint>(format.m_eInternal), iLevelWidth, iLevelHeight,
                        0, format.m_eFormat, format.m_eType, nullptr);
    }
  }
  m_Gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
  // Without this limit a chain shorter than the full one counts as incomplete, and sampling it
  // with a mip filter gives black.
  m_Gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, iLevels - 1);
  const GLenum aSwizzles[4] = {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B,
                               GL_TEXTURE_SWIZZLE_A};
  for (int i = 0; i < 4; ++i) m_Gl.glTexParameteri(GL_TEXTURE_2D, aSwizzles[i], format.m_aSwizzle[i]);
  RestoreTextureBinding();
  if (m_Gl.glGetError() != GL_NO_ERROR) {
    m_Gl.glDeleteTextures(1, &uName);
    return kDeviceFailed;
  }
  auto* pTexture = new cGlTexture(this, uName, iWidth, iHeight, iLevels, eFormat);
  // Registered so that the destructor can free the name of a texture that outlives the device.
  m_vTextures.push_back(pTexture);
  *ppTexture = pTexture;
  return kDeviceOk;
}

// The result is tightly packed RGB with the bottom row first, as OpenGL delivers it.
int cGlDevice::CaptureFrontBuffer(std::vector<uint8_t>& vRgb, int& iWidth, int& iHeight) {
  iWidth = m_iBackWidth;
  iHeight = m_iBackHeight;
  vRgb.resize(static_cast<size_t>(iWidth) * iHeight * 3);
  m_Gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, m_uFramebuffer);
  // For the window, this is the buffer FindPresentedBuffer found to hold the last frame.
  m_Gl.glReadBuffer(m_uFramebuffer ? GL_COLOR_ATTACHMENT0 : m_eWindowFrameBuffer);
  m_Gl.glReadPixels(0, 0, iWidth, iHeight, GL_RGB, GL_UNSIGNED_BYTE, vRgb.data());
  if (!m_uFramebuffer) m_Gl.glReadBuffer(GL_BACK);
  return m_Gl.glGetError() == GL_NO_ERROR ? kDeviceOk : kDeviceFailed;
}

// Takes over the binding that draws sample from, so each use has to end with
// RestoreTextureBinding.
void cGlDevice::BindForUpdate(GLuint uName) { m_Gl.glBindTexture(GL_TEXTURE_2D, uName); }

void cGlDevice::RestoreTextureBinding() {
  m_Gl.glBindTexture(GL_TEXTURE_2D, m_apTextures[0] ? m_apTextures[0]->GetName() : 0);
}

void cGlDevice::OnTextureDeleted(cGlTexture* pTexture) {
  // The slots are cleared first, since RestoreTextureBinding would otherwise bind a name that has
  // just been deleted.
  for (cGlTexture*& pBound : m_apTextures) {
    if (pBound == pTexture) pBound = nullptr;
  }
  std::erase(m_vTextures, pTexture);
  const GLuint uName = pTexture->GetName();
  m_Gl.glDeleteTextures(1, &uName);
  RestoreTextureBinding();
  m_bShadingDirty = true;
}

}  // namespace qel
