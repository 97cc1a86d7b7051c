/*
 * Shows one round at a time out of a list of round ids. showHistoryRound checks the index, sends
 * the request, turns on the spinner and empties the tables; onLoadRoundSuccess fills labels, dice
 * and tables from the answer and turns the spinner off. The spinner's visibility doubles as the
 * lock of the two step buttons. loadFinish must run before either method, and the id list must be
 * set before a round is asked for.
 */
#include "mini/TaiXiuPopupRound.h"

#include <cstdio>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "mini/MiniGameManager.h"
#include "mini/TaiXiuRules.h"
#include "ui/BaseTable.h"
#include "ui/GMButtonFrame.h"

namespace {

constexpr char kSheet[] = "taixiu.plist";
constexpr engine::Color4B kOrange{255, 165, 0, 255};
// The table's columns come from a sample list of this shape, emptied at once.
constexpr char kSample[] = R"({"listXuu":[{"time":"00:00:00","acc":"","refund":0,"bet":0}]})";

// Never returns the null of a missing frame: an empty sprite takes its place, so callers can
// position and scale the result without a test.
engine::Sprite* frameSprite(const std::string& key, const std::string& frame) {
  engine::Sprite* sprite = GMImageManager::getInstance()->sprite(key, frame);
  return sprite ? sprite : engine::Sprite::create();
}

}  // namespace

// The name is what getLabel finds the label by later, so it must be unique within the frame for
// labels that get new text. Needs frame_ to be set.
engine::Label* TaiXiuPopupRound::addLabel(const std::string& name, const std::string& text, float size, float x,
                                          float y) {
  engine::Label* label = engine::Label::createWithTTF(text, kFontSystem2Medium, size);
  if (!label) return nullptr;
  label->setName(name);
  label->setPosition(x, y);
  frame_->addChild(label);
  return label;
}

engine::Label* TaiXiuPopupRound::getLabel(const std::string& name) const {
  return frame_ ? dynamic_cast<engine::Label*>(frame_->getChildByName(name)) : nullptr;
}

// The target is worked out at release from the current index_, not when the button is made. At the
// ends showHistoryRound refuses it: index 0 with step -1 gives -1, and nothing is requested. The
// listener reads spinner_ at touch time too, so the button may be made before the spinner.
GMButtonFrame* TaiXiuPopupRound::addStep(const std::string& frame, float x, int step) {
  GMButtonFrame* button = GMButtonFrame::create(kKeyRes, frame, kKeyRes, frame);
  if (!button) return nullptr;
  button->setPosition({x, 735});
  button->addTouchEventListener([this, step](engine::Ref*, engine::ui::Widget::TouchEventType type) {
    using T = engine::ui::Widget::TouchEventType;
    if (type == T::BEGAN) MiniGameManager::getInstance()->changeZOrderMiniGame(this);
    // A page on its way locks the steps.
    if (type == T::ENDED && !spinner_->isVisible()) showHistoryRound(index_ + step);
  });
  frame_->addChild(button);
  return button;
}

void TaiXiuPopupRound::loadFinish() {
  engine::SpriteFrame* plate = GMImageManager::getInstance()->spriteFrame(kKeyXocDia, "xd_dark_ratio.png");
  engine::Scale9Sprite* frame = plate ? engine::Scale9Sprite::createWithSpriteFrame(plate) : engine::Scale9Sprite::create();
  frame->setPreferredSize({1100, 810});
  // Opacity 1 of 255 makes the plate all but invisible; with the cascade off, the children keep
  // their own opacity.
  frame->setOpacity(1);
  frame->setCascadeOpacityEnabled(false);
  frame->setPosition(0, 0);
  addChild(frame);
  frame_ = frame;

  engine::Sprite* background = engine::Sprite::create("bkg-popup.png");
  if (!background) {
    background = engine::Sprite::create();
    background->setContentSize({1000, 568});
  }
  background->setScale(1.1f, 1.3f);
  background->setPosition(550, 405);
  frame_->addChild(background);

  taiTable_ = BaseTable::create();
  xiuTable_ = BaseTable::create();
  for (BaseTable* table : {taiTable_, xiuTable_}) {
    // Tài stands on the left, Xỉu on the right. The column widths below add up to 510, which fits
    // the 520 between the two positions.
    table->setPosition(table == taiTable_ ? 290 : 810, 355);
    frame_->addChild(table);
    table->drawTableFromJson(11, 40, {1, 1, 1, 1}, kSample, "listXuu", 24, 1, 0, 0, 0, 0, {120, 150, 120, 120}, {});
    table->setDatas({}, {});
  }

  addCloseButton(frame_, {1045, 734});
  GMCommon* common = GMCommon::getInstance();
  if (engine::Label* time = addLabel("time", common->getStringforKey("taixiu_history_round_time") + "00-00-0000", 40,
                                     550, 735))
    time->setScale(0.9f);
  if (engine::Label* session = addLabel("session", "", 40, 460, 735)) session->setTextColor(kOrange);
  previous_ = addStep("tx_btn_pre.png", 200, -1);
  next_ = addStep("tx_btn_next.png", 900, 1);
  taiCaption_ = frameSprite(kSheet, "txt_tai.png");
  xiuCaption_ = frameSprite(kSheet, "txt_xiu.png");
  taiCaption_->setPosition(290, 635);
  xiuCaption_->setPosition(810, 635);
  for (engine::Sprite* caption : {taiCaption_, xiuCaption_}) {
    caption->setScale(2);
    frame_->addChild(caption);
  }
  for (int i = 0; i < 3; ++i) {
    dice_[i] = frameSprite(kSheet, "xx1.png");
    dice_[i]->setScale(0.9f);
    dice_[i]->setRotation(27);
    dice_[i]->setPosition(460.f + 60.f * static_cast<float>(i), 635);
    frame_->addChild(dice_[i]);
  }
  if (engine::Label* total = addLabel("diceTotal", "", 60, 650, 635)) total->setTextColor(kOrange);
  addLabel("totalsTitle", common->getStringforKey("taixiu_history_total"), 24, 120, 85);
  addLabel("taiRefund", "", 30, 220, 55);
  if (engine::Label* l = addLabel("taiTotal", "", 30, 440, 55)) l->setTextColor(kOrange);
  addLabel("xiuRefund", "", 30, 740, 55);
  if (engine::Label* l = addLabel("xiuTotal", "", 30, 960, 55)) l->setTextColor(kOrange);
  addLabel("separatorTai", "/", 28, 330, 55);
  addLabel("separatorXiu", "/", 28, 850, 55);

  spinner_ = frameSprite(kKeyRes, "waiting.png");
  spinner_->setPosition(550, 405);
  spinner_->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 180)));
  // The endless turn is started once and then paused; later requests resume it and answers pause
  // it, so no second rotation is ever added.
  spinner_->pause();
  spinner_->setVisible(false);
  frame_->addChild(spinner_);
  // The frame is the drag handle; it is centred on the popup.
  frame_->setAnchorPoint({0.5f, 0.5f});
  finishBuilding(frame_);
}

void TaiXiuPopupRound::showHistoryRound(int index) {
  // With an empty id list even index 0 is refused, and index_ and the popup stay as they were.
  if (index < 0 || static_cast<size_t>(index) >= ids_.size()) return;
  index_ = index;
  char path[64];
  // The fixed part is 26 characters and an int takes at most 11, so 64 is enough with the closing
  // zero.
  std::snprintf(path, sizeof path, "/taixiu/detail.aspx?phien=%d", ids_[static_cast<size_t>(index)]);
  GMCommon::getInstance()->API_Minigame(GMCommon::getInstance()->taixiuBaseUrl + path,
                                        [this](const std::string& body) { onLoadRoundSuccess(body); }, this);
  MiniGameManager::getInstance()->changeZOrderMiniGame(this);
  spinner_->resume();
  spinner_->setVisible(true);
  taiTable_->setDatas({}, {});
  xiuTable_->setDatas({}, {});
  // Stops the previous winner's pulse and returns both captions to 1.8, the low end of the pulse.
  // Without this the former winner would go on pulsing next to the new one.
  for (engine::Sprite* caption : {taiCaption_, xiuCaption_}) {
    caption->stopAllActions();
    caption->setScale(1.8f);
  }
  // The first request opens the popup with the animation; stepping on while it is visible just
  // changes the content.
  if (!isVisible()) GMCommon::getInstance()->createActionShowPopup(this, 0.2f);
}

void TaiXiuPopupRound::onLoadRoundSuccess(const std::string& body) {
  const auto page = TaiXiuRules::readRoundPage(body);
  if (!page) return;  // the spinner keeps turning: the steps stay locked, the close button works
  GMCommon* common = GMCommon::getInstance();
  getLabel("session")->setString(std::to_string(page->phien));
  getLabel("time")->setString(common->getStringforKey("taixiu_history_round_time") + "  " +
                              GMCommon::cutString(page->date, 10));
  getLabel("taiTotal")->setString(GMCommon::addDot(page->tongtai));
  getLabel("xiuTotal")->setString(GMCommon::addDot(page->tongxuu));
  // Each side's refund is derived from both totals and the round's single refund figure.
  const TaiXiuRules::Refunds refunds = TaiXiuRules::refunds(page->tongtai, page->tongxuu, page->refund);
  getLabel("taiRefund")->setString(GMCommon::addDot(refunds.tai));
  getLabel("xiuRefund")->setString(GMCommon::addDot(refunds.xiu));
  for (int i = 0; i < 3; ++i) {
    // Faces exist for 1 to 6. Any other value, or a missing picture, hides the die instead of
    // leaving the previous round's face; a later valid value shows it again.
    const int box = page->box[i];
    engine::SpriteFrame* face =
        box >= 1 && box <= 6 ? GMImageManager::getInstance()->spriteFrame(kSheet, "xx" + std::to_string(box) + ".png")
                             : nullptr;
    if (face) dice_[i]->setSpriteFrame(face);
    dice_[i]->setVisible(face != nullptr);
  }
  // Summed from the raw values, so a hidden die still counts: 5, 3 and 2 show 10.
  getLabel("diceTotal")->setString(std::to_string(page->box[0] + page->box[1] + page->box[2]));
  // Result 1 means Tài won; any other value lights up the Xỉu caption.
  engine::Sprite* winner = page->result == 1 ? taiCaption_ : xiuCaption_;
  winner->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::ScaleTo::create(0.3f, 2), engine::ScaleTo::create(0.3f, 1.8f))));
  // The tables read their rows straight from the body, by list name, in the columns set up from
  // the sample.
  taiTable_->setDataWithJson(body, "listTai", {});
  xiuTable_->setDataWithJson(body, "listXuu", {});
  // Comes last and unlocks the step buttons, once the whole round is on show.
  spinner_->pause();
  spinner_->setVisible(false);
}
