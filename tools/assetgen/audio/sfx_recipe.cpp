/*
 * Turns the text of a sound effect into an SfxRecipe and stops at the first mistake with a
 * SourceError. Lines before the first [layer] set values for the whole effect; later key = value
 * lines are looked up in a table of setters and written into the newest layer. A layer's values
 * are judged together only when the layer is complete, which is when the next [layer] or the end
 * of the file is reached. Single numbers and number lists are converted by the shared text reader,
 * so their errors carry the same file and line prefix.
 */
#include "sfx_recipe.h"

#include <functional>
#include <map>

#include "text_reader.h"

namespace audiogen {

namespace {

Wave parse_wave(const std::string& name, const std::string& where) {
  static const std::map<std::string, Wave> WAVES = {
      {"square", Wave::Square}, {"saw", Wave::Saw},     {"triangle", Wave::Triangle},
      {"sine", Wave::Sine},     {"noise", Wave::Noise},
  };
  auto found = WAVES.find(name);
  if (found == WAVES.end()) throw SourceError(where + ": unknown wave \"" + name + "\"");
  return found->second;
}

// The exact count is enforced here so that callers can index the result, n[0], n[1] and so on,
// without checking its size again.
std::vector<double> numbers(const std::string& value, std::size_t count, const std::string& where) {
  std::vector<std::string> words = split_words(value);
  if (words.size() != count) {
    throw SourceError(where + ": expected " + std::to_string(count) + " numbers");
  }
  std::vector<double> result;
  for (const std::string& word : words) result.push_back(parse_number(word, where));
  return result;
}

// "0.05:+4 0.1:+7": from 0.05 s the pitch is 4 semitones up, from 0.1 s 7 up.
std::vector<ArpeggioStep> parse_arpeggio(const std::string& value, const std::string& where) {
  std::vector<ArpeggioStep> steps;
  for (const std::string& word : split_words(value)) {
    // Words are split at blanks first, so a step must be written without any around its colon:
    // "0.1: 7" becomes "0.1:" and "7", and the first fails because nothing follows the colon.
    std::size_t colon = word.find(':');
    if (colon == std::string::npos) throw SourceError(where + ": arp steps are time:semitones");
    steps.push_back(
        {parse_number(word.substr(0, colon), where), parse_number(word.substr(colon + 1), where)});
    // Each new step is compared with the one before it. Equal times pass, and pitch_offset then
    // uses the later entry, because it keeps the last step in the list that has begun; that search
    // relies on this order.
    if (steps.size() > 1 && steps.back().time < steps[steps.size() - 2].time) {
      throw SourceError(where + ": arp steps must be in time order");
    }
  }
  return steps;
}

using Setter = std::function<void(SfxLayer&, const std::string&, const std::string&)>;

// Captures a pointer to a member, so one lambda serves the keys that simply store a double. Keys
// with several values, another type or their own syntax need a setter written out in the table.
Setter number_field(double SfxLayer::*field) {
  return [field](SfxLayer& layer, const std::string& value, const std::string& where) {
    layer.*field = parse_number(value, where);
  };
}

const std::map<std::string, Setter>& layer_keys() {
  // Built on the first call and shared afterwards. A new key needs a row here and a field in
  // SfxLayer; a setter receives the layer, the value text and the location for messages, in that
  // order.
  static const std::map<std::string, Setter> KEYS = {
      {"wave",
       [](SfxLayer& l, const std::string& v, const std::string& w) { l.wave = parse_wave(v, w); }},
      {"start", number_field(&SfxLayer::start)},
      {"gain", number_field(&SfxLayer::gain)},
      {"freq", number_field(&SfxLayer::frequency)},
      {"freq_floor", number_field(&SfxLayer::frequency_floor)},
      {"slide", number_field(&SfxLayer::slide)},
      {"slide_accel", number_field(&SfxLayer::slide_accel)},
      {"arp", [](SfxLayer& l, const std::string& v,
                 const std::string& w) { l.arpeggio = parse_arpeggio(v, w); }},
      {"vibrato",
       [](SfxLayer& l, const std::string& v, const std::string& w) {
         std::vector<double> n = numbers(v, 2, w);
         l.vibrato_depth = n[0];
         l.vibrato_rate = n[1];
       }},
      {"repeat", number_field(&SfxLayer::repeat)},
      {"duty", number_field(&SfxLayer::duty)},
      {"duty_sweep", number_field(&SfxLayer::duty_sweep)},
      {"steps",
       [](SfxLayer& l, const std::string& v, const std::string& w) {
         // The cast drops any fraction, so 4.7 is stored as 4.
         l.triangle_steps = static_cast<int>(parse_number(v, w));
       }},
      {"fm",
       [](SfxLayer& l, const std::string& v, const std::string& w) {
         std::vector<double> n = numbers(v, 2, w);
         l.fm_ratio = n[0];
         l.fm_index = n[1];
       }},
      {"attack", number_field(&SfxLayer::attack)},
      {"hold", number_field(&SfxLayer::hold)},
      {"punch", number_field(&SfxLayer::punch)},
      {"decay", number_field(&SfxLayer::decay)},
      {"curve", number_field(&SfxLayer::curve)},
      {"lowpass",
       [](SfxLayer& l, const std::string& v, const std::string& w) {
         std::vector<std::string> words = split_words(v);
         if (words.empty() || words.size() > 2) throw SourceError(w + ": lowpass = Hz [resonance]");
         l.lowpass = parse_number(words[0], w);
         // Without a second word the resonance goes back to 0, so a repeated lowpass line replaces
         // both values and not just the frequency.
         l.lowpass_resonance = words.size() == 2 ? parse_number(words[1], w) : 0.0;
       }},
      {"lowpass_sweep", number_field(&SfxLayer::lowpass_sweep)},
      {"highpass", number_field(&SfxLayer::highpass)},
      {"highpass_sweep", number_field(&SfxLayer::highpass_sweep)},
      {"phaser",
       [](SfxLayer& l, const std::string& v, const std::string& w) {
         std::vector<double> n = numbers(v, 2, w);
         l.phaser_offset = n[0];
         l.phaser_sweep = n[1];
       }},
      {"seed", [](SfxLayer& l, const std::string& v,
                  const std::string& w) { l.seed = static_cast<unsigned>(parse_number(v, w)); }},
  };
  return KEYS;
}

// Runs on a finished layer, which lets the keys come in any order and lets rules that span several
// fields see their final values.
void check_layer(const SfxLayer& layer, const std::string& where) {
  if (layer.frequency <= 0.0) throw SourceError(where + ": freq must be above 0");
  if (layer.attack < 0.0 || layer.hold < 0.0 || layer.decay < 0.0 || layer.start < 0.0) {
    throw SourceError(where + ": times cannot be negative");
  }
  // Decay starts at 0.1, so leaving all times out is accepted; setting decay to 0 without an
  // attack or hold ends up here.
  if (layer.length() <= 0.0) throw SourceError(where + ": the layer has no length");
  // The start counts towards the limit: a 0.6 s layer starting at 9.5 s would end at 10.1 s and is
  // refused.
  if (layer.length() + layer.start > 10.0) throw SourceError(where + ": longer than 10 seconds");
  if (layer.duty <= 0.0 || layer.duty >= 1.0) throw SourceError(where + ": duty is inside 0..1");
}

}  // namespace

SfxRecipe read_sfx_recipe(const std::string& path) {
  SfxRecipe recipe;
  // Where the current layer's [layer] line stands. check_layer runs later than that, so its
  // messages would otherwise point at the next heading or have no line to name.
  std::string layer_where;
  for (const SourceLine& line : read_source_lines(path)) {
    const std::string where = location(path, line.number);
    if (line.text == "[layer]") {
      // A new heading is the first sign that the previous layer is complete.
      if (!recipe.layers.empty()) check_layer(recipe.layers.back(), layer_where);
      recipe.layers.emplace_back();
      layer_where = where;
      continue;
    }
    // Only the first '=' separates; a further one stays in the value. The [layer] heading has to
    // be matched before this, since it contains no '='.
    std::size_t equals = line.text.find('=');
    if (equals == std::string::npos) throw SourceError(where + ": expected key = value");
    std::string key(trim(std::string_view(line.text).substr(0, equals)));
    std::string value(trim(std::string_view(line.text).substr(equals + 1)));
    // Until a layer exists only the settings of the whole effect are accepted. After the first
    // heading the same names go to the layer table, where peak and echo are unknown keys.
    if (recipe.layers.empty()) {
      if (key == "peak") {
        recipe.peak = parse_number(value, where);
        if (recipe.peak <= 0.0 || recipe.peak > 1.0) throw SourceError(where + ": peak is 0..1");
      } else if (key == "echo") {
        std::vector<double> n = numbers(value, 3, where);
        recipe.echo_delay = n[0];
        recipe.echo_feedback = n[1];
        recipe.echo_mix = n[2];
        // Feedback under 1 makes each echo weaker than the last, and the 0.95 limit also bounds
        // the tail add_echo works out: 0.94 already needs about 112 repeats to fall 60 dB.
        if (n[0] <= 0.0 || n[1] < 0.0 || n[1] >= 0.95) {
          throw SourceError(where + ": echo = delay(>0) feedback(0..0.95) mix");
        }
      } else {
        throw SourceError(where + ": unknown setting \"" + key + "\" before the first [layer]");
      }
      continue;
    }
    auto setter = layer_keys().find(key);
    if (setter == layer_keys().end()) throw SourceError(where + ": unknown key \"" + key + "\"");
    setter->second(recipe.layers.back(), value, where);
  }
  if (recipe.layers.empty()) throw SourceError(path + ": no [layer]");
  // No heading follows the last layer, so it is checked here.
  check_layer(recipe.layers.back(), layer_where);
  return recipe;
}

}  // namespace audiogen
