// The level's queue of paid work orders and the display services its game objects use: the hint
// popup over an object, the work bar and the order sign.
#include <cmath>

#include "engine/render/SpriteBatch.h"
#include "game/level/LevelWidget.h"
#include "game/scene/anim/AnimSprite.h"
#include "game/scene/GameObject.h"

namespace {
constexpr float kStepsPerSecond = 30.0f;  // fixed steps in a second of play

// The frame from the corner at its own size, its width (on the screen and in the texture) cut to the
// fraction.
void AddFrameFromCorner(qel::cSpriteBatch& batch, const tSpriteInfoEx& sprite, int iFrame, vec2 corner,
                        float fFraction) {
  if (iFrame < 0 || iFrame >= sprite.m_iFrameCount || !sprite.m_pSizes) return;
  const vec2 size = sprite.m_pSizes[iFrame];
  AddSpriteFrame(batch, sprite, iFrame, {corner.x, corner.y, size.x * fFraction, size.y}, 0xFFFFFFFF,
                 fFraction);
}
}  // namespace

bool cLevelWidget::AddWorkOrder(cGameObject* pTarget, int iValue, int iUnitType, bool bFree) {
  if (!pTarget) return false;
  const cResources cost = bFree ? cResources() : pTarget->GetPrice();
  // The order keeps what was taken: a refused payment queues nothing.
  if (!bFree && !SpendResources(cost)) return false;
  m_bNoOrderYet = false;
  cWorkOrder& order = m_lWorkOrders.emplace_back(cWorkOrder{pTarget, iValue, nullptr, iUnitType, cost, bFree});
  pTarget->OnMessage(kMsgOrderQueued, reinterpret_cast<tMessageParam>(&order));
  return true;
}

void cLevelWidget::RemoveWorkOrder(const cWorkOrder& order) {
  const cWorkOrder copy = order;  // the order given may be one of those erased
  m_lWorkOrders.remove(copy);
}

void cLevelWidget::CancelWorkOrders() {
  for (auto it = m_lWorkOrders.begin(); it != m_lWorkOrders.end();) {
    if (!CanCancelWorkOrder(*it)) {
      ++it;
      continue;
    }
    // The unit lets go of the order (5110 to the unit) before the order is erased: nobody reads it
    // afterwards.
    if (it->m_pUnit) {
      it->m_pUnit->OnMessage(kMsgOrderWithdrawn, reinterpret_cast<tMessageParam>(&*it));
      it->m_pUnit = nullptr;
    }
    if (it->m_pTarget) it->m_pTarget->OnMessage(kMsgOrderWithdrawn, reinterpret_cast<tMessageParam>(&*it));
    const cResources refund = it->m_Cost;
    it = m_lWorkOrders.erase(it);
    if (!refund.IsZero()) AddResources(refund);
  }
}

void cLevelWidget::RemoveObject(cObject* pObject) {
  for (auto it = m_lWorkOrders.begin(); it != m_lWorkOrders.end();) {
    if (it->m_pTarget != pObject || it->m_pUnit) {
      ++it;
      continue;
    }
    const cResources refund = it->m_Cost;
    it = m_lWorkOrders.erase(it);
    if (!refund.IsZero()) AddResources(refund);
  }
  cBaseWidget::RemoveObject(pObject);
}

tPopupHandle cLevelWidget::ShowObjectText(const std::string& sText, cGameObject* pObject, float fSeconds) {
  if (!pObject) return kNoPopup;
  const std::string sShown = sText.empty() ? pObject->GetHint() : sText;
  pObject->CloseHint();
  if (sShown.empty()) return kNoPopup;
  // The popups are drawn on the screen: the anchor follows the camera.
  const tPopupHandle handle = AddPopupAt(sShown, SceneToScreen(GetPopupAnchor(pObject)));
  pObject->SetHintPopup(handle, static_cast<int>(-kStepsPerSecond * fSeconds));
  return handle;
}

void cLevelWidget::DrawProgressBar(vec2 point, float fProgress) {
  qel::cSpriteBatch* pBatch = GetSpriteBatch();
  if (!pBatch || !m_ProgressSprite.m_pTexture || m_ProgressSprite.m_iFrameCount < 1) return;
  const vec2 size = m_ProgressSprite.m_pSizes[0];
  const vec2 corner = point - size * 0.5f;
  AddFrameFromCorner(*pBatch, m_ProgressSprite, 0, corner, 1.0f);
  AddFrameFromCorner(*pBatch, m_ProgressSprite, 1, corner, fProgress);
}

bool cLevelWidget::HasOrderSign() const { return m_OrderSign.m_pTexture != nullptr && m_OrderSign.m_iFrameCount > 0; }

float cLevelWidget::GetOrderSignWidth() const { return HasOrderSign() ? m_OrderSign.m_pSizes[0].x : 0.0f; }

void cLevelWidget::DrawOrderSign(vec2 point) {
  qel::cSpriteBatch* pBatch = GetSpriteBatch();
  if (!pBatch || !HasOrderSign()) return;
  const int iFrame = m_OrderSignAnim.GetFrame();
  const vec2 offset = m_OrderSign.m_pOffsets[iFrame];
  AddFrameFromCorner(*pBatch, m_OrderSign, iFrame,
                     {std::floor(point.x - offset.x), std::floor(point.y - offset.y)}, 1.0f);
}
