// gmclient: the desktop program. Brings the engine up at the design size and 60 frames a second
// and runs the first scene.
#include <cstdio>
#include <string>

#include "app/AppDelegate.h"
#include "app/NativeStart.h"
#include "engine/render/Application.h"

namespace {

const char* const kUsage = "usage: gmclient [--headless] [--frames N] [--screenshot FILE] [--resources DIR]\n";

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
  }
  engine::Application::Options options;
  options.resources = GM_DEFAULT_RESOURCES;
  std::string error;
  if (!engine::Application::parseArguments(argc, argv, &options, &error)) {
    std::fprintf(stderr, "gmclient: %s\n", error.c_str());
    std::fputs(kUsage, stderr);
    return 2;
  }
  AppDelegate* delegate = GMNativeStart();
  engine::Application app(options);
  return app.run(delegate);
}
