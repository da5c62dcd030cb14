#pragma once
// The conditions that tutorial steps name by text, and the lookup of the objects the tutorial levels
// point at.
#include <string>

#include "game/level/Training.h"

class cBaseWidget;

// The predicate of the name; null for an unknown or empty name.
TutorialPredicate FindHintCondition(const std::string& sName);
// The level's objects of the name (by the kind, else the type id, without a name); the first whose
// kind is the given one (when given) and that is of the type.
cObject* FindTutorialTarget(const cBaseWidget& scene, const std::string& sName, const std::string& sKind,
                            int iType);
