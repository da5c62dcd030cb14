#include "engine/render/gl/GlProgram.h"

#include "engine/util/Log.h"

namespace qel {

namespace {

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

const char* const kFragmentVersion = "#version 330 core\n";
const char* const kModulateOnly = "#define MODULATE_ONLY\n";

// Operations and arguments use the device's numbers (tTextureOp, tTextureArg, tCompare). With
// MODULATE_ONLY the program draws the common case alone: the texture times the vertex colour.
const char* const kFragmentSource = R"(
in vec4 vColour;
in vec2 vTexCoord;
out vec4 oColour;
uniform sampler2D uTexture;
uniform bool uHasTexture;
uniform ivec3 uColourStage;
uniform ivec3 uAlphaStage;
uniform vec4 uFactor;
uniform int uAlphaFunc;
uniform float uAlphaRef;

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
  switch (uAlphaFunc) {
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
#ifdef MODULATE_ONLY
  oColour = texture(uTexture, vTexCoord) * vColour;
#else
  vec4 texel = uHasTexture ? texture(uTexture, vTexCoord) : vec4(1.0);
  vec4 colour = vec4(clamp(Combine(uColourStage, texel).rgb, 0.0, 1.0),
                     clamp(Combine(uAlphaStage, texel).a, 0.0, 1.0));
  if (!PassesAlphaTest(colour.a)) discard;
  oColour = colour;
#endif
}
)";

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

bool cGlProgram::Create(const tGlFunctions& gl, bool bModulateOnly) {
  const char* const apFragment[3] = {kFragmentVersion, bModulateOnly ? kModulateOnly : "", kFragmentSource};
  const GLuint uVertex = Compile(gl, GL_VERTEX_SHADER, &kVertexSource, 1);
  const GLuint uFragment = Compile(gl, GL_FRAGMENT_SHADER, apFragment, 3);
  if (uVertex && uFragment) {
    m_uProgram = gl.glCreateProgram();
    gl.glAttachShader(m_uProgram, uVertex);
    gl.glAttachShader(m_uProgram, uFragment);
    gl.glLinkProgram(m_uProgram);
  }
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
  m_iTransform = gl.glGetUniformLocation(m_uProgram, "uTransform");
  m_iTextureTransform = gl.glGetUniformLocation(m_uProgram, "uTextureTransform");
  m_iTransformTexture = gl.glGetUniformLocation(m_uProgram, "uTransformTexture");
  m_iHasTexture = gl.glGetUniformLocation(m_uProgram, "uHasTexture");
  m_iColourStage = gl.glGetUniformLocation(m_uProgram, "uColourStage");
  m_iAlphaStage = gl.glGetUniformLocation(m_uProgram, "uAlphaStage");
  m_iFactor = gl.glGetUniformLocation(m_uProgram, "uFactor");
  m_iAlphaFunc = gl.glGetUniformLocation(m_uProgram, "uAlphaFunc");
  m_iAlphaRef = gl.glGetUniformLocation(m_uProgram, "uAlphaRef");
  gl.glUseProgram(m_uProgram);
  gl.glUniform1i(gl.glGetUniformLocation(m_uProgram, "uTexture"), 0);
  return true;
}

bool cGlProgram::IsModulateOnly(const tGlShading& shading) {
  const auto isModulate = [](const GLint(&aStage)[3]) {
    return aStage[0] == kTopModulate && aStage[1] == kTaTexture && aStage[2] == kTaCurrent;
  };
  return shading.m_bHasTexture && shading.m_iAlphaFunc == 0 && isModulate(shading.m_aColourStage) &&
         isModulate(shading.m_aAlphaStage);
}

void cGlProgram::Destroy(const tGlFunctions& gl) {
  if (m_uProgram) gl.glDeleteProgram(m_uProgram);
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
  gl.glUniform1f(m_iAlphaRef, shading.m_fAlphaRef);
}

}  // namespace qel
