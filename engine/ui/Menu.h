#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

namespace engine {
class Camera;  // the engine draws through one fixed camera; menus are handed null
class EventListenerTouchOneByOne;
class Event;
class Touch;
}  // namespace engine

namespace engine::ui {

// A layer of menu items (its children). A touch that begins on an item holds it selected;
// released on the same item it activates it. The item under a touch comes from getItemForTouch,
// which subclasses may replace (a radial menu matches by angle); the default tests the
// rectangles of the visible, enabled items, topmost first. The menu swallows the touches it takes.
// Like a full-screen layer it sits with its origin at the screen's centre.
class Menu : public Layer {
 public:
  ENGINE_CREATE_FUNC(Menu)
  static Menu* createWithArray(const std::vector<MenuItem*>& items);
  template <class... Items>
  static Menu* create(MenuItem* first, Items*... rest) {
    return createWithArray(std::vector<MenuItem*>{first, rest...});
  }
  bool init() override;
  bool initWithArray(const std::vector<MenuItem*>& items);
  ~Menu() override;

  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  virtual MenuItem* getItemForTouch(Touch* touch, const Camera* camera);

  virtual bool onTouchBegan(Touch* touch, Event* event);
  virtual void onTouchMoved(Touch* touch, Event* event);
  virtual void onTouchEnded(Touch* touch, Event* event);
  virtual void onTouchCancelled(Touch* touch, Event* event);
  void onExit() override;

 protected:
  Menu() = default;

 private:
  void select(MenuItem* item);
  EventListenerTouchOneByOne* listener_ = nullptr;
  MenuItem* selectedItem_ = nullptr;  // retained while a touch holds it
  bool tracking_ = false;
  bool enabled_ = true;
};

}  // namespace engine::ui
