// SDL's video and the OpenGL library stay loaded for the whole run. The driver keeps a few blocks for
// the life of the process; loaded, its library can be named in the leak checker's suppressions.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {

class cGlEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_EQ(SDL_GL_LoadLibrary(nullptr), 0) << SDL_GetError();
  }
};

const testing::Environment* const g_pEnvironment = testing::AddGlobalTestEnvironment(new cGlEnvironment);

}  // namespace
