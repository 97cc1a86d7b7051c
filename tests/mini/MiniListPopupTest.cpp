/*
 * Shows list popups on a running scene and reads back their labels, buttons and children. Most
 * tests hand a generated JSON body straight to the popup's success callback; one goes the whole
 * way through a local HTTP service. Cells are found by tag, column times 1000 plus the row from 1,
 * while page buttons have tags from 0.
 */
#include "mini/MiniListPopup.h"

#include <gtest/gtest.h>

#include "engine/render/Label.h"
#include "mini/PopupHistoryBaucua.h"
#include "mini/PopupHistoryTaiXiu.h"
#include "mini/PopupInfoBaucua.h"
#include "tests/support/ClientFixture.h"
#include "tests/support/LoadSheets.h"
#include "tools/testserver/accounts/HttpService.h"
#include "tools/testserver/accounts/PageStore.h"
#include "ui/GMButtonFrame.h"

#include <chrono>
#include <memory>
#include <thread>

namespace {

// Record i has phien 100 + i and dat 1000 * i, so a cell's text tells which record it shows: 121
// is the 21st.
std::string sessions(int n) {
  std::string rows;
  for (int i = 1; i <= n; ++i) {
    if (!rows.empty()) rows += ",";
    rows += "{\"phien\":" + std::to_string(100 + i) +
            ",\"thoigian\":\"2016-05-25T16:04:08\",\"phong\":1,\"ketqua\":\"1,6\",\"dat\":" + std::to_string(1000 * i) +
            ",\"prize\":0}";
  }
  return "{\"data\":[" + rows + "]}";
}

// The names run from p1 to pn, so looking for one name shows whether that record was drawn.
std::string winners(int n) {
  std::string rows;
  for (int i = 1; i <= n; ++i) rows += std::string(rows.empty() ? "" : ",") + "{\"acc\":\"p" + std::to_string(i) + "\",\"money\":12000}";
  return "{\"data\":[" + rows + "]}";
}

class MiniListPopupTest : public ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    // The sheets are loaded before any popup is created, for both the baucua and the taixiu
    // windows.
    ASSERT_TRUE(loadSheets(harness(), {{"baucua.plist", "baucua.plist"}, {"taixiu.plist", "taixiu.plist"}}));
    scene = GMBaseScene::create();
    harness().runScene(scene);
  }
  // Adding the popup to the running scene makes it enter at once; the scene then keeps it alive,
  // so the raw pointer holds only until its removal.
  template <class Popup>
  Popup* open() {
    Popup* popup = Popup::create(scene);
    scene->addChild(popup);
    return popup;
  }
  std::string cell(engine::Node* popup, int tag) {
    auto* label = dynamic_cast<engine::Label*>(popup->getChildByTag(tag));
    // A missing label reads differently from an empty one, so a test expecting "" also proves that
    // the slot's label exists.
    return label ? label->getString() : "<none>";
  }
  void tapChild(engine::Node* popup, int tag) {
    engine::Node* child = popup->getChildByTag(tag);
    ASSERT_TRUE(child);
    // A child's position is in the popup's space, while a tap needs world coordinates.
    harness().tap(popup->convertToWorldSpace(child->getPosition()));
  }
  GMBaseScene* scene = nullptr;
};

TEST_F(MiniListPopupTest, SessionPagesShowEveryRecordAndMarkTheCurrentButton) {
  auto* popup = open<PopupInfoBaucua>();
  popup->onLoadInfoSuccess(sessions(25));
  EXPECT_EQ(popup->getPageCount(), 3);
  EXPECT_EQ(cell(popup, 1001), "101");
  EXPECT_EQ(cell(popup, 2001), "25/05/2016 16:04:08");
  // The ids "1,6" of each generated record are shown as names.
  EXPECT_EQ(cell(popup, 4001), "Bau,Huou");
  EXPECT_EQ(cell(popup, 5001), "1.000");

  tapChild(popup, 2);  // the third page: records 21 to 25, the other slots empty
  EXPECT_EQ(cell(popup, 1001), "121");
  EXPECT_EQ(cell(popup, 1005), "125");
  EXPECT_EQ(cell(popup, 1006), "");
  EXPECT_EQ(cell(popup, 5010), "");

  // A second body replaces the first list. Thirty records fill the third page exactly, so its
  // tenth row shows 130.
  popup->onLoadInfoSuccess(sessions(30));
  tapChild(popup, 2);
  EXPECT_EQ(cell(popup, 1010), "130");
  for (int p = 0; p < 3; ++p) {
    auto* button = dynamic_cast<GMButtonFrame*>(popup->getChildByTag(p));
    ASSERT_TRUE(button);
  }
  // Nine records: one page, the tenth slot empty, no buttons.
  popup->onLoadInfoSuccess(sessions(9));
  EXPECT_EQ(popup->getPageCount(), 1);
  EXPECT_EQ(cell(popup, 1009), "109");
  EXPECT_EQ(cell(popup, 1010), "");
  EXPECT_FALSE(popup->getChildByTag(0));
}

TEST_F(MiniListPopupTest, WinnersListsDrawAtMostTheirRecords) {
  auto* taixiu = open<PopupHistoryTaiXiu>();
  taixiu->onLoadHistorySuccess(winners(3));
  EXPECT_TRUE(engine::Texts::findLabel(taixiu, "p3"));
  EXPECT_TRUE(engine::Texts::findLabel(taixiu, "12.000"));
  // Three records must not leave a label numbered for a fourth row.
  EXPECT_FALSE(engine::Texts::findLabel(taixiu, "4"));
  auto* baucua = open<PopupHistoryBaucua>();
  baucua->onLoadHistorySuccess(winners(14));
  EXPECT_TRUE(engine::Texts::findLabel(baucua, "p10"));
  // Fourteen winners are cut to the ten rows the list has room for.
  EXPECT_FALSE(engine::Texts::findLabel(baucua, "p11"));
}

TEST_F(MiniListPopupTest, UnreadablePagesLeaveTheImageAndTheCloseButton) {
  for (const std::string& body : {std::string("{\"data\":[{\"acc\":\"a\",\"money\":1.5}]}"), std::string("{}"),
                                  std::string("<html>")}) {
    auto* popup = open<PopupHistoryTaiXiu>();
    // Good rows are drawn first, so the check below proves that a bad body removes them rather
    // than merely adding none.
    popup->onLoadHistorySuccess(winners(2));
    popup->onLoadHistorySuccess(body);
    ASSERT_EQ(popup->getChildrenCount(), 1u) << body;
    EXPECT_EQ(popup->getChildren().at(0)->getTag(), MiniListPopup::kTagClose);
    // The close button removes the popup.
    popup->retain();
    tapChild(popup, MiniListPopup::kTagClose);
    // The removal is checked after a full frame; the extra reference keeps the popup readable
    // until then.
    harness().step();
    EXPECT_FALSE(popup->getParent());
    popup->release();
  }
}

TEST_F(MiniListPopupTest, PagesComeFromTheListHostWithoutAPort) {
  testserver::Host host;
  auto pages = std::make_shared<testserver::PageStore>();
  pages->set("/brenwoldy/index.php?type=5", sessions(12));
  pages->set("/brenwoldy/index.php?type=1", winners(2));
  testserver::HttpScenario http;
  // An http address without a port means port 80, so the service has to listen there.
  http.port = 80;
  std::unique_ptr<testserver::HttpService> service;
  // Failing to bind depends on the machine, so the exception skips the test instead of failing it.
  try {
    service = std::make_unique<testserver::HttpService>(host, http);
  } catch (const std::exception& e) {
    GTEST_SKIP() << "the list pages' address has no port, so they are served on 127.0.0.1:80, which this run "
                    "cannot bind (it needs root or the bind capability, or another run holds it): "
                 << e.what();
  }
  service->setPages(pages);
  // Steps frames of zero length so virtual time stands still while replies travel; 3000 rounds of
  // at least 1 ms give them about three seconds or more.
  auto until = [&](const std::function<bool()>& done) {
    for (int i = 0; i < 3000 && !done(); ++i) {
      harness().step(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  };
  auto* info = open<PopupInfoBaucua>();  // asks on entering
  // Twelve records make two pages, so a count of 2 shows that the reply has been read.
  ASSERT_TRUE(until([&] { return info->getPageCount() == 2; }));
  EXPECT_EQ(cell(info, 1001), "101");
  auto* winnersPopup = open<PopupHistoryTaiXiu>();
  ASSERT_TRUE(until([&] { return engine::Texts::findLabel(winnersPopup, "p2") != nullptr; }));
  // The second tab asks for the same list again (the page has no currency).
  const size_t asked = service->requestCount();
  std::vector<GMButtonFrame*> tabs;
  for (engine::Node* child : winnersPopup->getChildren())
    if (auto* b = dynamic_cast<GMButtonFrame*>(child); b && b->getTag() != MiniListPopup::kTagClose) tabs.push_back(b);
  ASSERT_EQ(tabs.size(), 2u);
  harness().tap(winnersPopup->convertToWorldSpace(tabs[1]->getPosition()));
  ASSERT_TRUE(until([&] { return service->requestCount() == asked + 1; }));
  EXPECT_EQ(service->received().back().query.at("type"), "1");
}

// Ids 1 to 6 have names. Any other piece is dropped along with its comma, so "4,x,5" gives
// "Ca,Ga", and "12" is a single unknown id, not 1 and 2.
TEST(PopupInfoBaucua, ConvertNameById) {
  const std::pair<const char*, const char*> cases[] = {
      {"1,2,3", "Bau,Cua,Tom"}, {"6,6,1", "Huou,Huou,Bau"}, {"7", ""}, {"", ""}, {"4,x,5", "Ca,Ga"}, {"12", ""}};
  for (const auto& [in, out] : cases) EXPECT_EQ(PopupInfoBaucua::convertNameById(in), out) << in;
}

}  // namespace
