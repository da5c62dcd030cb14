#pragma once
// The window function of the window "loading": registers the loading pictures lazily when the window
// is made, loads the frame, the progress picture and the next of the numbered pictures (in turn) each
// time it is shown, and lets them go when it is removed.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/gui/WindowFunction.h"

namespace qel {
class cCtrl;
}

class cLoadingWF : public qel::cWindowFunction {
 public:
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;

  int GetPictureCount() const { return m_iPictureCount; }
  // The numbered picture shown last, -1 before the first show.
  int GetShownPicture() const { return m_iShownPicture; }

 private:
  void RegisterPictures();
  void Want(bool bWanted);

  int m_iPictureCount = 0;
  int m_iShownPicture = -1;
  qel::cCtrl* m_pImage = nullptr;  // owned by the window
};
