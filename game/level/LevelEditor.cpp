// The level editor of the level scene: its commands (saving, browsing and reordering the levels,
// crowds, generated water and the palettes), its keys, the fix-ups of objects just placed, and the
// lines of the 4 : 3 area with the level's number and name.
#include "engine/render/Render.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/VirtualScreen.h"
#include "engine/sound/Sound.h"
#include "engine/util/Format.h"
#include "game/level/LevelPalettes.h"
#include "game/level/MagicWidget.h"
#include "game/objects/ObjectTypes.h"
#include "game/objects/buildings/Build.h"
#include "game/objects/buildings/BuildPlace.h"
#include "game/objects/hazards/Barrier.h"
#include "game/objects/items/Item.h"
#include "game/objects/people/Crowd.h"
#include "game/scene/SceneEditor.h"
#include "game/scene/SpriteAreas.h"
#include "game/scene/road/Road.h"
#include "game/shell/Middle.h"

namespace {
constexpr uint32_t kSafeAreaColour = 0xFF00FF00;  // green
// The edges of the 4 : 3 part of the virtual screen: 171 and 1195 units.
constexpr float kSafeAreaLeft = (kScreenWidth - kScreenHeight * qel::kNarrowAspect) * 0.5f;
// Mirrors the left edge about the middle of the screen: the lines stand at 171 and 1195, so 1024
// units lie between them.
constexpr float kSafeAreaRight = kScreenWidth - kSafeAreaLeft;
constexpr float kSafeAreaLine = 2.0f;  // units wide
constexpr vec2 kLevelNumberAt{940.0f, 638.0f};
constexpr vec2 kLevelNameAt{940.0f, 630.0f};
// Only the start of the command: one more character must follow and picks the sprite, see
// RunLevelCommand.
constexpr const char* kWaterCommand = "gen_water";
}  // namespace

// The base class draws first and gets the call even with a null batch; what is added here comes
// after it.
void cMagicWidget::DrawEditor(qel::cSpriteBatch* pBatch) {
  cLevelWidget::DrawEditor(pBatch);
  if (!pBatch) return;
  // Each line straddles its edge: at 171 with a width of 2 the quad runs from 170 to 172, over the
  // full height.
  for (const float x : {kSafeAreaLeft, kSafeAreaRight})
    pBatch->AddQuad(nullptr, qel::kWholeTexture,
                    {x - kSafeAreaLine * 0.5f, 0.0f, kSafeAreaLine, kScreenHeight}, kSafeAreaColour);
  if (GetEditorFlags() & kEditorInfo) {
    const int iIndex = g_pGameApplication ? g_pGameApplication->GetLevelIndex() : 0;
    DrawEditorText(pBatch, qel::Format("Level: %i", iIndex), kLevelNumberAt);
    DrawEditorText(pBatch, qel::Format("Name: '%s'", GetLevelName()), kLevelNameAt);
  }
  pBatch->Flush();
  pBatch->Clear();
}

// Only a command of type 0 is tried here; the && keeps RunLevelCommand from running for another
// type. Whatever it does not take goes to the base class unchanged, without this click sound.
int cMagicWidget::OnEditorCommand(int iType, const std::string& sCommand, int iIndex) {
  if (iType != 0 || !RunLevelCommand(sCommand)) return cLevelWidget::OnEditorCommand(iType, sCommand, iIndex);
  qel::PlaySoundOnce(kEditorClickSound);
  return 0;
}

// True means the command was taken, not that something changed: at the end of the list, or without
// an application, the cell still clicks. Only a name that ShowLevelPalette refuses as well gives
// false.
bool cMagicWidget::RunLevelCommand(const std::string& sCommand) {
  const int iIndex = g_pGameApplication ? g_pGameApplication->GetLevelIndex() : 0;
  if (sCommand == kCommandSave) {
    SaveLevelFiles();
  } else if (sCommand == "level_prev") {
    // At the first level the index stays 0, so the command saves that level and loads it again.
    BrowseLevel(iIndex > 0 ? iIndex - 1 : iIndex);
  } else if (sCommand == "level_next") {
    // The last index is the count less one: with 12 levels, 10 goes to 11 and 11 stays. Without an
    // application both values are 0 and the index stays too.
    const int iLast = g_pGameApplication ? g_pGameApplication->GetLevelCount() - 1 : 0;
    BrowseLevel(iIndex < iLast ? iIndex + 1 : iIndex);
  } else if (sCommand == "level_up" || sCommand == "level_down") {
    if (!g_pGameApplication) return true;
    const int iMoved = sCommand == "level_up" ? g_pGameApplication->MoveLevelUp(iIndex)
                                              : g_pGameApplication->MoveLevelDown(iIndex);
    // The moved level has a new place in the list, so both indices take the one the move returned;
    // otherwise they would point at the level it traded places with.
    g_pGameApplication->SetLevelIndex(iMoved);
    g_pGameApplication->SetCurLevelIndex(iMoved);
  } else if (sCommand == "level_clear") {
    // The cell only clicks: a level is emptied by removing its objects, never by one press.
  } else if (sCommand == "crowd") {
    CreateCrowd();
  } else if (sCommand.starts_with(kWaterCommand) &&
             sCommand.size() == std::string(kWaterCommand).size() + 1) {
    // The size test leaves exactly one character after the prefix: "gen_water2" lays the sprite
    // "water2", while "gen_water" and "gen_water12" fall through to the palettes.
    GenerateWater("water" + sCommand.substr(std::string(kWaterCommand).size()));
  } else {
    return ShowLevelPalette(*this, sCommand);
  }
  return true;
}

void cMagicWidget::SaveLevelFiles() {
  // A level that did not load whole keeps its bytes; the others are written all the same.
  const bool bKept = !SaveCurrentLevel() && IsLoadDamaged();
  // The scene's level is saved before this call writes the list, so the write includes the latest
  // edits. Without an application nothing is written and no failure is shown.
  const bool bWritten = g_pGameApplication && g_pGameApplication->SaveLevels();
  if (g_pGameApplication && (bKept || !bWritten)) g_pGameApplication->ShowEditorSaveFailure();
}

// The save comes first because it takes no index: it must run while the level being left is still
// the current one. The new index is then set before the level starts and the scene goes into its
// loading mode.
void cMagicWidget::BrowseLevel(int iIndex) {
  SaveCurrentLevel();
  SetReturnToEditor(true);
  if (g_pGameApplication) g_pGameApplication->SetCurLevelIndex(iIndex);
  StartLevel(iIndex);
  SetMode(kModeLoading);
}

// Tiles the whole scene with decor objects the size of the sprite's first frame. Nothing laid
// earlier is removed, so a second run puts another set of tiles over the first.
void cMagicWidget::GenerateWater(const std::string& sSprite) {
  const tSpriteInfoEx sprite = GetSpriteAreas().GetSpriteInfoEx(sSprite, false);
  // A sprite without frames has no first offset or size to read below.
  if (sprite.m_iFrameCount == 0) return;
  const int iOffsetX = static_cast<int>(sprite.m_pOffsets[0].x);
  const int iOffsetY = static_cast<int>(sprite.m_pOffsets[0].y);
  const int iWidth = static_cast<int>(sprite.m_pSizes[0].x);
  const int iHeight = static_cast<int>(sprite.m_pSizes[0].y);
  // Sizes are cut to whole units, so a frame narrower than one unit becomes 0; the loops below
  // step by these values and would never end.
  if (iWidth <= 0 || iHeight <= 0) return;
  const vec2 size = GetCamera().GetSceneSize();
  // The bounds are inclusive: a scene 1024 wide with tiles of 256 gets columns at 0, 256, 512, 768
  // and 1024, so the far edge is covered even when the frame's offset is negative.
  for (int x = 0; static_cast<float>(x) <= size.x; x += iWidth) {
    for (int y = 0; static_cast<float>(y) <= size.y; y += iHeight) {
      cObject* pTile = CreateObject(kTypeDecor, 0);
      // Tiles already created stay in the level when creation fails midway.
      if (!pTile) return;
      pTile->SetKind("anim=" + sSprite);
      MoveToLayer(pTile, kGroundLayer);
      pTile->SetPosition(static_cast<float>(x + iOffsetX), static_cast<float>(y + iOffsetY));
    }
  }
}

void cMagicWidget::OnEditorKey(int iKey) {
  switch (iKey) {
    case qel::kKeyTab:
      // Tab reaches the base class before the save and restart, while R reaches it after them; the
      // return below keeps Tab from being handled twice.
      cLevelWidget::OnEditorKey(iKey);
      SaveCurrentLevel();
      StartLevel();
      return;
    case 'R':
      SaveCurrentLevel();
      StartLevel();
      break;
    case 'B':
      for (cObject* pObject : FindObjectsByType(kTypeBarrier, -1)) {
        auto* pBarrier = dynamic_cast<cBarrier*>(pObject);
        // Barriers that are more than an effect keep running theirs.
        if (pBarrier && pBarrier->IsEffectOnly()) pBarrier->StopEffects();
      }
      break;
    case 'P':
      for (cObject* pObject : FindObjectsByType(kTypeRoad, -1)) {
        if (auto* pRoad = dynamic_cast<cRoad*>(pObject)) pRoad->SetVisible(!pRoad->IsVisible());
      }
      break;
    case 'Q':
      // Only the first object of the selection is turned back to 0, however many are selected.
      if (!GetSelection().empty()) GetSelection().front()->SetAngle(0.0f);
      break;
    default:
      break;
  }
  cLevelWidget::OnEditorKey(iKey);
}

void cMagicWidget::OnEditorMouseDown(int iButton) {
  // The base class must handle the press first: the last object of the selection is then taken as
  // the one just placed.
  cLevelWidget::OnEditorMouseDown(iButton);
  if (GetSelection().empty()) return;
  cObject* pLast = GetSelection().back();
  // Both tests are needed: the armed type tells what is being placed, and the object's own kind
  // guards against a selection that ends with something else.
  if (GetArmedType() == kTypeItem && pLast->IsKindOf(kTypeItem)) BindPlacedItem(pLast);
  if (GetArmedType() == kTypeNode && pLast->IsKindOf(kTypeNode)) BindPlacedNode(pLast);
}

// Ties the item to the first holder whose frame contains its draw position, by taking the holder's
// id as its group. An item placed outside every holder keeps the group it had.
void cMagicWidget::BindPlacedItem(cObject* pObject) {
  auto* pItem = dynamic_cast<cItem*>(pObject);
  if (!pItem) return;
  const vec2 point = pItem->GetDrawPosition();
  const tObjectList vHolders =
      FindObjectsByTypes({kTypeBuild, kTypeRailwayStation, kTypeBuildPlace, kTypePlaneDeliveryPlace}, -1);
  for (cObject* pHolder : vHolders) {
    if (!pHolder->GetFrameRect().Contains(point)) continue;
    pItem->SetGroup(pHolder->GetId());
    // Building places and buildings also keep their items themselves; a station or a plane's
    // delivery place is linked by the group alone.
    if (auto* pPlace = dynamic_cast<cBuildPlace*>(pHolder))
      pPlace->AddItem(pItem);
    else if (auto* pBuild = dynamic_cast<cBuild*>(pHolder))
      pBuild->AddItem(pItem);
    return;
  }
}

// A new crowd of its own group whose area runs through the selected nodes.
void cMagicWidget::CreateCrowd() {
  // The crowd is created even when no node is selected; it then has nothing bound to it.
  auto* pCrowd = dynamic_cast<cCrowd*>(CreateObject(kTypeCrowd, 0));
  if (!pCrowd) return;
  pCrowd->SetGroup(pCrowd->GetId());
  for (cObject* pObject : GetSelection())
    if (pObject->IsKindOf(kTypeNode)) pCrowd->Bind(pObject);
}

// A node placed inside crowd areas becomes the centre of each; its group is the last one's.
void cMagicWidget::BindPlacedNode(cObject* pNode) {
  const vec2 point = pNode->GetDrawPosition();
  for (cObject* pObject : FindObjectsByType(kTypeCrowd, -1)) {
    auto* pCrowd = static_cast<cCrowd*>(pObject);
    if (!pCrowd->IsInArea(point)) continue;
    pNode->SetTag(cCrowd::kCentreTag);
    // Overwritten on each match: inside the areas of groups 12 and then 15 the node ends in 15,
    // though both crowds have it as their centre.
    pNode->SetGroup(pCrowd->GetGroup());
    pCrowd->SetCentre(pNode);
  }
}
