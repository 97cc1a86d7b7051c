// The three desktop kits together: each answers "not available" through its listener, on the
// main thread and never inside the call.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "platform/sdk/DesktopPurchaseKit.h"
#include "platform/sdk/DesktopPushKit.h"
#include "platform/sdk/DesktopSocialLoginKit.h"
#include "tests/platform/sdk/KitListeners.h"

namespace platform {
namespace {

// The queue of main-thread calls is shared by the whole process. It is cleared on both sides of a
// test, or an answer left over from one would run in the next one's drain.
class DesktopKits : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::setLogEcho(false);
    engine::MainThread::clear();
  }
  void TearDown() override {
    engine::MainThread::clear();
    engine::setLogEcho(true);
  }
};

TEST_F(DesktopKits, SocialLoginAnswersNotAvailableOnTheMainThread) {
  DesktopSocialLoginKit kit;
  SocialLines events;
  kit.setListener(&events);
  kit.init();
  kit.login({"public_profile", "email"});
  kit.requestReadPermissions({"email"});
  kit.graphRequest("me", "GET", {{"fields", "id,name,email"}}, "me");
  // Nothing may have arrived yet: the answers are queued by the calls and delivered by the drain
  // below.
  EXPECT_TRUE(events.lines.empty());
  engine::MainThread::drain();
  // One answer for each of the three requests, in the order made; init adds none.
  EXPECT_EQ(events.lines, (std::vector<std::string>{"login failed", "permission refused 0", "graph me failed "}));
  EXPECT_FALSE(kit.isLoggedIn());
  EXPECT_TRUE(kit.getPermissionList().empty());
}

TEST_F(DesktopKits, PurchaseAnswersNotAvailableOnTheMainThread) {
  DesktopPurchaseKit kit;
  PurchaseLines events;
  kit.setListener(&events);
  kit.setDebugMode(true);
  kit.setReceiptVerification(true);
  kit.init();
  kit.purchase("pay_1");
  EXPECT_TRUE(events.lines.empty());
  engine::MainThread::drain();
  // Here init does answer, with two events, one for itself and one for the product list. The
  // purchase then fails under its own product name.
  EXPECT_EQ(events.lines, (std::vector<std::string>{"init failed", "products failed", "failed pay_1"}));
}

TEST_F(DesktopKits, PushHasNoIds) {
  DesktopPushKit kit;
  PushLines events;
  kit.setListener(&events);
  kit.init();
  kit.setLogLevel(PushKit::LogLevel::None);
  kit.setSubscription(true);
  kit.idsAvailable();
  kit.setInFocusDisplayNotification(true);
  EXPECT_TRUE(events.lines.empty());
  engine::MainThread::drain();
  // Of all these calls only the request for ids is answered. Both ids come back empty, which
  // leaves the two spaces at the end of the line.
  EXPECT_EQ(events.lines, std::vector<std::string>{"ids none  "});
}

TEST_F(DesktopKits, NoEventReachesAKitThatIsGone) {
  SocialLines events;
  {
    // The kit is destroyed with its login answer still queued, while the listener lives on. The
    // drain must then drop the answer, since running it would use a kit that no longer exists.
    DesktopSocialLoginKit kit;
    kit.setListener(&events);
    kit.login({"email"});
  }
  engine::MainThread::drain();
  EXPECT_TRUE(events.lines.empty());
  // Repeated calls must return the same object, or a listener set through one call would be
  // missing from the next.
  EXPECT_EQ(&SocialLoginKit::getInstance(), &SocialLoginKit::getInstance());
  EXPECT_NE(dynamic_cast<DesktopPurchaseKit*>(&PurchaseKit::getInstance()), nullptr);
  EXPECT_NE(dynamic_cast<DesktopPushKit*>(&PushKit::getInstance()), nullptr);
}

}  // namespace
}  // namespace platform
