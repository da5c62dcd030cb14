#pragma once
// A scene for tests of the engine core and the shell: it counts what is done to it, keeps the
// events it gets and answers them with a set value.
#include <utility>
#include <vector>

#include "engine/platform/Widget.h"

namespace qel::test {

class cProbeWidget : public cWidget {
 public:
  using cWidget::cWidget;
  void Draw() override { ++m_iDraws; }
  void Tick() override { ++m_iTicks; }
  void Update(float fFrameTime) override {
    ++m_iUpdates;
    m_fLastFrameTime = fFrameTime;
  }
  void OnFocus(cGame* pGame) override {
    ++m_iFocus;
    m_pFocusGame = pGame;
  }
  void OnLostFocus() override { ++m_iLostFocus; }
  int OnEvent(int iKind, uint32_t uParam) override {
    m_vEvents.push_back({iKind, uParam});
    return m_iAnswer;
  }

  int m_iDraws = 0;
  int m_iTicks = 0;
  int m_iUpdates = 0;
  float m_fLastFrameTime = 0.0f;
  int m_iFocus = 0;
  int m_iLostFocus = 0;
  cGame* m_pFocusGame = nullptr;
  int m_iAnswer = 1;
  std::vector<std::pair<int, uint32_t>> m_vEvents;
};

}  // namespace qel::test
