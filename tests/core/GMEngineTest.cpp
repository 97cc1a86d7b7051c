/*
 * Calls on the GMEngine singleton are checked against the calls recorded by the fixture's bridge,
 * and its toast message against the children of the running scene. The bridge's flags decide what
 * some wrappers answer and whether a rating request goes through, so each test sets them before
 * calling.
 */
#include "core/GMEngine.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "tests/support/ClientFixture.h"
#include "ui/GMToast.h"

namespace {

using platform::BridgeCall;

class GMEngineTest : public ClientFixture {};

TEST_F(GMEngineTest, WrappersReachTheBridgeWithTheirValues) {
  GMEngine* e = GMEngine::getInstance();
  bridge_.deviceId = "device-42";
  bridge_.kitEnabled = true;
  EXPECT_EQ(e->getDeviceID(), "device-42");
  EXPECT_TRUE(e->isEnableFaceBookSDK());
  EXPECT_FALSE(e->tryIsInternetConnection());
  e->vibrate(200);
  e->sendSMS("8785", "GM NAP user1");
  // An empty number or an empty text stops the message before the bridge, so three sendSMS calls
  // leave one record. The empty callNumber below is dropped in the same way.
  e->sendSMS("", "GM NAP user1");
  e->sendSMS("8785", "");
  e->callNumber("19001234");
  e->callNumber("");
  e->logPurchase(20000);
  e->displayMessageNatives("hello");
  e->moreGame();
  e->tryRateApp();  // offline: only the check
  // Answered without a bridge call, which is why the list below has no entry for it.
  EXPECT_EQ(e->getDeviceType(), "1");
  EXPECT_EQ(bridge_.calls(), (std::vector<BridgeCall>{{"getDeviceID", {}},
                                                      {"isEnableFaceBookSDK", {}},
                                                      {"tryIsInternetConnection", {}},
                                                      {"vibrate", {"200"}},
                                                      {"sendSMS", {"8785", "GM NAP user1"}},
                                                      {"callNumber", {"19001234"}},
                                                      {"logPurchase", {"20000"}},
                                                      {"displayMessageNatives", {"hello"}},
                                                      {"moreGame", {}},
                                                      {"tryIsInternetConnection", {}}}));
  // Without the clear, the earlier offline attempt would still be in the records when the online
  // one is counted.
  bridge_.clear();
  bridge_.online = true;
  e->tryRateApp();
  EXPECT_EQ(bridge_.count("tryRateApp"), 1u);
}

TEST_F(GMEngineTest, DisplayMessageToastsOnTheRunningSceneOnly) {
  GMEngine::getInstance()->displayMessage("nobody sees this");  // no scene: nothing, no crash
  engine::Scene* scene = run(engine::Scene::create());
  GMEngine::getInstance()->displayMessage("Đã gửi");
  std::vector<GMToast*> toasts = childrenOf<GMToast>(scene);
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0]->getLocalZOrder(), 999999);
  EXPECT_EQ(toasts[0]->getPosition(), engine::Vec2(640, 140));
  EXPECT_EQ(toasts[0]->getLabel()->getString(), "Đã gửi");
  // The toast lives 0.15 + 3.5 = 3.65 s. It is looked for at 3.55 s, when it must still be there,
  // and at 3.75 s, when it must be gone.
  harness().advance(0.15 + 3.5 - 0.1);
  EXPECT_EQ(childrenOf<GMToast>(scene).size(), 1u);
  harness().advance(0.2);
  EXPECT_TRUE(childrenOf<GMToast>(scene).empty());
}

}  // namespace
