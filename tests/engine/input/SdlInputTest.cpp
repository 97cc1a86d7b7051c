/*
 * Feeds hand-built SDL events to dispatchSdlEvent and checks what reaches ordinary touch and key
 * listeners on a harness scene. The left mouse button acts as a finger, window pixels become
 * design units with y pointing up, and a quit event ends the director.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

SDL_Event mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  // SDL_Event is a union, so the coordinates must go into the member that belongs to the event
  // type.
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

TEST(SdlInput, MouseDrivesTouchInDesignUnitsAndEscapeIsBack) {
  Harness harness;
  auto* scene = Scene::create();
  harness.runScene(scene);
  std::vector<Vec2> points;
  auto* touch = EventListenerTouchOneByOne::create();
  touch->onTouchBegan = [&](Touch* t, Event*) {
    points.push_back(t->getLocation());
    return true;
  };
  touch->onTouchMoved = [&](Touch* t, Event*) { points.push_back(t->getLocation()); };
  touch->onTouchEnded = [&](Touch* t, Event*) { points.push_back(t->getLocation()); };
  std::vector<KeyCode> keys;
  auto* keyboard = EventListenerKeyboard::create();
  keyboard->onKeyReleased = [&](KeyCode code, Event*) { keys.push_back(code); };
  auto* dispatcher = Director::getInstance()->getEventDispatcher();
  dispatcher->addEventListenerWithSceneGraphPriority(touch, scene);
  dispatcher->addEventListenerWithSceneGraphPriority(keyboard, scene);

  // The new size has to arrive before the mouse events because it sets their scale. A 640 by 400
  // window over a 1280 by 800 design doubles each coordinate and flips y: (0, 400) becomes (0, 0),
  // and (640, 0) becomes (1280, 800).
  SDL_Event resize{};
  resize.type = SDL_WINDOWEVENT;
  resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  resize.window.data1 = 640;
  resize.window.data2 = 400;
  EXPECT_TRUE(dispatchSdlEvent(resize));
  EXPECT_FALSE(dispatchSdlEvent(mouse(SDL_MOUSEMOTION, 1, 1)));  // no button held
  dispatchSdlEvent(mouse(SDL_MOUSEBUTTONDOWN, 0, 400));
  dispatchSdlEvent(mouse(SDL_MOUSEMOTION, 320, 200));
  dispatchSdlEvent(mouse(SDL_MOUSEBUTTONUP, 640, 0));
  // The motion sent before the button went down left no point, so three events give three entries.
  EXPECT_EQ(points, (std::vector<Vec2>{{0, 0}, {640, 400}, {1280, 800}}));

  SDL_Event key{};
  key.type = SDL_KEYUP;
  key.key.keysym.sym = SDLK_ESCAPE;
  EXPECT_TRUE(dispatchSdlEvent(key));
  EXPECT_EQ(keys, (std::vector<KeyCode>{KeyCode::KEY_BACK}));
  EXPECT_EQ(keyCodeFromSdl(SDLK_q), KeyCode::KEY_Q);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  dispatchSdlEvent(quit);
  EXPECT_TRUE(Director::getInstance()->isEnded());
}

}  // namespace
}  // namespace engine
