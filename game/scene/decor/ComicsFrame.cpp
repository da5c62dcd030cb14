/*
 * Shows a list of pictures one after another, using the animation's name as the only record of the
 * current place. SetPictures names the pictures by their index, and OnMessage reads that number
 * back to find the next one.
 */
#include "game/scene/decor/ComicsFrame.h"

#include "engine/render/SpriteBatch.h"
#include "engine/util/StringUtil.h"
#include "game/scene/BaseWidget.h"

void DrawEditorPanel(cObject& object, uint32_t uColour) {
  qel::cSpriteBatch* pBatch = object.GetScene() ? object.GetScene()->GetSpriteBatch() : nullptr;
  if (!pBatch) return;
  const rect r = object.GetFrameRect(-1);
  pBatch->AddQuad(nullptr, qel::kWholeTexture, {r.x, r.y, r.w, r.h}, uColour);
}

int cComicsFrame::GetType() const { return kTypeComicsFrame; }

bool cComicsFrame::IsKindOf(int iType) const { return iType == kTypeComicsFrame || cObject::IsKindOf(iType); }

void cComicsFrame::SetPictures(const std::string& sList) {
  // Without this, a shorter list would leave the old pictures with higher numbers, and stepping
  // would run on into them.
  ClearSprites();
  const std::vector<std::string> vAreas = qel::SplitString(sList, ";");
  for (size_t i = 0; i < vAreas.size(); ++i) AddSprite(std::to_string(i), vAreas[i]);
  SetAnimation("0", cFrameAnim::kStopped);
}

int cComicsFrame::OnMessage(int iMessage, tMessageParam) {
  if (iMessage != kMsgComicStep) return 0;
  const std::string sNext = std::to_string(qel::StrToInt(GetAnimationName().c_str()) + 1);
  // From "1" the next name is "2"; when it does not exist, the current picture stays.
  if (!HasAnimation(sNext)) return 1;
  SetAnimation(sNext, cFrameAnim::kStopped);
  return 0;
}

rect cComicsFrame::GetFrameRect(int iFrame) const {
  if (GetSprite()) return cObject::GetFrameRect(iFrame);
  const vec2 position = GetDrawPosition();
  return {position.x - kEmptySide / 2.0f, position.y - kEmptySide / 2.0f, kEmptySide, kEmptySide};
}

void cComicsFrame::DrawPass2() { DrawEditorPanel(*this, kEditorColour); }
