/*
 * Tests the program's shell, first the parsing of its command line and then a complete headless
 * run. In the run, Recorder launches a scene and posts a function that pushes SDL events during
 * the first frame; the application turns them into touches, keys and lifecycle calls, which
 * Recorder appends to log. The test finally compares that log, the frame count and the saved
 * screenshot with what the events and the scene should give.
 */
#include "engine/render/Application.h"

#include <SDL2/SDL.h>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/render/Image.h"
#include "engine/render/LayerColor.h"
#include "RenderFixture.h"

namespace engine::test {
namespace {

TEST(ApplicationOptions, ParsesTheProgramsOptions) {
  struct Case {
    std::vector<const char*> args;
    bool ok;
    bool headless;
    // Stays at -1 when the option is absent, which keeps it distinct from an explicit 0.
    long frames;
    const char* shot;
    const char* resources;
  } cases[] = {
      {{}, true, false, -1, "", ""},
      {{"--headless", "--frames", "60", "--screenshot", "f.png"}, true, true, 60, "f.png", ""},
      {{"--resources", "/r", "--frames", "0"}, true, false, 0, "", "/r"},
      {{"--frames"}, false, false, -1, "", ""},
      {{"--frames", "ten"}, false, false, -1, "", ""},
      {{"--frames", "-3"}, false, false, -1, "", ""},
      {{"--frames", "5x"}, false, false, -1, "", ""},
      {{"--fullscreen"}, false, false, -1, "", ""},
  };
  for (const Case& c : cases) {
    std::vector<char*> argv{const_cast<char*>("gmclient")};
    for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
    // New for each case, so that no option carries over from the one before.
    Application::Options o;
    std::string error;
    bool ok = Application::parseArguments(static_cast<int>(argv.size()), argv.data(), &o, &error);
    std::string label = c.args.empty() ? "(none)" : c.args[0];
    EXPECT_EQ(ok, c.ok) << label;
    // A rejected command line needs only a message; the option values are compared for accepted
    // ones alone.
    if (!ok) {
      EXPECT_FALSE(error.empty()) << label;
      continue;
    }
    EXPECT_EQ(o.headless, c.headless) << label;
    EXPECT_EQ(o.frames, c.frames) << label;
    EXPECT_EQ(o.screenshot, c.shot) << label;
    EXPECT_EQ(o.resources, c.resources) << label;
  }
}

// Launches a scene with a red square and a touch and key listener, then feeds the program host
// events.
class Recorder : public ApplicationDelegate {
 public:
  bool applicationDidFinishLaunching() override {
    Scene* scene = Scene::create();
    auto* square = LayerColor::create(Color4B(255, 0, 0, 255), 100, 100);
    scene->addChild(square);
    auto* touches = EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](Touch* t, Event*) {
      // The casts to int keep decimals out of the log, so it can be compared as plain text.
      log += "began(" + std::to_string(static_cast<int>(t->getLocation().x)) + "," +
             std::to_string(static_cast<int>(t->getLocation().y)) + ") ";
      return true;
    };
    touches->onTouchEnded = [this](Touch*, Event*) { log += "ended "; };
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](KeyCode code, Event*) {
      if (code == KeyCode::KEY_BACK) log += "back ";
    };
    auto* input = Director::getInstance()->getEventDispatcher();
    input->addEventListenerWithSceneGraphPriority(touches, scene);
    input->addEventListenerWithSceneGraphPriority(keys, scene);
    Director::getInstance()->runWithScene(scene);

    // Queued once the scene runs (the first frame), read at the start of the second. No window
    // is shown offscreen, so window pixels are design units with y down.
    MainThread::post(&Recorder::queueHostEvents);
    return true;
  }
  static void queueHostEvents() {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 40;
    // With y down in an 800-pixel height, 790 becomes design y 10, so the log reads began(40,10).
    e.button.y = 790;
    SDL_PushEvent(&e);
    // SDL_PushEvent copies the event, so e can be reused: the release keeps the button and
    // position, and only the type changes.
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
    SDL_Event k{};
    k.type = SDL_KEYUP;
    k.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&k);
    SDL_Event w{};
    w.type = SDL_WINDOWEVENT;
    w.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&w);
    w.window.event = SDL_WINDOWEVENT_MINIMIZED;  // a second loss is the same background
    SDL_PushEvent(&w);
    w.window.event = SDL_WINDOWEVENT_RESTORED;
    SDL_PushEvent(&w);
  }
  void applicationDidEnterBackground() override { log += "background "; }
  void applicationWillEnterForeground() override { log += "foreground "; }
  std::string log;
};

// Refuses to launch, so that the result of run after a failed start can be checked.
class LaunchFails : public ApplicationDelegate {
 public:
  bool applicationDidFinishLaunching() override { return false; }
};

using ApplicationTest = RenderFixture;

TEST_F(ApplicationTest, RunsHeadlessFramesAndWritesTheLastOne) {
  Screenshot::shutdown();  // the program brings its own renderer
  Application::Options options;
  options.headless = true;
  options.frames = 5;
  options.screenshot = path("shot.png");
  options.resources = GM_TEST_RESOURCES;
  // Lives outside the block below so that it outlasts the application that calls it, and its log
  // can still be read.
  Recorder delegate;
  {
    // The block destroys this application, with its renderer, before the second one is built
    // further down.
    Application app(options);
    EXPECT_EQ(app.run(&delegate), 0);
    EXPECT_FALSE(app.renderer()->hasWindow());
  }
  EXPECT_EQ(Director::getInstance()->getTotalFrames(), 5u);
  EXPECT_EQ(delegate.log, "began(40,10) ended back background foreground ");
  Image shot;
  ASSERT_TRUE(shot.initWithImageFile(path("shot.png")));
  EXPECT_EQ(shot.width(), 1280);
  EXPECT_EQ(shot.height(), 800);
  // Image rows count from the top, at four bytes per pixel. Row 790 of 800, column 10, is thus
  // close to the bottom-left corner, inside the 100 by 100 red square, and its first byte is the
  // red channel.
  const uint8_t* bottomLeft = &shot.pixels()[(790u * 1280u + 10u) * 4u];
  EXPECT_EQ(bottomLeft[0], 255);

  LaunchFails fails;
  Application app(options);
  EXPECT_EQ(app.run(&fails), 1);
}

}  // namespace
}  // namespace engine::test
