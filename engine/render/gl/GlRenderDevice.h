#pragma once
// The OpenGL 3.3 device on an SDL window. A back buffer of the window's size is the window's own:
// frames draw straight into it, and the capture reads the presented picture from whichever of the
// window's buffers holds it after the swap (the first present finds out). A back buffer of another size is a
// framebuffer of the device's own, which Present scales onto the window and which keeps the presented
// picture for the capture until the next frame draws. Presents are paced to the display's refresh
// when the driver does not honour the swap interval. Vertices from memory stream through one vertex
// buffer used as a ring.
#include <SDL2/SDL.h>

#include <unordered_map>
#include <vector>

#include "engine/platform/PresentPacer.h"
#include "engine/render/Device.h"
#include "engine/render/gl/GlFunctions.h"
#include "engine/render/gl/GlProgram.h"

namespace qel {

class cGlTexture;

class cGlDevice : public cDevice {
 public:
  // With bSpecialise false the general program draws everything.
  cGlDevice(SDL_Window* pWindow, SDL_GLContext pContext, bool bSpecialise);
  ~cGlDevice() override;

  // Loads the functions and makes the program, buffers and back buffer; false when any is missing.
  bool Init(const tPresentParams& params);

  int TestCooperativeLevel() override { return kDeviceOk; }
  int Reset(const tPresentParams& params) override;
  int BeginScene() override { return kDeviceOk; }
  int EndScene() override;
  int Present() override;
  int Clear(uint32_t uFlags, uint32_t uColour, float fZ, uint32_t uStencil) override;
  int SetViewport(const tViewport& viewport) override;
  int SetTransform(int iKind, const Matrix4& matrix) override;
  int SetRenderState(tRenderState eState, uint32_t uValue) override;
  int SetTextureStageState(int iStage, tStageState eState, uint32_t uValue) override;
  int SetMaterial(const tMaterial& material) override;
  int SetTexture(int iStage, cDeviceTexture* pTexture) override;
  int SetVertexFormat(uint32_t uFvf) override;
  int DrawTriangleList(int iTriangleCount, const void* pVertices, int iStride) override;
  int CreateTexture(int iWidth, int iHeight, int iLevels, tFormat eFormat,
                    cDeviceTexture** ppTexture) override;
  int CaptureFrontBuffer(std::vector<uint8_t>& vRgb, int& iWidth, int& iHeight) override;

  // For the textures.
  const tGlFunctions& GetGl() const { return m_Gl; }
  void BindForUpdate(GLuint uName);
  void RestoreTextureBinding();
  void OnTextureDeleted(cGlTexture* pTexture);

 private:
  bool CreateBackBuffer();
  bool CreateOwnBackBuffer();
  bool WindowReachesBackBufferCorner();
  void DeleteOwnBackBuffer();
  void ConfigurePacing();
  void WaitForPace();
  void ReadTopRow(uint8_t* pRgba);
  void FindPresentedBuffer();
  void ApplyAllStates();
  void ApplyRenderState(tRenderState eState);
  void ApplySampler();
  void ApplyVertexLayout(uint32_t uFvf, int iStride);
  void UpdateShading();
  const cGlProgram& ProgramFor(const tGlShading& shading);
  int StreamVertices(const void* pVertices, int iBytes, int iStride);

  SDL_Window* m_pWindow;
  SDL_GLContext m_pContext;
  tGlFunctions m_Gl;
  bool m_bLoaded = false;
  cGlProgram m_Program;  // any shading
  // Programs specialised to the shapes drawn so far, made when first wanted (one that did not compile
  // stays uncreated, and the general program draws its shape), when the device specialises at all.
  bool m_bSpecialise;
  std::unordered_map<uint64_t, cGlProgram> m_Specialised;
  const cGlProgram* m_pCurrentProgram = nullptr;
  tPresentParams m_Params;
  bool m_bCompressedTextures = false;

  GLuint m_uFramebuffer = 0;  // the own back buffer's objects; 0 while frames draw into the window
  GLuint m_uColourBuffer = 0;
  GLuint m_uDepthBuffer = 0;
  int m_iBackWidth = 0;
  int m_iBackHeight = 0;
  bool m_bDoubleBuffered = true;          // the window's framebuffer
  GLenum m_eWindowFrameBuffer = GL_BACK;  // the window's buffer that holds the presented picture
  std::vector<uint8_t> m_vSwapProbe;      // the top row before and after the first swap; empty once known
  cPresentPacer m_Pacer;

  GLuint m_uVertexArray = 0;
  GLuint m_uStream = 0;
  int m_iStreamCapacity = 0;  // bytes
  int m_iStreamOffset = 0;    // bytes in use since the last orphaning
  uint32_t m_uLayoutFvf = 0;  // the vertex layout the attribute pointers describe
  int m_iLayoutStride = 0;
  GLuint m_uSampler = 0;

  uint32_t m_aRenderStates[kRenderStateCount] = {};
  uint32_t m_aStageStates[kMaxTextureStages][kStageStateCount] = {};
  Matrix4 m_aTransforms[kTransformCount];
  tViewport m_Viewport;
  tMaterial m_Material;  // kept only: drawing is unlit
  uint32_t m_uFvf = 0;
  cGlTexture* m_apTextures[kMaxTextureStages] = {};
  std::vector<cGlTexture*> m_vTextures;

  tGlShading m_Shading;
  bool m_bShadingDirty = true;
};

}  // namespace qel
