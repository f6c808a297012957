/*
 * Turns numbers into text by way of decimal digit strings, and fills composite format strings with
 * the results. FormatArg::ToString reduces a value to a DecNumber, chooses a standard format or a
 * custom pattern, rounds the digits and lays them out. TextFormat::Format walks its string through
 * ScanFormat and asks each argument for its text; ArgumentIndices shares that walk and so reports
 * the same syntax errors. The shortest texts and Difference rest on std::to_chars instead and do
 * not use DecNumber.
 */
#include "core/Utilities/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

// A number as significant decimal digits: value = 0.digits x 10^scale. No trailing zeros; zero has no digits.
struct DecNumber {
  std::string digits;
  // Place of the decimal point relative to the first digit: 123.4 is "1234" with scale 3, and 0.05
  // is "5" with scale -1.
  int scale = 0;
  bool negative = false;

  bool IsZero() const { return digits.empty(); }
  // The digit at position idx counted from the first significant digit; '0' outside the digits.
  char DigitAt(int idx) const { return idx >= 0 && idx < static_cast<int>(digits.size()) ? digits[idx] : '0'; }
};

void TrimTrailingZeros(DecNumber& n) {
  while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
  // A number left without digits becomes plain zero, which also clears its scale and sign, so no
  // "-0" can appear.
  if (n.digits.empty()) n = DecNumber{};
}

DecNumber FromMagnitude(std::uint64_t magnitude, bool negative) {
  DecNumber n;
  n.digits = std::to_string(magnitude);
  // Taken before the trailing zeros go, because they count towards the size: 1200 becomes "12"
  // with scale 4.
  n.scale = static_cast<int>(n.digits.size());
  n.negative = negative;
  if (magnitude == 0) return DecNumber{};
  TrimTrailingZeros(n);
  return n;
}

// Finite values only; rounds the exact binary value to `precision` significant digits.
DecNumber FromFloating(double v, int precision) {
  if (v == 0) return DecNumber{};
  char buf[64];
  // The format counts digits after the point, so precision - 1 asks for precision digits in all.
  std::snprintf(buf, sizeof buf, "%.*e", precision - 1, std::fabs(v));
  DecNumber n;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') n.digits += *p;
  // The printed exponent assumes one digit before the point while scale assumes none, hence the +
  // 1: 1234.5 prints as 1.234500e+03 at seven digits and gets scale 4.
  n.scale = (*p == 'e' ? std::atoi(p + 1) : 0) + 1;
  n.negative = v < 0;
  TrimTrailingZeros(n);
  return n;
}

// Keeps `pos` significant digits, rounding the rest half away from zero.
void RoundNumber(DecNumber& n, int pos) {
  std::string& d = n.digits;
  const int size = static_cast<int>(d.size());
  int i = std::max(0, std::min(pos, size));
  // A negative pos differs from the clamped i, so such a number drops to zero. With pos 0 the
  // first digit still decides: at two decimals 0.005 becomes 0.01 and 0.004 becomes zero.
  if (i == pos && i < size && d[i] >= '5') {
    while (i > 0 && d[i - 1] == '9') --i;
    if (i > 0) {
      // The nines passed over would turn into trailing zeros, so they are dropped: "1296" kept to
      // three digits becomes "13".
      ++d[i - 1];
    } else {
      // All kept digits were nines, so the carry makes a new leading 1 one place higher: 9.96 kept
      // to two digits goes from "996" with scale 1 to "1" with scale 2.
      ++n.scale;
      d[0] = '1';
      i = 1;
    }
  } else {
    while (i > 0 && d[i - 1] == '0') --i;
  }
  d.resize(i);
  if (i == 0) n = DecNumber{};
}

// Integer part (grouped in threes when a separator is given) and exactly `decimals` decimals.
std::string FixedText(const DecNumber& n, int decimals, const std::string& group, const std::string& point) {
  std::string out;
  if (n.scale > 0) {
    for (int k = 0; k < n.scale; ++k) {
      out += n.DigitAt(k);
      int left = n.scale - 1 - k;
      // left is the number of integer digits still to come: 1234567 gets a separator with 6 and
      // with 3 left, giving 1,234,567.
      if (!group.empty() && left > 0 && left % 3 == 0) out += group;
    }
  } else {
    out += '0';
  }
  if (decimals > 0) {
    out += point;
    // DigitAt answers '0' for a negative index, which supplies the zeros after the point: 0.05 has
    // scale -1 and reads '0', then '5'.
    for (int k = 0; k < decimals; ++k) out += n.DigitAt(n.scale + k);
  }
  return out;
}

std::string ExponentText(int exponent, char e, int minDigits) {
  std::string digits = std::to_string(std::abs(exponent));
  while (static_cast<int>(digits.size()) < minDigits) digits.insert(digits.begin(), '0');
  return std::string(1, e) + (exponent < 0 ? "-" : "+") + digits;
}

// General format: fixed point unless the exponent is below -5 or not below the precision.
std::string GeneralText(const DecNumber& n, int precision, char e, const NumberFormatInfo& info) {
  if (n.IsZero()) return "0";
  std::string out = n.negative ? info.negativeSign : "";
  const int size = static_cast<int>(n.digits.size());
  // The exponent is scale - 1. So 0.0001, with scale -3, stays in fixed point, while 0.00001, with
  // scale -4, becomes 1E-05. At precision 7, 10000000 has scale 8 and becomes 1E+07.
  if (n.scale > precision || n.scale < -3) {
    out += n.digits[0];
    if (size > 1) out += info.numberDecimalSeparator + n.digits.substr(1);
    return out + ExponentText(n.scale - 1, e, 2);
  }
  if (n.scale > 0) {
    for (int k = 0; k < n.scale; ++k) out += n.DigitAt(k);
    if (size > n.scale) out += info.numberDecimalSeparator + n.digits.substr(n.scale);
  } else {
    out += "0" + info.numberDecimalSeparator + std::string(-n.scale, '0') + n.digits;
  }
  return out;
}

struct StandardFormat {
  char letter = 0;
  int precision = -1;  // -1: none given
};

// A standard format is one letter and up to two digits; anything else is a custom pattern.
bool ParseStandard(std::string_view format, StandardFormat& standard) {
  if (format.empty() || format.size() > 3) return false;
  char c = format[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  int p = -1;
  for (std::size_t k = 1; k < format.size(); ++k) {
    if (format[k] < '0' || format[k] > '9') return false;
    // The first digit replaces the -1 mark, so "F0" asks for no decimals while "F" leaves the
    // choice to the NumberFormatInfo.
    p = (p < 0 ? 0 : p * 10) + (format[k] - '0');
  }
  standard = {c, p};
  return true;
}

// Cuts a custom pattern at semicolons outside quotes and escapes. There is at least one section
// even for an empty pattern, and the sections are views into the format text.
std::vector<std::string_view> SplitSections(std::string_view format) {
  std::vector<std::string_view> sections;
  std::size_t start = 0;
  char quote = 0;
  for (std::size_t k = 0; k < format.size(); ++k) {
    char c = format[k];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '\\') {
      ++k;
    } else if (c == ';') {
      sections.push_back(format.substr(start, k - start));
      start = k + 1;
    }
  }
  sections.push_back(format.substr(start));
  return sections;
}

// Custom patterns: '0' and '#' digit places, '.', ',' (grouping, or scaling by 1000 before the point), '%',
// quoted literals and backslash escapes; the integer part keeps every digit the number has.
std::string CustomText(DecNumber n, std::string_view section, bool writeSign, const NumberFormatInfo& info) {
  int digitCount = 0, decimalPos = -1, firstDigit = 0x7FFFFFFF, lastDigit = 0;
  int thousandPos = -1, thousandCount = 0, scaleAdjust = 0;
  bool thousandSeps = false;
  // The first pass writes nothing. It records positions as the number of digit places seen so far:
  // "#,##0.0#" gives digitCount 6, decimalPos 4, firstDigit 3, lastDigit 5 and thousandPos 1.
  for (std::size_t k = 0; k < section.size(); ++k) {
    char c = section[k];
    switch (c) {
      case '#':
        ++digitCount;
        break;
      case '0':
        if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
        ++digitCount;
        lastDigit = digitCount;
        break;
      case '.':
        if (decimalPos < 0) decimalPos = digitCount;
        break;
      case ',':
        if (digitCount > 0 && decimalPos < 0) {
          if (thousandPos >= 0) {
            // Commas in a row at one position add up as scaling. A comma at a later position shows
            // that the earlier one stood between digit places and meant grouping.
            if (thousandPos == digitCount) {
              ++thousandCount;
              break;
            }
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
        // Quoted text is skipped here so that a '0' or '#' inside it does not count as a digit
        // place.
        while (k + 1 < section.size() && section[++k] != c) {
        }
        break;
      case '\\':
        ++k;
        break;
      default:
        break;
    }
  }
  if (decimalPos < 0) decimalPos = digitCount;
  if (thousandPos >= 0) {
    // Commas right before the point, or at the end of a pattern without one, divide by 1000 each:
    // "0,," shows 1234567 as 1. A comma elsewhere turns grouping on.
    if (thousandPos == decimalPos)
      scaleAdjust -= thousandCount * 3;
    else
      thousandSeps = true;
  }
  if (!n.IsZero()) {
    n.scale += scaleAdjust;
    // Keeps the integer digits plus as many decimals as the pattern has places: 2.345 under "0.00"
    // keeps 1 + 2 digits and becomes "235". This must follow the scaling, which moves the point.
    RoundNumber(n, n.scale + digitCount - decimalPos);
  }
  // Both marks are now counted from the point, like digPos: 1 is the units place, 0 the first
  // decimal, -1 the second. "#,##0.0#" ends up with firstDigit 1 and lastDigit -1.
  firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
  lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
  int digPos = std::max(n.scale, decimalPos);
  // Positive when the number has more integer digits than the pattern has places, negative when
  // the pattern has places to spare.
  int adjust = n.scale - decimalPos;
  std::size_t dig = 0;
  auto nextDigit = [&]() -> char { return dig < n.digits.size() ? n.digits[dig++] : 0; };
  auto group = [&]() {
    if (thousandSeps && digPos > 1 && (digPos - 1) % 3 == 0) return info.numberGroupSeparator;
    return std::string();
  };

  // The sign is tested after rounding, so -0.001 under "0.00" shows as "0.00".
  std::string out = writeSign && !n.IsZero() && n.negative ? info.negativeSign : "";
  bool decimalWritten = false;
  for (std::size_t k = 0; k < section.size(); ++k) {
    char c = section[k];
    if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
      // The first place or point reached also takes the surplus leading digits: 1234 under "0"
      // writes 1, 2 and 3 here, and the place itself then writes 4.
      for (; adjust > 0; --adjust, --digPos) {
        char d = nextDigit();
        out += d ? d : '0';
        out += group();
      }
    }
    switch (c) {
      case '#':
      case '0': {
        char d;
        if (adjust < 0) {
          ++adjust;
          // A place ahead of the number's first digit shows a zero only from the leftmost '0' of
          // the pattern onwards: 7 gives "007" under "000" and "7" under "##0".
          d = digPos <= firstDigit ? '0' : 0;
        } else {
          d = nextDigit();
          // Once the digits run out, zeros continue only up to the last '0' of the pattern: 2.5
          // gives "2.50" under "0.00" and "2.5" under "0.##".
          if (!d) d = digPos > lastDigit ? '0' : 0;
        }
        if (d) {
          out += d;
          out += group();
        }
        --digPos;
        break;
      }
      case '.':
        if (digPos != 0 || decimalWritten) break;
        // The point needs a required decimal or a digit still to be written, so 3 under "0.##"
        // gives "3" without a trailing point.
        if (lastDigit < 0 || (decimalPos < digitCount && dig < n.digits.size())) {
          out += info.numberDecimalSeparator;
          decimalWritten = true;
        }
        break;
      case ',':
        break;
      case '%':
        out += info.percentSymbol;
        break;
      case '\'':
      case '"':
        while (k + 1 < section.size() && section[++k] != c) out += section[k];
        break;
      case '\\':
        if (k + 1 < section.size()) out += section[++k];
        break;
      default:
        out += c;
        break;
    }
  }
  return out;
}

// Sections stand for positive, negative and zero values, and an empty or absent one falls back to
// the first. A negative section must show the sign itself: -5 gives "(5)" under "0;(0)" and "-5"
// under "0".
std::string CustomFormat(const DecNumber& n, std::string_view format, const NumberFormatInfo& info) {
  auto sections = SplitSections(format);
  if (n.IsZero() && sections.size() >= 3 && !sections[2].empty()) return CustomText(n, sections[2], false, info);
  if (n.negative && sections.size() >= 2 && !sections[1].empty()) return CustomText(n, sections[1], false, info);
  return CustomText(n, sections[0], true, info);
}

std::string HexText(std::uint64_t bitsValue, bool upper, int minDigits) {
  static constexpr char kUpper[] = "0123456789ABCDEF", kLower[] = "0123456789abcdef";
  const char* table = upper ? kUpper : kLower;
  std::string out;
  // The loop runs at least once so that zero yields "0".
  do {
    out.insert(out.begin(), table[bitsValue & 0xF]);
    bitsValue >>= 4;
  } while (bitsValue);
  while (static_cast<int>(out.size()) < minDigits) out.insert(out.begin(), '0');
  return out;
}

}  // namespace

const NumberFormatInfo& NumberFormatInfo::Current() {
  static const NumberFormatInfo info;
  return info;
}

std::string FormatArg::ToString(std::string_view format, const NumberFormatInfo& info) const {
  switch (kind) {
    case Kind::Text:
      return text;
    case Kind::Bool:
      return b ? "True" : "False";
    default:
      break;
  }
  const bool integral = kind == Kind::Signed || kind == Kind::Unsigned;
  const int defaultDigits = kind == Kind::Float ? kFloatDigits : kDoubleDigits;
  // These values have no digits, so they must leave before FromFloating. Their text is the same
  // for any format.
  if (!integral) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d < 0 ? info.negativeSign + "Infinity" : "Infinity";
  }
  auto number = [&](int precision) {
    if (kind == Kind::Signed) {
      // Negating as unsigned keeps the smallest 64-bit integer valid, whose magnitude does not fit
      // the signed type.
      auto mag = i < 0 ? static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(i) : static_cast<std::uint64_t>(i);
      return FromMagnitude(mag, i < 0);
    }
    if (kind == Kind::Unsigned) return FromMagnitude(u, false);
    return FromFloating(d, precision);
  };

  StandardFormat standard;
  if (format.empty())
    standard = {'G', -1};
  else if (!ParseStandard(format, standard))
    return CustomFormat(number(defaultDigits), format, info);

  // Clearing this bit makes an ASCII letter upper case, so "f2" works like "F2". X and G still
  // read the original letter for the case of their output.
  const char upper = static_cast<char>(standard.letter & ~0x20);
  const int p = standard.precision;
  switch (upper) {
    case 'D': {
      if (!integral) throw FormatError("format D needs an integer");
      DecNumber n = number(0);
      std::string digits = FixedText(n, 0, "", "");
      while (static_cast<int>(digits.size()) < p) digits.insert(digits.begin(), '0');
      // The sign goes on after the padding and is not counted in it: -5 under "D2" gives "-05".
      return (n.negative ? info.negativeSign : "") + digits;
    }
    case 'X': {
      if (!integral) throw FormatError("format X needs an integer");
      std::uint64_t raw = kind == Kind::Signed ? static_cast<std::uint64_t>(i) : u;
      // A negative value was widened to 64 bits, so the extra high bits are masked off: a 32-bit
      // -1 gives FFFFFFFF. The test avoids a shift by 64, which is undefined.
      if (bits < 64) raw &= (std::uint64_t{1} << bits) - 1;
      return HexText(raw, standard.letter == 'X', p);
    }
    case 'F':
    case 'N':
    case 'C': {
      const bool currency = upper == 'C';
      int decimals = p >= 0 ? p : (currency ? info.currencyDecimalDigits : info.numberDecimalDigits);
      DecNumber n = number(defaultDigits);
      // Rounds the reduced decimal digits, not the binary value: the double 1.005 is stored
      // slightly low but has the digits "1005", so F2 gives "1.01".
      RoundNumber(n, n.scale + decimals);
      std::string group = upper == 'F' ? "" : (currency ? info.currencyGroupSeparator : info.numberGroupSeparator);
      std::string point = currency ? info.currencyDecimalSeparator : info.numberDecimalSeparator;
      std::string body = FixedText(n, decimals, group, point);
      if (currency) body = info.currencySymbol + body;
      return (n.negative ? info.negativeSign : "") + body;
    }
    case 'G': {
      if (integral) {
        DecNumber n = number(0);
        if (p > 0) RoundNumber(n, p);
        return GeneralText(n, p > 0 ? p : 1 << 20, standard.letter == 'G' ? 'E' : 'e', info);
      }
      int precision = p > 0 ? p : defaultDigits;
      // Digits are made at the default precision or finer and cut afterwards, so a short precision
      // such as G3 rounds decimal digits half away from zero.
      DecNumber n = number(precision > defaultDigits ? precision : defaultDigits);
      RoundNumber(n, precision);
      return GeneralText(n, precision, standard.letter == 'G' ? 'E' : 'e', info);
    }
    case 'R': {
      if (integral) return FormatArg(*this).ToString({}, info);
      // The default digits when they read back to the same value, else two more.
      DecNumber n = number(defaultDigits);
      // The trial text uses the default symbols because strtof and strtod could not read back a
      // custom separator or sign from info.
      std::string text = GeneralText(n, defaultDigits, 'E', NumberFormatInfo::Current());
      bool same = kind == Kind::Float ? std::strtof(text.c_str(), nullptr) == static_cast<float>(d)
                                      : std::strtod(text.c_str(), nullptr) == d;
      if (same) return GeneralText(n, defaultDigits, 'E', info);
      n = number(defaultDigits + 2);
      return GeneralText(n, defaultDigits + 2, 'E', info);
    }
    default:
      throw FormatError("unknown number format \"" + std::string(format) + "\"");
  }
}

namespace {

// One "{index[,alignment][:format]}" item of a composite format.
struct FormatItem {
  std::size_t index = 0;
  int alignment = 0;
  std::string_view format;
};

// Walks a composite format: literal characters (braces unescaped) to onText, items to onItem.
template <class OnText, class OnItem>
void ScanFormat(std::string_view format, OnText&& onText, OnItem&& onItem) {
  for (std::size_t k = 0; k < format.size(); ++k) {
    char c = format[k];
    if (c == '}') {
      if (k + 1 < format.size() && format[k + 1] == '}') {
        onText('}');
        ++k;
        continue;
      }
      throw FormatError("unmatched '}' in format \"" + std::string(format) + "\"");
    }
    if (c != '{') {
      onText(c);
      continue;
    }
    if (k + 1 < format.size() && format[k + 1] == '{') {
      onText('{');
      ++k;
      continue;
    }
    std::size_t close = format.find('}', k);
    if (close == std::string_view::npos) throw FormatError("unclosed '{' in format \"" + std::string(format) + "\"");
    std::string_view item = format.substr(k + 1, close - k - 1);
    FormatItem parsed;
    // The format part is split off first because it may hold commas of its own, as in "{0:#,##0}";
    // only a comma before the colon sets the alignment.
    if (auto colon = item.find(':'); colon != std::string_view::npos) {
      parsed.format = item.substr(colon + 1);
      item = item.substr(0, colon);
    }
    if (auto comma = item.find(','); comma != std::string_view::npos) {
      std::string_view a = item.substr(comma + 1);
      while (!a.empty() && a.front() == ' ') a.remove_prefix(1);
      if (std::from_chars(a.data(), a.data() + a.size(), parsed.alignment).ec != std::errc())
        throw FormatError("bad alignment in format \"" + std::string(format) + "\"");
      item = item.substr(0, comma);
    }
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), parsed.index);
    // The whole index text must be a plain number, so "{}", "{0x}" and "{-1}" all throw.
    if (item.empty() || ec != std::errc() || end != item.data() + item.size())
      throw FormatError("bad argument index in format \"" + std::string(format) + "\"");
    onItem(parsed);
    k = close;
  }
}

}  // namespace

std::string TextFormat::Format(std::string_view format, const FormatArgs& args) {
  std::string out;
  ScanFormat(
      format, [&](char c) { out += c; },
      [&](const FormatItem& item) {
        if (item.index >= args.size())
          throw FormatError("bad argument index in format \"" + std::string(format) + "\"");
        std::string text = args[item.index].ToString(item.format);
        auto width = static_cast<std::size_t>(std::abs(item.alignment));
        // A longer text is never cut. With "7", an alignment of 3 puts two spaces in front and -3
        // puts them behind.
        if (text.size() < width) {
          if (item.alignment > 0)
            text.insert(0, width - text.size(), ' ');
          else
            text.append(width - text.size(), ' ');
        }
        out += text;
      });
  return out;
}

// Checks syntax only: without arguments, an index that is too high or a number format that does
// not fit shows up only in Format.
std::set<std::size_t> TextFormat::ArgumentIndices(std::string_view format) {
  std::set<std::size_t> indices;
  ScanFormat(
      format, [](char) {}, [&](const FormatItem& item) { indices.insert(item.index); });
  return indices;
}

std::string TextFormat::ShortestText(float value) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

std::string TextFormat::ShortestText(double value) {
  // The shortest text of a double takes at most 24 characters, so the buffer suffices and the
  // result's error code is not consulted.
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

namespace {

// Digits after the point in the shortest text; -1 for a text in exponent form.
int ShortestDecimals(float value) {
  const std::string text = TextFormat::ShortestText(value);
  if (text.find_first_of("eE") != std::string::npos) return -1;
  const std::size_t point = text.find('.');
  return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

}  // namespace

float TextFormat::Difference(float minuend, float subtrahend) {
  const double exact = static_cast<double>(minuend) - static_cast<double>(subtrahend);
  const int a = ShortestDecimals(minuend);
  const int b = ShortestDecimals(subtrahend);
  // An exponent text gives no usable count of decimals, so the difference is returned without
  // decimal rounding.
  if (a < 0 || b < 0) return static_cast<float>(exact);
  const double scale = std::pow(10.0, std::max(a, b));
  // For 2.15 and 2 the decimals are 2 and 0, so scale is 100; the product of about 15.00001 rounds
  // to 15 and gives 0.15.
  return static_cast<float>(std::round(exact * scale) / scale);
}
