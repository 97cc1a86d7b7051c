/*
 * Draws the parts of the table that belong to no seat, as children of the node it was given. The
 * build methods and addFrame come first and create the lasting nodes; the show, count and chip
 * methods then change those or add short-lived sprites. A node that could not be created leaves a
 * null pointer, and the later methods check for it, so a missing picture costs only that picture.
 * Chips and kept badges are listed for later removal, while passing effects remove themselves and
 * are not listed.
 */
#include "games/lieng/GMLiengView.h"

#include <cmath>

#include "core/GMAudio.h"
#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "games/betting/GMBetTableParts.h"
#include "games/betting/GMFrameBet.h"
#include "games/lieng/GMLiengRules.h"
#include "ui/GMActionText.h"

namespace {

constexpr engine::Color4B kBlack{0, 0, 0, 255};

// May return null when there is no such picture, so the callers here test the result before using
// it.
engine::Sprite* sprite(const std::string& key, const std::string& name) {
  return GMImageManager::getInstance()->sprite(key, name);
}

}  // namespace

// Only the frames were retained in addFrame, so only they are released; the other nodes belong to
// the table.
GMLiengView::~GMLiengView() {
  for (GMFrameBet* frame : frames_) frame->release();
}

void GMLiengView::buildFelt(const std::string& zone, const engine::Vec2& centre) {
  GMBetTableParts::addFelt(table_, centre, {640, 380}, zone);
}

// showStake uses the place as a position in frames_, so frames have to be added in order, starting
// with place 0.
void GMLiengView::addFrame(int place, const engine::Vec2& at) {
  GMFrameBet* frame = GMFrameBet::create();
  if (!frame) return;
  frame->setPosition(at);
  frame->initWithIndex(place);
  frame->setVisible(false);
  table_->addChild(frame, 3);
  // Paired with the release in the destructor. It keeps the pointer in frames_ valid even if the
  // table drops the child first.
  frame->retain();
  frames_.push_back(frame);
}

void GMLiengView::buildTexts(const std::string& waiting, float width) {
  if ((waitLabel_ = GMBetTableParts::makeNotice(waiting, 44))) {
    waitLabel_->setAnchorPoint({0, 0.5f});
    // Anchored at its left edge but placed so that the bare text is centred on x 630: a text 200
    // wide starts at 530. Dots added later then grow to the right without shifting the words.
    waitLabel_->setPosition(630 - waitLabel_->getContentSize().width / 2, 300);
    table_->addChild(waitLabel_, 3);
    GMCommon::getInstance()->autoScaleNode(waitLabel_);
  }
  if ((countdown_ = GMBetTableParts::makeNotice("0", 60))) {
    countdown_->setPosition(width / 2, 500);
    table_->addChild(countdown_, 3);
    GMCommon::getInstance()->autoScaleNode(countdown_);
  }
}

void GMLiengView::buildPot(float width) {
  const GMBetTableParts::PotBox pot = GMBetTableParts::makePotBox("");
  // Without a frame both pot pointers stay null, and showPot and countPot then have nothing to
  // draw on.
  if (!(potFrame_ = pot.frame)) return;
  potLabel_ = pot.label;
  potFrame_->setPosition(width / 2, 480);
  table_->addChild(potFrame_, 3);
}

void GMLiengView::showStake(int place, double amount) {
  // The range is checked before the cast, since a place of -1 would turn into a huge index.
  if (place < 0 || place >= static_cast<int>(frames_.size())) return;
  frames_[static_cast<size_t>(place)]->setVisible(true);
  frames_[static_cast<size_t>(place)]->setValueBet(amount);
}

void GMLiengView::clearFrames() {
  for (GMFrameBet* frame : frames_) {
    frame->setVisible(false);
    frame->setValueBet(0);
  }
}

void GMLiengView::showWait(bool show, const std::string& base) { GMBetTableParts::showDots(waitLabel_, show, base); }

void GMLiengView::showCountdown(bool show, int seconds, float delay) {
  if (!countdown_) return;
  // Zero or negative seconds count as a request to hide and fall through to the stop below.
  if (show && seconds > 0 && !countdown_->isVisible()) {
    countdown_->setString(std::to_string(seconds));
    // Copied to a local so that the callback captures the label and not the view.
    engine::Label* wait = waitLabel_;
    countdown_->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::Show::create(),
        GMActionText::create(static_cast<float>(seconds), 1, true), engine::Hide::create(),
        engine::CallFunc::create([wait] { if (wait) wait->setVisible(false); })));
    return;
  }
  // Stopping the actions also cancels a countdown still waiting out its delay, which would
  // otherwise appear after being hidden.
  countdown_->stopAllActions();
  countdown_->setVisible(false);
}

void GMLiengView::showPot(bool show) {
  if (potFrame_) potFrame_->setVisible(show);
}

void GMLiengView::countPot(double amount) {
  showPot(true);
  if (!potLabel_) return;
  const double start = potShown_;
  // Rounded up so that the steps in between are whole for whole amounts. From 100 to 203 the step
  // is 21: the label shows 121, 142, 163 and 184, and the fifth step sets 203 itself instead of
  // adding 21 again.
  const double step = std::ceil((amount - start) / 5);
  // Drops the steps left over from an earlier count, which would otherwise write old amounts
  // between the new ones.
  potLabel_->stopAllActions();
  engine::Label* label = potLabel_;
  for (int i = 1; i <= 5; ++i) {
    const double shown = i < 5 ? start + i * step : amount;
    label->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.1f * static_cast<float>(i)),
        engine::CallFunc::create([label, shown] { label->setString(GMCommon::convertMoney(shown)); })));
  }
  // Set at once, not when the label arrives, so a new count that interrupts this one starts from
  // the full amount.
  potShown_ = amount;
}

void GMLiengView::blankPot() {
  // Only the text goes. potShown_ keeps its amount, and the next countPot starts from there.
  if (potLabel_) potLabel_->setString("");
}

void GMLiengView::chipsIn(const engine::Vec2& from, int count) {
  for (int i = 0; i < count; ++i) {
    engine::Sprite* chip = sprite(kKeyPoker, "chip_" + std::to_string(i + 1) + ".png");
    // A count beyond the available chip pictures just yields fewer chips; the sound plays
    // regardless.
    if (!chip) continue;
    chip->setScale(0.35f);
    chip->setPosition(from);
    table_->addChild(chip, 7);
    chips_.push_back(chip);
    // A small fixed sequence scatters the chips over the pot; they only must not stack exactly.
    chipSeed_ = chipSeed_ * 1103515245u + 12345u;
    // Gives offsets of 0 to 99 across and 0 to 49 up. From the starting seed 1 the first chip gets
    // 54 and 38 and lands at (644, 418). The unsigned seed simply wraps on overflow.
    const float r = static_cast<float>((chipSeed_ >> 8) % 100), s = static_cast<float>((chipSeed_ >> 16) % 50);
    chip->runAction(engine::Sequence::create(engine::DelayTime::create(0.05f * static_cast<float>(i)),
                                             engine::MoveTo::create(0.25f, {590 + r, 380 + s})));
  }
  GMAudio::getInstance()->chipIn();
}

void GMLiengView::chipsOut(const engine::Vec2* to) {
  // Without a target the chips vanish at once, with no flight and no sound.
  if (!to) {
    clearChips();
    return;
  }
  for (size_t i = 0; i < chips_.size(); ++i)
    chips_[i]->runAction(engine::Sequence::create(engine::DelayTime::create(0.02f * static_cast<float>(i)),
                                                  engine::MoveTo::create(0.35f, *to), engine::RemoveSelf::create()));
  GMAudio::getInstance()->chipIn();
  // The sprites remove themselves on arrival, so they must leave the list now; a later clearChips
  // would otherwise touch sprites that are already gone.
  chips_.clear();
}

void GMLiengView::clearChips() {
  for (engine::Sprite* chip : chips_) chip->removeFromParent();
  chips_.clear();
}

void GMLiengView::showBadge(const engine::Vec2& at, int type) {
  const std::string frame = GMLiengRules::actionFrame(type);
  // An action without a picture shows nothing.
  if (frame.empty()) return;
  engine::Sprite* badge = sprite(type == GMLiengRules::kYield ? kKeyLieng : kKeyPoker, frame);
  if (!badge) return;
  badge->setPosition(at);
  badge->setOpacity(0);
  table_->addChild(badge, 6);
  // Kept badges stay until clearBadges and must be listed for it. The others are gone after 1.25
  // seconds and must not be listed, or clearBadges would reach removed nodes.
  if (GMLiengRules::keptBadge(type)) {
    keptBadges_.push_back(badge);
    badge->runAction(engine::FadeIn::create(0.25f));
    return;
  }
  badge->runAction(engine::Sequence::create(engine::FadeIn::create(0.25f), engine::DelayTime::create(1),
                                            engine::RemoveSelf::create()));
}

void GMLiengView::clearBadges() {
  for (engine::Node* badge : keptBadges_) badge->removeFromParent();
  keptBadges_.clear();
}

void GMLiengView::showPoint(const engine::Vec2& at, int point) {
  engine::Node* shown = nullptr;
  if (GMLiengRules::pointIsLabel(point)) {
    engine::Label* label = engine::Label::createWithTTF(
        std::to_string(point) + " " + GMCommon::getInstance()->getStringforKey("scores_end"), kFontSystem2ItalicBold, 36);
    if (label) {
      label->setTextColor(kColorEffectText);
      label->enableOutline(kBlack, 2);
    }
    shown = label;
  } else {
    shown = sprite(kKeyLieng, GMLiengRules::pointFrame(point));
  }
  if (!shown) return;
  // The view keeps no pointer to this node, so the name is the way to find it during its 3.25
  // seconds.
  shown->setName("lieng_point");
  shown->setPosition(at);
  shown->setOpacity(0);
  table_->addChild(shown, 5);
  shown->runAction(engine::Sequence::create(engine::FadeIn::create(0.25f), engine::DelayTime::create(3),
                                            engine::RemoveSelf::create()));
}

void GMLiengView::showWinLight(const engine::Vec2& at) {
  engine::Sprite* light = sprite(kKeyPhom, "phom_light_effect.png");
  if (!light) return;
  light->setPosition(at);
  light->setOpacity(0);
  table_->addChild(light, 2);
  // Runs beside the fade and not inside it, because a sequence never gets past an endless action.
  // The light is removed after 2.75 seconds, before the first half turn of 3 seconds is complete.
  light->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::RotateTo::create(3, 180), engine::RotateTo::create(3, 360))));
  light->runAction(engine::Sequence::create(engine::FadeIn::create(0.5f), engine::DelayTime::create(2.25f),
                                            engine::RemoveSelf::create()));
}
