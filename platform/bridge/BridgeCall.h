#pragma once

#include <string>
#include <vector>

namespace platform {

// One call that reached a bridge, for tests and logs: the method name and its arguments as text.
struct BridgeCall {
  std::string method;
  std::vector<std::string> args;
  bool operator==(const BridgeCall& other) const { return method == other.method && args == other.args; }
};

}  // namespace platform
