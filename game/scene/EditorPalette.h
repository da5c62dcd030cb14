#pragma once
// Palettes of the scenes' editors as tables: each palette is named by the command that opens it and
// lists its cells, single ones or numbered series, with the back cell to the top palette first where
// it has one.
#include <span>
#include <string>

class cBaseWidget;

// One cell, or with a range a series of cells whose icon is the format with each number. Every "%s"
// of the descriptor stands for the icon's name; a command cell has type 0.
struct tPaletteRow {
  const char* m_pIcon;
  int m_iType;
  const char* m_pDescriptor;
  int m_iFirst = 0;
  int m_iLast = -1;  // below the first: a single cell
  int m_iFrame = 0;
};

struct tPalette {
  const char* m_pCommand;
  bool m_bBack;
  std::span<const tPaletteRow> m_Rows;
};

inline constexpr const char* kPaletteSame = "%s";  // the descriptor is the icon's name
inline constexpr const char* kPaletteTree = "tree=%s;-0.1;0.1;0.2";
inline constexpr const char* kPaletteSimple = "simple=%s";
inline constexpr const char* kPaletteAnim = "anim=%s";

// Whether the scene can place an object of the type; cells of other types are left out.
using tPlaceable = bool (*)(int iType);

// Appends the rows' cells to the scene's palette.
void AddPaletteRows(cBaseWidget& scene, std::span<const tPaletteRow> rows, tPlaceable isPlaceable = nullptr);
// Clears the palette and fills it with the palette of the command; false, and nothing changed, for a
// command that no palette of the list has.
bool ShowPalette(cBaseWidget& scene, std::span<const tPalette> palettes, const std::string& sCommand,
                 tPlaceable isPlaceable = nullptr);
