/*
 * Turns numbers, text and other values into text under composite format rules, without consulting
 * the process locale. FormatTo copies literal text and parses each brace item, then AppendArg
 * sends the value to a routine for its kind and the result is padded to the item's width. Most
 * numeric output goes through Number, a decimal digit string with a scale: a value is loaded into
 * it, rounded once to what the format shows, and then written out. A specifier that ParseStandard
 * rejects is treated as a custom picture by AppendCustom. Errors leave as FormatError through
 * Fail, and text already appended stays in the output string.
 */
#include "base/Format.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

namespace base {
namespace {

// Significant digits a value is first converted to, before any format's own rounding.
constexpr int kDoubleDigits = 15;
// 17 digits for double and 9 for float are enough to tell any two distinct values apart, so text
// of that length reads back to the same value.
constexpr int kDoubleRoundTripDigits = 17;
constexpr int kFloatDigits = 7;
constexpr int kFloatRoundTripDigits = 9;

// Being noreturn, it can end a switch case without a break, as the 'R' case in AppendInteger does.
[[noreturn]] void Fail(const char* what) { throw FormatError(what); }

// ASCII only and independent of the locale; unlike std::isdigit it also accepts a negative char,
// which UTF-8 bytes can be.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal number as a digit string: value = 0.d1d2d3... * 10^scale. No leading zeros, no
// trailing zeros once rounded; an empty digit string is zero.
struct Number {
  // NUL-terminated. The writers read up to the NUL and then supply '0' themselves, so it must stay
  // in place. The longest contents are the 20 digits of a uint64_t; floating values bring at most
  // 18.
  char digits[32];
  // Position of the decimal point relative to the first digit: 123 is "123" with scale 3, 0.05 is
  // "5" with scale -1.
  int scale = 0;
  bool negative = false;
};

// Digits come out lowest first and are reversed into place. Zero gives an empty string with scale
// 0 and no sign. Trailing zeros stay until RoundNumber runs: 1200 is "1200" with scale 4.
void FromMagnitude(Number& n, uint64_t v, bool negative) {
  char tmp[24];
  int len = 0;
  while (v) {
    tmp[len++] = static_cast<char>('0' + v % 10);
    v /= 10;
  }
  for (int k = 0; k < len; ++k) n.digits[k] = tmp[len - 1 - k];
  n.digits[len] = 0;
  n.scale = len;
  n.negative = negative && len > 0;
}

// Parses the "d.ddde+XX" text of std::to_chars.
void FromScientific(Number& n, const char* p, const char* end, bool negative) {
  int len = 0;
  for (; p < end && *p != 'e'; ++p)
    if (*p != '.') n.digits[len++] = *p;
  int exp = 0;
  bool expNegative = false;
  if (p < end) ++p;
  if (p < end && (*p == '-' || *p == '+')) expNegative = *p++ == '-';
  for (; p < end; ++p) exp = exp * 10 + (*p - '0');
  while (len > 0 && n.digits[len - 1] == '0') --len;
  n.digits[len] = 0;
  // The text has one digit before its point while Number has none, hence the + 1: "1.5e+02"
  // becomes "15" with scale 3, which is 0.15 * 10^3 = 150.
  n.scale = len ? (expNegative ? -exp : exp) + 1 : 0;
  n.negative = negative && len > 0;
}

void RoundNumber(Number& n, int pos);

// Values are first cut to a fixed number of significant digits (15 for double, 7 for float);
// that is why 0.1 + 0.2 prints "0.3" and 1.005 rounds up to "1.01".
// Negative zero is dropped here and after every rounding: composite formatting never prints
// "-0" or "-0.0", whatever the sign bit of a value that rounds to zero.
// That conversion rounds an exact binary tie (the value is exactly halfway between two
// precision-digit numbers) away from zero, where to_chars rounds it to even.
template <class T>
bool IsExactTie(T magnitude, const char* text, const char* end) {
  const char* e = std::find(text, end, 'e');
  // The text carries one digit more than the wanted precision, so a tie must end in '5'. This
  // cheap test spares most values the long conversion below.
  if (e == text || e[-1] != '5') return false;
  // Every digit of the exact value: 767 significant digits hold any double, 112 any float.
  constexpr int kExactDigits = sizeof(T) == sizeof(float) ? 120 : 780;
  // The extra 16 bytes hold the leading digit, the point and the exponent.
  char exact[kExactDigits + 16];
  const int shown = static_cast<int>(std::count_if(text, e, IsDigit));
  auto r = std::to_chars(exact, exact + sizeof exact, magnitude, std::chars_format::scientific,
                         kExactDigits);
  const char* p = exact;
  for (int seen = 0; p < r.ptr && *p != 'e'; ++p) {
    if (!IsDigit(*p)) continue;
    // A '5' may itself be the product of rounding. A nonzero digit after the shown ones proves
    // that the value lies off the halfway point, and then to_chars already rounds it correctly.
    if (++seen > shown && *p != '0') return false;
  }
  return true;
}

template <class T>
void FromFloating(Number& n, T v, int precision) {
  // Catches negative zero too, since -0.0 == 0, and so drops its sign.
  if (v == 0) {
    n.digits[0] = 0;
    n.scale = 0;
    n.negative = false;
    return;
  }
  char buf[64];
  const T magnitude = std::fabs(v);
  auto wide =
      std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, precision);
  // A tie is rounded here from the longer text. The float 1000000.5 at 7 digits reads
  // 1.0000005e+06 and becomes 1000001, where to_chars alone would give 1000000.
  if (IsExactTie(magnitude, buf, wide.ptr)) {
    FromScientific(n, buf, wide.ptr, std::signbit(v));
    RoundNumber(n, precision);
    return;
  }
  auto r =
      std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, precision - 1);
  FromScientific(n, buf, r.ptr, std::signbit(v));
}

// Rounds half away from zero to pos digits (pos may be negative or beyond the digits).
void RoundNumber(Number& n, int pos) {
  char* dig = n.digits;
  int i = 0;
  while (i < pos && dig[i] != 0) ++i;
  // Round up only if the digit at pos exists and is 5 or more. If the digits ended earlier, or pos
  // is negative, control goes to the branch that strips trailing zeros.
  if (i == pos && dig[i] >= '5') {
    while (i > 0 && dig[i - 1] == '9') --i;
    if (i > 0) {
      // Trailing nines were dropped by the loop above, so this digit is below '9' and cannot
      // carry: "1299" rounded to 3 digits becomes "13".
      ++dig[i - 1];
    } else {
      // Nothing is left to carry into, so the number becomes a 1 one place higher: "996" with
      // scale 1 (9.96) at 2 digits becomes "1" with scale 2, which is 10.
      ++n.scale;
      dig[0] = '1';
      i = 1;
    }
  } else {
    while (i > 0 && dig[i - 1] == '0') --i;
  }
  // The value rounded away to zero. Clearing scale and sign restores the zero form that the
  // writers and the section choice in AppendCustom test for.
  if (i == 0) {
    n.scale = 0;
    n.negative = false;
  }
  dig[i] = 0;
}

void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
  out += expChar;
  unsigned v = static_cast<unsigned>(value);
  if (value < 0) {
    out += '-';
    // Negating as unsigned avoids the overflow that negating the lowest int would cause.
    v = 0u - v;
  } else if (positiveSign) {
    out += '+';
  }
  char buf[16];
  int len = 0;
  do {
    buf[len++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v);
  // minDigits is a minimum, not a limit: exponent 4 with 2 digits gives "04", while 123 stays
  // whole.
  if (minDigits > len) out.append(static_cast<size_t>(minDigits - len), '0');
  while (len) out += buf[--len];
}

// Expects n already rounded to the wanted decimals, because it cuts off further digits without
// rounding. The sign is the caller's job.
void AppendFixed(std::string& out, const Number& n, int decimals, bool group) {
  const char* dig = n.digits;
  int digPos = n.scale;
  if (digPos > 0) {
    for (int k = digPos; k > 0; --k) {
      out += *dig ? *dig++ : '0';
      // k counts the integer digits left including the one just written, so a comma follows when a
      // multiple of three remains: 1234567 gets one at k = 7 and k = 4.
      if (group && k > 1 && (k - 1) % 3 == 0) out += ',';
    }
  } else {
    out += '0';
  }
  if (decimals > 0) {
    out += '.';
    // A negative scale means zeros between the point and the first digit. They use up decimals, so
    // 0.05 (scale -1) with two decimals writes one zero and then '5'.
    if (digPos < 0) {
      int zeros = -digPos < decimals ? -digPos : decimals;
      out.append(static_cast<size_t>(zeros), '0');
      decimals -= zeros;
    }
    while (decimals-- > 0) out += *dig ? *dig++ : '0';
  }
}

void AppendScientific(std::string& out, const Number& n, int digits, char expChar) {
  const char* dig = n.digits;
  out += *dig ? *dig++ : '0';
  if (digits != 1) out += '.';
  while (--digits > 0) out += *dig ? *dig++ : '0';
  // Scale is one more than the exponent of the d.ddd form. Zero has scale 0 and would otherwise
  // print an exponent of -1.
  AppendExponent(out, n.digits[0] == 0 ? 0 : n.scale - 1, expChar, 3, true);
}

void AppendGeneral(std::string& out, const Number& n, int digits, char expChar) {
  int digPos = n.scale;
  bool scientific = false;
  // Switches to exponent form when the integer part needs more digits than the precision or when
  // more than three zeros follow the point: 0.0001 (scale -3) stays as it is, 0.00001 (scale -4)
  // becomes 1E-05.
  if (digPos > digits || digPos < -3) {
    digPos = 1;
    scientific = true;
  }
  const char* dig = n.digits;
  if (digPos > 0) {
    do {
      out += *dig ? *dig++ : '0';
    } while (--digPos > 0);
  } else {
    out += '0';
  }
  if (*dig != 0 || digPos < 0) {
    out += '.';
    for (; digPos < 0; ++digPos) out += '0';
    while (*dig) out += *dig++;
  }
  if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, true);
}

// Standard format letter with its precision (-1 when absent). Anything else is a custom format.
bool ParseStandard(std::string_view f, char& letter, int& digits) {
  digits = -1;
  if (f.empty()) {
    letter = 'G';
    return true;
  }
  char ch = f[0];
  if (!((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'))) return false;
  size_t p = 1;
  if (p < f.size() && IsDigit(f[p])) {
    int v = f[p++] - '0';
    while (p < f.size() && IsDigit(f[p])) {
      v = v * 10 + (f[p++] - '0');
      // Stops at the second significant digit, which limits precision to 99 and keeps v from
      // overflowing. "N12" is standard; in "N123" the leftover '3' makes the whole text a custom
      // picture.
      if (v >= 10) break;
    }
    digits = v;
  }
  if (p != f.size()) return false;
  letter = ch;
  return true;
}

// generalDigits: the precision G uses when the format gives none.
void AppendStandard(std::string& out, Number& n, char letter, int digits, int generalDigits) {
  switch (letter) {
    case 'C':
    case 'c':
      if (digits < 0) digits = 2;
      RoundNumber(n, n.scale + digits);
      if (n.negative) out += '(';
      out += "\xC2\xA4";  // the invariant culture's currency sign
      AppendFixed(out, n, digits, true);
      if (n.negative) out += ')';
      return;
    case 'F':
    case 'f':
    case 'N':
    case 'n':
      if (digits < 0) digits = 2;
      RoundNumber(n, n.scale + digits);
      if (n.negative) out += '-';
      AppendFixed(out, n, digits, letter == 'N' || letter == 'n');
      return;
    case 'E':
    case 'e':
      if (digits < 0) digits = 6;
      // The precision of E counts digits after the point, so one more significant digit is kept:
      // 12345.678 with the default 6 gives 1.234568E+004.
      ++digits;
      RoundNumber(n, digits);
      if (n.negative) out += '-';
      AppendScientific(out, n, digits, letter);
      return;
    case 'G':
    case 'g':
      if (digits < 1) digits = generalDigits;
      RoundNumber(n, digits);
      if (n.negative) out += '-';
      AppendGeneral(out, n, digits, letter == 'G' ? 'E' : 'e');
      return;
    case 'P':
    case 'p':
      // Invariant culture patterns: "n %" and "-n %".
      if (digits < 0) digits = 2;
      // Multiplies by 100 by moving the point: 0.1234 prints as "12.34 %". For zero the shifted
      // scale does no harm, since RoundNumber sets it back to 0.
      n.scale += 2;
      RoundNumber(n, n.scale + digits);
      if (n.negative) out += '-';
      AppendFixed(out, n, digits, true);
      out += " %";
      return;
    default:
      Fail("unknown numeric format");
  }
}

// Returns the offset where the given section starts: 0 for positive, 1 for negative, 2 for zero
// values. A missing or empty section gives 0, so the first section is used instead. Semicolons in
// quotes or after a backslash do not separate sections.
size_t FindSection(std::string_view f, int section) {
  if (section == 0) return 0;
  size_t src = 0;
  const size_t len = f.size();
  while (src < len) {
    char ch = f[src++];
    switch (ch) {
      case '\'':
      case '"':
        while (src < len && f[src++] != ch) {
        }
        break;
      case '\\':
        if (src < len) ++src;
        break;
      case ';':
        if (--section != 0) break;
        if (src < len && f[src] != ';') return src;
        return 0;
      default:
        break;
    }
  }
  return 0;
}

bool IsPerMille(std::string_view f, size_t at) {
  return at + 2 < f.size() && f.compare(at, 3, "\xE2\x80\xB0") == 0;
}

// Custom ("picture") numeric formats: 0 # . , % ‰ E0 'literal' "literal" \c and ; sections.
void AppendCustom(std::string& out, Number& n, std::string_view f) {
  // Works in two passes over the chosen section: the first counts placeholders and finds the
  // scaling so the number can be rounded, the second writes. Both must skip quotes, escapes and
  // exponents alike, or the counts no longer match the placeholders met while writing.
  const size_t len = f.size();
  size_t section = FindSection(f, n.digits[0] == 0 ? 2 : n.negative ? 1 : 0);
  int digitCount, decimalPos, firstDigit, lastDigit, thousandPos, thousandCount = 0, scaleAdjust;
  bool scientific, thousandSeps;
  while (true) {
    digitCount = 0;
    decimalPos = -1;
    firstDigit = INT_MAX;
    lastDigit = 0;
    scientific = false;
    thousandPos = -1;
    thousandSeps = false;
    scaleAdjust = 0;
    size_t src = section;
    while (src < len) {
      char ch = f[src++];
      if (ch == ';') break;
      switch (ch) {
        case '#':
          ++digitCount;
          break;
        case '0':
          if (firstDigit == INT_MAX) firstDigit = digitCount;
          ++digitCount;
          lastDigit = digitCount;
          break;
        case '.':
          if (decimalPos < 0) decimalPos = digitCount;
          break;
        case ',':
          // Between digit placeholders it groups; right before the point (or the end) it
          // divides by 1000 per comma.
          if (digitCount > 0 && decimalPos < 0) {
            if (thousandPos >= 0) {
              // Another comma at the same digit count directly adds to the divisor. In "0,," both
              // commas sit at count 1, so the number is divided by 10^6 and 1234567 prints as "1".
              if (thousandPos == digitCount) {
                ++thousandCount;
                break;
              }
              // The earlier comma has placeholders after it, so it was a grouping comma; this new
              // one may still turn out to be a divisor.
              thousandSeps = true;
            }
            thousandPos = digitCount;
            thousandCount = 1;
          }
          break;
        case '%':
          scaleAdjust += 2;
          break;
        case '\'':
        case '"':
          while (src < len && f[src++] != ch) {
          }
          break;
        case '\\':
          if (src < len) ++src;
          break;
        case 'E':
        case 'e':
          if ((src < len && f[src] == '0') ||
              (src + 1 < len && (f[src] == '+' || f[src] == '-') && f[src + 1] == '0')) {
            // Skips the exponent's zeros so they are not counted as digit placeholders.
            while (++src < len && f[src] == '0') {
            }
            scientific = true;
          }
          break;
        default:
          if (IsPerMille(f, src - 1)) {
            scaleAdjust += 3;
            // The sign is three bytes long and the first is already consumed.
            src += 2;
          }
          break;
      }
    }
    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
      if (thousandPos == decimalPos)
        scaleAdjust -= thousandCount * 3;
      else
        thousandSeps = true;
    }
    if (n.digits[0] != 0) {
      n.scale += scaleAdjust;
      // Keeps as many digits as the picture can show. For 3.14159 with "0.##" that is scale 1 + 3
      // placeholders - 1 before the point = 3 digits, "314".
      RoundNumber(n, scientific ? digitCount : n.scale + digitCount - decimalPos);
      if (n.digits[0] == 0) {
        // A value that rounds to zero moves to the zero section: -0.01 with "0.0;(0.0);zero"
        // prints "zero". The new section has to be scanned again; since the digits are now empty,
        // the second scan ends the loop.
        size_t zeroSection = FindSection(f, 2);
        if (zeroSection != section) {
          section = zeroSection;
          continue;
        }
      }
    } else {
      n.scale = 0;
      n.negative = false;
    }
    break;
  }

  // Both become positions relative to the point, on the scale of digPos below: integer places
  // count down to 1, decimals run 0, -1 and so on. Zeros are forced from firstDigit down to just
  // above lastDigit. "0.0#" gives 1 and -1, so one integer digit and one decimal always show.
  firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
  lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
  int digPos, adjust;
  if (scientific) {
    digPos = decimalPos;
    adjust = 0;
  } else {
    digPos = n.scale > decimalPos ? n.scale : decimalPos;
    // Positive when the number has more integer digits than the picture has places, negative when
    // leading places have no digit of their own: 5 in "000" gives 1 - 3 = -2.
    adjust = n.scale - decimalPos;
  }
  // Only the first section prints the sign; the others carry their own.
  if (n.negative && section == 0) out += '-';

  const char* cur = n.digits;
  bool decimalWritten = false;
  auto separator = [&] {
    // Must run before digPos is decremented, while it still names the digit just written. For
    // 1234567 the '1' is at place 7, and 6 % 3 == 0 puts a comma after it.
    if (thousandSeps && digPos > 1 && (digPos - 1) % 3 == 0) out += ',';
  };
  size_t src = section;
  while (src < len) {
    char ch = f[src++];
    if (ch == ';') break;
    if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
      // More integer digits than placeholders: they all go before the first one.
      while (adjust > 0) {
        out += *cur ? *cur++ : '0';
        separator();
        --digPos;
        --adjust;
      }
    }
    switch (ch) {
      case '#':
      case '0': {
        char c;
        if (adjust < 0) {
          ++adjust;
          // This place lies before the number's first digit: '0' from the leftmost '0' placeholder
          // on, nothing for a '#' ahead of it. With "#00", 5 prints as "05".
          c = digPos <= firstDigit ? '0' : 0;
        } else {
          // Once the digits run out, zeros continue only as far as the last '0' placeholder, so 3
          // with "0.0#" gives "3.0".
          c = *cur ? *cur++ : digPos > lastDigit ? '0' : 0;
        }
        if (c) {
          out += c;
          separator();
        }
        --digPos;
        break;
      }
      case '.':
        if (digPos != 0 || decimalWritten) break;
        // The point needs something after it: a required decimal, or an optional one with digits
        // left. "0.##" prints 3 as "3" and 3.5 as "3.5".
        if (lastDigit < 0 || (decimalPos < digitCount && *cur)) {
          out += '.';
          decimalWritten = true;
        }
        break;
      case ',':
        break;
      case '\'':
      case '"':
        while (src < len && f[src] != ch) out += f[src++];
        if (src < len) ++src;
        break;
      case '\\':
        if (src < len) out += f[src++];
        break;
      case 'E':
      case 'e': {
        // A plain letter, or an E after the exponent was already written. A sign and zeros right
        // behind it are copied, so the zeros do not act as placeholders.
        if (!scientific) {
          out += ch;
          if (src < len && (f[src] == '+' || f[src] == '-')) out += f[src++];
          while (src < len && f[src] == '0') out += f[src++];
          break;
        }
        bool positiveSign = false;
        int minDigits = 0;
        if (src < len && f[src] == '0') {
          ++minDigits;
        } else if (src + 1 < len && f[src] == '+' && f[src + 1] == '0') {
          positiveSign = true;
        } else if (!(src + 1 < len && f[src] == '-' && f[src + 1] == '0')) {
          out += ch;
          break;
        }
        while (++src < len && f[src] == '0') ++minDigits;
        if (minDigits > 10) minDigits = 10;
        // The digits before the point absorb part of the scale: 12345 with "0.00E+00" has scale 5
        // and one integer place, so the exponent is 4 and the text "1.23E+04".
        AppendExponent(out, n.digits[0] == 0 ? 0 : n.scale - decimalPos, ch, minDigits,
                       positiveSign);
        scientific = false;
        break;
      }
      default:
        out += ch;  // literals, '%' and the bytes of '‰' print as they are
        break;
    }
  }
}

// minDigits counts digits without the sign: -42 with 5 gives "-00042". Values below 1, including
// -1 for an absent precision, become 1, and this is also what makes zero print as "0".
void AppendDecimal(std::string& out, uint64_t magnitude, bool negative, int minDigits) {
  char buf[24];
  int len = 0;
  while (magnitude) {
    buf[len++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  }
  if (negative) out += '-';
  if (minDigits < 1) minDigits = 1;
  if (minDigits > len) out.append(static_cast<size_t>(minDigits - len), '0');
  while (len) out += buf[--len];
}

void AppendInteger(std::string& out, const FormatArg& arg, std::string_view format) {
  const bool isSigned = arg.kind == FormatArg::Kind::Int;
  const bool negative = isSigned && arg.i < 0;
  // Negating in unsigned arithmetic gives the right magnitude for the lowest int64_t too, whose
  // positive counterpart does not fit in int64_t.
  const uint64_t magnitude = !isSigned  ? arg.u
                             : negative ? 0 - static_cast<uint64_t>(arg.i)
                                        : static_cast<uint64_t>(arg.i);
  char letter;
  int digits;
  Number n;
  if (!ParseStandard(format, letter, digits)) {
    FromMagnitude(n, magnitude, negative);
    AppendCustom(out, n, format);
    return;
  }
  switch (letter) {
    case 'G':
    case 'g':
      // G without a precision, or with 0, prints all digits as D does. With one it rounds like a
      // floating value: 12345 with G3 gives 1.23E+04.
      if (digits > 0) break;
      [[fallthrough]];
    case 'D':
    case 'd':
      AppendDecimal(out, magnitude, negative, digits);
      return;
    case 'R':
    case 'r':
      Fail("round-trip format on an integer value");
    case 'X':
    case 'x': {
      // Two's complement in the original width, so int32 -1 gives FFFFFFFF.
      uint64_t v = isSigned ? static_cast<uint64_t>(arg.i) : arg.u;
      // Removes the sign extension above the original width. Eight-byte values skip this, as
      // shifting a 64-bit one by 64 is undefined.
      if (arg.size < 8) v &= (uint64_t{1} << (arg.size * 8)) - 1;
      const char* hex = letter == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
      char buf[16];
      int len = 0;
      do {
        buf[len++] = hex[v & 15];
        v >>= 4;
      } while (v);
      if (digits > len) out.append(static_cast<size_t>(digits - len), '0');
      while (len) out += buf[--len];
      return;
    }
    default:
      break;
  }
  FromMagnitude(n, magnitude, negative);
  AppendStandard(out, n, letter, digits, 20);
}

template <class T>
void AppendFloating(std::string& out, T v, std::string_view format) {
  constexpr bool isFloat = sizeof(T) == sizeof(float);
  // NaN and the infinities have no digits to load into Number, so they are written before the
  // format is even parsed, and a bad specifier goes unnoticed for them.
  if (std::isnan(v)) {
    out += "NaN";
    return;
  }
  if (std::isinf(v)) {
    out += v < 0 ? "-Infinity" : "Infinity";
    return;
  }
  constexpr int basic = isFloat ? kFloatDigits : kDoubleDigits;
  constexpr int roundTrip = isFloat ? kFloatRoundTripDigits : kDoubleRoundTripDigits;
  char letter;
  int digits;
  Number n;
  if (!ParseStandard(format, letter, digits)) {
    FromFloating(n, v, basic);
    AppendCustom(out, n, format);
    return;
  }
  int precision = basic;
  switch (letter) {
    case 'R':
    case 'r': {
      // The shorter form when it reads back to the same value.
      char buf[64];
      auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, basic - 1);
      // from_chars leaves this at zero when the shortened text is out of range, as happens for the
      // largest double, whose 15-digit form rounds above the maximum. The comparison then fails
      // and the longer form is used.
      T back{};
      std::from_chars(buf, r.ptr, back, std::chars_format::scientific);
      precision = back == v ? basic : roundTrip;
      FromFloating(n, v, precision);
      AppendStandard(out, n, 'G', precision, precision);
      return;
    }
    case 'E':
    case 'e':
      // E prints one digit more than its precision, so E14 still fits in the 15 digits of a double
      // while E15 needs the longer conversion. G counts all its digits, hence the different limit
      // below.
      if (digits > basic - 1) precision = roundTrip;
      break;
    case 'G':
    case 'g':
      if (digits > basic) precision = roundTrip;
      break;
    case 'D':
    case 'd':
    case 'X':
    case 'x':
      Fail("integer format on a floating value");
    default:
      break;
  }
  FromFloating(n, v, precision);
  AppendStandard(out, n, letter, digits, basic);
}

void AppendCodePoint(std::string& out, char32_t c) {
  // Surrogates and values beyond the Unicode range have no valid UTF-8 form and are replaced by
  // U+FFFD.
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Writes the value without alignment. Null adds nothing, though FormatTo still pads it to the
// item's width. Floats are stored as double and cast back here, so that they get float precision:
// 0.1f prints as 0.1.
void AppendArg(std::string& out, const FormatArg& arg, std::string_view format) {
  switch (arg.kind) {
    case FormatArg::Kind::Null:
      return;
    case FormatArg::Kind::Bool:
      out += arg.b ? "True" : "False";
      return;
    case FormatArg::Kind::Char:
      if (arg.size == 1)
        out += static_cast<char>(arg.c);
      else
        AppendCodePoint(out, arg.c);
      return;
    case FormatArg::Kind::String:
      out.append(arg.s);
      return;
    case FormatArg::Kind::Int:
    case FormatArg::Kind::UInt:
      AppendInteger(out, arg, format);
      return;
    case FormatArg::Kind::Float:
      AppendFloating(out, static_cast<float>(arg.d), format);
      return;
    case FormatArg::Kind::Double:
      AppendFloating(out, arg.d, format);
      return;
  }
}

// Alignment counts UTF-16 code units, the unit every text length in the client is measured in.
size_t Utf16Length(std::string_view s) {
  size_t units = 0;
  for (unsigned char c : s) {
    // Counts bytes that start a character and skips continuation bytes. A lead byte of 0xF0 or
    // more starts a character that takes a surrogate pair in UTF-16, so it counts twice.
    if ((c & 0xC0) != 0x80) ++units;
    if (c >= 0xF0) ++units;
  }
  return units;
}

}  // namespace

void FormatTo(std::string& out, std::string_view fmt, std::span<const FormatArg> args) {
  // Each item's width is capped, but a text may repeat items: cap what this call adds in all.
  const size_t outStart = out.size();
  // Measures from outStart, so text the caller already had in out does not count towards the
  // limit.
  auto checkTotal = [&](size_t adding) {
    if (out.size() - outStart + adding > kMaxFormattedLength) Fail("formatted text too long");
  };
  const size_t len = fmt.size();
  size_t pos = 0;
  // Declared outside the loop because itemFormat may be a view into it and must remain valid until
  // AppendArg has run.
  std::string unescaped;
  while (true) {
    while (pos < len) {
      size_t start = pos;
      while (pos < len && fmt[pos] != '{' && fmt[pos] != '}') ++pos;
      out.append(fmt.data() + start, pos - start);
      if (pos == len) break;
      char brace = fmt[pos];
      // A doubled brace is one literal brace; this has to be tested before a single '{' is taken
      // as the start of an item.
      if (pos + 1 < len && fmt[pos + 1] == brace) {
        out += brace;
        pos += 2;
        continue;
      }
      if (brace == '}') Fail("unescaped '}' in format text");
      break;
    }
    if (pos == len) return;

    ++pos;  // past '{'
    if (pos == len || !IsDigit(fmt[pos])) Fail("format item without an index");
    size_t index = 0;
    do {
      index = index * 10 + static_cast<size_t>(fmt[pos] - '0');
      if (++pos == len) Fail("unclosed format item");
    } while (IsDigit(fmt[pos]) && index < 1000000);
    if (index >= args.size()) Fail("format item index out of range");

    while (pos < len && fmt[pos] == ' ') ++pos;
    if (pos == len) Fail("unclosed format item");
    bool left = false;
    size_t width = 0;
    if (fmt[pos] == ',') {
      ++pos;
      while (pos < len && fmt[pos] == ' ') ++pos;
      if (pos < len && fmt[pos] == '-') {
        left = true;
        ++pos;
      }
      if (pos == len || !IsDigit(fmt[pos])) Fail("bad alignment in format item");
      do {
        width = width * 10 + static_cast<size_t>(fmt[pos] - '0');
        if (++pos == len) Fail("unclosed format item");
      } while (IsDigit(fmt[pos]) && width < 1000000);
      while (pos < len && fmt[pos] == ' ') ++pos;
      if (pos == len) Fail("unclosed format item");
    }

    std::string_view itemFormat;
    if (fmt[pos] == ':') {
      size_t start = ++pos;
      bool escaped = false;
      while (true) {
        if (pos == len) Fail("unclosed format item");
        char c = fmt[pos++];
        if (c == '{') {
          if (pos < len && fmt[pos] == '{')
            escaped = true, ++pos;
          else
            Fail("'{' inside a format specifier");
        } else if (c == '}') {
          // Two closing braces are read as an escaped one even where the item could have ended.
          // "{0:N0}}}" therefore has the specifier "N0}", which is a custom picture, and 5 prints
          // as "N5}".
          if (pos < len && fmt[pos] == '}') {
            escaped = true;
            ++pos;
          } else {
            // Steps back so that the closing brace is still there for the common check after the
            // specifier.
            --pos;
            break;
          }
        }
      }
      itemFormat = fmt.substr(start, pos - start);
      if (escaped) {
        unescaped.clear();
        for (size_t k = 0; k < itemFormat.size(); ++k) {
          unescaped += itemFormat[k];
          // Braces in the specifier were accepted above only in pairs, so the second of each pair
          // can be skipped without a look.
          if (itemFormat[k] == '{' || itemFormat[k] == '}') ++k;
        }
        itemFormat = unescaped;
      }
    }
    if (fmt[pos] != '}') Fail("malformed format item");
    ++pos;

    const size_t before = out.size();
    AppendArg(out, args[index], itemFormat);
    checkTotal(0);
    if (width > 0) {
      size_t units = Utf16Length(std::string_view(out).substr(before));
      if (units < width) {
        // Checked before padding is added, so a huge width fails without first growing the string.
        checkTotal(width - units);
        if (left)
          out.append(width - units, ' ');
        else
          out.insert(before, width - units, ' ');
      }
    }
  }
}

std::string Format(std::string_view fmt, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(fmt.size() + 16);
  FormatTo(out, fmt, args);
  return out;
}

// Whole numbers reach the digit string without passing through double, so all 19 digits of a large
// value are exact.
std::string Grouped(int64_t value) { return Format("{0:N0}", value); }

// Takes the bare specifier, without braces or alignment, and does not apply the length limit of
// FormatTo. A specifier that does not suit a number still throws.
std::string ToString(const FormatArg& arg, std::string_view numberFormat) {
  std::string out;
  AppendArg(out, arg, numberFormat);
  return out;
}

}  // namespace base
