// The null backends as a whole: what unit tests start from.
#include "platform/backend.h"
#include "platform/null/null_video.h"
#include "platform/null/scripted_input.h"
#include "platform/null/silent_clock_audio.h"

namespace platform {

void use_null_backends() {
  install_devices(nullptr, nullptr, nullptr);
  null_video().release();
  silent_clock_audio().release();
  scripted_input().release();
  reset_draw_record();
  reset_front_state();
  seed_random(1);
}

void set_sound_length_probe(SoundLengthProbe probe) {
  silent_clock_audio().set_probe(probe);
}

}  // namespace platform
