#pragma once
// The full-size preview of one concept-art picture, "imagePreview": the picture from its own file,
// shown from its top in the window's list; Back returns to the extras menu.
#include <cstdint>
#include <string>

#include "game/screens/BaseWF.h"

class cSmoothListCtrl;

// Replaces the preview texture with the picture of the file, made ready at once; the texture of the
// earlier preview leaves the texture map.
void LoadArtPreview(const std::string& sPath);

class cImagePreviewWF : public cBaseWF {
 public:
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;

  cSmoothListCtrl* GetList() const { return m_pList; }

 private:
  cSmoothListCtrl* m_pList = nullptr;  // "list0", found when the window is laid out
};
