/*
 * Taps the client's buttons and check box through the harness and checks when they click, and that
 * a captioned button carries a usable title label. The audio engine keeps a list of the files it
 * has played, and counting one path in that list is how a test hears a click. The fixture loads
 * the sprite sheet, switches audio on and empties the list before each test, so the counts start
 * at zero.
 */
#include "ui/GMButtonFrame.h"

#include <gtest/gtest.h>

#include "tests/support/ClientFixture.h"
#include "tests/support/LoadSheets.h"
#include "core/GMAudio.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/Label.h"
#include "engine/scene/Scene.h"
#include "ui/GMCheckBoxFrame.h"

namespace {

class GMButtonFrameTest : public ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    ASSERT_TRUE(loadSheets(harness(), {{"res.plist", "res"}}));
    scene_ = run(engine::Scene::create());
    GMAudio::getInstance()->setEnableAudio(true);
    engine::AudioEngine::getInstance()->clearRecords();
  }
  void TearDown() override {
    GMImageManager::getInstance()->reset();
    ClientFixture::TearDown();
  }
  // Adds 0 or 1 for each file played since SetUp, so the result is a running total and never drops
  // between taps.
  static size_t clicks() {
    size_t n = 0;
    for (const std::string& file : engine::AudioEngine::getInstance()->playedFiles()) n += file == "audio/sound_ogg/click.mp3";
    return n;
  }
  engine::Scene* scene_ = nullptr;
};

TEST_F(GMButtonFrameTest, TouchClicksUnlessSilenced) {
  GMButtonFrame* button = GMButtonFrame::create("res", "res_btn_yellow.png", "res", "res_btn_yellow.png");
  // A button without a size would give the tap nothing to land on, so a missing image stops the
  // test here.
  ASSERT_GT(button->getContentSize().width, 0);
  button->setPosition(400, 400);
  scene_->addChild(button);
  harness().tap(400, 400);
  EXPECT_EQ(clicks(), 1u);

  button->setEnableSound(false);
  harness().tap(400, 400);
  // The total is still the 1 from the first tap, so the second made no sound.
  EXPECT_EQ(clicks(), 1u);
}

TEST_F(GMButtonFrameTest, CaptionedButtonHasItsLabelFromTheStart) {
  GMButtonFrameWithLabel* button = GMButtonFrameWithLabel::create("res", "res_btn_yellow.png");
  ASSERT_NE(button->getTitleLabel(), nullptr);
  EXPECT_EQ(button->getTitleText(), "");
  button->setTitleText("Đồng ý");
  EXPECT_EQ(button->getTitleLabel()->getString(), "Đồng ý");
}

TEST_F(GMButtonFrameTest, CheckBoxReportsThenClicks) {
  GMCheckBoxFrame* box = GMCheckBoxFrame::create("res", "res_checkbox1.png", "res", "res_checkbox2.png");
  ASSERT_GT(box->getContentSize().width, 0);
  box->setPosition(300, 300);
  scene_->addChild(box);
  bool selected = false;
  box->addEventListener([&](engine::Ref*, engine::ui::CheckBox::EventType type) {
    selected = type == engine::ui::CheckBox::EventType::SELECTED;
    // Runs inside the tap, which is why the count is read here as well as after it.
    EXPECT_EQ(clicks(), 0u) << "the listeners hear it before the click";
  });
  harness().tap(300, 300);
  EXPECT_TRUE(selected);
  EXPECT_EQ(clicks(), 1u);

}

}  // namespace
