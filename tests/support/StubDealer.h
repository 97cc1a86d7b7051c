/*
 * A dealer plugin whose hand runs from deal() through repeated calls of move() until the set
 * number of turns is made. Player commands, timeouts and bot turns all end in move(), which
 * announces the play and either starts the next turn or settles the hand. The seat order taken at
 * the deal, the index into it and the turn count are the state these steps share; the state
 * builders read from it too.
 */
#pragma once

#include <rapidjson/document.h>

#include "tools/testserver/host/TablePlugin.h"

namespace testserver {

// The least dealer the table host can run, for the host's own tests: a hand is a fixed number
// of turns ("turns" in the game's entry, default 3) in seat order; a turn is any "1104"
// (game id, table id, cards) from the player to move, a bot plays "1" after its think delay and a
// timed-out player passes (""). Whoever made the last turn takes the bet from every other player.
class StubDealer : public TablePlugin {
 public:
  // Unparsable JSON, a missing member or one of the wrong type leaves the defaults in place.
  explicit StubDealer(const GameConfig& config) {
    rapidjson::Document d;
    d.Parse(config.json.c_str());
    if (d.IsObject() && d.HasMember("turns") && d["turns"].IsInt()) turns_ = d["turns"].GetInt();
    if (d.IsObject() && d.HasMember("turnTime") && d["turnTime"].IsNumber()) turnTime_ = d["turnTime"].GetDouble();
  }

  Fields tableState(const TableView& t, double) override {
    Fields head{num(t.id), num(t.bet), t.playing ? "1" : "0", num(t.maxSeats), t.text, num(t.number), t.realMoney ? "1" : "0", "1"};
    return {joinWith({item(head), players(t), "0"}, '\x03')};
  }
  Fields rejoinState(const TableView& t, double viewer) override {
    // The viewer may have no seat at this table, so the seat pointer is tested before inHand is
    // read; such a viewer gets an empty card field.
    Fields head{t.realMoney ? "1" : "0", num(t.bet), num(t.number), t.playing ? "1" : "0", "1", "0",
                num(t.playing ? current(t) : 0), "", t.seat(viewer) && t.seat(viewer)->inHand ? "7#8#9" : "", num(t.id), "0",
                num(t.maxSeats)};
    return {joinWith({item(head), players(t)}, '\x03')};
  }
  Fields endOfHand(const TableView&, const HandResult& r) override {
    std::vector<std::string> items;
    for (const auto& p : r.players)
      items.push_back(item({num(p.id), num(p.change), "", "", p.leaves ? "1" : "0", p.outOfMoney ? "1" : "0"}));
    return {joinWith({item({num(lastMover_), "0", "0", "0", "", num(r.newOwner)}), joinWith(items, '\x02')}, '\x03')};
  }
  std::optional<Fields> settings(const TableView& t, const wire::Message& m) override {
    return Fields{num(t.bet), num(t.maxSeats), m.fields.size() > 3 ? m.fields[3] : "0"};
  }

  // Freezes the order of play for the hand from the seats marked inHand. At least one is required,
  // since order_[0] is read unconditionally.
  void deal(TableContext& ctx) override {
    order_.clear();
    for (const auto& s : ctx.table().seats)
      if (s.inHand) order_.push_back(s.id);
    turn_ = 0;
    made_ = 0;
    for (double id : order_) ctx.sendTo(id, "1112", {num(order_[0])});
    ctx.startTurn(order_[0], turnTime_);
  }
  std::vector<std::string> commands() const override { return {"1104"}; }
  void onCommand(TableContext& ctx, double user, const wire::Message& m) override {
    // The empty test comes before the index, so a command arriving before any deal is refused and
    // never reads order_.
    if (!ctx.table().playing || order_.empty() || user != order_[turn_]) return ctx.refuse(user, "1104", "Chưa đến lượt");
    move(ctx, user, m.fields.size() > 2 ? m.fields[2] : "");
  }
  void onTurnTimeout(TableContext& ctx, double user) override { move(ctx, user, ""); }
  void onBotTurn(TableContext& ctx, double bot) override { move(ctx, bot, "1"); }

 private:
  // Gives 0 until a first deal has filled the order.
  double current(const TableView&) const { return order_.empty() ? 0 : order_[turn_]; }
  static std::string players(const TableView& t) {
    std::vector<std::string> items;
    for (const auto& s : t.ownerFirst()) {
      Fields f{num(s.id), s.name, s.avatar, num(s.money), s.ready ? "1" : "0", s.inHand ? "0" : "1", "0"};
      // Seats in the hand carry an eighth field; the others stop at seven.
      if (s.inHand) f.push_back("13");
      items.push_back(item(f));
    }
    return joinWith(items, '\x02');
  }
  // Advances turn_ before the broadcast, so the message names both who played and who is next,
  // even on the hand's last turn. With turns_ at 3, the first two moves start another turn and the
  // third settles.
  void move(TableContext& ctx, double user, const std::string& cards) {
    turn_ = (turn_ + 1) % order_.size();
    // Kept for endOfHand, which puts it first in its header.
    lastMover_ = user;
    ctx.sendToAll("1104", {num(user), cards, num(order_[turn_])});
    if (++made_ < turns_) return ctx.startTurn(order_[turn_], turnTime_);
    const double bet = ctx.table().bet;
    std::vector<std::pair<double, double>> changes;
    // The changes add up to zero: with a bet of 100 and four players, the last mover gets 300 and
    // the other three lose 100 each.
    for (double id : order_) changes.emplace_back(id, id == user ? bet * (order_.size() - 1) : -bet);
    ctx.finishHand(changes);
  }

  int turns_ = 3;
  double turnTime_ = 20;
  std::vector<double> order_;
  size_t turn_ = 0;
  int made_ = 0;
  double lastMover_ = 0;
};

}  // namespace testserver
