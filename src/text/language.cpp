/*
 * Keeps the one language setting that in_language reads at each call, so a change shows from the
 * next lookup on.
 */
#include "text/language.h"

#include <cstring>

#include "text/sjis.h"

namespace {
Language g_language = Language::Ja;
}

Language current_language() {
  return g_language;
}

void set_language(Language language) {
  g_language = language;
}

const char* language_code(Language language) {
  return language == Language::En ? "en" : "ja";
}

bool parse_language_code(const char* code, Language& language) {
  if (std::strcmp(code, "ja") == 0) {
    language = Language::Ja;
    return true;
  }
  if (std::strcmp(code, "en") == 0) {
    language = Language::En;
    return true;
  }
  // The match is exact, so "EN" ends up here too, and language keeps the value the caller gave it.
  return false;
}

int character_bytes(const char* s, Language language) {
  if (language == Language::Ja) return 2;
  return sjis_is_lead(static_cast<unsigned char>(s[0])) ? 2 : 1;
}
