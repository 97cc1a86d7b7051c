#pragma once

// The "#" lists the tables receive: card ids of a hand or a play, or the user ids of a deal.

#include <string>
#include <vector>

namespace GMCardList {

// The pieces of a "#" list, in order; empty pieces (an empty list, "1##2") are left out.
std::vector<std::string> pieces(const std::string& text);
// The card ids of a "#" list, in order; a piece that is no card id (1..52) is left out.
std::vector<int> ids(const std::string& text);

}  // namespace GMCardList
