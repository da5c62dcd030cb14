#pragma once
// The game's short sound effects, synthesised from a fixed seed: the same samples on every run.
#include <string>
#include <vector>

namespace soundgen {

inline constexpr int kEffectRate = 44100;  // frames per second of every effect (mono)

struct tEffect {
  const char* m_pName;              // the sound's name, and its file's name without ".ogg"
  std::vector<float> (*m_pMake)();  // mono samples, full scale -1..1
};

// Every effect the tool writes, in a fixed order (the order numbers the files' stream serials).
const std::vector<tEffect>& GetEffects();

}  // namespace soundgen
