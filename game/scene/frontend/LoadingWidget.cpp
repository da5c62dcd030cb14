#include "game/scene/frontend/LoadingWidget.h"

#include "engine/gui/GUI.h"
#include "engine/gui/ProgressBarSysCtrl.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/platform/Game.h"
#include "engine/platform/Shell.h"
#include "engine/render/Render.h"
#include "engine/script/Script.h"
#include "engine/util/Log.h"
#include "engine/util/PathValues.h"
#include "game/scene/AppServices.h"
#include "game/scene/frontend/LoadingWF.h"

cLoadingWidget* g_pLoadingWidget = nullptr;

namespace {

constexpr double kFrameBudget = 0.012;  // seconds of loading a frame; the bar and the label still move
constexpr int kPreparedAhead = 6;       // tasks ahead in the queue whose decoding runs beside the loads

// The platform's clock in seconds; without a shell no time passes and one frame loads everything.
double ClockSeconds() {
  if (!qel::g_pShell) return 0.0;
  const qel::cPlatform& platform = qel::g_pShell->GetPlatform();
  const uint64_t uFrequency = platform.GetPerformanceFrequency();
  return uFrequency ? static_cast<double>(platform.GetPerformanceCounter()) / static_cast<double>(uFrequency)
                    : 0.0;
}

qel::cWindow* GetLoadingWindow() {
  qel::cGUI* pGUI = qel::g_pGUI;
  return pGUI ? pGUI->GetWindow(kLoadingWindow) : nullptr;
}

qel::cCtrl* FindIn(qel::cWindow* pWindow, const std::string& sName) {
  return pWindow ? pWindow->GetControl(pWindow->GetControlIndex(sName)) : nullptr;
}

// A file as the data names it: below the data folder, without where the game is installed.
std::string DataName(const qel::cPath& path) {
  const std::string& sFull = path.GetFull();
  const std::string sFolder = qel::g_sStaticPath + "/";
  return sFull.rfind(sFolder, 0) == 0 ? sFull.substr(sFolder.size()) : sFull;
}

}  // namespace

cLoadingWidget::cLoadingWidget(cAppServices* pApplication)
    : qel::cWidget(kLoadingWidgetName), m_pApplication(pApplication) {
  g_pLoadingWidget = this;
  if (m_pApplication)
    m_pApplication->LoadWindow(kLoadingWindow, qel::cPath(kLoadingLayout), std::make_unique<cLoadingWF>());
}

cLoadingWidget::~cLoadingWidget() {
  if (m_pCurrent || !m_Queue.empty())
    qel::LogWarning("cLoadingWidget", "~cLoadingWidget: not all data was loaded.");
  if (g_pCurrentLoadData == m_pCurrent.get()) g_pCurrentLoadData = nullptr;
  if (g_pLoadingWidget == this) g_pLoadingWidget = nullptr;
}

void cLoadingWidget::AddItem(std::unique_ptr<cLoadData> pItem) {
  if (!pItem) return;
  m_Queue.push_back(std::move(pItem));
  ++m_iQueueLength;
  m_fTotal = static_cast<float>(m_iQueueLength);
}

void cLoadingWidget::TakeRequests() {
  for (const tLoadRequest& request : GetLoadingLists().Take()) AddItem(MakeLoadData(request));
}

void cLoadingWidget::OnFocus(qel::cGame*) {
  qel::cWindow* pWindow = GetLoadingWindow();
  m_pProgress = dynamic_cast<qel::cProgressBarSysCtrl*>(FindIn(pWindow, "progress"));
  if (m_pProgress) m_pProgress->SetProgress(0.0f);
  m_pLabel = FindIn(pWindow, "label");
  if (qel::cGUI* pGUI = qel::g_pGUI) pGUI->ShowWindow(kLoadingWindow);
  qel::luafile(qel::cPath(kLoadingScript));
  TakeRequests();
  m_fTaken = 0.0f;
  m_bFinishPending = true;
}

void cLoadingWidget::OnLostFocus() {
  if (qel::cWindow* pWindow = GetLoadingWindow()) pWindow->Send(qel::kMsgHideRequest);
}

void cLoadingWidget::Update(float) {
  TakeRequests();
  if (!m_Queue.empty()) {
    // As many tasks as fit in the frame's budget, at least one; the screen then shows the last one's
    // name and the progress before it.
    const double dStart = ClockSeconds();
    do {
      PrepareAhead();
      LoadNext();
      TakeRequests();
    } while (!m_Queue.empty() && ClockSeconds() - dStart < kFrameBudget);
    return;
  }
  if (m_bFinishPending) {
    m_bFinishPending = false;
    if (m_pApplication) m_pApplication->FinishInit();
  }
}

void cLoadingWidget::PrepareAhead() {
  int iAhead = 0;
  for (auto it = m_Queue.begin(); it != m_Queue.end() && iAhead < kPreparedAhead; ++it, ++iAhead)
    (*it)->Prepare();
}

void cLoadingWidget::LoadNext() {
  m_pCurrent = std::move(m_Queue.front());
  m_Queue.pop_front();
  --m_iQueueLength;
  g_pCurrentLoadData = m_pCurrent.get();
  if (m_pLabel) m_pLabel->SetText(DataName(m_pCurrent->GetPath()), 0);
  if (m_pProgress && m_fTotal > 0.0f) m_pProgress->SetProgress(m_fTaken / m_fTotal);
  m_fTaken += 1.0f;
  m_pCurrent->Load();
  m_pCurrent.reset();
  g_pCurrentLoadData = nullptr;
}

void cLoadingWidget::Draw() {
  if (qel::g_pRender) {
    qel::g_pRender->SetClearColor(m_pApplication ? m_pApplication->GetBackColour() : kDefaultBackColour);
    qel::g_pRender->Clear();
  }
  qel::cWidget::Draw();
}
