/*
 * Builds the shader programs that stand in for fixed-function texture stages and the alpha test,
 * and feeds them their uniforms. The same fragment source serves two kinds of program: with a
 * block of defines in front, the stage operations are constants; without it, they are uniforms.
 * Create compiles, links and looks up the uniform locations, ShapeOf gives the key under which a
 * specialised program can be found again, and Upload sends a complete set of shading values.
 * Upload writes to whichever program is current, so Use has to come first.
 */
#include "engine/render/gl/GlProgram.h"

#include <string>

#include "engine/util/Log.h"

namespace qel {

namespace {

// The attribute locations 0, 1 and 2 must agree with kAttribPosition, kAttribColour and
// kAttribTexCoord. A texture coordinate is extended to (u, v, 1, 0), so an offset comes from the
// third row of the row-vector matrix and the fourth row has no effect.
const char* const kVertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColour;
layout(location = 2) in vec4 aTexCoord;
uniform mat4 uTransform;
uniform mat4 uTextureTransform;
uniform bool uTransformTexture;
out vec4 vColour;
out vec2 vTexCoord;
void main() {
  gl_Position = uTransform * vec4(aPosition, 1.0);
  vColour = aColour;
  vTexCoord = uTransformTexture ? (uTextureTransform * vec4(aTexCoord.xy, 1.0, 0.0)).xy : aTexCoord.xy;
}
)";

// Kept apart from the fragment source because GLSL wants the version directive ahead of everything
// else, including the defines of a specialised program.
const char* const kFragmentVersion = "#version 330 core\n";

// Operations and arguments use the device's numbers (tTextureOp, tTextureArg, tCompare). A
// specialised program has them compiled in as constants (SPECIALISED, with HAS_TEXTURE, COLOUR_STAGE,
// ALPHA_STAGE and ALPHA_FUNC defined), so that its compiler drops every branch the shading does not
// take; the general program reads them from uniforms and takes its branches for each fragment.
const char* const kFragmentSource = R"(
in vec4 vColour;
in vec2 vTexCoord;
out vec4 oColour;
uniform sampler2D uTexture;
uniform vec4 uFactor;
uniform float uAlphaRef;
#ifdef SPECIALISED
const bool kHasTexture = HAS_TEXTURE;
const ivec3 kColourStage = ivec3(COLOUR_STAGE);
const ivec3 kAlphaStage = ivec3(ALPHA_STAGE);
const int kAlphaFunc = ALPHA_FUNC;
#else
uniform bool uHasTexture;
uniform ivec3 uColourStage;
uniform ivec3 uAlphaStage;
uniform int uAlphaFunc;
#define kHasTexture uHasTexture
#define kColourStage uColourStage
#define kAlphaStage uAlphaStage
#define kAlphaFunc uAlphaFunc
#endif

vec4 Argument(int iArg, vec4 texel) {
  int iSource = iArg & 15;
  vec4 value = iSource == 2 ? texel : (iSource == 3 ? uFactor : vColour);
  if ((iArg & 32) != 0) value = vec4(value.a);
  if ((iArg & 16) != 0) value = vec4(1.0) - value;
  return value;
}

vec4 Combine(ivec3 stage, vec4 texel) {
  vec4 a = Argument(stage.y, texel);
  vec4 b = Argument(stage.z, texel);
  switch (stage.x) {
    case 2: return a;
    case 3: return b;
    case 4: return a * b;
    case 5: return 2.0 * a * b;
    case 6: return 4.0 * a * b;
    case 7: return a + b;
    case 8: return a + b - 0.5;
    case 9: return 2.0 * (a + b - 0.5);
    case 10: return a - b;
    default: return vColour;
  }
}

bool PassesAlphaTest(float fAlpha) {
  float a = floor(fAlpha * 255.0 + 0.5);
  switch (kAlphaFunc) {
    case 1: return false;
    case 2: return a < uAlphaRef;
    case 3: return a == uAlphaRef;
    case 4: return a <= uAlphaRef;
    case 5: return a > uAlphaRef;
    case 6: return a != uAlphaRef;
    case 7: return a >= uAlphaRef;
    default: return true;
  }
}

void main() {
  vec4 texel = kHasTexture ? texture(uTexture, vTexCoord) : vec4(1.0);
  vec4 colour = vec4(clamp(Combine(kColourStage, texel).rgb, 0.0, 1.0),
                     clamp(Combine(kAlphaStage, texel).a, 0.0, 1.0));
  if (!PassesAlphaTest(colour.a)) discard;
  oColour = colour;
}
)";

// The defines that compile the shape's stages and alpha test into a specialised program.
std::string SpecialisationOf(const tGlShading& shape) {
  // Lists operation, argument 1 and argument 2 for an ivec3 constructor. {4, 2, 0} becomes "4, 2,
  // 0", which the shader takes as texel times vertex colour; argument 18 would be 16 + 2, the
  // inverted texel.
  const auto stage = [](const GLint(&aStage)[3]) {
    return std::to_string(aStage[0]) + ", " + std::to_string(aStage[1]) + ", " + std::to_string(aStage[2]);
  };
  return "#define SPECIALISED\n#define HAS_TEXTURE " + std::string(shape.m_bHasTexture ? "true" : "false") +
         "\n#define COLOUR_STAGE " + stage(shape.m_aColourStage) + "\n#define ALPHA_STAGE " +
         stage(shape.m_aAlphaStage) + "\n#define ALPHA_FUNC " + std::to_string(shape.m_iAlphaFunc) + "\n";
}

// Returns 0 on failure, after logging and deleting the shader. The sources are joined in order and
// must be null-terminated, since no lengths are passed.
GLuint Compile(const tGlFunctions& gl, GLenum eKind, const char* const* apSources, GLsizei iCount) {
  const GLuint uShader = gl.glCreateShader(eKind);
  gl.glShaderSource(uShader, iCount, apSources, nullptr);
  gl.glCompileShader(uShader);
  GLint iOk = GL_FALSE;
  gl.glGetShaderiv(uShader, GL_COMPILE_STATUS, &iOk);
  if (iOk) return uShader;
  char aMessage[1024] = {};
  gl.glGetShaderInfoLog(uShader, sizeof aMessage, nullptr, aMessage);
  LogWarning("DX8", "Shader not compiled: %s", aMessage);
  gl.glDeleteShader(uShader);
  return 0;
}

}  // namespace

bool cGlProgram::Create(const tGlFunctions& gl, const tGlShading* pShape) {
  const std::string sSpecialisation = pShape ? SpecialisationOf(*pShape) : std::string();
  // Version, defines, body: the defines must precede the body's #ifdef. Without a shape the middle
  // piece adds nothing and the general program results.
  const char* const apFragment[3] = {kFragmentVersion, sSpecialisation.c_str(), kFragmentSource};
  const GLuint uVertex = Compile(gl, GL_VERTEX_SHADER, &kVertexSource, 1);
  const GLuint uFragment = Compile(gl, GL_FRAGMENT_SHADER, apFragment, 3);
  if (uVertex && uFragment) {
    m_uProgram = gl.glCreateProgram();
    gl.glAttachShader(m_uProgram, uVertex);
    gl.glAttachShader(m_uProgram, uFragment);
    gl.glLinkProgram(m_uProgram);
  }
  // An attached shader lives on until its program is deleted, so both can be released here whether
  // or not linking worked.
  if (uVertex) gl.glDeleteShader(uVertex);
  if (uFragment) gl.glDeleteShader(uFragment);
  if (!m_uProgram) return false;

  GLint iOk = GL_FALSE;
  gl.glGetProgramiv(m_uProgram, GL_LINK_STATUS, &iOk);
  if (!iOk) {
    char aMessage[1024] = {};
    gl.glGetProgramInfoLog(m_uProgram, sizeof aMessage, nullptr, aMessage);
    LogWarning("DX8", "Shader not linked: %s", aMessage);
    Destroy(gl);
    return false;
  }
  // A uniform that the program does not have gets location -1, which OpenGL silently ignores on
  // upload. Upload can thus treat general and specialised programs alike.
  m_iTransform = gl.glGetUniformLocation(m_uProgram, "uTransform");
  m_iTextureTransform = gl.glGetUniformLocation(m_uProgram, "uTextureTransform");
  m_iTransformTexture = gl.glGetUniformLocation(m_uProgram, "uTransformTexture");
  m_iHasTexture = gl.glGetUniformLocation(m_uProgram, "uHasTexture");
  m_iColourStage = gl.glGetUniformLocation(m_uProgram, "uColourStage");
  m_iAlphaStage = gl.glGetUniformLocation(m_uProgram, "uAlphaStage");
  m_iFactor = gl.glGetUniformLocation(m_uProgram, "uFactor");
  m_iAlphaFunc = gl.glGetUniformLocation(m_uProgram, "uAlphaFunc");
  m_iAlphaRef = gl.glGetUniformLocation(m_uProgram, "uAlphaRef");
  // glUniform1i acts on the current program, so the program is made current before its sampler is
  // tied to texture unit 0.
  gl.glUseProgram(m_uProgram);
  gl.glUniform1i(gl.glGetUniformLocation(m_uProgram, "uTexture"), 0);
  return true;
}

// Packs the texture flag and seven bytes into 57 bits. With a texture, both stages {4, 2, 0} and
// no alpha test, the result is 0x0104020004020000. The factor and the alpha reference stay
// uniforms and so are left out.
std::optional<uint64_t> cGlProgram::ShapeOf(const tGlShading& shading) {
  const GLint aParts[7] = {shading.m_aColourStage[0], shading.m_aColourStage[1], shading.m_aColourStage[2],
                           shading.m_aAlphaStage[0],  shading.m_aAlphaStage[1],  shading.m_aAlphaStage[2],
                           shading.m_iAlphaFunc};
  uint64_t uShape = shading.m_bHasTexture ? 1 : 0;
  for (const GLint iPart : aParts) {
    // A larger value would spill into its neighbour's byte and give two shapes the same key.
    if (iPart < 0 || iPart > 0xFF) return std::nullopt;
    uShape = uShape << 8 | static_cast<uint64_t>(iPart);
  }
  return uShape;
}

void cGlProgram::Destroy(const tGlFunctions& gl) {
  if (m_uProgram) gl.glDeleteProgram(m_uProgram);
  // Makes IsCreated false and a second Destroy harmless.
  m_uProgram = 0;
}

// Matrices go up row by row untransposed: the shader's column vectors then see our row-vector products.
void cGlProgram::Upload(const tGlFunctions& gl, const tGlShading& shading) const {
  gl.glUniformMatrix4fv(m_iTransform, 1, GL_FALSE, shading.m_mTransform.m_f);
  gl.glUniformMatrix4fv(m_iTextureTransform, 1, GL_FALSE, shading.m_mTextureTransform.m_f);
  gl.glUniform1i(m_iTransformTexture, shading.m_bTransformTexture);
  gl.glUniform1i(m_iHasTexture, shading.m_bHasTexture);
  gl.glUniform3i(m_iColourStage, shading.m_aColourStage[0], shading.m_aColourStage[1],
                 shading.m_aColourStage[2]);
  gl.glUniform3i(m_iAlphaStage, shading.m_aAlphaStage[0], shading.m_aAlphaStage[1], shading.m_aAlphaStage[2]);
  gl.glUniform4f(m_iFactor, shading.m_aFactor[0], shading.m_aFactor[1], shading.m_aFactor[2],
                 shading.m_aFactor[3]);
  gl.glUniform1i(m_iAlphaFunc, shading.m_iAlphaFunc);
  // The shader rounds the fragment's alpha to a whole number from 0 to 255 before comparing, so
  // 0.5 counts as 128 and tests for equality can succeed.
  gl.glUniform1f(m_iAlphaRef, shading.m_fAlphaRef);
}

}  // namespace qel
