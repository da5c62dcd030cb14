/*
 * Checks that player ids are built from a number and that the validator accepts just that form.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/shell/PlayerId.h"

namespace {

TEST(PlayerIdTest, MadeFromTheNumber) {
  const std::pair<int, const char*> kCases[] = {{0, "plr000"},   {7, "plr007"},     {42, "plr042"},
                                                {999, "plr999"}, {1000, "plr1000"}, {123456, "plr123456"}};
  for (const auto& [iNumber, pId] : kCases) EXPECT_EQ(MakePlayerId(iNumber), pId) << iNumber;
}

// Accepted are "plr" and three to six digits, with leading zeros only as padding to three:
// "plr001" passes, "plr0001" does not.
TEST(PlayerIdTest, AcceptsOnlyTheFormTheGameMakes) {
  const std::pair<const char*, bool> kCases[] = {
      {"plr000", true},       {"plr001", true},     {"plr999", true},      {"plr1000", true},
      {"plr999999", true},    {"", false},          {"plr", false},        {"plr01", false},
      {"plr0001", false},     {"plr01000", false},  {"plr1000000", false}, {"plr-01", false},
      {"plr+01", false},      {"PLR000", false},    {"plr 00", false},     {"plr00a", false},
      {"plr000/", false},     {"plr000/..", false}, {"../x", false},       {"..", false},
      {"/tmp/plr000", false}, {"plr000\\x", false}, {" plr000", false},    {"xplr000", false},
  };
  for (const auto& [pId, bAccepted] : kCases) EXPECT_EQ(IsPlayerId(pId), bAccepted) << pId;
  // The explicit length keeps the zero byte in the string; read as a C string it would end early
  // and look like the valid "plr000".
  EXPECT_FALSE(IsPlayerId(std::string("plr000\0", 7)));
}

TEST(PlayerIdTest, EveryMadeIdIsAccepted) {
  for (const int iNumber : {0, 1, 99, 100, 999, 1000, 9999, 10000, kMaxPlayerNumber})
    EXPECT_TRUE(IsPlayerId(MakePlayerId(iNumber))) << iNumber;
  // MakePlayerId does not enforce the range itself, so numbers outside it yield ids that
  // IsPlayerId refuses.
  EXPECT_FALSE(IsPlayerId(MakePlayerId(kMaxPlayerNumber + 1)));
  EXPECT_FALSE(IsPlayerId(MakePlayerId(-1)));
}

}  // namespace
