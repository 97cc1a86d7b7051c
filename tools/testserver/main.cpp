// gm_testserver: the stand-in game server, mini-game server and HTTP sign-in service, run by hand
// or by scripts/run.
//   gm_testserver --scenario tools/testserver/scenarios/default.json [--game-port N] [--mini-port N]
//                 [--http-port N]
// Listens on 127.0.0.1 only, by default on 9933 (game), 9934 (mini-game) and 8080 (sign-in), until
// SIGINT/SIGTERM.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "tools/testserver/AccountBook.h"
#include "tools/testserver/AccountDesk.h"
#include "tools/testserver/FrameServer.h"
#include "tools/testserver/Host.h"
#include "tools/testserver/HttpService.h"
#include "tools/testserver/Scenario.h"
#include "tools/testserver/TableHost.h"

namespace {

constexpr int kGamePort = 9933;
constexpr int kMiniPort = 9934;
constexpr int kHttpPort = 8080;

int usage() {
  std::fprintf(stderr, "usage: gm_testserver --scenario FILE [--game-port N] [--mini-port N] [--http-port N]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string scenarioPath;
  int gamePort = -1, miniPort = -1, httpPort = -1;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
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
    std::ifstream in(scenarioPath, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    auto httpLoaded = testserver::HttpScenario::parse(all.str(), error);
    if (!httpLoaded) {
      std::fprintf(stderr, "gm_testserver: http: %s\n", error.c_str());
      return 1;
    }
    http = *httpLoaded;
    accounts = testserver::AccountBook::load(all.str(), error);
    if (!accounts) {
      std::fprintf(stderr, "gm_testserver: accounts: %s\n", error.c_str());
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
  auto& game = scenario.servers["game"];
  auto& mini = scenario.servers["mini"];
  if (gamePort >= 0) game.port = gamePort;
  else if (game.port == 0) game.port = kGamePort;
  if (miniPort >= 0) mini.port = miniPort;
  else if (mini.port == 0) mini.port = kMiniPort;
  if (httpPort >= 0) http.port = httpPort;
  else if (http.port == 0) http.port = kHttpPort;

  // Signals wait for sigwait on this thread, never on the network thread.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  try {
    testserver::Host host;
    testserver::FrameServer gameServer(host, "game", game);
    testserver::FrameServer miniServer(host, "mini", mini);
    // One book of accounts for all three; the game server lets in only the tokens the sign-in
    // service handed out and answers the account commands from the book.
    testserver::HttpService signIn(host, http, nullptr, accounts);
    testserver::AccountDesk desk(accounts, signIn.tokens(), deskScenario);
    desk.attach(gameServer);
    // The card tables, on the wall clock, for every game that has a dealer.
    testserver::TableHost cardTables(gameServer, desk, tablesScenario, std::make_shared<testserver::WallClock>());
    testserver::addDefaultTablePlugins(cardTables);
    cardTables.start();
    cardTables.startTicking(host);
    gameServer.setEcho(true);
    miniServer.setEcho(true);
    signIn.setEcho(true);
    std::printf("gm_testserver: game server on 127.0.0.1:%d, mini-game server on 127.0.0.1:%d, "
                "sign-in service on http://127.0.0.1:%d/\n",
                gameServer.port(), miniServer.port(), signIn.port());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&signals, &signal);
    std::printf("gm_testserver: stopping\n");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gm_testserver: %s\n", e.what());
    return 1;
  }
  return 0;
}
