/*
 * Pins down the node tree: draw order, entry and exit, the life of actions and timers, lookups,
 * transforms, and cascading opacity and colour. Probe nodes write their names into a list as they
 * draw, enter or exit, and drawOrder() collects one complete visit in a list of its own. Tests of
 * stage behaviour need a running scene from the harness, while the geometry and cascade tests work
 * on loose nodes. Frames drain the autorelease pool, so a test that steps while a node is outside
 * the tree must retain that node first.
 */
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

// Records the order in which nodes draw and enter / exit.
struct Probe : Node {
  // Borrowed. drawOrder() aims it at a list of its own, so a probe visited that way has to be
  // aimed again before it logs anything else.
  std::vector<std::string>* log;
  explicit Probe(std::vector<std::string>* l, const std::string& name) : log(l) { setName(name); }
  static Probe* make(std::vector<std::string>* log, const std::string& name) {
    auto* p = new Probe(log, name);
    p->autorelease();
    return p;
  }
  // Uses neither argument, which is why drawOrder() can visit with a null renderer.
  void draw(Renderer*, const AffineTransform&) override { log->push_back(getName()); }
  void onEnter() override {
    Node::onEnter();
    log->push_back("enter " + getName());
  }
  // Logs before the base exits the children, the mirror of onEnter(), so a parent's exit line
  // precedes theirs.
  void onExit() override {
    log->push_back("exit " + getName());
    Node::onExit();
  }
};

// Draws the tree and returns the order in which its probes drew.
std::vector<std::string> drawOrder(Node* root) {
  std::vector<std::string> log;
  // A std::function because the lambda calls itself by name.
  std::function<void(Node*)> redirect = [&](Node* n) {
    // Plain nodes have no log to redirect, but the walk still goes through them to reach probes
    // below.
    if (auto* probe = dynamic_cast<Probe*>(n)) probe->log = &log;
    for (Node* c : n->getChildren()) redirect(c);
  };
  redirect(root);
  root->visit(nullptr, AffineTransform::IDENTITY, 0);
  return log;
}

class NodeTest : public ::testing::Test {
 protected:
  std::vector<std::string> log;  // outlives the harness, whose reset still logs exits
  Harness harness;
};

TEST_F(NodeTest, DrawsByZThenInsertionWithNegativeZBehindTheParent) {
  Probe* root = Probe::make(&log, "root");
  // Sorted by z the children are back (-1), b and d (0), a and c (1). The root draws itself
  // between the negative and the other children.
  root->addChild(Probe::make(&log, "a"), 1);
  root->addChild(Probe::make(&log, "b"), 0);
  root->addChild(Probe::make(&log, "c"), 1);
  root->addChild(Probe::make(&log, "back"), -1);
  Probe* d = Probe::make(&log, "d");
  root->addChild(d, 0);
  // A child's z counts only among its siblings: d-over has z 5 and still draws before a, whose z
  // is 1, because it belongs to d's turn.
  d->addChild(Probe::make(&log, "d-under"), -5);
  d->addChild(Probe::make(&log, "d-over"), 5);
  EXPECT_EQ(drawOrder(root),
            (std::vector<std::string>{"back", "root", "b", "d-under", "d", "d-over", "a", "c"}));

  // A z change re-sorts at once; equal z keeps insertion order.
  root->getChildByName("a")->setLocalZOrder(-1);
  // Both now have z -1, and a comes first because it was added first; the time of the z change
  // does not matter.
  EXPECT_EQ(root->getChildren()[0]->getName(), "a");
  EXPECT_EQ(root->getChildren()[1]->getName(), "back");
  root->getChildByName("a")->setLocalZOrder(1);
  EXPECT_EQ(drawOrder(root),
            (std::vector<std::string>{"back", "root", "b", "d-under", "d", "d-over", "a", "c"}));
  root->getChildByName("b")->setLocalZOrder(999999);
  EXPECT_EQ(root->getChildren().back()->getName(), "b");
  // 999999 does not fit in 16 bits, so a z narrowed in storage would show here.
  EXPECT_EQ(root->getChildren().back()->getLocalZOrder(), 999999);
}

// Wraps its subtree the way a clipping node does, from the visit helpers.
struct Wrapper : Probe {
  using Probe::Probe;
  // Replaces the base's walk entirely, so it has to repeat its duties: skip a hidden node, update
  // the transform, then visit the children behind, itself and the children in front. What it does
  // before and after those calls encloses the whole subtree.
  void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t flags) override {
    if (!isVisible()) return;
    // Has to precede both child visits, because the children build their own transforms on this
    // one.
    const AffineTransform& world = updateWorldTransform(parentTransform);
    log->push_back("begin");
    visitChildrenBehind(renderer, world, flags);
    draw(renderer, world);
    visitChildrenInFront(renderer, world, flags);
    log->push_back("end");
  }
};

TEST_F(NodeTest, AVisitOverrideWrapsItsSubtreeInTheSameOrder) {
  auto* wrapper = new Wrapper(&log, "w");
  wrapper->autorelease();
  wrapper->setPosition(5, 0);
  wrapper->addChild(Probe::make(&log, "front"), 1);
  wrapper->addChild(Probe::make(&log, "behind"), -1);
  Probe* root = Probe::make(&log, "root");
  root->setPosition(10, 0);
  root->addChild(wrapper);
  EXPECT_EQ(drawOrder(root), (std::vector<std::string>{"root", "begin", "behind", "w", "front", "end"}));
  // The root's 10 plus the wrapper's own 5.
  EXPECT_EQ(wrapper->getLastWorldTransform().tx, 15);
}

TEST_F(NodeTest, HiddenSubtreeIsNotDrawn) {
  Probe* root = Probe::make(&log, "root");
  Probe* a = Probe::make(&log, "a");
  root->addChild(a);
  a->addChild(Probe::make(&log, "a1"));
  root->addChild(Probe::make(&log, "b"));
  // Hides a1 as well, though a1's own flag is untouched.
  a->setVisible(false);
  EXPECT_EQ(drawOrder(root), (std::vector<std::string>{"root", "b"}));
}

TEST_F(NodeTest, EntersOnEveryEntryAndInsideAddChildOnce) {
  auto* scene = Scene::create();
  harness.runScene(scene);
  Probe* parent = Probe::make(&log, "p");
  parent->addChild(Probe::make(&log, "c"));
  EXPECT_TRUE(log.empty());  // off stage: nothing enters

  scene->addChild(parent);
  // The base's entry (the children's) runs before the override's own work.
  EXPECT_EQ(log, (std::vector<std::string>{"enter c", "enter p"}));
  EXPECT_TRUE(parent->isRunning());

  log.clear();
  parent->addChild(Probe::make(&log, "late"));
  // The parent is already on stage, so addChild() enters the newcomer itself, and neither p nor c
  // enters a second time.
  EXPECT_EQ(log, (std::vector<std::string>{"enter late"}));

  log.clear();
  // Keeps the node alive between losing the scene's reference and being added again.
  parent->retain();
  parent->removeFromParent(false);
  // Parent first here and children first on entry, because the probe logs ahead of the base in
  // onExit() and after it in onEnter().
  EXPECT_EQ(log, (std::vector<std::string>{"exit p", "exit c", "exit late"}));
  EXPECT_FALSE(parent->isRunning());
  log.clear();
  scene->addChild(parent);
  EXPECT_EQ(log, (std::vector<std::string>{"enter c", "enter late", "enter p"}));
  parent->release();
}

TEST_F(NodeTest, RemovalWithCleanupStopsActionsWithoutKeepsThemPausedOffStage) {
  auto* scene = Scene::create();
  harness.runScene(scene);
  auto* kept = Node::create();
  auto* cleaned = Node::create();
  auto* keptChild = Node::create();
  kept->addChild(keptChild);
  scene->addChild(kept);
  scene->addChild(cleaned);
  // Frames run below while both nodes are outside the tree, so each needs a reference of its own;
  // keptChild is held by its parent.
  kept->retain();
  cleaned->retain();
  kept->runAction(MoveBy::create(1, {100, 0}));
  keptChild->runAction(MoveBy::create(1, {100, 0}));
  int ticks = 0;
  keptChild->schedule([&](float) { ++ticks; }, "tick");
  cleaned->runAction(MoveBy::create(1, {100, 0}));
  // At 100 units per second a quarter of a second moves each node by 25.
  harness.step(0.25);
  EXPECT_EQ(ticks, 1);

  // With false, the actions and timers of the whole subtree stay registered, so the counts below
  // remain 1; with true they are dropped and the count is 0.
  kept->removeFromParent(false);
  cleaned->removeFromParent(true);
  EXPECT_EQ(kept->getNumberOfRunningActions(), 1u);
  EXPECT_EQ(keptChild->getNumberOfRunningActions(), 1u);
  EXPECT_EQ(cleaned->getNumberOfRunningActions(), 0u);
  harness.step(0.25);  // off stage: paused
  EXPECT_FLOAT_EQ(kept->getPositionX(), 25);
  EXPECT_FLOAT_EQ(keptChild->getPositionX(), 25);
  EXPECT_EQ(ticks, 1);

  auto* otherScene = Scene::create();
  harness.runScene(otherScene);  // the old scene exits and is cleaned up; `kept` was moved out first
  otherScene->addChild(kept);
  harness.step(0.25);
  // The move goes on from where it paused, 25 + 25 = 50; it neither starts over nor catches up on
  // the frame spent off stage.
  EXPECT_FLOAT_EQ(kept->getPositionX(), 50);
  EXPECT_FLOAT_EQ(keptChild->getPositionX(), 50);
  EXPECT_EQ(ticks, 2);
  EXPECT_FLOAT_EQ(cleaned->getPositionX(), 25);
  kept->release();
  cleaned->release();
}

TEST_F(NodeTest, ChildLookupsAndRemovalByTagAndName) {
  auto* root = Node::create();
  auto* a = Node::create();
  auto* b = Node::create();
  EXPECT_EQ(a->getTag(), kInvalidTag);
  EXPECT_EQ(a->getUserData(), nullptr);
  // The third argument selects the overload: a number sets the tag, a string sets the name.
  root->addChild(a, 0, 888);
  root->addChild(b, 2, "gm_toast");
  EXPECT_EQ(root->getChildByTag(888), a);
  EXPECT_EQ(root->getChildByName("gm_toast"), b);
  EXPECT_EQ(root->getChildByName(""), nullptr);
  EXPECT_EQ(b->getParent(), root);
  LogCapture capture;
  // Keeps the expected complaints off the console, while the capture still receives them.
  setLogEcho(false);
  root->addChild(a);  // already has a parent: refused, and said so
  root->addChild(nullptr);
  setLogEcho(true);
  // Neither refusal changed the list: no second entry for a and no null child.
  EXPECT_EQ(root->getChildrenCount(), 2u);
  EXPECT_TRUE(capture.contains("already has a parent"));

  root->removeChildByName("gm_toast");
  EXPECT_EQ(b->getParent(), nullptr);
  root->removeChildByTag(888);
  root->removeChildByTag(12345);  // none: nothing happens
  EXPECT_EQ(root->getChildrenCount(), 0u);
}

// One row of inputs with the upright box, in the parent's coordinates, that should enclose the
// scaled and turned content.
struct GeometryCase {
  const char* what;
  Vec2 position, anchor;
  Size size;
  float scaleX, scaleY, rotation;
  Rect box;
};

TEST_F(NodeTest, BoundingBoxInParentSpace) {
  // The anchor is the point that lands on the position. Scaled row: the size is 100 * 2 = 200 by
  // 50 * 0.5 = 25, so the origin is 100 - 0.5 * 200 = 0 and 100 - 0.5 * 25 = 87.5. An anchor
  // outside 0..1 works alike: 0 - 0.22 * 100 = -22 and 0 + 0.08 * 100 = 8.
  const GeometryCase cases[] = {
      {"plain", {10, 20}, {0, 0}, {100, 50}, 1, 1, 0, {10, 20, 100, 50}},
      {"centred", {100, 100}, {0.5f, 0.5f}, {100, 50}, 1, 1, 0, {50, 75, 100, 50}},
      {"anchor outside 0..1", {0, 0}, {0.22f, -0.08f}, {100, 100}, 1, 1, 0, {-22, 8, 100, 100}},
      {"scaled", {100, 100}, {0.5f, 0.5f}, {100, 50}, 2, 0.5f, 0, {0, 87.5f, 200, 25}},
      {"mirrored", {100, 100}, {0, 0}, {100, 50}, -1, 1, 0, {0, 100, 100, 50}},
      {"quarter turn clockwise", {0, 0}, {0, 0}, {100, 50}, 1, 1, 90, {0, -100, 50, 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* n = Node::create();
    n->setPosition(c.position);
    n->setAnchorPoint(c.anchor);
    n->setContentSize(c.size);
    n->setScaleX(c.scaleX);
    n->setScaleY(c.scaleY);
    n->setRotation(c.rotation);
    // Width and height stay positive: the mirrored row spans x from 100 down to 0 and reports
    // origin 0, width 100. A clockwise quarter turn maps (x, y) to (y, -x), so the corner (100,
    // 50) lands on (50, -100).
    Rect box = n->getBoundingBox();
    EXPECT_NEAR(box.origin.x, c.box.origin.x, 1e-3);
    EXPECT_NEAR(box.origin.y, c.box.origin.y, 1e-3);
    EXPECT_NEAR(box.size.width, c.box.size.width, 1e-3);
    EXPECT_NEAR(box.size.height, c.box.size.height, 1e-3);
  }
}

TEST_F(NodeTest, NodeAndWorldSpaceThroughScaledAndTurnedParents) {
  auto* outer = Node::create();
  outer->setPosition(640, 400);
  outer->setRotation(-90);  // a slider's parent turned a quarter anticlockwise
  auto* inner = Node::create();
  // Scales what lies inside `inner`, not its own position, so the 10 set next is not doubled.
  inner->setScale(2);
  inner->setPosition(10, 0);
  auto* leaf = Node::create();
  leaf->setContentSize({40, 20});
  leaf->setAnchorPoint({0.5f, 0.5f});
  outer->addChild(inner);
  inner->addChild(leaf);

  Vec2 world = leaf->convertToWorldSpace({0, 0});
  // leaf (0,0) -> inner (-20,-10) -> scaled (-40,-20) -> +(10,0) = (-30,-20) -> turned -90
  // (anticlockwise): (x, y) -> (-y, x) = (20, -30) -> + (640, 400).
  EXPECT_NEAR(world.x, 660, 1e-3);
  EXPECT_NEAR(world.y, 370, 1e-3);
  Vec2 back = leaf->convertToNodeSpace(world);
  EXPECT_NEAR(back.x, 0, 1e-3);
  EXPECT_NEAR(back.y, 0, 1e-3);
  // The AR variant measures from the anchor, which sits at (20, 10) in the 40 by 20 leaf, so the
  // corner reads 0 - 20 = -20.
  EXPECT_NEAR(leaf->convertToNodeSpaceAR(world).x, -20, 1e-3);

  Touch touch;
  // The touch sits at the world position of the leaf's far corner, so converting it must give (40,
  // 20) back.
  touch.setTouchInfo(0, leaf->convertToWorldSpace({40, 20}));
  Vec2 local = leaf->convertTouchToNodeSpace(&touch);
  EXPECT_NEAR(local.x, 40, 1e-3);
  EXPECT_NEAR(local.y, 20, 1e-3);
}

TEST_F(NodeTest, FlipAngleNarrowsTheXScaleOnly) {
  auto* n = Node::create();
  n->setContentSize({100, 100});
  n->setScaleX(2);
  n->setFlipAngle(60);
  // The flip multiplies the width by its cosine: 100 * 2 * cos 60 = 100.
  EXPECT_NEAR(n->getBoundingBox().size.width, 100, 1e-3);
  // The flip is a factor of its own and leaves the stored scale alone, so angle 0 brings back the
  // full 200 below.
  EXPECT_FLOAT_EQ(n->getScaleX(), 2);
  n->setFlipAngle(0);
  EXPECT_NEAR(n->getBoundingBox().size.width, 200, 1e-3);
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhereEnabled) {
  auto* parent = Node::create();
  auto* child = Node::create();
  auto* grandchild = Node::create();
  parent->addChild(child);
  child->addChild(grandchild);
  parent->setOpacity(128);
  EXPECT_EQ(child->getDisplayedOpacity(), 255);  // off by default

  parent->setCascadeOpacityEnabled(true);
  // Enabling the cascade applies the opacity set earlier, with no second setOpacity() call.
  EXPECT_EQ(child->getDisplayedOpacity(), 128);
  EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);  // the child does not cascade
  child->setCascadeOpacityEnabled(true);
  child->setOpacity(128);
  EXPECT_EQ(child->getOpacity(), 128);
  // Opacities multiply as fractions of 255 in whole numbers: the child shows 128 * 128 / 255 = 64,
  // and the grandchild's own 255 leaves that at 64.
  EXPECT_EQ(grandchild->getDisplayedOpacity(), 128 * 128 / 255);

  auto* late = Node::create();
  child->addChild(late);
  // A node takes on the cascade when it joins, not only when a value changes later.
  EXPECT_EQ(late->getDisplayedOpacity(), child->getDisplayedOpacity());

  parent->setCascadeColorEnabled(true);
  parent->setColor({255, 0, 128});
  child->setColor({128, 255, 255});
  // Each channel multiplies separately: 255 * 128 / 255 = 128, 0 * 255 / 255 = 0 and 128 * 255 /
  // 255 = 128.
  EXPECT_EQ(child->getDisplayedColor(), (Color3B{128, 0, 128}));
  parent->setColor(Color3B::WHITE);
  // The child's own colour is kept apart from the displayed one, so a white parent brings it back
  // in full.
  EXPECT_EQ(child->getDisplayedColor(), (Color3B{128, 255, 255}));
}

}  // namespace
}  // namespace engine
