/*
 * Tests the player list popup and the rank layer inside it: opening, delayed removal on close, row
 * shading and the texts of a row. The popup tests go through open(), while the row texts come from
 * a static function and need no scene.
 */
#include "table/GMListPlayer.h"

#include <gtest/gtest.h>

#include "TableFixture.h"
#include "engine/ui/ListView.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMRankLayer.h"

namespace {

class GMListPlayerTest : public TableFixture {
 protected:
  // The rows are set before show(), so the list opens already filled. A failed create returns
  // nullptr, which callers must check.
  GMListPlayer* open(const std::vector<GM_RANK_DATA>& rows) {
    GMListPlayer* list = GMListPlayer::create(scene_);
    if (!list) return nullptr;
    scene_->addChild(list, kZoderShadowExtend + 1);
    list->getRankLayer()->setRankData(rows);
    list->show();
    settle();
    return list;
  }
};

TEST_F(GMListPlayerTest, AnEmptyListShowsItsHeaderAndAClosedOneIsRemovedAfterItHides) {
  GMListPlayer* list = open({});
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->getPosition(), (engine::Vec2{640, 360}));
  EXPECT_TRUE(list->getRankLayer()->getItems().empty());
  EXPECT_EQ(list->getTitleLabel()->getString(), text("xocdia_tile_listplayer"));
  tapOn(list->getCloseButton());
  // The two steps of 0.1 s bracket the removal: the list is still a child of the scene after the
  // first and gone after the second.
  harness_->advance(0.1);
  EXPECT_NE(only<GMListPlayer>(), nullptr);  // still hiding
  harness_->advance(0.1);
  EXPECT_EQ(only<GMListPlayer>(), nullptr);
}

TEST_F(GMListPlayerTest, PlayersAreRankedByMoney) {
  GMListPlayer* list = open({{1, "player_five", 5}, {2, "player_twenty", 20}, {3, "abc", 10}});
  ASSERT_NE(list, nullptr);
  const auto& items = list->getRankLayer()->getItems();
  ASSERT_EQ(items.size(), 3u);
  // Opacity goes by the place in the list, not by the player.
  EXPECT_EQ(items.at(0)->getOpacity(), 100);
  EXPECT_EQ(items.at(1)->getOpacity(), 255);
  EXPECT_EQ(items.at(2)->getOpacity(), 100);
  // The layer keeps the rows as given.
  EXPECT_EQ(list->getRankLayer()->getRankData()[0].name, "player_five");
}

TEST(GMRankLayerRow, NumberNameAndMoneyOfARow) {
  // With a user id the short name "abc" is replaced by "zv" and the id, giving "zv1234". With id
  // 0, as in the last check, the name stays, and a long name is cut to 15 characters instead.
  const auto texts = GMRankLayer::rowTexts(1, {1234, "abc", 20});
  EXPECT_EQ(texts.number, "01");
  EXPECT_EQ(texts.name, "zv1234");
  EXPECT_EQ(texts.money, GMCommon::convertMoney(20));
  EXPECT_EQ(GMRankLayer::rowTexts(12, {1234, "a_name_longer_than_fifteen", 0}).name,
            GMCommon::cutString("a_name_longer_than_fifteen", 15));
  EXPECT_EQ(GMRankLayer::rowTexts(3, {0, "abc", 0}).name, "abc");
}

}  // namespace
