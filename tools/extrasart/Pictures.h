#pragma once
// Picture work of the bonus content's tools on straight RGBA pixels: a drawing rendered whole at a
// scale, a part of a picture shrunk by averaging, and one picture laid over another.
#include <string>

#include "tools/spriteatlas/SvgDrawing.h"

namespace extrasart {

// The whole drawing at the scale (pixels per unit), its size rounded to whole pixels.
bool RenderWhole(const std::string& sSvg, double fScale, spriteatlas::tPixels* pOut, std::string* pError);
// The rectangle of the picture shrunk to the size, each pixel the average of the source area it covers.
spriteatlas::tPixels Shrink(const spriteatlas::tPixels& source, int x0, int y0, int iWidth, int iHeight,
                            int iOutWidth, int iOutHeight);
// The top picture over the bottom one of the same size, by its alpha; false for another size.
bool LayOver(const spriteatlas::tPixels& top, spriteatlas::tPixels* pBottom);

}  // namespace extrasart
