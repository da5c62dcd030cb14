#pragma once
// The renderer's blend modes (cRender::SetBlendMode), which the scenes also keep per layer.
namespace qel {

enum tBlendMode : int {
  kBlendModeOff = 0,
  kBlendModeAlpha = 1,     // source alpha over the destination
  kBlendModeAdditive = 2,  // source added to the destination
};

}  // namespace qel
