#include "frontend/options_menu.h"

#include <cstdio>

#include "frame/display_settings.h"
#include "frame/input.h"
#include "frame/resources.h"
#include "frame/settings.h"
#include "frame/task_list.h"
#include "frontend/key_config_screen.h"
#include "frontend/menu_art.h"
#include "frontend/title.h"
#include "platform/platform.h"
#include "player/player.h"
#include "text/language.h"
#include "text/sjis.h"

int options_cursor = 0;

const Translated OPTIONS_LINES[OPTIONS_LINE_COUNT] = {
    {"画面モード　　　WINDOW　　FULLSCREEN"_sj, "Screen          Window    Full Screen"_sj},
    {"　ＢＧＭ　　　　ＯＮ　　　ＯＦＦ"_sj, "Music           On        Off"_sj},
    {"　効果音　　　　ＯＮ　　　ＯＦＦ　"_sj, "Sound Effects   On        Off"_sj},
    {"ボタン設定"_sj, "Button Setup"_sj},
    {"ウィンドウ"_sj, "Window size"_sj},
    {"言語"_sj, "Language"_sj},
    {"　戻る　　"_sj, "Back"_sj}};

namespace {

constexpr int TEXT_X = 60;
constexpr int FIRST_LINE_Y = 160;
constexpr int LINE_HEIGHT = 40;
// Where the value marker stands: under the first choice of a line, or under the second.
constexpr int FIRST_CHOICE_X = 250;
constexpr int SECOND_CHOICE_X = 400;
constexpr int VOLUME_ON = 255;

// Where the window size and the language show their value: under the first choice of the
// lines above them.
constexpr int VALUE_X = 284;
// The box grew downward for the two lines added above 戻る; the lines above kept their places.
constexpr int BOX_TOP = 100;
constexpr int BOX_BOTTOM = 460;

// "２倍", or "2x" in English. The number has no upper bound worth a table: it is what the
// display takes.
void scale_text(int scale, char* out, int cap) {
  if (current_language() == Language::En) {
    std::snprintf(out, static_cast<std::size_t>(cap), "%dx", scale);
    return;
  }
  char digits[12];
  const int n = std::snprintf(digits, sizeof digits, "%d", scale);
  int at = 0;
  for (int i = 0; i < n && at + 2 < cap; ++i) {
    // Full-width digits follow each other in Shift-JIS from ０ (0x82 0x4F).
    out[at++] = static_cast<char>(0x82);
    out[at++] = static_cast<char>(0x4F + (digits[i] - '0'));
  }
  std::snprintf(out + at, static_cast<std::size_t>(cap - at), "%s", "倍"_sj);
}

// Each language is named in itself, so that a player who cannot read the other finds theirs.
const char* language_name(Language language) {
  return language == Language::En ? "English" : "日本語"_sj;
}

int cursor_sound = platform::INVALID_HANDLE;
int decision_sound = platform::INVALID_HANDLE;

int line_y(int line) {
  return FIRST_LINE_Y + LINE_HEIGHT * line;
}

void draw_menu() {
  draw_menu_box(10, BOX_TOP, 630, BOX_BOTTOM);
  for (int i = 0; i < OPTIONS_LINE_COUNT; ++i)
    platform::draw_text(TEXT_X, line_y(i), in_language(OPTIONS_LINES[i]), platform::WHITE);
  char scale[32];
  scale_text(platform::window_scale(), scale, sizeof scale);
  platform::draw_text(VALUE_X, line_y(WindowSizeLine), scale, platform::WHITE);
  platform::draw_text(VALUE_X, line_y(LanguageLine), language_name(current_language()),
                      platform::WHITE);
  platform::draw_picture(30, line_y(options_cursor), menu_cursor_picture, true);
}

void draw_value_markers() {
  // Any non-zero full_screen in the file means full screen, so the marker reads it that way.
  const int screen_x = settings.full_screen == 0 ? FIRST_CHOICE_X : SECOND_CHOICE_X;
  const int music_x = settings.music_volume != 0 ? FIRST_CHOICE_X : SECOND_CHOICE_X;
  const int effects_x = settings.effect_volume != 0 ? FIRST_CHOICE_X : SECOND_CHOICE_X;
  platform::draw_picture(screen_x, line_y(ScreenModeLine), menu_cursor_picture, true);
  platform::draw_picture(music_x, line_y(MusicLine), menu_cursor_picture, true);
  platform::draw_picture(effects_x, line_y(EffectsLine), menu_cursor_picture, true);
}

void load_sounds() {
  reload_effect_sound(cursor_sound, "data/se/cursor1.mp3");
  reload_effect_sound(decision_sound, "data/se/decision4.mp3");
}

void switch_value(int step) {
  switch (options_cursor) {
    case ScreenModeLine:
      settings.full_screen = settings.full_screen == 0 ? 1 : 0;
      platform::set_full_screen(settings.full_screen != 0);
      break;
    case MusicLine:
      settings.music_volume = settings.music_volume == 0 ? VOLUME_ON : 0;
      break;
    case EffectsLine:
      settings.effect_volume = settings.effect_volume == 0 ? VOLUME_ON : 0;
      // Sounds take their volume when they are loaded: reload what is held now.
      title_task(Start);
      load_player_resources();
      load_sounds();
      break;
    case WindowSizeLine: {
      // Left for smaller, right for larger, stopping at 1x and at the largest that fits.
      const int scale = platform::window_scale() + step;
      if (scale >= 1 && scale <= platform::largest_window_scale()) {
        platform::set_window_scale(scale);
        display_settings.window_scale = platform::window_scale();
      }
      break;
    }
    case LanguageLine:
      // Two languages: either direction switches, as the on-off lines do.
      display_settings.language = current_language() == Language::Ja ? Language::En : Language::Ja;
      set_language(display_settings.language);
      break;
    default:
      break;
  }
}

void save_all_settings() {
  save_settings();
  save_display_settings();
}

void confirm() {
  if (options_cursor == KeyConfigLine) {
    consume(DecideJump);
    platform::play_sound(decision_sound);
    platform::wait_ms(1000);
    push_task(key_config_task);
  } else if (options_cursor == BackLine) {
    consume(DecideJump);
    save_all_settings();
    platform::play_sound(decision_sound);
    options_cursor = 0;
    remove_task(options_task);
  }
}

}  // namespace

void options_task(int phase) {
  if (phase == Start) {
    options_cursor = 0;
    load_sounds();
    return;
  }
  if (phase == Covered) {
    draw_menu();
    return;
  }
  // Cancel wins over everything else pressed in the same frame: the menu leaves quietly with
  // the settings as they are written, drawn once more for this last frame. A move, switch or
  // confirm handled after it would be lost from the file, or open the key screen with no menu
  // under it.
  const bool cancelled = pressed(CancelAttack);
  if (cancelled) {
    remove_task(options_task);
    save_all_settings();
  } else {
    const int step = vertical_step();
    options_cursor -= step;
    if (step != 0) platform::play_sound(cursor_sound);
    if (options_cursor < 0) options_cursor = OPTIONS_LINE_COUNT - 1;
    if (options_cursor >= OPTIONS_LINE_COUNT) options_cursor = 0;
  }
  draw_menu();
  draw_value_markers();
  if (!cancelled) {
    if (const int step = horizontal_step(); step != 0) switch_value(step);
    if (pressed(DecideJump) || key_counter[KEY_ENTER] == 1) confirm();
  }
  platform::set_blend_mode(platform::BlendMode::None, 0);
}
