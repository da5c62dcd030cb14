#pragma once
// The first scene: full-screen picture steps that conf/splash.lua describes, each fading in over its
// first half second and out over its last; a key or a click ends a step early. After the last step
// the scene releases its pictures and the application object starts the loading scene.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Widget.h"
#include "engine/util/FloatRect.h"
#include "game/scene/Tween.h"

namespace qel {
class cTexture;
}
class cMiddle;

inline constexpr const char* kSplashWidgetName = "splash";
inline constexpr float kSplashFadeSpeed = 2.0f;    // alpha per second: a whole fade takes 0.5 s
inline constexpr float kSplashFadeOutTime = 0.5f;  // seconds before a step's end its fade-out starts

// One step: how long it stays and its pictures, each on its rectangle of the 1366 x 768 screen.
struct SplashNode {
  float m_fTime = 0.0f;                                     // seconds left, counting down on the fixed step
  std::vector<std::shared_ptr<qel::cTexture>> m_vPictures;  // null for a name no texture had
  std::vector<qel::tFloatRect> m_vRects;

  // Appends the texture of that name (clamped at its edges; null when none is registered) and its
  // rectangle.
  void AddPicture(const std::string& sTexture, const qel::tFloatRect& rect);
};

class cSplashWidget : public qel::cWidget {
 public:
  // Loads the pictures of {StaticPath}/texture/splash/, runs conf/splash.lua with its "FillSplash"
  // and starts the first fade-in.
  explicit cSplashWidget(cMiddle* pApplication);
  ~cSplashWidget() override;

  void Draw() override;
  // After the last step the application's EndSplash runs, once even when the scene keeps the focus.
  void Tick() override;
  // A key or a button press ends the current step; the event is never taken.
  int OnEvent(int iKind, uint32_t uParam) override;

  virtual void SetBackColor(float fRed, float fGreen, float fBlue);
  // The new step, with that time and no pictures yet; the scene keeps it.
  virtual SplashNode* AddNode(float fTime);

  int GetNodeCount() const { return static_cast<int>(m_vNodes.size()); }
  int GetNodeIndex() const { return m_iNodeIndex; }
  const SplashNode* GetNode(int iIndex) const;
  // Whether the step is one of this scene's, so that a stale pointer from a script is refused.
  bool HasNode(const SplashNode* pNode) const;
  float GetAlpha() const { return m_Fade.GetCurrent(); }

 private:
  void FadeTo(float fAlpha);
  void LoadPictures();
  // Every step goes, and the pictures this scene loaded leave the texture map.
  void Finish();

  cMiddle* m_pApplication;
  std::vector<std::unique_ptr<SplashNode>> m_vNodes;
  int m_iNodeIndex = 0;
  tTween<float> m_Fade;
  bool m_bFadingOut = false;
  bool m_bEnded = false;               // the application was told, once
  std::vector<std::string> m_vLoaded;  // names of the pictures read from the splash folder
};

// The splash scene while it exists.
extern cSplashWidget* g_pSplashWidget;
