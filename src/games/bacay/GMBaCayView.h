#pragma once

// The Ba Cay table as drawn, apart from the seats and buttons: the waiting text and the betting
// countdown, the stake frame of each place, the centre pot, the chips flying in and out, the
// backing markers, the chicken-pot winner and the points of a hand. It adds its nodes straight to
// the table (tests and screenshots find them there) and decides nothing.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine
class GMFrameBet;

class GMBaCayView {
 public:
  explicit GMBaCayView(engine::Node* table) : table_(table) {}
  ~GMBaCayView();
  GMBaCayView(const GMBaCayView&) = delete;
  GMBaCayView& operator=(const GMBaCayView&) = delete;

  // Built in the table's order: the texts, then (after the seats) the frames, then the pot.
  void buildTexts(const std::string& waiting);
  void buildFrames();
  void buildPot();

  GMFrameBet* frame(int place) const;
  void showStake(int place, double amount);
  void clearFrames();

  void showWait(bool show, const std::string& text);
  // The countdown runs `seconds` after `delay`, then hides and calls `done`.
  void showCountdown(bool show, int seconds, float delay, std::function<void()> done);

  void showPot(bool show);
  // The pot label counts up (or down) to `amount` in a few steps.
  void countPot(double amount);
  void clearPot();

  void chipsIn(const engine::Vec2& from);
  // The pot's chips fly to `to`; `mine` rings the money sound for each. Without a place they go.
  void chipsOut(const engine::Vec2* to, bool mine);
  void clearChips();

  void markKeCua(const engine::Vec2& at);
  void clearKeCuaMarkers();
  void showAnGa(const engine::Vec2& at);
  void showPoint(int place, int points);

  const std::vector<GMFrameBet*>& frames() const { return frames_; }
  engine::Label* waitLabel() const { return waitLabel_; }
  engine::Label* countdown() const { return countdown_; }
  engine::Label* potLabel() const { return potLabel_; }
  engine::Sprite* potBackground() const { return potBackground_; }
  const std::vector<engine::Sprite*>& chips() const { return chips_; }
  const std::vector<engine::Sprite*>& keCuaMarkers() const { return keCuaMarkers_; }
  double potShown() const { return potShown_; }

 private:
  engine::Node* table_;
  std::vector<GMFrameBet*> frames_;  // retained
  std::vector<engine::Sprite*> chips_;
  std::vector<engine::Sprite*> keCuaMarkers_;
  engine::Label* waitLabel_ = nullptr;
  engine::Label* countdown_ = nullptr;
  engine::Sprite* potBackground_ = nullptr;
  engine::Label* potLabel_ = nullptr;
  double potShown_ = 0;  // what the pot label shows, whatever its size
};
