#pragma once

// The numbered list of players ranked by money, highest first: the rankings screen and the
// player lists of the tables fill it. Rows given later are appended below the earlier ones.

#include <string>
#include <vector>

#include "engine/ui/ListView.h"
#include "ui/GM_RANK_DATA.h"

class GMImageViewFrame;

class GMRankLayer : public engine::ui::ListView {
 public:
  ENGINE_CREATE_FUNC(GMRankLayer)
  bool init() override;

  bool isSetedRankData() const { return !rows_.empty(); }
  void setRankData(std::vector<GM_RANK_DATA> rows);
  GMImageViewFrame* createItem(int number, const GM_RANK_DATA& row);
  const std::vector<GM_RANK_DATA>& getRankData() const { return rows_; }

  // The texts of a row: its number ("%02d"), the name as shown (cut to 15 bytes) and the money.
  struct RowTexts {
    std::string number;
    std::string name;
    std::string money;
  };
  static RowTexts rowTexts(int number, const GM_RANK_DATA& row);

  // The strip over the three columns (number, name, money) with the language texts of `keys`,
  // added to `parent` at z-order 10.
  static void addHeader(engine::Node* parent, const engine::Vec2& position, const std::string (&keys)[3],
                        float fontSize);
  static constexpr float kColumns[3] = {86, 377, 659};

 protected:
  GMRankLayer() = default;

 private:
  std::vector<GM_RANK_DATA> rows_;
};
