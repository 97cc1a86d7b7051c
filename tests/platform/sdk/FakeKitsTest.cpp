// The scriptable kits the client's tests drive.
#include <gtest/gtest.h>

#include "engine/base/MainThread.h"
#include "platform/sdk/FakePurchaseKit.h"
#include "platform/sdk/FakePushKit.h"
#include "platform/sdk/FakeSocialLoginKit.h"
#include "tests/platform/sdk/KitListeners.h"

namespace platform {
namespace {

TEST(FakeSocialLoginKit, FollowsItsScript) {
  engine::MainThread::clear();
  FakeSocialLoginKit kit;
  SocialLines events;
  kit.setListener(&events);
  // A refused permission does not make the login fail. It is left out of the granted list, so only
  // "public_profile" remains, and asking for it again is refused.
  kit.refusedPermissions = {"email"};
  // A graph request with no answer prepared here fails, as the one for "friends" does below.
  kit.graphAnswers["me"] = R"({"id":"10","name":"An"})";
  kit.login({"public_profile", "email"});
  EXPECT_FALSE(kit.isLoggedIn());  // nothing happens inside the call
  engine::MainThread::drain();
  EXPECT_TRUE(kit.isLoggedIn());
  EXPECT_EQ(kit.getPermissionList(), std::vector<std::string>{"public_profile"});
  kit.requestReadPermissions({"email"});
  kit.graphRequest("me", "GET", {{"fields", "id,name,email"}}, "me");
  kit.graphRequest("friends", "GET", {}, "f");
  engine::MainThread::drain();
  // Graph events carry the tag given as the last argument, hence "f" and not "friends".
  EXPECT_EQ(events.lines, (std::vector<std::string>{"login ok", "permission refused 1",
                                                    R"(graph me ok {"id":"10","name":"An"})", "graph f failed "}));
  // Calls are kept as one line each with the arguments joined; a request without parameters simply
  // has none in its line.
  EXPECT_EQ(kit.calls(), (std::vector<std::string>{"login public_profile,email", "requestReadPermissions email",
                                                   "graph me GET fields=id,name,email me", "graph friends GET f"}));
  kit.logout();
  EXPECT_FALSE(kit.isLoggedIn());
}

TEST(FakePurchaseKit, ListsProductsAndEndsPurchasesAsScripted) {
  engine::MainThread::clear();
  FakePurchaseKit kit;
  PurchaseLines events;
  kit.setListener(&events);
  kit.products = {Product{"pay_1", "vn.gm.pay1", "Gói 1", "GOI_1", "22.000 ₫", 22000, "VND", ""}};
  kit.listProducts();
  kit.purchase("pay_1");
  // This product is not in the list, so it ends as failed even though the scripted outcome is a
  // cancel.
  kit.purchase("pay_2");
  kit.outcome = FakePurchaseKit::Outcome::Cancel;
  engine::MainThread::drain();  // the outcome is read when the event runs
  // Changed only after the drain. Had it been set earlier, the first purchase of "pay_1" would
  // have read it too and succeeded.
  kit.outcome = FakePurchaseKit::Outcome::Success;
  kit.purchase("pay_1");
  engine::MainThread::drain();
  EXPECT_EQ(events.lines, (std::vector<std::string>{"products 1", "canceled pay_1", "failed pay_2",
                                                    "bought pay_1 " + kit.receipt}));
}

TEST(FakePushKit, RecordsTheSetUpAndAnswersWithIds) {
  engine::MainThread::clear();
  FakePushKit kit;
  PushLines events;
  kit.setListener(&events);
  kit.init();
  kit.setLogLevel(PushKit::LogLevel::None);
  kit.setSubscription(true);
  kit.idsAvailable();
  kit.setInFocusDisplayNotification(true);
  kit.deliverNotification("{}");
  engine::MainThread::drain();
  // Set-up calls are recorded in order, with flags as 1 or 0. The delivered notification is not
  // among them, since it reaches the listener as an event.
  EXPECT_EQ(kit.calls(), (std::vector<std::string>{"init", "logLevel 0", "subscribe 1", "idsAvailable", "inFocus 1"}));
  // The notification comes after the ids, so it waits its turn in the queue like the other
  // answers.
  EXPECT_EQ(events.lines, (std::vector<std::string>{"ids ok fake-user fake-token", "notification {}"}));
}

}  // namespace
}  // namespace platform
