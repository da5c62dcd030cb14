#pragma once
// A screen that keeps the selection changes (message 53) its lists and toolbars post.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/gui/WindowMessages.h"
#include "game/screens/BaseWF.h"

namespace screenstest {

using tSelectionMessages = std::vector<std::pair<uint32_t, uint32_t>>;  // item index, control id

class cSelectionRecorder : public cBaseWF {
 public:
  explicit cSelectionRecorder(tSelectionMessages* pMessages) : m_pMessages(pMessages) {}
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override {
    if (iMessage == qel::kMsgSelectionChanged) m_pMessages->emplace_back(uParam, uData);
    return cBaseWF::OnMessage(pWindow, iMessage, uParam, uData);
  }

 private:
  tSelectionMessages* m_pMessages;
};

}  // namespace screenstest
