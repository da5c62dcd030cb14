#pragma once
// The level's object factory: the game's object types by id, one table for the level scene, the
// level builder and the fuzzer. An id whose class is not part of the game yet makes nothing, and the
// level loading logs it as an invalid type.
#include <span>

class cBaseWidget;
class cObject;

struct tLevelObjectClass {
  int m_iType;
  const char* m_pClass;
  cObject* (*m_pCreate)(cBaseWidget* pScene);  // null until the class is part of the game
};

// Every type id of the factory, with or without its class.
std::span<const tLevelObjectClass> GetLevelObjectClasses();

// A new object of the type added to the scene with the id (0: a new id), or null for a type the
// factory does not make.
cObject* AddLevelObject(cBaseWidget& scene, int iType, int iId);
