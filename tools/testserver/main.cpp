// gm_testserver: the stand-in game server and mini-game server, run by hand or by scripts/run.
//   gm_testserver --scenario tools/testserver/scenarios/default.json [--game-port N] [--mini-port N]
// Listens on 127.0.0.1 only, by default on 9933 (game) and 9934 (mini-game), until SIGINT/SIGTERM.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "tools/testserver/FrameServer.h"
#include "tools/testserver/Host.h"
#include "tools/testserver/Scenario.h"

namespace {

constexpr int kGamePort = 9933;
constexpr int kMiniPort = 9934;

int usage() {
  std::fprintf(stderr, "usage: gm_testserver --scenario FILE [--game-port N] [--mini-port N]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string scenarioPath;
  int gamePort = -1, miniPort = -1;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (i + 1 >= argc) return usage();
    if (arg == "--scenario") scenarioPath = argv[++i];
    else if (arg == "--game-port") gamePort = std::atoi(argv[++i]);
    else if (arg == "--mini-port") miniPort = std::atoi(argv[++i]);
    else return usage();
  }
  testserver::Scenario scenario;
  if (!scenarioPath.empty()) {
    std::string error;
    auto loaded = testserver::Scenario::load(scenarioPath, error);
    if (!loaded) {
      std::fprintf(stderr, "gm_testserver: %s\n", error.c_str());
      return 1;
    }
    scenario = *loaded;
  }
  auto& game = scenario.servers["game"];
  auto& mini = scenario.servers["mini"];
  if (gamePort >= 0) game.port = gamePort;
  else if (game.port == 0) game.port = kGamePort;
  if (miniPort >= 0) mini.port = miniPort;
  else if (mini.port == 0) mini.port = kMiniPort;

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
    gameServer.setEcho(true);
    miniServer.setEcho(true);
    std::printf("gm_testserver: game server on 127.0.0.1:%d, mini-game server on 127.0.0.1:%d\n",
                gameServer.port(), miniServer.port());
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
