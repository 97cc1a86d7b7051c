#pragma once

// The calls core makes into the groups above it: net's received-message queue and ui's scene base
// and toast. Core never includes them: installBaseHooks (ui/GMBaseHooks.h) fills these once at
// start-up, and an empty hook does nothing.

#include <functional>
#include <string>

namespace engine {
class Scene;
}
class GMBaseScene;
class GMJsonMessage;

struct GMCoreHooks {
  // Hands a client-made message to the received-message queue, exactly as if the server had sent it.
  std::function<void(const GMJsonMessage&)> queueMessage;
  // The same for "UPDATE_MY_MONEY" (the main and the free balance) and for "UPDATE_MY_AVARTAR".
  std::function<void(double mainBalance, double xuBalance)> queueMoneyUpdate;
  std::function<void()> queueAvatarUpdate;
  // The scene change itself, both scenes given.
  std::function<void(GMBaseScene* from, GMBaseScene* to)> replaceScene;
  // A toast of the text over the scene, added and shown.
  std::function<void(engine::Scene* scene, const std::string& text)> toast;

  static GMCoreHooks& get() {
    static GMCoreHooks hooks;
    return hooks;
  }
};
