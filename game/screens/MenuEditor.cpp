// The menu scene's editor palettes: the menu's layers and people, three particle effects and three
// groups of decoration.
#include "game/scene/EditorPalette.h"
#include "game/scene/SceneEditor.h"
#include "game/screens/MenuWidget.h"

namespace {
constexpr int kMenuLayerSprites = 8;   // "menu_layer0" .. "menu_layer8"
constexpr int kMenuPeopleSprites = 3;  // "menu_man0" .. "menu_man3"

// The last three rows have type 0 and carry a group's name as their command. These names must
// match the first fields in kPalettes, where ShowPalette gets its groups.
constexpr tPaletteRow kTopRows[] = {
    {"part_smoke", kTypeParticlesDecor, "smoke"},
    {"part_fire", kTypeParticlesDecor, "fire"},
    {"part_fog_light", kTypeParticlesDecor, "fog_high"},
    {"menu_decor_0_0", 0, "menu_decor_0"},
    {"menu_decor_1_0", 0, "menu_decor_1"},
    {"menu_decor_2_0", 0, "menu_decor_2"},
};
constexpr tPaletteRow kDecor0[] = {{"menu_decor_0_%i", kTypeDecor, kPaletteTree, 0, 19}};
constexpr tPaletteRow kDecor1[] = {{"menu_decor_1_%i", kTypeDecor, kPaletteSimple, 0, 19}};
constexpr tPaletteRow kDecor2[] = {{"menu_decor_2_%i", kTypeDecor, kPaletteAnim, 0, 19}};

constexpr tPalette kPalettes[] = {
    {"menu_decor_0", true, kDecor0},
    {"menu_decor_1", true, kDecor1},
    {"menu_decor_2", true, kDecor2},
};
}  // namespace

// Type 0 covers the palette commands: kEditorPalette rebuilds the top level, and another command
// of that type is passed to ShowPalette as a group name, such as "menu_decor_1" for kDecor1. Other
// types change nothing here.
int cMenuWidget::OnEditorCommand(int iType, const std::string& sCommand, int iIndex) {
  if (iType == 0 && sCommand == kEditorPalette) {
    // Emptied first, so that asking for the top level again does not add its entries twice.
    ClearPalette();
    AddSpritePalette("menu_layer%i", 0, kMenuLayerSprites, false);
    AddSpritePalette("menu_man%i", 0, kMenuPeopleSprites, false);
    AddPaletteRows(*this, kTopRows);
  } else if (iType == 0) {
    ShowPalette(*this, kPalettes, sCommand);
  }
  return cMenuBaseWidget::OnEditorCommand(iType, sCommand, iIndex);
}
