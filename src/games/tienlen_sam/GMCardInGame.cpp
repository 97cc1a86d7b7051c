/*
 * Plugs the Sam card scale and the Sam picker into the base hand through its virtual hooks;
 * dealing, tapping and playing run in the base class.
 */
#include "games/tienlen_sam/GMCardInGame.h"

#include <new>

#include "games/tienlen_sam/GMSamCard.h"
#include "games/tienlen_sam/GMSamHandPicker.h"

GMCardInGame* GMCardInGame::create() {
  auto* hand = new (std::nothrow) GMCardInGame();
  return engine::autoreleaseOrDelete(hand, hand && hand->init());
}

void GMCardInGame::setPoolCard(GMSamCard* card, int id) { card->setIndexHidenSam(id); }

std::unique_ptr<GMHandPicker> GMCardInGame::makePicker() const { return std::make_unique<GMSamHandPicker>(); }
