#include "casino/common/TableRules.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/GMCommon.h"

namespace casino {

namespace {
// A chip step as an int: none for a bet that is no number, and never so large that the largest
// chip (100 steps) leaves the int range.
int chipStep(double value) {
  constexpr int kMaxStep = std::numeric_limits<int>::max() / 100;
  if (!(value >= 0)) return 0;
  return value >= kMaxStep ? kMaxStep : static_cast<int>(value);
}
}  // namespace

std::array<int, 5> chipValuesForBet(double tableBet) {
  // A bet from the server that no chip set of ints can hold (or no number at all) gives none.
  if (!(tableBet >= 1) || tableBet > kMaxTableBet) return {};
  double lead = tableBet;
  while (lead >= 10) lead /= 10;
  if (lead == 1) {
    const int d = chipStep(tableBet);
    return {d, 2 * d, 5 * d, 10 * d, 20 * d};
  }
  if (lead == 2) {
    const int d = chipStep(tableBet * 0.5);
    return {2 * d, 5 * d, 10 * d, 20 * d, 50 * d};
  }
  const int d = chipStep(tableBet / 5);
  return {5 * d, 10 * d, 20 * d, 50 * d, 100 * d};
}

std::vector<int> chipTypesByMoney(double amount, const std::array<int, 5>& chips) {
  std::vector<int> types;
  int type = 4;
  double left = amount;
  while (left > 0) {
    // Past five listed chips the rest would only be taken off unlisted: the list is complete
    // (and a huge amount from the server cannot keep the loop going).
    if (types.size() >= 5) break;
    while (type > 0 && chips[type] > left) --type;
    if (chips[type] <= 0) break;
    types.push_back(type);
    left -= chips[type];
  }
  return types;
}

std::string historyText(const std::vector<int>& codes) {
  std::string text;
  for (int code : codes) text += std::to_string(code) + ",";
  return text + "-1";
}

std::vector<int> parseHistoryText(const std::string& text, const std::function<bool(int)>& valid,
                                  std::size_t maxCodes) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    if (comma == std::string::npos) {
      pieces.push_back(text.substr(start));
      break;
    }
    pieces.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  pieces.pop_back();  // the end mark
  std::vector<int> codes;
  for (const std::string& piece : pieces) {
    char* end = nullptr;
    const long value = std::strtol(piece.c_str(), &end, 10);
    if (end == piece.c_str() || value < -1000000 || value > 1000000) continue;  // not a number
    const int code = static_cast<int>(value);
    if (valid(code)) codes.push_back(code);
  }
  if (codes.size() > maxCodes) codes.erase(codes.begin(), codes.end() - static_cast<long>(maxCodes));
  return codes;
}

std::string noMoreBetText(const std::string& text, const std::string& limit) {
  std::string out = text;
  const std::size_t at = out.find("%s");
  if (at != std::string::npos) out.replace(at, 2, limit);
  return out;
}

}  // namespace casino

namespace casino {

int nextSpamJoinCount(int count, int32_t lastJoin, int32_t now, bool joinedBefore) {
  const uint32_t since = static_cast<uint32_t>(now) - static_cast<uint32_t>(lastJoin);
  return (!joinedBefore || since > 4999) ? 0 : count + 1;
}

std::string tableName(double id, const std::string& name) {
  std::size_t characters = 0;
  for (unsigned char c : name)
    if ((c & 0xC0) != 0x80) ++characters;  // a UTF-8 character starts on any byte but a continuation
  return characters <= 5 && id > 0 ? "zv" + GMCommon::doubleToStr(id) : name;
}

std::vector<int> chipTypesCappingLargest(double amount, const std::array<int, 5>& chips) {
  std::vector<int> types;
  int largest = 0;
  int type = 4;
  double left = amount;
  while (left > 0) {
    while (type > 0 && chips[type] > left) --type;
    if (chips[type] <= 0) break;
    if (type == 4 && largest == 5) {
      left = std::fmod(left, chips[4]);  // the rest of the largest chips, in one step
      continue;
    }
    if (type == 4) ++largest;
    types.push_back(type);
    left -= chips[type];
  }
  return types;
}

}  // namespace casino
