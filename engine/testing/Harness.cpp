/*
 * Stands in for the main loop, the clock and the input devices of a test, working through the
 * shared Director. Frames run only in step(), which moves the virtual time and the manual wall
 * clock before it calls the director's main loop; advance() and drag() get their frames from it.
 * Touches, keys and text go straight to the director's event dispatcher and run no frame
 * themselves. Look-ups start at the given root, or at the running scene when it is null.
 */
#include "engine/testing/Harness.h"

#include <cmath>
#include <cstdlib>

#include "engine/base/WallClock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

Harness::Harness() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Director::getInstance()->reset();
  WallClock::setManual(kWallClockStart);
}

// The director and the wall clock setting outlive this object, so both are put back here.
Harness::~Harness() {
  Director::getInstance()->reset();
  WallClock::useReal();
}

Director& Harness::director() { return *Director::getInstance(); }

void Harness::runScene(Scene* scene) {
  director().runWithScene(scene);
  director().applyPendingScene();
}

Scene* Harness::runningScene() const { return Director::getInstance()->getRunningScene(); }

void Harness::step(double dt) {
  // A negative dt becomes a frame of zero length: it is still counted and the main loop still
  // runs.
  if (dt < 0) dt = 0;
  time_ += dt;
  ++frames_;
  // The wall clock follows the virtual one, whole milliseconds, the fractions carried.
  wallRemainderMs_ += dt * 1000.0;
  // Three frames of 1/60 s move the wall clock 16, 17 and 17 ms, carrying 0.67, 0.33 and 0, which
  // makes 50 ms. The 1e-9 lets a sum that rounding left just under a whole number count as that
  // number.
  double whole = std::floor(wallRemainderMs_ + 1e-9);
  if (whole > 0) {
    WallClock::advanceManual(static_cast<uint64_t>(whole));
    wallRemainderMs_ -= whole;
  }
  Director::getInstance()->mainLoop(static_cast<float>(dt));
}

void Harness::advance(double seconds) {
  if (seconds <= 0) return;
  // 0.04 s is 2.4 frames, so two full frames run and the remaining 0.0067 s becomes a third. The
  // small tolerances here and below keep rounding from dropping a full frame or adding an empty
  // one.
  auto frames = static_cast<long long>(std::floor(seconds / kFrame + 1e-9));
  for (long long i = 0; i < frames; ++i) step(kFrame);
  double rest = seconds - static_cast<double>(frames) * kFrame;
  if (rest > 1e-9) step(rest);
}

void Harness::setWallClock(uint64_t millis) {
  // Drops the carried fraction so that the next step counts from exactly this reading; time() is
  // unaffected.
  wallRemainderMs_ = 0;
  WallClock::setManual(millis);
}

uint64_t Harness::wallClock() const { return WallClock::nowMillis(); }

static EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

void Harness::touchDown(float x, float y) { dispatcher()->touchBegan(0, {x, y}); }
void Harness::touchMove(float x, float y) { dispatcher()->touchMoved(0, {x, y}); }
void Harness::touchUp(float x, float y) { dispatcher()->touchEnded(0, {x, y}); }
void Harness::touchCancel() { dispatcher()->touchCancelled(0); }

void Harness::tap(float x, float y) {
  touchDown(x, y);
  touchUp(x, y);
}

void Harness::drag(const Vec2& from, const Vec2& to, int steps, bool framePerMove) {
  touchDown(from);
  if (steps < 1) steps = 1;
  for (int i = 1; i <= steps; ++i) {
    // Four steps from x 0 to x 100 move to 25, 50, 75 and 100, so the last move is already at the
    // end point.
    float f = static_cast<float>(i) / static_cast<float>(steps);
    touchMove(from + (to - from) * f);
    if (framePerMove) step();
  }
  touchUp(to);
}

void Harness::pressKey(EventKeyboard::KeyCode code) {
  keyDown(code);
  keyUp(code);
}

void Harness::keyDown(EventKeyboard::KeyCode code) { dispatcher()->keyPressed(code); }
void Harness::keyUp(EventKeyboard::KeyCode code) { dispatcher()->keyReleased(code); }
void Harness::typeText(const std::string& utf8) { dispatcher()->textInput(utf8); }

Node* Harness::rootOr(Node* root) const {
  return root ? root : static_cast<Node*>(Director::getInstance()->getRunningScene());
}

namespace {
Node* findFirst(Node* node, const std::function<bool(Node*)>& predicate) {
  if (predicate(node)) return node;
  for (Node* child : node->getChildren())
    if (Node* found = findFirst(child, predicate)) return found;
  return nullptr;
}

// Goes on below a match, so nested matches are listed too, each parent before its descendants.
void findAll(Node* node, const std::function<bool(Node*)>& predicate, std::vector<Node*>& out) {
  if (predicate(node)) out.push_back(node);
  for (Node* child : node->getChildren()) findAll(child, predicate, out);
}
}  // namespace

Node* Harness::findIf(const std::function<bool(Node*)>& predicate, Node* root) const {
  Node* start = rootOr(root);
  return start ? findFirst(start, predicate) : nullptr;
}

std::vector<Node*> Harness::findAllIf(const std::function<bool(Node*)>& predicate, Node* root) const {
  std::vector<Node*> out;
  if (Node* start = rootOr(root)) findAll(start, predicate, out);
  return out;
}

Node* Harness::findByName(const std::string& name, Node* root) const {
  return findIf([&](Node* n) { return n->getName() == name; }, root);
}

Node* Harness::findByTag(int tag, Node* root) const {
  return findIf([&](Node* n) { return n->getTag() == tag; }, root);
}

// The root's own name is not part of the path. Empty parts are skipped, so "a//b/" finds the same
// node as "a/b" and an empty path gives the root; a part without a matching child ends the walk
// with null.
Node* Harness::findByPath(const std::string& path, Node* root) const {
  Node* node = rootOr(root);
  size_t start = 0;
  while (node && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (!part.empty()) node = node->getChildByName(part);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return node;
}

}  // namespace engine
