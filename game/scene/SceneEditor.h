#pragma once
// The names the scene's editor mode fixes: its flags, the record of an editor command, the windows
// and toolbars it uses, the keys of its key table and the commands of its command bar.
#include <cstdint>
#include <string>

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

// Virtual-key numbers the editor reads.
namespace editorkey {
enum tEditorKey : int {
  kBackspace = 8,
  kTab = 9,
  kEnter = 13,
  kEscape = 27,
  kLeft = 37,
  kUp = 38,
  kRight = 39,
  kDown = 40,
  kDelete = 46,
  kDigit0 = 48,
  kDigit9 = 57,
  kA = 65,
  kB = 66,
  kC = 67,
  kD = 68,
  kF = 70,
  kH = 72,
  kL = 76,
  kM = 77,
  kN = 78,
  kO = 79,
  kP = 80,
  kQ = 81,
  kR = 82,
  kS = 83,
  kV = 86,
  kLeftShift = 0xA0,
  kLeftControl = 0xA2,
  kPlus = 187,  // "="
  kComma = 188,
  kMinus = 189,
  kPeriod = 190,
};
}  // namespace editorkey

// Mouse buttons of the widget events.
enum tEditorButton : int {
  kButtonLeft = 0,
  kButtonMiddle = 1,
  kButtonRight = 2,
};

// A key of the editor is held now (the left Control and Shift keys, the mouse buttons).
bool IsEditorKeyHeld(int iKey);
