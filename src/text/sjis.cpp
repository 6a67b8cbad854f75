/*
 * Converts text between Shift-JIS and UTF-8 at run time, one character at a time, with a Unicode
 * code point as the step between. Each direction reads a character, finds its counterpart by
 * binary search in a table, and writes it only if it fits whole. The searches need CP932_DECODE in
 * ascending order of sjis and CP932_ENCODE in ascending order of unicode; an entry out of order
 * could be missed.
 */
#include "text/sjis.h"

namespace {

char32_t decode_code(std::uint16_t code) {
  int lo = 0, hi = CP932_DECODE_COUNT - 1;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    if (CP932_DECODE[mid].sjis == code) return CP932_DECODE[mid].unicode;
    if (CP932_DECODE[mid].sjis < code)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  return 0xFFFD;
}

int encode_code(char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  int lo = 0, hi = CP932_ENCODE_COUNT - 1;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    if (CP932_ENCODE[mid].unicode == cp) return CP932_ENCODE[mid].sjis;
    if (CP932_ENCODE[mid].unicode < cp)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  return -1;
}

std::size_t utf8_length(char32_t cp) {
  return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
}

void put_utf8(char32_t cp, char* out) {
  if (cp < 0x80) {
    out[0] = static_cast<char>(cp);
  } else if (cp < 0x800) {
    out[0] = static_cast<char>(0xC0 | (cp >> 6));
    out[1] = static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (cp >> 12));
    out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out[0] = static_cast<char>(0xF0 | (cp >> 18));
    out[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// One UTF-8 character at s; returns its length, 0 at the end. Malformed bytes read as U+FFFD.
int read_utf8(const char* s, char32_t* out) {
  const auto b0 = static_cast<unsigned char>(s[0]);
  if (b0 == 0) return 0;
  if (b0 < 0x80) {
    *out = b0;
    return 1;
  }
  const int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : 0;
  // The mask drops the length bits of the first byte. For "あ" (E3 81 82) extra is 2, so E3 & 0x0F
  // gives 3, and the two following bytes build it up to 0x3042.
  char32_t cp = b0 & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[k]);
    if ((b & 0xC0) != 0x80) {
      *out = 0xFFFD;
      // Only the bytes before the bad one are skipped, so that byte is read again as the start of
      // the next character; if it is the terminating zero, the text ends there.
      return k;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  *out = extra == 0 ? 0xFFFD : cp;
  return extra + 1;
}

}  // namespace

int sjis_decode(const char* s, char32_t* out) {
  const auto b0 = static_cast<unsigned char>(s[0]);
  if (b0 == 0) return 0;
  if (!sjis_is_lead(b0)) {
    *out = b0 < 0x80 ? b0 : decode_code(b0);
    return 1;
  }
  const auto b1 = static_cast<unsigned char>(s[1]);
  if (b1 == 0) return 0;
  *out = decode_code(static_cast<std::uint16_t>((b0 << 8) | b1));
  return 2;
}

std::size_t sjis_to_utf8(const char* sjis, char* out, std::size_t cap) {
  if (cap == 0) return 0;
  std::size_t n = 0;
  char32_t cp = 0;
  for (int step; (step = sjis_decode(sjis, &cp)) != 0; sjis += step) {
    const std::size_t len = utf8_length(cp);
    // The extra 1 keeps room for the zero: with cap 4 a three-byte character still fits, with cap
    // 3 it does not.
    if (n + len + 1 > cap) break;
    put_utf8(cp, out + n);
    n += len;
  }
  out[n] = 0;
  return n;
}

std::size_t utf8_to_sjis(const char* utf8, char* out, std::size_t cap) {
  if (cap == 0) return 0;
  std::size_t n = 0;
  char32_t cp = 0;
  for (int step; (step = read_utf8(utf8, &cp)) != 0; utf8 += step) {
    int code = encode_code(cp);
    if (code < 0) code = '?';
    const std::size_t len = code > 0xFF ? 2 : 1;
    if (n + len + 1 > cap) break;
    // The high byte goes first: 0x82A0 is written as 82 A0.
    if (len == 2) out[n++] = static_cast<char>(code >> 8);
    out[n++] = static_cast<char>(code & 0xFF);
  }
  out[n] = 0;
  return n;
}
