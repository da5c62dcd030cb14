#pragma once
// The concept-art pictures beyond their list pictures (which spritegen makes): the full-size preview
// of each, "artpreview_<i>.png", and the picture a player downloads, "Brimwald_Art_<i>.jpg", both
// rendered from art/extras_art/concept<i>.svg into <data>/texture/extra/art.
#include <string>

namespace extrasart {

bool BuildConceptArt(const std::string& sArtFolder, const std::string& sOutFolder, std::string* pError);

}  // namespace extrasart
