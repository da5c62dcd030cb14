/*
 * Checks that a text argument replaces %s between two literal letters.
 */
#include <gtest/gtest.h>

#include "engine/util/Format.h"

TEST(FormatSmoke, SubstitutesText) { EXPECT_EQ(qel::Format("a%sb", "x"), "axb"); }
