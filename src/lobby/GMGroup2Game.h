#pragma once

// One column of the game selection: two game tiles, one above the other, each reporting its row
// of the game table when tapped.

#include <functional>

#include "ui/GMImageViewFrame.h"

class GMButtonFrame;

class GMGroup2Game : public GMImageViewFrame {
 public:
  static GMGroup2Game* create();

  virtual std::function<void(int)> getCallbackGoGame() const { return callbackGoGame_; }
  virtual void setCallbackGoGame(std::function<void(int)> callback) { callbackGoGame_ = std::move(callback); }

  // Rows of the game table; a row outside the table leaves its slot empty.
  bool initWith2Game(int indexTop, int indexBottom);

  // The tile of a slot, or null when the slot is empty.
  GMButtonFrame* getTopButton() const { return top_; }
  GMButtonFrame* getBottomButton() const { return bottom_; }

 protected:
  GMGroup2Game() = default;

 private:
  GMButtonFrame* addGame(int index, float y);

  std::function<void(int)> callbackGoGame_;
  GMButtonFrame* top_ = nullptr;
  GMButtonFrame* bottom_ = nullptr;
};
