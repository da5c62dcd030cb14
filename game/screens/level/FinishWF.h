#pragma once
// The results of a won level: the time, the resources gained, the buildings raised and the score
// count up one after the other, a star flies across the star slots to show the stars earned, and
// "close" first settles the screen, then saves and leaves for the world map, the main menu or the
// credits. The animation is one for the program, shared by the registered results windows.
#include <cstdint>

#include "game/scene/Vec2.h"
#include "game/scene/anim/Tween.h"
#include "game/screens/BaseWF.h"

namespace qel {
class cCtrl;
class cTextBoxSysCtrl;
}  // namespace qel
class cParticleEmitterInfo;

// The results' animation, restarted each time a results window is shown.
struct tFinishState {
  tTween<float> m_Time;
  tTween<int> m_Resources;
  tTween<int> m_Buildings;
  tTween<int> m_Score;
  int m_iStage = 0;  // 0 time, 1 resources, 2 buildings, 3 score
  int m_iStarIndex = 1;  // the slot the flying star heads for, 1 to 3
  int m_iStarCount = 1;  // the level's stars
  bool m_bStarFlight = false;
  cParticleEmitterInfo* m_pTail = nullptr;  // the fly tail that follows the star
  float m_fBump = 0.0f;  // 0: no bump
  int m_iSparkLine = 0;  // the line of "vals" that gets the next spark
  int m_iMinutes = 0;
  int m_iSeconds = 0;
  int m_iShownResources = 0;
  int m_iShownBuildings = 0;
  int m_iShownScore = 0;
};

class cFinishWF : public cBaseWF {
 public:
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;

  static tFinishState& GetState();

 private:
  int OnCreate(qel::cWindow* pWindow);
  void OnShow();
  void OnUpdate(float fDt);
  void Land();
  void ShowValues();
  void OnClose();
  void Settle();
  void Leave();
  void StopTail();

  qel::cCtrl* m_pVars = nullptr;
  qel::cTextBoxSysCtrl* m_pVals = nullptr;
  qel::cCtrl* m_pScore = nullptr;
  qel::cCtrl* m_aStars[3] = {};
  qel::cWindow* m_pWindow = nullptr;
  vec2 m_aStarCentres[3] = {};
  vec2 m_MapStarCentre;
};
