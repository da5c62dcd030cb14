#pragma once
// An invisible named point (type 3) that scripts and objects find by name or attach as a child;
// only the editor shows it, as a small square coloured by whether it is attached or tagged.
#include "game/scene/Object.h"

class cNode : public cObject {
 public:
  static constexpr float kHalfSide = 6.0f;                 // units: the editor square around the point
  static constexpr uint32_t kAttachedColour = 0xFF000080;  // dark blue: attached to an owner
  static constexpr uint32_t kFreeColour = 0xFF800000;      // dark red: free, without a tag
  static constexpr uint32_t kTaggedColour = 0xFFFFFF00;    // yellow: free, with a tag

  explicit cNode(cBaseWidget* pScene);

  void Update() override;  // nothing: a node never changes by itself
  void UpdateBlend(float fSeconds) override;
  void Draw() override;       // nothing: the node is invisible while playing
  void DrawPass2() override;  // the editor square
  int GetType() const override;
  bool IsKindOf(int iType) const override;  // 3 and 1
  rect GetFrameRect(int iFrame = -1) const override;
  // The corners of the frame rectangle, axis-aligned.
  tFrameQuad GetFrameQuad(int iFrame = -1) const override;

  // The colour of the editor square.
  uint32_t GetEditorColour() const;
};
