#include "platform/base/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/base/Exception.h"
#include "platform/base/Scalar.h"
#include "platform/base/Text.h"

namespace gannet {
namespace {

constexpr int MAX_DECIMALS = 99;

// A number as 0.DIGITS times ten to the `point`. Rounding works on these digits, so that 2.675f
// rounds as the person who typed it expects and not as its binary neighbour would.
struct Decimal {
  bool negative = false;
  std::string digits;
  int point = 0;

  char DigitAt(int index) const { return InRange(digits, index) ? digits[index] : '0'; }

  void RoundTo(int decimals) {
    const int kept = point + decimals;
    const bool up = DigitAt(kept) >= '5';
    digits.resize(std::clamp<int>(kept, 0, digits.size()));
    if (up) {
      digits.resize(TrimEnd(digits, "9").size());
      if (digits.empty()) {
        digits = "0";
        ++point;
      }
      ++digits.back();
    }
  }
};

Decimal ToDecimal(int64_t value) {
  const std::string digits(TrimStart(std::to_string(value), "-"));
  return {value < 0, digits, static_cast<int>(digits.size())};
}

template <class Real>
constexpr int SIGNIFICANT_DIGITS = std::is_same_v<Real, float> ? 7 : 15;

template <class Real>
Decimal ToDecimal(Real value) {
  const std::string text = fmt::format("{:.{}e}", std::abs(value), SIGNIFICANT_DIGITS<Real> - 1);
  const size_t e = text.find('e');
  return {value < 0, Replace(text.substr(0, e), ".", ""), ParseInt(text.substr(e + 1)) + 1};
}

struct Layout {
  int minWhole = 1;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouped = false;
};

std::string Write(Decimal number, const Layout& layout) {
  number.RoundTo(layout.maxDecimals);
  const bool zero = TrimEnd(number.digits, "0").empty();
  std::string text = number.negative && !zero ? "-" : "";
  for (int left = std::max(zero ? 0 : number.point, layout.minWhole); left > 0; --left) {
    text += number.DigitAt(number.point - left);
    if (layout.grouped && left > 1 && left % 3 == 1) {
      text += ',';
    }
  }
  std::string fraction;
  for (int i = 0; i < layout.maxDecimals; ++i) {
    fraction += number.DigitAt(number.point + i);
  }
  fraction.resize(std::max<size_t>(TrimEnd(fraction, "0").size(), layout.minDecimals));
  return fraction.empty() ? text : text + '.' + fraction;
}

Layout FixedLayout(int decimals, bool grouped) {
  decimals = Clamp(decimals, 0, MAX_DECIMALS);
  return {1, decimals, decimals, grouped};
}

Layout PictureLayout(std::string_view picture) {
  const std::string_view whole = picture.substr(0, picture.find('.'));
  const std::string_view fraction = TrimStart(picture.substr(whole.size()), ".");
  return {static_cast<int>(std::ranges::count(whole, '0')),
          static_cast<int>(std::ranges::count(fraction, '0')), static_cast<int>(fraction.size()),
          Contains(whole, ",")};
}

template <class Real>
std::string General(Real value) {
  if (!std::isfinite(value)) {
    return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
  }
  return value == 0 ? "0"
                    : fmt::format("{:.{}G}", static_cast<double>(value), SIGNIFICANT_DIGITS<Real>);
}

template <class Real>
std::string Fixed(Real value, int decimals, bool grouped) {
  return std::isfinite(value) ? Write(ToDecimal(value), FixedLayout(decimals, grouped))
                              : General(value);
}

bool IsGeneral(std::string_view specifier) {
  return specifier.empty() || EqualsIgnoreCase(specifier, "G");
}

int Precision(std::string_view specifier, int fallback) {
  return specifier.size() == 1 ? fallback : Clamp(ParseInt(specifier.substr(1)), 0, MAX_DECIMALS);
}

std::string Specified(Decimal number, std::string_view specifier) {
  if (specifier.find_first_not_of("0#.,") == std::string_view::npos) {
    return Write(number, PictureLayout(specifier));
  }
  const std::string kind = ToUpper(specifier.substr(0, 1));
  if (kind == "F" || kind == "N") {
    return Write(number, FixedLayout(Precision(specifier, 2), kind == "N"));
  }
  if (kind == "P") {
    number.point += 2;
    return Write(number, FixedLayout(Precision(specifier, 2), true)) + " %";
  }
  throw FormatException("\"{}\" is not a format for this number", specifier);
}

template <class Real>
std::string SpecifiedReal(Real value, std::string_view specifier) {
  return IsGeneral(specifier) || !std::isfinite(value) ? General(value)
                                                       : Specified(ToDecimal(value), specifier);
}

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) {
    text.remove_prefix(1);
  }
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

template <class T>
T OrFormatError(std::optional<T> parsed, std::string_view text, std::string_view wanted) {
  if (!parsed) {
    throw FormatException("\"{}\" is not {}", text, wanted);
  }
  return *parsed;
}

}  // namespace

std::string FormatGeneral(float value) {
  return General(value);
}

std::string FormatGeneral(double value) {
  return General(value);
}

std::string FormatFixed(float value, int decimals, bool grouped) {
  return Fixed(value, decimals, grouped);
}

std::string FormatFixed(double value, int decimals, bool grouped) {
  return Fixed(value, decimals, grouped);
}

std::string FormatNumber(float value, std::string_view specifier) {
  return SpecifiedReal(value, specifier);
}

std::string FormatNumber(double value, std::string_view specifier) {
  return SpecifiedReal(value, specifier);
}

std::string FormatNumber(int64_t value, std::string_view specifier) {
  if (IsGeneral(specifier)) {
    return std::to_string(value);
  }
  if (specifier[0] == 'D' || specifier[0] == 'd') {
    return Write(ToDecimal(value), {std::max(Precision(specifier, 1), 1)});
  }
  if (specifier[0] == 'X' || specifier[0] == 'x') {
    const std::string hex =
        fmt::format("{:0{}x}", static_cast<uint64_t>(value), Precision(specifier, 1));
    return specifier[0] == 'X' ? ToUpper(hex) : hex;
  }
  return Specified(ToDecimal(value), specifier);
}

std::optional<int> TryParseInt(std::string_view text) {
  return TryParse<int>(text);
}

std::optional<int64_t> TryParseInt64(std::string_view text) {
  return TryParse<int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
  return TryParse<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
  return TryParse<double>(text);
}

std::optional<bool> TryParseBool(std::string_view text) {
  const bool isTrue = EqualsIgnoreCase(Trim(text), "true");
  return isTrue || EqualsIgnoreCase(Trim(text), "false") ? std::optional(isTrue) : std::nullopt;
}

int ParseInt(std::string_view text) {
  return OrFormatError(TryParseInt(text), text, "an integer");
}

int64_t ParseInt64(std::string_view text) {
  return OrFormatError(TryParseInt64(text), text, "an integer");
}

float ParseFloat(std::string_view text) {
  return OrFormatError(TryParseFloat(text), text, "a number");
}

bool ParseBool(std::string_view text) {
  return OrFormatError(TryParseBool(text), text, "true or false");
}

}  // namespace gannet
