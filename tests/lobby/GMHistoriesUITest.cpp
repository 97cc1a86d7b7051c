/*
 * Checks the history dialog from its string rules up to its behaviour on screen. The first tests
 * call static functions with no scene: breaking long references, building the request address,
 * parsing the reply. The fixture tests then open the dialog from the header bar and let it talk to
 * the test HTTP server, counting requests to prove that a tab holding its list does not ask again.
 * One test builds rows directly to check their height. Control codes divide the reply: \x03
 * between parts, \x02 between rows, \x01 between fields.
 */
#include "lobby/GMHistoriesUI.h"

#include <gtest/gtest.h>

#include "core/GMConstants.h"
#include "lobby/GMChangeFreeMoneyUI.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "tests/lobby/AccountFixture.h"

namespace {

TEST(GMHistoriesLayerRules, LongReferencesBreakIntoLinesOfSevenFromTheEnd) {
  // Thirteen characters stay whole and fourteen are the first to break. Groups are counted from
  // the end, so the odd remainder comes first: 15 characters give 1, 7 and 7.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"1234567890123", "1234567890123"},
      {"12345678901234", "1234567\n8901234"},
      {"123456789012345", "1\n2345678\n9012345"},
      {"1234567890123456789012", "1\n2345678\n9012345\n6789012"},
      {"", ""},
  };
  for (const auto& c : cases) {
    // addEnter edits its argument in place, so each case works on a copy.
    std::string s = c.in;
    GMHistoriesLayer::addEnter(s);
    EXPECT_EQ(s, c.out) << c.in;
  }
}

TEST(GMHistoriesUIRules, RepliesAndAddresses) {
  EXPECT_EQ(GMHistoriesUI::url("10.0.0.5", 8080, 1001, true),
            "http://10.0.0.5:8080/statistic?command=2016002&userId=1001&moneyType=1");
  EXPECT_EQ(GMHistoriesUI::url("10.0.0.5", 8080, 1001, false),
            "http://10.0.0.5:8080/statistic?command=2016002&userId=1001&moneyType=0");

  EXPECT_FALSE(GMHistoriesUI::parseHistories(""));
  // One \x03 is not enough: the body needs its three parts, even when the last two are empty as in
  // the case at the end of this test.
  EXPECT_FALSE(GMHistoriesUI::parseHistories("1\x03" "0"));
  // The literals are split because a hex escape swallows the hex digits after it: "\x037" would be
  // read as one character, not as \x03 and then 7.
  const std::string body = std::string("0\x03" "7\x03") + "11\x01" "a\x01" "500\x01" "x\x02" + "12\x01" "b\x01" "0\x01" "y\x02" +
                           "13\x01" "c\x01" "-20\x01" "z";
  auto reply = GMHistoriesUI::parseHistories(body);
  ASSERT_TRUE(reply);
  EXPECT_FALSE(reply->mainCurrency);
  ASSERT_EQ(reply->rows.size(), 2u);  // the row of amount 0 goes
  EXPECT_EQ(reply->rows[0].reference, 11);
  EXPECT_EQ(reply->rows[0].textB, "x");
  // Only an amount of exactly 0 drops a row; a negative one, money going out, is kept.
  EXPECT_EQ(reply->rows[1].amount, -20);
  // Short rows read missing fields as empty; no rows at all is an empty list.
  reply = GMHistoriesUI::parseHistories("1\x03\x03" "5\x01" "t\x01" "9");
  ASSERT_TRUE(reply);
  EXPECT_TRUE(reply->mainCurrency);
  ASSERT_EQ(reply->rows.size(), 1u);
  // The row "5, t, 9" ends after its third field, so the fourth, textB, reads as empty.
  EXPECT_EQ(reply->rows[0].textB, "");
  EXPECT_TRUE(GMHistoriesUI::parseHistories("1\x03\x03")->rows.empty());
}

class GMHistoriesUITest : public AccountFixture {
 protected:
  // Counts the requests of one currency: "1" for the first tab, "0" for the second. The key is
  // looked for before at(), which throws when it is missing.
  size_t statisticRequests(const std::string& moneyType) const {
    size_t n = 0;
    for (const auto& r : http_->received())
      n += r.path == "/statistic" && r.query.count("moneyType") && r.query.at("moneyType") == moneyType;
    return n;
  }
  // Keeps the order of the children, so callers can index the result: 0 reference, 1 text A, 2
  // amount, 3 text B. Children that are not labels are left out and do not shift the indexes.
  static std::vector<std::string> labelsOf(engine::Node* row) {
    std::vector<std::string> out;
    for (engine::Node* child : row->getChildren())
      if (auto* l = dynamic_cast<engine::Label*>(child)) out.push_back(l->getString());
    return out;
  }
};

TEST_F(GMHistoriesUITest, AnExchangeJustMadeIsListedOnBothTabsAndEachTabAsksOnce) {
  signInAs("tester");
  GMSelectGame* scene = runSelection();
  GMHeaderBarLayer* bar = barOf(scene);
  ASSERT_NE(bar, nullptr);
  // What the account did before: a card top-up, then the exchange through its dialog.
  ASSERT_TRUE(book_->move(1001, testserver::Currency::Main, 100000, "Nạp thẻ Viettel 100.000"));
  bar->cbOpenChangeFreeMoneyDialog();
  bar->getExchangeUI()->cbButtonQuick(50000, 500000);
  // The exchange must be booked before the history is opened, or the list could come back without
  // it.
  ASSERT_TRUE(settle([&] { return GMCommon::getInstance()->meData.moneyFree == 750000; }));
  bar->getExchangeUI()->forceCloseWithCallBack();
  stepFor(0.5);

  bar->cbOpenHistoriesDialog();
  GMHistoriesUI* histories = bar->getHistoriesUI();
  ASSERT_NE(histories, nullptr);
  EXPECT_EQ(histories->getLocalZOrder(), 991);
  GMHistoriesLayer* main = histories->getLayer(0);
  GMHistoriesLayer* free = histories->getLayer(1);
  ASSERT_TRUE(main && free);
  ASSERT_TRUE(settle([&] { return main->isSetedRankData(); }));
  EXPECT_EQ(http_->received().back().authorization, "Bearer " + GMCommon::getInstance()->meData.token);
  EXPECT_EQ(scene->getOpenDialogCount(), 0u);  // the spinner went with the reply
  EXPECT_TRUE(main->isVisible());
  EXPECT_FALSE(free->isVisible());

  // The latest first, numbered from 1 (odd rows at 120).
  ASSERT_EQ(main->getItems().size(), 2u);
  EXPECT_EQ(main->getItems().at(0)->getOpacity(), 120);
  EXPECT_EQ(main->getItems().at(1)->getOpacity(), 255);
  std::vector<std::string> exchange = labelsOf(main->getItems().at(0));
  EXPECT_EQ(exchange.at(1), "Đổi 50.000 Au lấy 500.000 Xu");
  // The same exchange is seen from both sides: -50000 on this tab and +500000 on the other.
  EXPECT_EQ(exchange.at(2), GMCommon::convertMoney(-50000));
  EXPECT_FALSE(exchange.at(3).empty());  // when
  EXPECT_EQ(labelsOf(main->getItems().at(1)).at(1), "Nạp thẻ Viettel 100.000");
  stepFor(0.5);
  ASSERT_TRUE(saveScreen("histories.png"));

  histories->cbTab(histories->getTabs().at(1));
  ASSERT_TRUE(settle([&] { return free->isSetedRankData(); }));
  // The top-up moved the main currency only, so the exchange is the single row here.
  ASSERT_EQ(free->getItems().size(), 1u);
  EXPECT_EQ(labelsOf(free->getItems().at(0)).at(2), GMCommon::convertMoney(500000));
  EXPECT_TRUE(free->isVisible());
  EXPECT_FALSE(main->isVisible());
  // The button of the tab left behind is hidden by opacity, not removed.
  EXPECT_EQ(histories->getTabs().at(0)->getOpacity(), 0);

  // Both held: tabs and a new opening ask nothing more.
  histories->cbTab(histories->getTabs().at(0));
  histories->cbTab(histories->getTabs().at(1));
  histories->forceCloseWithCallBack();
  stepFor(0.5);
  bar->cbOpenHistoriesDialog();
  // Reopening gives the same dialog object, so its two layers still hold their lists.
  EXPECT_EQ(bar->getHistoriesUI(), histories);
  // Frames for a wrongly repeated request to go out before the count is read.
  stepFor(0.3);
  EXPECT_EQ(statisticRequests("1"), 1u);
  EXPECT_EQ(statisticRequests("0"), 1u);
}

TEST_F(GMHistoriesUITest, ARowIsAsHighAsItsTallestText) {
  GMHistoriesLayer* layer = GMHistoriesLayer::create();
  ASSERT_NE(layer, nullptr);
  // Builds a row and checks that its height is that of the label named by the index plus 60. The
  // index must therefore point at the label expected to be tallest.
  auto heightOf = [&](const GM_HISTORIES_DATA& row, size_t label) {
    engine::Node* item = layer->createItem(1, row);
    std::vector<float> heights;
    for (engine::Node* child : item->getChildren())
      if (auto* l = dynamic_cast<engine::Label*>(child)) heights.push_back(l->getContentSize().height);
    EXPECT_FLOAT_EQ(item->getContentSize().height, heights.at(label) + 60);
    return item->getContentSize().height;
  };
  // Labels in the row: reference, text A, amount, text B.
  const float oneLine = heightOf({202612280001, "Nạp thẻ", 50000, "28/12 21:30"}, 0);
  // Fifteen digits break into three lines by the addEnter rule, while the twelve digits of the
  // first row stay on one.
  const float longReference = heightOf({123456789012345, "Nạp thẻ", 50000, "28/12"}, 0);
  const float longTextA = heightOf({1, "Đổi thưởng Thẻ VIETTEL 50K, Thẻ VINAPHONE 20K và Thẻ MOBIFONE 100K", 1, "x"}, 1);
  const float longTextB = heightOf({1, "Nạp thẻ", 1, "28/12/2026 lúc 21:30, đang chờ nhà mạng xác nhận"}, 3);
  EXPECT_GT(longReference, oneLine);
  EXPECT_GT(longTextA, oneLine);
  EXPECT_GT(longTextB, oneLine);
  // Every label stands at half the row's height, text B too.
  engine::Node* item = layer->createItem(2, {1, "Nạp thẻ", 1, "28/12/2026 lúc 21:30, đang chờ nhà mạng xác nhận"});
  for (engine::Node* child : item->getChildren())
    if (dynamic_cast<engine::Label*>(child)) {
      EXPECT_FLOAT_EQ(child->getPositionY(), item->getContentSize().height / 2);
    }
}

TEST_F(GMHistoriesUITest, AFailedRequestClosesTheSpinnerAndTheTabAsksAgain) {
  // Set before the dialog opens, so that its very first request fails.
  http_->setPathMode("/statistic", testserver::HttpScenario::PathMode::Error500);
  signInAs("tester");
  GMSelectGame* scene = runSelection();
  GMHeaderBarLayer* bar = barOf(scene);
  bar->cbOpenHistoriesDialog();
  GMHistoriesUI* histories = bar->getHistoriesUI();
  ASSERT_TRUE(http_->waitForRequests(1));
  ASSERT_TRUE(settle([&] { return scene->getOpenDialogCount() == 0; }));
  // The flag stays false after a failure, and that is what lets the tab ask again.
  EXPECT_FALSE(histories->getLayer(0)->isSetedRankData());

  // The service refusing in its own words: a toast.
  http_->setPathMode("/statistic", testserver::HttpScenario::PathMode::Failure);
  // This tab is already the open one; tapping it still sends a request because it holds no list.
  histories->cbTab(histories->getTabs().at(0));
  ASSERT_TRUE(settle([&] { return toastText() == "Hệ thống đang bận, vui lòng thử lại sau."; }));
  EXPECT_EQ(scene->getOpenDialogCount(), 0u);
}

}  // namespace
