#pragma once
// The level text and the scene: a scene built from the text (through the scene's own factory and
// the objects' own setters), and the text of a scene's objects. The format is described at the top
// of main.cpp and in README.md.
#include <memory>
#include <string>

#include "game/scene/BaseWidget.h"

namespace levelbuild {

// The scene levels are built and read in: the scene's factory, the level scene's hover highlight
// (13), which every level the game saved holds, and the level objects of the game's object rooms.
class cToolScene : public cBaseWidget {
 public:
  explicit cToolScene(const std::string& sName) : cBaseWidget(sName) {}
  cObject* CreateObject(int iType, int iId) override;
};

// The scene a level of that name is built and read in: the world maps ("map", "mapExtra") in the
// map scene, whose factory adds the level points, the road between them, water and destroyed spots;
// every other level in the tool scene.
std::unique_ptr<cBaseWidget> MakeToolScene(const std::string& sLevelName);

// Fills the empty scene from the text and gives the stream version it names. False on the first
// error, with "source:line: what" in sError; the scene then holds what was built before it.
bool ReadLevelText(const std::string& sText, const std::string& sSource, cBaseWidget& scene, int& iVersion,
                   std::string& sError);

// The text of the scene as a level of that version: the header, then every object in the order of
// the level stream. False, with the reason in sError, for an object whose type has no text form.
// The same into the scene that the text's level name asks for (MakeToolScene), made once the header
// has been read.
bool ReadLevelText(const std::string& sText, const std::string& sSource, std::unique_ptr<cBaseWidget>& pScene,
                   int& iVersion, std::string& sError);

bool WriteLevelText(const cBaseWidget& scene, int iVersion, std::string& sText, std::string& sError);

}  // namespace levelbuild
