/*
 * The prize shop configuration is fetched from a local server into the writable folder and read
 * back through GMCommon, and key events are sent to a scene to count its back handler. The
 * download finishes only while frames are stepped.
 */
#include "core/GMSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/LocalHttpServer.h"
#include "tests/support/ClientFixture.h"

namespace {

class GMSupportTest : public ClientFixture {};

TEST_F(GMSupportTest, PrizeShopConfigurationIsFetchedOnce) {
  LocalHttpServer server([](const LocalHttpServer::Request& request) {
    return LocalHttpServer::reply(200, "<plist><dict><key>title</key><string>Đổi thưởng</string></dict></plist>",
                                  request);
  });
  // The server's address is known only once it runs, so the host file is written now and must be
  // in place before loadConfiguration() reads it.
  std::ofstream(root_ / "lang/host_config.plist")
      << "<plist><dict><key>kakalot_host</key><string>" << server.url("") << "</string></dict></plist>";
  GMCommon::getInstance()->loadConfiguration();
  const std::filesystem::path file = root_ / "writable/kakalot/kakalot_config.xml";

  GMSupport::getInstance()->downloadKakalot();
  for (int i = 0; i < 3000 && !std::filesystem::exists(file); ++i) {
    harness().step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(std::filesystem::exists(file));
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(std::string(server.requests()[0].target()), "/kakalot_config.xml");
  EXPECT_EQ(GMCommon::getInstance()->getKakalotForKey("title"), "Đổi thưởng");

  // With the configuration already fetched, a second call sends no request, and the count stays at
  // 1.
  GMSupport::getInstance()->downloadKakalot();
  harness().advance(0.2);
  EXPECT_EQ(server.requests().size(), 1u);
}

class BackKeyScene : public GMBaseScene {
 public:
  ENGINE_CREATE_FUNC(BackKeyScene)
  void onBackButtonKey() override { ++backs; }
  int backs = 0;
};

TEST_F(GMSupportTest, BackKeyReachesTheSceneOncePerRelease) {
  BackKeyScene* scene = run(BackKeyScene::create());  // the scene base installs the listeners
  harness().pressBack();
  harness().pressKey(engine::EventKeyboard::KeyCode::KEY_ENTER);
  harness().keyDown(engine::EventKeyboard::KeyCode::KEY_BACK);
  // One from pressBack(). Neither the enter key nor the back key going down adds to it; the
  // release below makes it 2.
  EXPECT_EQ(scene->backs, 1);
  harness().keyUp(engine::EventKeyboard::KeyCode::KEY_BACK);
  EXPECT_EQ(scene->backs, 2);
}

}  // namespace
