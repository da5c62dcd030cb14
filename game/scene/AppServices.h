#pragma once
// What scene code takes from the application object: the start-up steps, windows, the colour behind
// the start-up screens, the screen effects, the menu level buffer, the shared random seed and the
// developer switch. The application object implements it; g_pAppServices points at it while it
// exists.

#include <cstdint>
#include <memory>
#include <string>

namespace qel {
class cByteReader;
class cPath;
class cWindow;
class cWindowFunction;
}  // namespace qel

class cScreenEffects;

inline constexpr uint32_t kDefaultBackColour = 0xFF000000;  // ARGB behind the splash and loading screens

// The show mode of a window: whether it was shown from the menus or from the level's screens (the
// screens that go back, such as the credits and the options, return by it).
enum tShowMode : int {
  kMenuShowMode = 1,
  kLevelShowMode = 2,
};

class cAppServices {
 public:
  virtual ~cAppServices() = default;

  // Start-up: the splash scene has played; the loading queue is empty.
  virtual void EndSplash() = 0;
  virtual void FinishInit() = 0;

  // Windows: loading one bound to its function, showing one in a show mode, hiding the shown ones.
  virtual qel::cWindow* LoadWindow(const std::string& sName, const qel::cPath& layout,
                                   std::unique_ptr<qel::cWindowFunction> pFunction) = 0;
  virtual bool ShowWindow(const std::string& sName, int iMode) = 0;
  virtual void CloseWindows() = 0;

  // The colour behind the splash and loading screens (ARGB); channels 0..1.
  virtual void SetBackColour(float fRed, float fGreen, float fBlue) = 0;
  virtual uint32_t GetBackColour() const = 0;

  // The screen weather and sparkles every scene draws, updates and clears.
  virtual cScreenEffects* GetScreenEffects() const = 0;

  // Levels: the menu scene's level buffer and the version written at the head of saved streams; the
  // menu buffer written to its file (false, and logged, when it was not).
  virtual qel::cByteReader* GetMenuBuffer() = 0;
  virtual int GetLevelVersion() const = 0;
  virtual bool SaveMenuFile() = 0;
  // The editor's save did not reach every file: the log has the details, a message box says so.
  virtual void ShowEditorSaveFailure() = 0;

  // The text centred on the screen point in the system font (the editor's overlay).
  virtual void DrawSystemText(const std::string& sText, float x, float y) = 0;

  // The shared random seed and the developer switch (non-zero opens the editor from play).
  virtual std::uint32_t& GetRandomSeed() = 0;
  virtual int GetDeveloperSwitch() const = 0;
};

// The application object while one exists, else null; it sets and clears the pointer.
extern cAppServices* g_pAppServices;
