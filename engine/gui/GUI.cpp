#include "engine/gui/GUI.h"

namespace qel {

namespace {
constexpr float kBlinkPeriod = 0.5f;  // seconds between caret blink toggles
}  // namespace

cGUI::cGUI(float fVirtualWidth, float fVirtualHeight)
    : m_fVirtualWidth(fVirtualWidth), m_fVirtualHeight(fVirtualHeight) {}

void cGUI::Tick(float fSeconds) {
  m_fBlinkTime += fSeconds;
  if (m_fBlinkTime > kBlinkPeriod) {
    m_fBlinkTime = 0.0f;
    m_bBlink = !m_bBlink;
  }
}

void cGUI::Draw(cGame*) {}
void cGUI::Resize(const tRect& rcWindow) { m_rcWindow = rcWindow; }
void cGUI::OnLocaleChanged() {}

bool cGUI::OnKeyDown(int) { return false; }
bool cGUI::OnChar(int) { return false; }
bool cGUI::OnMouseMove(int, int) { return false; }
bool cGUI::OnMouseButton(int, int, int, bool) { return false; }
bool cGUI::OnMouseWheel(float) { return false; }

}  // namespace qel
