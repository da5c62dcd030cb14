/*
 * Fills a scene's editor palette from tables. ShowPalette finds the table of a command, empties
 * the palette and hands its rows to AddPaletteRows, which expands numbered series and passes each
 * cell through the type filter before the scene receives it.
 */
#include "game/scene/EditorPalette.h"

#include <algorithm>

#include "engine/util/Format.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/SceneEditor.h"

namespace {
std::string Descriptor(const char* pForm, const std::string& sIcon) {
  std::string sText = pForm;
  // The search resumes behind the inserted name, so an icon name that itself contains "%s" is not
  // expanded again.
  for (size_t iAt = sText.find("%s"); iAt != std::string::npos; iAt = sText.find("%s", iAt + sIcon.size()))
    sText.replace(iAt, 2, sIcon);
  return sText;
}

void AddCell(cBaseWidget& scene, const std::string& sIcon, const tPaletteRow& row, tPlaceable isPlaceable) {
  if (isPlaceable && !isPlaceable(row.m_iType)) return;
  scene.AddPaletteItem(sIcon, row.m_iType, Descriptor(row.m_pDescriptor, sIcon), row.m_iFrame);
}
}  // namespace

void AddPaletteRows(cBaseWidget& scene, std::span<const tPaletteRow> rows, tPlaceable isPlaceable) {
  for (const tPaletteRow& row : rows) {
    if (row.m_iLast < row.m_iFirst) {
      AddCell(scene, row.m_pIcon, row, isPlaceable);
      continue;
    }
    for (int i = row.m_iFirst; i <= row.m_iLast; ++i)
      AddCell(scene, qel::FormatString(row.m_pIcon, i), row, isPlaceable);
  }
}

bool ShowPalette(cBaseWidget& scene, std::span<const tPalette> palettes, const std::string& sCommand,
                 tPlaceable isPlaceable) {
  const auto it = std::find_if(palettes.begin(), palettes.end(),
                               [&](const tPalette& palette) { return sCommand == palette.m_pCommand; });
  if (it == palettes.end()) return false;
  scene.ClearPalette();
  // The back cell bypasses isPlaceable, whereas type 0 command cells in the rows are filtered like
  // the others.
  if (it->m_bBack) scene.AddPaletteItem(kEditorBackSprite, 0, kEditorPalette, 0);
  AddPaletteRows(scene, it->m_Rows, isPlaceable);
  return true;
}
