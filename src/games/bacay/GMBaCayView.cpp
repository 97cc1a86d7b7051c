/*
 * Draws the moving parts of the card table by giving nodes timed action sequences and letting them
 * run on by themselves. The build calls create the lasting nodes once, and until then the calls
 * that use those nodes return without drawing. Chips form a cycle: chipsIn throws them to the
 * centre and keeps them hidden in chips_, then chipsOut shows them again and flies them off, or
 * clearChips drops them. Draw orders run from 3 for texts, frames and pot up to 7 for chips, so
 * chips pass over everything else placed here.
 */
#include "games/bacay/GMBaCayView.h"

#include <random>

#include "core/GMAudio.h"
#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "games/bacay/GMBaCayLayout.h"
#include "games/betting/GMBetAmounts.h"
#include "games/betting/GMBetTableParts.h"
#include "games/betting/GMFrameBet.h"
#include "ui/GMActionText.h"

namespace {

constexpr engine::Color4B kBlack{0, 0, 0, 255};

GMAudio* audio() { return GMAudio::getInstance(); }
engine::Sprite* sprite(const std::string& key, const std::string& name) {
  return GMImageManager::getInstance()->sprite(key, name);
}

// Chips scatter by a small pseudo-random offset; the table only needs them not to stack exactly.
int scatter(int below) {
  // The seed is fixed and the generator is shared by all callers, so each run of the program
  // yields the same sequence. `below` must be positive; scatter(60) gives 0 to 59.
  static std::minstd_rand random(20261229u);
  return static_cast<int>(random() % static_cast<unsigned>(below));
}

}  // namespace

GMBaCayView::~GMBaCayView() {
  // Balances the retain in buildFrames. The other node pointers are not retained, so they are left
  // alone here.
  for (GMFrameBet* frame : frames_) frame->release();
}

void GMBaCayView::buildTexts(const std::string& waiting) {
  if ((waitLabel_ = GMBetTableParts::makeNotice(waiting, 44))) {
    // Anchored at its left edge, the label grows only to the right, so x has to be worked out from
    // the width to centre it on 630: a width of 200 puts the left edge at 530.
    waitLabel_->setAnchorPoint({0, 0.5f});
    waitLabel_->setPosition(630 - waitLabel_->getContentSize().width / 2, 530);
    table_->addChild(waitLabel_, 3);
    GMCommon::getInstance()->autoScaleNode(waitLabel_);
  }
  if ((countdown_ = GMBetTableParts::makeNotice("15", 44))) {
    countdown_->setPosition(640, 600);
    table_->addChild(countdown_, 3);
    GMCommon::getInstance()->autoScaleNode(countdown_);
  }
}

void GMBaCayView::buildFrames() {
  for (int k = 0; k < GMBaCayLayout::kPlaces; ++k) {
    GMFrameBet* frame = GMFrameBet::create();
    if (!frame) continue;
    frame->setPosition(GMBaCayLayout::places()[static_cast<size_t>(k)].betFrame);
    frame->initWithIndex(k);
    frame->setVisible(false);
    table_->addChild(frame, 3);
    // The extra reference keeps the pointers in frames_ valid even if the table drops its children
    // first.
    frame->retain();
    frames_.push_back(frame);
  }
}

void GMBaCayView::buildPot() {
  const GMBetTableParts::PotBox pot = GMBetTableParts::makePotBox("0");
  if (!(potBackground_ = pot.frame)) return;
  potLabel_ = pot.label;
  potBackground_->setPosition(640, 460);
  table_->addChild(potBackground_, 3);
}

GMFrameBet* GMBaCayView::frame(int place) const {
  // A place outside the built range, negative ones included, gives null; before buildFrames that
  // is every place.
  return place >= 0 && place < static_cast<int>(frames_.size()) ? frames_[static_cast<size_t>(place)] : nullptr;
}

void GMBaCayView::showStake(int place, double amount) {
  GMFrameBet* shown = frame(place);
  if (!shown) return;
  shown->setVisible(true);
  shown->setValueBet(amount);
}

void GMBaCayView::clearFrames() {
  for (GMFrameBet* shown : frames_) {
    shown->setValueBet(0);
    // Stopped after the value is set, so that an action setValueBet may start on the frame is
    // stopped too.
    shown->stopAllActions();
    shown->setVisible(false);
  }
}

void GMBaCayView::showWait(bool show, const std::string& shown) {
  engine::Label* label = waitLabel_;
  if (!label) return;
  // The text stays centred as its dots grow.
  if (show && !label->isVisible()) {
    label->setString(shown);
    label->setPosition(630 - label->getContentSize().width / 2, 530);
  }
  GMBetTableParts::showDots(label, show, shown,
                            [label] { label->setPositionX(630 - label->getContentSize().width / 2); });
}

void GMBaCayView::showCountdown(bool show, int seconds, float delay, std::function<void()> done) {
  if (!countdown_) return;
  if (!show || seconds <= 0) {
    // Stopping the sequence also drops its last step, so a cancelled countdown never calls its
    // `done`.
    countdown_->stopAllActions();
    countdown_->setVisible(false);
    return;
  }
  // A countdown already on screen keeps running: the new seconds and the new `done` are ignored.
  if (countdown_->isVisible()) return;
  countdown_->setString(std::to_string(seconds));
  engine::Label* label = countdown_;
  countdown_->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::Show::create(),
                                                 GMActionText::create(static_cast<float>(seconds), 1.0f, true),
                                                 engine::CallFunc::create([label, done = std::move(done)] {
                                                   // Hidden before `done` runs, so that `done` may
                                                   // start another countdown without being turned away
                                                   // by the visibility check.
                                                   label->setVisible(false);
                                                   if (done) done();
                                                 })));
}

void GMBaCayView::showPot(bool show) {
  if (potBackground_) potBackground_->setVisible(show);
}

void GMBaCayView::countPot(double amount) {
  showPot(true);
  if (!potLabel_) return;
  engine::Label* label = potLabel_;
  const std::vector<double> steps = GMBetAmounts::countSteps(potShown_, amount, 5);
  // Holds the target at once, while the label is still catching up, so the next count starts from
  // this amount. The first text change comes after 0.1 s, the second after 0.2 s.
  potShown_ = amount;
  for (size_t i = 0; i < steps.size(); ++i) {
    const std::string shown = GMCommon::convertMoney(steps[i]);
    label->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f * static_cast<float>(i + 1)),
                                              engine::CallFunc::create([label, shown] { label->setString(shown); })));
  }
}

void GMBaCayView::clearPot() {
  if (potLabel_) potLabel_->setString("0");
  // Back to zero so that the next hand's count does not start from the old pot.
  potShown_ = 0;
  showPot(false);
}

void GMBaCayView::chipsIn(const engine::Vec2& from) {
  // Remembers where this batch begins, so chips thrown earlier are not sent off a second time.
  const size_t first = chips_.size();
  for (int n = 1; n <= 3; ++n) {
    engine::Sprite* chip = sprite(kKeyPoker, "chip_" + std::to_string(n) + ".png");
    if (!chip) continue;
    chip->setScale(0.35f);
    chip->setPosition(from + engine::Vec2(static_cast<float>(scatter(60)), static_cast<float>(scatter(30))));
    table_->addChild(chip, 7);
    chips_.push_back(chip);
  }
  for (size_t k = first; k < chips_.size(); ++k) {
    // The delay uses the index in the whole pot, so a later batch starts later: chips 0 to 2 leave
    // at 0.25, 0.30 and 0.35 s, chip 3 at 0.40 s. They end hidden, not removed, because chips_
    // still points at them for chipsOut.
    chips_[k]->runAction(engine::Sequence::create(engine::DelayTime::create(0.25f + 0.05f * static_cast<float>(k)),
                                                  engine::MoveTo::create(0.25f, {640, 400}), engine::Hide::create()));
  }
  audio()->chipIn();
}

void GMBaCayView::chipsOut(const engine::Vec2* to, bool mine) {
  if (!to) {
    clearChips();
    return;
  }
  audio()->chipIn();
  for (size_t k = 0; k < chips_.size(); ++k) {
    engine::Sprite* chip = chips_[k];
    // A chip may still be on its way in; without this its pending Hide would make it vanish during
    // the flight out.
    chip->stopAllActions();
    chip->setVisible(true);
    chip->setPosition(580 + static_cast<float>(scatter(100)), 400 + static_cast<float>(scatter(50)));
    chip->runAction(engine::Sequence::create(engine::DelayTime::create(0.05f * static_cast<float>(k)),
                                             engine::MoveTo::create(0.25f, *to), engine::RemoveSelf::create()));
    if (mine) audio()->addMoney();
  }
  audio()->chipIn();
  // Each chip removes itself on landing, so the list must forget them now or clearChips would
  // later touch freed sprites.
  chips_.clear();
}

void GMBaCayView::clearChips() {
  for (engine::Sprite* chip : chips_) chip->removeFromParent();
  chips_.clear();
}

void GMBaCayView::markKeCua(const engine::Vec2& at) {
  engine::Sprite* marker = sprite(kKeyLieng, "lieng_kecua.png");
  if (!marker) return;
  marker->setPosition(at);
  marker->setOpacity(0);
  table_->addChild(marker, 6);
  marker->runAction(engine::FadeIn::create(0.25f));
  // Markers stay until clearKeCuaMarkers, unlike the winner and point signs, which remove
  // themselves and so are not stored.
  keCuaMarkers_.push_back(marker);
}

void GMBaCayView::clearKeCuaMarkers() {
  for (engine::Sprite* marker : keCuaMarkers_) marker->removeFromParent();
  keCuaMarkers_.clear();
}

void GMBaCayView::showAnGa(const engine::Vec2& at) {
  engine::Sprite* winner = sprite(kKeyLieng, "lieng_anga.png");
  if (!winner) return;
  winner->setName("bacay_anga");
  winner->setPosition(at);
  winner->setOpacity(0);
  table_->addChild(winner, 4);
  if (engine::Sprite* light = sprite(kKeyPhom, "phom_light_effect.png")) {
    light->setPosition(winner->getContentSize().width / 2, winner->getContentSize().height / 2);
    light->setOpacity(0);
    winner->addChild(light, -1);
    light->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::RotateTo::create(3.0f, 180), engine::RotateTo::create(3.0f, 360))));
    // Runs beside the rotation as a separate action, since an endless repeat cannot be followed by
    // another step. The light is a child of the winner and goes with it after 2.5 s, before its
    // first 3 s half-turn ends.
    light->runAction(engine::Sequence::create(engine::DelayTime::create(0.25f), engine::FadeIn::create(0.5f)));
  }
  winner->runAction(engine::Sequence::create(engine::FadeIn::create(0.25f), engine::DelayTime::create(2.25f),
                                             engine::RemoveSelf::create()));
}

void GMBaCayView::showPoint(int place, int points) {
  const GMBaCayLayout::PointFace face = GMBaCayLayout::pointFace(points);
  engine::Node* shown = nullptr;
  if (face.kind == GMBaCayLayout::PointFace::Label) {
    engine::Label* label = engine::Label::createWithTTF(
        std::to_string(points) + " " + GMCommon::getInstance()->getStringforKey("scores_end"), kFontSystem2ItalicBold,
        36);
    if (label) {
      label->setTextColor(kColorEffectText);
      label->enableOutline(kBlack, 2);
    }
    shown = label;
  } else if (face.kind == GMBaCayLayout::PointFace::Image) {
    shown = sprite(kKeyLieng, face.image);
  }
  // Reached with null when the points have neither a label nor an image, or when creating the node
  // failed.
  if (!shown) return;
  shown->setName("bacay_point");
  shown->setPosition(GMBaCayLayout::pointPosition(place));
  // Lets the plate behind the points fade in with them; otherwise it would appear at full strength
  // at once.
  shown->setCascadeOpacityEnabled(true);
  if (engine::Sprite* plate = sprite(kKeyBinh, "chi_bg_chi.png")) {
    plate->setPosition(shown->getContentSize().width / 2, shown->getContentSize().height / 2);
    shown->addChild(plate, -1);
  }
  shown->setOpacity(0);
  table_->addChild(shown, 5);
  shown->runAction(engine::Sequence::create(engine::FadeIn::create(0.25f), engine::DelayTime::create(3.0f),
                                            engine::RemoveSelf::create()));
}
