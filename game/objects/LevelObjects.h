#pragma once
// The level objects of the game's object rooms by type id, for the scenes and tools that read level
// streams holding them.
class cBaseWidget;
class cObject;

// A new object of the type added to the scene with the id (0: a new id), or null for a type the
// rooms do not make.
cObject* AddLevelObject(cBaseWidget& scene, int iType, int iId);
