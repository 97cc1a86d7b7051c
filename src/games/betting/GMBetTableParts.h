#pragma once

// Parts every betting table draws alike: the centre pot (money plate, chip and amount) and the
// big outlined notice text. Made hidden and not yet added; the table places them.

#include <string>

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace GMBetTableParts {

struct PotBox {
  engine::Sprite* frame = nullptr;
  engine::Label* label = nullptr;  // named "txt_total_pot"
};
PotBox makePotBox(const std::string& shown);

engine::Label* makeNotice(const std::string& shown, float size);

}  // namespace GMBetTableParts
