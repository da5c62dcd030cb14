#pragma once
// The loading scene: runs conf/loading.lua, whose calls add requests to the loading lists, queues a
// task for each, then loads as many tasks a frame as fit in a short budget, so that the window
// "loading" shows the files' names and the progress as it goes without a frame spent on each file.
// Requests made while it loads are queued after each task. An empty queue finishes the start-up once.
#include <list>
#include <memory>
#include <string>

#include "engine/platform/Widget.h"
#include "game/scene/LoadData.h"

namespace qel {
class cCtrl;
class cProgressBarSysCtrl;
}  // namespace qel
class cAppServices;

inline constexpr const char* kLoadingWidgetName = "loading";
inline constexpr const char* kLoadingWindow = "loading";
inline constexpr const char* kLoadingLayout = "{StaticPath}/gui/game_loading.lua";
inline constexpr const char* kLoadingScript = "{StaticPath}/conf/loading.lua";

class cLoadingWidget : public qel::cWidget {
 public:
  // Sets g_pLoadingWidget and registers the window "loading" with its window function.
  explicit cLoadingWidget(cAppServices* pApplication);
  // Tasks still queued are logged and freed.
  ~cLoadingWidget() override;
  cLoadingWidget(const cLoadingWidget&) = delete;
  cLoadingWidget& operator=(const cLoadingWidget&) = delete;

  void Draw() override;
  // One queue step a frame: the tasks that fit in the frame's budget (at least one), else the finish
  // of the start-up once.
  void Update(float fFrameTime) override;
  // Finds the window's progress bar and label, shows the window and runs conf/loading.lua.
  void OnFocus(qel::cGame* pGame) override;
  void OnLostFocus() override;
  int OnEvent(int, uint32_t) override { return 0; }  // the scene takes no input

  virtual void AddItem(std::unique_ptr<cLoadData> pItem);
  // Queues a task for every request of the loading lists, which are empty afterwards.
  void TakeRequests();

  int GetQueueLength() const { return m_iQueueLength; }
  float GetTotal() const { return m_fTotal; }

 private:
  // Takes the first task, shows its name and the progress before it, and loads it.
  // Prepares the first tasks of the queue (each once), so that their decoding runs beside the loads.
  void PrepareAhead();
  void LoadNext();

  cAppServices* m_pApplication;
  std::list<std::unique_ptr<cLoadData>> m_Queue;
  std::unique_ptr<cLoadData> m_pCurrent;  // the task being loaded
  int m_iQueueLength = 0;
  qel::cProgressBarSysCtrl* m_pProgress = nullptr;  // owned by the window
  qel::cCtrl* m_pLabel = nullptr;                   // owned by the window
  float m_fTaken = 0.0f;
  float m_fTotal = 0.0f;
  bool m_bFinishPending = true;
};

extern cLoadingWidget* g_pLoadingWidget;
