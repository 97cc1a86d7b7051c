#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefVector.h"
#include "engine/base/Types.h"

namespace engine {

class Action;
class Renderer;  // engine/render/Renderer.h
class Scene;
class Touch;

// Tag of a node or an action that has none.
inline constexpr int kInvalidTag = -1;
// Repeat count of a callback that repeats until unscheduled.
inline constexpr unsigned kRepeatForever = 0xFFFFFFFEu;

// A node of the scene graph: a transform, a look (visibility, opacity, colour) and an ordered
// list of children, which it owns. Children draw in order of local z, then of insertion; a child
// with negative z draws behind its parent's own picture. Touches reach the topmost first.
//
// A node is "running" while it is in the tree of the running scene (between onEnter and onExit).
// Its actions and scheduled callbacks only advance while it runs and is not paused; they keep
// running while it is hidden.
class Node : public Ref {
 public:
  Node();
  ~Node() override;

  static Node* create();
  virtual bool init();

  // ---- children -------------------------------------------------------------------------------
  // The shorter forms route through addChild(child, z, tag), so a subclass that redirects its
  // children overrides that one and the named form.
  virtual void addChild(Node* child);
  virtual void addChild(Node* child, int localZOrder);
  virtual void addChild(Node* child, int localZOrder, int tag);
  virtual void addChild(Node* child, int localZOrder, const std::string& name);

  // Cleanup stops the removed subtree's actions and scheduled callbacks; without it they are
  // kept (paused while off stage) and resume when the node is added to a running parent again.
  void removeFromParent(bool cleanup = true);
  void removeFromParentAndCleanup(bool cleanup) { removeFromParent(cleanup); }
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeChildByName(const std::string& name, bool cleanup = true);
  void removeAllChildren() { removeAllChildrenWithCleanup(true); }
  virtual void removeAllChildrenWithCleanup(bool cleanup);

  // First child (in draw order) with the tag / name; null when none. Virtual so a container
  // that keeps its children in an inner node (a scroll view) can answer for them.
  virtual Node* getChildByTag(int tag) const;
  virtual Node* getChildByName(const std::string& name) const;
  template <class T>
  T* getChildByName(const std::string& name) const {
    return dynamic_cast<T*>(getChildByName(name));
  }
  // In draw order (z, then insertion).
  const RefVector<Node>& getChildren() const { return children_; }
  size_t getChildrenCount() const { return children_.size(); }
  Node* getParent() const { return parent_; }
  // The scene at the root of this node's tree, if the root is one.
  Scene* getScene() const;

  // Moves the child to its new z at once (z, then insertion order).
  virtual void reorderChild(Node* child, int localZOrder);
  // Children are kept sorted at all times; kept for callers that ask for it.
  void sortAllChildren() {}

  // ---- identity -------------------------------------------------------------------------------
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  // Not virtual on purpose: subclasses may declare their own setName.
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }
  void setUserData(void* data) { userData_ = data; }
  void* getUserData() const { return userData_; }

  // Re-sorts the parent's children at once.
  virtual void setLocalZOrder(int z);
  int getLocalZOrder() const { return localZOrder_; }

  // ---- transform ------------------------------------------------------------------------------
  virtual void setPosition(const Vec2& position);
  void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
  const Vec2& getPosition() const { return position_; }
  void getPosition(float* x, float* y) const;
  void setPositionX(float x) { setPosition(Vec2{x, position_.y}); }
  void setPositionY(float y) { setPosition(Vec2{position_.x, y}); }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  // Position as a fraction of the parent's content size.
  void setNormalizedPosition(const Vec2& fraction);

  // Any value, also outside 0..1.
  virtual void setAnchorPoint(const Vec2& anchor);
  const Vec2& getAnchorPoint() const { return anchorPoint_; }
  Vec2 getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
  }
  // When set, the position places the node's bottom-left corner whatever the anchor (scenes and
  // layers); the anchor stays the pivot of scale and rotation.
  void setIgnoreAnchorPointForPosition(bool ignore);
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition_; }

  virtual void setContentSize(const Size& size);
  const Size& getContentSize() const { return contentSize_; }

  // Negative values mirror.
  virtual void setScale(float scale);
  void setScale(float sx, float sy);
  virtual void setScaleX(float sx);
  virtual void setScaleY(float sy);
  // The X scale when X and Y differ.
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }

  // Degrees, positive clockwise.
  virtual void setRotation(float degrees);
  float getRotation() const { return rotation_; }
  virtual void setSkewX(float degrees);
  virtual void setSkewY(float degrees);
  float getSkewX() const { return skewX_; }
  float getSkewY() const { return skewY_; }

  // A turn about the vertical axis in degrees, shown in 2D as the X scale times |cos angle|
  // (card flips). Kept apart from the scale so a flip never loses it.
  void setFlipAngle(float degrees);
  float getFlipAngle() const { return flipAngle_; }

  // ---- look -----------------------------------------------------------------------------------
  virtual void setVisible(bool visible);
  bool isVisible() const { return visible_; }

  // 0..255. The displayed opacity is this times the parent's displayed opacity when the parent
  // cascades; the same for colour.
  virtual void setOpacity(uint8_t opacity);
  uint8_t getOpacity() const { return realOpacity_; }
  uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
  virtual void setColor(const Color3B& color);
  const Color3B& getColor() const { return realColor_; }
  const Color3B& getDisplayedColor() const { return displayedColor_; }
  virtual void setCascadeOpacityEnabled(bool enabled);
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  virtual void setCascadeColorEnabled(bool enabled);
  bool isCascadeColorEnabled() const { return cascadeColor_; }
  virtual void updateDisplayedOpacity(uint8_t parentOpacity);
  virtual void updateDisplayedColor(const Color3B& parentColor);

  // ---- geometry -------------------------------------------------------------------------------
  // The box around the content in the parent's space (position, anchor, size, scale, rotation).
  Rect getBoundingBox() const;
  const AffineTransform& getNodeToParentTransform() const;
  AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().invert(); }
  AffineTransform getNodeToWorldTransform() const;
  AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().invert(); }
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  // Relative to the anchor point instead of the bottom-left corner.
  Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
  Vec2 convertTouchToNodeSpace(const Touch* touch) const;
  Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;

  // ---- life on stage --------------------------------------------------------------------------
  // On every entry into the running scene's tree; overrides call the base first. A child added
  // under a running parent enters inside addChild.
  virtual void onEnter();
  virtual void onExit();
  bool isRunning() const { return running_; }
  // Stops this subtree's actions and scheduled callbacks (removal with cleanup, scene exit).
  virtual void cleanup();
  // True when this node and every ancestor is visible and the node is on stage: what input asks.
  bool isVisibleOnStage() const;

  // ---- drawing --------------------------------------------------------------------------------
  // Skips hidden subtrees; draws children with z < 0, then itself, then the rest. A node that
  // wraps its subtree (a clipping node) overrides it with the helpers below:
  //   if (!isVisible()) return;
  //   const AffineTransform& world = updateWorldTransform(parentTransform);
  //   ...begin clip...; visitChildrenBehind(...); draw(renderer, world); visitChildrenInFront(...);
  //   ...end clip...
  virtual void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags);
  // The node's own picture; a plain node has none.
  virtual void draw(Renderer* renderer, const AffineTransform& worldTransform);
  // The world transform of the last visit (valid while drawing).
  const AffineTransform& getLastWorldTransform() const { return worldTransform_; }

  // ---- scheduling -----------------------------------------------------------------------------
  // update(dt) once a frame while scheduled and running.
  void scheduleUpdate();
  void unscheduleUpdate();
  bool isUpdateScheduled() const;
  virtual void update(float dt);

  // A keyed callback: every `interval` seconds (0 = every frame), `repeat` times after the first
  // (kRepeatForever by default), the first after `delay`. A key scheduled again is updated.
  void schedule(const std::function<void(float)>& callback, const std::string& key,
                float interval = 0, unsigned repeat = kRepeatForever, float delay = 0);
  void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
  void schedule(const std::function<void(float)>& callback, float interval, unsigned repeat,
                float delay, const std::string& key);
  void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  void unscheduleAllCallbacks();

  // Pauses / resumes this node's actions, update and callbacks (not its children's).
  void pause();
  void resume();

  // ---- actions --------------------------------------------------------------------------------
  // Starts the action; its first step comes at the next action update, never inside this call.
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  void stopAllActionsByTag(int tag);
  // Null when none is running (also once it is done).
  Action* getActionByTag(int tag) const;
  size_t getNumberOfRunningActions() const;

 protected:
  // Called when a transform property changes (subclasses caching geometry may listen).
  virtual void onTransformChanged() {}

  // Pieces of visit for overrides: the world transform of this visit (kept for
  // getLastWorldTransform), and the children drawn behind (z < 0) and in front (z >= 0).
  const AffineTransform& updateWorldTransform(const AffineTransform& parentTransform);
  void visitChildrenBehind(Renderer* renderer, const AffineTransform& worldTransform, uint32_t flags);
  void visitChildrenInFront(Renderer* renderer, const AffineTransform& worldTransform, uint32_t flags);

 private:
  friend class ActionManager;
  friend class Scheduler;
  friend class EventDispatcher;

  void insertChild(Node* child, int localZOrder);
  void detachChild(size_t index, bool cleanup);
  void markTransformDirty() {
    transformDirty_ = true;
    onTransformChanged();
  }

  RefVector<Node> children_;
  Node* parent_ = nullptr;
  int localZOrder_ = 0;
  uint64_t orderOfArrival_ = 0;
  int tag_ = kInvalidTag;
  std::string name_;
  void* userData_ = nullptr;

  Vec2 position_;
  Vec2 anchorPoint_;
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  float skewX_ = 0, skewY_ = 0;
  float flipAngle_ = 0;
  bool ignoreAnchorForPosition_ = false;
  mutable bool transformDirty_ = true;
  mutable AffineTransform transform_;
  AffineTransform worldTransform_;

  bool visible_ = true;
  uint8_t realOpacity_ = 255;
  uint8_t displayedOpacity_ = 255;
  Color3B realColor_;
  Color3B displayedColor_;
  bool cascadeOpacity_ = false;
  bool cascadeColor_ = false;

  bool running_ = false;
  bool paused_ = false;  // pause() while running
  // Bookkeeping so steady nodes cost the managers nothing to look up.
  unsigned actionCount_ = 0;
  unsigned scheduleCount_ = 0;
  unsigned listenerCount_ = 0;
};

}  // namespace engine
