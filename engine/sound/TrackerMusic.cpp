/*
 * Renders a tracker module held in memory as stereo float frames through libopenmpt. Open creates
 * the module and gives it to the new object, which destroys it at its end. Read, Rewind and
 * SetOrder share the one play position kept inside the module.
 */
#include "engine/sound/TrackerMusic.h"

#include <libopenmpt/libopenmpt.h>

namespace qel {

std::unique_ptr<cTrackerMusic> cTrackerMusic::Open(const std::uint8_t* pData, std::size_t uSize, int iRate) {
  if (!pData || uSize == 0 || iRate <= 0) return nullptr;
  openmpt_module* pModule =
      openmpt_module_create_from_memory2(pData, uSize, &openmpt_log_func_silent, nullptr,
                                         &openmpt_error_func_ignore, nullptr, nullptr, nullptr, nullptr);
  if (!pModule) return nullptr;
  return std::unique_ptr<cTrackerMusic>(new cTrackerMusic(pModule, iRate));
}

// The length is the module's duration cut to whole frames: 2.5 seconds at 48000 are 120000.
cTrackerMusic::cTrackerMusic(openmpt_module* pModule, int iRate)
    : m_pModule(pModule),
      m_iRate(iRate),
      m_iLengthFrames(static_cast<std::int64_t>(openmpt_module_get_duration_seconds(pModule) * iRate)) {
  SetLoop(false);
}

cTrackerMusic::~cTrackerMusic() { openmpt_module_destroy(m_pModule); }

// Gives 0 once the module has ended.
int cTrackerMusic::Read(float* pFrames, int iFrames) {
  if (iFrames <= 0) return 0;
  return static_cast<int>(openmpt_module_read_interleaved_float_stereo(
      m_pModule, m_iRate, static_cast<size_t>(iFrames), pFrames));
}

bool cTrackerMusic::Rewind() { return openmpt_module_set_position_seconds(m_pModule, 0.0) >= 0.0; }

// A looped module follows its own song loop (a restart position skips the intro), else it ends.
void cTrackerMusic::SetLoop(bool bLoop) { openmpt_module_set_repeat_count(m_pModule, bLoop ? -1 : 0); }

// An order outside the module is refused and leaves the position alone; a valid one starts at its
// row 0.
bool cTrackerMusic::SetOrder(int iOrder) {
  if (iOrder < 0 || iOrder >= openmpt_module_get_num_orders(m_pModule)) return false;
  openmpt_module_set_position_order_row(m_pModule, iOrder, 0);
  return true;
}

int cTrackerMusic::GetOrder() const { return openmpt_module_get_current_order(m_pModule); }

}  // namespace qel
