/*
 * Turns a music text into a Song in two passes. read_song first walks the source lines, storing
 * settings and instruments in the Song and collecting phrase and track text on the side; the notes
 * are parsed only after the last line, so a track may use a phrase or instrument defined further
 * down. For each track, expand flattens references and repeats into plain note text, and a
 * TrackParser then steps through that text, moving a tick position forward and appending notes to
 * the shared Song. The tick count each parser returns is what proves that the tracks line up.
 */
#include "mml_parser.h"

#include <cctype>
#include <functional>
#include <map>

#include "text_reader.h"

namespace audiogen {

namespace {

// Phrase references and bracket levels both count, since expand passes depth + 1 for either. A
// phrase that refers to itself ends in an error here instead of exhausting the stack.
constexpr int MAX_PHRASE_DEPTH = 16;

// The cast matters because isalnum is undefined for negative char values, which bytes beyond ASCII
// can be.
bool is_name_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// ---- Instruments ---------------------------------------------------------------------------

std::vector<double> number_list(const std::string& value, std::size_t min_count,
                                std::size_t max_count, const std::string& where) {
  std::vector<double> result;
  std::size_t start = 0;
  // The <= gives the text after the last comma its own pass, even when it is empty, so "1,2,"
  // hands parse_number an empty third item instead of quietly dropping it. The loop ends once
  // start is size + 1.
  while (start <= value.size()) {
    std::size_t comma = value.find(',', start);
    if (comma == std::string::npos) comma = value.size();
    result.push_back(parse_number(value.substr(start, comma - start), where));
    start = comma + 1;
  }
  if (result.size() < min_count || result.size() > max_count) {
    throw SourceError(where + ": \"" + value + "\" has the wrong number of values");
  }
  return result;
}

// Applies one key=value pair. The value is parsed inside the matching branch because wave takes a
// word and some keys take comma lists.
void set_instrument_key(Instrument& inst, const std::string& key, const std::string& value,
                        const std::string& where) {
  auto one = [&] { return parse_number(value, where); };
  if (key == "wave") {
    static const std::map<std::string, Wave> WAVES = {
        {"pulse", Wave::Square}, {"saw", Wave::Saw},     {"triangle", Wave::Triangle},
        {"sine", Wave::Sine},    {"noise", Wave::Noise}, {"fm", Wave::Fm},
    };
    if (value == "drums") {
      // Drums are a flag rather than a Wave. TrackParser reads it to decide whether letters mean
      // drum hits or pitches.
      inst.drums = true;
      return;
    }
    auto found = WAVES.find(value);
    if (found == WAVES.end()) throw SourceError(where + ": unknown wave \"" + value + "\"");
    inst.wave = found->second;
  } else if (key == "duty") {
    inst.duty = one();
    // Both ends are excluded: at 0 or 1 a pulse would never change level.
    if (inst.duty <= 0.0 || inst.duty >= 1.0) throw SourceError(where + ": duty is inside 0..1");
  } else if (key == "pwm") {
    std::vector<double> n = number_list(value, 2, 2, where);
    inst.pwm_depth = n[0];
    inst.pwm_rate = n[1];
  } else if (key == "steps") {
    inst.steps = static_cast<int>(one());
  } else if (key == "unison") {
    inst.unison = static_cast<int>(one());
    if (inst.unison < 1 || inst.unison > 4) throw SourceError(where + ": unison is 1..4");
  } else if (key == "detune") {
    inst.detune = one();
  } else if (key == "fm") {
    // The third and fourth values are optional. "2,3" sets the end index to 3 as well, so the
    // index stays constant, while "2,3,0.5" moves it from 3 to 0.5.
    std::vector<double> n = number_list(value, 2, 4, where);
    inst.fm_ratio = n[0];
    inst.fm_index = n[1];
    inst.fm_index_end = n.size() > 2 ? n[2] : n[1];
    if (n.size() > 3) inst.fm_decay = n[3];
  } else if (key == "attack") {
    inst.attack = one();
  } else if (key == "decay") {
    inst.decay = one();
  } else if (key == "sustain") {
    inst.sustain = one();
  } else if (key == "release") {
    inst.release = one();
  } else if (key == "vibrato") {
    // Values left out keep whatever the instrument already holds; bend below works the same way.
    std::vector<double> n = number_list(value, 1, 3, where);
    inst.vibrato_depth = n[0];
    if (n.size() > 1) inst.vibrato_rate = n[1];
    if (n.size() > 2) inst.vibrato_delay = n[2];
  } else if (key == "bend") {
    std::vector<double> n = number_list(value, 1, 2, where);
    inst.bend = n[0];
    if (n.size() > 1) inst.bend_time = n[1];
  } else if (key == "cutoff") {
    inst.cutoff = one();
  } else if (key == "resonance") {
    inst.resonance = one();
  } else if (key == "filter") {
    std::vector<double> n = number_list(value, 2, 2, where);
    inst.filter_env = n[0];
    inst.filter_decay = n[1];
  } else if (key == "volume") {
    inst.volume = one();
  } else if (key == "pan") {
    inst.pan = one();
  } else if (key == "reverb") {
    inst.reverb = one();
  } else if (key == "echo") {
    inst.echo = one();
  } else if (key == "q") {
    // Counted in eighths of the written length. A track takes this value over when it selects the
    // instrument.
    inst.gate = static_cast<int>(one());
    if (inst.gate < 1 || inst.gate > 8) throw SourceError(where + ": q is 1..8");
  } else {
    throw SourceError(where + ": unknown instrument setting \"" + key + "\"");
  }
  // Runs after nearly every key and looks at the whole instrument, so the defaults in Instrument
  // must pass it too. Only attack may be exactly 0.
  if (inst.attack < 0.0 || inst.decay <= 0.0 || inst.release <= 0.0 || inst.filter_decay <= 0.0 ||
      inst.fm_decay <= 0.0 || inst.bend_time <= 0.0) {
    throw SourceError(where + ": envelope times must be above 0");
  }
}

// words[0] is the directive and words[1] the name; settings follow from index 2. They are applied
// in order, so a key given twice ends with its last value.
Instrument parse_instrument(const std::vector<std::string>& words, const std::string& where) {
  if (words.size() < 2) throw SourceError(where + ": inst NAME key=value ...");
  Instrument inst;
  inst.name = words[1];
  for (std::size_t i = 2; i < words.size(); ++i) {
    std::size_t equals = words[i].find('=');
    if (equals == std::string::npos) throw SourceError(where + ": expected key=value");
    set_instrument_key(inst, words[i].substr(0, equals), words[i].substr(equals + 1), where);
  }
  return inst;
}

// "room=0.8 damp=0.4" into a few named numbers.
void parse_settings(const std::vector<std::string>& words,
                    const std::map<std::string, double*>& fields, const std::string& where) {
  // The map points straight at the caller's numbers, so a setting that is not mentioned keeps its
  // earlier value, and those before a faulty word are already stored when the error is thrown.
  for (std::size_t i = 1; i < words.size(); ++i) {
    std::size_t equals = words[i].find('=');
    auto field = fields.find(equals == std::string::npos ? "" : words[i].substr(0, equals));
    if (field == fields.end()) throw SourceError(where + ": unknown setting \"" + words[i] + "\"");
    *field->second = parse_number(words[i].substr(equals + 1), where);
  }
}

// ---- Note text -----------------------------------------------------------------------------

// Replaces $phrase references and [ ... ]n repeats by what they stand for.
std::string expand(const std::string& text, const std::map<std::string, std::string>& phrases,
                   int depth, const std::string& where) {
  if (depth > MAX_PHRASE_DEPTH) throw SourceError(where + ": phrases nest too deep (a loop?)");
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '$') {
      std::size_t start = ++i;
      while (i < text.size() && is_name_char(text[i])) ++i;
      // The name is the longest run of name characters, so "$riffc" asks for a phrase "riffc", not
      // for "riff" followed by a c.
      std::string name = text.substr(start, i - start);
      auto found = phrases.find(name);
      if (found == phrases.end()) throw SourceError(where + ": no phrase \"" + name + "\"");
      // The blanks keep the phrase from fusing with its neighbours: without them "c$p" with p =
      // "4" would turn into the note "c4".
      out += ' ' + expand(found->second, phrases, depth + 1, where) + ' ';
    } else if (c == '[') {
      // Counts brackets to find the partner of this one. Inner repeats are only skipped over here;
      // the recursive call below expands them.
      int nesting = 1;
      std::size_t start = ++i;
      while (i < text.size() && nesting > 0) {
        if (text[i] == '[') ++nesting;
        if (text[i] == ']') --nesting;
        ++i;
      }
      if (nesting > 0) throw SourceError(where + ": \"[\" without \"]\"");
      // i already stands one past the "]", hence the - 1. For "[c d]3", start is 1 and i is 5,
      // which gives the three characters "c d".
      std::string body = expand(text.substr(start, i - 1 - start), phrases, depth + 1, where);
      std::size_t digits = i;
      while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
      // The count must touch the bracket. Without one the body plays twice, and 0 drops it, though
      // it has been expanded and its references checked by then.
      int count = i > digits ? std::stoi(text.substr(digits, i - digits)) : 2;
      for (int n = 0; n < count; ++n) out += ' ' + body + ' ';
    } else if (c == ']') {
      // The "[" branch consumes its own partner, so a "]" that turns up here has none.
      throw SourceError(where + ": \"]\" without \"[\"");
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

// Plays one expanded track. pos_ is the cursor in the text and position_ the musical time in
// ticks; both only ever serve a single run of parse. Octave, default length, volume, gate,
// transposition and instrument stay in force until the text changes them. Notes are appended in
// the order they are read, so song_.notes ends up grouped by track, not sorted by time.
class TrackParser {
 public:
  TrackParser(Song& song, int track, std::string text, std::string where)
      : song_(song), track_(track), text_(std::move(text)), where_(std::move(where)) {}

  // Returns the track's length in ticks, rests included. step reads a character without a bounds
  // check and relies on skip_blanks having just found one.
  long parse() {
    while (skip_blanks()) step();
    return position_;
  }

 private:
  [[noreturn]] void fail(const std::string& message) const {
    // Quotes up to 24 characters before the cursor and 8 from it onwards, with line breaks and
    // tabs turned into blanks so the message stays on one line. The text is the expanded one, so
    // it can differ from what the source line shows.
    std::size_t from = pos_ > 24 ? pos_ - 24 : 0;
    std::string near = text_.substr(from, pos_ - from + 8);
    for (char& c : near) {
      if (std::isspace(static_cast<unsigned char>(c))) c = ' ';
    }
    throw SourceError(where_ + ": " + message + " (near \"" + near + "\", bar " +
                      std::to_string(position_ / TICKS_PER_BAR + 1) + ")");
  }

  bool skip_blanks() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    return pos_ < text_.size();
  }

  // False at the end of the text, so callers need no bounds check of their own.
  bool peek(char c) const { return pos_ < text_.size() && text_[pos_] == c; }

  // Leaves the cursor on the first character after the number. Without allow_sign a "-" is not
  // consumed and counts as a missing number, which is how "v-1" gets rejected.
  int read_int(bool allow_sign) {
    std::size_t start = pos_;
    if (allow_sign && (peek('+') || peek('-'))) ++pos_;
    while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    std::string digits = text_.substr(start, pos_ - start);
    if (digits.empty() || digits == "+" || digits == "-") fail("a number is missing");
    return std::stoi(digits);
  }

  // "8", "4.", "" (the default length), "16.." ...
  long read_length(long fallback) {
    long ticks = fallback;
    if (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
      int value = read_int(false);
      // Only divisors of a bar are allowed, which keeps lengths in whole ticks. The zero test has
      // to come first, as it guards the modulo.
      if (value <= 0 || (TICKS_PER_BAR % value) != 0) fail("no note is 1/" + std::to_string(value));
      ticks = TICKS_PER_BAR / value;
    }
    // Each dot adds half of what was added before: 96 ticks become 144 with one dot and 168 with
    // two. An odd amount cannot be halved without losing a tick, so it is refused. Dots also work
    // on the default length, as in "c.".
    long added = ticks;
    while (peek('.')) {
      ++pos_;
      if (added % 2 != 0) fail("too many dots");
      added /= 2;
      ticks += added;
    }
    return ticks;
  }

  long read_length_with_ties() {
    long ticks = read_length(default_length_);
    // Blanks may stand before "^" but not between it and its length: "c4^ 8" ties on the default
    // length and then fails at the 8. Skipping blanks when no tie follows does no harm, since
    // parse would skip them next.
    while (skip_blanks() && peek('^')) {
      ++pos_;
      ticks += read_length(default_length_);
    }
    return ticks;
  }

  const Instrument& instrument() {
    if (instrument_ < 0) fail("a note comes before any @instrument");
    return song_.instruments[static_cast<std::size_t>(instrument_)];
  }

  int read_pitch(char letter) {
    static const std::map<char, int> PITCH_CLASSES = {{'c', 0}, {'d', 2}, {'e', 4}, {'f', 5},
                                                      {'g', 7}, {'a', 9}, {'b', 11}};
    // c in octave 4 gives 12 * 5 + 0 = 60, the MIDI number of middle C. Signs after the letter add
    // up, so "c++" is 62.
    int pitch = 12 * (octave_ + 1) + PITCH_CLASSES.at(letter) + transpose_;
    while (peek('+') || peek('#') || peek('-')) pitch += text_[pos_++] == '-' ? -1 : 1;
    return pitch;
  }

  // Adds a note at the current position without moving it, which lets chord call this several
  // times for one start. Callers advance position_ themselves, by the full length rather than the
  // gated one.
  void emit(double pitch, DrumSound drum, long length) {
    const Instrument& inst = instrument();
    NoteEvent note;
    note.start = position_;
    // The gate shortens only the sounding part: 96 ticks at q7 sound for 84. The lower limit of 1
    // keeps a very short note from rounding down to nothing.
    note.length = gate_ < 8 ? std::max<long>(1, length * gate_ / 8) : length;
    note.pitch = pitch;
    note.drum = drum;
    // v12 is a velocity of 1.0, so v15 reaches 1.25.
    note.velocity = volume_ / 12.0;
    note.instrument = instrument_;
    note.track = track_;
    // Drum hits arrive with pitch 0 and would fail this test. For the rest it allows c of octave 0
    // up to c of octave 9, after transposition.
    if (!inst.drums && (pitch < 12 || pitch > 120)) fail("the note is out of range");
    song_.notes.push_back(note);
  }

  void step() {
    char c = text_[pos_++];
    bool drums = instrument_ >= 0 && song_.instruments[static_cast<std::size_t>(instrument_)].drums;
    // Drums get the first look because their letters overlap with notes and commands: "o" is an
    // open hat here, not an octave. Letters that are no drum go on to the switch, so l, v, q, r
    // and @ work on drum tracks too.
    if (drums && drum_step(c)) return;
    switch (c) {
      case 'a':
      case 'b':
      case 'c':
      case 'd':
      case 'e':
      case 'f':
      case 'g': {
        if (drums) fail("drum tracks play k s h o c t m i p z");
        int pitch = read_pitch(c);
        long length = read_length_with_ties();
        emit(pitch, DrumSound::Kick, length);
        position_ += length;
        break;
      }
      case 'r':
        position_ += read_length_with_ties();
        break;
      case '(':
        chord();
        break;
      case 'o':
        octave_ = read_int(false);
        break;
      case '>':
        ++octave_;
        break;
      case '<':
        --octave_;
        break;
      case 'l':
        // "l8." stores a dotted eighth. Ties are not read here, so "l4^8" fails at the "^".
        default_length_ = read_length(default_length_);
        break;
      case 'v':
        volume_ = read_int(false);
        if (volume_ > 15) fail("v is 0..15");
        break;
      case 'q':
        gate_ = read_int(false);
        if (gate_ < 1 || gate_ > 8) fail("q is 1..8");
        break;
      case 'K':
        transpose_ = read_int(true);
        break;
      case '@': {
        std::size_t start = pos_;
        while (pos_ < text_.size() && is_name_char(text_[pos_])) ++pos_;
        std::string name = text_.substr(start, pos_ - start);
        // Cleared first so that an unknown name is noticed instead of leaving the previous
        // instrument selected.
        instrument_ = -1;
        for (std::size_t i = 0; i < song_.instruments.size(); ++i) {
          if (song_.instruments[i].name == name) instrument_ = static_cast<int>(i);
        }
        if (instrument_ < 0) fail("no instrument \"" + name + "\"");
        // Selecting an instrument replaces the gate, so a q has to come after the @ to have an
        // effect. Octave, volume and transposition carry over.
        gate_ = song_.instruments[static_cast<std::size_t>(instrument_)].gate;
        break;
      }
      case '|':
        // A pure check: the bar line never moves the position.
        if (position_ % TICKS_PER_BAR != 0) {
          fail("the bar line falls " + std::to_string(position_ % TICKS_PER_BAR) +
               " ticks into a bar");
        }
        break;
      default:
        // Steps back so that the excerpt in the message includes the offending character at the
        // cursor.
        --pos_;
        fail(std::string("unexpected \"") + c + "\"");
    }
  }

  bool drum_step(char c) {
    static const std::map<char, DrumSound> DRUMS = {
        {'k', DrumSound::Kick},    {'s', DrumSound::Snare},   {'h', DrumSound::Hat},
        {'o', DrumSound::OpenHat}, {'c', DrumSound::Crash},   {'t', DrumSound::LowTom},
        {'m', DrumSound::MidTom},  {'i', DrumSound::HighTom}, {'p', DrumSound::Clap},
        {'z', DrumSound::Shaker},
    };
    auto found = DRUMS.find(c);
    // Only the letter has been consumed at this point, so step can go on to treat it as a command.
    if (found == DRUMS.end()) return false;
    long length = read_length_with_ties();
    emit(0.0, found->second, length);
    position_ += length;
    return true;
  }

  // (c e g)4: the notes sound together; octave marks inside stay inside.
  void chord() {
    if (instrument().drums) fail("drum tracks have no chords");
    int saved_octave = octave_;
    std::vector<int> pitches;
    // Stops at ")" and also at the end of the text; the check after the loop tells the two apart.
    while (skip_blanks() && !peek(')')) {
      char c = text_[pos_++];
      if (c >= 'a' && c <= 'g') {
        pitches.push_back(read_pitch(c));
      } else if (c == '>') {
        ++octave_;
      } else if (c == '<') {
        --octave_;
      } else if (c == 'o') {
        octave_ = read_int(false);
      } else {
        --pos_;
        fail("a chord holds notes and octave marks only");
      }
    }
    if (!peek(')')) fail("\"(\" without \")\"");
    ++pos_;
    octave_ = saved_octave;
    if (pitches.empty()) fail("an empty chord");
    // One length, read after the bracket, serves all the notes, and position_ moves once after the
    // last of them. A length inside, as in "(c4 e)", is refused by the loop above.
    long length = read_length_with_ties();
    for (int pitch : pitches) emit(pitch, DrumSound::Kick, length);
    position_ += length;
  }

  // Instruments are read from here and notes added. The instrument list must not change during
  // parsing, as instrument_ is an index into it.
  Song& song_;
  int track_;
  std::string text_;
  std::string where_;
  std::size_t pos_ = 0;
  long position_ = 0;
  int octave_ = 4;
  long default_length_ = TICKS_PER_QUARTER;
  int volume_ = 12;
  int gate_ = 8;
  int transpose_ = 0;
  // -1 until the first @; a note before that is an error, while rests and settings are accepted.
  int instrument_ = -1;
};

}  // namespace

Song read_song(const std::string& path) {
  Song song;
  song.path = path;
  std::map<std::string, std::string> phrases;
  std::vector<std::string> track_texts;
  std::vector<std::string> track_wheres;

  for (const SourceLine& line : read_source_lines(path)) {
    const std::string where = location(path, line.number);
    std::vector<std::string> words = split_words(line.text);
    const std::string& directive = words[0];
    // Takes the raw text after the name. The search starts behind the directive so that in "track
    // a c d" the name is not found inside "track" itself. Callers must make sure words[1] exists.
    auto rest = [&] {
      std::size_t skip = line.text.find(words[1], directive.size());
      return line.text.substr(skip + words[1].size());
    };
    auto single = [&]() {
      if (words.size() != 2) throw SourceError(where + ": " + directive + " takes one value");
      return parse_number(words[1], where);
    };
    if (directive == "tempo") {
      song.tempo = single();
      if (song.tempo < 20.0 || song.tempo > 400.0) throw SourceError(where + ": tempo is 20..400");
    } else if (directive == "swing") {
      song.swing = single();
      if (song.swing < 0.0 || song.swing > 0.6) throw SourceError(where + ": swing is 0..0.6");
    } else if (directive == "loop") {
      if (words.size() != 2 || (words[1] != "on" && words[1] != "off")) {
        throw SourceError(where + ": loop on|off");
      }
      song.loop = words[1] == "on";
    } else if (directive == "tail") {
      song.tail = single();
    } else if (directive == "peak") {
      song.peak = single();
      if (song.peak <= 0.0 || song.peak > 1.0) throw SourceError(where + ": peak is 0..1");
    } else if (directive == "reverb") {
      parse_settings(
          words,
          {{"room", &song.reverb_room}, {"damp", &song.reverb_damp}, {"level", &song.reverb_level}},
          where);
    } else if (directive == "echo") {
      parse_settings(words,
                     {{"beats", &song.echo_beats},
                      {"feedback", &song.echo_feedback},
                      {"tone", &song.echo_tone}},
                     where);
      // Checked after the whole line is applied, so the values it did not set are covered too.
      // Feedback stays well below 1 because repeats would otherwise hardly die away.
      if (song.echo_beats <= 0.0 || song.echo_feedback < 0.0 || song.echo_feedback >= 0.95) {
        throw SourceError(where + ": echo beats above 0, feedback 0..0.95");
      }
    } else if (directive == "inst") {
      Instrument inst = parse_instrument(words, where);
      // Names must be unique because the @ command finds instruments by name alone.
      for (const Instrument& other : song.instruments) {
        if (other.name == inst.name) throw SourceError(where + ": instrument defined twice");
      }
      song.instruments.push_back(inst);
    } else if (directive == "phrase" || directive == "track") {
      if (words.size() < 2) throw SourceError(where + ": " + directive + " NAME notes...");
      std::string text = words.size() > 2 ? rest() : std::string();
      if (directive == "phrase") {
        // Lines with the same phrase name are joined, so a long phrase can be spread over several.
        // The blank keeps the last note of one line apart from the first of the next.
        phrases[words[1]] += ' ' + text;
        continue;
      }
      // Tracks are joined the same way, numbered by first appearance. track_texts shares its index
      // with song.track_names, so both must grow together.
      std::size_t index = 0;
      while (index < song.track_names.size() && song.track_names[index] != words[1]) ++index;
      if (index == song.track_names.size()) {
        song.track_names.push_back(words[1]);
        track_texts.emplace_back();
        track_wheres.push_back(where);
      }
      track_texts[index] += ' ' + text;
    } else {
      throw SourceError(where + ": unknown directive \"" + directive + "\"");
    }
  }

  if (song.track_names.empty()) throw SourceError(path + ": no track");
  for (std::size_t t = 0; t < song.track_names.size(); ++t) {
    // Errors from here on name the track instead of a line, since its text may come from many
    // lines.
    const std::string where = path + ": track " + song.track_names[t];
    std::string text = expand(track_texts[t], phrases, 0, where);
    long length = TrackParser(song, static_cast<int>(t), text, where).parse();
    // The first track sets the length that the others must match to the tick.
    if (t == 0) {
      song.length = length;
    } else if (length != song.length) {
      auto bars = [](long ticks) { return std::to_string(ticks / double(TICKS_PER_BAR)); };
      throw SourceError(where + " lasts " + bars(length) + " bars, track " + song.track_names[0] +
                        " " + bars(song.length));
    }
  }
  // Testing one length is enough, as all tracks are equal by now. A piece whose tracks hold only
  // settings ends here.
  if (song.length <= 0) throw SourceError(path + ": the piece has no length");
  return song;
}

}  // namespace audiogen
