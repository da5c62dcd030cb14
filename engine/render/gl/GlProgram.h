#pragma once
// The shader programs of the device: they transform positions and texture coordinates, combine
// texture, vertex colour and texture factor by the colour and alpha operations of stage 0, and run
// the alpha test. The general program takes the operations and the test from uniforms and draws any
// shading; a specialised one has one shape of them compiled in, which software rasterisers run several
// times faster, since they would otherwise evaluate every branch for every fragment.
#include <cstdint>
#include <optional>

#include "engine/render/Device.h"
#include "engine/render/gl/GlFunctions.h"
#include "engine/util/Matrix.h"

namespace qel {

// Vertex attribute slots.
constexpr GLuint kAttribPosition = 0;
constexpr GLuint kAttribColour = 1;
constexpr GLuint kAttribTexCoord = 2;

// What the program draws with; the device fills it from its states.
struct tGlShading {
  Matrix4 m_mTransform;         // world x view x projection, onto OpenGL's clip space
  Matrix4 m_mTextureTransform;  // applied to (u, v, 1, 0)
  bool m_bTransformTexture = false;
  bool m_bHasTexture = false;
  GLint m_aColourStage[3] = {};  // operation, argument 1, argument 2
  GLint m_aAlphaStage[3] = {};
  float m_aFactor[4] = {};   // red, green, blue, alpha
  GLint m_iAlphaFunc = 0;    // comparison, 0: no test
  float m_fAlphaRef = 0.0f;  // 0..255
};

class cGlProgram {
 public:
  // Compiles and links the program (and makes it current): the general one without a shape, else
  // one specialised to the shape's texture presence, stage operations and arguments, and alpha
  // comparison. False, with the compiler's message logged, on failure.
  bool Create(const tGlFunctions& gl, const tGlShading* pShape = nullptr);
  // What a specialised program compiles in, as one number: shadings of equal shape draw with the
  // same program. None for values no program is specialised to.
  static std::optional<uint64_t> ShapeOf(const tGlShading& shading);
  void Destroy(const tGlFunctions& gl);
  bool IsCreated() const { return m_uProgram != 0; }
  void Use(const tGlFunctions& gl) const { gl.glUseProgram(m_uProgram); }
  void Upload(const tGlFunctions& gl, const tGlShading& shading) const;

 private:
  GLuint m_uProgram = 0;
  GLint m_iTransform = -1;
  GLint m_iTextureTransform = -1;
  GLint m_iTransformTexture = -1;
  GLint m_iHasTexture = -1;
  GLint m_iColourStage = -1;
  GLint m_iAlphaStage = -1;
  GLint m_iFactor = -1;
  GLint m_iAlphaFunc = -1;
  GLint m_iAlphaRef = -1;
};

}  // namespace qel
