// gmclient's own start (the same delegate, the same headless frame loop) with a hand that signs
// in: on the login screen it types the account given and taps the login button's action, and
// once the game selection has been up for a number of frames it ends the run, so that GNU
// time's peak resident size is the client's signed in at the game selection.
//   gmclient_sign_in_driver --resources DIR --user NAME [--frames-after N] [--timeout-frames N]
// The password is read from the first line of standard input (never from the command line).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "app/AppDelegate.h"
#include "app/NativeStart.h"
#include "engine/base/Log.h"
#include "engine/render/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "lobby/GMLoginScene.h"
#include "lobby/GMSelectGame.h"

namespace {

// Resident now and the peak so far (beside GNU time's peak over the whole run).
void printResident(const char* when) {
  FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return;
  char line[256];
  std::string out;
  while (std::fgets(line, sizeof line, status))
    if (std::strncmp(line, "VmRSS:", 6) == 0 || std::strncmp(line, "VmHWM:", 6) == 0) {
      line[std::strcspn(line, "\n")] = 0;
      out += std::string(" ") + line;
    }
  std::fclose(status);
  std::fprintf(stderr, "resident %s:%s\n", when, out.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  engine::Application::Options options;
  options.headless = true;
  std::string user;
  long framesAfter = 120, timeoutFrames = 200000;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--resources") options.resources = argv[i + 1];
    else if (arg == "--user") user = argv[i + 1];
    else if (arg == "--frames-after") framesAfter = std::atol(argv[i + 1]);
    else if (arg == "--timeout-frames") timeoutFrames = std::atol(argv[i + 1]);
  }
  std::string password;
  std::getline(std::cin, password);
  if (options.resources.empty() || user.empty() || password.empty()) {
    std::fprintf(stderr, "usage: gmclient_sign_in_driver --resources DIR --user NAME < password\n");
    return 2;
  }
  options.frames = timeoutFrames;

  engine::Director* director = engine::Director::getInstance();
  bool tapped = false;
  long selectionFrames = 0, frames = 0;
  int result = 1;
  director->getScheduler()->schedule(
      [&](float) {
        ++frames;
        engine::Scene* scene = director->getRunningScene();
        if (auto* login = dynamic_cast<GMLoginScene*>(scene); login && !tapped && login->getUserBox() &&
                                                               login->getPasswordBox()) {
          login->getUserBox()->setText(user);
          login->getPasswordBox()->setText(password);
          printResident("on the login screen");
          login->doLogin();
          tapped = true;
        }
        if (dynamic_cast<GMSelectGame*>(scene) && ++selectionFrames == framesAfter) {
          std::fprintf(stderr, "signed in: game selection after %ld frames\n", frames);
          printResident("at the game selection");
          result = 0;
          director->end();
        }
      },
      nullptr, "sign-in-driver", 0, engine::kRepeatForever, 0, false);
  AppDelegate* delegate = GMNativeStart();
  engine::Application app(options);
  const int code = app.run(delegate);
  if (result != 0) std::fprintf(stderr, "gmclient_sign_in_driver: never reached the game selection\n");
  return code != 0 ? code : result;
}
