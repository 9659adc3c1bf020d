#include "base/fixed_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace orvex::engine::fmt {
namespace {

// Per thread: the window runs the engine off its own thread.
thread_local long long starredFields = 0;

void AppendStars(std::string& out, int w) {
  ++starredFields;
  out.append(w > 0 ? static_cast<size_t>(w) : 0, '*');
}

std::string Stars(int w) {
  std::string out;
  AppendStars(out, w);
  return out;
}

std::string RightAlign(const std::string& body, int w) {
  if (static_cast<int>(body.size()) > w) return Stars(w);
  return std::string(static_cast<size_t>(w) - body.size(), ' ') + body;
}

// Adds one unit to the last digit of a run of decimal digits; returns true
// when the carry runs out of the front (999 -> 000).
bool IncrementDigits(char* digits, size_t count) {
  for (size_t i = count; i-- > 0;) {
    if (digits[i] == '9') {
      digits[i] = '0';
    } else {
      ++digits[i];
      return false;
    }
  }
  return true;
}

// Enough extra digits that the printed expansion is exact up to the rounding
// digit for any value a single- or double-precision computation produces.
constexpr int kGuardDigits = 40;
// Digits beyond the rounding digit that settle the rounding at once unless
// they read 500, as they do for an exact half and a value just beside one.
constexpr int kQuickDigits = 3;
// Room for the longest text of a field: the digits of a double's integer part
// and the guard digits of any field that can fit a line.
constexpr size_t kTextRoom = 512;
// Fields up to this wide are put together in a buffer of their own and
// appended in one piece.
constexpr size_t kNarrowField = 48;

// |x| written by to_chars (the exact binary value, rounded halves to even, as
// printf does) with `kept` digits after the point, then the digits beyond that
// round it halves away from zero by the first of them: three more (quick),
// unless those read 500, as for an exact half or a value just beside one;
// then `guarded` digits after the point, enough to tell them apart. Empty
// when the text does not fit `buffer`.
std::string_view DigitsBeyond(double magnitude, std::chars_format format, int kept, int guarded,
                              char (&buffer)[kTextRoom]) {
  for (const int precision : {kept + kQuickDigits, guarded}) {
    const auto [end, ec] = std::to_chars(buffer, buffer + kTextRoom, magnitude, format, precision);
    if (ec != std::errc()) return {};
    const std::string_view text(buffer, static_cast<size_t>(end - buffer));
    const size_t digitsEnd = format == std::chars_format::scientific ? text.find('e') : text.size();
    if (precision == guarded || text.substr(digitsEnd - kQuickDigits, kQuickDigits) != "500") return text;
  }
  return {};
}

// The compilers we build with have 128-bit integers; products of a mantissa
// and a power of ten need them.
__extension__ typedef unsigned __int128 Wide;
constexpr int kWideBits = 128;

template <class T, size_t N>
constexpr std::array<T, N> PowersOfTen() {
  std::array<T, N> powers{};
  T power = 1;
  for (T& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}

constexpr std::array<uint64_t, 20> kPowersOfTen = PowersOfTen<uint64_t, 20>();
// The powers of ten a double holds exactly.
constexpr std::array<double, 23> kExactPowersOfTen = PowersOfTen<double, 23>();

int BitWidth(Wide n) {
  const auto high = static_cast<uint64_t>(n >> 64);
  return static_cast<int>(high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<uint64_t>(n)));
}

struct BinaryValue {
  uint64_t mantissa;
  int shift;
};

// A finite, non-negative double as mantissa × 2^shift, from its bits.
BinaryValue BinaryParts(double magnitude) {
  constexpr int kFractionBits = std::numeric_limits<double>::digits - 1;
  constexpr int kBias = std::numeric_limits<double>::max_exponent - 1 + kFractionBits;
  const auto bits = std::bit_cast<uint64_t>(magnitude);
  const uint64_t fraction = bits & ((uint64_t{1} << kFractionBits) - 1);
  const auto exponent = static_cast<int>(bits >> kFractionBits) & 0x7FF;
  if (exponent == 0) return {fraction, 1 - kBias};  // subnormal
  return {fraction | (uint64_t{1} << kFractionBits), exponent - kBias};
}

// `magnitude` × 10^k cut to a whole number, and whether what was cut off is
// at least a half, worked out exactly in integers from the binary value;
// false when the numbers do not fit 128 bits or the whole number 64. Most
// fields of the report are settled so, without the long expansion.
bool ScaleExactly(double magnitude, int k, uint64_t& whole, bool& halfOrMore) {
  if (k <= -static_cast<int>(kPowersOfTen.size()) || k >= static_cast<int>(kPowersOfTen.size())) return false;
  // magnitude = mantissa × 2^shift
  auto [mantissa, shift] = BinaryParts(magnitude);
  if (mantissa == 0) {
    whole = 0;
    halfOrMore = false;
    return true;
  }
  const int zeros = std::countr_zero(mantissa);
  mantissa >>= zeros;
  shift += zeros;
  Wide numerator = mantissa;
  Wide denominator = 1;
  if (k >= 0) {
    numerator *= kPowersOfTen[static_cast<size_t>(k)];
  } else {
    denominator = kPowersOfTen[static_cast<size_t>(-k)];
  }
  if (shift >= 0) {
    if (BitWidth(numerator) + shift >= kWideBits) return false;
    numerator <<= shift;
  } else {
    if (BitWidth(denominator) - shift >= kWideBits) return false;
    denominator <<= -shift;
  }
  constexpr Wide kNarrowMax = std::numeric_limits<uint64_t>::max();
  if (numerator <= kNarrowMax) {
    // Most fields: both fit 64 bits, whose division is far quicker.
    if (denominator > kNarrowMax) {
      whole = 0;
      halfOrMore = numerator >= denominator - numerator;
      return true;
    }
    const auto n = static_cast<uint64_t>(numerator);
    const auto m = static_cast<uint64_t>(denominator);
    whole = n / m;
    const uint64_t remainder = n % m;
    halfOrMore = remainder >= m - remainder;
    return true;
  }
  const Wide quotient = numerator / denominator;
  if (quotient > kNarrowMax) return false;
  const Wide remainder = numerator - quotient * denominator;
  whole = static_cast<uint64_t>(quotient);
  halfOrMore = remainder >= denominator - remainder;
  return true;
}

// `magnitude` × 10^k rounded to a whole number, halves away from zero, from
// one product (or quotient) of doubles. That is within half a unit of its
// last place of the exact value, which settles the rounding unless the exact
// value may lie that close to a half; false then, and for numbers where this
// does not hold, and the integers decide.
inline bool RoundScaledQuickly(double magnitude, int k, uint64_t& rounded) {
  constexpr int kLargest = static_cast<int>(kExactPowersOfTen.size()) - 1;
  if (k < -kLargest || k > kLargest) return false;
  const double power = kExactPowersOfTen[static_cast<size_t>(std::abs(k))];
  const double scaled = k >= 0 ? magnitude * power : magnitude / power;
  // Below the normal range the product loses its relative accuracy; from
  // 2^52 on a double has no fraction left to round.
  if (!(scaled >= std::numeric_limits<double>::min() && scaled < 0x1p52)) return false;
  const auto whole = static_cast<uint64_t>(static_cast<int64_t>(scaled));
  const double fraction = scaled - static_cast<double>(whole);  // exact
  const double error = scaled * 0x1p-52;  // twice the bound, for good measure
  if (std::fabs(fraction - 0.5) <= error) return false;
  rounded = whole + (fraction > 0.5 ? 1 : 0);
  return true;
}

// `magnitude` × 10^k rounded to a whole number, halves away from zero: quickly
// where the doubles settle it, else exactly in integers; false when it does
// not fit.
bool RoundScaled(double magnitude, int k, uint64_t& rounded) {
  if (magnitude == 0.0) {
    rounded = 0;
    return true;
  }
  if (RoundScaledQuickly(magnitude, k, rounded)) return true;
  bool halfOrMore = false;
  if (!ScaleExactly(magnitude, k, rounded, halfOrMore)) return false;
  if (!halfOrMore) return true;
  if (rounded == std::numeric_limits<uint64_t>::max()) return false;
  ++rounded;
  return true;
}

// Writes n in exactly `count` digits, leading zeros included.
void WriteDigits(uint64_t n, size_t count, char* digits) {
  for (size_t i = count; i-- > 0; n /= 10) digits[i] = static_cast<char>('0' + n % 10);
}

// The first `count` significant digits of `magnitude` as a whole number,
// rounded by `round` (magnitude × 10^k rounded to a whole number, or false),
// and the exponent of the 0.d1d2… form; false when `round` cannot settle them.
template <class Round>
bool SignificantDigits(double magnitude, size_t count, Round round, uint64_t& digits, int& exponent) {
  if (count == 0 || count >= kPowersOfTen.size()) return false;
  const int significant = static_cast<int>(count);
  // The decimal exponent estimated from the binary one (log10 2 ≈ 78913 / 2^18)
  // may be one off; the search below settles it. It settles on the rounded
  // digits, so a rounding that carries into a new digit takes the next
  // exponent, as it would after the carry.
  const BinaryValue value = BinaryParts(magnitude);
  const int log2 = value.shift + static_cast<int>(std::bit_width(value.mantissa)) - 1;
  int k = significant - 1 - ((log2 * 78913) >> 18);
  for (int tries = 0; tries < 4; ++tries) {
    if (!round(magnitude, k, digits)) return false;
    if (digits >= kPowersOfTen[count]) {
      --k;
    } else if (digits < kPowersOfTen[count - 1]) {
      ++k;
    } else {
      exponent = significant - k;
      return true;
    }
  }
  return false;
}

// The first `count` significant digits of `magnitude`, rounded, and the
// exponent of the 0.d1d2… form, worked out in integers; false when they do
// not fit, and the expansion decides.
bool QuickScientificDigits(double magnitude, size_t count, char* digits, int& exponent) {
  uint64_t rounded = 0;
  const auto round = [](double m, int k, uint64_t& r) { return RoundScaled(m, k, r); };
  if (!SignificantDigits(magnitude, count, round, rounded, exponent)) return false;
  WriteDigits(rounded, count, digits);
  return true;
}

// The digits of `magnitude` rounded to d decimals, at least d + 1 of them
// (the integer part's zero included), worked out in integers; false when they
// do not fit, and the expansion decides.
bool QuickFixedDigits(double magnitude, int d, char* digits, size_t& count) {
  uint64_t whole = 0;
  if (!RoundScaled(magnitude, d, whole)) return false;
  count = static_cast<size_t>(d) + 1;
  while (count < kPowersOfTen.size() && whole >= kPowersOfTen[count]) ++count;
  WriteDigits(whole, count, digits);
  return true;
}

// The first `count` significant digits of `magnitude` exactly, the digit
// after them and the decimal exponent of the first; false when the expansion
// does not fit.
bool ExactDigits(double magnitude, size_t count, char* digits, char& next, int& exponent) {
  char text[kTextRoom];
  const int d = static_cast<int>(count);
  const std::string_view expansion = DigitsBeyond(magnitude, std::chars_format::scientific, d - 1, d + kGuardDigits, text);
  if (expansion.empty()) return false;
  // "m.mmm…e±xx": the mantissa's digits without the point.
  const size_t ePos = expansion.find('e');
  digits[0] = expansion[0];
  expansion.substr(2, count - 1).copy(digits + 1, count - 1);
  next = expansion[count + 1];
  int written = 0;
  std::from_chars(expansion.data() + ePos + 2, expansion.data() + expansion.size(), written);
  exponent = expansion[ePos + 1] == '-' ? -written : written;
  return true;
}

char* PlaceStars(char* field, size_t w) {
  ++starredFields;
  return std::fill_n(field, w, '*');
}

// Puts a sign, an optional leading zero, then `rest` right-aligned in the w
// columns at `field`, or w asterisks when they do not fit; returns the end of
// the field. Character by character: a field is a few columns, fewer than a
// library call costs.
char* PlaceAligned(char* field, size_t w, bool minus, bool leadingZero, std::string_view rest) {
  const size_t size = (minus ? 1 : 0) + (leadingZero ? 1 : 0) + rest.size();
  char* const end = field + w;
  if (size > w) return PlaceStars(field, w);
  for (char* blanksEnd = end - size; field < blanksEnd;) *field++ = ' ';
  if (minus) *field++ = '-';
  if (leadingZero) *field++ = '0';
  for (const char c : rest) *field++ = c;
  return end;
}

// The same appended to `out`: a narrow field is put together aside and added
// in one piece.
void AppendAligned(std::string& out, int w, bool minus, bool leadingZero, std::string_view rest) {
  const auto width = static_cast<size_t>(w);
  if (width <= kNarrowField) {
    char field[kNarrowField];
    out.append(field, static_cast<size_t>(PlaceAligned(field, width, minus, leadingZero, rest) - field));
    return;
  }
  const size_t start = out.size();
  out.resize(start + width);
  PlaceAligned(out.data() + start, width, minus, leadingZero, rest);
}

// The digits of `magnitude` rounded to d decimals from its exact expansion,
// at least d + 1 of them; false when the expansion does not fit.
bool ExactFixedDigits(double magnitude, int d, char* digits, size_t& count) {
  char text[kTextRoom];
  const std::string_view expansion = DigitsBeyond(magnitude, std::chars_format::fixed, d, d + kGuardDigits, text);
  if (expansion.empty()) return false;
  const size_t point = expansion.find('.');
  if (point == std::string_view::npos) return false;
  const size_t decimals = static_cast<size_t>(d);
  expansion.copy(digits, point);
  expansion.substr(point + 1, decimals).copy(digits + point, decimals);
  count = point + decimals;
  if (expansion[point + 1 + decimals] >= '5' && IncrementDigits(digits, count)) {
    std::memmove(digits + 1, digits, count);
    digits[0] = '1';
    ++count;
  }
  return true;
}

}  // namespace

void AppendF(std::string& out, double x, int w, int d) {
  if (w <= 0) return;
  if (!std::isfinite(x) || d < 0) return AppendStars(out, w);
  const bool negative = std::signbit(x);
  const double magnitude = std::fabs(x);
  // The integer digits and the kept decimals, with room for a carry out of
  // the front and for the point.
  char digits[kTextRoom + 2];
  size_t count = 0;
  if (!QuickFixedDigits(magnitude, d, digits, count) && !ExactFixedDigits(magnitude, d, digits, count)) {
    return AppendStars(out, w);
  }
  const size_t decimals = static_cast<size_t>(d);
  char* first = digits;
  // The integer part loses its leading zeros; a lone zero is optional.
  size_t intDigits = count - decimals;
  while (intDigits > 0 && *first == '0') {
    ++first;
    --intDigits;
  }
  const std::string_view fraction(first + intDigits, decimals);
  const bool isZero = intDigits == 0 && fraction.find_first_not_of('0') == std::string_view::npos;
  // A value that rounds to zero prints without a minus sign.
  const bool minus = negative && !isZero;
  // Make room for the point between the integer digits and the decimals.
  std::memmove(first + intDigits + 1, first + intDigits, decimals);
  first[intDigits] = '.';
  const std::string_view rest(first, intDigits + 1 + decimals);
  bool leadingZero = false;
  if (intDigits == 0) {
    const bool roomForZero = (minus ? 1 : 0) + rest.size() < static_cast<size_t>(w);
    leadingZero = roomForZero || d == 0;
  }
  AppendAligned(out, w, minus, leadingZero, rest);
}

namespace {

// An E field without its blanks: whether it is negative and the rest,
// ".ddd…" then the exponent "E±nn" (or "±nnn" without the E), in `rest`;
// empty when the value cannot be written and the field is starred.
std::string_view EBody(double x, int d, bool& negative, char (&rest)[kTextRoom + 8]) {
  if (!std::isfinite(x) || d <= 0) return {};
  negative = std::signbit(x) && x != 0.0;
  rest[0] = '.';
  char* const digits = rest + 1;
  const size_t count = static_cast<size_t>(d);
  int exponent = 0;
  if (x == 0.0) {
    if (count > kTextRoom) return {};
    std::memset(digits, '0', count);
  } else {
    char next = '0';
    const double absolute = std::fabs(x);
    if (!QuickScientificDigits(absolute, count, digits, exponent)) {
      if (!ExactDigits(absolute, count, digits, next, exponent)) return {};
      ++exponent;  // 0.d1d2… form
      if (next >= '5' && IncrementDigits(digits, count)) {
        digits[0] = '1';
        ++exponent;
      }
    }
  }
  const int magnitude = std::abs(exponent);
  // Two exponent digits after an E, three without one (Ew.d with a large exponent).
  if (magnitude > 999) return {};
  char* e = digits + count;
  if (magnitude <= 99) *e++ = 'E';
  *e++ = exponent < 0 ? '-' : '+';
  if (magnitude > 99) *e++ = static_cast<char>('0' + magnitude / 100);
  *e++ = static_cast<char>('0' + magnitude / 10 % 10);
  *e++ = static_cast<char>('0' + magnitude % 10);
  return {rest, static_cast<size_t>(e - rest)};
}

// A leading zero goes before the point when there is room for it.
bool RoomForLeadingZero(bool negative, std::string_view body, int w) {
  return (negative ? 1 : 0) + body.size() < static_cast<size_t>(w);
}

// The d significant digits of a finite, normal, non-zero `magnitude`, rounded,
// and the exponent of its 0.d1d2… form, settled by doubles alone; false where
// they do not settle them and the general way decides.
bool QuickDecimalDigits(double magnitude, int d, uint64_t& digits, int& exponent) {
  if (d <= 0 || d > 15) return false;
  const auto biased = static_cast<int>(std::bit_cast<uint64_t>(magnitude) >> 52);
  if (biased == 0 || biased >= 0x7FF) return false;  // zero, subnormal, infinite or not a number
  const auto round = [](double m, int k, uint64_t& r) { return RoundScaledQuickly(m, k, r); };
  return SignificantDigits(magnitude, static_cast<size_t>(d), round, digits, exponent);
}

constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// Writes the two digits of n < 100 just before `end`; returns where they start.
char* PutTwoDigitsBefore(char* end, size_t n) {
  end -= 2;
  end[0] = kDigitPairs[2 * n];
  end[1] = kDigitPairs[2 * n + 1];
  return end;
}

// Blanks in the w columns at `field`. A narrow field takes two overlapping
// stores of eight: a listing's field is fewer columns than a call to fill it
// costs.
void FillBlanks(char* field, size_t w) {
  static constexpr char kEight[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  if (w >= 8 && w <= 16) {
    std::memcpy(field, kEight, 8);
    std::memcpy(field + w - 8, kEight, 8);
  } else {
    std::memset(field, ' ', w);
  }
}

// The E field of a value whose digits the doubles settle, with a two-digit
// exponent, written from its right end into the w columns at `field`; null
// where the value takes the general way (which also stars a field too narrow).
// The listings write tens of thousands of such fields.
char* PlaceQuickE(char* field, double x, size_t w, int d) {
  const bool negative = std::signbit(x);
  uint64_t digits = 0;
  int exponent = 0;
  if (!QuickDecimalDigits(std::fabs(x), d, digits, exponent) || exponent < -99 || exponent > 99) return nullptr;
  const size_t body = (negative ? 1 : 0) + 1 + static_cast<size_t>(d) + 4;  // sign, ".ddd", "E±nn"
  if (body > w) return nullptr;
  char* const end = field + w;
  FillBlanks(field, w);  // the number then takes the right end
  char* p = PutTwoDigitsBefore(end, static_cast<size_t>(std::abs(exponent)));
  *--p = exponent < 0 ? '-' : '+';
  *--p = 'E';
  int left = d;
  for (; left >= 2; left -= 2, digits /= 100) p = PutTwoDigitsBefore(p, digits % 100);
  if (left == 1) *--p = static_cast<char>('0' + digits);
  *--p = '.';
  if (body < w) *--p = '0';
  if (negative) *--p = '-';
  return end;
}

}  // namespace

void AppendE(std::string& out, double x, int w, int d) {
  if (w <= 0) return;
  if (static_cast<size_t>(w) <= kNarrowField) {
    char field[kNarrowField];
    out.append(field, static_cast<size_t>(WriteE(field, x, w, d) - field));
    return;
  }
  bool negative = false;
  char rest[kTextRoom + 8];
  const std::string_view body = EBody(x, d, negative, rest);
  if (body.empty()) return AppendStars(out, w);
  AppendAligned(out, w, negative, RoomForLeadingZero(negative, body, w), body);
}

char* WriteE(char* at, double x, int w, int d) {
  if (w <= 0) return at;
  if (char* end = PlaceQuickE(at, x, static_cast<size_t>(w), d)) return end;
  bool negative = false;
  char rest[kTextRoom + 8];
  const std::string_view body = EBody(x, d, negative, rest);
  if (body.empty()) return PlaceStars(at, static_cast<size_t>(w));
  return PlaceAligned(at, static_cast<size_t>(w), negative, RoomForLeadingZero(negative, body, w), body);
}

std::string F(double x, int w, int d) {
  std::string out;
  AppendF(out, x, w, d);
  return out;
}

std::string E(double x, int w, int d) {
  std::string out;
  AppendE(out, x, w, d);
  return out;
}

std::string I(long long n, int w, int m) {
  if (w <= 0) return {};
  std::string digits = std::to_string(n < 0 ? -n : n);
  if (static_cast<int>(digits.size()) < m) digits.insert(0, static_cast<size_t>(m) - digits.size(), '0');
  return RightAlign((n < 0 ? "-" : "") + digits, w);
}

std::string A(std::string_view s, int w) {
  if (w <= 0) return {};
  if (static_cast<int>(s.size()) >= w) return std::string(s.substr(0, static_cast<size_t>(w)));
  return std::string(static_cast<size_t>(w) - s.size(), ' ') + std::string(s);
}

std::string X(int n) { return std::string(n > 0 ? static_cast<size_t>(n) : 0, ' '); }

std::string Repeat(char c, int n) { return std::string(n > 0 ? static_cast<size_t>(n) : 0, c); }

std::string FreeInt(long long n) { return " " + std::to_string(n); }

std::string FreeReal(float x) {
  // A value that is not a number must not pass for one in the plot data.
  if (!std::isfinite(x)) {
    ++starredFields;
    return " NaN";
  }
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, x);
  std::string text(buffer, ec == std::errc() ? end : buffer);
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  // Keep a decimal point on every real so that it reads as one.
  if (text.find_first_of(".E") == std::string::npos) text += ".0";
  return " " + text;
}

long long StarredFields() { return starredFields; }
void ResetStarredFields() { starredFields = 0; }
void AddStarredFields(long long count) { starredFields += count; }

}  // namespace orvex::engine::fmt
