/*
 * Tests the screen-fit check against a small table scene built from plain coloured pictures made
 * in memory. SetUp registers the pictures, builds the node tree and runs it as the current scene,
 * which the check then walks. One test expects the untouched scene to give no findings and to
 * leave a screenshot behind. The other spoils a fresh scene in one way per case and expects a
 * finding that names both the fault and the node. The node pointers in the fixture are the shared
 * state: SetUp must have filled them before a ScreenState is declared from them.
 */
#include "tests/screens/ScreenFit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace {

using engine::Node;
using engine::Vec2;

// A small table: a background, a panel holding a caption and two buttons, two seats with their
// plates and the first seat's fanned cards, which the state declares.
class ScreenFitTest : public ::testing::Test {
 public:
  // Runs before each test and again for every planted case on the same fixture object, so it must
  // start over completely. The frames have to be registered before picture() and button() look
  // them up by name.
  void SetUp() override {
    engine::FileUtils::getInstance()->setResourceRoot(GM_TEST_RESOURCES);
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    // The lists are only appended to below; without clearing, index 0 would still point into the
    // scene of an earlier case.
    avatars.clear();
    seats.clear();
    addFrame("bg_all.png", 1280, 800, {20, 60, 30, 255});
    addFrame("panel_test.png", 400, 240, {60, 40, 20, 255});
    addFrame("btn_test.png", 160, 60, {200, 120, 0, 255});
    addFrame("avatar_test.png", 100, 100, {90, 90, 200, 255});
    addFrame("card_test.png", 60, 84, {250, 250, 250, 255});

    scene = engine::Scene::create();
    scene->addChild(picture("bg_all.png", {640, 400}, "background"));
    panel = picture("panel_test.png", {640, 560}, "panel");
    scene->addChild(panel);
    caption = engine::Label::createWithTTF("Đăng nhập", "fonts/Roboto-Regular.ttf", 24);
    caption->setName("caption");
    caption->setPosition(200, 200);
    panel->addChild(caption);
    // The buttons are 160 wide with centres 180 apart, which leaves a gap of 20, so the unspoiled
    // panel has no overlapping controls.
    ok = button("btn_ok", {110, 60});
    cancel = button("btn_cancel", {290, 60});
    panel->addChild(ok);
    panel->addChild(cancel);
    for (int s = 0; s < 2; ++s) {
      Node* seat = Node::create();
      seat->setName("seat" + std::to_string(s));
      seat->setPosition(s == 0 ? 200 : 1080, 200);
      scene->addChild(seat);
      Node* avatar = picture("avatar_test.png", {0, 0}, "avatar");
      engine::Label* name = engine::Label::createWithTTF("Người chơi", "fonts/Roboto-Regular.ttf", 18);
      name->setName("name");
      // Relative to the avatar, whose picture is 100 x 100, so the name stays inside the plate it
      // is placed on.
      name->setPosition(50, 20);
      avatar->addChild(name);
      seat->addChild(avatar);
      avatars.push_back(avatar);
      seats.push_back(seat);
    }
    cards = Node::create();
    cards->setName("cards");
    cards->setPosition(240, 200);  // over the first seat's plate, as its own hand
    scene->addChild(cards);
    // The card picture is 60 wide and each card is shifted by 20, so neighbours share 40 units.
    for (int i = 0; i < 3; ++i) {
      engine::ui::Button* card = button("card" + std::to_string(i), {i * 20.0f, 0});
      // Replaces the picture set by button(). The cards remain pressable controls, which is why
      // their fan has to be declared.
      card->loadTextureNormal(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("card_test.png"));
      cards->addChild(card);
    }
    harness.runScene(scene);
  }

  void TearDown() override { engine::SpriteFrameCache::getInstance()->removeSpriteFrames(); }

  // Registers a one-colour picture under `name`. Returns void because the ASSERT macros return
  // from the function they stand in.
  void addFrame(const std::string& name, int w, int h, engine::Color4B colour) {
    // Widening `w` first makes the whole product size_t; a 60 x 84 card takes 20160 bytes, four to
    // a pixel.
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
      rgba[i] = colour.r;
      rgba[i + 1] = colour.g;
      rgba[i + 2] = colour.b;
      rgba[i + 3] = colour.a;
    }
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(rgba.data(), w, h));
    engine::Texture* texture = engine::Texture::createWithImage(image);
    ASSERT_NE(texture, nullptr);
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::create(texture, engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h))), name);
  }

  static engine::Sprite* picture(const std::string& frame, Vec2 at, const std::string& name) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    sprite->setPosition(at);
    sprite->setName(name);
    return sprite;
  }

  static engine::ui::Button* button(const std::string& name, Vec2 at) {
    engine::ui::Button* b = engine::ui::Button::create();
    b->loadTextureNormal(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("btn_test.png"));
    b->setName(name);
    b->setPosition(at);
    return b;
  }

  // A dimmer over the whole screen that takes every touch, as behind a modal dialog.
  static engine::ui::Layout* shade() {
    auto* layout = engine::ui::Layout::create();
    layout->setContentSize({1280, 800});
    layout->setBackGroundColorType(engine::ui::Layout::BackGroundColorType::SOLID);
    layout->setBackGroundColor({0, 0, 0});
    // 200 of 255, so the table still shows through.
    layout->setOpacity(200);
    layout->setTouchEnabled(true);
    return layout;
  }

  // The state every case starts from: each seat names its plates, and the first seat's cards are
  // fanned over one another and over its own plate.
  screenfit::ScreenState cleanState(const std::string& name) {
    screenfit::ScreenState state("ScreenFitTest", name);
    // Seats are numbered from zero in the order declared, so avatars[1] is the plate of "seat 1"
    // in a finding.
    state.seat({avatars[0]}, seats[0]).seat({avatars[1]}, seats[1]);
    // Two separate permissions: the first lets the cards overlap one another, the second lets them
    // lie on the avatar. The second is needed because the cards hang from the scene and not from
    // seats[0], the seat's own node.
    state.overlapsWithin(cards).placedOver(cards, avatars[0]);
    return state;
  }

  // True when a single line starts with `fault` and holds `name` anywhere; the two found on
  // different lines do not count.
  static bool mentions(const std::vector<std::string>& found, const std::string& fault, const std::string& name) {
    for (const std::string& line : found)
      if (line.rfind(fault, 0) == 0 && line.find(name) != std::string::npos) return true;
    return false;
  }

  engine::Harness harness;
  engine::Scene* scene = nullptr;
  engine::Sprite* panel = nullptr;
  engine::Label* caption = nullptr;
  engine::ui::Button* ok = nullptr;
  engine::ui::Button* cancel = nullptr;
  // Null once a planted case has withdrawn the declaration of the fan; the nodes themselves stay
  // in the scene.
  Node* cards = nullptr;
  // Same index, same seat, in `avatars` and `seats`.
  std::vector<Node*> avatars;
  std::vector<Node*> seats;
};

TEST_F(ScreenFitTest, ACleanSceneFitsAndItsScreenshotIsWritten) {
  screenfit::ScreenState state = cleanState("clean");
  // Removes the picture of an earlier run, so that finding the file afterwards proves this run
  // wrote it. A file that is not there is no error.
  std::filesystem::remove(state.screenshotPath());
  EXPECT_TRUE(state.fits());
  EXPECT_TRUE(std::filesystem::exists(state.screenshotPath())) << state.screenshotPath();
}

TEST_F(ScreenFitTest, EachPlantedFaultIsReportedWithItsNode) {
  struct Case {
    const char* what;
    // Changes the scene after SetUp has built it. The fixture comes in as an argument, so the
    // lambdas capture nothing.
    std::function<void(ScreenFitTest&)> plant;
    // The opening words of the expected finding.
    const char* fault;
    const char* node;
  };
  // Positions on the panel are local to it. Its left edge is at 640 - 200 = 440, so 1300 - 640 +
  // 200 = 860 puts the button's centre at 1300 on the screen, past 1280. In the second case the
  // buttons' centres end up 40 and 10 apart, so their 160 x 60 pictures share 120 x 50.
  const Case cases[] = {
      {"a button past the right edge", [](ScreenFitTest& t) { t.ok->setPosition(1300 - 640 + 200, 60); },
       "off the screen", "btn_ok"},
      {"two buttons on top of each other", [](ScreenFitTest& t) { t.cancel->setPosition(150, 70); },
       "controls overlap", "btn_cancel"},
      {"fanned cards nobody declared",
       [](ScreenFitTest& t) {
         // The new name shows up in the path of the finding, "hand/card1".
         t.cards->setName("hand");
         // Makes the loop below skip both declarations for the cards.
         t.cards = nullptr;
       },
       "controls overlap", "hand/card1"},
      {"a caption longer than its panel",
       [](ScreenFitTest& t) { t.caption->setString("Đăng nhập bằng tài khoản của bạn để chơi tiếp"); },
       "text runs outside the picture", "panel/caption"},
      {"a caption cut by a clipping rectangle",
       [](ScreenFitTest& t) {
         auto* clip = engine::ClippingRectangleNode::create(engine::Rect(0, 0, 60, 40));
         clip->setName("clip");
         clip->setPosition(100, 120);
         t.panel->addChild(clip);
         engine::Label* cut = engine::Label::createWithTTF("Nhớ mật khẩu", "fonts/Roboto-Regular.ttf", 20);
         // Puts the text's lower left corner at the clip's origin, so it starts inside the
         // rectangle and runs out past its width of 60.
         cut->setAnchorPoint({0, 0});
         cut->setName("remember");
         clip->addChild(cut);
       },
       "text cut by ClippingRectangleNode", "clip/remember"},
      {"a caption taller than its own box",
       [](ScreenFitTest& t) {
         // Two lines at size 24 cannot fit a height of 20.
         t.caption->setDimensions(200, 20);
         t.caption->setString("Một dòng\nhai dòng");
       },
       "text cut by its own box", "caption"},
      {"a picture over the second seat's plate",
       [](ScreenFitTest& t) { t.scene->addChild(picture("card_test.png", {1100, 210}, "result")); },
       "covers the plate of seat 1", "result"},
      {"an empty panel", [](ScreenFitTest& t) { t.scene->addChild(picture("panel_test.png", {640, 300}, "spare")); },
       "shown with nothing on it", "spare"},
      {"the same panel twice", [](ScreenFitTest& t) { t.scene->addChild(picture("panel_test.png", {640, 560}, "again"), -1); },
       "drawn twice", "again"},
      {"a button over a modal dialog",
       [](ScreenFitTest& t) {
         // The rising orders 10, 11 and 12 draw the shade first, then the dialog, then the stray
         // button.
         t.scene->addChild(shade(), 10);
         engine::Sprite* dialog = picture("panel_test.png", {640, 400}, "dialog");
         dialog->addChild(engine::Label::createWithTTF("Thông báo", "fonts/Roboto-Regular.ttf", 20));
         dialog->getChildren().at(0)->setPosition(200, 120);
         t.scene->addChild(dialog, 11);
         // Above the shade, though clear of the dialog: it still takes taps meant for nothing.
         t.scene->addChild(button("floating", {1180, 60}), 12);
       },
       "control above the shade of the modal", "floating"},
      {"a button above a dialog that shades the screen itself",
       [](ScreenFitTest& t) {
         // Here the shade is the dialog: the frame and its button are its descendants and so part
         // of it, while "launcher" is a sibling drawn later.
         engine::ui::Layout* dialog = shade();
         engine::Sprite* frame = picture("panel_test.png", {640, 400}, "frame");
         frame->addChild(button("dialog_ok", {200, 60}));
         dialog->addChild(frame);
         t.scene->addChild(dialog, 10);
         t.scene->addChild(button("launcher", {1180, 60}), 12);
       },
       "control above the shade of the modal", "launcher"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh scene for each case, so that faults do not pile up.
    SetUp();
    c.plant(*this);
    // Declared after planting, since a case may have set `cards` to null.
    screenfit::ScreenState state("ScreenFitTest", "planted");
    state.seat({avatars[0]}, seats[0]).seat({avatars[1]}, seats[1]);
    if (cards) state.overlapsWithin(cards).placedOver(cards, avatars[0]);
    std::vector<std::string> found = state.findings();
    std::string all;
    for (const std::string& line : found) all += "\n  " + line;
    // Other findings may appear beside the expected one; all of them are printed when it is
    // absent.
    EXPECT_TRUE(mentions(found, c.fault, c.node)) << "found:" << all;
  }
}

}  // namespace
