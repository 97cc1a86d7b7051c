#pragma once

namespace xocdia {

// Process-wide doubles of my user id and the host's user id (-1 when the table has none).
struct Params {
  static double myUserId;
  static double lHostId;
};

}  // namespace xocdia
