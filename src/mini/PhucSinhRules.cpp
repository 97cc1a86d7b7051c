/*
 * Turns bets, line choices and comma-separated server text into plain values, keeping no state
 * between calls. The selection builders return flag arrays in which index i stands for line i + 1,
 * and the readers fill records from split text.
 */
#include "mini/PhucSinhRules.h"

#include <cstdlib>

#include "core/GMMoneyText.h"

namespace PhucSinhRules {

int getRoomId(bool mainCurrency, int bet) {
  // The index in kBets is the room within a currency: 1000 in the free currency gives 3 + 1 = 4.
  for (int i = 0; i < 3; ++i)
    if (bet == kBets[i]) return (mainCurrency ? 0 : 3) + i;
  return 0;
}

Selection initVtLine() {
  Selection s{};
  s[0] = true;
  return s;
}

Selection evenLines() {
  Selection s{};
  for (int i = 1; i < kLines; i += 2) s[static_cast<size_t>(i)] = true;
  return s;
}

Selection oddLines() {
  Selection s{};
  for (int i = 0; i < kLines; i += 2) s[static_cast<size_t>(i)] = true;
  return s;
}

Selection allLines() {
  Selection s{};
  s.fill(true);
  return s;
}

Selection noLines() { return Selection{}; }

int count(const Selection& lines) {
  int n = 0;
  for (bool on : lines) n += on ? 1 : 0;
  return n;
}

std::string getStrLines(const Selection& lines) {
  std::string out;
  for (int i = 0; i < kLines; ++i) {
    if (!lines[static_cast<size_t>(i)]) continue;
    if (!out.empty()) out += ",";
    out += std::to_string(i + 1);
  }
  return out;
}

double Jackpots::of(bool mainCurrency, int bet) const {
  for (int i = 0; i < 3; ++i)
    if (bet == kBets[i]) return (mainCurrency ? main : free)[static_cast<size_t>(i)];
  return 0;
}

Jackpots readJackpots(const std::string& text) {
  Jackpots j;
  const std::vector<std::string> items = GMMoneyText::splitString(text, ",");
  // Items past the sixth are ignored; item 4 goes to free[1], the free currency's bet of 1000.
  for (size_t i = 0; i < 6 && i < items.size(); ++i)
    (i < 3 ? j.main : j.free)[i % 3] = GMMoneyText::strTodouble(items[i]);
  return j;
}

Result readResult(const std::string& symbols, int type, const std::string& lines, double win, double balance) {
  Result r;
  for (const std::string& s : GMMoneyText::splitString(symbols, ",")) r.symbols.push_back(std::atoi(s.c_str()));
  r.type = type;
  const std::vector<std::string> items = GMMoneyText::splitString(lines, ",");
  // Text that atoi reads as 0 in first place also leaves the lines empty.
  if (!items.empty() && std::atoi(items[0].c_str()) != 0)
    for (const std::string& s : items) r.lines.push_back(std::atoi(s.c_str()));
  r.win = win;
  r.balance = balance;
  return r;
}

}  // namespace PhucSinhRules
