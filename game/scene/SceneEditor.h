#pragma once
// The names the scene's editor mode fixes: its flags, the record of an editor command, the windows
// and toolbars it uses, and the commands of its command bar.
#include <cstdint>
#include <string>

#include "engine/platform/api/Keys.h"

// Bits of the editor flags.
enum tEditorFlag : int {
  kEditorRubberBand = 1,  // a rubber band is open
  kEditorDragging = 2,    // the selection (or the selected road nodes) follow the pointer
  kEditorInfo = 4,        // the information overlay is shown
  kEditorRoads = 8,       // road editing (level scenes)
};

// The record of event 5502: what a toolbar cell or a key asks of the scene.
struct tEditorCommand {
  int m_iType = 0;  // 0: a command; else the object type a placement makes
  std::string m_sCommand;
  int m_iIndex = 0;  // the cell's index in its toolbar
};

inline constexpr const char* kEditorWindow = "editor";
inline constexpr const char* kEditorCommandBar = "first";
inline constexpr const char* kEditorPalette = "second";  // also the command that asks for the top palette
inline constexpr const char* kFreezeWindow = "freeze";
inline constexpr const char* kObjectWindow = "object";
inline constexpr const char* kNameWindow = "name";
inline constexpr const char* kEditorClickSound = "click";
inline constexpr const char* kEditorBackSprite = "editor_back";
inline constexpr const char* kSystemFont = "system9";  // the overlay's texts
inline constexpr uint32_t kEditorTextColour = 0xFF00C0FF;

// Commands of the command bar.
inline constexpr const char* kCommandInfo = "_info";
inline constexpr const char* kCommandFreeze = "_freeze";
inline constexpr const char* kCommandSave = "_save";
inline constexpr const char* kCommandSort = "_sort";
inline constexpr const char* kCommandRoad = "_road";

// A key of the editor is held now (the left Control and Shift keys, the mouse buttons).
bool IsEditorKeyHeld(int iKey);
