#pragma once

// The Lieng table as drawn, apart from the seats and controls: the room and the felt, the stake
// frame of each place, the waiting text and the countdown, the centre pot and its chips, the
// action badges, the points of a hand and the winner's light. It adds its nodes straight to the
// table (tests and screenshots find them there) and decides nothing.

#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine
class GMFrameBet;

class GMLiengView {
 public:
  explicit GMLiengView(engine::Node* table) : table_(table) {}
  ~GMLiengView();
  GMLiengView(const GMLiengView&) = delete;
  GMLiengView& operator=(const GMLiengView&) = delete;

  void buildFelt(const std::string& zone, const engine::Vec2& centre);
  void addFrame(int place, const engine::Vec2& at);
  void buildTexts(const std::string& waiting, float width);
  void buildPot(float width);

  void showStake(int place, double amount);
  void clearFrames();

  // The waiting text runs its dots over `base` until hidden.
  void showWait(bool show, const std::string& base);
  // The countdown runs `seconds` after `delay`, then hides itself and the waiting text.
  void showCountdown(bool show, int seconds, float delay);

  void showPot(bool show);
  // The pot label counts from what it showed to `amount` in five steps.
  void countPot(double amount);
  void blankPot();

  void chipsIn(const engine::Vec2& from, int count);
  // The pot's chips fly to `to`, or go without a place.
  void chipsOut(const engine::Vec2* to);
  void clearChips();

  void showBadge(const engine::Vec2& at, int type);
  void clearBadges();
  void showPoint(const engine::Vec2& at, int point);
  void showWinLight(const engine::Vec2& at);

  const std::vector<GMFrameBet*>& frames() const { return frames_; }
  const std::vector<engine::Sprite*>& chips() const { return chips_; }
  const std::vector<engine::Node*>& keptBadges() const { return keptBadges_; }
  double potShown() const { return potShown_; }
  engine::Label* waitLabel() const { return waitLabel_; }
  engine::Label* potLabel() const { return potLabel_; }
  engine::Sprite* potFrame() const { return potFrame_; }

 private:
  engine::Node* table_;
  std::vector<GMFrameBet*> frames_;  // retained
  std::vector<engine::Sprite*> chips_;
  std::vector<engine::Node*> keptBadges_;
  engine::Label* waitLabel_ = nullptr;
  engine::Label* countdown_ = nullptr;
  engine::Sprite* potFrame_ = nullptr;
  engine::Label* potLabel_ = nullptr;
  double potShown_ = 0;  // the amount the pot label counts from
  unsigned chipSeed_ = 1;
};
