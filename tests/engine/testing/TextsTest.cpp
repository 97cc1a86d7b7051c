#include "engine/testing/Texts.h"

#include <gtest/gtest.h>

#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

TEST(Texts, ReadsLabelTextsUnderANode) {
  Harness harness;
  FileUtils::getInstance()->setResourceRoot(GM_TEST_RESOURCES);
  Node* root = Node::create();
  Node* button = Node::create();
  Label* caption = Label::createWithTTF("Đăng nhập", "fonts/Roboto-Regular.ttf", 30);
  button->addChild(caption);
  root->addChild(button);
  Label* hidden = Label::createWithTTF("bí mật", "fonts/Roboto-Regular.ttf", 30);
  hidden->setVisible(false);
  root->addChild(hidden);
  root->addChild(Label::createWithTTF("1.000", "fonts/Roboto-Regular.ttf", 30), -1);

  EXPECT_EQ(Texts::textOf(caption), "Đăng nhập");
  EXPECT_EQ(Texts::textOf(button), "Đăng nhập");  // a widget's caption
  EXPECT_EQ(Texts::textOf(Node::create()), "");
  EXPECT_EQ(Texts::collect(root), (std::vector<std::string>{"1.000", "Đăng nhập"}));
  EXPECT_EQ(Texts::collect(root, false).size(), 3u);
  EXPECT_EQ(Texts::findLabel(root, "Đăng nhập"), caption);
  EXPECT_EQ(Texts::findLabel(root, "bí mật"), nullptr);
  EXPECT_EQ(Texts::findLabel(root, "bí mật", false), hidden);
  EXPECT_TRUE(Texts::contains(root, "nhập"));
  EXPECT_FALSE(Texts::contains(nullptr, "x"));
  FileUtils::getInstance()->reset();
}

}  // namespace
}  // namespace engine
