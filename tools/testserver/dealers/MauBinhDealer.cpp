/*
 * Runs a Mau Binh round: deals the cards, gathers the arrangements, compares the hands pair by
 * pair and pays. The state goes from arranging_, set by deal and cleared by finishArranging, to
 * comparing_, which stays set until the next deal and lets the body builders show cards and hand
 * codes. Player commands, the bots' callbacks and the deadline timer all lead to finishArranging,
 * which moves on once no hand is still open. compare then works out all results at once and leaves
 * only the messages and the payment to timers. The static rule functions use no round state and
 * ask the shared GMLogicMauBinh for hand strength.
 */
#include "tools/testserver/dealers/MauBinhDealer.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <numeric>

#include "games/phom_maubinh/GMLogicMauBinh.h"

namespace testserver {
namespace {

GMLogicMauBinh& ranking() { return *GMLogicMauBinh::getInstance(); }

// A piece that is not a number, an empty one included, becomes 0 instead of being dropped: "5##7"
// gives 5, 0, 7. The bad entry thus stays visible to onCommand's comparison with the dealt cards.
// An empty text gives an empty list.
std::vector<int> parseIds(const std::string& text) {
  std::vector<int> ids;
  size_t from = 0;
  while (from <= text.size() && !text.empty()) {
    const size_t next = text.find('#', from);
    const std::string piece = text.substr(from, next == std::string::npos ? std::string::npos : next - from);
    try {
      ids.push_back(std::stoi(piece));
    } catch (...) {
      ids.push_back(0);
    }
    if (next == std::string::npos) break;
    from = next + 1;
  }
  return ids;
}

// The split is carried by position alone: chi 1 is cards 0-4, chi 2 cards 5-9, chi 3 cards 10-12.
// A list of any other size than 13 gives an empty chi, so the iterators cannot run past its end.
std::vector<int> chiOf(const std::vector<int>& arranged, int chi) {
  if (arranged.size() != 13) return {};
  const int from = chi == 1 ? 0 : chi == 2 ? 5 : 10;
  const int to = chi == 1 ? 5 : chi == 2 ? 10 : 13;
  return {arranged.begin() + from, arranged.begin() + to};
}

// The higher type wins outright. Within one type checkBinhLung is asked both ways round: true for
// (a, b) counts as a loss for a, true for (b, a) as a win, and neither makes a draw.
int compareTyped(const GMChiData& a, const GMChiData& b) {
  if (a.type != b.type) return a.type > b.type ? 1 : -1;
  if (ranking().checkBinhLung(a.ids(), b.ids(), a.type)) return -1;
  if (ranking().checkBinhLung(b.ids(), a.ids(), a.type)) return 1;
  return 0;
}

}  // namespace

MauBinhDealer::MauBinhDealer(const GameConfig& config) {
  decks_ = scriptedDecks(config.json);
  rapidjson::Document d;
  d.Parse(config.json.c_str());
  // Text that is not a JSON object leaves arrangeSeconds_ at its default.
  if (!d.IsObject()) return;
  // Out-of-range values are pulled to the nearest limit: 2 becomes 6 and 1000 becomes 600.
  if (d.HasMember("arrangeSeconds") && d["arrangeSeconds"].IsNumber())
    arrangeSeconds_ = std::clamp(d["arrangeSeconds"].GetDouble(), 6.0, 600.0);
}

// ---- the rule ----------------------------------------------------------------------------------

int MauBinhDealer::compareChi(const std::vector<int>& a, const std::vector<int>& b) {
  return compareTyped(ranking().getChiType(a), ranking().getChiType(b));
}

bool MauBinhDealer::isFoul(const std::vector<int>& arranged) {
  // Checked first because chiOf would otherwise hand three empty chi to the ranking.
  if (arranged.size() != 13) return true;
  const GMBinhArrangement a = ranking().computeStrongCardList(chiOf(arranged, 1), chiOf(arranged, 2), chiOf(arranged, 3), false);
  return a.foul;
}

// Tries each split: 1287 choices for chi 1 times 56 for chi 2 makes 72,072, with chi 3 being the
// three cards left. Bit i of a mask stands for cards[i]. Two splits are compared on chi 1, then on
// chi 2 if that ties, then on chi 3.
std::vector<int> MauBinhDealer::bestArrangement(const std::vector<int>& cards) {
  if (cards.size() != 13) return cards;
  // Every chi of five and of three cards typed once, by the mask of the cards it takes.
  std::map<int, GMChiData> typed;
  // Callers hold the returned references to c1 and c2 while further calls insert new entries; that
  // works because std::map does not move its elements, which a vector or a flat map would. The
  // cache keeps the typing to at most 1287 chi of five and 286 of three cards.
  auto chiOfMask = [&](int mask) -> const GMChiData& {
    auto it = typed.find(mask);
    if (it != typed.end()) return it->second;
    std::vector<int> ids;
    for (int i = 0; i < 13; ++i)
      if (mask & (1 << i)) ids.push_back(cards[static_cast<size_t>(i)]);
    return typed.emplace(mask, ranking().getChiType(ids)).first->second;
  };
  const int all = (1 << 13) - 1;
  int best1 = -1, best2 = -1;
  for (int m1 = 0; m1 <= all; ++m1) {
    if (__builtin_popcount(static_cast<unsigned>(m1)) != 5) continue;
    const int rest = all & ~m1;
    // Walks the subsets of rest downwards: subtracting 1 and masking with rest gives the next
    // smaller subset. In binary, rest 1011 gives 1011, 1010, 1001, 1000, 0011 and so on, ending at
    // 0.
    for (int m2 = rest; m2 > 0; m2 = (m2 - 1) & rest) {
      if (__builtin_popcount(static_cast<unsigned>(m2)) != 5) continue;
      const int m3 = rest & ~m2;
      const GMChiData& c1 = chiOfMask(m1);
      const GMChiData& c2 = chiOfMask(m2);
      const GMChiData& c3 = chiOfMask(m3);
      if (ranking().checkFoul(c1, c2, c3)) continue;
      if (best1 >= 0) {
        int order = compareTyped(c1, chiOfMask(best1));
        if (order == 0) order = compareTyped(c2, chiOfMask(best2));
        if (order == 0) order = compareTyped(c3, chiOfMask(all & ~best1 & ~best2));
        // A tie keeps the split found earlier, so the same cards in the same order give the same
        // answer.
        if (order <= 0) continue;
      }
      best1 = m1;
      best2 = m2;
    }
  }
  if (best1 < 0) return cards;
  std::vector<int> out;
  // Written as five, five and three cards, the layout chiOf cuts again.
  for (int mask : {best1, best2, all & ~best1 & ~best2})
    for (int id : chiOfMask(mask).ids()) out.push_back(id);
  return out;
}

std::array<int, 3> MauBinhDealer::chiResults(const Hand& a, bool aFoul, const Hand& b, bool bFoul) {
  // Special hands come before fouls, so a special hand also beats a foul one. Two special hands
  // draw all three chi, whatever their types.
  if (a.special || b.special) {
    const int r = a.special && !b.special ? 1 : b.special && !a.special ? -1 : 0;
    return {r, r, r};
  }
  if (aFoul || bFoul) {
    const int r = aFoul && bFoul ? 0 : aFoul ? -1 : 1;
    return {r, r, r};
  }
  return {compareChi(chiOf(a.arranged, 1), chiOf(b.arranged, 1)), compareChi(chiOf(a.arranged, 2), chiOf(b.arranged, 2)),
          compareChi(chiOf(a.arranged, 3), chiOf(b.arranged, 3))};
}

int MauBinhDealer::chiMoney(const std::array<int, 3>& r, const Hand& a, bool aFoul, const Hand& b, bool bFoul) {
  // The sum runs from -3 to 3. Between normal hands 1, 1, -1 pays 1 bet and 1, 1, 1 pays 6;
  // against a foul hand the same 3 stays 3, and a lone special hand wins 6.
  const int sum = r[0] + r[1] + r[2];
  if (a.special || b.special) return sum * 2;  // six chi
  if (aFoul || bFoul) return sum;              // three chi
  return (sum == 3 || sum == -3) ? sum * 2 : sum;  // a sweep pays double
}

double MauBinhDealer::compareSeconds(int count) {
  // Two players take 1.848 seconds, three 3.465 and four 5.544; any other count uses 1.5 seconds a
  // player.
  const double k = count == 2 ? 0.924 : count == 3 ? 1.155 : count == 4 ? 1.386 : 1.5;
  return count * k;
}

// ---- bodies ------------------------------------------------------------------------------------

int MauBinhDealer::handCode(double id) const {
  // Gives the declared type, -1 for a foul, or 0 for a normal hand and for an id that holds no
  // cards. The special type is looked at first, so a declared hand is not tested for a foul.
  auto it = hands_.find(id);
  if (it == hands_.end()) return 0;
  if (it->second.special) return it->second.special;
  return isFoul(it->second.arranged) ? -1 : 0;
}

double MauBinhDealer::timeLeftMs(const TableContext*, double now) const {
  // Seconds become milliseconds here. The body builders have no clock of their own and pass
  // lastNow_, the time of the last deal or command.
  return arranging_ ? std::max(0.0, deadline_ - now) * 1000 : 0;
}

Fields MauBinhDealer::tableState(const TableView& t, double) {
  Fields head{num(t.id), num(t.bet), t.playing ? "1" : "0", num(t.maxSeats), t.text, num(t.number),
              t.realMoney ? "1" : "0", "0", num(timeLeftMs(nullptr, lastNow_))};
  std::vector<std::string> users;
  for (const TableSeat& s : t.ownerFirst()) {
    const bool inRound = t.playing && s.inHand && hands_.count(s.id);
    Fields f{num(s.id), s.name, s.avatar, num(s.money), s.ready ? "1" : "0", inRound ? "0" : "1", "0"};
    if (inRound) {
      const Hand& h = hands_.at(s.id);
      f.push_back(h.done ? "1" : "0");
      // Until the comparison starts the others learn only whether this player is done; his code
      // and cards go out as "0" and empty.
      f.push_back(comparing_ ? num(handCode(s.id)) : "0");
      f.push_back(comparing_ ? cardIds(h.arranged) : "");
    }
    users.push_back(item(f));
  }
  return {joinWith({item(head), joinWith(users, '\x02'), "0"}, '\x03')};
}

Fields MauBinhDealer::rejoinState(const TableView& t, double viewer) {
  auto mine = hands_.find(viewer);
  // The viewer gets his own cards back in the order he last sent, even while the others' are still
  // hidden.
  const std::string myCards = mine != hands_.end() ? cardIds(mine->second.arranged) : "";
  Fields head{t.realMoney ? "1" : "0", num(t.bet), num(t.id), num(t.number), "0", num(timeLeftMs(nullptr, lastNow_)),
              myCards, num(t.maxSeats)};
  std::vector<std::string> users;
  for (const TableSeat& s : t.ownerFirst()) {
    const bool inRound = t.playing && s.inHand && hands_.count(s.id);
    Fields f{num(s.id), s.name, num(s.money), inRound ? "1" : "0"};
    if (inRound) {
      const Hand& h = hands_.at(s.id);
      f.push_back(h.done ? "1" : "0");
      f.push_back(h.declared ? "1" : "0");
      f.push_back(comparing_ ? num(handCode(s.id)) : "0");
      f.push_back(comparing_ ? cardIds(h.arranged) : "");
    }
    users.push_back(item(f));
  }
  return {joinWith({item(head), joinWith(users, '\x02')}, '\x03')};
}

Fields MauBinhDealer::endOfHand(const TableView& t, const HandResult& r) {
  std::vector<std::string> items;
  for (const PlayerResult& p : r.players) {
    auto hand = hands_.find(p.id);
    // Reading chiWon_ by key gives 0 for a player who took no part in the comparison.
    items.push_back(item({num(p.id), num(p.money), num(chiWon_[p.id]), num(p.change), p.outOfMoney ? "1" : "0",
                          p.leaves ? "1" : "0", "0", num(handCode(p.id)),
                          hand != hands_.end() ? cardIds(hand->second.arranged) : ""}));
  }
  return {joinWith({num(r.newOwner > 0 ? r.newOwner : t.owner), joinWith(items, '\x02')}, '\x03')};
}

std::optional<Fields> MauBinhDealer::settings(const TableView& t, const wire::Message&) {
  return Fields{num(t.bet), num(t.maxSeats)};
}

// ---- the round ---------------------------------------------------------------------------------

void MauBinhDealer::deal(TableContext& ctx) {
  hands_.clear();
  players_.clear();
  chiWon_.clear();
  comparing_ = false;
  for (const TableSeat& s : ctx.table().seats)
    if (s.inHand) players_.push_back(s.id);
  const std::vector<int> deck = nextDeck(decks_, dealt_, ctx.rng());
  std::string ids;
  // Four hands of 13 use up the 52 cards. Player i gets deck positions i * 13 to i * 13 + 12, so
  // the second one gets 13 to 25.
  for (size_t i = 0; i < players_.size() && i < 4; ++i) {
    Hand& h = hands_[players_[i]];
    h.dealt.assign(deck.begin() + static_cast<long>(i * 13), deck.begin() + static_cast<long>(i * 13 + 13));
    // Starting from the deal gives the deadline a full hand to compare for a player who sends
    // nothing.
    h.arranged = h.dealt;
    ids += (ids.empty() ? "" : "#") + num(players_[i]);
  }
  arranging_ = true;
  lastNow_ = ctx.now();
  deadline_ = lastNow_ + arrangeSeconds_;
  ctx.log("mau binh: dealt to " + ids);
  for (const TableSeat& s : ctx.table().seats) {
    if (!hands_.count(s.id)) continue;
    if (!s.bot) {
      ctx.sendTo(s.id, "1108", {cardIds(hands_[s.id].dealt), num(arrangeSeconds_ * 1000), "0", ids});
      continue;
    }
    // The id is copied because the callback runs after this loop and its seat reference are gone.
    const double bot = s.id;
    ctx.afterThink(bot, [this, bot](TableContext& c) {
      auto it = hands_.find(bot);
      // The round may have moved on to the comparison while the bot was thinking; changing its
      // hand then would alter cards already judged.
      if (!arranging_ || it == hands_.end()) return;
      Hand& h = it->second;
      h.arranged = bestArrangement(h.dealt);
      const GMSpecialChiData special = ranking().checkSpecialCase(h.dealt);
      if (special.type != kSpecialNone) {
        h.declared = true;
        h.special = special.type;
        c.sendToAll("121005", {num(bot), num(special.type)});
      }
      h.done = true;
      c.sendToAll("1245", {num(bot), "1"});
      finishArranging(c);
    });
  }
  // At the deadline open hands count as done with the arrangement they hold. If the comparison
  // began earlier, finishArranging returns at once.
  ctx.after(arrangeSeconds_, [this](TableContext& c) {
    for (auto& [id, hand] : hands_) hand.done = true;
    finishArranging(c);
  });
}

void MauBinhDealer::onCommand(TableContext& ctx, double user, const wire::Message& m) {
  lastNow_ = ctx.now();
  auto it = hands_.find(user);
  if (!arranging_ || it == hands_.end()) return ctx.refuse(user, m.cmd, "Không trong ván");
  Hand& h = it->second;
  if (m.cmd == "121005") {
    // The declaration is judged on the dealt cards, so the arrangement sent before does not
    // matter.
    const GMSpecialChiData special = ranking().checkSpecialCase(h.dealt);
    if (special.type == kSpecialNone) return ctx.refuse(user, m.cmd, "Bài của bạn không phải mậu binh");
    h.declared = true;
    h.special = special.type;
    h.done = true;
    ctx.sendToAll("121005", {num(user), num(special.type)});
    return finishArranging(ctx);
  }
  const std::string cards = m.fields.size() > 1 ? m.fields[1] : "";
  // No cards means the player takes his arrangement back: the round now waits for him again, while
  // h.arranged keeps the old order for the deadline.
  if (cards.empty()) {
    h.done = false;
    ctx.sendToAllBut(user, "1245", {num(user), "0"});
    return;
  }
  std::vector<int> sent = parseIds(cards);
  // Sorted copies are compared so that the order is free but a missing, repeated or foreign card
  // is refused. A foul order is accepted here and only costs him in compare.
  std::vector<int> sortedSent = sent, sortedDealt = h.dealt;
  std::sort(sortedSent.begin(), sortedSent.end());
  std::sort(sortedDealt.begin(), sortedDealt.end());
  if (sortedSent != sortedDealt) return ctx.refuse(user, m.cmd, "Bài không hợp lệ");
  h.arranged = sent;
  h.done = true;
  // The cards go back to the sender alone; the others are told just that he is done.
  ctx.sendTo(user, "1245", {num(user), "0", cardIds(sent)});
  ctx.sendToAllBut(user, "1245", {num(user), "1"});
  finishArranging(ctx);
}

void MauBinhDealer::finishArranging(TableContext& ctx) {
  if (!arranging_) return;
  for (const auto& [id, hand] : hands_)
    if (!hand.done) return;
  // Cleared before compare, so a timer or command that comes later cannot start a second
  // comparison.
  arranging_ = false;
  compare(ctx);
}

void MauBinhDealer::compare(TableContext& ctx) {
  comparing_ = true;
  const int count = static_cast<int>(players_.size());
  const double bet = ctx.table().bet;
  std::map<double, bool> foul;
  for (double id : players_) foul[id] = !hands_[id].special && isFoul(hands_[id].arranged);
  // Results of every pair, chi by chi, and the money in bets.
  std::map<std::pair<double, double>, std::array<int, 3>> results;
  // Each pair is stored both ways round, so the loops below can read a result from a's side
  // without turning its sign.
  for (double a : players_)
    for (double b : players_)
      if (a != b) results[{a, b}] = chiResults(hands_[a], foul[a], hands_[b], foul[b]);
  for (double a : players_) {
    int won = 0;
    for (double b : players_)
      if (a != b) won += chiMoney(results[{a, b}], hands_[a], foul[a], hands_[b], foul[b]);
    // Counted in bets: a player who sweeps one opponent (6) and loses to another by one chi (-1)
    // has won 5.
    chiWon_[a] = won;
  }

  // One second is added to the client's own showing time. With two players the chi go out at 0,
  // 2.848 and 5.696 seconds.
  const double gap = compareSeconds(count) + 1;
  for (int chi = 1; chi <= 3; ++chi) {
    std::vector<std::string> parts;
    for (double a : players_) {
      const Hand& h = hands_[a];
      // A special or foul hand is shown whole, with type 0, in all three messages, as it is not
      // judged chi by chi.
      const bool whole = h.special || foul[a];
      const std::vector<int> shown = whole ? h.arranged : chiOf(h.arranged, chi);
      const int type = whole ? 0 : ranking().getChiType(shown).type;
      std::vector<std::string> items{item({num(a), num(handCode(a)), num(type), cardIds(shown), num(chi)})};
      // One bet per chi is shown here; the doubling of a sweep or a special hand enters only
      // through chiWon_.
      for (double b : players_)
        if (a != b) items.push_back(item({num(b), num(results[{a, b}][static_cast<size_t>(chi - 1)] * bet), num(chi)}));
      parts.push_back(joinWith(items, '\x02'));
    }
    const std::string body = joinWith(parts, '\x03');
    ctx.after((chi - 1) * gap, [body](TableContext& c) { c.sendToAll("121006", {body}); });
  }

  // Sweeps: all three chi won against an opponent, both with normal hands.
  bool anySweep = false;
  std::vector<std::string> sweepParts;
  for (double a : players_) {
    std::vector<std::string> items{item({num(a), "0"})};
    int sweptAll = 0;
    for (double b : players_) {
      if (a == b) continue;
      const bool normal = !hands_[a].special && !hands_[b].special && !foul[a] && !foul[b];
      const int sum = results[{a, b}][0] + results[{a, b}][1] + results[{a, b}][2];
      // Gives 1 for a sweep won, -1 for one suffered and 0 otherwise. Special and foul hands also
      // sum to 3, so they are ruled out first.
      const int sweep = normal && (sum == 3 || sum == -3) ? sum / 3 : 0;
      anySweep = anySweep || sweep != 0;
      sweptAll += sweep > 0 ? 1 : 0;
      items.push_back(item({"0", "0", num(sweep), "0", "0"}));
    }
    // With more than two players, one who swept every opponent has his last item replaced by the
    // mark for it; with four players that takes three sweeps.
    if (count > 2 && sweptAll == count - 1) items.back() = item({"0", "0", "1", "0", "1"});
    sweepParts.push_back(joinWith(items, '\x02'));
  }
  double end = 3 * gap;
  if (anySweep) {
    const std::string body = joinWith(sweepParts, '\x03');
    ctx.after(end, [body](TableContext& c) { c.sendToAll("121009", {body}); });
    // The sweep message gets three seconds on screen before the payment.
    end += 3;
  }
  std::vector<std::pair<double, double>> changes;
  for (double a : players_) changes.push_back({a, chiWon_[a] * bet});
  // The changes are captured by value, since this runs long after compare has returned.
  ctx.after(end, [changes](TableContext& c) { c.finishHand(changes); });
}

}  // namespace testserver
