/*
 * Holds the fixed table that ties each window's name to its layout script and to a function that
 * makes its window function. Nothing is built here: the rows carry plain function pointers, so the
 * table is a compile-time constant, and objects come into being when cGarden::RegisterWindows
 * walks the rows and calls them. The row order is therefore the order of loading. The row for the
 * message box uses the shared name constant, because the registration compares against it to find
 * that window.
 */
#include "game/startup/GameWindows.h"

#include "game/editor/EditorWF.h"
#include "game/screens/AchievePopupWF.h"
#include "game/screens/AchieveWF.h"
#include "game/screens/BaseWF.h"
#include "game/screens/CreditsWF.h"
#include "game/screens/LevelScreensWF.h"
#include "game/screens/MenuScreensWF.h"
#include "game/screens/MessageBoxWF.h"
#include "game/screens/ProfileAddWF.h"
#include "game/screens/ProfileSelectWF.h"
#include "game/screens/extras/ExtraContentWF.h"
#include "game/screens/extras/ImagePreviewWF.h"
#include "game/screens/extras/LevelGuideWF.h"
#include "game/screens/extras/PersGuideWF.h"
#include "game/screens/map/MapWF.h"
#include "game/screens/map/ShopWF.h"

namespace {

// One instantiation per class gives the rows a common function type, whatever class they make.
// tFunction must be qel::cWindowFunction or derive from it, and must be constructible without
// arguments.
template <class tFunction>
std::unique_ptr<qel::cWindowFunction> Make() {
  // A new object at each call, owned by the caller: "shop0", "shop1" and "shop2" all use cShopPXWF
  // but share no state through it.
  return std::make_unique<tFunction>();
}

// Windows that share a class get an instance each.
constexpr tGameWindow kGameWindows[] = {
    {"editor", "{StaticPath}/gui/editor.lua", Make<qel::cWindowFunction>},
    {"freeze", "{StaticPath}/gui/freeze.lua", Make<cFreezeWF>},
    {"object", "{StaticPath}/gui/object.lua", Make<cObjectWF>},
    {"name", "{StaticPath}/gui/level_name.lua", Make<cNameWF>},
    {kMessageBoxWindowName, "{StaticPath}/gui/messagebox.lua", Make<cMessageBoxWF>},
    {"escape", "{StaticPath}/gui/escapeExtra.lua", Make<cEscapePXWF>},
    {"menu", "{StaticPath}/gui/mainExtra.lua", Make<cMainPXWF>},
    {"credits", "{StaticPath}/gui/credits.lua", Make<cCreditsWF>},
    {"options", "{StaticPath}/gui/options.lua", Make<cOptionsWF>},
    {"map", "{StaticPath}/gui/map.lua", Make<cMapWF>},
    {"profile_add", "{StaticPath}/gui/profile_add.lua", Make<cProfileAddWF>},
    {"profile_new", "{StaticPath}/gui/profile_new.lua", Make<cProfileAddWF>},
    {"profile_select", "{StaticPath}/gui/profile_select.lua", Make<cProfileSelectWF>},
    {"shop0", "{StaticPath}/gui/shop0.lua", Make<cShopPXWF>},
    {"shop1", "{StaticPath}/gui/shop1.lua", Make<cShopPXWF>},
    {"shop2", "{StaticPath}/gui/shop2.lua", Make<cShopPXWF>},
    {"level", "{StaticPath}/gui/level.lua", Make<cLevelWF>},
    {"hint", "{StaticPath}/gui/hint.lua", Make<cBaseWF>},
    {"talk", "{StaticPath}/gui/talk.lua", Make<cTalkWF>},
    {"finish", "{StaticPath}/gui/finish.lua", Make<cFinishWF>},
    {"finish_game", "{StaticPath}/gui/finish_game.lua", Make<cFinishWF>},
    {"extraContent", "{StaticPath}/gui/extraContent.lua", Make<cExtraContentWF>},
    {"levelGuide", "{StaticPath}/gui/levelGuide.lua", Make<cLevelGuideWF>},
    {"imagePreview", "{StaticPath}/gui/imagePreview.lua", Make<cImagePreviewWF>},
    {"persGuide", "{StaticPath}/gui/persGuide.lua", Make<cPersGuideWF>},
    {"achieve", "{StaticPath}/gui/achieve.lua", Make<cAchieveWF>},
    {"level_achieve", "{StaticPath}/gui/level_achieve.lua", Make<cAchievePopupWF>},
    {"game_over", "{StaticPath}/gui/game_over.lua", Make<cGameOverWF>},
    {"build", "{StaticPath}/gui/build.lua", Make<cBuildWF>},
    {"build_update", "{StaticPath}/gui/build_update.lua", Make<cBuildUpdateWF>},
    {"training", "{StaticPath}/gui/training.lua", Make<cBaseWF>},
};

}  // namespace

// A view of the static table, not a copy, so it stays valid for the whole run.
std::span<const tGameWindow> GetGameWindows() { return kGameWindows; }
