#include "app/AppDelegate.h"

#include <SDL.h>

#include "app/GMAppHooks.h"
#include "app/GMGameRegistry.h"
#include "core/GMAudio.h"
#include "core/GMSDKFacebook.h"
#include "core/GMSDKInapp.h"
#include "core/GMSDKOnesignal.h"
#include "engine/scene/Director.h"
#include "lobby/GMLoadingScene.h"
#include "mini/MiniGameManager.h"
#include "ui/GMBaseScene.h"

GLContextAttrs AppDelegate::initGLContextAttrs() {
  GLContextAttrs attrs;
  // Effective only once SDL's video is up and before a GL window is made; otherwise a no-op.
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attrs.redBits);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attrs.greenBits);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attrs.blueBits);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attrs.alphaBits);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attrs.depthBits);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attrs.stencilBits);
  return attrs;
}

bool AppDelegate::applicationDidFinishLaunching() {
  engine::Director* director = engine::Director::getInstance();
  // The view (window or offscreen surface, named after the app) is made by the program before
  // launch; the design size is fixed at 1280 x 800, stretched to the frame.
  director->setAnimationInterval(1.0 / 60);
  SDL_DisableScreenSaver();  // keep the screen on

  // The screens plug into the base and the game table before the first scene comes up.
  installAppHooks();
  registerGames();
  if (GMLoadingScene* loading = GMLoadingScene::create()) director->runWithScene(loading);

  GMSDKFacebook::getInstance()->initKit();
  GMSDKInapp::getInstance()->initKit();
  GMSDKOnesignal::getInstance()->initKit();
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) {
    MiniGameManager::getInstance()->ClearAllMiniWithUnsubscribe();
    if (auto* scene = dynamic_cast<GMBaseScene*>(running)) {
      scene->applicationDidEnterBackground();
      scene->setPendingForeground(true);
    }
  }
  GMAudio::getInstance()->pauseAll();
}

void AppDelegate::applicationWillEnterForeground() {
  GMAudio::getInstance()->resumeAll();
  auto* scene = dynamic_cast<GMBaseScene*>(engine::Director::getInstance()->getRunningScene());
  // A scene entered while in the background cleared its flag on entering: only the scene that
  // saw the background is told.
  if (scene && scene->getPendingForeground()) {
    scene->applicationWillEnterForeground();
    scene->setPendingForeground(false);
  }
}
