/*
 * Fills a scrolling list with one touchable row per free player and reports the id of the row
 * touched. init builds the list that showWithDAta adds to, so it has to succeed first. A touch
 * removes its row, renumbers the rest and then calls the invite callback.
 */
#include "table/GMDialogInvite.h"

#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "engine/ui/ListView.h"
#include "table/GMItemInvite.h"
#include "ui/GMButtonFrameWithLabel.h"
#include "ui/GMPressScale.h"
#include "ui/GMRankLayer.h"

GMDialogInvite* GMDialogInvite::create(GMBaseScene* scene) {
  auto* dialog = new (std::nothrow) GMDialogInvite();
  return engine::autoreleaseOrDelete(dialog, dialog && dialog->init(scene));
}

bool GMDialogInvite::init(GMBaseScene* scene) {
  if (!GMDialogExtend::init(scene)) return false;
  GMCommon* common = GMCommon::getInstance();
  setGMTitle(common->getStringforKey("invite_title"));
  // The invite-all button takes the confirm button's place and runs the same callBackYes.
  setEnableConfirmButton(false);

  list_ = engine::ui::ListView::create();
  inviteAll_ = GMButtonFrameWithLabel::create(kKeyRes, "res_btn_yellow.png");
  if (!list_ || !inviteAll_) return false;

  list_->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
  list_->setBounceEnabled(true);
  list_->setContentSize({754, 247});
  list_->setPosition(58, 116);
  addChild(list_);

  inviteAll_->setPosition(435.95f, 81.13f);
  inviteAll_->setScale(0.8f);
  inviteAll_->setTitleFontPath(kFontSystem2BigBold);
  inviteAll_->setTitleFontSize(32);
  inviteAll_->setTitleOutline(engine::Color4B(0, 0, 0, 255), 2);
  inviteAll_->setTitleText(common->getStringforKey("invite_all"));
  GMPressScale::attach(inviteAll_, 0.8f, 0.85f, [this] { callBackYes(); });
  addChild(inviteAll_);

  GMRankLayer::addHeader(this, {435.19f, 397.85f}, {"rank_title_1", "rank_title_2", "rank_title_3"}, 26);
  return true;
}

// Rows are added after those already in the list, and numbered from 1 by their place in players.
void GMDialogInvite::showWithDAta(const std::vector<GMUserFreeData>& players) {
  for (size_t i = 0; i < players.size(); ++i) {
    GMItemInvite* row = GMItemInvite::create();
    if (!row) continue;
    row->setOpacity(i % 2 == 0 ? 150 : 255);
    row->setIDUSer(players[i].userId);
    row->set(static_cast<int>(i) + 1, players[i].name, players[i].money);
    list_->pushBackCustomItem(row);
    row->setTouchEnabled(true);
    row->addTouchEventListener([this, row](engine::Ref*, engine::ui::Widget::TouchEventType type) {
      if (type != engine::ui::Widget::TouchEventType::ENDED) return;
      // Read before the removal, since the row may not outlive it.
      const double userId = row->getIDUSer();
      const long at = list_->getIndex(row);
      // A row no longer in the list is ignored, so one player is not reported twice.
      if (at < 0) return;
      list_->removeItem(at);  // the row goes now; nothing of it is touched after this
      refreshIndex();
      if (onInvite_) {
        // Calls a copy, so a callback that replaces onInvite_ does not destroy the function being
        // run.
        std::function<void(double)> invite = onInvite_;
        invite(userId);
      }
    });
  }
}

// Closes the gap after a removal: when row 2 of 3 goes, the former row 3 becomes 2.
void GMDialogInvite::refreshIndex() {
  const auto& items = list_->getItems();
  for (size_t i = 0; i < items.size(); ++i) {
    if (auto* row = dynamic_cast<GMItemInvite*>(items.at(i))) row->setID(static_cast<int>(i) + 1);
  }
}
