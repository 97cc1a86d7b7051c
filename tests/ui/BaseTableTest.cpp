#include "ui/BaseTable.h"

#include <gtest/gtest.h>

#include "tests/support/ClientFixture.h"
#include "tests/support/LoadSheets.h"
#include "engine/render/Label.h"
#include "engine/scene/Scene.h"
#include "ui/GMButtonFrame.h"

namespace {

class BaseTableTest : public ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    ASSERT_TRUE(loadSheets(harness(), {{"res.plist", "res"}}));
    scene_ = run(engine::Scene::create());
    table_ = BaseTable::create();
    table_->setPosition(640, 420);
    scene_->addChild(table_);
  }
  void TearDown() override {
    GMImageManager::getInstance()->reset();
    ClientFixture::TearDown();
  }
  // 8 rows (7 of data) of 4 columns 160 wide: 28 cells a page, 10 characters a cell at size 30.
  void draw() { table_->drawTable(8, 4, 40, {160, 160, 160, 160}, engine::Color4F(1, 1, 1, 1), 30, 1); }
  static std::vector<std::string> numbered(int n) {
    std::vector<std::string> cells;
    for (int i = 0; i < n; ++i) cells.push_back("c" + std::to_string(i));
    return cells;
  }
  void press(GMButtonFrame* button) { harness().tap(button->convertToWorldSpace(engine::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2))); }
  std::string dataCell(int i, int columns = 4) {
    return table_->getCellLabels()[static_cast<size_t>(columns + i)]->getString();
  }

  engine::Scene* scene_ = nullptr;
  BaseTable* table_ = nullptr;
};

TEST_F(BaseTableTest, GridLayout) {
  EXPECT_FALSE(table_->hasDrawed());
  draw();
  EXPECT_TRUE(table_->hasDrawed());
  EXPECT_EQ(table_->getPageSize(), 28);
  ASSERT_EQ(table_->getCellLabels().size(), 32u);
  // Centred on the table: the grid is 640 x 320, the first title cell's middle at (-240, 140).
  EXPECT_EQ(table_->getCellLabels()[0]->getPosition(), engine::Vec2(-240, 140));
  EXPECT_EQ(table_->getCellLabels()[31]->getPosition(), engine::Vec2(240, -140));
  EXPECT_EQ(table_->getPageLabel()->getPosition(), engine::Vec2(0, -190));
  EXPECT_EQ(table_->getNextButton()->getPosition(), engine::Vec2(100, -190));
  EXPECT_EQ(table_->getPreviousButton()->getPosition(), engine::Vec2(-100, -190));
  EXPECT_FLOAT_EQ(table_->getNextButton()->getScale(), 30.0f / 35);
  table_->setTitlesWithColor({"A", "B", "C", "D"}, engine::Color3B(0, 0, 0));
  EXPECT_EQ(table_->getCellLabels()[3]->getString(), "D");
  EXPECT_EQ(table_->getCellLabels()[3]->getColor(), engine::Color3B(0, 0, 0));
}

TEST_F(BaseTableTest, PagesThroughTheCellsAndStops) {
  draw();
  table_->setDatas(numbered(60), {});
  EXPECT_TRUE(table_->getNextButton()->isVisible());
  press(table_->getNextButton());
  press(table_->getNextButton());
  EXPECT_EQ(table_->getCurrentPage(), 2);
  EXPECT_EQ(table_->getPageLabel()->getString(), "3");
  EXPECT_EQ(dataCell(0), "c56");
  EXPECT_EQ(dataCell(3), "c59");
  EXPECT_EQ(dataCell(4), " ");
  EXPECT_EQ(dataCell(27), " ");
  press(table_->getNextButton());
  EXPECT_EQ(table_->getCurrentPage(), 2) << "60 / 28 is 2: no page after";
  press(table_->getPreviousButton());
  EXPECT_EQ(table_->getCurrentPage(), 1);
  EXPECT_EQ(dataCell(0), "c28");

  // New data while on a later page: its first page, and next goes to the second.
  press(table_->getNextButton());
  table_->setDatas(numbered(40), {});
  EXPECT_EQ(table_->getCurrentPage(), 0);
  EXPECT_EQ(dataCell(0), "c0");
  press(table_->getNextButton());
  EXPECT_EQ(table_->getCurrentPage(), 1);
  EXPECT_EQ(dataCell(0), "c28");
}

TEST_F(BaseTableTest, PageButtonsShowFromOneFullPageOn) {
  draw();
  table_->setDatas(numbered(28), {});
  EXPECT_TRUE(table_->getPageLabel()->isVisible());
  press(table_->getNextButton());
  EXPECT_EQ(table_->getCurrentPage(), 1);
  EXPECT_EQ(dataCell(0), " ") << "exactly one page leads to an empty second";
  table_->setDatas(numbered(27), {});
  EXPECT_FALSE(table_->getPageLabel()->isVisible());
  EXPECT_FALSE(table_->getNextButton()->isVisible());
  EXPECT_FALSE(table_->getPreviousButton()->isVisible());
}

TEST_F(BaseTableTest, CellsAreCutToTheirColumnLimit) {
  draw();
  table_->setDatas({"abcdefghijkl", "abcdefghijkl", "x", "y"}, {3});
  EXPECT_EQ(dataCell(0), "abc");
  EXPECT_EQ(dataCell(1), "abcdefghij") << "160 / (30 x 16 / 30) characters";
}

TEST_F(BaseTableTest, JsonRowsBecomeCells) {
  table_->drawTable(8, 3, 40, {160, 160, 160}, engine::Color4F(1, 1, 1, 1), 30, 0);
  table_->setDataWithJson(R"({"list":[[1500,"abc"],[2000000,"x",{"o":1}],"broken"]})", "list", {});
  EXPECT_EQ(table_->getCells(), (std::vector<std::string>{"1.5K", "abc", "nodata", "2M", "x", "", "nodata", "nodata",
                                                          "nodata"}));
  EXPECT_EQ(dataCell(0, 3), "1.5K");
  EXPECT_EQ(dataCell(2, 3), "nodata");
  // A row nested deeper than the stack would allow is one more cell that is not a value.
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  table_->setDataWithJson("{\"list\":[[" + deep + ",\"x\"]]}", "list", {});
  EXPECT_EQ(table_->getCells(), (std::vector<std::string>{"", "x", "nodata"}));
  for (const char* bad : {R"({"list":[]})", R"({"list":{"a":1}})", R"({"other":[[1]]})", "not json", "[1,2]"}) {
    table_->setDataWithJson(bad, "list", {});
    EXPECT_TRUE(table_->getCells().empty()) << bad;
    EXPECT_EQ(dataCell(0, 3), " ");
  }
}

TEST_F(BaseTableTest, HistoryTableFromJson) {
  table_->drawTableFromJson(8, 40, engine::Color4F(1, 1, 1, 1),
                            R"({"data":[{"time":"10:00","acc":"lan","refund":1500,"bet":20000},
                                        {"time":"10:01","acc":"minh","refund":0},
                                        {"time":5,"acc":"hoa","refund":"x","bet":1000000}]})",
                            "data", 30, 1, 0, 0, 0, 0, {200, 200, 150, 150}, {});
  ASSERT_TRUE(table_->hasDrawed());
  EXPECT_EQ(table_->getCells(), (std::vector<std::string>{"10:00", "lan", "1.5K", "20K", "", "hoa", "", "1M"}));
  EXPECT_EQ(table_->getCellLabels()[0]->getString(), "Thời gian");
  EXPECT_EQ(table_->getCellLabels()[3]->getString(), "Cược");
  EXPECT_EQ(table_->getCellLabels()[0]->getColor(), engine::Color3B(0, 0, 0));

  BaseTable* empty = BaseTable::create();
  empty->drawTableFromJson(8, 40, engine::Color4F(1, 1, 1, 1), R"({"data":[]})", "data", 30, 1, 0, 0, 0, 0,
                           {200, 200, 150, 150}, {});
  EXPECT_FALSE(empty->hasDrawed());
}

}  // namespace
