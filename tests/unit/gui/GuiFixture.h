#pragma once
// A window manager on a 1366 x 768 screen with windows whose functions record every message and
// then fall back to the default handler.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gui/GUI.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowFunction.h"
#include "engine/render/Render.h"

namespace qel::test {

struct tReceived {
  std::string m_sWindow;
  int m_iMessage;
  uint32_t m_uParam;
  uint32_t m_uData;
  bool operator==(const tReceived&) const = default;
};

using tReceivedLog = std::vector<tReceived>;

class cRecordingFunction : public cWindowFunction {
 public:
  explicit cRecordingFunction(tReceivedLog* pLog, int iAnswer = 0) : m_pLog(pLog), m_iAnswer(iAnswer) {}
  int OnMessage(cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override {
    m_pLog->push_back({pWindow->GetName(), iMessage, uParam, uData});
    const int iDefault = cWindowFunction::OnMessage(pWindow, iMessage, uParam, uData);
    return m_iAnswer ? m_iAnswer : iDefault;
  }

 private:
  tReceivedLog* m_pLog;
  int m_iAnswer;  // taken (1) for every message, or the default handler's answer
};

class GuiFixture : public ::testing::Test {
 protected:
  GuiFixture() {
    CreateRender();
    SetScreen(1366, 768);
  }
  ~GuiFixture() override { DestroyRender(); }

  void SetScreen(int iWidth, int iHeight) {
    g_pRender->SetFullViewport(0, 0, iWidth, iHeight);
    m_GUI.Resize({0, 0, iWidth, iHeight});
  }

  // An active window recording into the log; iAnswer 1 makes it take every message.
  cWindow* AddWindow(const std::string& sName, int iAnswer = 0) {
    cWindow* pWindow = m_GUI.CreateWindow(sName, std::make_unique<cRecordingFunction>(&m_Log, iAnswer));
    pWindow->SetActive(true);
    return pWindow;
  }

  // The messages received since the last call, without draws and updates.
  tReceivedLog Take() {
    tReceivedLog vTaken;
    for (const tReceived& received : m_Log) {
      if (received.m_iMessage != 1 && received.m_iMessage != 2) vTaken.push_back(received);
    }
    m_Log.clear();
    return vTaken;
  }

  tReceivedLog m_Log;
  cGUI m_GUI{1366.0f, 768.0f};
};

}  // namespace qel::test
