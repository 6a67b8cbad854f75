/*
 * Adds reverb and echo on top of what `out` already holds, without extending it, so a tail is cut
 * at the end of the buffer. The delays are ring buffers whose slot is read before it is
 * overwritten, which makes the buffer's length the delay in samples. add_reverb sends the scaled
 * mono input through one ReverbSide per channel, while add_echo runs two delay lines that feed
 * each other.
 */
#include "room_effects.h"

#include <array>
#include <vector>

#include "filters.h"

namespace audiogen {

namespace {

// Mutually prime delay lengths keep the combs from ringing together.
constexpr std::array<int, 8> COMB_LENGTHS = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> ALLPASS_LENGTHS = {556, 441, 341, 225};
// Added to each right-hand delay, so 1116 becomes 1139 there and a mono input comes back different
// on the two sides.
constexpr int STEREO_SPREAD = 23;

class Comb {
 public:
  explicit Comb(int length) : buffer_(static_cast<std::size_t>(length), 0.0) {}
  double process(double input, double feedback, double damp) {
    double output = buffer_[index_];
    // A low-pass inside the loop: each trip loses more treble, and damp 0 leaves the sound
    // unchanged.
    filter_state_ = output * (1.0 - damp) + filter_state_ * damp;
    buffer_[index_] = input + filter_state_ * feedback;
    if (++index_ == buffer_.size()) index_ = 0;
    return output;
  }

 private:
  std::vector<double> buffer_;
  std::size_t index_ = 0;
  double filter_state_ = 0.0;
};

class AllPass {
 public:
  explicit AllPass(int length) : buffer_(static_cast<std::size_t>(length), 0.0) {}
  double process(double input) {
    double delayed = buffer_[index_];
    double output = delayed - input;
    buffer_[index_] = input + delayed * 0.5;
    if (++index_ == buffer_.size()) index_ = 0;
    return output;
  }

 private:
  std::vector<double> buffer_;
  std::size_t index_ = 0;
};

struct ReverbSide {
  std::vector<Comb> combs;
  std::vector<AllPass> allpasses;

  explicit ReverbSide(int spread) {
    for (int length : COMB_LENGTHS) combs.emplace_back(length + spread);
    for (int length : ALLPASS_LENGTHS) allpasses.emplace_back(length + spread);
  }

  double process(double input, double feedback, double damp) {
    double sum = 0.0;
    // The combs all get the same input and are summed; the all-passes then run one after the
    // other.
    for (Comb& comb : combs) sum += comb.process(input, feedback, damp);
    for (AllPass& allpass : allpasses) sum = allpass.process(sum);
    return sum;
  }
};

}  // namespace

void add_reverb(const MonoBuffer& send, double room, double damp, double level, StereoBuffer& out) {
  ReverbSide left(0);
  ReverbSide right(STEREO_SPREAD);
  // Room 0 gives 0.7 and room 1 gives 0.98. The result has to stay below 1 for the tail to decay.
  const double feedback = 0.7 + 0.28 * room;
  const double input_gain = 0.015 * level;
  for (std::size_t i = 0; i < out.frames() && i < send.size(); ++i) {
    double input = send[i] * input_gain;
    out.left[i] += static_cast<float>(left.process(input, feedback, damp));
    out.right[i] += static_cast<float>(right.process(input, feedback, damp));
  }
}

void add_echo(const StereoBuffer& send, double delay_seconds, double feedback, double tone_hz,
              StereoBuffer& out) {
  const std::size_t delay = static_cast<std::size_t>(seconds_to_samples(delay_seconds));
  // A delay under one sample truncates to 0, and empty lines would have no slot to read.
  if (delay == 0) return;
  std::vector<double> line_left(delay, 0.0);
  std::vector<double> line_right(delay, 0.0);
  OnePoleLowPass tone_left;
  OnePoleLowPass tone_right;
  tone_left.set(tone_hz);
  tone_right.set(tone_hz);
  std::size_t index = 0;
  for (std::size_t i = 0; i < out.frames(); ++i) {
    // Both old values are taken before either line is written, because each write needs the other
    // side's.
    double delayed_left = line_left[index];
    double delayed_right = line_right[index];
    // Each repeat crosses to the other side.
    line_left[index] = tone_left.process(send.left[i] + feedback * delayed_right);
    line_right[index] = tone_right.process(send.right[i] + feedback * delayed_left);
    out.left[i] += static_cast<float>(delayed_left);
    out.right[i] += static_cast<float>(delayed_right);
    if (++index == delay) index = 0;
  }
}

}  // namespace audiogen
