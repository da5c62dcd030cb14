// Presents paced to the display's refresh when the driver does not pace them.
#include <gtest/gtest.h>

#include "engine/platform/PresentPacer.h"

namespace qel {
namespace {

constexpr double kSixtieth = 1.0 / 60.0;

// Presents that each return dStep seconds after the last, waiting as the pacer says; returns the time
// after the last one.
double Present(cPresentPacer& pacer, double dNow, int iCount, double dStep) {
  for (int i = 0; i < iCount; ++i) {
    dNow += pacer.GetWait(dNow);
    pacer.OnPresented(dNow);
    dNow += dStep;
  }
  return dNow;
}

TEST(PresentPacer, ARefusedIntervalIsPacedToTheRefreshFromTheStart) {
  struct tCase {
    int m_iRefreshHz;
    int m_iInterval;
    double m_dPeriod;
  };
  for (const tCase& c : {tCase{60, 1, kSixtieth}, tCase{0, 1, kSixtieth}, tCase{75, 2, 2.0 / 75.0}}) {
    cPresentPacer pacer;
    pacer.Configure(c.m_iRefreshHz, c.m_iInterval, false);
    EXPECT_TRUE(pacer.IsPacing()) << c.m_iRefreshHz;
    EXPECT_DOUBLE_EQ(pacer.GetPeriod(), c.m_dPeriod) << c.m_iRefreshHz;
    EXPECT_EQ(pacer.GetWait(5.0), 0.0);  // the first present goes at once
    pacer.OnPresented(5.0);
    EXPECT_NEAR(pacer.GetWait(5.001), c.m_dPeriod - 0.001, 1e-9);
    // A hundred fast frames take a hundred periods.
    const double dEnd = Present(pacer, 5.001, 100, 0.001);
    EXPECT_NEAR(dEnd, 5.0 + 100 * c.m_dPeriod + 0.001, 1e-6) << c.m_iRefreshHz;
  }
}

TEST(PresentPacer, NoIntervalIsNeverPaced) {
  cPresentPacer pacer;
  pacer.Configure(60, 0, false);
  EXPECT_FALSE(pacer.IsPacing());
  EXPECT_NEAR(Present(pacer, 0.0, 100, 0.001), 0.1, 1e-9);
  EXPECT_FALSE(pacer.IsPacing());
}

TEST(PresentPacer, AnAcceptedIntervalIsPacedOnlyWhenThePresentsComeTooFast) {
  cPresentPacer synced;
  synced.Configure(60, 1, true);
  Present(synced, 0.0, 200, kSixtieth);  // the driver waits for the display
  EXPECT_FALSE(synced.IsPacing());

  cPresentPacer slow;
  slow.Configure(60, 1, true);
  Present(slow, 0.0, 200, 0.05);  // frames slower than the display need no pacing
  EXPECT_FALSE(slow.IsPacing());

  cPresentPacer ignored;
  ignored.Configure(60, 1, true);
  double dNow = Present(ignored, 0.0, cPresentPacer::kWatchedPresents + 1, 0.001);
  EXPECT_TRUE(ignored.IsPacing());
  const double dStart = dNow;
  dNow = Present(ignored, dNow, 60, 0.001);
  EXPECT_NEAR(dNow - dStart, 60 * kSixtieth, 2 * kSixtieth);
}

TEST(PresentPacer, ALateFrameDoesNotBringABurst) {
  cPresentPacer pacer;
  pacer.Configure(60, 1, false);
  double dNow = Present(pacer, 0.0, 10, 0.001);
  dNow += 0.5;  // a long stall
  pacer.OnPresented(dNow);
  EXPECT_NEAR(pacer.GetWait(dNow + 0.001), kSixtieth - 0.001, 1e-9);
}

TEST(PresentPacer, ConfiguringAgainStartsOver) {
  cPresentPacer pacer;
  pacer.Configure(60, 1, false);
  Present(pacer, 0.0, 5, 0.001);
  pacer.Configure(60, 0, true);
  EXPECT_FALSE(pacer.IsPacing());
  EXPECT_EQ(pacer.GetWait(0.1), 0.0);
}

}  // namespace
}  // namespace qel
