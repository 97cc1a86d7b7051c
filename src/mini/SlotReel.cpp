/*
 * Moves one reel a row at a time and picks the symbols of its last turn; rows_[k] and symbols_[k]
 * belong to sprite k.
 */
#include "mini/SlotReel.h"

namespace SlotReel {

Reel::Reel(int sprites, int visible) : visible_(visible), rows_(static_cast<size_t>(sprites)), symbols_(rows_.size(), 1) {
  for (int k = 0; k < sprites; ++k) rows_[static_cast<size_t>(k)] = k;
}

std::vector<int> Reel::step(int target, const std::vector<int>& result, const std::function<int()>& random) {
  std::vector<int> wrapped;
  stepInto(target, result, random, wrapped);
  return wrapped;
}

void Reel::stepInto(int target, const std::vector<int>& result, const std::function<int()>& random, std::vector<int>& wrapped) {
  wrapped.clear();
  const int top = sprites() - 1;
  const int firstShown = sprites() - visible_;
  for (int k = 0; k < sprites(); ++k) {
    int& row = rows_[static_cast<size_t>(k)];
    if (--row >= 0) continue;
    row = top;
    wrapped.push_back(k);
    if (counter_ == target - 1) {
      // With five sprites and three visible, firstShown is 2: sprites 2, 3 and 4 take results 0, 1
      // and 2, the others a random symbol.
      const int shown = k - firstShown;
      symbols_[static_cast<size_t>(k)] =
          shown >= 0 && static_cast<size_t>(shown) < result.size() ? result[static_cast<size_t>(shown)] : random();
    }
    // Raised after the symbol is chosen: at target 8, sprite 0 wraps at count 7 within the last
    // turn, and only then ends it.
    if (k == 0) ++counter_;
  }
}

bool Reel::placesResultNext(int target) const {
  return counter_ == target - 1 && rows_[static_cast<size_t>(sprites() - visible_)] == 0;
}

// Compares floats exactly, so both points must lie on the grid.
float getLineRotation(float, float ay, float, float by, float step) {
  const float dy = by - ay;
  if (dy == 2 * step) return -64;
  if (dy == step) return -45;
  if (dy == -2 * step) return 64;
  if (dy == -step) return 45;
  return 0;
}

}  // namespace SlotReel
