#pragma once
// What the scene's editor asks of the strips of picture cells in its window "editor": the command
// bar "first" and the palette "second". The editor's toolbar control implements it; the scene finds
// the control by name and never knows its class.
#include <string>

class cEditorToolbar {
 public:
  virtual ~cEditorToolbar() = default;

  // A cell showing the frame of the sprite (or the texture of that name) with the id and the name it
  // sends when pressed; a name that is neither adds nothing.
  virtual void AddItem(const std::string& sSprite, int iId, const std::string& sName, int iFrame) = 0;
  virtual void Clear() = 0;
  virtual int GetCount() const = 0;
  // Shown pressed or released; nothing out of range or for a disabled cell.
  virtual void SetSelected(int iIndex, bool bOn, bool bNotify) = 0;
  virtual bool IsSelected(int iIndex) const = 0;
  virtual void EnableItem(int iIndex, bool bEnable) = 0;
};
