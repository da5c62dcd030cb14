// The level editor's palettes: the top palette and its sub-palettes of every kind of level object.
// A cell of a game type is offered only while the object factory makes that type, so the kinds that
// join the factory appear here by themselves; a cell whose icon sprite is missing is left out too.
#include "game/level/LevelPalettes.h"

#include <algorithm>
#include <span>
#include <string>

#include "game/objects/LevelObjects.h"
#include "game/objects/ObjectTypes.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/EditorPalette.h"
#include "game/scene/SceneEditor.h"

namespace {

// Short aliases that let the rows below stay in columns. They fill the third column in place of a
// literal parameter, and ShowPalette interprets them, so a row without one carries its parameter
// text as written.
constexpr const char* kSame = kPaletteSame;
constexpr const char* kTree = kPaletteTree;
constexpr const char* kSimple = kPaletteSimple;
constexpr const char* kAnim = kPaletteAnim;

// A cell of type 0 places nothing: its third column is a command, and "res", for example, opens
// the kPalettes entry of that name. The cells with a type of their own place that object directly
// and take an empty parameter. One icon may serve two cells, as editor_node does.
constexpr tPaletteRow kTop[] = {
    {"editor_level", 0, "level"},
    {"editor_road_add", kTypeRoad, ""},
    {"editor_info", kTypeBack, ""},
    {"editor_node", kTypeNode, ""},
    {"food", 0, "res"},
    {"house0", 0, "build"},
    {"worker_run0", 0, "man"},
    {"bar_stone00", 0, "barrier"},
    {"helicopter_base", 0, "helicopter"},
    {"boat0", 0, "boat"},
    {"water0", 0, "water"},
    {"train", 0, "train"},
    {"part_star", 0, "particles"},
    {"decor0_road_sign0", 0, "decor_road"},
    {"decor0_tree1", 0, "decor0"},
    {"decor0_grass0", 0, "decor2"},
    {"editor_node", 0, "crowd"},
    {"307_tunnel", 0, "back_ex"},
    {"editor_water", kTypeTrigger, ""},
    {"offroad0", 0, "offroad"},
    {"kennel0", 0, "kennel"},
    {"decor_0_0", 0, "decor_0"},
    {"decor_1_1", 0, "decor_1"},
    {"decor_2_0", 0, "decor_2"},
    {"swarm1", 0, "swarm"},
    {"sticker_0", 0, "sticker"},
};

// The icon and the parameter are separate names: the cell showing food_big places an item with the
// parameter "food2". Where the two differ the parameter is spelled out, so renaming a sprite here
// must not touch the third column.
constexpr tPaletteRow kResources[] = {
    {"food", kTypeItem, "food1"},
    {"food_big", kTypeItem, "food2"},
    {"wood", kTypeItem, "wood1"},
    {"wood_big", kTypeItem, "wood2"},
    {"money", kTypeItem, "money1"},
    {"money_big", kTypeItem, "money2"},
    {"gas", kTypeItem, "gas1"},
    {"gas_big", kTypeItem, "gas2"},
    {"dynamite", kTypeItem, kSame},
    {"bonus_fast_people", kTypeBonus, kSame},
    {"bonus_fast_helicopter", kTypeBonus, kSame},
    {"bonus_fast_boat", kTypeBonus, kSame},
    {"bonus_fast_food", kTypeBonus, kSame},
    {"bonus_fast_wood", kTypeBonus, kSame},
    {"bonus_fast_money", kTypeBonus, kSame},
    {"bonus_fast_offroader", kTypeBonus, "bonus_fast_offroad"},
    {"boneres", kTypeItem, "bone1"},
    {"boneres_big", kTypeItem, "bone2"},
};

// The type and the parameter tell cells apart, not the icon: base0 stands for both a
// kTypeWorkerBase and a kTypeDen, while generator and tech are two cells of kTypeGenerator. Each
// cell passes the type filter separately, so one base0 can be offered without the other.
constexpr tPaletteRow kBuildings[] = {
    {"build_place", kTypeBuildPlace, kSame},
    {"base0", kTypeWorkerBase, ""},
    {"base1", kTypeWorkerBase, "new"},
    {"base2", kTypeWorkerBase, "small"},
    {"house0", kTypeBuild, "house"},
    {"gas0", kTypeBuild, "derrick"},
    {"burger0", kTypeBuild, "burger"},
    {"dogfood0", kTypeBuild, "dogfood"},
    {"sawmill0", kTypeBuild, "sawmill"},
    {"hospital", kTypeHospital, kSame},
    {"base3", kTypeHospital, "small"},
    {"police", kTypePoliceStation, kSame},
    {"base0", kTypeDen, ""},
    {"firestation", kTypeFireStation, kSame},
    {"tap", kTypeTap, ""},
    {"generator", kTypeGenerator, kSame},
    {"finish_base0", kTypeFinishBase, ""},
    {"tech", kTypeGenerator, kSame},
};

// A kTypeFlyDecor parameter has four fields split by semicolons: three names and a number. All
// four positions stay filled even when a bird has less to show, so bird02 repeats its idle name in
// the second field.
constexpr tPaletteRow kPeople[] = {
    {"worker_run0", kTypeWorker, ""},
    {"man_run0", kTypePerson, ""},
    {"medic_run0", kTypeMedic, ""},
    {"maroder_run0", kTypeMarauder, ""},
    {"cop_run0", kTypeCop, ""},
    {"firefighter_run0", kTypeFirefighter, ""},
    {"cat0_run5", kTypeAnimal, "cat"},
    {"dog0_run5", kTypeAnimal, "dog"},
    {"snake_run0", kTypeSnake, ""},
    {"butterfly", kTypeDecor, "anim=butterfly;random"},
    {"bird00_idle", kTypeFlyDecor, "bird00_idle;bird00_action;bird00_sh;128"},
    {"bird01_idle", kTypeFlyDecor, "bird01_idle;bird01_action;bird01_sh;100"},
    {"bird02_idle", kTypeFlyDecor, "bird02_idle;bird02_idle;bird02_sh;92"},
};

// One row stands for a run of numbered cells: the number replaces %i, giving swarm1, swarm2 and so
// on. The run starts at 1 because swarm0 has its own cell among the barriers.
constexpr tPaletteRow kSwarms[] = {
    {"swarm%i", kTypeBarrier, kSame, 1, 11},
};

// Fire and fog here are obstacles of kTypeBarrier. The particles palette offers part_fire and
// part_fog_light again with the same parameters but as kTypeParticlesDecor, so the type column
// alone separates the two uses.
constexpr tPaletteRow kBarriers[] = {
    {"bigbridge00", kTypeBarrier, kSame},
    {"bigbridge01", kTypeBarrier, kSame},
    {"bar_tree00", kTypeBarrier, "tree00"},
    {"bar_stone00", kTypeBarrier, "stone00"},
    {"bar_stone_big00", kTypeBarrier, "stone_big00"},
    {"bridge_wood00", kTypeBarrier, kSame},
    {"bridge_wood01", kTypeBarrier, kSame},
    {"bridge_auto00", kTypeBarrier, kSame},
    {"bridge_auto01", kTypeBarrier, kSame},
    {"stone_dynamite", kTypeBarrier, kSame},
    {"broken_road0", kTypeBarrier, kSame},
    {"broken_road1", kTypeBarrier, kSame},
    {"broken_road2", kTypeBarrier, kSame},
    {"swarm0", kTypeBarrier, kSame},
    {"part_fire", kTypeBarrier, "fire"},
    {"part_fog_light", kTypeBarrier, "fog_light"},
    {"part_fog_medium", kTypeBarrier, "fog_medium"},
    {"part_fog_high", kTypeBarrier, "fog_high"},
    {"bonfire", kTypeBonfire, ""},
};

// These cells mix types from several families, and each is filtered by its own type. The airport
// is plain decoration, and its parameter is written out in the key=value form that kTypeDecor rows
// use.
constexpr tPaletteRow kAir[] = {
    {"helicopter_base", kTypeHelicopter, ""},
    {"heliport", kTypeHeliport, kSame},
    {"man_idle0", kTypePerson, "helicopter"},
    {"plane", kTypePlane, ""},
    {"delivery_place0", kTypePlaneDeliveryPlace, ""},
    {"base3", kTypeMedicPlacePlane, "cure"},
    {"beacon", kTypeBeacon, ""},
    {"airport", kTypeDecor, "simple=airport"},
};

// The last row has no %i in its name. Its 0 and -1 describe no run of numbers and are written only
// so that the sixth column can be given.
constexpr tPaletteRow kBoats[] = {
    {"boat0", kTypeBoat, ""},
    {"seaport", kTypeSeaport, ""},
    {"boat_wood", kTypeItem, kSame},
    {"boat_fish_action1", kTypeItem, "boat_food", 0, -1, 5},
};

// The resource icons are the ones of kResources, but the parameters differ: food gives "food1"
// there and "offroad_food" here. Copying a row between the two tables without changing the
// parameter would place the other kind of item.
constexpr tPaletteRow kOffroad[] = {
    {"offroad0", kTypeOffroad, ""},         {"garage0", kTypeGarage, ""},
    {"wood", kTypeItem, "offroad_wood"},    {"food", kTypeItem, "offroad_food"},
    {"money", kTypeItem, "offroad_money"},  {"gas", kTypeItem, "offroad_gas"},
    {"boneres", kTypeItem, "offroad_bone"},
};

// The plain goaf has no number in its name, so it needs a row of its own; the numbered ones follow
// from goaf_1.
constexpr tPaletteRow kKennel[] = {
    {"kennel0", kTypeKennel, ""},
    {"rescuedog_wait0", kTypeRescueDog, ""},
    {"goaf", kTypeGoaf, kSame},
    {"goaf_%i", kTypeGoaf, kSame, 1, 7},
    {"crane0", kTypeCrane, ""},
    {"cranebase", kTypeCraneBase, ""},
    {"goaf_decor_0", kTypeDecor, kSimple},
    {"goaf_decor_1", kTypeDecor, kSimple},
};

constexpr tPaletteRow kTrains[] = {
    {"train", kTypeTrain, ""},
    {"railstation0", kTypeRailwayStation, "railstation"},
};

// The two part_smoke cells look alike in the palette and differ only in the parameter, "smoke" or
// "hard_smoke". The magic cloud is a kTypeFlyDecor and keeps that type's four fields, with "none"
// and 0 in the last two.
constexpr tPaletteRow kParticles[] = {
    {"magic_cloud", kTypeFlyDecor, "magic_cloud;magic_cloud;none;0"},
    {"part_oil", kTypeParticlesDecor, "oil"},
    {"part_fire", kTypeParticlesDecor, "fire"},
    {"part_smoke", kTypeParticlesDecor, "smoke"},
    {"part_fog_light", kTypeParticlesDecor, "fog_light"},
    {"part_smoke", kTypeParticlesDecor, "hard_smoke"},
};

// The gen_water cells have type 0, so they are commands and place no object. No palette bears
// their names, so ShowLevelPalette returns false for them. The icon water3 appears twice, once as
// such a command and once as a kTypeDirtyWater object.
constexpr tPaletteRow kWater[] = {
    {"editor_water", kTypeDecor, kSimple},
    {"editor_land", kTypeDecor, kSimple},
    {"effect_lava_base", kTypeDecor, kSimple},
    {"effect_lava_add", kTypeDecor, "offset=effect_lava_add;0.01;0.01"},
    {"water0", 0, "gen_water0"},
    {"water1", 0, "gen_water1"},
    {"water2", 0, "gen_water2"},
    {"water3", 0, "gen_water3"},
    {"water3", kTypeDirtyWater, ""},
};

// The parameter is chosen row by row between kSimple and kAnim, even within one family:
// decor_traffic0 and decor_traffic1 are simple while decor_traffic2 is animated. The swarm0 here
// is decoration, unlike the barrier with the same icon.
constexpr tPaletteRow kRoadDecor[] = {
    {"decor0_road_sign0", kTypeDecor, kSimple},  {"decor0_road_fence0", kTypeDecor, kSimple},
    {"decor0_road_fence1", kTypeDecor, kSimple}, {"decor0_road_fence2", kTypeDecor, kSimple},
    {"decor0_drainage0", kTypeDecor, kSimple},   {"decor0_drainage1", kTypeDecor, kSimple},
    {"house_water", kTypeDecor, kSimple},        {"sawmill_water", kTypeDecor, kSimple},
    {"decor0_flowerbed", kTypeDecor, kSimple},   {"decor0_pool", kTypeDecor, kSimple},
    {"decor0_bench", kTypeDecor, kSimple},       {"decor_road_barrier", kTypeDecor, kAnim},
    {"decor_traffic0", kTypeDecor, kSimple},     {"decor_traffic1", kTypeDecor, kSimple},
    {"decor_traffic2", kTypeDecor, kAnim},       {"swarm0", kTypeDecor, kSimple},
    {"oil_slick", kTypeDecor, kSimple},          {"decor_barrier%i", kTypeDecor, kSimple, 0, 4},
    {"decor5_snowman", kTypeDecor, kAnim},
};

// The bounds may reach past the sprites that exist, since a number without an icon yields no cell.
// A new tree sprite numbered within the bounds therefore appears without a change here.
constexpr tPaletteRow kTrees[] = {
    {"decor0_tree%i", kTypeDecor, kTree, 0, 20},     {"decor1_tree%i", kTypeDecor, kTree, 0, 20},
    {"decor2_tree%i", kTypeDecor, kTree, 0, 20},     {"decor3_tree%i", kTypeDecor, kTree, 0, 20},
    {"decor4_tree%i", kTypeDecor, kTree, 0, 20},     {"decor5_tree0", kTypeDecor, kTree},
    {"decor0_treewater%i", kTypeDecor, kTree, 0, 3},
};

constexpr tPaletteRow kGrass[] = {
    {"decor0_grass%i", kTypeDecor, kTree, 0, 19}, {"decor1_grass%i", kTypeDecor, kTree, 0, 19},
    {"decor2_grass%i", kTypeDecor, kTree, 0, 19}, {"decor3_grass%i", kTypeDecor, kTree, 0, 19},
    {"decor4_grass%i", kTypeDecor, kTree, 0, 19}, {"decor_marsh%i", kTypeDecor, kTree, 0, 2},
};

// The three numbered decor families differ in their parameter: kTree, kSimple and kAnim in turn. A
// sprite's name prefix thus decides how its decoration is set up, and moving a sprite to another
// family means renaming it.
constexpr tPaletteRow kDecor0[] = {{"decor_0_%i", kTypeDecor, kTree, 0, 19}};
constexpr tPaletteRow kDecor1[] = {{"decor_1_%i", kTypeDecor, kSimple, 0, 19}};
constexpr tPaletteRow kDecor2[] = {{"decor_2_%i", kTypeDecor, kAnim, 0, 19}};
// Stickers are placed as kTypeBonus, not as decoration, so the whole palette is empty while the
// factory makes no bonuses.
constexpr tPaletteRow kStickers[] = {{"sticker_%i", kTypeBonus, kSame, 0, 19}};

constexpr tPaletteRow kTunnels[] = {
    {"307_tunnel", kTypeDecor, kSimple},  {"103_tunnel", kTypeDecor, kSimple},
    {"206_tunnel0", kTypeDecor, kSimple}, {"206_tunnel1", kTypeDecor, kSimple},
    {"209_tunnel", kTypeDecor, kSimple},  {"407_tunnel", kTypeDecor, kSimple},
    {"408_tunnel", kTypeDecor, kSimple},
};

// Every cell is a command of type 0 and passes the type filter whatever the factory makes. None of
// these commands names a palette.
constexpr tPaletteRow kLevels[] = {
    {"editor_prev", 0, "level_prev"},       {"editor_next", 0, "level_next"},
    {"editor_level_down", 0, "level_down"}, {"editor_level_up", 0, "level_up"},
    {"editor_level_del", 0, "level_clear"},
};

// The first column is the command that opens the palette and must match the third column of a type
// 0 cell in kTop. A new palette needs both: without the cell nothing in these tables leads to it.
// The flag is false only for the top palette and "swarm". The row tables have to be declared
// above, since this constant is built from them.
constexpr tPalette kPalettes[] = {
    {kEditorPalette, false, kTop}, {"res", true, kResources},        {"build", true, kBuildings},
    {"man", true, kPeople},        {"swarm", false, kSwarms},        {"barrier", true, kBarriers},
    {"helicopter", true, kAir},    {"boat", true, kBoats},           {"offroad", true, kOffroad},
    {"kennel", true, kKennel},     {"train", true, kTrains},         {"particles", true, kParticles},
    {"water", true, kWater},       {"decor_road", true, kRoadDecor}, {"decor0", true, kTrees},
    {"decor2", true, kGrass},      {"decor_0", true, kDecor0},       {"decor_1", true, kDecor1},
    {"decor_2", true, kDecor2},    {"sticker", true, kStickers},     {"back_ex", true, kTunnels},
    {"level", true, kLevels},
};

}  // namespace

// Used by ShowLevelPalette as the filter for cells. The answer depends on the order of the type
// constants: a type numbered below kTypeBuild is accepted without asking the factory, so a new
// game type must not be given a lower number.
bool IsPlaceableType(int iType) {
  if (iType < kTypeBuild) return true;  // commands and the scene's own types come before the game's
  const std::span<const tLevelObjectClass> classes = GetLevelObjectClasses();
  // Being listed is not enough: a class entry with a null m_pCreate can't be made, and its cells
  // stay hidden.
  return std::any_of(classes.begin(), classes.end(), [iType](const tLevelObjectClass& entry) {
    return entry.m_iType == iType && entry.m_pCreate != nullptr;
  });
}

// The palettes and the filter are fixed here, so the caller supplies only the scene and the
// command. A false result lets it treat the command as something other than a palette.
bool ShowLevelPalette(cBaseWidget& scene, const std::string& sCommand) {
  return ShowPalette(scene, kPalettes, sCommand, IsPlaceableType);
}
