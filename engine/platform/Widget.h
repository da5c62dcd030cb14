#pragma once
// The scene base: cGame keeps every widget by name, draws, steps, updates and feeds input to the
// one that has the focus.
#include <cstdint>
#include <string>

namespace qel {

class cGame;

// What cGame passes to cWidget::OnEvent; scenes use kinds above 5000 among themselves.
enum tWidgetEvent : int {
  kWidgetKeyDown = 1,        // virtual-key number
  kWidgetChar = 3,           // UTF-16 unit
  kWidgetMouseDown = 4,      // button: 0 left, 1 middle, 2 right
  kWidgetMouseUp = 5,        // button
  kWidgetMouseMove = 6,      // x in the low 16 bits, y in the high 16 bits, client pixels
  kWidgetMouseWheel = 7,     // the float wheel value's bits
  kWidgetLocaleChanged = 8,  // 0
};

class cWidget {
 public:
  // Appends the widget to the engine core's list, which owns it from then on.
  explicit cWidget(const std::string& sName);
  virtual ~cWidget() = default;

  virtual void Draw();                    // draws the GUI windows
  virtual void Tick();                    // fixed 1/30 s step
  virtual void Update(float fFrameTime);  // per frame, with the frame time in seconds
  virtual const std::string& GetName() const;
  virtual void OnFocus(cGame* pGame);
  virtual void OnLostFocus();
  virtual int OnEvent(int iKind, uint32_t uParam);  // 1 when handled

 private:
  std::string m_sName;
};

}  // namespace qel
