#include "game/screens/extras/StartingResourceItemCtrl.h"

#include "engine/render/Font.h"
#include "engine/script/Script.h"
#include "engine/util/Format.h"
#include "game/screens/extras/ItemText.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;  // ARGB
// The row is twice as high as a heap: the heaps stand in its upper half and their amounts under them.
constexpr float kHeapRaise = 9.0f;  // units the heaps stand above the row's middle
constexpr float kTextDy = 2.0f;     // the amounts' lower edge above the row's lower edge
constexpr const char* kFont = "ArialRegular18";

// One resource of the row: its heap, its global, where the heap stands from the row's left edge and
// middle, and where its amount is centred from the row's centre.
struct tResourceColumn {
  const char* m_pSprite;
  const char* m_pGlobal;
  float m_fX, m_fDy;
  float m_fTextDx;
};

constexpr tResourceColumn kColumns[kGuideResourceCount] = {
    {"wood_big", "start_wood", 80.0f, 0.0f, -170.0f},    {"food_big", "start_food", 180.0f, -5.0f, -70.0f},
    {"gas_big", "start_gas", 280.0f, -3.0f, 30.0f},      {"money_big", "start_money", 380.0f, 0.0f, 130.0f},
    {"boneres_big", "start_bone", 480.0f, 3.0f, 230.0f},
};

}  // namespace

cStartingResourceItemCtrl::cStartingResourceItemCtrl() {
  for (int i = 0; i < kGuideResourceCount; ++i) {
    m_aHeaps[i].Set(kColumns[i].m_pSprite, cFrameAnim::kLoop, true);
    m_aTexts[i] = qel::Format("%i", qel::cScript::GetInt(kColumns[i].m_pGlobal, 0));
  }
  const tSpriteInfoEx& wood = m_aHeaps[0].m_Info;
  SetSize(0.0f, wood.m_iFrameCount > 0 && wood.m_pSizes ? 2.0f * wood.m_pSizes[0].y : 0.0f);
}

void cStartingResourceItemCtrl::Update(float fSeconds) {
  for (cAnimSprite& heap : m_aHeaps) heap.m_Anim.Update(fSeconds);
}

void cStartingResourceItemCtrl::Draw(qel::cSpriteBatch& batch) const {
  const qel::tFloatRect rect = GetRect();
  const float fMiddle = rect.m_fY + rect.m_fHeight * 0.5f;
  const qel::cFont* pFont = qel::cFont::Find(kFont);
  for (int i = 0; i < kGuideResourceCount; ++i) {
    const tResourceColumn& column = kColumns[i];
    DrawSpriteFrame(m_aHeaps[i], &batch, {rect.m_fX + column.m_fX, fMiddle + kHeapRaise + column.m_fDy},
                    kWhite);
    DrawItemText(batch, pFont, rect, m_aTexts[i], column.m_fTextDx, kTextDy);
  }
}
