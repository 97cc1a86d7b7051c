/*
 * Keeps the picture and the rule numbers of one card in step: each index setter fills the numbers
 * through GMSamCardValue, then hands the same id to the sprite base, and an id that fails
 * GMCardId::isValid() changes neither.
 */
#include "games/tienlen_sam/GMSamCard.h"

#include <new>

#include "core/GMCardId.h"

GMSamCard* GMSamCard::create() {
  // The nothrow new may give null, hence the test before init().
  auto* card = new (std::nothrow) GMSamCard();
  return engine::autoreleaseOrDelete(card, card && card->init());
}

bool GMSamCard::init() {
  if (!GMCard::init()) return false;
  setIsDim(false);
  setClicked(false);
  return true;
}

void GMSamCard::reset() {
  GMCard::reset();
  setClicked(false);
}

void GMSamCard::setDimCard(bool dim) {
  enableShadown(dim);
  setIsDim(dim);
}

void GMSamCard::setIndexTL(int id) {
  if (!GMCardId::isValid(id)) return;
  GMSamCardValue::setIndexTL(id);
  setIndex_Swicth_TEP_BICH(id);
}

void GMSamCard::setIndexHidenTL(int id) {
  if (!GMCardId::isValid(id)) return;
  GMSamCardValue::setIndexHidenTL(id);
  setIndexHidden_Swicth_TEP_BICH(id);
}

void GMSamCard::setIndexHidenSam(int id) {
  if (!GMCardId::isValid(id)) return;
  GMSamCardValue::setIndexHidenSam(id);
  setIndexHidden_Swicth_TEP_BICH(id);
}
