#pragma once
// Paces presents to the display's refresh when the driver does not: with a swap interval of n, one
// present every n refreshes. A driver that refused the interval is paced from the start; one that
// accepted it is watched, and paced once its presents come faster than half the asked rate (drivers
// without vertical sync accept the interval and ignore it). Times are in seconds of any steady clock.
namespace qel {

class cPresentPacer {
 public:
  static constexpr int kDefaultRefreshHz = 60;  // when the display does not tell its refresh
  static constexpr int kWatchedPresents = 16;   // presents over which an accepted interval is checked

  // Starts over for a display refreshing at iRefreshHz (0 or less: unknown) and a swap interval of
  // iSwapInterval (0 or less: present at once, never paced); bAccepted tells whether the driver took it.
  void Configure(int iRefreshHz, int iSwapInterval, bool bAccepted);

  // Seconds to wait before the present that would go at dNow; 0 when it may go at once.
  double GetWait(double dNow) const;
  // After each present, with the time it returned.
  void OnPresented(double dNow);

  bool IsPacing() const { return m_bPacing; }
  double GetPeriod() const { return m_dPeriod; }  // seconds between paced presents; 0 when not paced

 private:
  double m_dPeriod = 0.0;
  bool m_bPacing = false;
  double m_dDue = 0.0;         // when the next paced present may go
  bool m_bHasDue = false;      // false until the first present
  int m_iWatched = 0;          // presents since the watch began
  double m_dWatchStart = 0.0;  // when the first watched present returned
};

}  // namespace qel
