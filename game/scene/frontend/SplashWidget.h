#pragma once
// The first scene: full-screen picture steps that conf/splash.lua describes, each fading in over its
// first half second and out over its last; a key or a click ends a step early. After the last step
// the scene releases its pictures and the application object starts the loading scene.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Widget.h"
#include "engine/util/FloatRect.h"
#include "game/scene/anim/Tween.h"
#include "game/scene/frontend/SplashSteps.h"

class cAppServices;

inline constexpr const char* kSplashWidgetName = "splash";
inline constexpr float kSplashFadeSpeed = 2.0f;    // alpha per second: a whole fade takes 0.5 s
inline constexpr float kSplashFadeOutTime = 0.5f;  // seconds before a step's end its fade-out starts

class cSplashWidget : public qel::cWidget {
 public:
  // Loads the pictures of {StaticPath}/texture/splash/, runs conf/splash.lua with its "FillSplash",
  // takes the steps and the back colour it made, and starts the first fade-in.
  explicit cSplashWidget(cAppServices* pApplication);

  void Draw() override;
  // After the last step the application's EndSplash runs, once even when the scene keeps the focus.
  void Tick() override;
  // A key or a button press ends the current step; the event is never taken.
  int OnEvent(int iKind, uint32_t uParam) override;

  virtual void SetBackColor(float fRed, float fGreen, float fBlue);
  // The new step, with that time and no pictures yet; the pointer holds until the next step is added.
  virtual SplashNode* AddNode(float fTime);

  int GetNodeCount() const { return static_cast<int>(m_vNodes.size()); }
  int GetNodeIndex() const { return m_iNodeIndex; }
  const SplashNode* GetNode(int iIndex) const;
  float GetAlpha() const { return m_Fade.GetCurrent(); }

 private:
  void FadeTo(float fAlpha);
  void LoadPictures();
  // Every step goes, and the pictures this scene loaded leave the texture map.
  void Finish();

  cAppServices* m_pApplication;
  std::vector<SplashNode> m_vNodes;
  int m_iNodeIndex = 0;
  tTween<float> m_Fade;
  bool m_bFadingOut = false;
  bool m_bEnded = false;               // the application was told, once
  std::vector<std::string> m_vLoaded;  // names of the pictures read from the splash folder
};
