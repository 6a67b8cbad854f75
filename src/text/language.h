// The language every text the game shows is read in. Japanese is the game's own and the default;
// English is the player's option. The choice is global because every window, menu and sign of a
// run speaks the same language, and it changes only from the options menu or the command line.
#pragma once

enum class Language { Ja, En };

Language current_language();
void set_language(Language language);

// The text of the current language. Both are static Shift-JIS strings (English is plain
// half-width ASCII, which Shift-JIS shares), so the choice costs nothing per frame.
inline const char* in_language(const char* ja, const char* en) {
  return current_language() == Language::En ? en : ja;
}

// A text the game shows, in both of its languages side by side. Every text of the game is one
// of these (alone or as a table's column), read with in_language where it is shown, so that a
// test can walk both columns of every text through the layout that shows it.
struct Translated {
  const char* ja;  // Shift-JIS, "…"_sj
  const char* en;  // Shift-JIS too, "…"_sj: half-width ASCII, full-width where it needs ("↑")
};

inline const char* in_language(const Translated& text) {
  return in_language(text.ja, text.en);
}

// English window texts write a letter that the windows take as a control letter (";", "B",
// "C", "E", "S") with this byte before it: "button `B" shows "button B". Japanese texts have no
// such letter to write, and keep every byte as the windows have always read it.
constexpr char LITERAL_MARK = '`';

// How many bytes the character at s takes in a text of the language. A Japanese text is read as
// the windows always have: every character two bytes. An English text mixes half-width
// characters of one byte with full-width ones of two (a Shift-JIS first byte). A character
// takes as many half-width columns on screen as it has bytes.
int character_bytes(const char* s, Language language);

// "ja" / "en", as the runner's option and the player's settings spell them.
const char* language_code(Language language);
// False when the code names no language the game speaks.
bool parse_language_code(const char* code, Language& language);
