// The first level and a later one of the first chapter in play on the OpenGL device: the game started
// on the bundled data, the level opened from the menu and played a few seconds by the scripted
// player, then the frame with the level's interface, where every building shows. With
// QEL_CHAPTER_SCREENSHOTS set to a folder the pictures are also written there ("level600.png", ...).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/objects/ObjectTypes.h"
#include "tests/gl/GameGlFixture.h"
#include "tests/support/ScriptedPlayer.h"

namespace qel::test {
namespace {

struct tShot {
  int m_iIndex;   // the level's index
  int m_iFrames;  // frames of play before the picture
};

class GlChapterLevel : public GlGameFixture, public ::testing::WithParamInterface<tShot> {};

TEST_P(GlChapterLevel, DrawsTheLevelInPlay) {
  ASSERT_TRUE(IsFocused("menu"));
  m_pGarden->SetCurLevelIndex(GetParam().m_iIndex);
  OpenLevel();
  ASSERT_EQ(g_pLevel->GetMode(), kModePlay);
  // A first frame gives the particle effects the axes they build their quads along, as play does.
  DrawFrame();
  cScriptedPlayer player(*g_pLevel);
  for (int i = 0; i < GetParam().m_iFrames; ++i) {
    player.PlaceOrders();
    m_pGame->Update(kFixedStep);
  }
  ASSERT_EQ(g_pLevel->GetFinishFlags(), 0);  // still in play
  // A drawn frame gives the weather's particles the view they are built in on the next step.
  DrawFrame();
  m_pGame->Update(kFixedStep);
  DrawFrame();
  const std::string sName = "level" + g_pLevel->GetLevelName() + ".png";
  Save(m_Folder / sName);
  if (const char* pFolder = std::getenv("QEL_CHAPTER_SCREENSHOTS")) Save(std::string(pFolder) + "/" + sName);
  EXPECT_GT(player.GetOrders(), 0);
  // Every building, those put up during play too, shows over the ground of the bottom-left corner.
  const tRgb ground = Pixel(4, 4);
  for (cObject* pBuilding : g_pLevel->FindObjectsByType(kTypeBuild, -1)) {
    const rect frame = pBuilding->GetFrameRect();
    int iShown = 0;
    for (int y = static_cast<int>(frame.y); y < static_cast<int>(frame.y + frame.h); ++y)
      for (int x = static_cast<int>(frame.x); x < static_cast<int>(frame.x + frame.w); ++x) {
        const tRgb pixel = Pixel(x, y);
        iShown += pixel.r != ground.r || pixel.g != ground.g || pixel.b != ground.b;
      }
    EXPECT_GT(iShown, static_cast<int>(frame.w * frame.h) / 3) << pBuilding->GetKind();
  }
}

std::string LevelName(const ::testing::TestParamInfo<tShot>& shot) {
  return "Level" + std::to_string(600 + shot.param.m_iIndex);
}

INSTANTIATE_TEST_SUITE_P(FirstChapter, GlChapterLevel, ::testing::Values(tShot{0, 150}, tShot{7, 450}),
                         LevelName);
// The people in danger and the fire: early on, with the fires burning and the crew on its way.
INSTANTIATE_TEST_SUITE_P(PeopleAndFire, GlChapterLevel,
                         ::testing::Values(tShot{10, 90}, tShot{11, 240}, tShot{12, 60}, tShot{13, 60},
                                           tShot{14, 120}, tShot{15, 90}, tShot{16, 90}, tShot{17, 740},
                                           tShot{18, 600}, tShot{19, 2800}),
                         LevelName);
// Night, cold, weather, disasters, raiders, machines and animals; the starfall striking a fallen tree,
// and the fog over one half of the moor with the other half clear.
INSTANTIATE_TEST_SUITE_P(Hazards, GlChapterLevel,
                         ::testing::Values(tShot{20, 600}, tShot{21, 450}, tShot{22, 120}, tShot{23, 870},
                                           tShot{24, 330}, tShot{25, 900}, tShot{26, 1090}, tShot{27, 1700},
                                           tShot{28, 520}, tShot{29, 1100}, tShot{30, 300}, tShot{40, 2900},
                                           tShot{44, 600}),
                         LevelName);
// The boats, the helicopter, the rescue dog and the off-road vehicle out on their first trips.
INSTANTIATE_TEST_SUITE_P(BoatsAndRescue, GlChapterLevel,
                         ::testing::Values(tShot{31, 1150}, tShot{32, 900}, tShot{33, 300}, tShot{34, 300},
                                           tShot{35, 900}),
                         LevelName);
// The planes and the trains: the plane over the drop zone, the medicine's alarm, the train on its way,
// the people boarding the train at the halt, the plane landing on the lit runway at night.
INSTANTIATE_TEST_SUITE_P(PlanesAndTrains, GlChapterLevel,
                         ::testing::Values(tShot{41, 750}, tShot{42, 420}, tShot{43, 600}, tShot{45, 400},
                                           tShot{46, 1590}, tShot{47, 650}, tShot{48, 1200}, tShot{49, 1150}),
                         LevelName);
// The crane's bridges, the gas taps and the off-road vehicle: the crane at work, the clouds, the loads.
INSTANTIATE_TEST_SUITE_P(CraneAndTaps, GlChapterLevel,
                         ::testing::Values(tShot{36, 900}, tShot{37, 300}, tShot{38, 600}, tShot{39, 450}),
                         LevelName);
// The bonus levels: the police on their way to the marauders, the dog after the snakes, the night
// over the frozen pass, the train and the fire by the line, the dog swimming out into the river, the
// signal fires lit in the mountain night, the shaking town as an aftershock throws its houses down,
// the pumps draining the valley's roads in the rain, the medics on the ridge, the burning wood by the
// halt, the firefighters at the warehouse on the quay in the rain, the plane on the snowfield strip
// at night, the off-road vehicles in the mud past the raised bridge over the gorge, the police after
// the raiders in the snowy village at night and the firefighters in the two burning woods by the line
// while the station goes up; the firefighters in the wood the animals fled into and the bonfires
// fed in the blizzard; the houses the falling stars set alight, the floating bridge being decked,
// and the old town's gas fires in the finale.
INSTANTIATE_TEST_SUITE_P(Bonus, GlChapterLevel,
                         ::testing::Values(tShot{50, 300}, tShot{51, 240}, tShot{52, 720}, tShot{53, 600},
                                           tShot{54, 1050}, tShot{55, 1200}, tShot{56, 1590}, tShot{57, 360},
                                           tShot{58, 960}, tShot{59, 240}, tShot{60, 450}, tShot{61, 1050},
                                           tShot{62, 1500}, tShot{63, 1710}, tShot{64, 930}, tShot{65, 750},
                                           tShot{66, 240}, tShot{67, 450}, tShot{68, 720}, tShot{69, 600}),
                         LevelName);

}  // namespace
}  // namespace qel::test
