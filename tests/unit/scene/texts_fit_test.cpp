// Every text the game shows, in both languages, laid out where the game shows it: window texts
// typed by the window's own code into the box they open in, menu lines drawn at their place in
// their box. A line that would stick out of its box, or that the window would have to cut by
// itself in the middle of an English word, fails with the text that holds it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "actors/npcs.h"
#include "dialogue/inventory.h"
#include "dialogue/item_menu.h"
#include "dialogue/message_window.h"
#include "dialogue/window_text.h"
#include "frontend/difficulty.h"
#include "frontend/key_config_screen.h"
#include "frontend/options_menu.h"
#include "frontend/title.h"
#include "platform/backend.h"
#include "scene/tile_triggers.h"
#include "scene/trades.h"
#include "scene/treasure_ending.h"
#include "support/null_platform.h"
#include "text/language.h"
#include "text/sjis.h"

namespace {

// The game's font is fixed-pitch at its size of 28: a Shift-JIS character is 14 pixels wide a
// byte, and lines stand 28 pixels apart.
constexpr int PIXELS_A_BYTE = 14;
constexpr int LINE_PIXELS = 28;
constexpr Language LANGUAGES[] = {Language::Ja, Language::En};

std::string utf8(const char* sjis) {
  char out[2048];
  sjis_to_utf8(sjis, out, sizeof out);
  return out;
}

// A window as the game opens it: the letters that control it, its line width in full-width
// characters, and where its lines stand in its box.
struct WindowShape {
  const char* what;
  TextKind kind;
  int line_chars;
  int text_left;  // from the box's left edge
  int box_width, box_height;
};
constexpr WindowShape PLAIN_TALK{"talk window", TextKind::Talk, WINDOW_LINE_CHARS, 12,
                                 TALK_WIDTH,    TALK_HEIGHT};
constexpr WindowShape FACE_TALK{
    "talk window with a face", TextKind::Talk, FACE_LINE_CHARS, 104, TALK_WIDTH, TALK_HEIGHT};
// A choice box reaches 32 pixels left of its x, and its lines stand 12 pixels right of x.
constexpr WindowShape choice_window_of(int width, int height) {
  return {"choice window", TextKind::Choice, WINDOW_LINE_CHARS, 32 + 12, 32 + width, height};
}

struct WindowText {
  Translated text;
  WindowShape shape;
};

// What typing the text shows: its control letters other than ";" in order, and the faults of
// its layout, each once.
struct Typed {
  std::string controls;
  std::vector<std::string> faults;

  void fault(const std::string& what) {
    for (const std::string& f : faults) {
      if (f == what) return;
    }
    faults.push_back(what);
  }
};

Typed type_through(const char* text, const WindowShape& shape, Language language) {
  Typed typed;
  const int visible_lines = (shape.box_height - 8) / LINE_PIXELS;
  const int room = (shape.box_width - shape.text_left) / PIXELS_A_BYTE;
  WindowTyping t;
  start_typing(t, text, shape.kind, language);
  if (std::strcmp(t.text, text) != 0) typed.fault("the window cannot hold it whole");
  for (int steps = 0; !t.end && steps < WINDOW_TEXT_BYTES; ++steps) {
    t.wait = false;
    t.stop = false;
    const int read = t.read;
    const int column = t.column;
    if (!type_step(t, shape.line_chars, shape.kind)) {
      if (t.read == read + 1 && t.text[read] != ';') typed.controls += t.text[read];
      continue;
    }
    // A written character always moves the column on, unless the window started a line.
    if (language == Language::En && t.column <= column)
      typed.fault("the window cuts the line \"" + utf8(t.lines[t.line]) + "\" itself");
    if (t.line >= visible_lines)
      typed.fault("line " + std::to_string(t.line + 1) + " is below the box");
    for (const auto& line : t.lines) {
      if (static_cast<int>(std::strlen(line)) > room)
        typed.fault("\"" + utf8(line) + "\" sticks out of the box");
    }
  }
  if (!t.end) typed.fault("it never ends");
  for (const char* p = text; *p != 0;) {
    char32_t c = 0;
    const int size = sjis_decode(p, &c);
    if (size == 0) break;
    if (c == 0xFFFD) {
      typed.fault("it holds a byte that is no Shift-JIS character");
      break;
    }
    p += size;
  }
  return typed;
}

// Both languages of one text: each fits, and English pauses, clears, stops and ends where the
// Japanese does, so that the sequences around it (choices, the fanfare) run the same.
void expect_fits(const Translated& text, const WindowShape& shape) {
  ASSERT_NE(text.ja, nullptr);
  ASSERT_NE(text.en, nullptr);
  SCOPED_TRACE(std::string(shape.what) + ": " + utf8(text.ja) + " / " + utf8(text.en));
  const Typed ja = type_through(text.ja, shape, Language::Ja);
  const Typed en = type_through(text.en, shape, Language::En);
  EXPECT_EQ(ja.faults, std::vector<std::string>{});
  EXPECT_EQ(en.faults, std::vector<std::string>{});
  EXPECT_EQ(en.controls, ja.controls);
}

std::vector<Translated> tile_trigger_texts;
void keep_tile_trigger_text(const Translated& text) {
  tile_trigger_texts.push_back(text);
}

TEST(TextsFit, EveryWindowTextInItsWindow) {
  std::vector<WindowText> texts = {
      {ITEM_MENU_TEXTS.sword_used, PLAIN_TALK},
      {ITEM_MENU_TEXTS.discard_question, PLAIN_TALK},
      {ITEM_MENU_TEXTS.sword_kept, PLAIN_TALK},
      {ITEM_MENU_TEXTS.discarded, PLAIN_TALK},
      {ITEM_MENU_TEXTS.yes_no, choice_window_of(DISCARD_CHOICE_WIDTH, DISCARD_CHOICE_HEIGHT)},
      {NPC_CHOICE_TEXT, choice_window_of(NPC_CHOICE_WIDTH, NPC_CHOICE_HEIGHT)},
      {TRADE_NO_ROOM, PLAIN_TALK},
      {TREASURE_FOUND, PLAIN_TALK},
      {THE_END, PLAIN_TALK},
      {SAVE_POINT_SAVED, PLAIN_TALK},
      {SAVE_POINT_NOT_SAVED, PLAIN_TALK},
  };
  for (const ItemRow& row : ITEM_TABLE) {
    if (row.used_text.ja != nullptr) texts.push_back({row.used_text, PLAIN_TALK});
  }
  for (const NpcRow& row : NPC_TABLE) {
    texts.push_back({row.wish, FACE_TALK});
    texts.push_back({row.thanks, FACE_TALK});
  }
  for (const Trade& t : TRADES) {
    for (const Translated& text : {t.handed_over, t.rewarded, t.not_carried})
      texts.push_back({text, PLAIN_TALK});
    for (const Translated& text : {t.eating, t.thanks, t.refused})
      texts.push_back({text, FACE_TALK});
  }
  tile_trigger_texts.clear();
  visit_tile_trigger_texts(keep_tile_trigger_text);
  // Area 1: seven signs and a door; areas 2 and 3 each: five signs, an easy one and a door.
  EXPECT_EQ(tile_trigger_texts.size(), 22u);
  for (const Translated& text : tile_trigger_texts) texts.push_back({text, PLAIN_TALK});
  for (const WindowText& t : texts) expect_fits(t.text, t.shape);
}

TEST(TextsFit, EveryChestTextInTheTalkWindow) {
  static char ja[WINDOW_TEXT_BYTES], en[WINDOW_TEXT_BYTES];
  for (ItemId item = ITEM_KARAAGE; item <= ITEM_TAKOYAKI; ++item) {
    for (const bool taken : {true, false}) {
      set_language(Language::Ja);
      format_chest_text(ja, item, taken);
      set_language(Language::En);
      format_chest_text(en, item, taken);
      set_language(Language::Ja);
      expect_fits({ja, en}, PLAIN_TALK);
    }
  }
}

// A text drawn as one line from x inside a box whose right edge is `right`.
struct MenuLine {
  Translated text;
  int x, right;
};

TEST(TextsFit, EveryMenuLineInItsBox) {
  std::vector<MenuLine> lines = {
      {ITEM_MENU_TEXTS.title, 74, 264}, {ITEM_MENU_TEXTS.nothing_held, 22, 630},
      {ITEM_MENU_TEXTS.use, 184, 279},  {ITEM_MENU_TEXTS.discard, 184, 279},
      {KEY_CONFIG_HINT, 50, 630},
  };
  for (const Translated& item : TITLE_ITEMS) lines.push_back({item, 260, 440});
  for (const Translated& line : OPTIONS_LINES) lines.push_back({line, 60, 630});
  for (const Translated& name : DIFFICULTY_NAMES) lines.push_back({name, 460, 630});
  // The assignments are drawn from x 248: a name keeps clear of them.
  for (const Translated& name : KEY_CONFIG_ENTRY_NAMES) lines.push_back({name, 22, 248 - 16});
  // The name tab of a talk window with a face, 200 pixels wide.
  for (const Translated& name : FACE_NAMES) lines.push_back({name, 20, 200});
  for (const MenuLine& line : lines) {
    for (const Language language : LANGUAGES) {
      const char* text = language == Language::Ja ? line.text.ja : line.text.en;
      SCOPED_TRACE(utf8(text));
      EXPECT_LE(line.x + PIXELS_A_BYTE * static_cast<int>(std::strlen(text)), line.right);
    }
  }
}

// The options menu's value markers point at x 250 and 400: each of a line's two choices starts
// just right of its marker, 16 and 26 half-width characters into the line.
TEST(TextsFit, EnglishOptionChoicesStandAtTheirMarkers) {
  for (const OptionsLine line : {ScreenModeLine, MusicLine, EffectsLine}) {
    const std::string text = OPTIONS_LINES[line].en;
    SCOPED_TRACE(text);
    ASSERT_GT(text.size(), 26u);
    for (const std::size_t at : {16u, 26u}) {
      EXPECT_EQ(text[at - 1], ' ');
      EXPECT_NE(text[at], ' ');
    }
  }
}

// Item names and descriptions go through the menu's own wrapping, in the boxes under the grid.
using ItemTextsFit = NullPlatformTest;

struct WrappedBox {
  const char* what;
  int x, y, max_chars;  // as draw_wrapped_text takes them
  int right, bottom;
};

TEST_F(ItemTextsFit, EveryNameAndDescriptionInItsBox) {
  constexpr WrappedBox NAME{"name", 94, 319, 10, 314, 354};
  constexpr WrappedBox DESCRIPTION{"description", 26, 369, 100, 630, 460};
  for (const Language language : LANGUAGES) {
    set_language(language);
    for (const ItemRow& row : ITEM_TABLE) {
      for (const auto& [box, text] :
           {std::pair{NAME, row.name}, std::pair{DESCRIPTION, row.description}}) {
        const char* shown = in_language(text);
        SCOPED_TRACE(std::string(box.what) + ": " + utf8(shown));
        platform::reset_draw_record();
        draw_wrapped_text(shown, box.x, box.y, box.max_chars);
        const auto& drawn = platform::draw_record().texts;
        std::size_t bytes = 0;
        for (int i = 0; i < drawn.kept(); ++i) {
          const platform::DrawnText& line = *drawn.newest(i);
          const int length = static_cast<int>(std::strlen(line.sjis));
          bytes += length;
          EXPECT_LE(line.x + PIXELS_A_BYTE * length, box.right) << utf8(line.sjis);
          EXPECT_LE(line.y + LINE_PIXELS, box.bottom) << utf8(line.sjis);
        }
        // Nothing left out: every character but the line breaks was drawn.
        std::size_t breaks = 0;
        for (const char* p = shown; *p != 0; ++p) breaks += *p == ';' ? 1 : 0;
        EXPECT_EQ(bytes + breaks, std::strlen(shown));
      }
    }
  }
}

}  // namespace
