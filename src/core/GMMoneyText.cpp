#include "core/GMMoneyText.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <utility>

namespace GMMoneyText {

namespace {

// Default stream format: up to six significant digits, no trailing zeros (2.5, 3, 12.5).
template <typename T>
std::string streamText(T x) {
  std::ostringstream out;
  out << x;
  return out.str();
}

}  // namespace

std::string intToStr(int n) { return std::to_string(n); }

int strToInt(const std::string& text) {
  // atoi's reading, but an out-of-range number (server or user input) saturates instead of being
  // undefined.
  errno = 0;
  long value = std::strtol(text.c_str(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

std::string floatToStr(float x) { return streamText(x); }

std::string doubleToStr(double x) {
  // "%.0f" of the largest double is 309 digits; the buffer holds any value.
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.0f", x);
  return buffer;
}

double strTodouble(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

void addDot(std::string& digits) {
  std::string grouped;
  grouped.reserve(digits.size() + digits.size() / 3);
  const size_t lead = digits.size() % 3;  // characters before the first dot
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && i >= lead && (i - lead) % 3 == 0) grouped += '.';
    grouped += digits[i];
  }
  digits = std::move(grouped);
}

std::string addDot(double x) {
  std::string digits = doubleToStr(std::fabs(x));
  addDot(digits);
  return x < 0 ? "-" + digits : digits;
}

std::string convertMoney(double x) {
  // A non-finite amount (a server field reading "inf" or "nan") would recurse without end or
  // convert out of range below; it shows as 0.
  if (!std::isfinite(x)) return "0";
  if (x >= 1e18) return convertMoney(x / 1e15) + "Q";
  if (x < 0) return "-" + convertMoney(-x);
  if (x < 1000) return streamText(x);

  struct Band {
    int64_t unit;
    const char* letter;
  };
  static constexpr Band bands[] = {{1000000000000000LL, "Q"},
                                   {1000000000000LL, "T"},
                                   {1000000000LL, "B"},
                                   {1000000LL, "M"},
                                   {1000LL, "K"}};
  const auto whole = static_cast<int64_t>(x);
  for (const Band& band : bands) {
    if (whole < band.unit) continue;
    const int64_t w = whole / band.unit;
    const int64_t r = whole % band.unit;
    std::string text = std::to_string(w);
    if (r != 0) {
      // Decimals are cut, never rounded: 1999 is 1.99K, and 1005 still shows 1.0K.
      const int64_t d1 = r / (band.unit / 10);
      const int64_t d2 = (r % (band.unit / 10)) / (band.unit / 100);
      text += "." + std::to_string(d1);
      if (d2 != 0) text += std::to_string(d2);
    }
    return text + band.letter;
  }
  return streamText(x);  // not reached: x >= 1000 falls in the K band at least
}

std::string convertSmartMoney(double x) {
  return (x < 0 ? "-" : "+") + convertMoney(std::fabs(x));
}

std::vector<std::string> splitString(const std::string& text, const std::string& separator) {
  std::vector<std::string> pieces;
  if (separator.empty()) {
    // No separator to look for: the text is one piece (rather than a loop that never ends).
    pieces.push_back(text);
    return pieces;
  }
  size_t start = 0;
  size_t pos;
  while ((pos = text.find(separator, start)) != std::string::npos) {
    pieces.push_back(text.substr(start, pos - start));
    start = pos + separator.size();
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

}  // namespace GMMoneyText
