// The world map's editor: its palette of level points, bridges, ground pieces, trees, clouds and
// particles, the water that fills the map, and the map's save into its buffer and file.
#include "engine/sound/Sound.h"
#include "game/scene/EditorPalette.h"
#include "game/scene/Object.h"
#include "game/scene/SceneEditor.h"
#include "game/screens/map/MapObjectTypes.h"
#include "game/screens/map/MapWidget.h"
#include "game/shell/Middle.h"

namespace {
constexpr float kWaterTile = 256.0f;  // units between the water tiles
constexpr int kWaterLayer = kSpriteLayer;  // the map's water, over the ground
constexpr const char* kCloudForm = "%s;%s;none;0";

// Rows with type 0 name a command in their third field: "water", which fills the map, or the name
// of a palette in kPalettes.
constexpr tPaletteRow kTop[] = {
    {"map_ready", kTypeMapPoint, ""},
    {"map_bridge1", 0, "bridge"},
    {"map00", kTypeDecor, kPaletteSimple},
    {"map01", kTypeDecor, kPaletteSimple},
    {"map02", kTypeDecor, kPaletteSimple},
    {"map20", kTypeDecor, kPaletteSimple},
    {"map21", kTypeDecor, kPaletteSimple},
    {"map22", kTypeDecor, kPaletteSimple},
    {"map_water0", 0, "water"},
    {"map_tree0", 0, "tree0"},
    {"map_tree20", 0, "tree20"},
    {"map_cloud0", 0, "cloud"},
    {"part_snow", kTypeParticlesDecor, "snow"},
    {"part_smoke", kTypeParticlesDecor, "smoke"},
    {"mapExtra00", kTypeDecor, kPaletteSimple},
    {"mapExtra01", kTypeDecor, kPaletteSimple},
    {"mapExtra02", kTypeDecor, kPaletteSimple},
    {"mapExtra20", kTypeDecor, kPaletteSimple},
    {"mapExtra21", kTypeDecor, kPaletteSimple},
    {"mapExtra22", kTypeDecor, kPaletteSimple},
};
constexpr tPaletteRow kBridges[] = {{"map_bridge%i", kTypeMapDestr, kPaletteSame, 1, 8}};
// The trees are split at number 20 into two palettes, each opened by its own row in kTop.
constexpr tPaletteRow kTrees[] = {{"map_tree%i", kTypeDecor, kPaletteTree, 0, 19}};
constexpr tPaletteRow kTrees20[] = {{"map_tree%i", kTypeDecor, kPaletteTree, 20, 31}};
constexpr tPaletteRow kClouds[] = {{"map_cloud%i", kTypeFlyDecor, kCloudForm, 0, 5}};

constexpr tPalette kPalettes[] = {
    {kEditorPalette, false, kTop}, {"bridge", true, kBridges}, {"tree0", true, kTrees},
    {"tree20", true, kTrees20},    {"cloud", true, kClouds},
};
}  // namespace

// Save and water are tested before the palette lookup. A command that none of them takes goes to
// the base, and that return skips the click sound, so the sound here follows only commands handled
// by the map.
int cMapWidget::OnEditorCommand(int iType, const std::string& sCommand, int iIndex) {
  if (iType != 0) return cBaseWidget::OnEditorCommand(iType, sCommand, iIndex);
  if (sCommand == kCommandSave) {
    SaveMapFile();
  } else if (sCommand == "water") {
    FillWithWater();
  } else if (!ShowPalette(*this, kPalettes, sCommand)) {
    return cBaseWidget::OnEditorCommand(iType, sCommand, iIndex);
  }
  qel::PlaySoundOnce(kEditorClickSound);
  return 0;
}

// The bound is inclusive, so the far edge is covered: a width of 1000 gives four columns reaching
// 1024, and a width of 1024 gives a fifth beyond it.
void cMapWidget::FillWithWater() {
  const vec2 size = GetCamera().GetSceneSize();
  for (float x = 0.0f; x <= size.x; x += kWaterTile) {
    for (float y = 0.0f; y <= size.y; y += kWaterTile) {
      cObject* pWater = CreateObject(kTypeMapWater, 0);
      // A failed creation ends the whole fill; the tiles placed so far stay.
      if (!pWater) return;
      pWater->SetKind("");
      MoveToLayer(pWater, kWaterLayer);
      // A water's position is its centre, so half a tile is added: the first tile sits at 128 and
      // covers 0 to 256.
      pWater->SetPosition(x + kWaterTile * 0.5f, y + kWaterTile * 0.5f);
    }
  }
}

void cMapWidget::SaveMapFile() {
  qel::cByteReader* pMap = g_pMiddle ? g_pMiddle->GetCurMapBuffer() : nullptr;
  if (!pMap) return;
  // The file is written only after the scene went into the buffer; a failure of either step shows
  // the same message.
  if (!SaveEditedScene(*pMap) || !g_pMiddle->SaveMapFile()) g_pMiddle->ShowEditorSaveFailure();
}
