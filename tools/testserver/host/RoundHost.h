#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tools/testserver/host/FrameServer.h"
#include "tools/testserver/host/MiniSessions.h"
#include "tools/testserver/host/TestClock.h"

namespace testserver {

// How one mini-game's rounds run. In a scenario file, under "mini"."rounds"."<game name>":
//   {"betting": 50, "closed": 15, "payAfter": 1, "seed": 7, "bots": 4, "history": 130,
//    "firstRound": 5000, "event": "tx0001", "eventReply": "...", "live": true}
struct RoundSettings {
  int betting = 50;      // seconds of the betting phase
  int closed = 15;       // seconds of the closed phase, from the throw to the next round
  int payAfter = 1;      // seconds into the closed phase when the winners are paid
  unsigned seed = 1;     // of every random choice (throws, bots, the history made at start)
  int bots = 0;          // players of no link who stake every few seconds
  int history = 0;       // rounds already played when the host starts
  int firstRound = 1000; // the id of the first round played
  std::string event;     // an event id offered to every account until it bets it
  std::string eventReply;
  bool live = true;      // runs on the clock; otherwise only the steps a test calls move it

  // The settings of `game` in a whole scenario file; nothing when it has none.
  static std::optional<RoundSettings> parse(const std::string& scenarioJson, const std::string& game,
                                            std::string& error);
};

// The rounds of one mini-game on the mini-game server: rooms of subscribed links, a phase clock
// (betting, then closed) on a test clock, and the steps open, close (with a throw given or made
// from the seed) and pay. What a round holds and says is the game's: it plugs in as a Game.
// Every step and every request runs under the host's one lock, so a test thread stepping the
// clock and the network thread answering requests see one state.
class RoundHost {
 public:
  enum class Phase { Betting, Closed };

  // The game's part. Each call runs with the host's lock held; sends go out through the host.
  class Game {
   public:
    virtual ~Game() = default;
    virtual std::string name() const = 0;        // the room requests' game name: "TAI_XUU"
    virtual int rooms() const { return 2; }       // rooms 0 .. rooms() - 1
    virtual int throwSize() const { return 3; }   // dice of a throw
    // The game's own requests (bets): the host routes them to handle.
    virtual std::vector<std::string> commands() const { return {}; }
    virtual std::optional<std::vector<Action>> handle(RoundHost&, int /*link*/, const wire::Message&) {
      return std::nullopt;
    }
    virtual void started(RoundHost&) {}                 // once, before the first round
    virtual void joined(RoundHost&, int /*link*/, int /*room*/) {}  // subscribed or moved
    virtual void opened(RoundHost&) {}                  // a round began
    virtual void second(RoundHost&) {}                  // each second of the clock but the phase ends
    virtual void closed(RoundHost&, const std::vector<int>& /*dice*/) {}
    virtual void paid(RoundHost&) {}
    // Every second of the clock, before the phases move: for games whose rounds are each
    // player's own and keep their own time.
    virtual void tick(RoundHost&) {}
    // The event id the login tells the account of ("" for none).
    virtual std::string eventFor(RoundHost&, double /*accountId*/) { return {}; }
  };

  RoundHost(MiniSessions& sessions, RoundSettings settings, std::unique_ptr<Game> game);
  ~RoundHost();
  RoundHost(const RoundHost&) = delete;
  RoundHost& operator=(const RoundHost&) = delete;

  // Live rounds: one second of the phase clock per second of the test clock.
  void runOn(TestClock& clock);

  // The steps. second() counts the phase down and moves to the next phase at its end.
  void second();
  void open();
  void close(std::vector<int> dice = {});
  void pay();

  // The room requests.
  void subscribe(int link, int room);
  void unsubscribe(int link, int room);
  void changeRoom(int link, int from, int to);

  Phase phase() const;
  int secondsLeft() const;
  int round() const;
  const RoundSettings& settings() const { return settings_; }
  std::set<int> subscribers(int room) const;
  // The room the link is subscribed to, or -1.
  int roomOf(int link) const;

  // For the game, under the lock.
  std::mt19937& random() { return random_; }
  MiniSessions& sessions() { return sessions_; }
  Game& game() { return *game_; }
  void send(int link, const std::string& value);
  std::string eventFor(double accountId);

  template <class T>
  T& gameAs() {
    return static_cast<T&>(*game_);
  }
  std::recursive_mutex& mutex() const { return mutex_; }

 private:
  MiniSessions& sessions_;
  RoundSettings settings_;
  std::unique_ptr<Game> game_;
  mutable std::recursive_mutex mutex_;
  std::mt19937 random_;
  Phase phase_ = Phase::Closed;
  int secondsLeft_ = 0;
  int round_ = 0;
  bool paidRound_ = true;
  std::map<int, int> rooms_;  // link -> room
  TestClock* clock_ = nullptr;
  int clockListener_ = 0;
};

}  // namespace testserver
