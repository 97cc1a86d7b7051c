#pragma once

// Kind of an instant win (U). The table sends the number unchanged in its lay-down request.
enum class GMGMUuType2 : int {
  None = 0,
  U = 1,
  UManyTaken = 11,  // won while holding more than two taken cards
};

// Result of the instant-win check: the kind and the leftover card that goes to the discards with
// the win (its id; 0 when there is none, which is also what the request carries then).
class GMUuData2 {
 public:
  GMUuData2() = default;
  GMUuData2(GMGMUuType2 type, int card) : uType_(type), card_(card) {}

  GMGMUuType2 getUType() const { return uType_; }
  void setUType(GMGMUuType2 type) { uType_ = type; }
  int getCard() const { return card_; }
  void setCard(int id) { card_ = id; }

 private:
  GMGMUuType2 uType_ = GMGMUuType2::None;
  int card_ = 0;
};
