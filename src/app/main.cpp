// gmclient: the desktop program. Brings the engine up at the design size and 60 frames a second
// and runs the first scene.
#include <cstdio>
#include <string>

#include "app/AppDelegate.h"
#include "app/NativeStart.h"
#include "engine/render/Application.h"

int main(int argc, char** argv) {
  engine::Application::Options options;
  options.resources = GM_DEFAULT_RESOURCES;
  std::string error;
  if (!engine::Application::parseArguments(argc, argv, &options, &error)) {
    std::fprintf(stderr, "gmclient: %s\n", error.c_str());
    std::fprintf(stderr,
                 "usage: gmclient [--headless] [--frames N] [--screenshot FILE] [--resources DIR]\n");
    return 2;
  }
  AppDelegate* delegate = GMNativeStart();
  engine::Application app(options);
  return app.run(delegate);
}
