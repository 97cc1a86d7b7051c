/*
 * Turns card ids, times and server texts into picture names, captions and records, keeping no
 * state between calls. The reply readers take a body field by field, so their read statements must
 * stay in the order the fields are sent.
 */
#include "mini/CaothapRules.h"

#include <cstdio>

#include "core/GMMoneyText.h"
#include "net/GMJsonMessageData.h"

namespace CaothapRules {

int stakeIndexOf(int stake) {
  for (int i = 0; i < kStakeCount; ++i)
    if (kStakes[static_cast<size_t>(i)] == stake) return i;
  return -1;
}

std::string cardFrame(int id) {
  if (!isCard(id)) return "poker0.png";
  // Shift by one rank so that the aces come first: c / 4 is then the face less one, c % 4 the suit.
  const int c = id + 4 > 51 ? id - 48 : id + 4;
  // Id 0 gives c = 4, so 13 * 0 + 1 + 1 makes poker2.png; id 48 wraps to c = 0 and makes
  // poker1.png.
  return "poker" + std::to_string(13 * (c % 4) + c / 4 + 1) + ".png";
}

std::string rankText(int id) {
  if (!isCard(id)) return "";
  static const char* const kCourt[] = {"J", "Q", "K", "A"};
  if (id >= 36) return kCourt[(id - 36) / 4];
  return std::to_string(id / 4 + 2);
}

std::string suitFrame(int id) {
  if (!isCard(id)) return "";
  switch (id % 4) {
    case 0: return "ct_bich.png";
    case 1: return "ct_tep.png";
    case 2: return "ct_ro.png";
    default: return "ct_co.png";
  }
}

Guesses guessesAfter(int id) { return {!isAce(id), !isTwo(id)}; }

std::string clockText(float seconds) {
  const int whole = seconds > 0 ? static_cast<int>(seconds) : 0;
  char text[16];
  // The % 10 holds the minutes to one digit: 125.9 s gives 02:05, and 600 s gives 00:00.
  std::snprintf(text, sizeof text, "0%d:%02d", whole / 60 % 10, whole % 60);
  return text;
}

Deal readStart(const std::string& body) {
  GMJsonMessageData data(body);
  // The first field is read and dropped to reach the card.
  data.readDouble();
  Deal d;
  d.card = data.readInt();
  d.prize = data.readDouble();
  d.lower = data.readDouble();
  d.higher = data.readDouble();
  return d;
}

Guess readNext(const std::string& body) {
  GMJsonMessageData data(body);
  data.readDouble();
  Guess g;
  g.code = data.readInt();
  g.card = data.readInt();
  g.prize = data.readDouble();
  g.lower = data.readDouble();
  g.higher = data.readDouble();
  return g;
}

void readPots(const std::string& text, Pots& pots) {
  const std::vector<std::string> items = GMMoneyText::splitString(text, ",");
  // Items past the tenth are dropped, which keeps the write inside the array.
  for (size_t i = 0; i < items.size() && i < pots.size(); ++i) pots[i] = GMMoneyText::strTodouble(items[i]);
}

}  // namespace CaothapRules
