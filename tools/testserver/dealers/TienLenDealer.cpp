/*
 * Runs a table's hands of Tien Len from the deal to the payout and builds the message bodies that
 * describe them. The deal fills hands_ and order_ and picks who starts; after that a player's
 * command, a timeout and a bot's move all go through play, which checks the move, updates the
 * cards and either passes the turn on or settles the money. The round lives in lead_, table_,
 * passed_ and lastPlayer_, which must change together. The fields that describe the result are set
 * before finishHand, so that endOfHand can report them.
 */
#include "tools/testserver/dealers/TienLenDealer.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <numeric>

#include "games/tienlen_sam/GMLogicTienLen.h"
#include "games/tienlen_sam/GMSamCardValue.h"

namespace testserver {
namespace {

constexpr int kCards = 13;
constexpr int kThreeOfSpades = 16;
// Turn lengths are in seconds. This one is for the opening turn given by startPlay; the turns that
// play hands out get kTurn.
constexpr double kFirstTurn = 28;
constexpr double kTurn = 25;

GMSamCardList tienLenValues(const std::vector<int>& ids) { return TienLenDealer::valuesOf(ids, &GMSamCardValue::tienLen); }

// Game order: rank, then suit, on the Tien Len scale.
void sortIds(std::vector<int>& ids) {
  std::sort(ids.begin(), ids.end(), [](int a, int b) {
    return GMSamCardValue::lessByRank(GMSamCardValue::tienLen(a), GMSamCardValue::tienLen(b));
  });
}

// Gives the number printed on the card, 1 for an ace up to 13 for a king, whatever the suit: id 16
// gives 15 % 13 + 1 = 3. This is not the playing order, where the ace and the 2 rank above the
// king.
int numberOf(int id) { return (id - 1) % 13 + 1; }

// Splits text such as "16#3" into ids and drops the parts that are empty or not digits. It does
// not check the range, so 0 or 999 gets through; play then refuses it because no hand holds it.
std::vector<int> parseIds(const std::string& text) {
  std::vector<int> ids;
  size_t from = 0;
  while (from <= text.size()) {
    size_t next = text.find('#', from);
    const std::string part = text.substr(from, next == std::string::npos ? std::string::npos : next - from);
    // The limit of three digits keeps std::stoi from throwing on a number too large for an int.
    if (!part.empty() && part.size() < 4 && std::all_of(part.begin(), part.end(), ::isdigit)) ids.push_back(std::stoi(part));
    if (next == std::string::npos) break;
    from = next + 1;
  }
  return ids;
}

GMLogicTienLen& rules() { return *GMLogicTienLen::getInstance(); }

}  // namespace

TienLenDealer::TienLenDealer(const GameConfig& config) {
  rapidjson::Document d;
  d.Parse(config.json.c_str());
  // Without a usable "hands" list scripted_ stays empty and every hand is dealt from the shuffled
  // deck.
  if (!d.IsObject() || !d.HasMember("hands") || !d["hands"].IsArray()) return;
  for (const auto& hand : d["hands"].GetArray()) {
    if (!hand.IsArray()) continue;
    std::vector<int> ids;
    for (const auto& id : hand.GetArray())
      if (id.IsInt() && id.GetInt() >= 1 && id.GetInt() <= 52) ids.push_back(id.GetInt());
    // The list is kept even when ids were dropped from it, so that later lists stay matched to
    // their seats. deal replaces a list of the wrong length with random cards.
    scripted_.push_back(ids);
  }
}

// ---- rules of money and bots -------------------------------------------------------------------

int TienLenDealer::instantWin(const std::vector<int>& ids) {
  // The types below are tested in a fixed order and the first match wins, so a hand with four 2s
  // that also makes six pairs counts as 8, not 9.
  if (ids.size() != kCards) return 0;
  int count[14] = {};
  for (int id : ids) ++count[numberOf(id)];
  // Dragon: one of each number 3..K and an ace.
  bool dragon = count[1] >= 1;
  for (int n = 3; n <= 13; ++n) dragon = dragon && count[n] >= 1;
  if (dragon) return 7;
  if (count[2] == 4) return 8;
  int pairs = 0;
  // Halving the count makes four of a kind two pairs, so 4 + 2 + 2 + 2 + 2 cards of five numbers
  // reach six pairs.
  for (int n = 1; n <= 13; ++n) pairs += count[n] / 2;
  if (pairs >= 6) return 9;
  // Five pairs in a run, on the order 3..K, A (2 never in a run).
  static constexpr int kOrder[12] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1};
  int run = 0;
  for (int n : kOrder) {
    // A number without a pair sets the run back to zero. Pairs of 10, J, Q, K and A reach 5
    // because the ace comes last in kOrder.
    run = count[n] >= 2 ? run + 1 : 0;
    if (run >= 5) return 10;
  }
  if (count[3] == 4) return 11;
  return 0;
}

// With a bet of 100, five cards left cost 500 and all thirteen cost 2600.
double TienLenDealer::lossOf(double bet, int cardsLeft) {
  return bet * cardsLeft * (cardsLeft == kCards ? 2 : 1);
}

double TienLenDealer::chopAmount(double bet, const std::vector<int>& play, const std::vector<int>& table) {
  // The empty table is tested first because all_of is true for an empty list, which would make a
  // lead look like a play on 2s.
  if (table.empty() || !std::all_of(table.begin(), table.end(), [](int id) { return numberOf(id) == 2; })) return 0;
  const int kind = rules().isValidGroup(tienLenValues(play));
  if (kind != GMLogicTienLen::kFour && kind != GMLogicTienLen::kPairRun) return 0;
  // With a bet of 100, chopping a pair of 2s moves 100 x 2 x 2 = 400. Whether the play really
  // beats the table is not tested here; play has done that through validPlay beforehand.
  return bet * 2 * static_cast<double>(table.size());
}

std::vector<int> TienLenDealer::botMove(const std::vector<int>& hand, const std::vector<int>& table, bool lead) {
  if (hand.empty()) return {};
  // Sorting a copy makes the front card the lowest one, whatever order the caller's hand is in.
  std::vector<int> sorted = hand;
  sortIds(sorted);
  if (lead) return {sorted.front()};
  return lowestBeat(rules(), &GMSamCardValue::tienLen, sorted, table);
}

bool TienLenDealer::validPlay(const std::vector<int>& cards) const {
  return lead_ ? rules().isValidTurn(tienLenValues(cards)) : rules().isValidFight(tienLenValues(cards), tienLenValues(table_));
}

// ---- bodies ---------------------------------------------------------------------------------------

std::string TienLenDealer::idsText(const std::vector<int>& ids) const {
  std::string out;
  for (int id : ids) out += (out.empty() ? "" : "#") + std::to_string(id);
  return out;
}

// Only the number of cards held is sent, never the cards themselves, and the field is left off for
// a seat that is not in a running hand.
Fields TienLenDealer::userItem(const TableView& t, const TableSeat& s, bool) const {
  const bool dealt = t.playing && s.inHand;
  Fields f{num(s.id), s.name, s.avatar, num(s.money), s.ready ? "1" : "0", dealt ? "0" : "1", "0"};
  if (dealt) f.push_back(std::to_string(heldBy(s.id)));
  return f;
}

size_t TienLenDealer::heldBy(double user) const {
  // Uses find because operator[] would add an empty hand, and an entry in hands_ is what marks a
  // user as a player of the hand.
  auto it = hands_.find(user);
  return it == hands_.end() ? 0 : it->second.size();
}

std::string TienLenDealer::playersOf(const TableView& t, bool rejoin) const {
  std::vector<std::string> items;
  for (const auto& s : t.ownerFirst()) items.push_back(item(userItem(t, s, rejoin)));
  return joinWith(items, '\x02');
}

int TienLenDealer::turnLeftMs(double now) const {
  // A turn of 25 seconds begun at 100 has 15000 ms left at 110. The result stops at 0 once the
  // time is over.
  return static_cast<int>(std::max(0.0, turnStarted_ + turnSeconds_ - now) * 1000);
}

// Keeps current_, which onCommand checks, and the start time, which turnLeftMs needs, in step with
// the host's own turn. A turn started without this function would leave both stale.
void TienLenDealer::turnTo(TableContext& ctx, double user, double seconds) {
  current_ = user;
  turnStarted_ = ctx.now();
  turnSeconds_ = seconds;
  ctx.startTurn(user, seconds);
}

Fields TienLenDealer::newTable(const TableView& t) {
  const TableSeat* owner = t.seat(t.owner);
  return {num(t.id), num(t.bet), num(owner ? owner->money : 0), num(t.maxSeats), num(t.number), t.realMoney ? "1" : "0"};
}

Fields TienLenDealer::tableState(const TableView& t, double) {
  Fields head{num(t.id), num(t.bet), t.playing ? "1" : "0", num(t.maxSeats), t.text, num(t.number),
              t.realMoney ? "1" : "0", cardsShown_ ? "1" : "0"};
  if (t.playing) {
    head.push_back("0");
    head.push_back(num(current_));
    head.push_back(idsText(table_));
  }
  return {joinWith({item(head), playersOf(t), "0"}, '\x03')};
}

Fields TienLenDealer::rejoinState(const TableView& t, double viewer) {
  auto mine = hands_.find(viewer);
  // Values that do not apply are sent as "0" or empty text rather than left out, so the fields
  // after them keep their places. Only the viewer's own cards are included.
  Fields head{t.realMoney ? "1" : "0", num(t.bet), num(t.number), t.playing ? "1" : "0", cardsShown_ ? "1" : "0", "0",
              num(t.playing ? current_ : 0), t.playing ? idsText(table_) : "",
              t.playing && mine != hands_.end() ? idsText(mine->second) : "", num(t.id), "0", num(t.maxSeats)};
  return {joinWith({item(head), playersOf(t, true)}, '\x03')};
}

Fields TienLenDealer::endOfHand(const TableView&, const HandResult& r) {
  Fields head{num(winner_), std::to_string(winType_), "0", "0"};
  // The winning play is present only for a hand that was played out, so the new owner is the sixth
  // field then and the fifth after an instant win.
  if (winType_ == 0) head.push_back(idsText(winningPlay_));
  head.push_back(num(r.newOwner));
  std::vector<std::string> items;
  for (const auto& p : r.players)
    items.push_back(item({num(p.id), num(p.change), "", cardsLeft_[p.id], p.leaves ? "1" : "0", p.outOfMoney ? "1" : "0"}));
  return {joinWith({item(head), joinWith(items, '\x02'), "1"}, '\x03')};
}

std::optional<Fields> TienLenDealer::settings(const TableView& t, const wire::Message& m) {
  // The switch changes only if the request carries a fourth field; a shorter request just reads
  // back the current settings.
  if (m.fields.size() > 3) cardsShown_ = m.fields[3] != "0" && m.fields[3] != "false";
  return Fields{num(t.bet), num(t.maxSeats), cardsShown_ ? "1" : "0"};
}

// ---- the hand -----------------------------------------------------------------------------------

void TienLenDealer::deal(TableContext& ctx) {
  // Everything that belongs to one hand is reset here. lastWinner_ and nextScripted_ are kept, as
  // they carry over from hand to hand.
  const TableView& t = ctx.table();
  order_.clear();
  hands_.clear();
  passed_.clear();
  table_.clear();
  chops_.clear();
  cardsLeft_.clear();
  winningPlay_.clear();
  lead_ = true;
  winType_ = 0;
  for (const auto& s : t.seats)
    if (s.inHand) order_.push_back(s.id);
  if (order_.empty()) return;

  // Scripted hands first; the others from what is left of a shuffled deck.
  std::vector<int> deck(52);
  std::iota(deck.begin(), deck.end(), 1);
  std::shuffle(deck.begin(), deck.end(), ctx.rng());
  std::vector<std::vector<int>> dealt(order_.size());
  // Lists are taken by seat position from nextScripted_ on: with four players the first deal reads
  // lists 0 to 3 and the second 4 to 7. A list of the wrong length leaves its player with random
  // cards.
  for (size_t i = 0; i < order_.size() && nextScripted_ + i < scripted_.size(); ++i)
    if (static_cast<int>(scripted_[nextScripted_ + i].size()) == cardsPerHand()) dealt[i] = scripted_[nextScripted_ + i];
  // Scripted cards leave the deck before any random hand is cut from it, so a random hand cannot
  // repeat them.
  for (const auto& cards : dealt)
    for (int id : cards) deck.erase(std::remove(deck.begin(), deck.end(), id), deck.end());
  size_t from = 0;
  for (size_t i = 0; i < order_.size(); ++i) {
    if (dealt[i].empty()) {
      // If the deck runs short, the last hands are smaller or empty instead of reading past its
      // end.
      const size_t take = std::min<size_t>(cardsPerHand(), deck.size() - std::min(from, deck.size()));
      dealt[i].assign(deck.begin() + from, deck.begin() + from + take);
      from += take;
    }
    // The search for the lowest card below relies on this order, since it looks only at the front
    // of each hand.
    sortIds(dealt[i]);
    hands_[order_[i]] = dealt[i];
  }
  if (nextScripted_ < scripted_.size()) nextScripted_ += order_.size();

  double first = 0;
  // The last winner leads only if he is in this hand. If he is not, the choice falls back to the
  // cards, as on a first hand.
  if (lastWinner_ != 0 && hands_.count(lastWinner_)) {
    first = lastWinner_;
  } else {
    // Zero means no card seen yet, which works because ids start at 1.
    int lowest = 0;
    for (const auto& [id, cards] : hands_) {
      if (std::find(cards.begin(), cards.end(), kThreeOfSpades) != cards.end()) {
        first = id;
        break;
      }
      if (!cards.empty() && (lowest == 0 || GMSamCardValue::lessByRank(GMSamCardValue::tienLen(cards.front()),
                                                                       GMSamCardValue::tienLen(lowest)))) {
        lowest = cards.front();
        first = id;
      }
    }
  }
  std::string players;
  for (double id : order_) players += (players.empty() ? "" : "#") + num(id);
  for (double id : order_) ctx.sendTo(id, "1112", {num(first), idsText(hands_[id]), dealTimeField(), players});
  // Spectators get the same message with the card field empty.
  for (const auto& s : t.spectators) ctx.sendTo(s.id, "1112", {num(first), "", dealTimeField(), players});

  // The search goes in seat order, so if two players were dealt an instant win the first of them
  // takes it.
  for (double id : order_) {
    if (const int type = instantWinOf(hands_[id])) {
      winner_ = id;
      winType_ = type;
      std::vector<std::pair<double, double>> changes;
      double won = 0;
      for (double other : order_) {
        cardsLeft_[other] = idsText(hands_[other]);
        if (other == id) continue;
        // Each loser pays for 13 cards without the doubling of lossOf: at a bet of 100 with four
        // players, three pay 1300 and the winner gets 3900.
        changes.emplace_back(other, -ctx.table().bet * kCards);
        won += ctx.table().bet * kCards;
      }
      changes.insert(changes.begin(), {id, won});
      lastWinner_ = id;
      ctx.finishHand(changes);
      return;
    }
  }
  startPlay(ctx, first);
}

void TienLenDealer::startPlay(TableContext& ctx, double first) { turnTo(ctx, first, kFirstTurn); }

// Walks the seats from the one after the user, wrapping round and skipping those who passed. With
// seats A, B, C and A out of the round, the turn after C goes to B. The last step reaches the user
// himself, so getting him back means nobody else is left in the round.
double TienLenDealer::nextAfter(double user) const {
  auto at = std::find(order_.begin(), order_.end(), user);
  if (at == order_.end()) return order_.empty() ? 0 : order_.front();
  for (size_t step = 1; step <= order_.size(); ++step) {
    const double id = order_[(static_cast<size_t>(at - order_.begin()) + step) % order_.size()];
    if (!passed_.count(id)) return id;
  }
  return user;
}

void TienLenDealer::onCommand(TableContext& ctx, double user, const wire::Message& m) {
  if (!ctx.table().playing || user != current_ || !hands_.count(user)) return ctx.refuse(user, "1104", "Chưa đến lượt");
  // A message with fewer than three fields is a pass; otherwise the third field holds the card
  // ids.
  const bool pass = m.fields.size() < 3;
  play(ctx, user, pass ? std::vector<int>{} : parseIds(m.fields[2]), pass);
}

void TienLenDealer::onTurnTimeout(TableContext& ctx, double user) {
  if (!hands_.count(user)) return;
  // A leader may not pass, so his lowest card is played for him; anyone else who runs out of time
  // passes.
  if (lead_) {
    std::vector<int> cards = hands_[user];
    sortIds(cards);
    if (!cards.empty()) return play(ctx, user, {cards.front()}, false);
  }
  play(ctx, user, {}, true);
}

void TienLenDealer::onBotTurn(TableContext& ctx, double bot) {
  if (!hands_.count(bot)) return;
  const std::vector<int> move = chooseBotMove(hands_[bot]);
  play(ctx, bot, move, move.empty());
}

void TienLenDealer::play(TableContext& ctx, double user, const std::vector<int>& ids, bool pass) {
  std::vector<int>& hand = hands_[user];
  if (pass) {
    if (lead_) return ctx.refuse(user, "1104", "Bạn không được bỏ lượt");
    // The pass is recorded before the next player is looked up. If A plays and B and C pass, the
    // search after C finds A, the last to play, and the round closes.
    passed_.insert(user);
    double next = nextAfter(user);
    bool newRound = false;
    if (next == lastPlayer_ || next == user) {
      // Everyone else passed: the last to play leads again.
      next = lastPlayer_;
      passed_.clear();
      table_.clear();
      lead_ = true;
      newRound = true;
    }
    ctx.sendToAll("1104", {num(user), num(next), "", "0", "1", newRound ? "1" : "0"});
    return turnTo(ctx, next, kTurn);
  }
  std::vector<int> cards = ids;
  sortIds(cards);
  // Each id must occur once in the hand and once in the play. Without the second test, "16#16"
  // could pass for a pair made from a single card.
  const bool held = !cards.empty() && std::all_of(cards.begin(), cards.end(), [&](int id) {
    return std::count(hand.begin(), hand.end(), id) == 1 && std::count(cards.begin(), cards.end(), id) == 1;
  });
  if (!held || !validPlay(cards)) return ctx.refuse(user, "1104", "Bài đánh không hợp lệ");

  // The chop and the player who pays for it must be read before table_ and lastPlayer_ are
  // overwritten below.
  const double chop = lead_ ? 0 : chopOf(ctx.table().bet, cards);
  const double chopped = lastPlayer_;
  const bool wasLead = lead_;
  // hand refers to the entry in hands_, so this changes the stored cards. The find cannot miss,
  // because held has just shown that every id is there.
  for (int id : cards) hand.erase(std::find(hand.begin(), hand.end(), id));
  table_ = cards;
  lastPlayer_ = user;
  lead_ = false;
  if (chop > 0) {
    chops_[user] += chop;
    chops_[chopped] -= chop;
  }

  if (endsHand(user, chopped, wasLead)) {
    // The play that ends the hand is told by "1114" alone.
    winner_ = user;
    winType_ = 0;
    winningPlay_ = cards;
    lastWinner_ = user;
    // The cards still held are turned into text now, for endOfHand to send.
    for (double id : order_) cardsLeft_[id] = idsText(hands_[id]);
    return ctx.finishHand(settle(user, ctx.table().bet));
  }
  double next = nextAfter(user);
  bool newRound = false;
  // Nobody else is left in the round, so the player leads again. The table is cleared, or he would
  // have to beat his own set.
  if (next == user) {
    passed_.clear();
    table_.clear();
    lead_ = true;
    newRound = true;
  }
  Fields body{num(user), num(next), idsText(cards), "0", "0", newRound ? "1" : "0"};
  // The chopped player, the chopper and the amount are added only when money moved, so an ordinary
  // play has a shorter body.
  if (chop > 0) {
    body.insert(body.end(), {num(chopped), num(user), num(chop), "0"});
  }
  ctx.sendToAll("1104", body);
  turnTo(ctx, next, kTurn);
}

bool TienLenDealer::endsHand(double user, double, bool) const {
  auto it = hands_.find(user);
  return it == hands_.end() || it->second.empty();
}

// Example with a bet of 100: A has 5 cards left and chopped a single 2 of the winner for 200, and
// B still holds 13. A gets 200 - 500 = -300, B -2600 and the winner 3100 - 200 = 2900, so the
// changes add up to zero.
std::vector<std::pair<double, double>> TienLenDealer::settle(double winner, double bet) {
  double won = 0;
  std::vector<std::pair<double, double>> changes;
  for (double id : order_) {
    if (id == winner) continue;
    const double loss = lossOf(bet, static_cast<int>(hands_[id].size()));
    won += loss;
    changes.emplace_back(id, chops_[id] - loss);
  }
  changes.insert(changes.begin(), {winner, won + chops_[winner]});
  return changes;
}

}  // namespace testserver
