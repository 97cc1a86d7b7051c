#pragma once

// Parts the betting tables draw alike: the centre pot (money plate, chip and amount) and the big
// outlined notice text, made hidden and not yet added (the table places them); the room and felt.

#include <functional>
#include <string>

#include "engine/base/Types.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace GMBetTableParts {

struct PotBox {
  engine::Sprite* frame = nullptr;
  engine::Label* label = nullptr;  // named "txt_total_pot"
};
PotBox makePotBox(const std::string& shown);

engine::Label* makeNotice(const std::string& shown, float size);

// The notice shown runs its dots over `base` ("", ".", "..", "...", half a second each) until
// hidden; one already shown runs on. `onBare` runs each time the bare text comes round.
void showDots(engine::Label* label, bool show, const std::string& base, std::function<void()> onBare = nullptr);

// The room behind the table and the felt at `tableAt`, with the dealer and the zone's name in its
// middle, added to `table` under everything else.
void addFelt(engine::Node* table, const engine::Vec2& centre, const engine::Vec2& tableAt, const std::string& zone);

}  // namespace GMBetTableParts
