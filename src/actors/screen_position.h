// Where an actor's picture goes on screen: its world position less the camera, truncated toward
// zero as all drawing is. A position far outside any screen is held at a bound first, so that
// the conversion to an integer stays defined whatever a runaway actor's coordinates are.
#pragma once

inline int screen_position(float world, int camera) {
  constexpr float LIMIT = 1.0e8f;
  const float v = world - static_cast<float>(camera);
  if (!(v > -LIMIT)) return static_cast<int>(-LIMIT);
  if (v > LIMIT) return static_cast<int>(LIMIT);
  return static_cast<int>(v);
}
