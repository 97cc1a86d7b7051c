#pragma once

// The header bar's settings menu: a toggle whose items slide out in a row, over a strip that
// stretches out behind them, and slide back on the second press. The owner sets the item
// distance and the alignment right after create, before the first opening.

#include "engine/base/RefVector.h"
#include "engine/base/Types.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}
class GMImageViewFrame;

// Where the items go: 0 left, 1 right, 2 up, 3 down.
enum GMScrollMenuType { GMScrollMenuLeft = 0, GMScrollMenuRight = 1, GMScrollMenuUp = 2, GMScrollMenuDown = 3 };

class GMScrollMenu : public engine::Node {
 public:
  ENGINE_CREATE_FUNC(GMScrollMenu)
  bool init() override;

  virtual bool getIsOpenning() const { return isOpenning_; }
  virtual void setIsOpenning(bool open) { isOpenning_ = open; }
  virtual float getDistance2Item() const { return distance2Item_; }
  virtual void setDistance2Item(float distance) { distance2Item_ = distance; }
  virtual GMScrollMenuType getGMAlign() const { return align_; }
  virtual void setGMAlign(GMScrollMenuType align) { align_ = align; }

  // At (0, 0), visible only while the menu is open.
  void pushBackItem(engine::Node* item);
  // The open place of item i relative to the menu's origin.
  engine::Vec2 getPositionItemByIndex(int i) const;
  void cbOpen();
  void cbClose();

  GMImageViewFrame* getToggle() const { return toggle_; }
  engine::Sprite* getBackground() const { return background_; }
  const engine::RefVector<engine::Node>& getItems() const { return items_; }

 protected:
  GMScrollMenu() = default;

 private:
  GMImageViewFrame* toggle_ = nullptr;
  engine::Sprite* background_ = nullptr;
  engine::RefVector<engine::Node> items_;
  float distance2Item_ = 0;
  bool isOpenning_ = false;
  GMScrollMenuType align_ = GMScrollMenuLeft;
};
