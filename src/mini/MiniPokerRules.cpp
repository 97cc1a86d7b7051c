/*
 * Holds the mini poker tables, converts between buttons, rooms, card ids and picture names, and
 * reads a spin answer and a pot list. An index or id out of range gets a fallback (the top button,
 * the card back, -1 or nothing) instead of reaching past a table, and no state is kept between
 * calls.
 */
#include "mini/MiniPokerRules.h"

#include "core/GMMoneyText.h"
#include "net/GMJsonMessageData.h"

namespace MiniPokerRules {

const std::array<const char*, kHands> kHandKeys = {
    "minipoker_thungphasanh", "minipoker_tuquy", "minipoker_culu", "minipoker_thung", "minipoker_sanh",
    "minipoker_sam",          "minipoker_haidoi", "minipoker_doi", "minipoker_nohu"};

const std::array<std::array<int, 5>, kHands> kExampleFrames = {{{2, 3, 4, 5, 6},
                                                               {1, 14, 27, 40, 13},
                                                               {5, 18, 31, 2, 41},
                                                               {28, 30, 31, 33, 39},
                                                               {23, 37, 25, 52, 1},
                                                               {3, 16, 29, 6, 48},
                                                               {9, 22, 39, 52, 14},
                                                               {37, 50, 15, 35, 45},
                                                               {46, 47, 48, 49, 50}}};

const std::array<int, kHands - 1> kPayReal = {100000, 15000, 5000, 2000, 1300, 800, 500, 250};
const std::array<int, kHands - 1> kPayFree = {1000000, 120000, 40000, 18000, 12000, 8000, 5000, 2500};

Room roomOf(int button, bool realMoney) {
  // Rooms 0 to 2 are the real-money ones and 3 to 5 the free ones, in button order, which is what
  // lets buttonOf use room % 3: room 4 is button 1.
  static const Room kReal[3] = {{0, 100, "100"}, {1, 1000, "1K"}, {2, 10000, "10K"}};
  static const Room kFree[3] = {{3, 1000, "1K"}, {4, 10000, "10K"}, {5, 100000, "100K"}};
  const int b = button >= 0 && button < 3 ? button : 0;
  return realMoney ? kReal[b] : kFree[b];
}

int buttonOf(int room) { return room >= 0 && room < kRooms ? room % 3 : -1; }

std::string cardFrame(int id) {
  if (!isCard(id)) return "poker0.png";
  // Id 51 gives rank 50 / 4 = 12 and suit 50 % 4 = 2, so face 1 and "poker27.png"; id 1 gives rank
  // 0, suit 0, face 2 and "poker2.png".
  const int rank = (id - 1) / 4;  // 0 the '2' .. 12 the ace
  const int suit = (id - 1) % 4;
  const int face = rank == 12 ? 1 : rank + 2;
  return "poker" + std::to_string(13 * suit + face) + ".png";
}

Spin readSpin(const std::string& body) {
  GMJsonMessageData data(body);
  Spin s;
  const std::string ids = data.readUTF();
  if (!ids.empty()) s.ids = GMMoneyText::splitString(ids, ",");
  s.money = data.readDouble();
  // Read and dropped: the fields come in message order, so without this call code and realMoney
  // would be read from the wrong place.
  data.readBool();
  s.code = data.readInt();
  s.realMoney = data.readBool();
  return s;
}

std::optional<int> potOf(const std::vector<std::string>& pots, int room) {
  // The test for a negative room comes before the cast, which would turn -1 into a huge index.
  if (room < 0 || room >= kRooms || static_cast<size_t>(room) >= pots.size()) return std::nullopt;
  return GMMoneyText::strToInt(pots[static_cast<size_t>(room)]);
}

}  // namespace MiniPokerRules
