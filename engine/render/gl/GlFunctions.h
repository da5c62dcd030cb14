/*
 * One list drives both the declaration and the loading of the OpenGL entry points, so a pointer
 * cannot be declared here and then forgotten by the loader. The list takes a macro as its argument
 * and hands it a type and a name for each function: the struct expands it into members, and Load
 * expands it into lookups. The members start as null, so Load has to succeed, with the context
 * current, before one of them is called. They keep the plain OpenGL names, which lets callers
 * write gl.glClear(mask) much as with a linked library.
 */
#pragma once
// The OpenGL 3.3 core functions the device calls, loaded at run time through SDL.
#include <GL/glcorearb.h>

namespace qel {

// To use another OpenGL function, add one entry here. The name has to be spelt exactly as OpenGL
// spells it, because Load turns it into the string it looks up. The type has to be the one for
// that function: Load casts the address to whatever type stands here, so the compiler does not
// notice a mismatched pair. Each entry is required, since a single missing function makes Load,
// and with it the device's Init, fail; a function that only some drivers have does not belong in
// the list.
#define QEL_GL_FUNCTIONS(X)                                        \
  X(PFNGLGETERRORPROC, glGetError)                                 \
  X(PFNGLGETINTEGERVPROC, glGetIntegerv)                           \
  X(PFNGLGETSTRINGIPROC, glGetStringi)                             \
  X(PFNGLENABLEPROC, glEnable)                                     \
  X(PFNGLDISABLEPROC, glDisable)                                   \
  X(PFNGLVIEWPORTPROC, glViewport)                                 \
  X(PFNGLDEPTHRANGEPROC, glDepthRange)                             \
  X(PFNGLSCISSORPROC, glScissor)                                   \
  X(PFNGLCLEARCOLORPROC, glClearColor)                             \
  X(PFNGLCLEARDEPTHPROC, glClearDepth)                             \
  X(PFNGLCLEARSTENCILPROC, glClearStencil)                         \
  X(PFNGLCLEARPROC, glClear)                                       \
  X(PFNGLBLENDFUNCPROC, glBlendFunc)                               \
  X(PFNGLBLENDEQUATIONPROC, glBlendEquation)                       \
  X(PFNGLDEPTHFUNCPROC, glDepthFunc)                               \
  X(PFNGLDEPTHMASKPROC, glDepthMask)                               \
  X(PFNGLCULLFACEPROC, glCullFace)                                 \
  X(PFNGLFRONTFACEPROC, glFrontFace)                               \
  X(PFNGLPIXELSTOREIPROC, glPixelStorei)                           \
  X(PFNGLREADBUFFERPROC, glReadBuffer)                             \
  X(PFNGLREADPIXELSPROC, glReadPixels)                             \
  X(PFNGLFINISHPROC, glFinish)                                     \
  X(PFNGLFLUSHPROC, glFlush)                                       \
  X(PFNGLGENTEXTURESPROC, glGenTextures)                           \
  X(PFNGLDELETETEXTURESPROC, glDeleteTextures)                     \
  X(PFNGLBINDTEXTUREPROC, glBindTexture)                           \
  X(PFNGLACTIVETEXTUREPROC, glActiveTexture)                       \
  X(PFNGLTEXIMAGE2DPROC, glTexImage2D)                             \
  X(PFNGLTEXSUBIMAGE2DPROC, glTexSubImage2D)                       \
  X(PFNGLCOMPRESSEDTEXIMAGE2DPROC, glCompressedTexImage2D)         \
  X(PFNGLCOMPRESSEDTEXSUBIMAGE2DPROC, glCompressedTexSubImage2D)   \
  X(PFNGLGETTEXIMAGEPROC, glGetTexImage)                           \
  X(PFNGLGETCOMPRESSEDTEXIMAGEPROC, glGetCompressedTexImage)       \
  X(PFNGLTEXPARAMETERIPROC, glTexParameteri)                       \
  X(PFNGLGENSAMPLERSPROC, glGenSamplers)                           \
  X(PFNGLDELETESAMPLERSPROC, glDeleteSamplers)                     \
  X(PFNGLBINDSAMPLERPROC, glBindSampler)                           \
  X(PFNGLSAMPLERPARAMETERIPROC, glSamplerParameteri)               \
  X(PFNGLCREATESHADERPROC, glCreateShader)                         \
  X(PFNGLSHADERSOURCEPROC, glShaderSource)                         \
  X(PFNGLCOMPILESHADERPROC, glCompileShader)                       \
  X(PFNGLGETSHADERIVPROC, glGetShaderiv)                           \
  X(PFNGLGETSHADERINFOLOGPROC, glGetShaderInfoLog)                 \
  X(PFNGLDELETESHADERPROC, glDeleteShader)                         \
  X(PFNGLCREATEPROGRAMPROC, glCreateProgram)                       \
  X(PFNGLATTACHSHADERPROC, glAttachShader)                         \
  X(PFNGLLINKPROGRAMPROC, glLinkProgram)                           \
  X(PFNGLGETPROGRAMIVPROC, glGetProgramiv)                         \
  X(PFNGLGETPROGRAMINFOLOGPROC, glGetProgramInfoLog)               \
  X(PFNGLDELETEPROGRAMPROC, glDeleteProgram)                       \
  X(PFNGLUSEPROGRAMPROC, glUseProgram)                             \
  X(PFNGLGETUNIFORMLOCATIONPROC, glGetUniformLocation)             \
  X(PFNGLUNIFORM1IPROC, glUniform1i)                               \
  X(PFNGLUNIFORM1FPROC, glUniform1f)                               \
  X(PFNGLUNIFORM3IPROC, glUniform3i)                               \
  X(PFNGLUNIFORM4FPROC, glUniform4f)                               \
  X(PFNGLUNIFORMMATRIX4FVPROC, glUniformMatrix4fv)                 \
  X(PFNGLGENVERTEXARRAYSPROC, glGenVertexArrays)                   \
  X(PFNGLBINDVERTEXARRAYPROC, glBindVertexArray)                   \
  X(PFNGLDELETEVERTEXARRAYSPROC, glDeleteVertexArrays)             \
  X(PFNGLGENBUFFERSPROC, glGenBuffers)                             \
  X(PFNGLBINDBUFFERPROC, glBindBuffer)                             \
  X(PFNGLBUFFERDATAPROC, glBufferData)                             \
  X(PFNGLMAPBUFFERRANGEPROC, glMapBufferRange)                     \
  X(PFNGLUNMAPBUFFERPROC, glUnmapBuffer)                           \
  X(PFNGLDELETEBUFFERSPROC, glDeleteBuffers)                       \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, glEnableVertexAttribArray)   \
  X(PFNGLDISABLEVERTEXATTRIBARRAYPROC, glDisableVertexAttribArray) \
  X(PFNGLVERTEXATTRIBPOINTERPROC, glVertexAttribPointer)           \
  X(PFNGLVERTEXATTRIB4FPROC, glVertexAttrib4f)                     \
  X(PFNGLDRAWARRAYSPROC, glDrawArrays)                             \
  X(PFNGLGENFRAMEBUFFERSPROC, glGenFramebuffers)                   \
  X(PFNGLBINDFRAMEBUFFERPROC, glBindFramebuffer)                   \
  X(PFNGLDELETEFRAMEBUFFERSPROC, glDeleteFramebuffers)             \
  X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, glFramebufferRenderbuffer)   \
  X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, glCheckFramebufferStatus)     \
  X(PFNGLBLITFRAMEBUFFERPROC, glBlitFramebuffer)                   \
  X(PFNGLGENRENDERBUFFERSPROC, glGenRenderbuffers)                 \
  X(PFNGLBINDRENDERBUFFERPROC, glBindRenderbuffer)                 \
  X(PFNGLDELETERENDERBUFFERSPROC, glDeleteRenderbuffers)           \
  X(PFNGLRENDERBUFFERSTORAGEPROC, glRenderbufferStorage)

// A table belongs to the context that was current when it was loaded: on some platforms the
// addresses are valid for that context only. The device therefore keeps its own table and passes
// it by reference to the programs it creates.
struct tGlFunctions {
// The glClear entry, for example, becomes the member "PFNGLCLEARPROC glClear = nullptr;". When
// Load stops early, the entries after the missing one still hold null.
#define QEL_GL_DECLARE(type, name) type name = nullptr;
  QEL_GL_FUNCTIONS(QEL_GL_DECLARE)
#undef QEL_GL_DECLARE

  // Loads every function of the current context; false, with the first missing name logged, when one
  // is absent.
  bool Load();
  // Needs a loaded table, as it calls glGetIntegerv and glGetStringi through it. It walks the
  // context's whole list on a miss, so the device asks once in Init and keeps the answer.
  bool HasExtension(const char* pName) const;
};

}  // namespace qel
