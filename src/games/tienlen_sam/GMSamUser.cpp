/*
 * Adds a declarer's mark, a jumping count and rebuilt played cards to the Tien Len seat. showSam
 * sets the mark's visibility and the declared flag together, and the end-of-hand reset clears
 * both. The played cards are rebuilt in afterObserverReset, which the base seat calls right after
 * it has emptied its pool.
 */
#include "games/tienlen_sam/GMSamUser.h"

#include "net/GMCardList.h"

#include <algorithm>
#include <new>
#include <string>

#include "core/GMCardId.h"
#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "games/tienlen_sam/GMSamCard.h"

GMSamUser* GMSamUser::create() {
  auto* seat = new (std::nothrow) GMSamUser();
  return engine::autoreleaseOrDelete(seat, seat && seat->init());
}

bool GMSamUser::init() {
  if (!GMTLUser::init()) return false;
  samMark_ = GMImageManager::getInstance()->sprite(kKeySam, "sam_ic.png");
  // An empty sprite stands in for a frame the sheet does not give, so the set-up below has a node
  // to work on.
  if (!samMark_) samMark_ = engine::Sprite::create();
  samMark_->setName("sam_ic.png");
  samMark_->setPosition(getContentSize().width - 20, 40);
  samMark_->setVisible(false);
  samMark_->setScale(0.8f);
  addChild(samMark_, 999);
  isBaoSam_ = false;
  return true;
}

void GMSamUser::resetCardEndGame() {
  GMTLUser::resetCardEndGame();
  showBao(false);
  showSam(false);
  showNumOfCardHand(false, {0, 0});
}

void GMSamUser::jumpCount() {
  if (!countLabel_) return;
  countLabel_->stopAllActions();
  // Five jumps, each 30 high and half a second long, with no net movement.
  countLabel_->runAction(engine::JumpBy::create(2.5f, {0, 0}, 30, 5));
}

void GMSamUser::showNumOfCardHand(bool show, const engine::Vec2& point) {
  GMTLUser::showNumOfCardHand(show, point);
  jumpCount();
}

void GMSamUser::showSam(bool show) {
  if (samMark_) samMark_->setVisible(show);
  setIsBaoSam(show);
}

void GMSamUser::showBao(bool show) {
  if (!countLabel_) return;
  countLabel_->stopAllActions();
  if (show) jumpCount();
}

void GMSamUser::setShownCard(GMSamCard* card, int id) { card->setIndex(std::to_string(id)); }

void GMSamUser::afterObserverReset() {
  for (int id : GMCardList::ids(getGMUserData().text1)) {
    // The cards stay hidden until the scene lays them out, so a free card is one not yet taken.
    GMSamCard* card = nullptr;
    // With two ids, the first takes pool card 0 and leaves it hidden; the search in fire_ makes
    // the second id pass over it and take card 1, where getCardFreedom would hand out card 0
    // again.
    for (GMSamCard* pooled : pool_)
      if (!pooled->isVisible() && std::find(fire_.begin(), fire_.end(), pooled) == fire_.end()) {
        card = pooled;
        break;
      }
    if (!card) card = addGMCardToPool();
    if (!card) continue;
    card->enableShadown(false);
    pushbackCardFire(card);
    card->setIndex(std::to_string(id));
  }
}
