#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers to and from text, with "." as the decimal point whatever the locale.
namespace gannet {

// The general form: up to 7 significant digits for a float and 15 for a double, no trailing zeros,
// "1E+07" or "1E-05" for very large and very small values, "NaN", "Infinity" and "-Infinity".
std::string FormatGeneral(float value);
std::string FormatGeneral(double value);

// So many decimals, halves rounded away from zero, optionally with "," between thousands.
std::string FormatFixed(float value, int decimals, bool grouped = false);
std::string FormatFixed(double value, int decimals, bool grouped = false);

// By a specifier: "" or "G", "F2", "N3", "P1", for integers "D4" and "X2", or a picture such as
// "00", "0.##" or "#,##0". Any other is a FormatException.
std::string FormatNumber(float value, std::string_view specifier);
std::string FormatNumber(double value, std::string_view specifier);
std::string FormatNumber(int64_t value, std::string_view specifier);

// The whole text must be the number; white space around it and a leading "+" are allowed.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

// "true" or "false" in any letter case.
std::optional<bool> TryParseBool(std::string_view text);

// As above, but a bad text is a FormatException.
int ParseInt(std::string_view text);
int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);
bool ParseBool(std::string_view text);

}  // namespace gannet
