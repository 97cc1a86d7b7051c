/*
 * GMSDKOnesignal is run against a fake push kit to check that it makes no kit call while the
 * bridge reports the kit as off, and runs its whole setup in a fixed order once it is on.
 */
#include "core/GMSDKOnesignal.h"

#include <gtest/gtest.h>

#include "platform/sdk/FakePushKit.h"
#include "tests/support/ClientFixture.h"

namespace {

class GMSDKOnesignalTest : public ClientFixture {
 protected:
  void TearDown() override {
    platform::PushKit::setInstance(nullptr);
    ClientFixture::TearDown();
  }
};

TEST_F(GMSDKOnesignalTest, SubscribesOnlyWhenTheKitIsOn) {
  platform::FakePushKit kit;
  platform::PushKit::setInstance(&kit);
  GMSDKOnesignal::getInstance()->initKit();
  // The first initKit() leaves nothing behind that would stop the second from working.
  EXPECT_TRUE(kit.calls().empty());
  bridge_.kitEnabled = true;
  GMSDKOnesignal::getInstance()->initKit();
  EXPECT_EQ(kit.calls(), (std::vector<std::string>{"init", "logLevel 0", "subscribe 1", "idsAvailable", "inFocus 1"}));
  kit.deliverNotification(R"({"title":"x"})");
  harness().advance(0.05);  // delivered and ignored
}

}  // namespace
