/*
 * Checks the two halves of putting a text in a window: copying it into a fixed buffer, then typing
 * it out into the window's lines. Texts go in as Shift-JIS bytes, so the cutting rules turn on
 * whole characters, not bytes. The typing state is set up by start_typing and moved on by
 * type_step, which must be called again and again until the end flag is set. Typed lines are
 * turned back to UTF-8 before they are compared with plain literals.
 */
#include "dialogue/window_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "text/sjis.h"

namespace {

std::string copied(const std::string& from, TextKind kind, Language language) {
  char to[WINDOW_TEXT_BYTES];
  // Filled with x so that the closing zero has to come from copy_window_text and not from bytes
  // that happened to be zero.
  std::memset(to, 'x', sizeof to);
  copy_window_text(to, from.c_str(), kind, language);
  return to;
}

TEST(WindowTextCopy, CutsAtAWholeCharacterAndNeverKeepsALoneFirstByte) {
  const std::string a = "あ"_sj;  // two bytes
  std::string a499;
  // 499 characters of two bytes make 998, so with the closing zero there is room for just one byte
  // more.
  for (int i = 0; i < 499; ++i) a499 += a;  // 998 bytes
  struct CopyCase {
    const char* what;
    std::string from;
    TextKind kind;
    std::string want;
    Language language = Language::Ja;
  };
  // In "xyz" read as Japanese, x takes y as its second byte and z is left with nothing behind it,
  // so "xy" remains. B and E are control letters of one byte in a talk text: after 998 bytes B is
  // byte 999 and E no longer fits.
  const CopyCase cases[] = {
      {"a text that fits is kept whole", "ＨＰが全快した！BE"_sj, TextKind::Talk,
       "ＨＰが全快した！BE"_sj},
      {"999 bytes fit", a499 + "E", TextKind::Talk, a499 + "E"},
      {"a character that would end at byte 1000 is left out", a499 + a + "E", TextKind::Talk, a499},
      {"a control letter fills the last byte", a499 + "BE", TextKind::Talk, a499 + "B"},
      {"a first byte before the end ends the text", std::string("あ"_sj) + "\x82", TextKind::Talk,
       "あ"_sj},
      {"an ASCII letter takes the next byte with it", "xyz", TextKind::Talk, "xy"},
      {"S is a control letter in a talk text", "SE", TextKind::Talk, "SE"},
      {"S starts a character in a choice text", "SE", TextKind::Choice, "SE"},
      {"S with nothing behind it in a choice text", "ES", TextKind::Choice, "E"},
      {"an English letter is one byte", "xyz", TextKind::Talk, "xyz", Language::En},
      {"a mark with nothing behind it ends an English text", "ab`", TextKind::Talk, "ab",
       Language::En},
  };
  for (const CopyCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(copied(c.from, c.kind, c.language), c.want);
  }
  // Left unset on purpose: a null text must still write the zero that makes the buffer an empty
  // string.
  char to[WINDOW_TEXT_BYTES];
  copy_window_text(to, nullptr, TextKind::Talk);
  EXPECT_EQ(to[0], 0);
}

std::string line_of(const WindowTyping& t, int i) {
  // Twenty full-width characters take 60 bytes in UTF-8, so 128 holds the widest line typed here.
  char out[128];
  sjis_to_utf8(t.lines[i], out, sizeof out);
  return out;
}

// Types a whole text the way a window does, stepping over waits and stops.
void type_all(WindowTyping& t, const char* text, int width, Language language) {
  start_typing(t, text, TextKind::Talk, language);
  // The guard turns a text that never ends into a failed check of the end flag instead of a test
  // that hangs.
  for (int guard = 0; !t.end && guard < 2000; ++guard) {
    t.wait = false;
    t.stop = false;
    type_step(t, width, TextKind::Talk);
  }
}

// Japanese texts, then English ones: half-width characters of one byte, twice as many to a
// line, full-width ones among them, and control letters written as letters after the mark.
TEST(WindowTyping, WrapsScrollsAndClears) {
  struct TypingCase {
    const char* what;
    const char* text;
    // Counted in full-width characters: 20 gives 40 half-width columns, 17 gives 34.
    int width;
    const char* lines[WINDOW_LINES];
    Language language = Language::Ja;
  };
  // The semicolon breaks a line. Filling the fourth line does not scroll by itself; the next
  // character does. In the case that would stick out, 39 letters leave one column free and the
  // arrow needs two, so it moves down and column 40 stays empty.
  const TypingCase cases[] = {
      {"twenty characters fill a line",
       "あいうえおかきくけこさしすせそたちつてとな"_sj,
       20,
       {"あいうえおかきくけこさしすせそたちつてと", "な", "", ""}},
      {"beside a face seventeen do",
       "あいうえおかきくけこさしすせそたちつてとな"_sj,
       17,
       {"あいうえおかきくけこさしすせそたち", "つてとな", "", ""}},
      {"a fifth line scrolls the others up", "一;二;三;四;五E"_sj, 20, {"二", "三", "四", "五"}},
      {"a full fourth line scrolls before the next character",
       "一;二;三;あいうえおかきくけこさしすせそたちつてと五"_sj,
       20,
       {"二", "三", "あいうえおかきくけこさしすせそたちつてと", "五"}},
      {"C clears the four lines and starts at the top", "一;二BC三E"_sj, 20, {"三", "", "", ""}},
      {"a text ending in C ends there", "一;二C"_sj, 20, {"", "", "", ""}},
      {"forty half-width characters fill a line",
       "abcdefghijklmnopqrstuvwxyzabcdefghijklmnX",
       20,
       {"abcdefghijklmnopqrstuvwxyzabcdefghijklmn", "X", "", ""},
       Language::En},
      {"beside a face thirty-four do",
       "abcdefghijklmnopqrstuvwxyzabcdefghX",
       17,
       {"abcdefghijklmnopqrstuvwxyzabcdefgh", "X", "", ""},
       Language::En},
      {"a full-width character takes two columns",
       "Hold ↓ now;Z"_sj,
       20,
       {"Hold ↓ now", "Z", "", ""},
       Language::En},
      {"one that would stick out starts the next line",
       "abcdefghijklmnopqrstuvwxyzabcdefghijklm↓"_sj,
       20,
       {"abcdefghijklmnopqrstuvwxyzabcdefghijklm", "↓", "", ""},
       Language::En},
      {"marked control letters are letters",
       "`Button `C`E`S`;ok.BE",
       20,
       {"Button CES;ok.", "", "", ""},
       Language::En},
      {"unmarked ones still control", "one;twoBCthreeE", 20, {"three", "", "", ""}, Language::En},
  };
  for (const TypingCase& c : cases) {
    SCOPED_TRACE(c.what);
    WindowTyping t;
    type_all(t, c.text, c.width, c.language);
    EXPECT_TRUE(t.end);
    // All the lines are compared, the empty ones too, so text left over from a scroll or a clear
    // is caught.
    for (int i = 0; i < WINDOW_LINES; ++i) EXPECT_EQ(line_of(t, i), c.lines[i]) << i;
  }
}

TEST(WindowTyping, OneStepAtATimeWithTheControlLetters) {
  WindowTyping t;
  start_typing(t, "あBいSう"_sj, TextKind::Talk);
  // True means that a character was typed; a step that meets a control letter or the end gives
  // false.
  EXPECT_TRUE(type_step(t, 20, TextKind::Talk));
  EXPECT_FALSE(t.wait);
  EXPECT_FALSE(type_step(t, 20, TextKind::Talk));
  EXPECT_TRUE(t.wait);
  // The wait flag is still set here and type_step types all the same: holding the text until a key
  // is pressed is up to the caller.
  EXPECT_TRUE(type_step(t, 20, TextKind::Talk));
  EXPECT_FALSE(type_step(t, 20, TextKind::Talk));
  EXPECT_TRUE(t.stop);
  // The last character ends the text at once: no extra step for the zero.
  EXPECT_TRUE(type_step(t, 20, TextKind::Talk));
  EXPECT_TRUE(t.end);
  EXPECT_EQ(line_of(t, 0), "あいう");
  // A zero met at the start of a step ends the text too, and reads nothing further.
  start_typing(t, "", TextKind::Talk);
  EXPECT_FALSE(type_step(t, 20, TextKind::Talk));
  EXPECT_TRUE(t.end);
  // The same state was used for the text before, so this also needs start_typing to put the read
  // position back.
  EXPECT_EQ(t.read, 0);
}

}  // namespace
