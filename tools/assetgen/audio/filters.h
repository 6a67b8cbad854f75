// The filters the synthesisers share. The state-variable filter is the zero-delay
// (trapezoidal) form: it stays stable and in tune up to the top of the band, which the
// sweeping filters of the effects need.
#pragma once

#include <algorithm>
#include <cmath>

#include "sample_buffer.h"

namespace audiogen {

struct SvfOutputs {
  double low;
  double band;
  double high;
};

class StateVariableFilter {
 public:
  // resonance 0 is a gentle Butterworth-like slope; towards 1 it rings at the cutoff.
  void set(double cutoff_hz, double resonance) {
    double limited = std::clamp(cutoff_hz, 10.0, SAMPLE_RATE * 0.49);
    g_ = std::tan(PI * limited / SAMPLE_RATE);
    k_ = std::clamp(1.4142 * (1.0 - std::clamp(resonance, 0.0, 0.98)), 0.02, 1.4142);
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
  }

  SvfOutputs process(double input) {
    double v3 = input - ic2_;
    double v1 = a1_ * ic1_ + g_ * a1_ * v3;
    double v2 = ic2_ + g_ * v1;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, v1, input - k_ * v1 - v2};
  }

 private:
  double g_ = 0.1;
  double k_ = 1.4142;
  double a1_ = 1.0;
  double ic1_ = 0.0;
  double ic2_ = 0.0;
};

// One-pole low-pass, for smoothing and for darkening echoes.
class OnePoleLowPass {
 public:
  void set(double cutoff_hz) {
    coefficient_ =
        1.0 - std::exp(-2.0 * PI * std::clamp(cutoff_hz, 1.0, SAMPLE_RATE * 0.49) / SAMPLE_RATE);
  }
  double process(double input) {
    state_ += coefficient_ * (input - state_);
    return state_;
  }

 private:
  double coefficient_ = 1.0;
  double state_ = 0.0;
};

// Removes any constant offset (a speaker pushed out of its rest position) at about 10 Hz.
class DcBlocker {
 public:
  double process(double input) {
    double output = input - previous_input_ + 0.9986 * previous_output_;
    previous_input_ = input;
    previous_output_ = output;
    return output;
  }

 private:
  double previous_input_ = 0.0;
  double previous_output_ = 0.0;
};

}  // namespace audiogen
