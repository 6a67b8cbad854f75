// Shift-JIS (code page 932) text. The game's texts, item names, tile codes and stage rows are
// Shift-JIS bytes at run time, with the byte-level behaviour the game's rules rely on (a
// two-byte character is two steps of a read position, control letters are single bytes).
// Sources stay readable UTF-8: "唐揚げ"_sj is converted by the compiler into static
// Shift-JIS storage, and a character without a code-page-932 form does not compile.
#pragma once

#include <cstddef>
#include <cstdint>

struct Cp932Pair {
  std::uint32_t unicode;
  std::uint16_t sjis;
};

#include "text/cp932_table.inc"

namespace sjis_detail {

// Reads one UTF-8 character at s[i], advancing i. Malformed input is a compile-time error.
consteval char32_t next_utf8(const char* s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    i += 1;
    return b0;
  }
  int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : -1;
  if (extra < 0) throw "malformed UTF-8 in a game text";
  char32_t cp = b0 & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) throw "malformed UTF-8 in a game text";
    cp = (cp << 6) | (b & 0x3F);
  }
  i += extra + 1;
  return cp;
}

consteval std::uint16_t encode_char(char32_t cp) {
  if (cp < 0x80) return static_cast<std::uint16_t>(cp);
  int lo = 0, hi = CP932_ENCODE_COUNT - 1;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    if (CP932_ENCODE[mid].unicode == cp) return CP932_ENCODE[mid].sjis;
    if (CP932_ENCODE[mid].unicode < cp)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  throw "a game text holds a character that Shift-JIS cannot store";
}

// Shift-JIS never takes more bytes than UTF-8 for the same character, so N is enough.
template <std::size_t N>
struct Utf8Text {
  char bytes[N]{};
  consteval Utf8Text(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
  }
};

template <std::size_t N>
struct SjisText {
  char bytes[N]{};
  std::size_t length = 0;
};

template <std::size_t N>
consteval SjisText<N> to_sjis(const Utf8Text<N>& text) {
  SjisText<N> out;
  std::size_t i = 0;
  while (i + 1 < N && text.bytes[i] != 0) {
    const std::uint16_t code = encode_char(next_utf8(text.bytes, i));
    if (code > 0xFF) out.bytes[out.length++] = static_cast<char>(code >> 8);
    out.bytes[out.length++] = static_cast<char>(code & 0xFF);
  }
  return out;
}

template <Utf8Text S>
inline constexpr SjisText<sizeof(S.bytes)> SJIS_OF = to_sjis(S);

}  // namespace sjis_detail

// "はじめから"_sj: the text as static, zero-terminated Shift-JIS bytes.
template <sjis_detail::Utf8Text S>
consteval const char* operator""_sj() {
  return sjis_detail::SJIS_OF<S>.bytes;
}

// A tile code from its one full-width character ("梯") or two single-byte characters ("ｶ1",
// "//"): the two Shift-JIS bytes as (first << 8) | second.
template <std::size_t N>
consteval std::uint16_t tile_code(const char (&utf8)[N]) {
  const auto sj = sjis_detail::to_sjis(sjis_detail::Utf8Text<N>(utf8));
  if (sj.length != 2) throw "a tile code is exactly two Shift-JIS bytes";
  return static_cast<std::uint16_t>((static_cast<unsigned char>(sj.bytes[0]) << 8) |
                                    static_cast<unsigned char>(sj.bytes[1]));
}

// True for the first byte of a two-byte character.
constexpr bool sjis_is_lead(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Decodes the character at s into *out and returns the bytes it takes: 0 at the terminating
// zero, 1 for ASCII and half-width katakana, 2 for a two-byte character. A lead byte whose
// trail is the terminating zero ends the text there (returns 0), so a reader never passes
// the end. Codes with no character decode as U+FFFD.
int sjis_decode(const char* s, char32_t* out);

// Writes the Shift-JIS text as zero-terminated UTF-8 into out (cap bytes with the zero),
// cutting at a whole character. Returns the bytes written without the zero.
std::size_t sjis_to_utf8(const char* sjis, char* out, std::size_t cap);

// Writes UTF-8 text as zero-terminated Shift-JIS, cutting at a whole character; characters
// without a Shift-JIS form become "?". Returns the bytes written without the zero.
std::size_t utf8_to_sjis(const char* utf8, char* out, std::size_t cap);
