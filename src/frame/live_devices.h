// The keyboard and joypads as the game last read them (the live state) and at rest (the rest
// state, the "neutral snapshot"): the input layer reads them once a frame and turns them into
// buttons; the key-configuration capture compares the two to find what the player moved.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// Slots of pads not connected read as a pad at rest.
extern platform::JoypadState live_pads[platform::MAX_PADS];
extern platform::JoypadState neutral_pads[platform::MAX_PADS];
// By DirectInput scan code, non-zero = down.
extern std::uint8_t live_keys[256];
extern std::uint8_t neutral_keys[256];

// Pads the game reads: those connected, at most MAX_PADS.
int connected_pad_count();

// Reads every connected pad and the keyboard into the live state. What the rest state still
// holds as pressed but the live state reads as let go (a key up, a button up, a POV centred, an
// axis back towards its centre) becomes the rest state's from now on: an input that was held
// when the rest state was taken is at rest once it is let go, not moved away from rest for ever.
void read_live_devices();
// The rest state becomes the live state as last read: connected pads as they read, the other
// slots a pad at rest, the keyboard as it reads.
void take_rest_state();
