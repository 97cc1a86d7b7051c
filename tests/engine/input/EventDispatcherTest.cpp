/*
 * Drives simulated touches and keys through the harness and compares the handler calls with the
 * expected order. The fixture runs a new scene for each test; box adds screen-sized nodes to it,
 * and listen attaches a listener that writes its name and the touch phase to the shared log. With
 * these the tests pin down draw order, visibility, claiming and swallowing, nodes that leave in
 * mid-touch, fixed priorities, and how keys are shared between listeners and a focused text field.
 */
#include "engine/input/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/TextInputTarget.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

class EventDispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = Scene::create();
    harness.runScene(scene);
  }

  // A full-screen node whose listener logs its phases and claims when told to.
  EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claim, bool swallow) {
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(swallow);
    // The handlers copy name and claim but reach the log through this, so they may run only while
    // the fixture lives.
    l->onTouchBegan = [this, name, claim](Touch*, Event*) {
      log.push_back(name + " began");
      return claim;
    };
    l->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + " moved"); };
    l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + " ended"); };
    l->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + " cancelled"); };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
    return l;
  }
  Node* box(Node* parent, int z = 0) {
    // Once the pool has drained, the parent's reference is what keeps the node, so a later
    // removeFromParent can destroy it.
    auto* n = Node::create();
    n->setContentSize({1280, 800});
    parent->addChild(n, z);
    return n;
  }
  EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

  // Declared before harness and therefore destroyed after it: a handler called while the harness
  // shuts down would still find the log.
  std::vector<std::string> log;
  Harness harness;
  Scene* scene = nullptr;
};

TEST_F(EventDispatcherTest, TopmostInDrawOrderFirstAndTheScenesOwnListenerLast) {
  listen(scene, "scene", false, false);
  Node* low = box(scene, 0);
  Node* high = box(scene, 5);
  Node* later = box(scene, 0);  // equal z, added later: above `low`
  Node* behind = box(high, -1);  // negative z: behind its parent's picture
  Node* onTop = box(high, 1);
  for (auto [node, name] : std::vector<std::pair<Node*, std::string>>{
           {low, "low"}, {high, "high"}, {later, "later"}, {behind, "behind"}, {onTop, "onTop"}})
    listen(node, name, false, false);
  // No listener claims the touch, so a single tap visits them all and the log shows the whole
  // dispatch order.
  harness.tap(10, 10);
  // The order is drawing reversed: high's subtree comes before later and low because of its z of
  // 5, and within it the child at z 1 precedes high while the child at z -1 follows.
  EXPECT_EQ(log, (std::vector<std::string>{"onTop began", "high began", "behind began", "later began",
                                           "low began", "scene began"}));
  // A z change takes effect for the next touch.
  log.clear();
  low->setLocalZOrder(10);
  harness.tap(10, 10);
  EXPECT_EQ(log.front(), "low began");
}

TEST_F(EventDispatcherTest, VisibilityDecidesNeverOpacity) {
  Node* under = box(scene);
  Node* ghost = box(scene);
  Node* hiddenParent = box(scene);
  Node* inHidden = box(hiddenParent);
  // under claims and swallows, and inHidden would do the same from above it. If the hidden box
  // were asked at all, under would be missing from the log.
  listen(under, "under", true, true);
  listen(ghost, "ghost", false, false);
  listen(inHidden, "inHidden", true, true);
  ghost->setOpacity(0);
  hiddenParent->setVisible(false);
  harness.tap(10, 10);
  // The hidden subtree lets the touch pass; the invisible-by-opacity box still sees it.
  EXPECT_EQ(log, (std::vector<std::string>{"ghost began", "under began", "under ended"}));

  log.clear();
  hiddenParent->setVisible(true);
  ghost->setVisible(false);
  harness.tap(10, 10);
  // inHidden is now the topmost box and swallows the touch, so under hears nothing this time.
  EXPECT_EQ(log, (std::vector<std::string>{"inHidden began", "inHidden ended"}));
}

TEST_F(EventDispatcherTest, SwallowStopsAClaimWithoutSwallowLetsListenersBeneathClaimToo) {
  struct Case {
    const char* what;
    bool topClaims, topSwallows;
    std::vector<std::string> expected;
  };
  // A listener that refuses in began gets no later phase of that touch, and its swallow flag then
  // has no effect: in the first case top logs one line although it is set to swallow. In the last
  // case both claim, and each phase goes to top before bottom.
  const std::vector<Case> cases = {
      {"refusal passes on", false, true,
       {"top began", "bottom began", "bottom moved", "bottom ended"}},
      {"claim and swallow stops", true, true, {"top began", "top moved", "top ended"}},
      {"claim alone shares", true, false,
       {"top began", "bottom began", "top moved", "bottom moved", "top ended", "bottom ended"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one scene and one log, so listeners and log are cleared here and the boxes
    // are detached at the end of the loop body. Anything left over would add lines to the next
    // case.
    dispatcher()->removeAllEventListeners();
    log.clear();
    Node* bottom = box(scene);
    Node* top = box(scene);
    listen(bottom, "bottom", true, true);
    listen(top, "top", c.topClaims, c.topSwallows);
    // With 1 as the last argument, a claimant logs a single moved line.
    harness.drag({10, 10}, {20, 20}, 1);
    EXPECT_EQ(log, c.expected);
    bottom->removeFromParent();
    top->removeFromParent();
  }
}

TEST_F(EventDispatcherTest, OffStageListenersGetNothing) {
  auto* loose = Node::create();
  listen(loose, "loose", true, true);
  Node* removed = box(scene);
  listen(removed, "removed", true, true);
  // Keeps the node alive while it has no parent, through the tap below and until it is added
  // again. The release at the end balances it.
  removed->retain();
  removed->removeFromParent();
  harness.tap(10, 10);
  EXPECT_TRUE(log.empty());
  scene->addChild(removed);  // back on stage: its listener works again
  harness.tap(10, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"removed began", "removed ended"}));
  removed->release();
}

TEST_F(EventDispatcherTest, TouchCarriesStartPreviousAndDeltaInDesignCoordinates) {
  Node* n = box(scene);
  std::vector<Vec2> seen;
  auto* l = EventListenerTouchOneByOne::create();
  l->onTouchBegan = [&](Touch* t, Event* e) {
    EXPECT_EQ(e->getCurrentTarget(), n);
    seen.push_back(t->getLocation());
    return true;
  };
  // Reached only because the began handler returned true and so claimed the touch.
  l->onTouchMoved = [&](Touch* t, Event*) {
    seen.push_back(t->getPreviousLocation());
    seen.push_back(t->getDelta());
  };
  l->onTouchEnded = [&](Touch* t, Event*) {
    seen.push_back(t->getStartLocation());
    seen.push_back(t->getLocation());
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(l, n);
  harness.touchDown(100, 200);
  harness.touchMove(110, 190);
  harness.touchUp(130, 150);
  // In order: where the touch began; the move's previous location and delta, (110 - 100, 190 -
  // 200) = (10, -10); then, at release, the start, which the move left unchanged, and the final
  // location.
  EXPECT_EQ(seen, (std::vector<Vec2>{{100, 200}, {100, 200}, {10, -10}, {100, 200}, {130, 150}}));
  EXPECT_FALSE(dispatcher()->isTouchDown(0));
}

TEST_F(EventDispatcherTest, AListenerWhoseNodeDiesMidTouchIsForgotten) {
  Node* doomed = box(scene);
  Node* below = box(scene, -1);
  listen(below, "below", true, false);
  auto* l = listen(doomed, "doomed", true, false);
  // Only began is replaced. The moved and ended handlers from listen stay in place, so any call to
  // them after the node has gone would show up in the log.
  l->onTouchBegan = [&](Touch*, Event*) {
    log.push_back("doomed began");
    return true;
  };
  harness.touchDown(5, 5);
  // Neither listener swallows, so both have claimed touch 0 before one of them disappears.
  EXPECT_EQ(dispatcher()->claimantsOf(0).size(), 2u);
  doomed->removeFromParent();  // the last reference: the node and its listener go
  harness.step();
  harness.touchMove(6, 6);
  harness.touchUp(6, 6);
  EXPECT_EQ(log, (std::vector<std::string>{"doomed began", "below began", "below moved", "below ended"}));
}

TEST_F(EventDispatcherTest, ABeganHandlerMayRemoveListenersAndNodes) {
  Node* a = box(scene);
  Node* b = box(scene);
  listen(a, "a", true, true);
  auto* lb = listen(b, "b", false, false);
  // b was added last and is asked first, so both nodes are removed while the touch is still being
  // handed round. b then refuses it, which would normally pass it on to a; the single log line
  // shows that a's removal counts at once.
  lb->onTouchBegan = [&](Touch*, Event*) {
    log.push_back("b began");
    a->removeFromParent();
    b->removeFromParent();
    return false;
  };
  harness.tap(1, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"b began"}));
}

TEST_F(EventDispatcherTest, FixedPrioritiesAroundTheSceneGraph) {
  listen(box(scene), "graph", false, false);
  // Registered out of order on purpose: a negative priority runs before the scene graph and a
  // positive one after it, whichever was added first.
  for (int p : {5, -5, 0}) {
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [this, p](Touch*, Event*) {
      log.push_back("fixed " + std::to_string(p));
      return false;
    };
    dispatcher()->addEventListenerWithFixedPriority(l, p);  // 0 is refused
  }
  harness.tap(1, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"fixed -5", "graph began", "fixed 5"}));
}

// A text target that records what it is given and edits its text on backspace, so a test can tell
// which keys were routed to it.
struct Field : TextInputTarget {
  std::string text;
  std::vector<KeyCode> keys;
  bool lost = false;
  void onTextInput(const std::string& utf8) override { text += utf8; }
  bool onTextKey(KeyCode code) override {
    keys.push_back(code);
    if (code == KeyCode::KEY_BACKSPACE && !text.empty()) text.pop_back();
    return true;
  }
  void onTextFocusLost() override { lost = true; }
};

TEST_F(EventDispatcherTest, KeysReachListenersAndTextGoesToTheFocusedField) {
  std::vector<int> released;
  auto* keys = EventListenerKeyboard::create();
  keys->onKeyReleased = [&](KeyCode code, Event*) { released.push_back(static_cast<int>(code)); };
  Node* hidden = box(scene);
  hidden->setVisible(false);  // keys do not look at visibility
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, hidden);
  harness.pressBack();
  harness.pressKey(KeyCode::KEY_A);
  EXPECT_EQ(released, (std::vector<int>{6, static_cast<int>(KeyCode::KEY_A)}));
  EXPECT_EQ(KeyCode::KEY_ESCAPE, KeyCode::KEY_BACK);

  Field field;
  dispatcher()->setTextInputTarget(&field);
  harness.typeText("Tiến");
  harness.pressKey(KeyCode::KEY_BACKSPACE);
  harness.pressBack();
  // Backspace removes the one-byte n and leaves the multi-byte ế before it whole.
  EXPECT_EQ(field.text, "Tiế");
  // The back key is missing here although the field had the focus: it went to the key listener
  // instead.
  EXPECT_EQ(field.keys, (std::vector<KeyCode>{KeyCode::KEY_BACKSPACE}));
  EXPECT_EQ(released.back(), 6);  // the back key still reaches the scene
  // field is a local that the dispatcher knows by address, so the focus is cleared before it goes
  // out of scope. Clearing it also brings the focus-lost callback checked below.
  dispatcher()->setTextInputTarget(nullptr);
  EXPECT_TRUE(field.lost);
}

}  // namespace
}  // namespace engine
