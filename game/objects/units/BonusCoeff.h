#pragma once
// The shop's lasting items: nine in three groups of three, each bought one raising a coefficient of
// the game rules. The values are script globals, so the data decides how strong each item is.

// Whether the active player bought all three items of the group (0..2).
bool IsBonusGroupBought(int iGroup);
// The coefficient of the kind: the group's global when the whole group is bought, else the item's
// global when the item is bought, else 1.0; a missing or non-numeric global counts as 1.0.
float GetBonusCoeff(int iKind);

// The people speed bonus: the factor on speed and work rate while the people bonus (kBonusFastPeople) runs.
float GetPeopleBonusFactor();
