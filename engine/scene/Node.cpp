/*
 * Maintains the scene tree: child order, transforms, inherited opacity and colour, entering and
 * leaving the stage, and drawing. Children stay sorted by z and then by arrival, which the drawing
 * walk and the insertions rely on. Setters mark the local transform dirty and it is rebuilt when
 * next asked for, while opacity and colour are pushed down the tree at once. Actions and callbacks
 * live in the director's managers; running_ and paused_ decide whether they start paused, and the
 * per-node counts spare calls for nodes that have none.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {

namespace {
// One counter for all nodes: only the order among siblings matters, so gaps do no harm.
uint64_t g_nextArrival = 1;

Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
ActionManager* actions() { return Director::getInstance()->getActionManager(); }

}  // namespace

Node::Node() = default;

Node::~Node() {
  // Whatever still refers to this node lets go of it without calling back into it.
  if (actionCount_ > 0) actions()->forgetTarget(this);
  if (scheduleCount_ > 0) scheduler()->unscheduleAllForTarget(this);
  if (listenerCount_ > 0) Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
  // A child that someone else retains outlives this node and must not keep a pointer to it.
  for (Node* child : children_) child->parent_ = nullptr;
}

Node* Node::create() {
  Node* node = new (std::nothrow) Node();
  // The nothrow allocation may give null, so init is called only on a real node.
  return autoreleaseOrDelete(node, node && node->init());
}

bool Node::init() { return true; }

// ---- children -----------------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder) {
  // Hands the child's own tag back in, because the three-argument form overwrites it.
  addChild(child, localZOrder, child ? child->tag_ : kInvalidTag);
}

// A refused child is a caller's mistake worth a line in the log, never a crash.
static bool acceptsChild(const Node* parent, const Node* child) {
  if (!child) {
    log("Node::addChild: null child ignored");
    return false;
  }
  // A child belongs to one list at a time; take it from its old parent before adding it here. A
  // node that was its own parent would make every walk up the tree endless.
  if (child == parent || child->getParent()) {
    log("Node::addChild: child \"%s\" already has a parent", child->getName().c_str());
    return false;
  }
  return true;
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  if (!acceptsChild(this, child)) return;
  child->tag_ = tag;
  insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
  if (!acceptsChild(this, child)) return;
  // Sets the name and leaves the tag as it was.
  child->name_ = name;
  insertChild(child, localZOrder);
}

// Expects a child that acceptsChild let through. It is placed, linked and given the inherited look
// before it may enter.
void Node::insertChild(Node* child, int localZOrder) {
  child->localZOrder_ = localZOrder;
  child->orderOfArrival_ = g_nextArrival++;
  // The newest arrival goes after every child of equal or lower z.
  auto& raw = children_.rawForReorder();
  // With z values -1, 0, 0, 2 a new child of z 0 goes to index 3, just before the 2.
  auto pos = std::upper_bound(raw.begin(), raw.end(), localZOrder,
                              [](int z, const Node* n) { return z < n->localZOrder_; });
  children_.insert(static_cast<size_t>(pos - raw.begin()), child);
  child->parent_ = this;
  // 255 and white are the neutral values: multiplied in, they leave the child's own opacity and
  // colour unchanged.
  child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
  child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::WHITE);
  // Last, so the child's onEnter already sees its parent, its place and its displayed colours.
  if (running_) child->onEnter();
}

void Node::removeFromParent(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
  // A node that is not a direct child here is ignored, so a repeated removal does nothing.
  if (!child || child->parent_ != this) return;
  long index = children_.getIndex(child);
  if (index >= 0) detachChild(static_cast<size_t>(index), cleanup);
}

void Node::detachChild(size_t index, bool cleanup) {
  Node* child = children_[index];
  // Keep the child alive through its exit, whatever its hooks do.
  child->retain();
  if (child->running_) child->onExit();
  // Without cleanup the actions and callbacks that onExit paused remain, and resume if the node is
  // added again.
  if (cleanup) child->cleanup();
  // The hooks may have moved it; only detach what is still ours.
  long now = children_.getIndex(child);
  if (now >= 0) {
    child->parent_ = nullptr;
    children_.erase(static_cast<size_t>(now));
  }
  child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
  if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

// Works from the back, reading the size anew each time, since exit hooks may change the list.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
  while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

Node* Node::getChildByTag(int tag) const {
  // With several children of one tag, the first in drawing order wins.
  for (Node* child : children_)
    if (child->tag_ == tag) return child;
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  // An empty name would match the first child that has no name.
  if (name.empty()) return nullptr;
  for (Node* child : children_)
    if (child->name_ == name) return child;
  return nullptr;
}

Scene* Node::getScene() const {
  const Node* root = this;
  while (root->parent_) root = root->parent_;
  // Null when the topmost node is not a Scene, as in a tree not yet attached to one.
  return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

// Changes the z of a direct child and moves it to match. Its arrival number stays: with A and B at
// z 0 and a later C at z 1, moving A to z 1 gives B, A, C.
void Node::reorderChild(Node* child, int localZOrder) {
  if (!child || child->parent_ != this) return;
  child->localZOrder_ = localZOrder;
  auto& raw = children_.rawForReorder();
  auto it = std::find(raw.begin(), raw.end(), child);
  if (it == raw.end()) return;
  // Taken out before the search, because the list with the new z in the old place may no longer be
  // sorted.
  raw.erase(it);
  // Among equal z, insertion order holds: place by (z, arrival).
  auto pos = std::lower_bound(raw.begin(), raw.end(), child, [](const Node* a, const Node* b) {
    if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
    return a->orderOfArrival_ < b->orderOfArrival_;
  });
  raw.insert(pos, child);
}

void Node::setLocalZOrder(int z) {
  if (parent_) {
    // Goes through the parent, whose list must stay sorted by z.
    parent_->reorderChild(this, z);
  } else {
    localZOrder_ = z;
  }
}

// ---- transform ----------------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
  if (position_ == position) return;
  position_ = position;
  markTransformDirty();
}

void Node::getPosition(float* x, float* y) const {
  if (x) *x = position_.x;
  if (y) *y = position_.y;
}

void Node::setNormalizedPosition(const Vec2& fraction) {
  Size parentSize = parent_ ? parent_->contentSize_ : Size{};
  // Computed once from the parent's present size: (0.5, 0.5) in 1280 x 800 gives (640, 400). A
  // later resize of the parent does not move the node, and without a parent the result is (0, 0).
  setPosition(Vec2{fraction.x * parentSize.width, fraction.y * parentSize.height});
}

void Node::setAnchorPoint(const Vec2& anchor) {
  if (anchorPoint_ == anchor) return;
  anchorPoint_ = anchor;
  markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
  if (ignoreAnchorForPosition_ == ignore) return;
  ignoreAnchorForPosition_ = ignore;
  markTransformDirty();
}

void Node::setContentSize(const Size& size) {
  if (contentSize_ == size) return;
  contentSize_ = size;
  markTransformDirty();
}

void Node::setScale(float scale) {
  scaleX_ = scaleY_ = scale;
  markTransformDirty();
}

void Node::setScale(float sx, float sy) {
  scaleX_ = sx;
  scaleY_ = sy;
  markTransformDirty();
}

void Node::setScaleX(float sx) {
  scaleX_ = sx;
  markTransformDirty();
}

void Node::setScaleY(float sy) {
  scaleY_ = sy;
  markTransformDirty();
}

void Node::setRotation(float degrees) {
  rotation_ = degrees;
  markTransformDirty();
}

void Node::setSkewX(float degrees) {
  skewX_ = degrees;
  markTransformDirty();
}

void Node::setSkewY(float degrees) {
  skewY_ = degrees;
  markTransformDirty();
}

void Node::setFlipAngle(float degrees) {
  flipAngle_ = degrees;
  markTransformDirty();
}

// Returns the cached matrix, rebuilding it first if a setter marked it dirty.
const AffineTransform& Node::getNodeToParentTransform() const {
  if (!transformDirty_) return transform_;
  constexpr double kRad = std::numbers::pi / 180.0;
  float sx = scaleX_;
  // Turning about the vertical axis only narrows the node: 60 degrees halves the width, 90 makes
  // it zero and 180 restores it. The absolute value keeps the picture from being mirrored.
  if (flipAngle_ != 0) sx *= static_cast<float>(std::fabs(std::cos(flipAngle_ * kRad)));
  float sy = scaleY_;
  float cs = 1, sn = 0;
  if (rotation_ != 0) {
    cs = static_cast<float>(std::cos(rotation_ * kRad));
    sn = static_cast<float>(std::sin(rotation_ * kRad));
  }
  // Rotation (clockwise, y up) after scale: columns are the images of the unit vectors.
  AffineTransform t{cs * sx, -sn * sx, sn * sy, cs * sy, 0, 0};
  if (skewX_ != 0 || skewY_ != 0) {
    AffineTransform skew{1, static_cast<float>(std::tan(skewY_ * kRad)),
                         static_cast<float>(std::tan(skewX_ * kRad)), 1, 0, 0};
    // The rightmost factor applies first: scale, then skew, then rotation.
    t = AffineTransform{cs, -sn, sn, cs, 0, 0} * skew * AffineTransform::scaling(sx, sy);
  }
  Vec2 anchor = getAnchorPointInPoints();
  Vec2 pivot = anchor;
  Vec2 placed = position_;
  // Position then means the unscaled bottom-left corner, while scaling and rotation still turn
  // about the anchor.
  if (ignoreAnchorForPosition_) placed += anchor;
  // p' = placed + M (p - pivot)
  Vec2 moved = t.applyToVector(pivot);
  // Shifts the result so the anchor lands on the placed point. With the anchor at (50, 25), scale
  // 2 and position (200, 100), the scaled anchor is (100, 50), so the shift is (100, 50) and the
  // anchor ends at (200, 100).
  t.tx = placed.x - moved.x;
  t.ty = placed.y - moved.y;
  transform_ = t;
  transformDirty_ = false;
  return transform_;
}

AffineTransform Node::getNodeToWorldTransform() const {
  AffineTransform t = getNodeToParentTransform();
  // Climbs to the root, multiplying each parent from the left. It does not use worldTransform_,
  // which holds the value of the last visit and may be behind.
  for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
  return t;
}

Rect Node::getBoundingBox() const {
  // In the parent's coordinates and from this node's content size alone; children reaching outside
  // it do not count.
  return getNodeToParentTransform().apply(Rect{0, 0, contentSize_.width, contentSize_.height});
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
  return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
  return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
  // Measured from the anchor instead of the corner: with the anchor at (50, 25), node point (60,
  // 25) becomes (10, 0).
  return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
  // The anchor is added before converting, because it is in node units and must go through the
  // transform too.
  return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
  return touch ? convertToNodeSpace(touch->getLocation()) : Vec2{};
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
  return touch ? convertToNodeSpaceAR(touch->getLocation()) : Vec2{};
}

// ---- look ---------------------------------------------------------------------------------------

void Node::setVisible(bool visible) { visible_ = visible; }

void Node::setOpacity(uint8_t opacity) {
  // The node's own value is kept apart from the displayed one, so a parent fading out and back
  // loses nothing.
  realOpacity_ = opacity;
  uint8_t parentOpacity = (parent_ && parent_->cascadeOpacity_) ? parent_->displayedOpacity_ : 255;
  updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
  // Multiplied as int, so nothing overflows, and rounded down: 128 under a parent of 128 gives 64.
  displayedOpacity_ = static_cast<uint8_t>(realOpacity_ * parentOpacity / 255);
  if (cascadeOpacity_)
    for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
  if (cascadeOpacity_ == enabled) return;
  cascadeOpacity_ = enabled;
  // Switching off passes 255, which returns the children to their own opacity; switching on
  // applies the displayed value at once.
  uint8_t passed = enabled ? displayedOpacity_ : 255;
  for (Node* child : children_) child->updateDisplayedOpacity(passed);
}

void Node::setColor(const Color3B& color) {
  realColor_ = color;
  Color3B parentColor = (parent_ && parent_->cascadeColor_) ? parent_->displayedColor_ : Color3B::WHITE;
  updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
  // Each channel is scaled like the opacity: 200 under a parent's 128 gives 100, white changes
  // nothing and black turns all black.
  displayedColor_ = Color3B{static_cast<uint8_t>(realColor_.r * parentColor.r / 255),
                            static_cast<uint8_t>(realColor_.g * parentColor.g / 255),
                            static_cast<uint8_t>(realColor_.b * parentColor.b / 255)};
  if (cascadeColor_)
    for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeColorEnabled(bool enabled) {
  if (cascadeColor_ == enabled) return;
  cascadeColor_ = enabled;
  // As with opacity, white undoes the tint when cascading is switched off.
  Color3B passed = enabled ? displayedColor_ : Color3B::WHITE;
  for (Node* child : children_) child->updateDisplayedColor(passed);
}

// ---- stage --------------------------------------------------------------------------------------

void Node::onEnter() {
  // Set before the children are walked, so a child added by a hook enters at once through
  // insertChild; the running_ check below then keeps it from entering twice.
  running_ = true;
  // Entering the stage also ends an earlier pause().
  paused_ = false;
  if (actionCount_ > 0) actions()->resumeTarget(this);
  if (scheduleCount_ > 0) scheduler()->resumeTarget(this);
  // A copy: an entering child may add or remove siblings.
  RefVector<Node> children = children_;
  for (Node* child : children)
    if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onExit() {
  // Paused and not removed, so a node that returns goes on where it stopped; removal is left to
  // cleanup.
  if (actionCount_ > 0) actions()->pauseTarget(this);
  if (scheduleCount_ > 0) scheduler()->pauseTarget(this);
  RefVector<Node> children = children_;
  // Walks a copy and checks each child again, because exit hooks may remove siblings or move them
  // elsewhere.
  for (Node* child : children)
    if (child->parent_ == this && child->running_) child->onExit();
  // Cleared after the children have left, so they exit while their parent still counts as running.
  running_ = false;
}

// Drops the actions and callbacks of the whole subtree, whether it is on stage or not. Event
// listeners are not touched here.
void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  RefVector<Node> children = children_;
  for (Node* child : children) child->cleanup();
}

bool Node::isVisibleOnStage() const {
  // A node off stage is not visible, whatever its flags say. Opacity plays no part in the answer.
  if (!running_) return false;
  for (const Node* n = this; n; n = n->parent_)
    if (!n->visible_) return false;
  return true;
}

// ---- drawing ------------------------------------------------------------------------------------

void Node::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) {
  // A hidden node hides its whole subtree, and the world transforms below it keep their last
  // values.
  if (!visible_) return;
  const AffineTransform& world = updateWorldTransform(parentTransform);
  // Later drawing covers earlier: children of negative z, then the node itself, then children of z
  // 0 and above.
  visitChildrenBehind(renderer, world, parentFlags);
  draw(renderer, world);
  visitChildrenInFront(renderer, world, parentFlags);
}

const AffineTransform& Node::updateWorldTransform(const AffineTransform& parentTransform) {
  // Kept in the node, so the reference handed to draw and to the children stays valid after this
  // call.
  worldTransform_ = parentTransform * getNodeToParentTransform();
  return worldTransform_;
}

void Node::visitChildrenBehind(Renderer* renderer, const AffineTransform& worldTransform, uint32_t flags) {
  const auto& raw = children_.raw();
  // The list is sorted by z, so the first child at 0 or above ends the pass.
  for (size_t i = 0; i < raw.size() && raw[i]->localZOrder_ < 0; ++i) raw[i]->visit(renderer, worldTransform, flags);
}

void Node::visitChildrenInFront(Renderer* renderer, const AffineTransform& worldTransform, uint32_t flags) {
  const auto& raw = children_.raw();
  size_t i = 0;
  while (i < raw.size() && raw[i]->localZOrder_ < 0) ++i;
  // Starts at the child where visitChildrenBehind stopped, so the two passes together cover the
  // list once.
  for (; i < raw.size(); ++i) raw[i]->visit(renderer, worldTransform, flags);
}

// A plain node has no picture of its own; visit still draws its children.
void Node::draw(Renderer*, const AffineTransform&) {}

// ---- scheduling ---------------------------------------------------------------------------------

void Node::scheduleUpdate() { scheduler()->scheduleUpdate(this, !running_ || paused_); }

void Node::unscheduleUpdate() {
  // The count spares a search in the scheduler for nodes that have nothing scheduled.
  if (scheduleCount_ > 0) scheduler()->unscheduleUpdate(this);
}

bool Node::isUpdateScheduled() const { return scheduleCount_ > 0 && scheduler()->isUpdateScheduled(this); }

void Node::update(float) {}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key,
                    float interval, unsigned repeat, float delay) {
  // The other schedule forms end here. Off stage or paused, the callback starts paused and waits
  // for onEnter or resume.
  scheduler()->schedule(callback, this, key, interval, repeat, delay, !running_ || paused_);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
  // No count and no delay given: it repeats until unscheduled.
  schedule(callback, key, interval, kRepeatForever, 0);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned repeat,
                    float delay, const std::string& key) {
  schedule(callback, key, interval, repeat, delay);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
  // A repeat of 0 makes it a single call, so only the delay sets its time.
  schedule(callback, key, 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
  if (scheduleCount_ > 0) scheduler()->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
  return scheduleCount_ > 0 && scheduler()->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
  if (scheduleCount_ > 0) scheduler()->unscheduleAllForTarget(this);
}

void Node::pause() {
  // Affects this node alone; its children go on running.
  paused_ = true;
  if (actionCount_ > 0) actions()->pauseTarget(this);
  if (scheduleCount_ > 0) scheduler()->pauseTarget(this);
}

void Node::resume() {
  // Cleared even off stage, so what is scheduled before the node enters depends on running_ alone.
  paused_ = false;
  if (!running_) return;  // off stage stays paused until it enters
  if (actionCount_ > 0) actions()->resumeTarget(this);
  if (scheduleCount_ > 0) scheduler()->resumeTarget(this);
}

// ---- actions ------------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
  if (!action) return nullptr;
  // An action given to a node off stage starts paused, so none of it is missed before the node
  // enters.
  actions()->addAction(action, this, !running_ || paused_);
  return action;
}

void Node::stopAllActions() {
  if (actionCount_ > 0) actions()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
  if (actionCount_ > 0 && action) actions()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
  if (actionCount_ > 0) actions()->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
  if (actionCount_ > 0) actions()->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
  // Null both when no action has the tag and when the node has no actions.
  return actionCount_ > 0 ? actions()->getActionByTag(tag, this) : nullptr;
}

size_t Node::getNumberOfRunningActions() const { return actionCount_; }

}  // namespace engine
