// Inflation: never success with a partial result; what inflates compresses and inflates back.
#include <cstdlib>

#include "engine/resources/DataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize) {
  int iResult = 1;
  const std::vector<uint8_t> vOut = qel::cDataManager::Uncompress(pData, iSize, &iResult);
  if (iResult > 0 || (iResult != 0 && !vOut.empty())) std::abort();
  if (iResult != 0) return 0;
  int iPacked = 1;
  const std::vector<uint8_t> vPacked = qel::cDataManager::Compress(vOut.data(), vOut.size(), &iPacked);
  if (iPacked != 0 || qel::cDataManager::Uncompress(vPacked.data(), vPacked.size(), &iResult) != vOut ||
      iResult != 0) {
    std::abort();
  }
  return 0;
}
