#include "ui/GMActionText.h"

#include <gtest/gtest.h>

#include "tests/support/ClientFixture.h"
#include "core/GMConstants.h"
#include "engine/render/Label.h"
#include "engine/scene/Scene.h"

namespace {

class GMActionTextTest : public ClientFixture {};

TEST_F(GMActionTextTest, CountsFromTheShownNumberToTheTargetAndBack) {
  engine::Scene* scene = run(engine::Scene::create());
  engine::Label* label = engine::Label::createWithTTF("1000", kFontSystem2Medium, 24);
  scene->addChild(label);
  GMActionText* count = GMActionText::create(1, 2000, true);
  count->retain();  // kept past its end, for its reverse
  label->runAction(count);
  harness().advance(0.5);
  EXPECT_EQ(label->getString(), "1500");
  harness().advance(0.5);
  EXPECT_EQ(label->getString(), "2000");

  label->runAction(count->reverse());
  count->release();
  harness().advance(1);
  EXPECT_EQ(label->getString(), "1000");

  label->setString("10");
  label->runAction(GMActionText::create(1, 11, false));
  harness().advance(0.5);
  EXPECT_EQ(label->getString(), GMCommon::floatToStr(10.5f));
}

}  // namespace
