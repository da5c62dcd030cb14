#pragma once
// The level interface over the playing level: the five resource stocks with their icons, which
// pulse when resources come in and shake when an order lacks them, up to three task lines that
// bounce and spark when a task is done, the time bar and the menu button of the pause menu.
#include <array>
#include <cstdint>

#include "game/level/TaskLines.h"
#include "game/scene/Resources.h"
#include "game/screens/BaseWF.h"

namespace qel {
class cCtrl;
class cImageCtrl;
class cProgressBarSysCtrl;
}  // namespace qel

// The time bar: the share of the limit left, 0 past it, full without a limit.
float TimeBarValue(float fElapsed, float fLimit);

class cLevelWF : public cBaseWF {
 public:
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;

  // One task line: the task's text and its open or done mark, moved by the offset; kNoTask or an
  // index not below the level's task count empties the line. A task just done bounces and sparks.
  void SetTaskLine(int iLine, int iTask, float fX, float fY);

  float GetPulseRate(int iKind) const { return m_aCounters[iKind].m_fPulseRate; }
  float GetShake(int iKind) const { return m_aCounters[iKind].m_fShake; }
  float GetBounce(int iLine) const { return m_aLines[iLine].m_fBounce; }

 private:
  struct tResourceCounter {
    qel::cImageCtrl* m_pIcon = nullptr;
    qel::cCtrl* m_pLabel = nullptr;
    float m_fScale = 1.0f;
    float m_fPulseRate = 0.0f;  // change of the icon's scale per second
    float m_fShake = 0.0f;      // horizontal amplitude in units
    float m_fPhase = 0.0f;      // radians
  };
  struct tTaskLine {
    qel::cCtrl* m_pLabel = nullptr;
    qel::cCtrl* m_pMore = nullptr;
    qel::cCtrl* m_pDone = nullptr;
    float m_fBaseX = 0.0f;
    float m_fBaseY = 0.0f;
    float m_fBounce = 0.0f;  // 0..6; 6 when the task has just been done
  };

  int OnCreate(qel::cWindow* pWindow);
  void OnRefresh(qel::cWindow* pWindow);
  void OnUpdate(float fDt);
  void RebuildTaskLines();
  void OnAmounts(uint32_t uAdded, uint32_t uLacking);
  static void UpdateResourceCounter(tResourceCounter& counter, float fDt);
  static void SetResourceCount(const tResourceCounter& counter, int iAmount);

  std::array<tResourceCounter, kResourceKindCount> m_aCounters{};
  std::array<tTaskLine, kTaskLineCount> m_aLines{};
  qel::cProgressBarSysCtrl* m_pTime = nullptr;
  qel::cCtrl* m_pTimeSpin = nullptr;
  qel::cCtrl* m_pTimeBack = nullptr;
  float m_fUpdateSum = 0.0f;  // seconds since the window first updated; never reset
};
