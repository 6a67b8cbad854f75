// morvik_soak: one long seeded game of random input in a single run of the game, checked for
// what only a long run shows: a crash, picture or sound handles that pile up, memory that grows.
//
// A player's mashing seldom leaves the first stage, so the driver tours: every so many frames
// of play it carries the hero on the way the game does it. In a save room it first puts him on
// the save point and presses Up; then it walks him off the stage's right edge from the point
// where the next stage's left link comes out, or presses Up at a boss door, an open exit door
// or the treasure; where that leaves him in the same stage (a boss still alive, a treasure
// already taken) it starts the door change that doors make, to the next stage. At the title it
// picks a continue or a new game (normal or easy); game overs, saves, the game clear and
// returns to the title (T, now and then) come from play. Esc is never pressed.
//
// Checks, after the run: the game never quit; the live picture and sound handles at each stage
// set-up are those of the set-up before, or more only when a screen was opened for the first
// time in between (what it loads stays for its next opening); after the warm-up (the first
// minute, every stage, a game over, a continue and a game clear) operator new's live
// allocations never grow, and neither do malloc's bytes in use or the resident size beyond a
// small slack. Prints what it saw and exits 1 when a check fails.
//
// Usage: morvik_soak --data DIR [--frames N] [--seed N] [--tour-every N] [--max-seconds S]
//                    [--verbose 1]
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "allocations/allocation_counter.h"
#include "frame/task_list.h"
#include "frontend/difficulty.h"
#include "frontend/key_config_screen.h"
#include "frontend/options_menu.h"
#include "frontend/title.h"
#include "platform/backend.h"
#include "player/player.h"
#include "scene/closing_scenes.h"
#include "scene/game_scene.h"
#include "scene/new_game.h"
#include "scene/stage_transitions.h"
#include "sim/runner.h"
#include "sim/task_names.h"
#include "world/stage_catalogue.h"
#include "world/stage_map.h"
#include "world/tile_codes.h"

namespace {

// DirectInput scan codes of the keys the driver presses.
constexpr int KEY_UP = 0xC8, KEY_DOWN = 0xD0, KEY_LEFT = 0xCB, KEY_RIGHT = 0xCD;
constexpr int KEY_Z = 0x2C, KEY_X = 0x2D, KEY_A = 0x1E;

constexpr int FRAMES_A_MINUTE = 3600;

struct Settings {
  long long frames = 1000000;
  std::uint32_t seed = 1;
  int tour_every = 1200;   // frames of play in a stage before the hero is carried on
  double max_seconds = 0;  // 0: no bound but the frames
  bool verbose = false;    // a line for every change of the top task
  std::string data;
};

// The driver's own dice, apart from the game's generator.
struct Dice {
  std::uint64_t s;
  std::uint32_t below(std::uint32_t n) {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return static_cast<std::uint32_t>(s % n);
  }
  bool percent(std::uint32_t p) { return below(100) < p; }
};

TaskCallback top() {
  return task_count() > 0 ? task_at(task_count() - 1) : nullptr;
}

bool in_play() {
  return task_count() == 1 && task_at(0) == game_scene_task;
}

// The first tile of this code in the current stage, or false.
bool find_tile(TileCode code, int* col, int* row) {
  for (int c = 0; c < stage_map.width; ++c) {
    for (int r = 0; r < stage_map.height; ++r) {
      if (tile_at(c, r) != code) continue;
      *col = c;
      *row = r;
      return true;
    }
  }
  return false;
}

// True the first time the task is seen on top.
bool first_opening(TaskCallback task) {
  static TaskCallback seen[64];
  static int count = 0;
  if (task == nullptr) return false;
  for (int i = 0; i < count; ++i) {
    if (seen[i] == task) return false;
  }
  if (count < 64) seen[count++] = task;
  return true;
}

// The resident size of the process's own memory (heap, stacks, static data written to), from
// /proc/self/status: pages of the program and its libraries read in for the first time late in
// the run are no growth.
std::int64_t resident_bytes() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  long long kib = 0;
  while (std::fgets(line, sizeof line, f)) {
    if (std::sscanf(line, "RssAnon: %lld kB", &kib) == 1) break;
  }
  std::fclose(f);
  return kib * 1024;
}

struct Memory {
  std::int64_t news, live_news, heap_bytes, resident;
  static Memory now() {
    return {static_cast<std::int64_t>(allocations_so_far()), live_allocations(),
            static_cast<std::int64_t>(mallinfo2().uordblks), resident_bytes()};
  }
};

struct Tally {
  long long frames = 0, stage_changes = 0, game_overs = 0, clears = 0, titles = 0;
  long long new_games = 0, continues = 0, saves = 0;
  bool visited[STAGE_COUNT] = {};
  int handle_checks = 0, handle_mismatches = 0;
  int pictures = -1, sounds = -1;  // after the first stage set-up
  long long warm_frame = -1;       // where the warm-up ended
  Memory warm{}, peak{}, last{};
};

int visited_count(const Tally& t) {
  int n = 0;
  for (bool v : t.visited) n += v ? 1 : 0;
  return n;
}

// Keys the driver has planned ahead (a choice on the title, a press at a door), one frame each.
struct Plan {
  static constexpr int LONGEST = 16;
  std::uint8_t keys[LONGEST][4];
  int length = 0, next = 0;
  void clear() { length = next = 0; }
  void add(std::initializer_list<int> held) {
    if (length >= LONGEST) return;
    int i = 0;
    for (int k : held) keys[length][i++] = static_cast<std::uint8_t>(k);
    for (; i < 4; ++i) keys[length][i] = 0;
    ++length;
  }
  bool pending() const { return next < length; }
};

class Driver {
 public:
  explicit Driver(const Settings& s) : settings_(s), dice_{s.seed * 0x9E3779B97F4A7C15ull + 1} {}

  // This frame's keys, from what the game shows now.
  void choose(std::uint8_t keys[256]) {
    std::memset(keys, 0, 256);
    if (!plan_.pending()) plan_.clear();
    if (!plan_.pending()) plan_ahead();
    if (plan_.pending()) {
      for (std::uint8_t k : plan_.keys[plan_.next]) {
        if (k != 0) keys[k] = 1;
      }
      ++plan_.next;
      return;
    }
    if (walking_right_ > 0) {
      --walking_right_;
      keys[KEY_RIGHT] = 1;
      return;
    }
    if (mash_left_ == 0) new_mash();
    --mash_left_;
    for (int k : mash_) {
      if (k != 0) keys[k] = 1;
    }
  }

  // After the frame: what happened, for the tally and the tour's clock.
  void saw(Tally* t) {
    const TaskCallback now = top();
    if (now != last_top_ && settings_.verbose) {
      std::printf("soak: frame %lld: %s, stage %d, hp %d, %d pictures, %d sounds\n", t->frames,
                  now ? task_name(now) : "no task", current_stage, player.hp,
                  platform::live_picture_count(), platform::live_sound_count());
    }
    if (now != last_top_) {
      if (now == game_over_task) ++t->game_overs;
      if (now == game_clear_task) ++t->clears;
      if (now == title_task && task_count() == 1) ++t->titles;
      if (now == left_edge_task || now == right_edge_task || now == door_task) ++t->stage_changes;
    }
    last_top_ = now;
    if (in_play()) {
      ++play_frames_;
      t->visited[current_stage] = true;
    }
  }

  int play_frames() const { return play_frames_; }
  void count_start(Tally* t) {
    if (started_ == 1) ++t->new_games;
    if (started_ == 2) ++t->continues;
    started_ = 0;
  }

 private:
  void plan_ahead() {
    const TaskCallback screen = top();
    if (screen == title_task) {
      if (menu_wait_++ < 30) {  // as a player reads the title
        plan_.add({});
        return;
      }
      menu_wait_ = 0;
      // Mostly a continue, which picks up at the last save point; else a new game, easy or
      // normal.
      const std::uint32_t pick = dice_.below(4);
      easy_ = pick == 1;
      started_ = pick >= 2 ? 2 : 1;
      choose_in_menu(title_cursor, pick >= 2 ? 1 : 0, 4);
      return;
    }
    if (screen == difficulty_task) {
      if (menu_wait_++ < 5) {
        plan_.add({});
        return;
      }
      menu_wait_ = 0;
      choose_in_menu(difficulty_cursor, easy_ ? 1 : 0, 2);
      return;
    }
    if (screen == options_task || screen == key_config_task) {
      plan_.add({KEY_X});  // not a screen the soak plays: back out of it
      plan_.add({});
      return;
    }
    // A boss fights back hard: a taste of the fight, then on, or the tour would seldom get
    // past it.
    const int stay = is_boss_room(current_stage) ? settings_.tour_every / 8 : settings_.tour_every;
    if (in_play() && play_frames_ - toured_at_ >= stay) {
      toured_at_ = play_frames_;
      tour();
    }
  }

  // Down to the item, one step at a time, and Z on it.
  void choose_in_menu(int cursor, int item, int items) {
    for (; cursor != item; cursor = (cursor + 1) % items) {
      plan_.add({KEY_DOWN});
      plan_.add({});
    }
    plan_.add({KEY_Z});
  }

  // Carries the hero on from the stage he is in, one step a call: a save room's save point
  // first (so that continues pick up from there), then the stage's own way on, and when that
  // left him here (a fall short of the edge, a treasure already taken, a boss still alive) the
  // door change that exit doors make, to the next stage (from the last, to the first).
  void tour() {
    const int n = current_stage;
    if (n != toured_in_) tour_step_ = 0;
    toured_in_ = n;
    mash_left_ = 0;
    int col = 0, row = 0;
    if (tour_step_ == 0) {
      ++tour_step_;
      if (find_tile(TILE_SAVE_POINT, &col, &row)) {
        press_up_at(col, row);
        return;
      }
    }
    if (tour_step_++ == 1) {
      // Otherwise straight on to the door change below.
      const StageLinks& links = stage_map.links;
      // The next stage's left link comes out near this one's right edge, on open ground.
      const EntryPoint* back =
          links.right.stage >= 0 ? &stage_table(links.right.stage)->links.left : nullptr;
      if (back && back->stage == n) {
        player.x = static_cast<float>(back->x);
        player.y = static_cast<float>(back->y);
        player.vx = player.vy = 0;
        walking_right_ = 240;
        return;
      }
      const TileCode door = n == STAGE_COUNT - 1 ? TILE_TREASURE
                            : is_boss_room(n)    ? TILE_EXIT_DOOR
                                                 : TILE_BOSS_DOOR;
      if (!(is_boss_room(n) && boss_defeated == 0) && find_tile(door, &col, &row)) {
        press_up_at(col, row);
        return;
      }
    }
    const int next = n + 1 < STAGE_COUNT ? n + 1 : 0;
    const EntryPoint in = entry_of(next);
    enter_door(next, static_cast<int>(player.x), static_cast<int>(player.y), in.x, in.y);
  }

  // Where the hero arrives in stage m coming from the stage before it: the new game's start,
  // a boss room's door entry, the left stage's right link, or beside a room's door.
  static EntryPoint entry_of(int m) {
    if (m == 0) return {0, static_cast<int>(NEW_GAME_X), static_cast<int>(NEW_GAME_Y)};
    if (is_boss_room(m)) return {m, 140, 394};
    const EntryPoint& right = stage_table(m - 1)->links.right;
    if (right.stage == m) return right;
    return {m, 140, 266};
  }

  // Puts the hero on the tile and presses Up, as at a door or a save point.
  void press_up_at(int col, int row) {
    player.x = static_cast<float>(TILE_SIZE * col + TILE_SIZE / 2);
    player.y = static_cast<float>(TILE_SIZE * row + TILE_SIZE / 2);
    player.vx = player.vy = 0;
    plan_.add({});
    plan_.add({KEY_UP});
  }

  // A run of 1-40 frames holding a random mix of moves; now and then the item menu, and
  // rarely T, back to the title.
  void new_mash() {
    mash_left_ = 1 + static_cast<int>(dice_.below(40));
    for (int& k : mash_) k = 0;
    const std::uint32_t h = dice_.below(100);
    mash_[0] = h < 45 ? KEY_RIGHT : h < 75 ? KEY_LEFT : 0;
    mash_[1] = dice_.percent(35) ? KEY_Z : 0;
    mash_[2] = dice_.percent(30) ? KEY_X : 0;
    mash_[3] = dice_.percent(10) ? KEY_DOWN : dice_.percent(10) ? KEY_UP : 0;
    if (dice_.percent(2)) {
      mash_[4] = KEY_A;
      mash_left_ = 1;
    }
    if (dice_.below(1500) == 0) {
      mash_[4] = KEY_T;
      mash_left_ = 1;
    }
  }

  const Settings& settings_;
  Dice dice_;
  Plan plan_;
  int mash_[5] = {};
  int mash_left_ = 0;
  int walking_right_ = 0;
  int menu_wait_ = 0;
  bool easy_ = false;
  int play_frames_ = 0;
  int toured_at_ = 0;
  int toured_in_ = -1;
  int tour_step_ = 0;
  int started_ = 0;  // 1 a new game, 2 a continue chosen on the title and not yet counted
  TaskCallback last_top_ = nullptr;
};

bool parse(int argc, char** argv, Settings* s) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    const char* v = argv[i + 1];
    if (arg == "--frames") {
      s->frames = std::atoll(v);
    } else if (arg == "--seed") {
      s->seed = static_cast<std::uint32_t>(std::strtoul(v, nullptr, 10));
    } else if (arg == "--tour-every") {
      s->tour_every = std::atoi(v);
    } else if (arg == "--max-seconds") {
      s->max_seconds = std::atof(v);
    } else if (arg == "--verbose") {
      s->verbose = std::atoi(v) != 0;
    } else if (arg == "--data") {
      s->data = v;
    } else {
      return false;
    }
  }
  return argc % 2 == 1 && !s->data.empty() && s->frames > 0 && s->frames < INT_MAX &&
         s->tour_every > 0;
}

void print_memory(const char* what, const Memory& m) {
  std::printf("soak: %s: %lld live allocations, %lld heap bytes, %lld KiB resident (anonymous)\n",
              what, static_cast<long long>(m.live_news), static_cast<long long>(m.heap_bytes),
              static_cast<long long>(m.resident / 1024));
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  if (!parse(argc, argv, &settings)) {
    std::fprintf(stderr,
                 "usage: morvik_soak --data DIR [--frames N] [--seed N] [--tour-every N] "
                 "[--max-seconds S]\n");
    return 2;
  }
  // A root of its own: the built data, and a save folder that starts empty.
  char templ[] = "/tmp/morvik-soak-XXXXXX";
  if (!mkdtemp(templ)) return 2;
  const std::string root = templ;
  std::filesystem::create_directory(root + "/save");
  std::filesystem::create_directory_symlink(std::filesystem::absolute(settings.data),
                                            root + "/data");

  SimOptions options;
  options.root = root;
  options.seed = settings.seed;
  options.frames = static_cast<int>(settings.frames);
  SimSession session;
  std::string error;
  if (!session.open(options, &error)) {
    std::fprintf(stderr, "morvik_soak: %s\n", error.c_str());
    return 2;
  }

  Driver driver(settings);
  Tally t;
  std::uint8_t keys[256];
  bool set_up = false;        // a stage was built since the last look at the handles
  bool opened_since = false;  // a screen opened for the first time since that look
  int last_pictures = -1, last_sounds = -1;
  int last_stage = -1;
  const auto started = std::chrono::steady_clock::now();
  bool timed_out = false;
  while (true) {
    driver.choose(keys);
    const bool was_in_play = in_play();
    if (!session.step_with_keys(keys)) break;
    ++t.frames;
    driver.saw(&t);
    if (in_play() && (!was_in_play || current_stage != last_stage)) {
      if (!was_in_play) driver.count_start(&t);
      set_up = true;
    }
    last_stage = in_play() ? current_stage : last_stage;
    if (first_opening(top())) opened_since = true;
    // The handles, each time the game is back in play on a freshly built stage: the same as at
    // the set-up before, or more only when a screen was opened for the first time in between
    // (its pictures and sounds stay loaded for its next opening, which reuses them).
    if (set_up && in_play()) {
      set_up = false;
      const int pictures = platform::live_picture_count();
      const int sounds = platform::live_sound_count();
      if (t.pictures < 0) {
        t.pictures = pictures;
        t.sounds = sounds;
      } else if (pictures != last_pictures || sounds != last_sounds) {
        const bool first_load = opened_since && pictures >= last_pictures && sounds >= last_sounds;
        if (!first_load && t.handle_mismatches++ == 0) {
          std::printf("soak: frame %lld, stage %d: %d pictures and %d sounds live, not %d and %d\n",
                      t.frames, current_stage, pictures, sounds, last_pictures, last_sounds);
        }
      }
      opened_since = false;
      last_pictures = pictures;
      last_sounds = sounds;
      ++t.handle_checks;
    }
    if (t.warm_frame < 0 && t.frames >= FRAMES_A_MINUTE && visited_count(t) == STAGE_COUNT &&
        t.clears > 0 && t.game_overs > 0 && t.continues > 0) {
      t.warm_frame = t.frames;
      t.warm = Memory::now();
    }
    if (t.warm_frame >= 0 && t.frames % 10000 == 0) {
      const Memory m = Memory::now();
      t.peak.live_news = std::max(t.peak.live_news, m.live_news);
      t.peak.heap_bytes = std::max(t.peak.heap_bytes, m.heap_bytes);
      t.peak.resident = std::max(t.peak.resident, m.resident);
    }
    if (settings.max_seconds > 0 && t.frames % 1000 == 0 &&
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() >
            settings.max_seconds) {
      timed_out = true;
      break;
    }
  }
  t.last = Memory::now();
  t.peak.live_news = std::max(t.peak.live_news, t.last.live_news);
  t.peak.heap_bytes = std::max(t.peak.heap_bytes, t.last.heap_bytes);
  t.peak.resident = std::max(t.peak.resident, t.last.resident);
  t.saves = std::filesystem::exists(root + "/save/save.dat") ? 1 : 0;
  const bool quit = session.quit();
  session.close();
  std::filesystem::remove_all(root);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  std::printf("soak: %lld frames in %.1f s (seed %u), %d of %d stages visited\n", t.frames, seconds,
              settings.seed, visited_count(t), STAGE_COUNT);
  std::printf(
      "soak: %lld stage changes, %lld new games, %lld continues, %lld game overs, %lld game "
      "clears, %lld returns to the title%s\n",
      t.stage_changes, t.new_games, t.continues, t.game_overs, t.clears, t.titles,
      t.saves ? ", a save written" : ", no save written");
  std::printf(
      "soak: handles after the first stage set-up: %d pictures, %d sounds; after the "
      "last: %d and %d; %d set-ups checked, %d differed\n",
      t.pictures, t.sounds, last_pictures, last_sounds, t.handle_checks, t.handle_mismatches);
  bool ok = !quit && t.handle_mismatches == 0 && t.pictures >= 0;
  if (quit) std::printf("soak: the game quit at frame %lld\n", t.frames);
  if (t.warm_frame < 0) {
    std::printf(
        "soak: never warmed up (the first minute, every stage, a game over, a continue and a "
        "game clear)\n");
    ok = false;
  } else {
    std::printf("soak: warm from frame %lld\n", t.warm_frame);
    print_memory("warm", t.warm);
    print_memory("peak after", t.peak);
    print_memory("at the end", t.last);
    std::printf("soak: %lld allocations through operator new after the warm-up\n",
                static_cast<long long>(t.last.news - t.warm.news));
    // Operator new's live allocations (the game's own) stay where the warm-up left them, and
    // the bytes malloc hands out (the libraries' too) within a few bytes of it: a leak of a
    // byte a frame would show a million. The resident size follows malloc's high-water mark
    // instead: a one-shot sound decoded for its length (the ending's fanfare) leaves its
    // buffers free in malloc's arena, which keeps them, so it gets room for that.
    constexpr std::int64_t HEAP_SLACK = 4 * 1024;
    constexpr std::int64_t RESIDENT_SLACK = 2 * 1024 * 1024;
    // AddressSanitizer keeps freed memory in quarantine and serves malloc itself: there only
    // the live allocations tell.
#ifdef __SANITIZE_ADDRESS__
    constexpr bool MALLOC_MEASURED = false;
#else
    constexpr bool MALLOC_MEASURED = true;
#endif
    const bool grew = t.peak.live_news > t.warm.live_news ||
                      (MALLOC_MEASURED && (t.peak.heap_bytes > t.warm.heap_bytes + HEAP_SLACK ||
                                           t.peak.resident > t.warm.resident + RESIDENT_SLACK));
    if (grew) std::printf("soak: memory grew after the warm-up\n");
    ok = ok && !grew;
  }
  if (timed_out) std::printf("soak: stopped at its time bound\n");
  std::printf("soak: %s\n", ok ? "passed" : "FAILED");
  return ok ? 0 : 1;
}
