// gm_testserver: the stand-in game server, mini-game server and HTTP sign-in service, run by hand
// or by scripts/run.
//   gm_testserver --scenario tools/testserver/scenarios/default.json [--game-port N] [--mini-port N]
//                 [--http-port N]
// Listens on 127.0.0.1 only, by default on 9933 (game), 9934 (mini-game) and 8080 (sign-in and the
// Tai Xiu pages), and on 80 for the mini-games' list pages when it may bind it, until
// SIGINT/SIGTERM. The scenario's mini-game rounds run on a clock ticking once a second.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <optional>
#include <vector>

#include "tools/testserver/accounts/AccountBook.h"
#include "tools/testserver/accounts/AccountDesk.h"
#include "tools/testserver/rounds/FiveReelHost.h"
#include "tools/testserver/rounds/BauCuaRounds.h"
#include "tools/testserver/rounds/CaoThapRounds.h"
#include "tools/testserver/rounds/MiniPokerRounds.h"
#include "tools/testserver/host/FrameServer.h"
#include "tools/testserver/host/Host.h"
#include "tools/testserver/accounts/HttpService.h"
#include "tools/testserver/host/MiniSessions.h"
#include "tools/testserver/accounts/PageStore.h"
#include "tools/testserver/host/RoundHost.h"
#include "tools/testserver/rounds/SmallSlotHost.h"
#include "tools/testserver/host/Scenario.h"
#include "tools/testserver/rounds/TaiXiuRounds.h"
#include "tools/testserver/host/TestClock.h"
#include "tools/testserver/host/TableHost.h"
#include "tools/testserver/host/Wire.h"

namespace {

constexpr int kGamePort = 9933;
constexpr int kMiniPort = 9934;
constexpr int kHttpPort = 8080;
// The list pages' addresses carry no port.
constexpr int kListPort = 80;

// What a person trying the client by hand needs at hand: the scenario's test accounts and the
// scratch cards that top up (test data of the scenario file, no real secret).
void printWhatToTry(const testserver::AccountBook& accounts, const testserver::DeskScenario& desk) {
  using testserver::wire::dotted;
  // Accounts without a password are left out of the list. The strings made by dotted() are
  // temporaries that last until printf returns, so their c_str() may be passed directly.
  for (const auto& a : accounts.all())
    if (!a.password.empty())
      std::printf("gm_testserver: sign in as %s / %s (%s Au, %s Xu)\n", a.user.c_str(), a.password.c_str(),
                  dotted(a.money).c_str(), dotted(a.moneyFree).c_str());
  for (const auto& card : desk.cards)
    std::printf("gm_testserver: a %s scratch card tops up %s once: Mã thẻ %s, Số seri %s\n", card.network.c_str(),
                dotted(card.value).c_str(), card.pin.c_str(), card.serial.c_str());
}

int usage() {
  std::fprintf(stderr, "usage: gm_testserver --scenario FILE [--game-port N] [--mini-port N] [--http-port N]\n");
  return 2;
}

}  // namespace

// Reads the options, loads the scenario, builds the servers and then sleeps until a signal
// arrives. Returns 0 after a signal, 1 when the scenario or the start-up fails and 2 for a bad
// command line. Without --scenario the defaults stand: an empty account book, no round games and
// the default ports.
int main(int argc, char** argv) {
  std::string scenarioPath;
  // -1 means the option was not given, so that a port of 0 can be told apart from no option.
  int gamePort = -1, miniPort = -1, httpPort = -1;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Each option takes a value, so a last argument standing alone is an error whatever it is.
    // This check also keeps the argv[++i] below inside the array.
    if (i + 1 >= argc) return usage();
    if (arg == "--scenario") scenarioPath = argv[++i];
    else if (arg == "--game-port") gamePort = std::atoi(argv[++i]);
    else if (arg == "--mini-port") miniPort = std::atoi(argv[++i]);
    else if (arg == "--http-port") httpPort = std::atoi(argv[++i]);
    else return usage();
  }
  testserver::Scenario scenario;
  testserver::HttpScenario http;
  auto accounts = std::make_shared<testserver::AccountBook>();
  auto pages = std::make_shared<testserver::PageStore>();
  std::optional<testserver::RoundSettings> taiXiu;
  std::optional<testserver::RoundSettings> bauCua;
  std::optional<testserver::RoundSettings> caoThap, miniPoker;
  std::optional<testserver::CaoThapRounds::Settings> caoThapSettings;
  std::optional<testserver::MiniPokerRounds::Settings> miniPokerSettings;
  testserver::TableScenario tablesScenario;
  testserver::DeskScenario deskScenario;
  if (!scenarioPath.empty()) {
    std::string error;
    auto loaded = testserver::Scenario::load(scenarioPath, error);
    if (!loaded) {
      std::fprintf(stderr, "gm_testserver: %s\n", error.c_str());
      return 1;
    }
    scenario = *loaded;
    // The file is read again as plain text because the sections below are parsed separately, each
    // parser picking its own part out of the same string.
    std::ifstream in(scenarioPath, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    auto httpLoaded = testserver::HttpScenario::parse(all.str(), error);
    if (!httpLoaded) {
      std::fprintf(stderr, "gm_testserver: http: %s\n", error.c_str());
      return 1;
    }
    http = *httpLoaded;
    // Replaces the empty book made above, so it has to happen before the pointer is handed to any
    // service.
    accounts = testserver::AccountBook::load(all.str(), error);
    if (!accounts) {
      std::fprintf(stderr, "gm_testserver: accounts: %s\n", error.c_str());
      return 1;
    }
    if (!pages->load(all.str(), error)) {
      std::fprintf(stderr, "gm_testserver: pages: %s\n", error.c_str());
      return 1;
    }
    // An empty result has two meanings: with an error text the section is bad, without one the
    // scenario simply does not run this game. That is why error is tested here and not the
    // optional.
    taiXiu = testserver::RoundSettings::parse(all.str(), "TAI_XUU", error);
    if (!error.empty()) {
      std::fprintf(stderr, "gm_testserver: rounds: %s\n", error.c_str());
      return 1;
    }
    bauCua = testserver::RoundSettings::parse(all.str(), "BAU_CUA", error);
    if (!error.empty()) {
      std::fprintf(stderr, "gm_testserver: rounds: %s\n", error.c_str());
      return 1;
    }
    caoThap = testserver::RoundSettings::parse(all.str(), "CAO_THAP", error);
    // The game's own settings are parsed only when its rounds are configured. Both parsers write
    // to the same error string, so the one check below covers the two.
    if (caoThap) caoThapSettings = testserver::CaoThapRounds::Settings::parse(all.str(), error);
    if (!error.empty()) {
      std::fprintf(stderr, "gm_testserver: rounds: %s\n", error.c_str());
      return 1;
    }
    miniPoker = testserver::RoundSettings::parse(all.str(), "MINI_POKER", error);
    if (miniPoker) miniPokerSettings = testserver::MiniPokerRounds::Settings::parse(all.str(), error);
    if (!error.empty()) {
      std::fprintf(stderr, "gm_testserver: rounds: %s\n", error.c_str());
      return 1;
    }
    auto tablesLoaded = testserver::TableScenario::parse(all.str(), error);
    if (!tablesLoaded) {
      std::fprintf(stderr, "gm_testserver: tables: %s\n", error.c_str());
      return 1;
    }
    tablesScenario = *tablesLoaded;
    auto deskLoaded = testserver::DeskScenario::parse(all.str(), error);
    if (!deskLoaded) {
      std::fprintf(stderr, "gm_testserver: desk: %s\n", error.c_str());
      return 1;
    }
    deskScenario = *deskLoaded;
  }
  // The HTTP service is no frame server.
  scenario.servers.erase("http");
  // Indexing adds a default entry for a server that the scenario does not mention; its port is
  // then filled in below.
  auto& game = scenario.servers["game"];
  auto& mini = scenario.servers["mini"];
  // The command line wins over the scenario, and the scenario over the default. A 0 in the
  // scenario counts as unset, but a 0 from the command line is passed on as it is.
  if (gamePort >= 0) game.port = gamePort;
  else if (game.port == 0) game.port = kGamePort;
  if (miniPort >= 0) mini.port = miniPort;
  else if (mini.port == 0) mini.port = kMiniPort;
  if (httpPort >= 0) http.port = httpPort;
  else if (http.port == 0) http.port = kHttpPort;

  // Signals wait for sigwait on this thread, never on the network thread.
  sigset_t signals;
  // Has to be done before any thread is started: new threads inherit the mask, and sigwait needs
  // the signals blocked. A thread started earlier could still take SIGINT itself and end the
  // process without the orderly stop below.
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  try {
    // The parts below are built from earlier ones and are destroyed in reverse order when the
    // block ends, so a part must stay declared after those it uses.
    testserver::Host host;
    testserver::FrameServer gameServer(host, "game", game);
    testserver::FrameServer miniServer(host, "mini", mini);
    // One book of accounts for all three; the game server lets in only the tokens the sign-in
    // service handed out and answers the account commands from the book.
    testserver::HttpService signIn(host, http, nullptr, accounts);
    // The desk, the mini-game sessions and the list pages all take their tokens from signIn, so a
    // sign-in there is known to each of them. This is why signIn is built first.
    testserver::AccountDesk desk(accounts, signIn.tokens(), deskScenario);
    desk.setPrizeShop(signIn.prizeShop());
    desk.attach(gameServer);
    // The five-reel slot machine plays on the game server against the same book.
    testserver::FiveReelHost fiveReel(gameServer, desk);
    // The balances the mini-games move, as the game server reports them.
    gameServer.setLinkResponder("121002", [&desk](int link, const testserver::wire::Message&)
                                              -> std::optional<std::vector<testserver::Action>> {
      // Looks the account up anew for each request, so the reply carries the current balances. A
      // link with no signed-in user, or whose account is not in the book, gets nullopt instead of
      // a reply.
      auto id = desk.userOn(link);
      auto account = id ? desk.accounts()->findById(*id) : std::nullopt;
      if (!account) return std::nullopt;
      testserver::Action reply;
      char fields[3][32];
      std::snprintf(fields[0], sizeof fields[0], "%.0f", account->id);
      std::snprintf(fields[1], sizeof fields[1], "%.0f", account->money);
      std::snprintf(fields[2], sizeof fields[2], "%.0f", account->moneyFree);
      reply.values = {testserver::wire::value("121002", 1, {fields[0], fields[1], fields[2]})};
      return std::vector{reply};
    });
    signIn.setPages(pages);
    testserver::MiniSessions sessions(miniServer, signIn.tokens(), accounts);
    // One clock for all the round games. It stands still until the ticker thread below starts, so
    // no round advances while the hosts are being set up.
    testserver::TestClock clock;
    std::unique_ptr<testserver::RoundHost> taiXiuRounds;
    if (taiXiu) {
      taiXiuRounds = std::make_unique<testserver::RoundHost>(sessions, *taiXiu,
                                                             std::make_unique<testserver::TaiXiuRounds>(pages));
      // When live is off the host still exists, but it is not put on the clock, so the ticker does
      // not drive its rounds.
      if (taiXiu->live) taiXiuRounds->runOn(clock);
    }
    std::unique_ptr<testserver::RoundHost> bauCuaRounds;
    if (bauCua) {
      bauCuaRounds = std::make_unique<testserver::RoundHost>(sessions, *bauCua,
                                                             std::make_unique<testserver::BauCuaRounds>());
      if (bauCua->live) bauCuaRounds->runOn(clock);
    }
    // The small slot machine on the mini-game link.
    testserver::SmallSlotHost smallSlot(sessions);
    std::unique_ptr<testserver::RoundHost> caoThapRounds;
    if (caoThap) {
      // value_or supplies default settings when the scenario turns the game on without giving any
      // of its own. Unlike the two games above, this one goes on the clock without asking for
      // live.
      caoThapRounds = std::make_unique<testserver::RoundHost>(
          sessions, *caoThap, std::make_unique<testserver::CaoThapRounds>(caoThapSettings.value_or(testserver::CaoThapRounds::Settings{})));
      caoThapRounds->runOn(clock);
    }
    std::unique_ptr<testserver::RoundHost> miniPokerRounds;
    if (miniPoker) {
      miniPokerRounds = std::make_unique<testserver::RoundHost>(
          sessions, *miniPoker,
          std::make_unique<testserver::MiniPokerRounds>(miniPokerSettings.value_or(testserver::MiniPokerRounds::Settings{})));
      miniPokerRounds->runOn(clock);
    }
    std::unique_ptr<testserver::HttpService> listPages;
    // Has its own try block because the port may be refused to an ordinary user; that costs only
    // the list pages, while the outer catch would end the program.
    try {
      // Works on a copy, so that only the port differs and the settings in http stay as they were.
      testserver::HttpScenario list = http;
      list.port = kListPort;
      listPages = std::make_unique<testserver::HttpService>(host, list, signIn.tokens(), accounts);
      listPages->setPages(pages);
    } catch (const std::exception&) {
      std::printf("gm_testserver: list pages not served: 127.0.0.1:%d cannot be bound (it needs root or the "
                  "bind capability)\n", kListPort);
    }
    std::atomic<bool> running{true};
    std::thread ticker([&] {
      auto next = std::chrono::steady_clock::now();
      while (running) {
        // Counts on from the planned time, not from the moment of waking, so small delays do not
        // add up. After a long delay the missed ticks follow at once until the clock has caught
        // up.
        next += std::chrono::seconds(1);
        std::this_thread::sleep_until(next);
        // Tested again after the sleep, so that a stop requested meanwhile does not set off one
        // more second of rounds.
        if (running) clock.advance(1);
      }
    });
    // The card tables, on the wall clock, for every game that has a dealer.
    testserver::TableHost cardTables(gameServer, desk, tablesScenario, std::make_shared<testserver::WallClock>());
    // The dealers are registered before the host starts and begins to tick.
    testserver::addDefaultTablePlugins(cardTables);
    cardTables.start();
    cardTables.startTicking(host);
    gameServer.setEcho(true);
    miniServer.setEcho(true);
    signIn.setEcho(true);
    // Prints the ports the servers report, not the configured ones.
    std::printf("gm_testserver: game server on 127.0.0.1:%d, mini-game server on 127.0.0.1:%d, "
                "sign-in service on http://127.0.0.1:%d/\n",
                gameServer.port(), miniServer.port(), signIn.port());
    printWhatToTry(*accounts, deskScenario);
    // Output to a pipe or a file is held back in a buffer. Without the flush, a script waiting for
    // these lines might see nothing until the program ends.
    std::fflush(stdout);
    int signal = 0;
    sigwait(&signals, &signal);
    std::printf("gm_testserver: stopping\n");
    // The thread uses clock and running by reference, so it has to be joined before they go out of
    // scope. It may be asleep, which can delay the stop by up to a second.
    running = false;
    ticker.join();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gm_testserver: %s\n", e.what());
    return 1;
  }
  return 0;
}
