/*
 * Checks a vector of resource amounts, one per kind: building, reading and writing, sums that stop
 * at the int limits, the shortage of a stock against a price, and the texts made from them. Most
 * tests run a table of inputs and expected results. The kind count and the shortage colour are
 * shared by the whole program, so the fixture resets both around each test. An amounts vector
 * takes its size from the kind count when it is built and keeps it, so a test that needs another
 * size changes the count first and builds its values afterwards.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/util/Log.h"
#include "game/scene/Resources.h"

namespace {

// Both ends of the int range serve as inputs and as expected results, because sums and differences
// clamp there.
constexpr int kMax = INT_MAX;
constexpr int kMin = INT_MIN;

// Every test starts with the game's kinds and the start-up shortage colour, and leaves them so.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  // The kind count and the colour outlive a test, so a value left behind would change the sizes or
  // the texts of the next test in the same process.
  static void Reset() {
    cResources::SetKindCount(kResourceKindCount);
    g_sShortageColour = kShortageColourAtStart;
  }
};

// Reads through Get up to GetCount, so one comparison with a std::vector checks the size as well
// as the values.
std::vector<int> Amounts(const cResources& r) {
  std::vector<int> v;
  for (int i = 0; i < r.GetCount(); ++i) v.push_back(r.Get(i));
  return v;
}

// The kind numbers are also positions: they index the glyph table and the amounts of a vector. The
// tables below rely on this order; {0, 12, 0, -3, 0} means 12 of wood and -3 of gas.
TEST_F(ResourcesTest, KindsAndGlyphs) {
  EXPECT_EQ(kResourceFood, 0);
  EXPECT_EQ(kResourceWood, 1);
  EXPECT_EQ(kResourceMoney, 2);
  EXPECT_EQ(kResourceGas, 3);
  EXPECT_EQ(kResourceBone, 4);
  EXPECT_STREQ(ResourceGlyphs[kResourceFood], "½");
  EXPECT_STREQ(ResourceGlyphs[kResourceWood], "¼");
  EXPECT_STREQ(ResourceGlyphs[kResourceMoney], "¾");
  EXPECT_STREQ(ResourceGlyphs[kResourceGas], "‰");
  EXPECT_STREQ(ResourceGlyphs[kResourceBone], "≠");
}

// The expected texts below spell this colour out in front of each amount that is short, so a new
// start colour means changing them too.
TEST_F(ResourcesTest, ShortageColourStartsRed) { EXPECT_EQ(g_sShortageColour, "^FF0000FF"); }

TEST_F(ResourcesTest, ConstructionSizesByKindCount) {
  EXPECT_EQ(Amounts(cResources()), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_TRUE(cResources().IsZero());

  const int full[] = {1, 2, 3, 4, 5};
  EXPECT_EQ(Amounts(cResources(full)), (std::vector<int>{1, 2, 3, 4, 5}));
  // A short array fills the first kinds only; a long one gives its first five.
  EXPECT_EQ(Amounts(cResources{7, 8}), (std::vector<int>{7, 8, 0, 0, 0}));
  EXPECT_EQ(Amounts(cResources{1, 2, 3, 4, 5, 6, 7}), (std::vector<int>{1, 2, 3, 4, 5}));
  // An empty span gives no amounts, yet the vector still has all five kinds, each at 0.
  EXPECT_EQ(Amounts(cResources(std::span<const int>())), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST_F(ResourcesTest, GetSetClearIsZero) {
  cResources r;
  r.Set(kResourceMoney, 100);
  EXPECT_EQ(Amounts(r), (std::vector<int>{0, 0, 100, 0, 0}));
  EXPECT_FALSE(r.IsZero());
  r.Set(kResourceGas, -3);
  EXPECT_EQ(r.Get(kResourceGas), -3);
  EXPECT_FALSE(r.IsZero());

  // Kinds outside the vector read as 0 and are not written.
  r.Set(-1, 9);
  // The kind count is 5 and the last kind is 4, so this is the first index past the end.
  r.Set(kResourceKindCount, 9);
  EXPECT_EQ(r.Get(-1), 0);
  EXPECT_EQ(r.Get(kResourceKindCount), 0);
  EXPECT_EQ(Amounts(r), (std::vector<int>{0, 0, 100, -3, 0}));

  // Clear sets the amounts to 0 but keeps the size, which the count two lines below confirms.
  r.Clear();
  EXPECT_TRUE(r.IsZero());
  EXPECT_EQ(r.GetCount(), kResourceKindCount);
  // A debt in the last kind is not zero either, so IsZero has to look at each kind and cannot rely
  // on the sum or on a positive sign.
  EXPECT_FALSE((cResources{0, 0, 0, 0, -1}).IsZero());
}

TEST_F(ResourcesTest, Equality) {
  // The short list is filled up with zeros when it is built, so both sides hold the same five
  // amounts.
  EXPECT_EQ((cResources{1, 2}), (cResources{1, 2, 0, 0, 0}));
  EXPECT_NE((cResources{1, 2}), (cResources{1, 3}));
  EXPECT_NE((cResources{0, 0, 0, 0, 1}), cResources());
}

struct tTotalCase {
  cResources amounts;
  int iTotal;
};

TEST_F(ResourcesTest, Total) {
  // The table is built inside the test, after SetUp has set five kinds, because each vector takes
  // its size at construction. Negative amounts count against the total: 10 - 3 - 7 = 0. Two kMax
  // amounts would overflow an int, so the total stops at kMax, and kMin with -1 stops at kMin.
  const tTotalCase cases[] = {
      {{}, 0},
      {{10, 0, 5}, 15},
      {{1, 2, 3, 4, 5}, 15},
      {{10, -3, 0, 0, -7}, 0},
      {{kMax, kMax}, kMax},
      {{kMin, -1}, kMin},
  };
  for (const tTotalCase& c : cases) EXPECT_EQ(c.amounts.GetTotal(), c.iTotal) << c.amounts.ToTextEx(false);
}

struct tArithmeticCase {
  cResources a;
  cResources b;
  cResources sum;
  cResources difference;
};

TEST_F(ResourcesTest, AddAndSubtractPerKind) {
  const tArithmeticCase cases[] = {
      {{3, 0, 20}, {10, 0, 5}, {13, 0, 25}, {-7, 0, 15}},
      {{1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}, {6, 6, 6, 6, 6}, {-4, -2, 0, 2, 4}},
      {{}, {}, {}, {}},
      {{-5, 0, 0, 0, 9}, {-5, 0, 0, 0, -9}, {-10, 0, 0, 0, 0}, {0, 0, 0, 0, 18}},
      // Sums and differences stop at the limits of a 32-bit amount.
      {{kMax, kMin}, {1, 1}, {kMax, kMin + 1}, {kMax - 1, kMin}},
      {{kMin, kMax}, {-1, -1}, {kMin, kMax - 1}, {kMin + 1, kMax}},
  };
  for (const tArithmeticCase& c : cases) {
    // The operators change their left side, so each works on its own copy and the case stays
    // intact for the message.
    cResources sum = c.a;
    sum += c.b;
    EXPECT_EQ(sum, c.sum) << c.a.ToTextEx(true) << " + " << c.b.ToTextEx(true);
    cResources difference = c.a;
    difference -= c.b;
    EXPECT_EQ(difference, c.difference) << c.a.ToTextEx(true) << " - " << c.b.ToTextEx(true);
  }
}

struct tShortageCase {
  cResources stock;
  cResources price;
  // Per kind this is stock minus price where that is negative, else 0. A stock of {3, 0, 20}
  // against {10, 0, 5} gives 3 - 10 = -7 for food, while the 15 left over in money is written as
  // 0.
  cResources shortage;
};

TEST_F(ResourcesTest, ShortageIsWhatTheStockLacks) {
  const tShortageCase cases[] = {
      {{3, 0, 20}, {10, 0, 5}, {-7, 0, 0}},
      {{10, 0, 5}, {10, 0, 5}, {}},  // exactly enough
      {{}, {}, {}},
      {{100, 100, 100, 100, 100}, {}, {}},
      {{}, {1, 2, 3, 4, 5}, {-1, -2, -3, -4, -5}},
      {{0, 50, 0, 8, 1}, {0, 60, 0, 2, 3}, {0, -10, 0, 0, -2}},
      {{-4, 0, 0, 0, 0}, {}, {-4}},    // a stock in debt lacks its debt
      {{0, 0, 0, 0, 0}, {0, -6}, {}},  // a negative price is always covered
      {{kMin}, {1}, {kMin}},           // saturates instead of wrapping
      {{kMax}, {kMin}, {}},
  };
  for (const tShortageCase& c : cases) {
    const std::string sCase = c.stock.ToTextEx(true) + " / " + c.price.ToTextEx(true);
    EXPECT_EQ(c.stock.Shortage(c.price), c.shortage) << sCase;
    // Covers has no column of its own: a stock covers a price exactly when the shortage is zero,
    // so the two methods have to agree in each case.
    EXPECT_EQ(c.stock.Covers(c.price), c.shortage.IsZero()) << sCase;
  }
}

struct tTextCase {
  cResources amounts;
  // Kinds at 0 are left out and the minus sign is never written, so -3 of gas reads "3‰" here.
  // Only the coloured form tells a debt from a surplus, by the shortage colour in front of the
  // number.
  const char* pPlain;
  const char* pColoured;
};

// A space between the amounts, none before the first.
TEST_F(ResourcesTest, ToTextExWritesNonZeroAmountsWithGlyphs) {
  const tTextCase cases[] = {
      {{}, "", ""},
      {{0, 12, 0, -3, 0}, "12¼ 3‰", "12^^^FFFFFFFF¼^^ ^FF0000FF3^^^FFFFFFFF‰^^"},
      {{1, 1, 1, 1, 1},
       "1½ 1¼ 1¾ 1‰ 1≠",
       "1^^^FFFFFFFF½^^ 1^^^FFFFFFFF¼^^ 1^^^FFFFFFFF¾^^ 1^^^FFFFFFFF‰^^ 1^^^FFFFFFFF≠^^"},
      {{-7}, "7½", "^FF0000FF7^^^FFFFFFFF½^^"},
      {{0, 0, 0, 0, 250}, "250≠", "250^^^FFFFFFFF≠^^"},
      {{kMin}, "2147483647½", "^FF0000FF2147483647^^^FFFFFFFF½^^"},  // magnitude saturates
      {{kMax}, "2147483647½", "2147483647^^^FFFFFFFF½^^"},
  };
  for (const tTextCase& c : cases) {
    EXPECT_EQ(c.amounts.ToTextEx(false), c.pPlain);
    EXPECT_EQ(c.amounts.ToTextEx(true), c.pColoured);
  }
}

struct tPriceTextCase {
  cResources price;
  cResources stock;
  const char* pText;
};

TEST_F(ResourcesTest, ToTextMarksWhatTheStockCannotPay) {
  // The amounts written are the price's; the stock only decides the colour. With a price of {10,
  // 0, 5} and a stock of {3, 0, 20}, the 10 is marked because 3 is less, and the 5 is not. A kind
  // with a price of 0 is left out even when the stock is in debt there.
  const tPriceTextCase cases[] = {
      {{10, 0, 5}, {3, 0, 20}, "^FF0000FF10^^^FFFFFFFF½^^ 5^^^FFFFFFFF¾^^"},
      {{10, 0, 5}, {10, 0, 5}, "10^^^FFFFFFFF½^^ 5^^^FFFFFFFF¾^^"},
      {{}, {}, ""},
      {{}, {-5, -5}, ""},
      {{0, 0, 0, 100}, {}, "^FF0000FF100^^^FFFFFFFF‰^^"},
      {{0, 1, 0, 0, 1}, {0, 0, 0, 0, 1}, "^FF0000FF1^^^FFFFFFFF¼^^ 1^^^FFFFFFFF≠^^"},
      // A negative price is written as its magnitude and is never short.
      {{-4}, {}, "4^^^FFFFFFFF½^^"},
  };
  for (const tPriceTextCase& c : cases) EXPECT_EQ(c.price.ToText(c.stock), c.pText);
}

TEST_F(ResourcesTest, TextsUseTheCurrentShortageColour) {
  // Texts made from here on carry the new colour, while the plain form carries none. TearDown puts
  // the start colour back.
  g_sShortageColour = kShortageColourInGame;
  EXPECT_EQ((cResources{10, 0, 5}).ToText(cResources{3, 0, 20}), "^FF5555FF10^^^FFFFFFFF½^^ 5^^^FFFFFFFF¾^^");
  EXPECT_EQ((cResources{-7}).ToTextEx(true), "^FF5555FF7^^^FFFFFFFF½^^");
  EXPECT_EQ((cResources{-7}).ToTextEx(false), "7½");
}

TEST_F(ResourcesTest, ThreeKindsLeaveOutGasAndBone) {
  cResources::SetKindCount(3);
  // Built after the count was lowered, so the 4 and the 5 have no place and are dropped.
  const cResources all{1, 2, 3, 4, 5};
  EXPECT_EQ(all.GetCount(), 3);
  EXPECT_EQ(cResources().GetCount(), 3);
  EXPECT_EQ(Amounts(all), (std::vector<int>{1, 2, 3}));
  // Gas is index 3, now just past the end, so it reads as 0 and not as the 4 given above.
  EXPECT_EQ(all.Get(kResourceGas), 0);
  EXPECT_EQ(all.ToTextEx(false), "1½ 2¼ 3¾");
  EXPECT_EQ(all.ToText(cResources{}),
            "^FF0000FF1^^^FFFFFFFF½^^ ^FF0000FF2^^^FFFFFFFF¼^^ ^FF0000FF3^^^FFFFFFFF¾^^");
  EXPECT_EQ(cResources().Shortage(all), (cResources{-1, -2, -3}));
  EXPECT_EQ(cResources().Shortage(all).GetCount(), 3);

  cResources gas;
  gas.Set(kResourceGas, 8);  // no such kind here: ignored
  EXPECT_TRUE(gas.IsZero());
}

TEST_F(ResourcesTest, KindCountIsClamped) {
  // Each pair is the count asked for and the count expected. Values are clamped to 0..5, so -1
  // becomes 0 and 6 becomes 5.
  const int cases[][2] = {{0, 0}, {3, 3}, {5, 5}, {-1, 0}, {6, 5}, {kMax, 5}, {kMin, 0}};
  for (const auto& c : cases) {
    cResources::SetKindCount(c[0]);
    EXPECT_EQ(cResources::GetKindCount(), c[1]) << c[0];
    EXPECT_EQ(cResources().GetCount(), c[1]) << c[0];
  }
}

// Keeps the senders of the warnings logged while it exists.
class cSenderLog : public qel::cLog {
 public:
  cSenderLog() : qel::cLog(0.0f, 0.0f) {}
  void Message(const char* pSender, const char* pColour, const char* pFormat, const qel::cFormatArg& a1,
               const qel::cFormatArg& a2) override {
    // The colour marks the level of a message. Going through std::string compares the characters
    // and not the pointers, and the stored sender is a copy that outlives the call.
    if (std::string(pColour) == qel::kLogWarning) m_vSenders.push_back(pSender);
  }
  std::vector<std::string> m_vSenders;
};

TEST_F(ResourcesTest, BadKindsAndCountsAreLogged) {
  // The log is handed to nobody: it receives messages simply by existing, so it has to be built
  // before the calls it should hear.
  cSenderLog log;
  cResources r;
  r.Set(kResourceBone, 1);
  cResources::SetKindCount(3);
  EXPECT_TRUE(log.m_vSenders.empty());

  // r was built with five kinds and keeps them although the count is now 3, so 5 is the first
  // index outside it.
  r.Set(kResourceKindCount, 1);
  r.Set(-1, 1);
  cResources::SetKindCount(6);
  cResources::SetKindCount(-2);
  EXPECT_EQ(log.m_vSenders,
            (std::vector<std::string>{"cResources::Set", "cResources::Set", "cResources::SetKindCount",
                                      "cResources::SetKindCount"}));
}

TEST_F(ResourcesTest, EmptyVectors) {
  cResources::SetKindCount(0);
  // With no kinds the three given amounts are all dropped, and each method has to cope with an
  // empty vector.
  const cResources none{1, 2, 3};
  EXPECT_EQ(none.GetCount(), 0);
  EXPECT_TRUE(none.IsZero());
  EXPECT_EQ(none.ToTextEx(true), "");
  EXPECT_EQ(none.ToText(none), "");
  EXPECT_EQ(none.GetTotal(), 0);
  // A price that asks for nothing is covered by a stock that has nothing.
  EXPECT_TRUE(none.Covers(none));
}

TEST_F(ResourcesTest, MismatchedSizesCountMissingKindsAsZero) {
  // Changing the count between the two constructions is what gives vectors of different sizes,
  // here three kinds and five.
  cResources::SetKindCount(3);
  const cResources small{5, 5, 5};
  cResources::SetKindCount(5);
  const cResources price{1, 1, 1, 1, 1};

  // The first three kinds have 5 against 1 and lack nothing. The two that the small stock does not
  // have count as 0, so each lacks 0 - 1 = -1.
  EXPECT_EQ(small.Shortage(price), (cResources{0, 0, 0, -1, -1}));
  EXPECT_FALSE(small.Covers(price));
  EXPECT_FALSE(price.Covers(small));
  EXPECT_EQ(
      price.ToText(small),
      "1^^^FFFFFFFF½^^ 1^^^FFFFFFFF¼^^ 1^^^FFFFFFFF¾^^ ^FF0000FF1^^^FFFFFFFF‰^^ ^FF0000FF1^^^FFFFFFFF≠^^");

  cResources stock = small;
  // The price's last two amounts find no kind in the stock and are dropped; the others give 5 - 1
  // = 4.
  stock -= price;  // a stock keeps its size
  EXPECT_EQ(stock.GetCount(), 3);
  EXPECT_EQ(Amounts(stock), (std::vector<int>{4, 4, 4}));
}

}  // namespace
