/*
 * Checks the ranking dialog: first how its request address is built and its reply text cut into
 * rows, then the dialog opened from the header bar against a local HTTP service. The board is
 * filled only after the reply has come, so the test waits for the layer's data flag before reading
 * rows.
 */
#include "lobby/GMRankUI.h"

#include <gtest/gtest.h>

#include "engine/render/Label.h"
#include "tests/lobby/AccountFixture.h"
#include "ui/GMRankLayer.h"

namespace {

TEST(GMRankUIRules, RowsEndAtTheFirstIdNotAboveZero) {
  EXPECT_EQ(GMRankUI::url("10.0.0.5", 8080, 1001), "http://10.0.0.5:8080/statistic?command=1208&userId=1001&type=1");
  const std::string body = "7\x01" "bay\x01" "5\x01" "8\x01" "tam_tam\x01" "20\x01" "9\x01" "chin\x01" "10\x01"
                           "0\x01" "\x01" "0\x01" "10\x01" "muoi\x01" "99";
  // Rows are runs of three fields with no separator of their own. Ids 7, 8 and 9 are kept; the 0
  // ends the list, so the well-formed row with id 10 after it is never read.
  const auto rows = GMRankUI::parseRanks(body);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].name, "tam_tam");
  EXPECT_EQ(rows[2].value, 10);
  EXPECT_TRUE(GMRankUI::parseRanks("").empty());
  EXPECT_TRUE(GMRankUI::parseRanks("-1\x01" "x\x01" "5").empty());
  EXPECT_EQ(GMRankUI::parseRanks("3\x01" "ba").size(), 1u);  // a cut-off last row still counts
}

class GMRankUITest : public AccountFixture {};

TEST_F(GMRankUITest, BoardFetchedOnceSortedByMoney) {
  signInAs("tester");
  GMSelectGame* scene = runSelection();
  GMHeaderBarLayer* bar = barOf(scene);
  ASSERT_NE(bar, nullptr);
  bar->cbOpenRankDialog();
  GMRankUI* rank = bar->getRankUI();
  ASSERT_NE(rank, nullptr);
  EXPECT_EQ(rank->getLocalZOrder(), 991);
  GMRankLayer* list = rank->getRankLayer();
  ASSERT_TRUE(settle([&] { return list->isSetedRankData(); }));
  EXPECT_EQ(http_->received().back().query.at("command"), "1208");
  EXPECT_EQ(http_->received().back().authorization, "Bearer " + GMCommon::getInstance()->meData.token);
  // This dialog is not counted among the scene's open dialogs, even while it is showing.
  EXPECT_EQ(scene->getOpenDialogCount(), 0u);
  ASSERT_EQ(list->getItems().size(), 4u);
  auto texts = [&](size_t i) {
    std::vector<std::string> out;
    // Labels are gathered in child order, which gives place, name and money.
    for (engine::Node* c : list->getItems().at(i)->getChildren())
      if (auto* l = dynamic_cast<engine::Label*>(c)) out.push_back(l->getString());
    return out;
  };
  EXPECT_EQ(texts(0), (std::vector<std::string>{"01", "dai_gia_pho_nui", GMCommon::convertMoney(98500000)}));
  EXPECT_EQ(texts(3).at(1), "zv1234");
  EXPECT_EQ(list->getItems().at(0)->getOpacity(), 100);
  EXPECT_EQ(list->getItems().at(1)->getOpacity(), 255);
  stepFor(0.5);
  ASSERT_TRUE(saveScreen("rankings.png"));

  rank->forceCloseWithCallBack();
  stepFor(0.5);
  bar->cbOpenRankDialog();
  stepFor(0.3);
  size_t asked = 0;
  // Adds one for each request to this path, so other requests in the log do not disturb the count.
  for (const auto& r : http_->received()) asked += r.path == "/statistic";
  EXPECT_EQ(asked, 1u);
  // The layer pointer was taken before closing, so this relies on the closed dialog being kept
  // with its four rows.
  EXPECT_EQ(list->getItems().size(), 4u);
}

}  // namespace
