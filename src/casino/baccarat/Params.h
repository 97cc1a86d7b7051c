#pragma once

namespace baccarat {

// Process-wide doubles of my user id and the banker seat's user id (-1 when none).
struct Params {
  static double lMyId;
  static double lHostId;
};

}  // namespace baccarat
