#pragma once

// The Tien Len and Sam tables' passing pictures: the banners of special plays, passes and
// results, the money that floats up from a seat and the bouncing hints over the buttons. Each
// is added to the table, plays once and goes; the scene decides what to show and where.

#include <string>

#include "engine/base/Types.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class GMTienLenView {
 public:
  explicit GMTienLenView(engine::Node* table) : table_(table) {}

  // A special play's banner at the centre, with a turning light.
  void specialPlay(const std::string& frame) const;
  // The pass banner on its plate at `at`.
  void pass(const engine::Vec2& at) const;
  // A money change floating up beside a seat at `seatAt`, to its right for the left-hand places.
  void money(const engine::Vec2& seatAt, bool leftSide, double amount) const;
  // A result banner: a turning light behind a win, a plate behind the others, kept on the screen
  // edge. False when its picture is missing.
  bool result(const std::string& frame, bool light, const engine::Vec2& at) const;
  // The instant-win banner at `scale`.
  void instantWin(float scale, const engine::Vec2& at) const;
  static constexpr float kArrowLift = 30;
  // An arrow bouncing kArrowLift above `over` for as long as it shows.
  static void bounce(engine::Sprite* arrow, const engine::Vec2& over, bool show);
  // A sheet sprite named after its frame.
  static engine::Sprite* sheetSprite(const std::string& key, const std::string& frame);

 private:
  engine::Node* table_;
};
