#include "text/sjis.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string bytes(const char* s) {
  return std::string(s);
}

TEST(Sjis, CompileTimeTextsAreCodePage932Bytes) {
  struct Case {
    const char* sjis;
    const char* expected;
  };
  const Case cases[] = {
      {"はじめから"_sj, "\x82\xCD\x82\xB6\x82\xDF\x82\xA9\x82\xE7"},
      {"　終了　　"_sj, "\x81\x40\x8F\x49\x97\xB9\x81\x40\x81\x40"},
      {"ｶ1"_sj, "\xB6\x31"},    // half-width katakana is one byte
      {"Key \\"_sj, "Key \\"},  // ASCII, backslash included, stays as it is
      {"～"_sj, "\x81\x60"},    // the full-width tilde of Windows texts
      {"ＨＰが全快した！BE"_sj,
       "\x82\x67\x82\x6F\x82\xAA\x91\x53\x89\xF5\x82\xB5\x82\xBD\x81\x49"
       "BE"},
  };
  for (const Case& c : cases) EXPECT_EQ(bytes(c.sjis), bytes(c.expected));
}

TEST(Sjis, TileCodesAreTheirTwoBytes) {
  static_assert(tile_code("梯") == 0x92F2);
  static_assert(tile_code("　") == 0x8140);
  static_assert(tile_code("ｶ1") == 0xB631);
  static_assert(tile_code("//") == 0x2F2F);
  static_assert(tile_code("Ｂ") == 0x8261);
}

TEST(Sjis, DecodeRoundTripsAndStopsAtAnUnfinishedCharacter) {
  char utf8[64];
  sjis_to_utf8("ｱ唐揚げ!"_sj, utf8, sizeof utf8);
  EXPECT_STREQ(utf8, "ｱ唐揚げ!");

  // A lead byte with no trail byte ends the text instead of reading past its zero.
  const char cut[] = {'A', '\x82', 0, 'X', 0};
  sjis_to_utf8(cut, utf8, sizeof utf8);
  EXPECT_STREQ(utf8, "A");

  char32_t cp = 0;
  EXPECT_EQ(sjis_decode("\x82\xCD", &cp), 2);
  EXPECT_EQ(cp, U'は');
  EXPECT_EQ(sjis_decode("", &cp), 0);
}

TEST(Sjis, ConversionsCutAtAWholeCharacter) {
  char out[6];
  // Three bytes per kana in UTF-8: two fit with the zero, the third does not.
  EXPECT_EQ(sjis_to_utf8("あいう"_sj, out, sizeof out), 3u);
  EXPECT_STREQ(out, "あ");

  char sj[5];
  EXPECT_EQ(utf8_to_sjis("あいう", sj, sizeof sj), 4u);
  EXPECT_EQ(bytes(sj), bytes("あい"_sj));
  utf8_to_sjis("a😀b", sj, sizeof sj);
  EXPECT_STREQ(sj, "a?b");
}

}  // namespace
