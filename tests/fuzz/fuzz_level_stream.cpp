// Level streams: any input loads without reading past it, and what was loaded saves and loads back
// to the same bytes.
#include <cstdlib>

#include "engine/resources/ByteStream.h"
#include "game/objects/LevelObjects.h"
#include "game/scene/BaseWidget.h"

namespace {
class cFuzzScene : public cBaseWidget {
 public:
  cFuzzScene() : cBaseWidget("fuzz_scene") {}
  // The scene's types, then the level objects of the game's object rooms.
  cObject* CreateObject(int iType, int iId) override {
    cObject* pObject = cBaseWidget::CreateObject(iType, iId);
    return pObject ? pObject : AddLevelObject(*this, iType, iId);
  }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize) {
  cFuzzScene scene;
  qel::cByteReader input(std::vector<uint8_t>(pData, pData + iSize));
  const int iVersion = scene.LoadLevel(input, "fuzz.lvl");
  qel::cByteWriter first;
  scene.SaveLevel(first, iVersion);
  cFuzzScene again;
  qel::cByteReader saved(first.GetData());
  again.LoadLevel(saved, "saved.lvl");
  qel::cByteWriter second;
  again.SaveLevel(second, iVersion);
  if (first.GetData() != second.GetData()) std::abort();
  return 0;
}
