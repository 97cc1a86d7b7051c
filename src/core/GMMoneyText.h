#pragma once

// Money and number text with no state and no service behind it, so that the pure rules libraries
// can show amounts without the configuration service. GMCommon's conversions of the same names
// are these.

#include <string>
#include <vector>

namespace GMMoneyText {

std::string intToStr(int n);
// atoi's reading; an out-of-range number saturates.
int strToInt(const std::string& text);
// "%.0f": rounded to a whole number, no dots.
std::string doubleToStr(double x);
// Default stream format: up to six significant digits (2.5, 3).
std::string floatToStr(float x);
// The leading number as strtod reads it; the empty text gives 0.
double strTodouble(const std::string& text);
// In place: "." before every group of three counted from the right (digits only expected).
void addDot(std::string& digits);
// Full form: 1234567 is 1.234.567, -50000 is -50.000.
std::string addDot(double x);
// Short form with a unit letter, decimals cut: 1234 is 1.23K, 2500000 is 2.5M.
std::string convertMoney(double x);
// The short form signed: +1.5K, -200, +0.
std::string convertSmartMoney(double x);
// The pieces between separators, empty ones kept, the remainder always last.
std::vector<std::string> splitString(const std::string& text, const std::string& separator);

}  // namespace GMMoneyText
