#pragma once

// Wires a scene's back key and touches to the scene's own handlers, and fetches the prize-shop
// configuration once.

#include <functional>

#include "core/Singleton.h"

namespace engine {
class Event;
class Node;
class Touch;
}  // namespace engine

class GMSupport : public Singleton<GMSupport> {
 public:
  using TouchBegan = std::function<bool(engine::Touch*, engine::Event*)>;
  using TouchStep = std::function<void(engine::Touch*, engine::Event*)>;

  // The two below take the scene base (GMBaseScene, ui) as a template parameter: core names its
  // handlers without including it.

  // The back key (code 6: Escape, Back) on release calls the scene's onBackButtonKey.
  template <class Scene>
  void setKeyDispatcherBackButton(Scene* scene) {
    if (scene) addBackKeyListener(scene, [scene] { scene->onBackButtonKey(); });
  }
  // One touch at a time, not swallowed: began, moved and ended reach the scene's handlers.
  template <class Scene>
  void setTouchOneByOne(Scene* scene) {
    if (!scene) return;
    addTouchListener(
        scene, [scene](engine::Touch* touch, engine::Event* event) { return scene->onTouchBegan(touch, event); },
        [scene](engine::Touch* touch, engine::Event* event) { scene->onTouchMoved(touch, event); },
        [scene](engine::Touch* touch, engine::Event* event) { scene->onTouchEnded(touch, event); });
  }
  // Fetches "kakalot/kakalot_config.xml" into the writable folder unless it is there already.
  // The host is host_config's "kakalot_host" ("http://host:port"), else the sign-in HTTP host.
  void downloadKakalot();

 private:
  friend class Singleton<GMSupport>;
  GMSupport() = default;

  // Listeners with the node's scene-graph priority.
  void addBackKeyListener(engine::Node* node, std::function<void()> onBack);
  void addTouchListener(engine::Node* node, TouchBegan began, TouchStep moved, TouchStep ended);
};
