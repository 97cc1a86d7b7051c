/*
 * Runs a ten-card hand on top of TienLenDealer, with a declaration window before the first play.
 * startPlay opens the window, answers come through onCommand or the bots' delayed callbacks, and
 * closeWindow announces the leader and starts the first turn. declarer_ then steers the rest:
 * endsHand stops the hand when his play is beaten, and settle passes him to changesOf for the
 * money. window_ and windowNumber_ keep late callbacks from acting on a closed or newer window.
 */
#include "tools/testserver/dealers/SamDealer.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "games/tienlen_sam/GMLogicSam.h"

namespace testserver {
namespace {

constexpr double kTurn = 25;
constexpr int kCards = 10;

GMSamCardList samValues(const std::vector<int>& ids) { return TienLenDealer::valuesOf(ids, &GMSamCardValue::sam); }

GMLogicSam& rules() { return *GMLogicSam::getInstance(); }

bool isTrue(const std::string& field) { return field != "0" && field != "false" && !field.empty(); }

}  // namespace

SamDealer::SamDealer(const GameConfig& config) : TienLenDealer(config) {
  rapidjson::Document d;
  d.Parse(config.json.c_str());
  // Without a JSON object, or with a declareMs that is not a positive integer, the default window
  // stays.
  if (!d.IsObject()) return;
  if (d.HasMember("declareMs") && d["declareMs"].IsInt() && d["declareMs"].GetInt() > 0)
    declareMs_ = d["declareMs"].GetInt();
  if (d.HasMember("declarer") && d["declarer"].IsNumber()) botDeclarer_ = d["declarer"].GetDouble();
}

// ---- rules of money and bots -------------------------------------------------------------------

double SamDealer::lossOf(double bet, int cardsLeft) { return cardsLeft >= kCards ? bet * 15 : bet * cardsLeft; }

std::vector<int> SamDealer::botMove(const std::vector<int>& hand, const std::vector<int>& table, bool lead) {
  if (hand.empty()) return {};
  std::vector<int> sorted = hand;
  // Ordered by rank, so that a lead gives up the lowest single card.
  std::sort(sorted.begin(), sorted.end(),
            [](int a, int b) { return GMSamCardValue::lessByRank(GMSamCardValue::sam(a), GMSamCardValue::sam(b)); });
  if (lead) return {sorted.front()};
  return lowestBeat(rules(), &GMSamCardValue::sam, sorted, table);
}

bool SamDealer::validPlay(const std::vector<int>& cards) const {
  // On a lead the table is passed as empty, so cards still in table_ do not have to be beaten.
  return rules().isValidFight(samValues(cards), lead_ ? GMSamCardList{} : samValues(table_));
}

bool SamDealer::endsHand(double user, double beaten, bool wasLead) const {
  if (TienLenDealer::endsHand(user, beaten, wasLead)) return true;
  // One beaten play of the declarer is enough, even while the player who beat it still holds
  // cards.
  return declarer_ != 0 && !wasLead && beaten == declarer_ && user != declarer_;
}

std::vector<std::pair<double, double>> SamDealer::changesOf(const std::vector<std::pair<double, int>>& players,
                                                             double winner, double declarer, double bet) {
  const double others = static_cast<double>(players.size()) - 1;
  // The winner's entry comes first and collects each loss, so the changes sum to zero.
  std::vector<std::pair<double, double>> changes{{winner, 0}};
  for (const auto& [id, left] : players) {
    if (id == winner) continue;
    double loss = lossOf(bet, left);
    // With a bet of 100 and four players, a declarer who wins takes 2000 from each, 6000 in all;
    // one who fails pays that 6000 alone. Cards left count only when nobody declared.
    if (declarer == winner) loss = samStake(bet);
    // A failed declarer pays for the whole table, the others nothing.
    else if (declarer != 0) loss = id == declarer ? samStake(bet) * others : 0;
    changes.emplace_back(id, -loss);
    changes[0].second += loss;
  }
  return changes;
}

std::vector<std::pair<double, double>> SamDealer::settle(double winner, double bet) {
  std::vector<std::pair<double, int>> players;
  // hands_ must still hold what each player had when the hand ended, since his loss is counted
  // from its size.
  for (double id : order_) players.emplace_back(id, static_cast<int>(hands_[id].size()));
  return changesOf(players, winner, declarer_, bet);
}

// ---- bodies ---------------------------------------------------------------------------------------

Fields SamDealer::userItem(const TableView& t, const TableSeat& s, bool rejoin) const {
  const bool dealt = t.playing && s.inHand;
  const std::string held = std::to_string(dealt ? heldBy(s.id) : 0);
  if (rejoin) return {num(s.id), s.name, num(s.money), s.ready ? "1" : "0", dealt ? "0" : "1", held};
  return {num(s.id), s.name, s.avatar, num(s.money), s.ready ? "1" : "0", dealt ? "0" : "1", "0", held};
}

Fields SamDealer::rejoinState(const TableView& t, double viewer) {
  auto mine = hands_.find(viewer);
  const bool playing = t.playing;
  // Outside a hand the play fields go out empty or 0, so the head keeps its length. While the
  // window is open no turn is running, and the time left is 0.
  Fields head{t.realMoney ? "1" : "0",
              num(t.bet),
              num(t.id),
              num(t.number),
              num(t.maxSeats),
              playing ? "1" : "0",
              playing ? idsText(table_) : "",
              num(playing ? current_ : 0),
              playing && mine != hands_.end() ? idsText(mine->second) : "",
              playing && declarer_ != 0 ? "1" : "0",
              num(playing ? declarer_ : 0),
              std::to_string(playing && !window_ ? turnLeftMs(t.now) : 0)};
  return {joinWith({item(head), playersOf(t, true)}, '\x03')};
}

Fields SamDealer::endOfHand(const TableView&, const HandResult& r) {
  Fields head{num(winner_), std::to_string(winType_)};
  // Only type 0 carries these two extra fields, so the new owner is the fifth field there and the
  // third otherwise.
  if (winType_ == 0) head.insert(head.end(), {"", idsText(winningPlay_)});
  head.push_back(num(r.newOwner));
  std::vector<std::string> items;
  for (const auto& p : r.players)
    items.push_back(item({num(p.id), num(p.change), "", cardsLeft_[p.id], p.leaves ? "1" : "0", p.outOfMoney ? "1" : "0"}));
  return {joinWith({item(head), joinWith(items, '\x02')}, '\x03')};
}

// ---- the declaration ------------------------------------------------------------------------------

void SamDealer::startPlay(TableContext& ctx, double first) {
  first_ = first;
  current_ = 0;
  declarer_ = 0;
  window_ = true;
  answered_.clear();
  // A window can close before its timer fires. If hand 1's timer comes during hand 2's window, it
  // carries 1 against 2 and does nothing.
  const int number = ++windowNumber_;
  ctx.stopTurn();
  ctx.after(declareMs_ / 1000.0, [this, number](TableContext& c) {
    if (window_ && number == windowNumber_) closeWindow(c);
  });
  for (const auto& s : ctx.table().seats) {
    if (!s.bot || !s.inHand) continue;
    const double bot = s.id;
    ctx.afterThink(bot, [this, bot, number](TableContext& c) {
      if (window_ && number == windowNumber_) answer(c, bot, bot == botDeclarer_);
    });
  }
}

void SamDealer::onCommand(TableContext& ctx, double user, const wire::Message& m) {
  if (m.cmd == "1131") {
    // A player without a hand, or one who already answered, gets the same refusal as a late one.
    if (!window_ || !hands_.count(user) || answered_.count(user)) return ctx.refuse(user, "1131", "Hết thời gian báo Sâm");
    // A message without the second field counts as declining.
    return answer(ctx, user, m.fields.size() > 1 && isTrue(m.fields[1]));
  }
  if (window_) return ctx.refuse(user, "1104", "Chưa hết thời gian báo Sâm");
  TienLenDealer::onCommand(ctx, user, m);
}

void SamDealer::answer(TableContext& ctx, double user, bool declare) {
  answered_.insert(user);
  // The first declaration stands and closes the window at once; otherwise it closes when answered_
  // has grown to the size of order_.
  if (declare && declarer_ == 0) declarer_ = user;
  if (declarer_ != 0 || answered_.size() >= order_.size()) closeWindow(ctx);
}

void SamDealer::closeWindow(TableContext& ctx) {
  // Cleared before the turn starts, so plays are no longer refused and a pending timer or bot
  // answer finds the window closed.
  window_ = false;
  const double first = declarer_ != 0 ? declarer_ : first_;
  ctx.sendToAll("1131", {declarer_ != 0 ? "1" : "0", num(first)});
  turnTo(ctx, first, kTurn);
}

}  // namespace testserver
