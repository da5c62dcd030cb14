#include "engine/platform/PresentPacer.h"

#include <algorithm>

namespace qel {

void cPresentPacer::Configure(int iRefreshHz, int iSwapInterval, bool bAccepted) {
  const int iRefresh = iRefreshHz > 0 ? iRefreshHz : kDefaultRefreshHz;
  m_dPeriod = iSwapInterval > 0 ? static_cast<double>(iSwapInterval) / iRefresh : 0.0;
  m_bPacing = m_dPeriod > 0.0 && !bAccepted;
  m_bHasDue = false;
  m_iWatched = 0;
}

double cPresentPacer::GetWait(double dNow) const {
  if (!m_bPacing || !m_bHasDue) return 0.0;
  return std::max(m_dDue - dNow, 0.0);
}

void cPresentPacer::OnPresented(double dNow) {
  if (m_dPeriod <= 0.0) return;
  if (m_bPacing) {
    // The next present one period after this one was due; a present that came late (a slow frame)
    // starts the count again instead of letting a burst catch up.
    m_dDue = m_bHasDue && dNow < m_dDue + m_dPeriod ? m_dDue + m_dPeriod : dNow + m_dPeriod;
    m_bHasDue = true;
    return;
  }
  if (m_iWatched == 0) m_dWatchStart = dNow;
  if (++m_iWatched <= kWatchedPresents) return;
  // kWatchedPresents periods have passed since the watch began.
  if (dNow - m_dWatchStart < 0.5 * m_dPeriod * kWatchedPresents) {
    m_bPacing = true;
    m_dDue = dNow + m_dPeriod;
    m_bHasDue = true;
    return;
  }
  m_dWatchStart = dNow;
  m_iWatched = 1;
}

}  // namespace qel
