/*
 * Runs card tables for signed-in users and bots on top of the frame server, leaving each game's
 * rules to a plug-in. Requests come in through the link responders and pass to State::handle,
 * which changes a table and sends frames itself; delayed work such as bot moves, turn deadlines
 * and starts waits in one timer list that tick() runs in time order. All of it shares State under
 * one mutex, taken at the outer entry points, so the methods of State expect it to be held
 * already. Delayed calls keep a table's id and a generation number, and look both up again when
 * they run. Closed tables are just marked and are destroyed by sweep() once nobody up the call
 * chain still holds a reference. Games are added before start(), which installs the hooks, and
 * ticking stops before the host goes.
 */
#include "tools/testserver/host/TableHost.h"

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <map>
#include <mutex>
#include <random>
#include <set>

namespace testserver {

namespace {

// These texts reach the client as the single field of a status 0 reply, through refuse(); kKicked
// is the exception and travels inside the "1116" body.
const char* const kNoTable = "Bàn chơi không còn tồn tại.";
const char* const kNoFit = "Hiện không có bàn phù hợp, vui lòng thử lại sau.";
const char* const kNoMoney = "Bạn không đủ tiền để vào bàn này.";
const char* const kElsewhere = "Bạn đang chơi ở một bàn khác.";
const char* const kFull = "Bàn đã đủ người.";
const char* const kNotReady = "Chưa đủ người sẵn sàng để bắt đầu.";
const char* const kTooManyUsers = "Số người trong bàn nhiều hơn số ghế đã chọn.";
const char* const kKicked = "Bạn đã bị chủ bàn mời ra khỏi bàn.";
const char* const kNotNow = "Không thể thực hiện lúc này.";

// A field that is absent and one that does not start with a number both read as 0, so a caller
// cannot tell either from a sent 0.
double field(const wire::Message& m, size_t i) {
  if (i >= m.fields.size()) return 0;
  return std::strtod(m.fields[i].c_str(), nullptr);
}

// Chat passes on as one field: a control byte in it would add or shift fields at every client.
std::string printable(const std::string& text) {
  // The cast to unsigned matters: the bytes of a UTF-8 letter are 0x80 and up, and as signed chars
  // they would be negative and get dropped with the control bytes.
  std::string out;
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x20) out += c;
  return out;
}

// Lives behind a unique_ptr in State::tables, so its address holds while the map grows. Delayed
// work still has to keep the id, since the table may be gone by then.
struct Table {
  TableView view;
  std::unique_ptr<TablePlugin> plugin;
  const GameConfig* config = nullptr;
  // Points into the scenario and also serves as the room's identity: the lobby list finds a room's
  // tables by comparing this address, so the scenario's rooms must not move after start().
  const RoomConfig* room = nullptr;
  std::mt19937 rng;
  bool fromScenario = false;  // a bot table of the scenario stays open without users
  uint64_t handGen = 0;       // hand-scoped calls of an older hand are dropped
  uint64_t turnGen = 0;       // so are turn deadlines replaced since
  uint64_t startGen = 0;      // and automatic starts planned before the latest
};

// The entry outlives the link: after a drop just link goes to 0, so the lobby choice and the
// refusal of invitations still hold at the next login.
struct Online {
  int link = 0;  // 0: dropped
  int zone = 0;  // the game of his last lobby list
  bool declinesAll = false;
};

// Two timers due at the same moment run in the order they were planned, which order decides.
struct Timer {
  double due = 0;
  uint64_t order = 0;
  std::function<void()> run;
};

}  // namespace

// Held by shared_ptr, because the hooks and responders installed by start() keep it too and may
// run after TableHost is gone. The mutex is not recursive: code called from here, a plug-in
// through its Context included, must not go back in through the public methods of TableHost.
struct TableHost::State {
  std::mutex mutex;  // the network thread's requests and the clock's ticks take turns
  FrameServer* server = nullptr;
  std::shared_ptr<AccountBook> accounts;
  TableScenario scenario;
  std::shared_ptr<TableClock> clock;
  std::map<int, PluginFactory> factories;
  std::map<int, GameConfig> configs;
  // Points into scenario.games, so that list has to stay unchanged once start() has run.
  std::map<int, const GameTablesConfig*> games;
  std::map<int, double> links;  // link -> user
  std::map<double, Online> users;
  std::map<double, std::unique_ptr<Table>> tables;
  // Covers spectators as well as seats, and holds one table for each id. It must change together
  // with the seat lists: a forgotten entry would keep a bot out of the free pool.
  std::map<double, double> where;  // user or bot -> table id
  // Tables marked here already count as gone for tableById() but still exist until sweep(),
  // because the code that closes a table usually goes on using its reference.
  std::set<double> closing;
  std::vector<Timer> timers;
  uint64_t timerOrder = 0;
  double nextTableId = 101;
  // Counts per game and is raised before use, so the first table of each game gets number 1.
  std::map<int, int> nextNumber;

  // ---- Plumbing ----

  double now() const { return clock->now(); }

  // Nothing runs from here, even with a delay of 0 or less; the call waits for tick(). If it is
  // planned by a timer that is just running, the same tick still picks it up.
  void schedule(double delay, std::function<void()> run) {
    timers.push_back({now() + std::max(0.0, delay), ++timerOrder, std::move(run)});
  }

  void tick() {
    for (;;) {
      // The clock is read and the list searched anew in each round, since the call just made may
      // have added timers. With timers due at 5.0 and 3.0 and the clock at 6.0, the one for 3.0
      // runs first.
      const double t = now();
      auto due = timers.end();
      for (auto it = timers.begin(); it != timers.end(); ++it)
        if (it->due <= t && (due == timers.end() || it->due < due->due || (it->due == due->due && it->order < due->order)))
          due = it;
      if (due == timers.end()) break;
      // The call is moved out and its entry erased before it runs: run() may add to timers, which
      // can move the whole vector and would leave due dangling.
      auto run = std::move(due->run);
      timers.erase(due);
      run();
    }
    sweep();
  }

  // Does nothing for an unknown or dropped user, so callers may send without checking the link
  // first.
  void sendValue(double user, const std::string& value) {
    auto u = users.find(user);
    if (u == users.end() || u->second.link == 0) return;
    server->sendTo(u->second.link, {value});
  }
  void send(double user, const std::string& cmd, int status, const Fields& fields) {
    sendValue(user, wire::value(cmd, status, fields));
  }
  void refuse(double user, const std::string& cmd, const std::string& text) { send(user, cmd, 0, {text}); }

  // The frame's value is built once and shared by all receivers. The default of -1 for except
  // matches nobody, as -1 stands for no one in the owner field too.
  void toTable(Table& t, const std::string& cmd, const Fields& fields, double except = -1) {
    const std::string value = wire::value(cmd, 1, fields);
    for (const auto& s : t.view.seats)
      if (!s.bot && s.id != except && s.connected) sendValue(s.id, value);
    for (const auto& s : t.view.spectators)
      if (s.id != except) sendValue(s.id, value);
  }

  // The one way to turn a kept id back into a table; a table that is closing gives null just like
  // one that is gone.
  Table* tableById(double id) {
    auto it = tables.find(id);
    return it == tables.end() || closing.count(id) ? nullptr : it->second.get();
  }
  Table* tableOfUser(double user) {
    auto it = where.find(user);
    return it == where.end() ? nullptr : tableById(it->second);
  }
  // The pointer goes into the vector, so it dies with the next change to that list; copy what is
  // needed before adding or removing a seat.
  static TableSeat* seatIn(std::vector<TableSeat>& list, double id) {
    for (auto& s : list)
      if (s.id == id) return &s;
    return nullptr;
  }

  Currency currency(const Table& t) const { return t.view.realMoney ? Currency::Main : Currency::Free; }

  // The account book holds the users' money and the seat has a copy, which goes stale when money
  // moves elsewhere. Call this before showing or checking balances. Bots are skipped, as their
  // purse is the seat itself.
  void refreshMoney(Table& t) {
    for (auto* list : {&t.view.seats, &t.view.spectators})
      for (auto& s : *list)
        if (!s.bot)
          if (auto a = accounts->findById(s.id)) s.money = a->balance(currency(t));
  }

  // Empty if the account is not known. The balance is taken in the table's currency, so the seat
  // fits just this table.
  std::optional<TableSeat> userSeat(double user, const Table& t) const {
    auto a = accounts->findById(user);
    if (!a) return std::nullopt;
    TableSeat s;
    s.id = a->id;
    s.name = a->displayName.empty() ? a->user : a->displayName;
    s.avatar = a->avatar;
    s.money = a->balance(t.view.realMoney ? Currency::Main : Currency::Free);
    return s;
  }
  // The purse starts from the configured sum each time, so what a bot won or lost is forgotten
  // once he leaves a table and sits down again.
  TableSeat botSeat(const BotConfig& b) const {
    TableSeat s;
    s.id = b.id;
    s.name = b.name;
    s.avatar = b.avatar;
    s.money = b.money;
    s.bot = true;
    s.think = b.think;
    s.resetPause = b.resetPause;
    return s;
  }
  // The stake a player must hold is the bet times the game's factor: with a bet of 100 and a
  // factor of 5, 500 is enough and 499 is not.
  bool affords(const Table& t, double money) const { return money >= t.view.bet * t.plugin->moneyFactor(); }
  // Counts seats alone: a spectator does not make bots play, while a seated user whose link
  // dropped still does.
  bool hasUser(const Table& t) const {
    return std::any_of(t.view.seats.begin(), t.view.seats.end(), [](const TableSeat& s) { return !s.bot; });
  }

  // ---- The plug-in's context ----

  struct Context : TableContext {
    // A Context is made on the stack for one call into the plug-in and holds plain references.
    // Delayed calls are handed a fresh one, so a plug-in must not keep the one it got.
    State& s;
    Table& t;
    Context(State& s, Table& t) : s(s), t(t) {}
    const TableView& table() const override { return t.view; }
    const GameConfig& config() const override { return *t.config; }
    std::mt19937& rng() override { return t.rng; }
    double now() const override { return s.now(); }
    void sendTo(double user, const std::string& cmd, const Fields& fields) override {
      // A seated user who dropped and signed in again gets no game messages until join() marks him
      // connected and sends him the running state.
      if (const TableSeat* seat = t.view.seat(user); seat && !seat->connected) return;
      s.send(user, cmd, 1, fields);
    }
    void sendToAll(const std::string& cmd, const Fields& fields) override { s.toTable(t, cmd, fields); }
    void sendToAllBut(double user, const std::string& cmd, const Fields& fields) override {
      s.toTable(t, cmd, fields, user);
    }
    void refuse(double user, const std::string& cmd, const std::string& text) override { s.refuse(user, cmd, text); }
    void startTurn(double user, double seconds) override { s.startTurn(t, user, seconds); }
    // Raising the number voids both timers of the turn, the deadline and the bot's move, without
    // searching for them in the list.
    void stopTurn() override { ++t.turnGen; }
    void after(double seconds, std::function<void(TableContext&)> call) override { s.handCall(t, seconds, std::move(call)); }
    void afterThink(double bot, std::function<void(TableContext&)> call) override {
      const TableSeat* seat = t.view.seat(bot);
      // A bot no longer seated has no think delay to read, so one second stands in.
      s.handCall(t, seat ? seat->think : 1.0, std::move(call));
    }
    // Works for seats, not spectators, and returns what really moved, which can be less than
    // asked: a player holding 300 who should pay 500 gives -300. The plug-in has to count with the
    // result, not with its delta.
    double moveMoney(double user, double delta) override {
      s.refreshMoney(t);
      TableSeat* seat = seatIn(t.view.seats, user);
      return seat ? s.applyMoney(t, *seat, delta, false) : 0;
    }
    void finishHand(const std::vector<std::pair<double, double>>& changes) override { s.finishHand(t, changes); }
    void setOwner(double user) override {
      if (t.view.seat(user)) t.view.owner = user;
    }
    void log(const std::string& line) override {
      std::printf("[tables] %d/%d: %s\n", t.view.gameId, t.view.number, line.c_str());
      std::fflush(stdout);
    }
  };

  // Runs later if the table and its hand still stand.
  void handCall(Table& t, double delay, std::function<void(TableContext&)> call) {
    // The id and hand number are captured in place of a reference. Both deal() and finishHand()
    // raise handGen, so a call planned in hand 3 finds a different number in hand 4 and is
    // dropped.
    const double id = t.view.id;
    const uint64_t gen = t.handGen;
    schedule(delay, [this, id, gen, call = std::move(call)] {
      Table* table = tableById(id);
      if (!table || table->handGen != gen || !table->view.playing) return;
      refreshMoney(*table);
      Context ctx(*this, *table);
      call(ctx);
    });
  }

  void startTurn(Table& t, double user, double seconds) {
    // Starting a turn ends the one before: if turnGen goes from 4 to 5, timers that captured 4 no
    // longer match. That is why the number is raised first and captured after.
    const uint64_t gen = ++t.turnGen;
    const double id = t.view.id;
    auto live = [this, id, gen]() -> Table* {
      Table* table = tableById(id);
      return table && table->turnGen == gen && table->view.playing ? table : nullptr;
    };
    schedule(seconds, [this, live, user] {
      if (Table* table = live()) {
        // Raised before the plug-in is told, so that the bot's move for this turn cannot follow
        // its timeout, and so that a turn the plug-in starts inside the call gets a number of its
        // own.
        ++table->turnGen;
        refreshMoney(*table);
        Context ctx(*this, *table);
        table->plugin->onTurnTimeout(ctx, user);
      }
    });
    const TableSeat* seat = t.view.seat(user);
    // A bot whose think delay reaches the deadline gets no move: with 5 seconds for both, just the
    // timeout runs. His move does not end the turn by itself; the deadline stands until the
    // plug-in starts or stops a turn or the hand ends.
    if (seat && seat->bot && seat->think < seconds)
      schedule(seat->think, [this, live, user] {
        if (Table* table = live()) {
          refreshMoney(*table);
          Context ctx(*this, *table);
          table->plugin->onBotTurn(ctx, user);
        }
      });
  }

  // ---- Tables ----

  Table& openTable(int gameId, const RoomConfig& room) {
    auto t = std::make_unique<Table>();
    // The lookups by at() throw for an unknown game. After start() the factories, configs and
    // games have the same keys, so a check of factories by the caller covers all three.
    const GameConfig& config = configs.at(gameId);
    t->config = &config;
    t->room = &room;
    t->plugin = factories.at(gameId)(config);
    t->view.gameId = gameId;
    t->view.id = nextTableId++;
    t->view.number = ++nextNumber[gameId];
    t->view.roomType = room.type;
    t->view.bet = room.bet;
    t->view.realMoney = room.realMoney;
    const GameTablesConfig* game = games.at(gameId);
    // A seat count of 0 in the scenario leaves the choice to the plug-in.
    t->view.maxSeats = game->seats > 0 ? game->seats : t->plugin->defaultSeats();
    // Each table of a game draws its own sequence, which repeats from run to run if the scenario
    // fixes the seed: with seed 42, table 1 starts from 43 and table 2 from 44.
    t->rng.seed(config.seed + static_cast<unsigned>(t->view.number));
    // Taken before the move into the map, which empties t; the table itself stays where it is on
    // the heap.
    Table& ref = *t;
    tables[ref.view.id] = std::move(t);
    return ref;
  }

  bool botFree(double bot) const { return !where.count(bot); }

  // Callers check first that the bot is free and a seat is left. The delay may have passed since
  // he was chosen, so that check belongs right before this call.
  void seatBot(Table& t, const BotConfig& b) {
    TableSeat seat = botSeat(b);
    t.view.seats.push_back(seat);
    where[b.id] = t.view.id;
    if (t.view.owner < 0) t.view.owner = b.id;
    refreshMoney(t);
    t.plugin->onSeated(t.view, seat, 0);
    toTable(t, "1106", t.plugin->sitDown(t.view, seat));
    botGetsReady(t, b.id, b.think);
  }

  void botGetsReady(Table& t, double bot, double delay) {
    // Games without ready flags start on a timer, so the bot's delay is added to that start
    // instead.
    if (!t.plugin->usesReady()) return autoStartLater(t, delay);
    const double id = t.view.id;
    schedule(delay, [this, id, bot] {
      Table* table = tableById(id);
      if (!table || table->view.playing) return;
      TableSeat* seat = seatIn(table->view.seats, bot);
      if (!seat || seat->ready) return;
      // The owner is not marked ready: his part is to start the hand, which the call below tries
      // for him if he is a bot.
      if (bot != table->view.owner) {
        seat->ready = true;
        toTable(*table, "1110", {num(bot), "1"});
      }
      botOwnerMayStart(*table);
    });
  }

  // Needs two seats at least and leaves the owner's own flag out. An owner alone at his table is
  // therefore never ready to start.
  bool othersReady(const Table& t) const {
    if (t.view.seats.size() < 2) return false;
    for (const auto& s : t.view.seats)
      if (s.id != t.view.owner && !s.ready) return false;
    return true;
  }

  // Bots play only with a user at the table, so that bot tables wait for a player.
  void botOwnerMayStart(Table& t) {
    const TableSeat* owner = t.view.seat(t.view.owner);
    // A user who owns the table starts the hand himself with "1108"; here it is just for a bot
    // owner.
    if (!owner || !owner->bot || t.view.playing || !othersReady(t) || !hasUser(t)) return;
    const double id = t.view.id;
    // Everything is checked again after the think delay, the owner included: a player may have
    // left or arrived meanwhile, or a user may have become owner.
    schedule(owner->think, [this, id] {
      Table* table = tableById(id);
      if (table && !table->view.playing && othersReady(*table) && hasUser(*table)) {
        const TableSeat* o = table->view.seat(table->view.owner);
        if (o && o->bot) deal(*table);
      }
    });
  }

  void autoStartLater(Table& t, double extra) {
    const double id = t.view.id;
    // Each new plan replaces the one before, so a newcomer restarts the countdown: with a delay of
    // 5 seconds, a start planned at second 0 and another arrival at second 3 give a deal at second
    // 8.
    const uint64_t gen = ++t.startGen;
    schedule(t.plugin->autoStartDelay() + extra, [this, id, gen] {
      Table* table = tableById(id);
      if (table && table->startGen == gen && !table->view.playing && table->view.seats.size() >= 2 && hasUser(*table))
        deal(*table);
    });
  }

  void deal(Table& t) {
    // The flag and both generation numbers must be set before the plug-in deals, because the turns
    // and delayed calls it plans capture the numbers and run only while playing is set.
    t.view.playing = true;
    ++t.handGen;
    ++t.turnGen;
    for (auto& s : t.view.seats) {
      // Marks those seated now. Whoever sits down during the hand is not marked here, so leave()
      // lets him go at once instead of at the hand's end.
      s.inHand = true;
      s.ready = false;
      s.leaving = false;
    }
    refreshMoney(t);
    Context ctx(*this, t);
    // hands counts finished hands, hence the +1. The seed shown is the game's; adding the table
    // number from the line's prefix gives the seed this table's generator began with.
    ctx.log("hand " + std::to_string(t.view.hands + 1) + ", seed " + std::to_string(t.config->seed));
    t.plugin->deal(ctx);
  }

  // A bot's purse or the user's balance in the account book; nobody pays more than he holds.
  // `handEnd`: the hand's result, else a stake or payment during the hand (the account's history
  // tells them apart).
  double applyMoney(Table& t, TableSeat& seat, double delta, bool handEnd) {
    // A loss stops at what the seat holds: with 300 in hand and a delta of -500, max(-500, -300)
    // gives -300, while a gain passes unchanged. This rests on seat.money being current, so
    // refreshMoney() has to come first.
    const double change = std::max(delta, -seat.money);
    if (seat.bot) {
      seat.money += change;
      return change;
    }
    const std::string table = " bàn " + std::to_string(t.view.number);
    const char* what = handEnd ? (change > 0 ? "Thắng ván" : "Thua ván") : (change > 0 ? "Nhận tiền" : "Đặt cược");
    auto moved = accounts->move(seat.id, currency(t), change, what + table);
    // If the account book does not make the move, the seat keeps its balance and the caller learns
    // that nothing changed.
    if (!moved) return 0;
    seat.money = *moved;
    return change;
  }

  void finishHand(Table& t, const std::vector<std::pair<double, double>>& changes) {
    // A second call for the same hand stops here, so its money cannot be paid out twice.
    if (!t.view.playing) return;
    // From here on, delayed calls and turn deadlines of this hand no longer match and do nothing
    // when they come due.
    ++t.handGen;
    ++t.turnGen;
    refreshMoney(t);
    HandResult result;
    for (const auto& [id, delta] : changes) {
      // A game may let a spectator stake (Baccarat's seventh user): his money moves too.
      TableSeat* seat = seatIn(t.view.seats, id);
      if (!seat) seat = seatIn(t.view.spectators, id);
      if (!seat) continue;
      PlayerResult r;
      r.id = id;
      r.change = applyMoney(t, *seat, delta, true);
      r.money = seat->money;
      result.players.push_back(r);
    }
    // A second pass, after all the money has moved. The seat is always found, since results were
    // made just for ids present in one of the two lists.
    for (auto& r : result.players) {
      const TableSeat* seat = t.view.seat(r.id);
      if (!seat) seat = seatIn(t.view.spectators, r.id);
      r.leaves = seat->leaving;
      r.outOfMoney = !affords(t, seat->money);
    }
    // Just ids named in changes can go; a seat without a result counts as staying.
    auto goes = [&](double id) {
      for (const auto& r : result.players)
        if (r.id == id) return r.leaves || r.outOfMoney;
      return false;
    };
    // The owner keeps the table if he stays, else the first staying seat takes it. With owner A
    // leaving, B out of money and C staying, C becomes owner; if nobody stays it remains -1.
    result.newOwner = -1;
    if (!goes(t.view.owner) && t.view.seat(t.view.owner)) result.newOwner = t.view.owner;
    for (const auto& s : t.view.seats)
      if (result.newOwner < 0 && !goes(s.id)) result.newOwner = s.id;

    // Sent before the seats are cleared, so that those who go still get the result, and while
    // playing is still set in the view given to the plug-in.
    toTable(t, "1114", t.plugin->endOfHand(t.view, result));
    t.view.playing = false;
    ++t.view.hands;
    // The leavers and those out of money go without a "1103": the client drops them itself.
    std::erase_if(t.view.seats, [&](const TableSeat& s) {
      if (!goes(s.id)) return false;
      where.erase(s.id);
      return true;
    });
    t.view.owner = result.newOwner;
    // leaving is not touched here; deal() clears it for the next hand.
    for (auto& s : t.view.seats) {
      s.ready = false;
      s.inHand = false;
    }
    // Spectators take the free seats in order, as the client's reset does.
    while (t.plugin->seatsOnJoin() && !t.view.spectators.empty() && static_cast<int>(t.view.seats.size()) < t.view.maxSeats) {
      // The seat is copied before the spectator's entry is erased, and where needs no change, as
      // he stays at the same table. With 4 seats, 3 taken and 2 watching, the first watcher sits
      // and the second goes on watching.
      t.view.seats.push_back(t.view.spectators.front());
      t.plugin->onSeated(t.view, t.view.seats.back(), 0);
      t.view.spectators.erase(t.view.spectators.begin());
      if (t.view.owner < 0) t.view.owner = t.view.seats.back().id;
    }
    // May empty the seats and mark the table closed, in which case the loop below finds no bots.
    // The reference is still good, as sweep() comes later.
    afterTableChange(t);
    // Bots wait for the longer of their own pause and the time the game needs to show its result.
    for (const auto& s : t.view.seats)
      if (s.bot) botGetsReady(t, s.id, std::max(s.resetPause, t.plugin->resultsPause()));
  }

  // A table a player opened closes when no user is left at it (its bots go back to the pool).
  void afterTableChange(Table& t) {
    // A seated user counts even when his link has dropped, so his table waits for him to come
    // back.
    if (t.fromScenario || hasUser(t) || !t.view.spectators.empty()) return;
    for (const auto& s : t.view.seats) where.erase(s.id);
    t.view.seats.clear();
    closing.insert(t.view.id);
  }

  // Belongs at the end of an entry point, when no reference to a table is in use any more.
  void sweep() {
    for (double id : closing) tables.erase(id);
    closing.clear();
  }

  // Takes a user or bot off a table; the new owner is the first seat left.
  void remove(Table& t, double id) {
    std::erase_if(t.view.seats, [&](const TableSeat& s) { return s.id == id; });
    std::erase_if(t.view.spectators, [&](const TableSeat& s) { return s.id == id; });
    where.erase(id);
    // Done after the seats are erased, so front() cannot be the one who just left.
    if (t.view.owner == id) t.view.owner = t.view.seats.empty() ? -1 : t.view.seats.front().id;
  }

  // ---- Requests ----

  // False for a game without a dealer: the scenario's own reply, if any, answers.
  bool zone(double user, const wire::Message& m) {
    const int gameId = static_cast<int>(field(m, 0));
    // Kept even for a game without a dealer, since "1100" and a "1246" without fields act on the
    // last game listed.
    users[user].zone = gameId;
    if (!factories.count(gameId)) return false;
    auto account = accounts->findById(user);
    const bool real = account ? account->realMoney : true;
    const GameTablesConfig* game = games.at(gameId);
    // A user sees the rooms of his own currency, but a game that has none of them shows all its
    // rooms rather than an empty lobby.
    bool anyOfCurrency = false;
    for (const auto& r : game->rooms) anyOfCurrency |= r.realMoney == real;
    std::vector<std::string> rooms;
    for (const auto& r : game->rooms) {
      if (anyOfCurrency && r.realMoney != real) continue;
      // A room is one element with its type and bet, then one for each open table that has someone
      // seated. Tables are joined by byte 2 and rooms by byte 3.
      std::vector<std::string> elements{item({num(r.type), num(r.bet)})};
      for (const auto& [id, t] : tables) {
        if (closing.count(id) || t->room != &r || t->view.seats.empty()) continue;
        const TableView& v = t->view;
        elements.push_back(item({num(v.number), num(static_cast<double>(v.seats.size())), num(v.bet), num(v.id),
                                 num(v.maxSeats), v.text, v.playing ? "1" : "0"}));
      }
      rooms.push_back(joinWith(elements, '\x02'));
    }
    send(user, "110701", 1, {joinWith(rooms, '\x03')});
    return true;
  }

  // More than a question: if he is at another table and not in a running hand, he is taken off it
  // here. True means that he must finish that hand first and nothing was changed.
  bool busyElsewhere(double user, double tableId) {
    Table* other = tableOfUser(user);
    if (!other || other->view.id == tableId) return false;
    const TableSeat* seat = other->view.seat(user);
    if (seat && seat->inHand && other->view.playing) return true;
    leave(*other, user, false);
    return false;
  }

  void newTable(double user, const wire::Message& m) {
    const int gameId = users[user].zone;
    if (!factories.count(gameId)) return refuse(user, "1100", kNoFit);
    // No table has the id -1, so his present table counts as elsewhere too.
    if (busyElsewhere(user, -1)) return refuse(user, "1100", kElsewhere);
    // The lobby's room type travels in the fourth field (with the two currencies); a request
    // without one names it in the first.
    const int type = static_cast<int>(field(m, m.fields.size() >= 4 ? 3 : 0));
    auto account = accounts->findById(user);
    const GameTablesConfig* game = games.at(gameId);
    const RoomConfig* room = nullptr;
    // The first room of the type is taken, and a later one replaces it if it has the user's
    // currency. With a free and a real-money room both of type 1, a real-money user gets the
    // latter wherever it stands in the list.
    for (const auto& r : game->rooms)
      if (r.type == type && (!room || (account && r.realMoney == account->realMoney))) room = &r;
    if (!room || !account) return refuse(user, "1100", kNoFit);
    Table& t = openTable(gameId, *room);
    auto seat = userSeat(user, t);
    // The table is opened before this check because the money factor comes from its plug-in. If he
    // cannot pay, the table is closed again before he was entered anywhere.
    if (!affords(t, seat->money)) {
      closing.insert(t.view.id);
      return refuse(user, "1100", kNoMoney);
    }
    seat->ready = true;  // the owner is always ready
    t.view.seats.push_back(*seat);
    t.view.owner = user;
    where[user] = t.view.id;
    t.plugin->onSeated(t.view, *seat, field(m, 4));
    send(user, "1100", 1, t.plugin->newTable(t.view));
    // Bots join one after another, each after its think delay.
    double delay = 0;
    const double id = t.view.id;
    for (double botId : room->joinNew) {
      const BotConfig* b = scenario.bot(botId);
      // The delays add up: bots with think delays of 2 and 3 seconds join at 2 and 5.
      delay += b->think;
      schedule(delay, [this, id, b] {
        Table* table = tableById(id);
        // Looked up again at that moment, as the table may have closed or filled, or the bot may
        // have sat down elsewhere.
        if (table && botFree(b->id) && static_cast<int>(table->view.seats.size()) < table->view.maxSeats) seatBot(*table, *b);
      });
    }
  }

  // Seats the user if a seat is free, else lets him watch; "1105" to him, "1106" to the others.
  void join(double user, double tableId, const std::string& refusalCmd) {
    Table* t = tableById(tableId);
    if (!t) return refuse(user, refusalCmd, kNoTable);
    if (TableSeat* seated = seatIn(t->view.seats, user)) {
      // Back after a drop (or the login's rejoin): the running state.
      seated->connected = true;
      refreshMoney(*t);
      // The state builders get the view and no Context, so the current time has to be put into the
      // view before they are called.
      t->view.now = now();
      send(user, "3", 1, t->plugin->rejoinState(t->view, user));
      return joined(*t, user);
    }
    t->view.now = now();
    // A spectator who asks again just gets the state once more; he is not entered twice or
    // announced.
    if (seatIn(t->view.spectators, user)) {
      send(user, "1105", 1, t->plugin->tableState(t->view, user));
      return joined(*t, user);
    }
    if (busyElsewhere(user, tableId)) return refuse(user, refusalCmd, kElsewhere);
    auto seat = userSeat(user, *t);
    if (!seat) return refuse(user, refusalCmd, kNoTable);
    if (!affords(*t, seat->money)) return refuse(user, refusalCmd, kNoMoney);
    where[user] = tableId;
    refreshMoney(*t);
    // Someone who finds no free seat, or whose game does not seat on joining, watches instead.
    // Both count as being at the table, which is why where was set before this choice.
    if (static_cast<int>(t->view.seats.size()) < t->view.maxSeats && t->plugin->seatsOnJoin()) {
      t->view.seats.push_back(*seat);
      if (t->view.owner < 0) t->view.owner = user;
      t->plugin->onSeated(t->view, *seat, 0);
    } else {
      t->view.spectators.push_back(*seat);
    }
    send(user, "1105", 1, t->plugin->tableState(t->view, user));
    // A game that seats only by the sit-down request announces nobody who merely watches.
    if (t->plugin->seatsOnJoin()) toTable(*t, "1106", t->plugin->sitDown(t->view, *seat), user);
    joined(*t, user);
    if (!t->plugin->usesReady()) autoStartLater(*t, 0);
    botOwnerMayStart(*t);
  }

  void joined(Table& t, double user) {
    Context ctx(*this, t);
    t.plugin->onJoined(ctx, user);
  }

  void quickPlay(double user, const wire::Message& m) {
    // Without a field, the game of his last lobby list is meant.
    const int gameId = m.fields.empty() ? users[user].zone : static_cast<int>(field(m, 0));
    auto account = accounts->findById(user);
    Table* best = nullptr;
    for (auto& [id, t] : tables) {
      const TableView& v = t->view;
      if (closing.count(id) || v.gameId != gameId || static_cast<int>(v.seats.size()) >= v.maxSeats) continue;
      if (!account || v.realMoney != account->realMoney || !affords(*t, account->balance(currency(*t)))) continue;
      // Prefer a table between hands, then the fullest.
      auto rank = [](const TableView& x) { return std::make_pair(!x.playing, x.seats.size()); };
      // Pairs compare by the first part, so a waiting table with 1 seated beats a running one with
      // 3, and among waiting tables 3 beats 2. On a tie the lowest table id stays, as the map runs
      // in id order.
      if (!best || rank(v) > rank(best->view)) best = t.get();
    }
    if (!best) return refuse(user, "1246", kNoFit);
    join(user, best->view.id, "1246");
  }

  void sitDown(double user, const wire::Message& m) {
    const double tableId = field(m, 0);
    Table* t = tableById(tableId);
    // Someone who is not watching this table has first to get in, so his request becomes a join,
    // which also refuses a table that is gone.
    if (!t || !seatIn(t->view.spectators, user)) return join(user, tableId, "1105");
    if (static_cast<int>(t->view.seats.size()) >= t->view.maxSeats) return refuse(user, "1105", kFull);
    // A copy, because the next line erases the entry it comes from.
    TableSeat seat = *seatIn(t->view.spectators, user);
    std::erase_if(t->view.spectators, [&](const TableSeat& s) { return s.id == user; });
    t->view.seats.push_back(seat);
    if (t->view.owner < 0) t->view.owner = user;
    refreshMoney(*t);
    t->plugin->onSeated(t->view, seat, field(m, 1));
    toTable(*t, "1106", t->plugin->sitDown(t->view, seat));
    if (!t->plugin->usesReady()) autoStartLater(*t, 0);
  }

  // Between hands a leaver goes at once ("1103" code 0 to all); during his hand he registers to
  // leave at its end (code 1) or cancels that (code 2), told to him alone.
  void leave(Table& t, double user, bool announceToLeaver) {
    TableSeat* seat = seatIn(t.view.seats, user);
    if (seat && seat->inHand && t.view.playing) {
      // The same request registers and cancels: the first one during a hand answers "1", the next
      // one "2". finishHand() acts on the flag as it stands at the end.
      seat->leaving = !seat->leaving;
      if (announceToLeaver) send(user, "1103", 1, {num(user), num(t.view.owner), seat->leaving ? "1" : "2"});
      return;
    }
    const bool spectator = !seat;
    // He is removed before the body is built, so it names the new owner. It also means toTable()
    // no longer reaches him, hence the separate send to him below.
    remove(t, user);
    const Fields body = t.plugin->leaveBody(t.view, user, {num(user), num(t.view.owner), "0"});
    toTable(t, "1103", body);
    if (!spectator && announceToLeaver) send(user, "1103", 1, body);
    afterTableChange(t);
    botOwnerMayStart(t);
  }

  // Ignored during a hand, whose end clears the flags anyway. The last user to get ready lets a
  // bot owner start.
  void ready(Table& t, double user) {
    TableSeat* seat = seatIn(t.view.seats, user);
    if (!seat || t.view.playing) return;
    seat->ready = true;
    toTable(t, "1110", {num(user), "1"});
    botOwnerMayStart(t);
  }

  void startGame(Table& t, double user) {
    // Games without ready flags start on their timer, so this request is refused for them even
    // from the owner.
    if (t.view.owner != user || t.view.playing || !t.plugin->usesReady()) return refuse(user, "1108", kNotNow);
    if (!othersReady(t)) return refuse(user, "1108", kNotReady);
    deal(t);
  }

  void kick(Table& t, double user, const wire::Message& m) {
    const double target = field(m, 1);
    if (t.view.owner != user || target == user) return;
    TableSeat* seat = seatIn(t.view.seats, target);
    if (!seat) seat = seatIn(t.view.spectators, target);
    if (!seat || (seat->inHand && t.view.playing)) return;  // nobody is put out of his own hand
    // Copied because remove() erases the seat that the pointer leads to, and the message still
    // needs the name.
    const std::string name = seat->name;
    remove(t, target);
    toTable(t, "1116", {num(target), name, kKicked, "0", num(t.view.owner), "0"});
    // The target is off the table by now and no longer reached by toTable(), so he gets the same
    // body on his own.
    send(target, "1116", 1, {num(target), name, kKicked, "0", num(t.view.owner), "0"});
    afterTableChange(t);
  }

  void settings(Table& t, double user, const wire::Message& m) {
    if (t.view.owner != user || t.view.playing) return refuse(user, "1242", kNotNow);
    const int seats = static_cast<int>(field(m, 1));
    const double bet = field(m, 2);
    // A change may not put anyone out: with 3 seated, a request for 2 seats is refused, and 2 is
    // the least for any table.
    if (seats < 2 || seats < static_cast<int>(t.view.seats.size())) return refuse(user, "1242", kTooManyUsers);
    // The plug-in sees the change on a copy, so a refusal leaves the table as it was; after a yes,
    // just the seat count and the bet are taken over.
    TableView changed = t.view;
    changed.maxSeats = seats;
    if (bet > 0) changed.bet = bet;  // 0: the owner's first change keeps the table's bet
    auto body = t.plugin->settings(changed, m);
    if (!body) return refuse(user, "1242", kNotNow);
    t.view.maxSeats = changed.maxSeats;
    t.view.bet = changed.bet;
    // Readiness given under the old terms does not carry over: users have to press ready again,
    // and bots do so after their think delay.
    for (auto& s : t.view.seats) s.ready = false;
    toTable(t, "1242", *body);
    for (const auto& s : t.view.seats)
      if (s.bot) botGetsReady(t, s.id, s.think);
  }

  void chat(Table& t, double user, const wire::Message& m) {
    // Everyone but the sender, who shows his own bubble.
    toTable(t, "1300", {printable(m.fields.size() > 1 ? m.fields[1] : ""), "", num(user)}, user);
  }

  void freeUsers(double user) {
    std::vector<std::string> list;
    for (double bot : scenario.free)
      if (botFree(bot)) {
        const BotConfig* b = scenario.bot(bot);
        list.push_back(item({num(b->id), b->name, num(b->money)}));
      }
    for (const auto& [id, u] : users) {
      // Leaves out the asker, those without a link, and anyone at a table, watching included.
      if (id == user || u.link == 0 || where.count(id)) continue;
      if (auto a = accounts->findById(id))
        list.push_back(item({num(id), a->displayName.empty() ? a->user : a->displayName, num(a->money)}));
    }
    send(user, "1212", 1, {joinWith(list, '\x02')});
  }

  void invite(Table& t, double user, const wire::Message& m) {
    const double target = field(m, 1);
    const TableSeat* inviter = t.view.seat(user);
    if (!inviter) return;
    // A free bot gets no message, as he has no link; the invitation turns straight into a planned
    // sit-down.
    if (std::find(scenario.free.begin(), scenario.free.end(), target) != scenario.free.end()) {
      // A free bot accepts after its think delay, if a seat is still free then.
      const BotConfig* b = scenario.bot(target);
      const double id = t.view.id;
      schedule(b->think, [this, id, b] {
        Table* table = tableById(id);
        if (table && botFree(b->id) && static_cast<int>(table->view.seats.size()) < table->view.maxSeats) seatBot(*table, *b);
      });
      return;
    }
    auto u = users.find(target);
    // An invitation that cannot be delivered is dropped, and the inviter is not told.
    if (u == users.end() || u->second.link == 0 || u->second.declinesAll || where.count(target)) return;
    send(target, "1101", 1, invitation(t, *inviter));
  }

  Fields invitation(const Table& t, const TableSeat& inviter) const {
    return {num(inviter.id), num(t.view.id), "0", inviter.name, num(t.view.bet), "", std::to_string(t.view.gameId)};
  }

  void playerInfo(double user, const wire::Message& m) {
    const double id = field(m, 0);
    if (auto a = accounts->findById(id)) return send(user, "121001", 1, profileFields(*a, user));
    if (const BotConfig* b = scenario.bot(id)) {
      // The configured sum holds for a bot at no table; while he is seated, his purse in the seat
      // is the current one.
      double money = b->money;
      if (Table* t = tableOfUser(id))
        if (const TableSeat* s = t->view.seat(id)) money = s->money;
      return send(user, "121001", 1, {num(b->id), num(money), "0", b->name, "", "", "", num(money)});
    }
    refuse(user, "121001", kNotNow);
  }

  void playerList(double user, const wire::Message& m) {
    // Takes any open table, not just the one the asker is at.
    Table* t = tableById(field(m, 1));
    if (!t) return refuse(user, "3910", kNoTable);
    refreshMoney(*t);
    std::vector<std::string> list;
    for (const auto* l : {&t->view.seats, &t->view.spectators})
      for (const auto& s : *l) list.push_back(item({s.name, num(s.money)}));
    send(user, "3910", 1, {joinWith(list, '\x02')});
  }

  void gameCommand(Table& t, double user, const wire::Message& m) {
    // The plug-in may check stakes against the seats, so they get current balances first.
    refreshMoney(t);
    Context ctx(*this, t);
    t.plugin->onCommand(ctx, user, m);
  }

  // One request from a signed-in user; false when the table host does not answer it.
  bool handle(double user, const wire::Message& m) {
    const std::string& c = m.cmd;
    if (c == "110701") return zone(user, m);
    if (c == "1100") return newTable(user, m), true;
    if (c == "121007") return join(user, field(m, 0), "1105"), true;
    if (c == "1246") return quickPlay(user, m), true;
    if (c == "1102") return join(user, field(m, 0), "1102"), true;
    if (c == "1105") return sitDown(user, m), true;
    if (c == "1212") return freeUsers(user), true;
    if (c == "121001") return playerInfo(user, m), true;
    if (c == "3910") return playerList(user, m), true;
    // Nothing here turns it off again, and it outlives a new login because the Online entry stays.
    if (c == "75") return users[user].declinesAll = true, true;
    static const std::set<std::string> common{"1103", "1110", "1108", "1117", "1242", "1300", "1101"};
    // The requests above name their own target or need no table; from here on the user has to be
    // at one.
    Table* t = tableOfUser(user);
    // Requests about a table he is not at are dropped; a game's own carry their fields as it says.
    if (!t || (common.count(c) && field(m, 0) != t->view.id)) return true;
    if (c == "1103") leave(*t, user, true);
    else if (c == "1110") ready(*t, user);
    else if (c == "1108") startGame(*t, user);
    else if (c == "1117") kick(*t, user, m);
    else if (c == "1242") settings(*t, user, m);
    else if (c == "1300") chat(*t, user, m);
    else if (c == "1101") invite(*t, user, m);
    else gameCommand(*t, user, m);
    // True also when a method chose to do nothing, which keeps a scenario's reply for the same
    // command from being sent.
    return true;
  }

  // ---- Links ----

  void loggedIn(int link, const Account& account, std::vector<std::string>& fields) {
    Online& u = users[account.id];
    // With a second login the newest link wins: requests from the old one no longer lead to a
    // user, and its later close is ignored by dropped().
    if (u.link != 0 && u.link != link) links.erase(u.link);
    u.link = link;
    links[link] = account.id;
    if (Table* t = tableOfUser(account.id)) {
      // Tells a seated user in the login reply which table to return to. A reply shorter than 15
      // fields has no place for it and stays as it is.
      if (seatIn(t->view.seats, account.id) && fields.size() >= 15) {
        fields[13] = std::to_string(t->view.gameId);
        fields[14] = num(t->view.id);
      }
    }
    for (const auto& inv : scenario.invitations) {
      if (!inv.user.empty() && inv.user != account.user) continue;
      const double id = account.id, from = inv.from;
      // Planned at each login that matches, and all conditions are checked when it comes due: he
      // may be at a table by then, or the inviter may have left his seat.
      schedule(inv.after, [this, id, from] {
        auto u = users.find(id);
        Table* t = tableOfUser(from);
        const TableSeat* inviter = t ? t->view.seat(from) : nullptr;
        if (u == users.end() || u->second.link == 0 || u->second.declinesAll || where.count(id) || !inviter) return;
        send(id, "1101", 1, invitation(*t, *inviter));
      });
    }
  }

  void dropped(int link) {
    auto l = links.find(link);
    if (l == links.end()) return;
    const double user = l->second;
    links.erase(l);
    auto u = users.find(user);
    // If a newer link has taken over, the loss of this one says nothing about him.
    if (u == users.end() || u->second.link != link) return;
    u->second.link = 0;
    Table* t = tableOfUser(user);
    if (!t) return;
    if (TableSeat* seat = seatIn(t->view.seats, user)) {
      // The game goes on without him: his turns still end by their deadline, and chat or moves are
      // not sent to him until join() sets this again.
      seat->connected = false;  // keeps his seat for the rejoin
      return;
    }
    leave(*t, user, false);
  }
};

// Just stores what it is given; no request is served until start() installs the hooks and
// responders.
TableHost::TableHost(FrameServer& game, AccountDesk& desk, TableScenario scenario, std::shared_ptr<TableClock> clock)
    : state_(std::make_shared<State>()), game_(game), desk_(desk) {
  state_->server = &game;
  state_->accounts = desk.accounts();
  state_->scenario = std::move(scenario);
  state_->clock = std::move(clock);
}

TableHost::~TableHost() {
  // Must come before the lock: stopTicking() waits for the network thread, which may itself be
  // waiting for this mutex inside a tick, and holding it here would block both.
  stopTicking();
  desk_.setLoginHook(nullptr);
  game_.setOnClose(nullptr);
  std::lock_guard lock(state_->mutex);
  // The responders stay installed and share State, so a null server is their sign to leave
  // requests alone.
  state_->server = nullptr;
  state_->timers.clear();
}

// Has to come before start(), which builds the settings for the known games and collects their
// commands.
void TableHost::addGame(int gameId, PluginFactory factory) {
  std::lock_guard lock(state_->mutex);
  state_->factories[gameId] = std::move(factory);
}

void TableHost::start() {
  auto s = state_;
  std::set<std::string> commands{"110701", "1100", "121007", "1246", "1102", "1105", "1103", "1110", "1108",
                                 "1117",   "1242", "1300",   "1212", "1101", "121001", "3910", "75"};
  {
    std::lock_guard lock(s->mutex);
    std::random_device random;
    for (const auto& g : s->scenario.games) {
      if (!s->factories.count(g.gameId)) {
        std::printf("[tables] game %d has no dealer: its tables are not served\n", g.gameId);
        continue;
      }
      s->games[g.gameId] = &g;
      // A seed in the scenario makes hands repeatable; without one each run draws its own, and
      // deal() logs it.
      s->configs[g.gameId] = GameConfig{g.gameId, g.seed ? *g.seed : random(), g.json};
    }
    // Afterwards each remaining factory has a game and a config, which openTable() relies on.
    for (auto it = s->factories.begin(); it != s->factories.end();) {
      if (!s->games.count(it->first)) {
        it = s->factories.erase(it);  // a dealer without rooms in the scenario has nothing to serve
        continue;
      }
      for (const auto& c : it->second(s->configs.at(it->first))->commands()) commands.insert(c);
      ++it;
    }
    for (const auto& [gameId, game] : s->games)
      for (const auto& room : game->rooms)
        for (const auto& bots : room.tables) {
          Table& t = s->openTable(gameId, room);
          t.fromScenario = true;
          for (double id : bots) {
            const BotConfig* b = s->scenario.bot(id);
            // A bot listed twice keeps his first table, and names beyond the seat count are left
            // out.
            if (!s->botFree(id) || static_cast<int>(t.view.seats.size()) >= t.view.maxSeats) continue;
            TableSeat seat = s->botSeat(*b);
            seat.ready = t.view.owner >= 0;  // waiting bots are ready; the first one owns the table
            t.view.seats.push_back(seat);
            s->where[id] = t.view.id;
            if (t.view.owner < 0) t.view.owner = id;
          }
        }
  }
  // Captures State and not the host, so a call that comes late still finds its mutex and data.
  desk_.setLoginHook([s](int link, const Account& account, std::vector<std::string>& fields) {
    std::lock_guard lock(s->mutex);
    s->loggedIn(link, account, fields);
  });
  game_.setOnClose([s](int link) {
    std::lock_guard lock(s->mutex);
    if (s->server) s->dropped(link);
    s->sweep();
  });
  for (const auto& cmd : commands)
    game_.setLinkResponder(cmd, [s](int link, const wire::Message& m) -> std::optional<std::vector<Action>> {
      std::lock_guard lock(s->mutex);
      auto l = s->links.find(link);
      // A link that has not signed in is not ours to answer; nullopt leaves the request to the
      // scenario's reply.
      if (!s->server || l == s->links.end()) return std::nullopt;
      const bool handled = s->handle(l->second, m);
      s->sweep();
      if (!handled) return std::nullopt;
      // The answers have already gone out through sendTo(), so the empty list means handled, with
      // nothing more to write.
      return std::vector<Action>{};
    });
}

// Does one step of what the ticker repeats, for a caller who moves the clock himself.
void TableHost::tick() {
  std::lock_guard lock(state_->mutex);
  if (state_->server) state_->tick();
}

namespace {

// Re-arms itself until the host is gone; a pending wait is dropped with the io_context.
struct Ticker {
  Ticker(boost::asio::io_context& io, std::weak_ptr<TableHost::State> state, std::chrono::milliseconds every)
      : timer(io), state(std::move(state)), every(every) {}
  boost::asio::steady_timer timer;
  // Weak, so that a pending wait does not keep State alive after the host has gone.
  std::weak_ptr<TableHost::State> state;
  std::chrono::milliseconds every;
};

}  // namespace

void TableHost::startTicking(Host& host, std::chrono::milliseconds every) {
  auto ticker = std::make_shared<Ticker>(host.io(), state_, every);
  ticker_ = ticker;
  tickIo_ = &host.io();
  // Posted so that the timer is handled on the network thread from the start, as it is when
  // stopTicking() cancels it.
  boost::asio::post(host.io(), [ticker] { arm(ticker); });
}

// The timer's wait ends on the network thread before the host goes, not in the io_context's
// own shutdown.
void TableHost::stopTicking() {
  if (!ticker_) return;
  std::promise<void> done;
  // Needs the io_context still running and a caller on another thread: the network thread would
  // wait for a job that only it can run. Taking done by reference works because this function does
  // not return before the job has set it.
  boost::asio::post(*tickIo_, [ticker = std::static_pointer_cast<Ticker>(ticker_), &done] {
    ticker->timer.cancel();
    done.set_value();
  });
  done.get_future().wait();
  ticker_.reset();
}

void TableHost::arm(const std::shared_ptr<void>& tickerHandle) {
  auto ticker = std::static_pointer_cast<Ticker>(tickerHandle);
  ticker->timer.expires_after(ticker->every);
  // The handler holds the ticker, and with it the timer, for as long as the wait is pending. A
  // cancelled wait arrives with an error code and is not armed again.
  ticker->timer.async_wait([ticker](const boost::system::error_code& ec) {
    auto s = ticker->state.lock();
    if (ec || !s) return;
    {
      std::lock_guard lock(s->mutex);
      // Covers a wait that had already ended when it was cancelled: once the destructor has
      // cleared server, such a tick stops here and does not arm another.
      if (!s->server) return;
      s->tick();
    }
    // Outside the lock, and after the work: the interval counts from the end of one tick, so long
    // ticks do not pile up.
    arm(ticker);
  });
}

// Returns copies, which the caller can read without the lock while the network thread plays on.
// Balances are refreshed first, and closing tables are left out.
std::vector<TableView> TableHost::tables(int gameId) const {
  std::lock_guard lock(state_->mutex);
  std::vector<TableView> out;
  for (auto& [id, t] : state_->tables)
    if (t->view.gameId == gameId && !state_->closing.count(id)) {
      state_->refreshMoney(*t);
      out.push_back(t->view);
    }
  return out;
}

std::optional<TableView> TableHost::table(double id) const {
  std::lock_guard lock(state_->mutex);
  Table* t = state_->tableById(id);
  if (!t) return std::nullopt;
  state_->refreshMoney(*t);
  return t->view;
}

// Answers for bots and spectators too, not just for seated users.
std::optional<double> TableHost::tableOf(double user) const {
  std::lock_guard lock(state_->mutex);
  auto it = state_->where.find(user);
  if (it == state_->where.end()) return std::nullopt;
  return it->second;
}

}  // namespace testserver
