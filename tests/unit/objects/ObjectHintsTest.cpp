// The price hint of the level objects: the key's text and the price line, each only when it has
// something to say, so that a free order or an object that needs nothing more shows no bare "Price:".
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/Locale.h"
#include "game/objects/ObjectHints.h"

namespace qel::test {
namespace {

struct tPriceHintCase {
  const char* m_pKey;
  cResources m_Price;
  const char* m_pStart;  // what the hint starts with
  bool m_bPriceLine;     // whether it holds a price line
};

class PriceHintTest : public ::testing::TestWithParam<tPriceHintCase> {
 protected:
  PriceHintTest() {
    SetLocaleString("Price", "Price");
    SetLocaleString("cat", "A cat");
  }
  ~PriceHintTest() override { ResetLocaleTable(); }
};

TEST_P(PriceHintTest, ShowsTheTextAndThePriceThatAreThere) {
  const tPriceHintCase& c = GetParam();
  const std::string sHint = PriceHint(c.m_pKey, c.m_Price);
  EXPECT_EQ(sHint.rfind(c.m_pStart, 0), 0u) << sHint;
  EXPECT_EQ(sHint.find("Price: ") != std::string::npos, c.m_bPriceLine) << sHint;
  if (!c.m_bPriceLine) {
    EXPECT_EQ(sHint, c.m_pStart);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PriceHintTest,
                         ::testing::Values(tPriceHintCase{"cat", cResources{20, 0, 0, 0, 0},
                                                          "A cat\nPrice: ", true},
                                           tPriceHintCase{"cat", cResources{}, "A cat", false},
                                           tPriceHintCase{"", cResources{0, 40, 0, 0, 0}, "Price: ", true},
                                           tPriceHintCase{"", cResources{}, "", false}));

}  // namespace
}  // namespace qel::test
