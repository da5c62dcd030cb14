#include "game/objects/units/Base.h"

cBase::cBase(cBaseWidget* pScene) : cBuild(pScene) {}

bool cBase::IsKindOf(int iType) const { return iType == kTypeBaseKind || cBuild::IsKindOf(iType); }
