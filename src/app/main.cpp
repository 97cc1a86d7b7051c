// gmclient: the desktop program. Brings the engine up at the design size and 60 frames a second
// and runs the first scene.
#include <cstdio>
#include <string>

#include "engine/render/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"

namespace {

// Until the loading scene exists the program shows an empty scene.
class FirstScene : public engine::ApplicationDelegate {
 public:
  bool applicationDidFinishLaunching() override {
    engine::Director* director = engine::Director::getInstance();
    director->setAnimationInterval(1.0 / 60);
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return false;
    director->runWithScene(scene);
    return true;
  }
};

}  // namespace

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
  FirstScene delegate;
  engine::Application app(options);
  return app.run(&delegate);
}
