#include "games/bacay/GMBaCayLayout.h"

#include <algorithm>

namespace GMBaCayLayout {

const std::array<Place, kPlaces>& places() {
  static const std::array<Place, kPlaces> table = {{
      {{640, 120}, {585, 190}, {590, 245}, {640, 280}},
      {{930, 120}, {960, 175}, {970, 215}, {880, 250}},
      {{1130, 280}, {1055, 335}, {1065, 375}, {995, 334}},
      {{1110, 540}, {1030, 590}, {1030, 633}, {960, 510}},
      {{800, 700}, {855, 700}, {865, 620}, {790, 550}},
      {{465, 700}, {515, 700}, {525, 620}, {460, 550}},
      {{170, 540}, {200, 600}, {200, 640}, {300, 510}},
      {{150, 280}, {180, 340}, {180, 380}, {323, 334}},
      {{345, 120}, {375, 175}, {375, 215}, {390, 250}},
  }};
  return table;
}

std::vector<int> seatOrder(const std::vector<Seated>& seated, bool haveSeat) {
  std::vector<int> order;
  for (int i = 0; i < static_cast<int>(seated.size()); ++i) order.push_back(i);
  auto me = std::find_if(order.begin(), order.end(), [&](int i) { return seated[i].me; });
  bool mePlaying = false;
  if (haveSeat && me != order.end()) {
    mePlaying = seated[*me].playing;
    std::rotate(order.begin(), me, order.end());
  }
  if (order.size() < 3) return order;
  std::vector<int> onlookers;
  std::vector<int> rest;
  for (int i : order) (seated[i].playing || seated[i].me ? rest : onlookers).push_back(i);
  if (onlookers.empty()) return rest;
  if (rest.size() == 2 && (mePlaying || !haveSeat)) {
    rest.insert(rest.begin() + 1, onlookers.front());
    rest.insert(rest.end(), onlookers.begin() + 1, onlookers.end());
  } else {
    rest.insert(rest.end(), onlookers.begin(), onlookers.end());
  }
  return rest;
}

PointFace pointFace(int points) {
  if (points >= 1 && points <= 10) return {PointFace::Label, {}};
  switch (points) {
    case 11: return {PointFace::Image, "lieng_atro.png"};
    case 12: return {PointFace::Image, "lieng_sap.png"};
    case 13: return {PointFace::Image, "lieng_vay.png"};
    default: return {};
  }
}

engine::Vec2 pointPosition(int place) {
  if (place < 0 || place >= kPlaces) place = 0;
  engine::Vec2 at = places()[place].point;
  return {at.x + (place == 0 ? 42.f : 27.f), at.y + 15.f};
}

}  // namespace GMBaCayLayout
