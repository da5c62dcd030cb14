#pragma once
// One cell of the editor's toolbar: a sprite frame over the empty-cell picture, tinted while pressed
// or disabled. It carries the id and the name that its toolbar sends the scene when it is pressed.
#include <string>

#include "engine/gui/ImageCtrl.h"
#include "engine/util/ColourByte.h"
#include "game/scene/SpriteAreas.h"

class cToolbarCtrl;

inline constexpr const char* kToolbarCellSprite = "editor_empty";  // the background of every cell
inline constexpr uint32_t kToolbarCellDisabled = 0x40FFFFFF;       // white at a quarter opacity
inline constexpr uint32_t kToolbarCellSelected = 0xFFFF8080;       // light red
inline constexpr uint32_t kToolbarCellNormal = qel::kOpaqueWhite;

class cToolbarItemCtrl : public qel::cImageCtrl {
 public:
  // Made without a window: its toolbar owns it.
  cToolbarItemCtrl(cToolbarCtrl* pToolbar, int iId, const std::string& sName);

  void Draw() override;
  const char* GetClassName() const override { return "cToolbarItemCtrl"; }

  cToolbarCtrl* GetToolbar() const { return m_pToolbar; }
  int GetItemId() const { return m_iId; }
  const std::string& GetItemName() const { return m_sName; }
  // The colour the cell's picture is drawn in by its flags.
  uint32_t GetTint() const;

 private:
  cToolbarCtrl* m_pToolbar;
  int m_iId;
  std::string m_sName;
  tSpriteInfoEx m_Background;
};
