#pragma once

// A grid of text cells with a title row, paging through a long list of cell texts with previous
// and next buttons and a page number (the mini-games' history, ranking and round popups). The grid
// is centred on the node's origin.

#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/render/Sprite.h"

namespace engine {
class Label;
}
class GMButtonFrame;

class BaseTable : public engine::Sprite {
 public:
  static BaseTable* create();

  // rows counts the title row; one width per column (a missing width counts as 0).
  void drawTable(int rows, int columns, int rowHeight, const std::vector<int>& columnWidths,
                 const engine::Color4F& lineColour, int fontSize, int drawLines);
  bool hasDrawed() const { return columns_ > 0; }

  void setTitles(const std::vector<std::string>& titles);
  void setTitlesWithColor(const std::vector<std::string>& titles, const engine::Color3B& colour);
  void setColumnColor(int column, const engine::Color3B& colour);
  // Row 1 is the title row: the label there is blanked and `node` takes its place.
  void setCellContent(int row, int column, engine::Node* node);

  // New cells (row by row) and per-column character limits; shows the first page.
  void setDatas(const std::vector<std::string>& cells, const std::vector<int>& limits);
  void showPage(int page);
  // Rows of `key` (arrays of values, or objects read member by member): texts as they are, numbers as short money, anything else
  // empty, short rows padded with "nodata". Anything but a non-empty array empties the table.
  void setDataWithJson(const std::string& json, const std::string& key, const std::vector<int>& limits);
  // A history table of the objects under `key`: time, player, refund, stake.
  void drawTableFromJson(int rows, int rowHeight, const engine::Color4F& lineColour, const std::string& json,
                         const std::string& key, int fontSize, int drawLines, int, int, int, int,
                         const std::vector<int>& columnWidths, const std::vector<int>& limits);

  int getCurrentPage() const { return currentPage_; }
  int getPageSize() const { return pageSize_; }
  const std::vector<std::string>& getCells() const { return cells_; }
  // Every cell label, the title row first.
  const std::vector<engine::Label*>& getCellLabels() const { return cellLabels_; }
  engine::Label* getPageLabel() const { return pageLabel_; }
  GMButtonFrame* getNextButton() const { return nextButton_; }
  GMButtonFrame* getPreviousButton() const { return previousButton_; }

 protected:
  BaseTable() = default;

 private:
  void showFirstPage(const std::vector<int>& limits);
  GMButtonFrame* makePageButton(const char* frame, float x, float y, float scale, int direction);

  int rows_ = 0;
  int columns_ = 0;
  int pageSize_ = 0;
  int currentPage_ = 0;
  std::vector<int> limits_;
  std::vector<std::string> cells_;
  std::vector<engine::Label*> cellLabels_;  // children of the table
  engine::Label* pageLabel_ = nullptr;
  GMButtonFrame* previousButton_ = nullptr;
  GMButtonFrame* nextButton_ = nullptr;
};
