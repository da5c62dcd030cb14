#pragma once
// Scenes for the scene tests: the plain base, one that records every event its mode handlers get
// (with a leave answer the test chooses), and an object that posts a level event from its step.
#include <utility>
#include <vector>

#include "game/scene/BaseWidget.h"
#include "game/scene/Object.h"
#include "game/scene/SceneEditor.h"

namespace qel::test {

// A scene base as it stands, under a test's name.
class cPlainScene : public cBaseWidget {
 public:
  cPlainScene() : cBaseWidget("plain_scene") {}
};

struct tHandledEvent {
  int m_iMode = 0;
  int m_iEvent = 0;
  tMessageParam m_Value = 0;
  bool operator==(const tHandledEvent&) const = default;
};

class cRecordingScene : public cBaseWidget {
 public:
  cRecordingScene() : cBaseWidget("recording_scene") {}

  int ShowLoading(int iEvent, tMessageParam param) override {
    Record(iEvent, param);
    return cBaseWidget::ShowLoading(iEvent, param);
  }
  int OnPlayEvent(int iEvent, tMessageParam param) override {
    Record(iEvent, param);
    // The handler of kEventObjectFreed posts a follow-up, as the level's recount does.
    if (iEvent == kEventObjectFreed) PostGameEvent(kEventRecount, param);
    return cBaseWidget::OnPlayEvent(iEvent, param);
  }
  int OnEditorEvent(int iEvent, tMessageParam param) override {
    Record(iEvent, param);
    return cBaseWidget::OnEditorEvent(iEvent, param);
  }
  int OnLeavePlay() override { return m_iLeaveAnswer; }

  // The events of kinds above 5000 that were handled, without the mode announcements.
  std::vector<tHandledEvent> LevelEvents() const {
    std::vector<tHandledEvent> vLevel;
    for (const tHandledEvent& event : m_vHandled) {
      if (event.m_iEvent != kEventModeEnter && event.m_iEvent != kEventModeLeave) vLevel.push_back(event);
    }
    return vLevel;
  }

  int m_iLeaveAnswer = 0;
  std::vector<tHandledEvent> m_vHandled;

 private:
  void Record(int iEvent, tMessageParam param) {
    tHandledEvent event{GetMode(), iEvent, 0};
    if (iEvent == kEventModeEnter || iEvent == kEventModeLeave) {
      const auto* pChange = reinterpret_cast<const tModeChange*>(param);
      event.m_Value = pChange->m_iOldMode * 10 + pChange->m_iNewMode;  // "old new" as two digits
    } else if (iEvent == kEventEditorCommand) {
      event.m_Value = reinterpret_cast<const tEditorCommand*>(param)->m_iIndex;  // the record's cell
    } else {
      event.m_Value = param;
    }
    m_vHandled.push_back(event);
  }
};

// Posts its event from its fixed step and counts its steps; the scene's handler sees the count.
class cPostingObject : public cObject {
 public:
  cPostingObject(cBaseWidget* pScene, int iEvent) : cObject(pScene), m_iEvent(iEvent) {}
  void Update() override {
    ++m_iSteps;
    GetScene()->PostGameEvent(m_iEvent, m_iSteps);
  }
  int m_iSteps = 0;

 private:
  int m_iEvent;
};

}  // namespace qel::test
