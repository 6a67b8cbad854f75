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

// "ja" / "en", as the runner's option and the player's settings spell them.
const char* language_code(Language language);
// False when the code names no language the game speaks.
bool parse_language_code(const char* code, Language& language);
