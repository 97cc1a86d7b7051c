/*
 * Plays a round of Phom turn by turn and settles the money. A turn is a draw or a take, then any
 * laying down and laying off, then a discard that passes the turn on; the first player starts at
 * the discard. drawn_ tells which half of the turn is running, current_ whose it is, and
 * lastDiscard_ with previous_ which card may be taken. The cards on the piles act as the clock:
 * three per player open the lay-down stage, four per player end the round. Bots and timed-out
 * players go through autoPlay, which uses the same methods as the commands.
 */
#include "tools/testserver/dealers/PhomDealer.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "core/GMCardId.h"
#include "games/phom_maubinh/GMLogicPhom.h"
#include "games/phom_maubinh/GMLogicPhom2.h"

namespace testserver {
namespace {

// The first player's tenth card stands in for his draw, so he begins by discarding.
constexpr int kFirstHand = 10;
constexpr int kHand = 9;
// The client's turn timer runs 28 s; the deadline leaves it a moment more.
constexpr double kTurnSeconds = 30;
// A bot shows its draw or take before it lays down and discards.
constexpr double kBotPause = 1.0;
// Reported as the score of a mom player in place of his points; the ranking itself uses the mom
// flag and the real points.
constexpr int kMomScore = 1000;
// A mom player pays this many bets whatever his place.
constexpr int kMomBets = 4;
constexpr int kLastTurnTakeBets = 4;

const char* const kNotYourTurn = "Chưa đến lượt của bạn.";
const char* const kDrawFirst = "Bạn phải bốc hoặc ăn bài trước.";
const char* const kDrawnAlready = "Bạn đã bốc bài rồi.";
const char* const kNoTake = "Bạn không ăn được cây này.";
const char* const kNoDiscard = "Bạn không được đánh cây này.";
const char* const kLayDownFirst = "Bạn phải hạ phỏm có cây đã ăn trước khi đánh.";
const char* const kNotLayDownTime = "Chưa đến lượt hạ bài.";
const char* const kLaidAlready = "Bạn đã hạ bài rồi.";
const char* const kBadMelds = "Phỏm không hợp lệ.";
const char* const kNoWin = "Bài của bạn chưa ù.";
const char* const kNoLayOff = "Bạn không gửi được cây này.";

// Two rule objects are in use: finder() judges melds, takes, discards and wins, layOffs() judges
// cards added to melds on the table.
GMLogicPhom2& finder() { return *GMLogicPhom2::getInstance(); }
GMLogicPhom& layOffs() { return *GMLogicPhom::getInstance(); }

bool holds(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
// Removes the first match and does nothing when the id is not there.
void erase(std::vector<int>& ids, int id) {
  if (auto it = std::find(ids.begin(), ids.end(), id); it != ids.end()) ids.erase(it);
}

// The taken mark travels with each card because the finder is given no other sign of which cards
// came from another player.
GMLogicPhom2::Cards cardsOf(const std::vector<int>& ids, const std::set<int>& taken) {
  GMLogicPhom2::Cards cards;
  for (int id : ids) cards.push_back(PhomCard2::create(id, taken.count(id) > 0));
  return cards;
}

GMLogicPhom2::Melds meldsOf(const std::vector<std::vector<int>>& melds, const std::set<int>& taken) {
  GMLogicPhom2::Melds out;
  for (const auto& meld : melds) {
    // A meld whose cards share one number is labelled a Set and everything else a Run, even cards
    // that form neither. This is no check: layDown leaves that to isLegalPacking.
    const bool set = !meld.empty() && std::all_of(meld.begin(), meld.end(), [&](int id) {
      return GMCardId::numberOf(id) == GMCardId::numberOf(meld.front());
    });
    out.emplace_back(cardsOf(meld, taken), set ? GMCardListType2::Set : GMCardListType2::Run);
  }
  return out;
}

std::vector<std::vector<int>> idsOf(const GMLogicPhom2::Melds& melds) {
  std::vector<std::vector<int>> out;
  for (const GMPhomObject2& meld : melds) {
    std::vector<int> ids;
    for (const PhomCard2& c : meld.getCards()) ids.push_back(c.serverValue);
    // Sorted ids give the same meld the same text, whatever order the finder returned it in.
    std::sort(ids.begin(), ids.end());
    out.push_back(ids);
  }
  return out;
}

// Melds as the lay-down request carries them: ";" between melds, "#" between ids.
std::vector<std::vector<int>> parseMelds(const std::string& text) {
  std::vector<std::vector<int>> melds;
  size_t from = 0;
  while (from <= text.size()) {
    const size_t next = text.find(';', from);
    std::vector<int> ids = parseCardIds(text.substr(from, next == std::string::npos ? std::string::npos : next - from));
    // Empty pieces are skipped, so an empty text gives no melds at all, which layDown reads as
    // declaring mom.
    if (!ids.empty()) melds.push_back(ids);
    if (next == std::string::npos) break;
    from = next + 1;
  }
  return melds;
}

// A missing field keeps the given value. Apart from "0" and "false" any text counts as true, an
// empty one too.
bool flag(const wire::Message& m, size_t i, bool otherwise) {
  if (i >= m.fields.size()) return otherwise;
  return m.fields[i] != "0" && m.fields[i] != "false";
}
// A missing or unreadable field gives 0.
double number(const wire::Message& m, size_t i) { return i < m.fields.size() ? std::strtod(m.fields[i].c_str(), nullptr) : 0; }

}  // namespace

PhomDealer::PhomDealer(const GameConfig& config) {
  rapidjson::Document d;
  d.Parse(config.json.c_str());
  if (!d.IsObject() || !d.HasMember("decks") || !d["decks"].IsArray()) return;
  for (const auto& deck : d["decks"].GetArray()) {
    if (!deck.IsArray()) continue;
    std::vector<int> ids;
    for (const auto& id : deck.GetArray())
      if (id.IsInt() && GMCardId::isValid(id.GetInt()) && !holds(ids, id.GetInt())) ids.push_back(id.GetInt());
    decks_.push_back(ids);
  }
}

// ---- the rule -----------------------------------------------------------------------------------

int PhomDealer::points(const std::vector<int>& hand) {
  // Each card counts its number, so 3, 7 and 11 make 21; lower is better.
  int sum = 0;
  for (int id : hand) sum += GMCardId::numberOf(id);
  return sum;
}

std::vector<PhomDealer::Standing> PhomDealer::rank(const std::vector<Standing>& standings) {
  std::vector<Standing> ranked = standings;
  // Laid-down players by points, then the mom players by points; ties keep the play order.
  std::stable_sort(ranked.begin(), ranked.end(), [](const Standing& a, const Standing& b) {
    // The mom flag outweighs the points: a mom player with 5 points ranks behind one who laid down
    // and holds 40.
    return a.mom != b.mom ? !a.mom : a.points < b.points;
  });
  return ranked;
}

// The first in the ranking collects from all others, and place k (counted from 0) pays k bets
// unless mom. With a bet of 100 and four players, the last one mom, the others pay 100, 200 and
// 400 and the winner gets 700, so the changes sum to zero.
std::vector<std::pair<double, double>> PhomDealer::endMoney(double bet, const std::vector<Standing>& ranked) {
  std::vector<std::pair<double, double>> money;
  if (ranked.empty()) return money;
  money.emplace_back(ranked.front().id, 0);
  for (size_t k = 1; k < ranked.size(); ++k) {
    const double pays = bet * (ranked[k].mom ? kMomBets : static_cast<double>(k));
    money.emplace_back(ranked[k].id, -pays);
    money.front().second += pays;
  }
  return money;
}

double PhomDealer::takeMoney(double bet, bool lastTurnCard) { return bet * (lastTurnCard ? kLastTurnTakeBets : 1); }

// The last pile belongs to the player whose card was just taken; it needs filling when it is
// shorter than the longest of the others.
bool PhomDealer::needsBalancing(const std::vector<std::vector<int>>& circle) {
  if (circle.size() < 2) return false;
  size_t most = 0;
  for (size_t i = 0; i + 1 < circle.size(); ++i) most = std::max(most, circle[i].size());
  return circle.back().size() < most;
}

// Goes from the end to the front, each shorter pile getting the last card of the pile before it.
// Sizes 0, 1, 1, 0 become 0, 1, 0, 1 and then 0, 0, 1, 1. Cards only move, so discards() and the
// stage that hangs on it stay the same.
void PhomDealer::balance(std::vector<std::vector<int>>& circle) {
  for (size_t i = circle.size(); i-- > 1;) {
    if (circle[i].size() < circle[i - 1].size() && !circle[i - 1].empty()) {
      circle[i].push_back(circle[i - 1].back());
      circle[i - 1].pop_back();
    }
  }
}

// Looks first for the highest card that is outside the melds and may be discarded. Only when there
// is none does it break a meld. An empty hand gives 0, which also stands for "none yet" in best.
int PhomDealer::botDiscard(const std::vector<int>& hand, const std::set<int>& taken) {
  if (hand.empty()) return 0;
  const GMLogicPhom2::Cards cards = cardsOf(hand, taken);
  const GMLogicPhom2::Melds melds = finder().findPhom(cards);
  auto inMeld = [&](int id) {
    return std::any_of(melds.begin(), melds.end(), [&](const GMPhomObject2& m) { return m.holds(id); });
  };
  auto higher = [](int a, int b) {
    // The number decides, and the larger id breaks a tie, so the choice does not depend on the
    // order of the hand.
    return b == 0 || GMCardId::numberOf(a) > GMCardId::numberOf(b) || (GMCardId::numberOf(a) == GMCardId::numberOf(b) && a > b);
  };
  int best = 0;
  for (int id : hand)
    if (!inMeld(id) && finder().checkFireCard(id, cards) && higher(id, best)) best = id;
  if (best) return best;
  // Every card melds: the one whose loss leaves the most cards melded.
  int kept = -1;
  for (int id : hand) {
    if (!finder().checkFireCard(id, cards)) continue;
    // Finds the melds again without this card, as its loss may leave a shorter meld standing: a
    // run of four can lose an end card and still cover three.
    GMLogicPhom2::Cards rest;
    for (const PhomCard2& c : cards)
      if (c.serverValue != id) rest.push_back(c);
    int covered = 0;
    for (const GMPhomObject2& m : finder().findPhom(rest)) covered += m.size();
    if (covered > kept || (covered == kept && higher(id, best))) {
      kept = covered;
      best = id;
    }
  }
  return best ? best : hand.back();
}

// ---- bodies ---------------------------------------------------------------------------------------

std::string PhomDealer::meldsText(const std::vector<std::vector<int>>& melds) const {
  std::string out;
  // The melds keep their order in the list, which for laid melds is the index a lay-off names.
  for (const auto& meld : melds) out += (out.empty() ? "" : ";") + cardIds(meld);
  return out;
}

int PhomDealer::deckForClient() const {
  // The client adds 52 - 13 per player to the count it reads.
  const int left = static_cast<int>(deck_.size() - std::min(nextCard_, deck_.size()));
  return left - 52 + 13 * static_cast<int>(order_.size());
}

// The seats from the owner on, in seat order: the client reads the first as the owner and the
// order as the order of play.
std::string PhomDealer::playersOf(const TableView& t) const {
  std::vector<TableSeat> seats = t.seats;
  auto owner = std::find_if(seats.begin(), seats.end(), [&](const TableSeat& s) { return s.id == t.owner; });
  // Only the copy is turned. If the owner has no seat, the seat order stays as it is.
  if (owner != seats.end()) std::rotate(seats.begin(), owner, seats.end());
  std::vector<std::string> items;
  for (const auto& s : seats) {
    // Someone who sat down during a round has no entry in players_; he is marked as waiting and
    // gets no card fields.
    const bool waiting = t.playing && !players_.count(s.id);
    Fields f{num(s.id), s.name, s.avatar, num(s.money), s.ready ? "1" : "0", waiting ? "1" : "0", "0"};
    if (!waiting) {
      auto p = t.playing ? players_.find(s.id) : players_.end();
      if (p == players_.end()) {
        // Between rounds the three card fields stay empty, although players_ still holds the last
        // round.
        f.insert(f.end(), {"", "", ""});
      } else {
        f.push_back(cardIds(p->second.pile));
        f.push_back(cardIds({p->second.taken.begin(), p->second.taken.end()}));
        f.push_back(meldsText(p->second.laid));
      }
    }
    items.push_back(item(f));
  }
  return joinWith(items, '\x02');
}

Fields PhomDealer::tableState(const TableView& t, double) {
  Fields head{num(t.id),     num(t.bet),         t.playing ? "1" : "0", num(t.maxSeats),
              t.text,        num(t.number),      t.realMoney ? "1" : "0", firstFlag_ ? "1" : "0",
              taiGuiUDen_ ? "1" : "0"};
  // These four fields are added only during a round; the hands themselves are not part of this
  // body for any viewer.
  if (t.playing) head.insert(head.end(), {"0", num(current_), std::to_string(deckForClient()), "0"});
  return {joinWith({item(head), playersOf(t), "0"}, '\x03')};
}

Fields PhomDealer::rejoinState(const TableView& t, double viewer) {
  auto mine = players_.find(viewer);
  // A viewer without a hand in the running round gets an empty card list.
  const bool dealt = t.playing && mine != players_.end();
  Fields head{t.realMoney ? "1" : "0",
              num(t.bet),
              num(t.number),
              t.playing ? "1" : "0",
              firstFlag_ ? "1" : "0",
              taiGuiUDen_ ? "1" : "0",
              num(t.playing ? current_ : 0),
              std::to_string(t.playing ? deckForClient() : 0),
              dealt ? cardIds(mine->second.hand) : "",
              "0",
              num(t.id),
              num(t.maxSeats)};
  return {joinWith({item(head), playersOf(t)}, '\x03')};
}

// Reads winner_, endType_, scores_ and finalCards_, so instantWin and normalEnd fill them before
// they call finishHand. A player without an entry gets score 0 and no cards.
Fields PhomDealer::endOfHand(const TableView& t, const HandResult& r) {
  std::vector<std::string> items;
  for (const auto& p : r.players)
    items.push_back(item({num(p.id), std::to_string(scores_[p.id]), finalCards_[p.id], num(p.change), num(p.money),
                          p.outOfMoney ? "1" : "0", p.leaves ? "1" : "0"}));
  return {joinWith({item({num(winner_), std::to_string(endType_), num(r.newOwner), "0"}), joinWith(items, '\x02'),
                    t.realMoney ? "1" : "0"},
                   '\x03')};
}

std::optional<Fields> PhomDealer::settings(const TableView& t, const wire::Message& m) {
  // Refused before the flags are touched, so a rejected request changes nothing here.
  if (t.maxSeats != 2 && t.maxSeats != 4) return std::nullopt;
  firstFlag_ = flag(m, 3, firstFlag_);
  thirdFlag_ = flag(m, 4, thirdFlag_);
  taiGuiUDen_ = flag(m, 5, taiGuiUDen_);
  return Fields{num(t.bet), num(t.maxSeats), firstFlag_ ? "1" : "0", taiGuiUDen_ ? "1" : "0", thirdFlag_ ? "1" : "0"};
}

// ---- the game -------------------------------------------------------------------------------------

int PhomDealer::discards() const {
  // Counts the cards lying on the piles, not the discards made: a taken card leaves its pile and
  // sets the count back by one.
  int n = 0;
  for (const auto& [id, p] : players_) n += static_cast<int>(p.pile.size());
  return n;
}

// With four players the stage opens at 12 cards on the piles, with two at 6.
bool PhomDealer::layDownStage() const { return discards() >= 3 * static_cast<int>(order_.size()); }

// The order wraps round from the last player to the first. An unknown user gives the first player,
// an empty order 0.
double PhomDealer::nextAfter(double user) const {
  auto at = std::find(order_.begin(), order_.end(), user);
  if (at == order_.end() || order_.empty()) return order_.empty() ? 0 : order_.front();
  return order_[(static_cast<size_t>(at - order_.begin()) + 1) % order_.size()];
}

void PhomDealer::beginTurn(TableContext& ctx, double user, double seconds) {
  // current_ is what the commands, the timeout and the bot turn are checked against, so it has to
  // change together with the timer.
  current_ = user;
  ctx.startTurn(user, seconds);
}

void PhomDealer::deal(TableContext& ctx) {
  const TableView& t = ctx.table();
  // Everything of the last round is dropped here except lastWinner_, which decides who starts.
  order_.clear();
  players_.clear();
  takeMoney_.clear();
  scores_.clear();
  finalCards_.clear();
  current_ = previous_ = 0;
  lastDiscard_ = 0;
  winner_ = 0;
  endType_ = 0;
  for (const auto& s : t.seats)
    if (s.inHand) order_.push_back(s.id);
  if (order_.size() < 2) return;
  // The last winner starts if he is in this hand, otherwise the owner, otherwise the first seat.
  // Turning order_ then puts the starter at the front, so the order of play and of dealing begins
  // with him.
  double first = order_.front();
  if (std::find(order_.begin(), order_.end(), lastWinner_) != order_.end())
    first = lastWinner_;
  else if (std::find(order_.begin(), order_.end(), t.owner) != order_.end())
    first = t.owner;
  std::rotate(order_.begin(), std::find(order_.begin(), order_.end(), first), order_.end());

  // A scripted deck first, completed from a shuffle.
  std::vector<int> rest(52);
  std::iota(rest.begin(), rest.end(), 1);
  std::shuffle(rest.begin(), rest.end(), ctx.rng());
  // Scripted decks are used in turn and start over after the last. One with 20 ids gets the other
  // 32 in shuffled order, so the deck is full either way.
  deck_ = decks_.empty() ? std::vector<int>{} : decks_[dealt_ % decks_.size()];
  for (int id : rest)
    if (!holds(deck_, id)) deck_.push_back(id);
  ++dealt_;
  nextCard_ = 0;
  for (double id : order_) {
    Player& p = players_[id];
    // The starter takes deck positions 0 to 9, the next player 10 to 18, and so on.
    const size_t n = id == first ? kFirstHand : kHand;
    p.hand.assign(deck_.begin() + static_cast<long>(nextCard_), deck_.begin() + static_cast<long>(nextCard_ + n));
    nextCard_ += n;
  }

  std::string list;
  for (double id : order_) list += (list.empty() ? "" : "#") + num(id);
  // Each player is sent his own cards only; spectators get the same message with the card field
  // empty.
  for (double id : order_)
    if (const TableSeat* seat = t.seat(id); seat && !seat->bot) ctx.sendTo(id, "1112", {num(first), cardIds(players_[id].hand), "0", list});
  for (const auto& s : t.spectators) ctx.sendTo(s.id, "1112", {num(first), "", "0", list});

  // Checked in the order of play, so if two dealt hands qualify the earlier player wins. The round
  // then ends before a turn is started.
  for (double id : order_)
    if (finder().checkUKhan(cardsOf(players_[id].hand, {}))) return instantWin(ctx, id, 2);
  drawn_ = true;  // the first player holds ten cards and starts with his discard
  // The client opens the first turn a second after the deal.
  beginTurn(ctx, first, kTurnSeconds + 1);
}

void PhomDealer::onCommand(TableContext& ctx, double user, const wire::Message& m) {
  if (!ctx.table().playing || user != current_ || !players_.count(user)) return ctx.refuse(user, m.cmd, kNotYourTurn);
  // The table id is the second field of a discard and the first of the other commands. A message
  // for another table is dropped without an answer.
  const size_t table = m.cmd == "1104" ? 1 : 0;
  if (number(m, table) != ctx.table().id) return;
  if (m.cmd == "1125") return draw(ctx, user);
  if (m.cmd == "1126") return take(ctx, user);
  if (m.cmd == "1127") return layDown(ctx, user, static_cast<int>(number(m, 1)), parseMelds(m.fields.size() > 2 ? m.fields[2] : ""));
  if (m.cmd == "1128") return layOff(ctx, user, number(m, 1), static_cast<int>(number(m, 2)), static_cast<int>(number(m, 3)));
  if (m.cmd == "1104") return discard(ctx, user, static_cast<int>(number(m, 2)));
}

void PhomDealer::onTurnTimeout(TableContext& ctx, double user) {
  // Without a pause the whole rest of the turn is played at once, whatever the player had already
  // done in it.
  if (user == current_ && players_.count(user)) autoPlay(ctx, user, 0);
}

void PhomDealer::onBotTurn(TableContext& ctx, double bot) {
  if (bot == current_ && players_.count(bot)) autoPlay(ctx, bot, kBotPause);
}

void PhomDealer::draw(TableContext& ctx, double user) {
  if (drawn_) return ctx.refuse(user, "1125", kDrawnAlready);
  if (nextCard_ >= deck_.size()) return ctx.refuse(user, "1125", kNotYourTurn);
  const int card = deck_[nextCard_++];
  players_[user].hand.push_back(card);
  drawn_ = true;
  // Drawing gives up the right to the last discard, so it is cleared for good.
  lastDiscard_ = 0;
  ctx.sendTo(user, "1125", {std::to_string(card), "0"});
  ctx.sendToAllBut(user, "1125", {"0", "0"});
}

void PhomDealer::take(TableContext& ctx, double user) {
  if (drawn_) return ctx.refuse(user, "1126", kDrawnAlready);
  Player& p = players_[user];
  auto pre = players_.find(previous_);
  // The card must still lie on top of the previous player's pile, and the finder must agree that
  // the hand and the cards taken before allow it.
  if (lastDiscard_ == 0 || pre == players_.end() || pre->second.pile.empty() || pre->second.pile.back() != lastDiscard_ ||
      !finder().checkEatCard(lastDiscard_, cardsOf(p.hand, p.taken)))
    return ctx.refuse(user, "1126", kNoTake);
  // A card discarded once the lay-down stage was reached is the previous player's last.
  const bool lastTurnCard = discards() > 3 * static_cast<int>(order_.size());
  const double amount = takeMoney(ctx.table().bet, lastTurnCard);
  pre->second.pile.pop_back();
  p.hand.push_back(lastDiscard_);
  p.taken.insert(lastDiscard_);
  // The two entries cancel out and are only noted here; the money moves when the round ends.
  takeMoney_[user] += amount;
  takeMoney_[previous_] -= amount;
  drawn_ = true;
  lastDiscard_ = 0;
  ctx.sendToAll("1126", {num(user), lastTurnCard ? "1" : "0", num(amount), num(amount)});

  // The circle after the previous player, ending with him.
  std::vector<double> circle;
  auto at = std::find(order_.begin(), order_.end(), previous_);
  for (size_t i = 1; i <= order_.size(); ++i) circle.push_back(order_[(static_cast<size_t>(at - order_.begin()) + i) % order_.size()]);
  std::vector<std::vector<int>> piles;
  for (double id : circle) piles.push_back(players_[id].pile);
  if (needsBalancing(piles)) {
    balance(piles);
    for (size_t i = 0; i < circle.size(); ++i) players_[circle[i]].pile = piles[i];
  }
}

void PhomDealer::layDown(TableContext& ctx, double user, int uType, const std::vector<std::vector<int>>& melds) {
  if (!drawn_) return ctx.refuse(user, "1127", kDrawFirst);
  Player& p = players_[user];
  const GMLogicPhom2::Cards hand = cardsOf(p.hand, p.taken);
  const GMLogicPhom2::Melds objects = meldsOf(melds, p.taken);
  // The melds are stored sorted and leave the hand, so a later search for melds sees only what is
  // still held.
  auto moveToLaid = [&] {
    for (std::vector<int> meld : melds) {
      std::sort(meld.begin(), meld.end());
      for (int id : meld) erase(p.hand, id);
      p.laid.push_back(meld);
    }
  };
  // A uType above 0 is only a claim to have won; the type that counts is the one checkUu finds
  // from the hand, the melds sent and those already laid.
  if (uType > 0) {
    if (melds.empty() || !finder().isLegalPacking(objects, hand)) return ctx.refuse(user, "1127", kNoWin);
    const GMUuData2 win = finder().checkUu(hand, objects, meldsOf(p.laid, p.taken));
    if (win.getUType() == GMGMUuType2::None) return ctx.refuse(user, "1127", kNoWin);
    moveToLaid();
    // A card the win leaves over goes to the pile if it is still in the hand after the melds are
    // gone; 0 tells the clients there is none.
    const int leftover = holds(p.hand, win.getCard()) ? win.getCard() : 0;
    if (leftover) {
      erase(p.hand, leftover);
      p.pile.push_back(leftover);
    }
    ctx.sendToAll("1127", {num(user), meldsText(melds), std::to_string(static_cast<int>(win.getUType())), std::to_string(leftover)});
    return instantWin(ctx, user, static_cast<int>(win.getUType()));
  }
  if (!layDownStage()) return ctx.refuse(user, "1127", kNotLayDownTime);
  if (p.laidDown || p.mom) return ctx.refuse(user, "1127", kLaidAlready);
  if (melds.empty()) {
    // A taken card has to end up in a meld, so a player who still holds one cannot declare mom.
    if (std::any_of(p.hand.begin(), p.hand.end(), [&](int id) { return p.taken.count(id) > 0; }))
      return ctx.refuse(user, "1127", kLayDownFirst);
    p.mom = true;
    return ctx.sendToAll("1127", {"0", "", "0", "0"});
  }
  size_t covered = 0;
  for (const auto& meld : melds) covered += meld.size();
  // One card at least stays for the discard.
  if (!finder().isLegalPacking(objects, hand) || covered >= p.hand.size()) return ctx.refuse(user, "1127", kBadMelds);
  const size_t before = p.laid.size();
  moveToLaid();
  p.laidDown = true;
  ctx.sendToAll("1127", {"0", meldsText({p.laid.begin() + static_cast<long>(before), p.laid.end()}), "0", "0"});
}

void PhomDealer::layOff(TableContext& ctx, double user, double owner, int card, int meld) {
  Player& p = players_[user];
  auto o = players_.find(owner);
  // Laying off needs the player's own melds on the table first, which shuts out mom players. Taken
  // cards cannot be given away, and one card has to stay for the discard. The meld index is
  // checked against the owner's melds before it is used.
  if (!drawn_ || !layDownStage() || !p.laidDown || !holds(p.hand, card) || p.taken.count(card) || p.hand.size() <= 1 ||
      o == players_.end() || meld < 0 || meld >= static_cast<int>(o->second.laid.size()) ||
      layOffs().checkGuiPhom(o->second.laid[static_cast<size_t>(meld)], card) == 0)
    return ctx.refuse(user, "1128", kNoLayOff);
  std::vector<int>& target = o->second.laid[static_cast<size_t>(meld)];
  target.push_back(card);
  // Only the cards within the meld are sorted; the melds keep their places, so the index sent out
  // stays valid.
  std::sort(target.begin(), target.end());
  erase(p.hand, card);
  ctx.sendToAll("1128", {num(owner), std::to_string(card), std::to_string(meld)});
}

void PhomDealer::discard(TableContext& ctx, double user, int card) {
  if (!drawn_) return ctx.refuse(user, "1104", kDrawFirst);
  Player& p = players_[user];
  // Tested before the mom step below, so a refused discard leaves the player's state unchanged.
  if (!finder().checkFireCard(card, cardsOf(p.hand, p.taken))) return ctx.refuse(user, "1104", kNoDiscard);
  if (layDownStage() && !p.laidDown && !p.mom) {
    // Discarding without laying down is declaring no meld, which taken cards forbid.
    if (std::any_of(p.hand.begin(), p.hand.end(), [&](int id) { return p.taken.count(id) > 0; }))
      return ctx.refuse(user, "1104", kLayDownFirst);
    p.mom = true;
    ctx.sendToAll("1127", {"0", "", "0", "0"});
  }
  erase(p.hand, card);
  p.pile.push_back(card);
  // These fields together open the next turn: the card can be taken from this player, and the next
  // one has yet to draw or take.
  lastDiscard_ = card;
  previous_ = user;
  drawn_ = false;
  const double next = nextAfter(user);
  ctx.sendToAll("1104", {std::to_string(card), num(next)});
  // With four players the round ends when 16 cards lie on the piles. A take sets the count back,
  // so it puts the end off by a turn.
  if (discards() >= 4 * static_cast<int>(order_.size())) return normalEnd(ctx);
  beginTurn(ctx, next, kTurnSeconds);
}

// Takes the last discard whenever the rules allow, draws otherwise, and ends the round if the deck
// is empty too. A player who has already drawn goes straight on to the rest of the turn.
void PhomDealer::autoPlay(TableContext& ctx, double user, double pause) {
  if (!drawn_) {
    const Player& p = players_[user];
    if (lastDiscard_ && finder().checkEatCard(lastDiscard_, cardsOf(p.hand, p.taken)))
      take(ctx, user);
    else if (nextCard_ < deck_.size())
      draw(ctx, user);
    else
      return normalEnd(ctx);
  }
  if (pause <= 0) return finishTurn(ctx, user);
  ctx.after(pause, [this, user](TableContext& later) {
    // The turn may have ended during the pause, so the table, the player and drawn_ are all
    // checked again.
    if (later.table().playing && current_ == user && drawn_) finishTurn(later, user);
  });
}

void PhomDealer::finishTurn(TableContext& ctx, double user) {
  Player& p = players_[user];
  const GMLogicPhom2::Melds melds = finder().findPhom(cardsOf(p.hand, p.taken));
  std::vector<std::vector<int>> found = idsOf(melds);
  // A win is looked for first, since laying down or discarding would break up the winning hand.
  if (finder().checkUu(cardsOf(p.hand, p.taken), melds, meldsOf(p.laid, p.taken)).getUType() != GMGMUuType2::None)
    return layDown(ctx, user, 1, found);
  if (layDownStage() && !p.laidDown && !p.mom) {
    size_t covered = 0;
    for (const auto& meld : found) covered += meld.size();
    // Melds that cover the whole hand would be refused by layDown, so the last one is held back to
    // leave a card to discard.
    if (!found.empty() && covered >= p.hand.size()) found.pop_back();
    if (!found.empty()) layDown(ctx, user, 0, found);
    if (!p.laidDown) {
      // No meld, or none the rules take: the turn goes on as mom rather than stall.
      p.mom = true;
      ctx.sendToAll("1127", {"0", "", "0", "0"});
    }
  }
  if (p.laidDown && layDownStage()) {
    std::vector<int> free;
    // Searched again because laying down has changed the hand. Cards in a remaining meld and taken
    // cards are kept out of the lay-offs.
    const std::vector<std::vector<int>> inHand = idsOf(finder().findPhom(cardsOf(p.hand, p.taken)));
    for (int id : p.hand)
      if (!p.taken.count(id) && std::none_of(inHand.begin(), inHand.end(), [&](const auto& m) { return holds(m, id); }))
        free.push_back(id);
    std::vector<GMPhomSeatMelds> seats;
    for (double id : order_)
      if (!players_[id].laid.empty()) seats.push_back({static_cast<int>(id), players_[id].laid});
    for (const GMDataPhomGui& entry : layOffs().processGuiPhom(seats, free)) {
      // The last card is kept for the discard below.
      if (p.hand.size() <= 1) break;
      layOff(ctx, user, entry.userId, entry.cardId, entry.meldIndex);
    }
  }
  discard(ctx, user, botDiscard(p.hand, p.taken));
}

void PhomDealer::instantWin(TableContext& ctx, double winner, int type) {
  winner_ = winner;
  endType_ = type;
  lastWinner_ = winner;
  const double bet = ctx.table().bet;
  // The winner stands first, so front() can gather what the others pay. Each of them pays the
  // same, and the take money noted during the round is added for all.
  std::vector<std::pair<double, double>> changes{{winner, takeMoney_[winner]}};
  for (double id : order_) {
    finalCards_[id] = cardIds(players_[id].hand);
    if (id == winner) continue;
    scores_[id] = points(players_[id].hand);
    changes.emplace_back(id, takeMoney_[id] - bet * kInstantWinBets);
    changes.front().second += bet * kInstantWinBets;
  }
  scores_[winner] = 0;
  ctx.finishHand(changes);
}

void PhomDealer::normalEnd(TableContext& ctx) {
  std::vector<Standing> standings;
  // Built in the order of play, so with equal points the earlier player ranks higher.
  for (double id : order_) standings.push_back({id, points(players_[id].hand), players_[id].mom});
  const std::vector<Standing> ranked = rank(standings);
  std::vector<std::pair<double, double>> changes = endMoney(ctx.table().bet, ranked);
  // With two players and a bet of 100 the winner gets 100; if a last-turn card of his was taken
  // for 400, he ends at -300 and the other at 300.
  for (auto& [id, change] : changes) change += takeMoney_[id];
  for (const Standing& s : ranked) {
    scores_[s.id] = s.mom ? kMomScore : s.points;
    finalCards_[s.id] = cardIds(players_[s.id].hand);
  }
  // The winner of this round is also remembered as the starter of the next.
  winner_ = lastWinner_ = ranked.front().id;
  endType_ = 0;
  ctx.finishHand(changes);
}

}  // namespace testserver
