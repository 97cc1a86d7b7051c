#pragma once

#include "engine/base/RefVector.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

// A scroll view of items stacked from the top (vertical) or from the left (horizontal), with a
// margin between them. Every change of the items lays them out at once, so their positions and
// the inner size are right as soon as the call returns. Subclass it freely.
class ListView : public ScrollView {
 public:
  enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };

  ENGINE_CREATE_FUNC(ListView)
  bool init() override;

  void setDirection(Direction direction) override;
  void pushBackCustomItem(Widget* item);
  void insertCustomItem(Widget* item, long index);
  void removeItem(long index);
  void removeLastItem();
  void removeAllItems();
  Widget* getItem(long index) const;
  const RefVector<Widget>& getItems() const { return items_; }
  // -1 when it is not an item of this list.
  long getIndex(Widget* item) const { return items_.getIndex(item); }

  void setItemsMargin(float margin);
  float getItemsMargin() const { return margin_; }
  void setGravity(Gravity gravity);

  // Lays the items out now (sizes of items may have changed).
  void doLayout();
  void requestDoLayout() { doLayout(); }
  void forceDoLayout() { doLayout(); }
  void refreshView() { doLayout(); }

  // Brings the item so that its point `itemAnchor` (0..1 of its size) sits at `positionRatio`
  // (0..1 of the view's size), as far as the content's ends allow: (0, 1) and (0, 1) put its
  // top-left on the view's top-left. Over `time` seconds, or at once.
  void jumpToItem(long index, const Vec2& positionRatio, const Vec2& itemAnchor);
  void scrollToItem(long index, const Vec2& positionRatio, const Vec2& itemAnchor, float time = 1.0f);

  void removeChild(Node* child, bool cleanup = true) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;

 protected:
  ListView() = default;
  void onSizeChanged() override;

 private:
  Vec2 targetFor(long index, const Vec2& positionRatio, const Vec2& itemAnchor) const;
  RefVector<Widget> items_;
  float margin_ = 0;
  Gravity gravity_ = Gravity::CENTER_HORIZONTAL;
  bool laying_ = false;
};

}  // namespace engine::ui
