/*
 * Makes one toggle of two buttons and mirrors its state in g_ExtraSelection, as Act swaps the
 * visible button and updates the list.
 */
#include "game/screens/extras/TickBox.h"

#include <algorithm>

#include "game/screens/extras/ExtrasState.h"

cTickBox::cTickBox(bool bShown) {
  // With bShown false both buttons start hidden.
  m_Tick.SetVisible(bShown);
  m_Untick.SetVisible(false);
}

void cTickBox::Place(float x, float y) {
  m_Tick.SetPosition(x, y);
  m_Untick.SetPosition(x, y);
}

void cTickBox::Draw(qel::cSpriteBatch& batch, int iHovered, int iPressed) const {
  m_Tick.Draw(batch, iHovered, iPressed);
  m_Untick.Draw(batch, iHovered, iPressed);
}

int cTickBox::HitTest(float x, float y) const {
  const int iPart = m_Tick.HitTest(x, y);
  return iPart >= 0 ? iPart : m_Untick.HitTest(x, y);
}

bool cTickBox::Act(int iPart, int iNumber) {
  if (iPart == kPartTick) {
    m_Tick.SetVisible(false);
    m_Untick.SetVisible(true);
    g_ExtraSelection.push_back(iNumber);
    return true;
  }
  if (iPart == kPartUntick) {
    m_Tick.SetVisible(true);
    m_Untick.SetVisible(false);
    const auto it = std::find(g_ExtraSelection.begin(), g_ExtraSelection.end(), iNumber);
    // The number may be absent from the selection, and erasing end() would be undefined behaviour.
    if (it != g_ExtraSelection.end()) g_ExtraSelection.erase(it);
    return true;
  }
  return false;
}
