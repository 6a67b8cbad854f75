// morvik_fairness: how fair the stages are to a player who has never seen them, measured on
// the replays of every way through them and on the whole-game runs.
//
//   build/morvik_fairness [--seeds 1-40] [--windows] [--jobs 2] [--only NAME,...]
//
// A stage being designed is measured before it is built in: `--map N:FILE` plays stage N from a
// text map (as the runner's --map), and `--drafts DIR` takes the replays found in DIR in place of
// those of the same name.
//
// Prints, as Markdown tables:
// - per way, the seeds on which its replay still reaches its end, and the hit points left;
// - per stretch between save points, the damage of the ways chained along the game's route
//   (a new player saves at every save point he passes), in the median and worst seed, and for
//   the whole-game runs the same with the food they eat counted apart;
// - every drop or jump whose landing lies outside the view at take-off;
// - the enemies and gimmicks that stay under the status bars while the hero is near them;
// - with --windows, for each press in a way's replay, how far it may come earlier or later
//   (1-4 frames) and the place still be passed; the narrowest are listed.
// Runs are spread over --jobs processes: the game's state is global, so each process plays its
// share alone.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fairness/fairness.h"

namespace {

namespace fs = std::filesystem;

struct Options {
  std::string replays = MORVIK_SOURCE_DIR "/tests/replays";
  std::string data = MORVIK_BUILD_DIR "/data";
  int first_seed = 1, last_seed = 40;
  bool windows = false;
  int jobs = 2;
  std::vector<std::string> only;
  std::vector<MapOption> maps;  // stage drafts played in place of the built-in stages
  std::string drafts;           // replays here replace those of the same name
};

// What a run of a way leaves for the tables, as one line of text between processes.
struct RunSummary {
  bool reached = false;
  int hp_end = 0;
  std::vector<Leg> legs;
  std::vector<BlindLanding> blind;
  std::vector<HiddenActor> hidden;
};

std::string to_line(const RunSummary& r) {
  std::ostringstream out;
  out << r.reached << ' ' << r.hp_end << ' ' << r.legs.size();
  for (const Leg& l : r.legs)
    out << ' ' << l.first_stage << ' ' << l.last_stage << ' ' << l.damage << ' ' << l.food << ' '
        << l.ends_at_save;
  out << ' ' << r.blind.size();
  for (const BlindLanding& b : r.blind)
    out << ' ' << b.stage << ' ' << b.frame << ' ' << b.from_x << ' ' << b.from_y << ' ' << b.to_x
        << ' ' << b.to_y << ' ' << b.below << ' ' << b.above << ' ' << b.beside;
  out << ' ' << r.hidden.size();
  for (const HiddenActor& h : r.hidden)
    out << ' ' << h.stage << ' ' << h.gimmick << ' ' << h.kind << ' ' << h.slot << ' ' << h.frames
        << ' ' << h.col << ' ' << h.row;
  return out.str();
}

RunSummary from_line(const std::string& line) {
  RunSummary r;
  std::istringstream in(line);
  std::size_t n = 0;
  in >> r.reached >> r.hp_end >> n;
  r.legs.resize(n);
  for (Leg& l : r.legs) in >> l.first_stage >> l.last_stage >> l.damage >> l.food >> l.ends_at_save;
  in >> n;
  r.blind.resize(n);
  for (BlindLanding& b : r.blind)
    in >> b.stage >> b.frame >> b.from_x >> b.from_y >> b.to_x >> b.to_y >> b.below >> b.above >>
        b.beside;
  in >> n;
  r.hidden.resize(n);
  for (HiddenActor& h : r.hidden)
    in >> h.stage >> h.gimmick >> h.kind >> h.slot >> h.frames >> h.col >> h.row;
  return r;
}

// A scratch root per process: data/ shared, save/ emptied before each run (a whole-game run
// saves and continues from what it saved).
class Root {
 public:
  explicit Root(const std::string& data) {
    char templ[] = "/tmp/morvik-fairness-XXXXXX";
    path_ = mkdtemp(templ);
    fs::create_directory(path_ + "/save");
    fs::create_directory_symlink(data, path_ + "/data");
  }
  ~Root() { fs::remove_all(path_); }
  const std::string& fresh() {
    for (const auto& saved : fs::directory_iterator(path_ + "/save")) fs::remove(saved.path());
    return path_;
  }

 private:
  std::string path_;
};

// Runs job(i) for i in 0..count-1 over `jobs` processes; returns their lines in order.
std::vector<std::string> spread(int count, int jobs, const std::function<std::string(int)>& job) {
  std::vector<std::string> results(count);
  std::vector<std::pair<pid_t, int>> children;
  for (int j = 0; j < jobs; ++j) {
    int fds[2];
    if (pipe(fds) != 0) std::exit(1);
    const pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      std::FILE* out = fdopen(fds[1], "w");
      for (int i = j; i < count; i += jobs) std::fprintf(out, "%d\t%s\n", i, job(i).c_str());
      std::fclose(out);
      std::_Exit(0);
    }
    close(fds[1]);
    children.push_back({pid, fds[0]});
  }
  for (auto& [pid, fd] : children) {
    std::FILE* in = fdopen(fd, "r");
    std::string line;
    for (int c; (c = std::fgetc(in)) != EOF;) {
      if (c != '\n') {
        line += static_cast<char>(c);
        continue;
      }
      const auto tab = line.find('\t');
      results[std::atoi(line.c_str())] = line.substr(tab + 1);
      line.clear();
    }
    std::fclose(in);
    waitpid(pid, nullptr, 0);
  }
  return results;
}

std::string tile_of(float x, float y) {
  return "(" + std::to_string(static_cast<int>(x) / 32) + ", " +
         std::to_string(static_cast<int>(y) / 32) + ")";
}

std::string stage_span(int first, int last) {
  return first == last ? "stage " + std::to_string(first)
                       : "stages " + std::to_string(first) + "-" + std::to_string(last);
}

bool wanted(const Options& o, const std::string& name) {
  if (o.only.empty()) return true;
  for (const std::string& w : o.only)
    if (name.find(w) != std::string::npos) return true;
  return false;
}

bool parse(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool more = i + 1 < argc;
    if (a == "--seeds" && more) {
      const std::string v = argv[++i];
      const auto dash = v.find('-');
      o->first_seed = std::atoi(v.c_str());
      o->last_seed = dash == std::string::npos ? o->first_seed : std::atoi(v.c_str() + dash + 1);
    } else if (a == "--windows") {
      o->windows = true;
    } else if (a == "--jobs" && more) {
      o->jobs = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--only" && more) {
      std::istringstream names(argv[++i]);
      for (std::string n; std::getline(names, n, ',');) o->only.push_back(n);
    } else if (a == "--replays" && more) {
      o->replays = argv[++i];
    } else if (a == "--data" && more) {
      o->data = argv[++i];
    } else if (a == "--map" && more) {
      const std::string v = argv[++i];
      o->maps.push_back({std::atoi(v.c_str()), v.substr(v.find(':') + 1)});
    } else if (a == "--drafts" && more) {
      o->drafts = argv[++i];
    } else {
      std::fprintf(stderr,
                   "usage: morvik_fairness [--seeds A-B] [--windows] [--jobs N] "
                   "[--only NAME,...] [--replays DIR] [--data DIR] [--map N:FILE ...] "
                   "[--drafts DIR]\n");
      return false;
    }
  }
  return o->first_seed <= o->last_seed;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, &o)) return 2;

  std::vector<Way> ways;
  std::vector<std::string> paths;
  for (const char* folder : {"", "/whole_game"}) {
    if (!fs::is_directory(o.replays + folder)) continue;
    for (const auto& entry : fs::directory_iterator(o.replays + folder))
      if (entry.is_regular_file() && entry.path().extension() == ".txt")
        paths.push_back(entry.path().string());
  }
  std::sort(paths.begin(), paths.end());
  for (std::string& path : paths) {
    const std::string draft = o.drafts + "/" + fs::path(path).filename().string();
    if (!o.drafts.empty() && fs::exists(draft)) path = draft;
  }
  for (const std::string& path : paths) {
    Way way;
    std::string error;
    if (!read_way(path, &way, &error)) continue;
    for (const MapOption& m : o.maps) way.header.options.maps.push_back(m);
    if (wanted(o, way.name)) ways.push_back(way);
  }
  const int seeds = o.last_seed - o.first_seed + 1;

  // Every way on every seed.
  const std::vector<std::string> lines =
      spread(static_cast<int>(ways.size()) * seeds, o.jobs, [&](int i) {
        static Root root(o.data);
        const Way& way = ways[i / seeds];
        const std::uint32_t seed = static_cast<std::uint32_t>(o.first_seed + i % seeds);
        const WayRun run = play_way(way, "", seed, root.fresh());
        RunSummary s;
        s.reached = run.reached;
        s.hp_end = run.hp_end;
        s.legs = legs_of(run);
        if (i % seeds == 0) {
          s.blind = blind_landings(run);
          s.hidden = run.hidden;
        }
        return to_line(s);
      });
  std::map<std::string, std::vector<RunSummary>> runs;
  for (std::size_t w = 0; w < ways.size(); ++w)
    for (int s = 0; s < seeds; ++s) runs[ways[w].name].push_back(from_line(lines[w * seeds + s]));

  std::printf("## Ways, seeds %d-%d\n\n", o.first_seed, o.last_seed);
  std::printf("| way | reaches its end | hit points left (min, median) |\n|---|---|---|\n");
  for (const Way& way : ways) {
    const auto& r = runs[way.name];
    std::vector<int> hp;
    int reached = 0;
    for (const RunSummary& s : r) {
      reached += s.reached;
      hp.push_back(s.reached ? s.hp_end : 0);
    }
    std::printf("| %s | %d of %d | %d, %d |\n", way.name.c_str(), reached, seeds,
                *std::min_element(hp.begin(), hp.end()), median_of(hp));
  }

  std::printf("\n## Stretches between save points, without eating, seeds %d-%d\n\n", o.first_seed,
              o.last_seed);
  std::printf("| route | stretch | damage (median, worst) | seeds where a way fails |\n");
  std::printf("|---|---|---|---|\n");
  std::map<std::string, std::vector<SeedLegs>> legs;
  for (const auto& [name, r] : runs)
    for (const RunSummary& s : r) legs[name].push_back({s.reached, s.legs});
  for (const Route& route : ROUTES) {
    for (const StretchCost& st : stretches_along(route, legs))
      std::printf("| %s | %s | %d, %d | %d |\n", route.name,
                  stage_span(st.first_stage, st.last_stage).c_str(), median_of(st.damage),
                  largest_of(st.damage), st.failed);
  }

  // The whole-game runs cut at the save points they use, with the food they eat.
  bool whole_header = false;
  for (const Way& way : ways) {
    if (!way.whole_game) continue;
    if (!whole_header) {
      std::printf("\n## Whole-game runs between save points, seeds %d-%d\n\n", o.first_seed,
                  o.last_seed);
      std::printf("| run | stretch | damage (median, worst) | food eaten (median) |\n");
      std::printf("|---|---|---|---|\n");
      whole_header = true;
    }
    const auto& r = runs[way.name];
    for (std::size_t l = 0; l < r[0].legs.size(); ++l) {
      std::vector<int> damage, food;
      for (const RunSummary& s : r) {
        if (s.legs.size() != r[0].legs.size()) continue;
        damage.push_back(s.legs[l].damage);
        food.push_back(s.legs[l].food);
      }
      const Leg& leg = r[0].legs[l];
      std::printf("| %s | %s | %d, %d | %d |\n", way.name.c_str(),
                  stage_span(leg.first_stage, leg.last_stage).c_str(), median_of(damage),
                  largest_of(damage), median_of(food));
    }
  }

  std::printf("\n## Landings out of view at take-off (each way on its first seed)\n\n");
  std::printf(
      "| way | stage | from | to | below | above | beside |\n|---|---|---|---|---|---|---|\n");
  for (const Way& way : ways) {
    if (way.whole_game) continue;
    for (const BlindLanding& b : runs[way.name][0].blind)
      std::printf("| %s | %d | %s | %s | %d | %d | %d |\n", way.name.c_str(), b.stage,
                  tile_of(b.from_x, b.from_y).c_str(), tile_of(b.to_x, b.to_y).c_str(), b.below,
                  b.above, b.beside);
  }

  // A second under the bars is long enough to miss a lift or walk into an enemy.
  constexpr int HIDDEN_FRAMES = 60;
  std::printf(
      "\n## Enemies and gimmicks under the status bars (each way on its first seed, "
      "%d frames or more)\n\n",
      HIDDEN_FRAMES);
  std::printf("| way | stage | actor | first seen at | frames |\n|---|---|---|---|---|\n");
  for (const Way& way : ways) {
    if (way.whole_game) continue;
    for (const HiddenActor& h : runs[way.name][0].hidden)
      if (h.frames >= HIDDEN_FRAMES)
        std::printf("| %s | %d | %s %d | (%d, %d) | %d |\n", way.name.c_str(), h.stage,
                    h.gimmick ? "gimmick" : "enemy", h.kind, h.col, h.row, h.frames);
  }

  if (!o.windows) return 0;
  struct Press {
    int way;
    int line;
  };
  std::vector<Press> presses;
  for (std::size_t w = 0; w < ways.size(); ++w) {
    if (ways[w].whole_game) continue;
    for (int l = 1; l + 1 < static_cast<int>(ways[w].lines.size()); ++l)
      presses.push_back({static_cast<int>(w), l});
  }
  const std::vector<std::string> judged =
      spread(static_cast<int>(presses.size()), o.jobs, [&](int i) {
        static Root root(o.data);
        static int recorded_of = -1;
        static WayRun recorded;
        const Way& way = ways[presses[i].way];
        const std::uint32_t seed = way.header.options.seed;
        if (recorded_of != presses[i].way) {
          recorded = play_way(way, "", seed, root.fresh());
          recorded_of = presses[i].way;
        }
        std::string outcomes;
        const int start = line_start(way, presses[i].line);
        for (int k = -MAX_SHIFT; k <= MAX_SHIFT; ++k) {
          ShiftOutcome outcome = ShiftOutcome::Passes;
          if (k != 0) {
            const std::string script = shifted_script(way, presses[i].line, k);
            const WayRun shifted =
                script.empty() ? WayRun{} : play_way(way, script, seed, root.fresh());
            outcome = judge_shift(recorded, shifted, !script.empty(), start + std::min(k, 0));
          }
          outcomes += static_cast<char>('0' + static_cast<int>(outcome));
        }
        return outcomes;
      });

  std::printf(
      "\n## Timing: how far each press may move (frames earlier, later) and the place "
      "still be passed\n\n");
  std::printf("| way | presses | closed windows under 6 frames | narrowest |\n|---|---|---|---|\n");
  std::vector<std::pair<TimingWindow, int>> narrow;
  for (std::size_t w = 0; w < ways.size(); ++w) {
    int count = 0, under = 0;
    std::string narrowest = "-";
    int narrowest_width = 99;
    for (std::size_t i = 0; i < presses.size(); ++i) {
      if (presses[i].way != static_cast<int>(w)) continue;
      ShiftOutcome outcomes[2 * MAX_SHIFT + 1];
      for (int k = 0; k <= 2 * MAX_SHIFT; ++k)
        outcomes[k] = static_cast<ShiftOutcome>(judged[i][k] - '0');
      const Way& way = ways[w];
      const TimingWindow win =
          timing_window(presses[i].line, line_start(way, presses[i].line), outcomes);
      ++count;
      if (win.closed() && win.width() < 6) {
        ++under;
        narrow.push_back({win, static_cast<int>(w)});
      }
      if (win.closed() && win.width() < narrowest_width) {
        narrowest_width = win.width();
        narrowest = std::to_string(win.width()) + " at frame " + std::to_string(win.frame);
      }
    }
    if (count > 0)
      std::printf("| %s | %d | %d | %s |\n", ways[w].name.c_str(), count, under, narrowest.c_str());
  }
  std::sort(narrow.begin(), narrow.end(),
            [](const auto& a, const auto& b) { return a.first.width() < b.first.width(); });
  std::printf("\n| way | line | frame | inputs | earlier | later | width |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  for (const auto& [win, w] : narrow) {
    const Way& way = ways[w];
    std::printf("| %s | %d | %d | %s | %d%s | %d%s | %d |\n", way.name.c_str(), win.line + 1,
                win.frame, way.lines[win.line].inputs.c_str(), win.earlier,
                win.closed_earlier ? "" : "+", win.later, win.closed_later ? "" : "+", win.width());
  }
  return 0;
}
