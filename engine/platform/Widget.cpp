/*
 * Lets a scene register itself with the global game when one exists and draw that game's GUI,
 * while its step, update, focus and event hooks do nothing until overridden.
 */
#include "engine/platform/Widget.h"

#include "engine/gui/GUI.h"
#include "engine/platform/Game.h"

namespace qel {

cWidget::cWidget(const std::string& sName) : m_sName(sName) {
  if (g_pGame) g_pGame->AddWidget(this);
}

void cWidget::Draw() {
  if (g_pGame) g_pGame->GetGUI()->Draw(g_pGame);
}

void cWidget::Tick() {}
void cWidget::Update(float) {}
const std::string& cWidget::GetName() const { return m_sName; }
void cWidget::OnFocus(cGame*) {}
void cWidget::OnLostFocus() {}
int cWidget::OnEvent(int, uint32_t) { return 0; }

}  // namespace qel
