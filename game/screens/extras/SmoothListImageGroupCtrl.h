#pragma once
// A row of up to three icons on backgrounds with captions under them (levels of the strategy guide,
// characters of the personages list); a click on an icon opens its page in the target window. A
// level that is still locked shows a lock and opens nothing.
#include <array>
#include <string>

#include "game/scene/anim/AnimSprite.h"
#include "game/screens/SmoothListItemCtrl.h"
#include "game/screens/extras/ItemPointer.h"

inline constexpr int kGroupIcons = 3;  // icons a row holds at most
inline constexpr const char* kLevelGuideWindow = "levelGuide";

class cSmoothListImageGroupCtrl : public cSmoothListItemCtrl {
 public:
  // The captions and icons of the entries the count leaves out are not drawn; the ignored text is
  // the one the builders pass after the icons.
  cSmoothListImageGroupCtrl(const std::string& sTarget, const std::string& sHover, const std::string& sFont,
                            const std::array<std::string, kGroupIcons>& aCaptions,
                            const std::array<std::string, kGroupIcons>& aIcons, const std::string& sIgnored,
                            int iCount, const std::string& sBackground);

  void Draw(qel::cSpriteBatch& batch) const override;
  bool HitTest(float x, float y) const override;
  void Update(float fSeconds) override;
  int OnMessage(int iMessage, uint32_t uParam, uint32_t uData) override;

  // The icon k stands at the row's centre plus this (x only).
  float IconOffset(int k) const;
  // The icon whose column holds x (x only, strictly), -1 for none.
  int PartAt(float x) const;
  int GetCount() const { return m_iCount; }
  const std::string& GetCaption(int k) const { return m_aCaptions[k]; }
  const tItemPointer& GetPointer() const { return m_Pointer; }

 private:
  bool IsLocked(int k) const;
  void Act(int iPart);

  std::string m_sTarget;
  std::string m_sFont;
  std::array<std::string, kGroupIcons> m_aCaptions;
  int m_iCount;
  cAnimSprite m_Background;
  cAnimSprite m_Hover;
  std::array<cAnimSprite, kGroupIcons> m_aIcons;
  cAnimSprite m_Lock;  // "lvliconlock"
  float m_fMargin = 0.0f;
  tItemPointer m_Pointer;
};
