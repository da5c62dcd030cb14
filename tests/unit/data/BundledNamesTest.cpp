// Every name that the bundled data or the game's code gives a sprite, a sound, a text, a texture, a
// font, a particle preset or a window's control is there once the game has loaded its data as it
// does at start-up, and the game starts, lays out every window and plays every shipped level without
// a warning.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <tuple>
#include <sstream>
#include <string>
#include <vector>

#include "engine/gui/FindControl.h"
#include "engine/gui/Locale.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/sound/SoundManager.h"
#include "engine/util/Format.h"
#include "game/scene/SpriteAreas.h"
#include "game/scene/particles/ParticlesInfo.h"
#include "game/screens/extras/ExtrasState.h"
#include "game/startup/GameWindows.h"
#include "tests/unit/screens/GameScreensFixture.h"

namespace {

namespace fs = std::filesystem;
using screenstest::GameScreensFixture;

constexpr int kLevelStartFrames = 300;  // frames a level may take to reach play
constexpr int kLevelPlayFrames = 90;    // frames each level then plays
constexpr int kNumberedControls = 3;    // controls the code numbers from 0: task lines, bonus gauges

// Names the code builds from a format and a number, with the numbers it uses.
struct tNameSeries {
  const char* m_pFormat;
  int m_iFirst;
  int m_iLast;
};
constexpr tNameSeries kSoundSeries[] = {
    {"level_done%i", 1, 3},                                  // the results by the stars earned
    {"level_finish_joy%i", 0, 3},                            // the cheer when a level is won
    {"explosion%i", 0, 2},        {"salute_quiet%i", 0, 2},  // the finish's rockets
    {"meteor_fall%i", 0, 3},      {"meteor_explosion%i", 0, 3},
    {"salute%i", 0, 2},                                   // a finished building's fireworks
    {"man_joy%i", 0, 1},          {"woman_joy%i", 0, 1},  // a rescued man's or woman's joy
    {"firefighter_out%i", 0, 1},  {"medic_out%i", 0, 1},  // the service units leaving their bases
    {"marauder_out%i", 0, 1},                             // a marauder driven out of a building
};
constexpr tNameSeries kSpriteSeries[] = {
    {"map_star%i", 0, 2},    // a map point's stars
    {"map_select%i", 0, 1},  // its rings
    {"map_water%i", 0, 1},   // the map's water layers
};
// Names the code numbers that are neither sounds nor sprite areas, or whose data comes with later work.
const std::set<std::string> kOtherNumberedNames = {
    "credits%i",
    "x%i",  // texts: the credits' lines, read up to an absent one
    "star%i",
    "line%i",
    "bonus%i",
    "btBuyItem%i",
    "freeze%i",
    "hide%i",  // controls of the layouts
    "bonus_item_coeff%i",
    "bonus_group_coeff%i",  // the shop's coefficients, globals of the script
    "loading_image%i",
    "_background%i",
    "_%i",            // textures read up to the first one missing
    "node_person%i",  // a person's way points, read up to the first one missing
    "rescuedog_run%i",
    "rescuedog%i",  // the rescue dog comes with the service units
    "wait%i",       // an animal's own names of its idle animations, bound to its kind's sprites
    "artconcept_%i",
    "stickericon%i",
    "nostickericon%i",
    "persicon%i",
    "persimage%i",    // the bonus content
    "artpreview_%i",  // the art preview's texture, made from the chosen picture
    "soundtrack%i",
    "persdesctext%i",  // the bonus content's texts, read up to the first "<.>"
    "decor_barrier%i",
    "decor_marsh%i",
    "goaf_%i",
    "swarm%i",
    "sticker_%i",  // the level editor's palette cells, whose art comes with the objects
    "map_bridge%i",
    "map_cloud%i",
    "map_tree%i",  // the map editor's
    "menu_layer%i",
    "menu_man%i",  // the menu scene editor's
};

// Names whose data comes with the work on the world map and the achievements.
const std::set<std::string> kNamesOfOtherWork = {
    "map_finished", "map_pt", "map_ready", "map_star", "map_point_open", "achieve_003",
};

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The text of every file under the folder whose name ends in one of the extensions.
std::string ReadTree(const fs::path& folder, const std::vector<std::string>& vExtensions) {
  std::vector<fs::path> vFiles;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string sExt = entry.path().extension().string();
    if (entry.is_regular_file() && std::find(vExtensions.begin(), vExtensions.end(), sExt) != vExtensions.end())
      vFiles.push_back(entry.path());
  }
  std::sort(vFiles.begin(), vFiles.end());
  std::string sText;
  for (const fs::path& file : vFiles) sText += ReadText(file) + "\n";
  return sText;
}

// The first group of every match of each pattern; names built from a format are left out.
std::set<std::string> Collect(const std::string& sText, const std::vector<std::string>& vPatterns) {
  std::set<std::string> names;
  for (const std::string& sPattern : vPatterns) {
    const std::regex pattern(sPattern);
    for (auto it = std::sregex_iterator(sText.begin(), sText.end(), pattern); it != std::sregex_iterator(); ++it) {
      const std::string sName = (*it)[1].str();
      if (sName.find('%') == std::string::npos && !kNamesOfOtherWork.contains(sName)) names.insert(sName);
    }
  }
  return names;
}

// The values of the code's named text constants that the calls name by constant.
std::set<std::string> CollectConstants(const std::string& sCode, const std::string& sCallPattern) {
  std::set<std::string> names;
  for (const std::string& sConstant : Collect(sCode, {sCallPattern})) {
    for (const std::string& sName : Collect(sCode, {"\\b" + sConstant + " = \"([^\"]+)\""})) names.insert(sName);
  }
  return names;
}

void AddSeries(std::set<std::string>& names, const tNameSeries& series) {
  for (int i = series.m_iFirst; i <= series.m_iLast; ++i) names.insert(qel::Format(series.m_pFormat, i));
}

// The stems of names that the code makes from a stem and a number, each as "stem%i": format texts,
// stems joined to a number, and the stems that the players of variants complete with one (a salute's
// rockets, the meteors' sounds).
std::set<std::string> NumberedStems(const std::string& sCode) {
  std::set<std::string> stems;
  const auto add = [&](const char* pPattern, const char* pSuffix) {
    const std::regex pattern(pPattern);
    for (auto it = std::sregex_iterator(sCode.begin(), sCode.end(), pattern); it != std::sregex_iterator();
         ++it)
      stems.insert((*it)[1].str() + pSuffix);
  };
  add("\"([a-z_]+%i)\"", "");
  add("\"([a-z_]+)\" \\+ std::to_string\\(", "%i");
  add("PlayVariant\\(\"([a-z_]+)\"\\)", "%i");
  add("AddSalute\\([^;]*\"([a-z_]+)\"", "%i");
  return stems;
}

bool HasSprite(const std::string& sName) { return GetSpriteAreas().GetSpriteInfoEx(sName, false).m_iFrameCount > 0; }
bool HasSound(const std::string& sName) { return qel::g_pSoundManager->FindSoundBuffer(sName) != 0; }
bool HasText(const std::string& sKey) { return !qel::GetLocaleString(sKey).empty(); }
bool HasTexture(const std::string& sName) { return qel::FindTexture(sName) != nullptr; }
bool HasFont(const std::string& sName) { return qel::cFont::Find(sName) != nullptr; }
bool HasPreset(const std::string& sName) { return GetParticlePresets().Find(sName) != nullptr; }

// The names that fail the check, one a line; empty when all are there.
template <class tCheck>
std::string Missing(const std::set<std::string>& names, tCheck check) {
  std::string sMissing;
  for (const std::string& sName : names)
    if (!check(sName)) sMissing += sName + "\n";
  return sMissing;
}

class BundledNames : public GameScreensFixture {
 protected:
  static std::string Code() { return ReadTree(fs::path(BRIMWALD_DATA) / ".." / "game", {".cpp", ".h"}); }
  static std::string Layouts() { return ReadTree(fs::path(BRIMWALD_DATA) / "gui", {".lua"}); }
  std::string Warnings() const { return (*m_pLog)->Warnings(); }
};

TEST_F(BundledNames, TheGameStartsAndLaysOutEveryWindowWithoutAWarning) {
  EXPECT_EQ(Warnings(), "");
  for (const tGameWindow& window : GetGameWindows()) EXPECT_NE(Window(window.m_pName), nullptr) << window.m_pName;
}

TEST_F(BundledNames, EveryNameTheLayoutsGiveIsInTheData) {
  const std::string sLayouts = Layouts();
  EXPECT_EQ(Missing(Collect(sLayouts, {"setCtrlTexture\\(\\w+, '([^']+)'"}), HasTexture), "");
  EXPECT_EQ(Missing(Collect(sLayouts, {"setCtrlFont\\(\\w+, '([^']+)'"}), HasFont), "");
  EXPECT_EQ(Missing(Collect(sLayouts, {"'(\\[\\w+\\])'"}), HasText), "");
}

TEST_F(BundledNames, EverySoundTheCodeNamesIsInTheData) {
  const std::string sCode = Code();
  std::set<std::string> sounds = Collect(sCode, {"(?:PlaySoundOnce|PlayObjectSound)\\(\"([^\"]+)\""});
  sounds.merge(CollectConstants(sCode, "(?:PlaySoundOnce|PlayObjectSound)\\((k\\w+)\\)"));
  for (const tNameSeries& series : kSoundSeries) AddSeries(sounds, series);
  EXPECT_EQ(Missing(sounds, HasSound), "");
}

// A stem the code numbers is listed with the numbers it takes, so that the data check covers them (or
// is named as no sound or sprite): a new one fails here until it is.
TEST_F(BundledNames, EveryNameTheCodeNumbersIsChecked) {
  std::set<std::string> listed = kOtherNumberedNames;
  for (const tNameSeries& series : kSoundSeries) listed.insert(series.m_pFormat);
  for (const tNameSeries& series : kSpriteSeries) listed.insert(series.m_pFormat);
  std::string sUnlisted;
  for (const std::string& sStem : NumberedStems(Code()))
    if (!listed.contains(sStem)) sUnlisted += sStem + "\n";
  EXPECT_EQ(sUnlisted, "");
}

TEST_F(BundledNames, EverySpriteTheCodeNamesIsInTheData) {
  const std::string sCode = Code();
  std::set<std::string> sprites =
      Collect(sCode, {"AddSprite\\([^,()]+, \"([^\"]+)\"", "\\bk\\w*(?:Sprite|Area)\\w* = \"([^\"]+)\"",
                      "GetSpriteInfoEx\\(\"([^\"]+)\"", "\\.Set\\(\"([^\"]+)\", cFrameAnim",
                      "Flight\\(\\)\\.Start\\(\"([^\"]+)\""});
  for (const tNameSeries& series : kSpriteSeries) AddSeries(sprites, series);
  EXPECT_EQ(Missing(sprites, HasSprite), "");
}

TEST_F(BundledNames, EveryTextAndPresetTheCodeNamesIsInTheData) {
  const std::string sCode = Code();
  EXPECT_EQ(Missing(Collect(sCode, {"GetLocaleString\\(\"([^\"]+)\""}), HasText), "");
  EXPECT_EQ(Missing(Collect(sCode, {"Presets\\(\\)\\.Get\\(\"([^\"]+)\"", "LoadPreset\\(\"([^\"]+)\""}), HasPreset), "");
}

// The controls that the code looks up in a window by name, the numbered ones with each number.
TEST_F(BundledNames, EveryControlTheCodeLooksUpInAWindowIsInItsLayout) {
  const std::string sCode = Code();
  const std::regex lookup("FindControl\\((k\\w+|\"\\w+\"), (?:qel::Format\\()?\"([^\"]+)\"");
  std::string sMissing;
  int iLookups = 0;
  for (auto it = std::sregex_iterator(sCode.begin(), sCode.end(), lookup); it != std::sregex_iterator(); ++it) {
    std::string sWindow = (*it)[1].str();
    if (sWindow.front() == '"') {
      sWindow = sWindow.substr(1, sWindow.size() - 2);
    } else {
      const std::set<std::string> values = Collect(sCode, {"\\b" + sWindow + " = \"([^\"]+)\""});
      sWindow = values.empty() ? sWindow : *values.begin();
    }
    const std::string sControl = (*it)[2].str();
    std::set<std::string> controls;
    if (sControl.find('%') == std::string::npos) controls.insert(sControl);
    else AddSeries(controls, {sControl.c_str(), 0, kNumberedControls - 1});
    for (const std::string& sName : controls) {
      ++iLookups;
      if (!Window(sWindow) || !GetControl(Window(sWindow), sName)) sMissing += sWindow + "/" + sName + "\n";
    }
  }
  EXPECT_GT(iLookups, 0);
  EXPECT_EQ(sMissing, "");
}

// Levels added to the data folder later are played here as well.
TEST_F(BundledNames, EveryShippedLevelStartsAndPlaysWithoutAWarning) {
  const std::regex levelFile("level(\\d{3})\\.lvl");
  std::vector<int> vLevels;
  for (const auto& entry : fs::directory_iterator(fs::path(BRIMWALD_DATA) / "level")) {
    std::smatch match;
    const std::string sName = entry.path().filename().string();
    if (std::regex_match(sName, match, levelFile)) vLevels.push_back(std::stoi(match[1].str()));
  }
  std::sort(vLevels.begin(), vLevels.end());
  for (int iLevel : vLevels) {
    const std::string sBefore = Warnings();
    m_Garden.SetCurLevelIndex(iLevel);
    m_Garden.SwitchWidget("level", "menu");
    for (int i = 0; i < kLevelStartFrames && g_pLevel->GetMode() != kModePlay; ++i) Step();
    EXPECT_EQ(g_pLevel->GetMode(), kModePlay) << "level " << iLevel;
    EXPECT_EQ(m_Garden.GetCurLevelIndex(), iLevel);
    Step(kLevelPlayFrames);
    EXPECT_EQ(Warnings().substr(sBefore.size()), "") << "level " << iLevel;
    m_Garden.SwitchWidget("menu", "level");
    for (int i = 0; i < kLevelStartFrames && !IsFocused("menu"); ++i) Step();
  }
}

// Every level shipped has the icon and the picture the bonus content shows of it, drawn from the
// level rather than the locked picture of a level still to come: tools/extrasart makes them, and a
// scenario test checks that they are what it makes of the level files now.
TEST_F(BundledNames, EveryShippedLevelHasItsOwnIconAndPicture) {
  for (const char* pPrefix : {"lvlicon", "lvlimage"}) {
    // The places of the locked picture, which every level still to come shares in its atlas.
    std::set<std::tuple<const qel::cTexture*, float, float>> locked;
    std::vector<std::pair<std::string, std::tuple<const qel::cTexture*, float, float>>> vShipped;
    for (int i = 0; i < m_Garden.GetLevelCount(); ++i) {
      const std::string sSprite = pPrefix + GetGuideLevelId(i);
      const tSpriteInfoEx info = GetSpriteAreas().GetSpriteInfoEx(sSprite, false);
      ASSERT_EQ(info.m_iFrameCount, 1) << sSprite;
      const auto place = std::make_tuple(info.m_pTexture, info.m_pFrames[0].x, info.m_pFrames[0].y);
      if (fs::exists(fs::path(BRIMWALD_DATA) / "level" / qel::Format("level%03i.lvl", i)))
        vShipped.emplace_back(sSprite, place);
      else
        locked.insert(place);
    }
    for (const auto& [sSprite, place] : vShipped)
      EXPECT_FALSE(locked.contains(place)) << sSprite << " is the locked picture: run tools/extrasart levels";
  }
}

// Every level shipped has its page of the strategy guide described in every locale the game has.
TEST_F(BundledNames, EveryShippedLevelIsDescribedInTheGuide) {
  const fs::path guide = fs::path(BRIMWALD_DATA) / "texture" / "extra" / "guide";
  for (const auto& locale : fs::directory_iterator(guide)) {
    for (int i = 0; i < m_Garden.GetLevelCount(); ++i) {
      if (!fs::exists(fs::path(BRIMWALD_DATA) / "level" / qel::Format("level%03i.lvl", i))) continue;
      const std::string sFile = "lvldesc" + GetGuideLevelId(i) + ".lua";
      EXPECT_TRUE(fs::exists(locale.path() / sFile)) << locale.path().filename().string() << "/" << sFile;
    }
  }
}

}  // namespace
