/*
 * Draws a grid of labels and shows a window of a flat, row-by-row list of cell texts in it.
 * drawTable must come first: it sets the column count, page size and character limits and creates
 * the labels that the setters index. The data methods then replace the cell list and go through
 * showFirstPage to showPage, which copies one page of cells into the labels below the title row.
 * The page buttons move the current page and call showPage again.
 */
#include "ui/BaseTable.h"

#include <algorithm>
#include <new>

#include <rapidjson/document.h>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Label.h"
#include "net/GMExtensionResponse.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMPressScale.h"

namespace {

// An empty array gives null just like a missing key, so callers test one case. The result points
// into doc and is valid only while doc lives.
const rapidjson::Value* arrayMember(const rapidjson::Document& doc, const std::string& key) {
  if (!doc.IsObject()) return nullptr;
  auto it = doc.FindMember(rapidjson::StringRef(key.c_str(), key.size()));
  if (it == doc.MemberEnd() || !it->value.IsArray() || it->value.Empty()) return nullptr;
  return &it->value;
}

std::string cellText(const rapidjson::Value& v) {
  if (v.IsString()) return std::string(v.GetString(), v.GetStringLength());
  if (v.IsNumber()) return GMCommon::convertMoney(v.GetDouble());
  return "";
}

}  // namespace

BaseTable* BaseTable::create() {
  auto* table = new (std::nothrow) BaseTable();
  return engine::autoreleaseOrDelete(table, table && table->init());
}

void BaseTable::drawTable(int rows, int columns, int rowHeight, const std::vector<int>& columnWidths,
                          const engine::Color4F& lineColour, int fontSize, int drawLines) {
  rows_ = std::max(rows, 0);
  columns_ = std::max(columns, 0);
  // The title row holds no data: 6 rows of 4 columns give a page of 20 cells. With one row or none
  // the page size is 0, which the page buttons check before dividing.
  pageSize_ = std::max(rows_ - 1, 0) * columns_;
  const int height = rows_ * rowHeight;
  limits_.clear();

  std::vector<int> widths(static_cast<size_t>(columns_), 0);
  for (int c = 0; c < columns_ && c < static_cast<int>(columnWidths.size()); ++c) widths[static_cast<size_t>(c)] = columnWidths[static_cast<size_t>(c)];
  // Estimates a character's width from the font size: size 30 gives 16, so a column 200 wide holds
  // 12 characters. The minimum of 1 prevents a division by zero for tiny fonts.
  const int charWidth = std::max(fontSize * 16 / 30, 1);
  int width = 0;
  for (int w : widths) {
    limits_.push_back(w / charWidth);
    width += w;
  }
  const engine::Size box = getContentSize();
  // The bottom left corner of the grid. With an empty content box and a width of 400, x0 is -200,
  // which centres the grid on the origin.
  const int x0 = static_cast<int>((box.width - static_cast<float>(width)) / 2);
  const int y0 = static_cast<int>((box.height - static_cast<float>(height)) / 2);

  auto line = [this, &lineColour](engine::Vec2 from, engine::Vec2 to) {
    engine::DrawNode* node = engine::DrawNode::create();  // one point wide
    node->drawLine(from, to, lineColour);
    addChild(node);
  };
  if (drawLines > 0) {
    line(engine::Vec2(x0, y0), engine::Vec2(x0, y0 + height));
    int x = x0;
    for (int w : widths) {
      x += w;
      line(engine::Vec2(x, y0), engine::Vec2(x, y0 + height));
    }
    for (int r = 0; r <= rows_; ++r) line(engine::Vec2(x0, y0 + r * rowHeight), engine::Vec2(x0 + width, y0 + r * rowHeight));
  }
  engine::DrawNode* titleBand = engine::DrawNode::create();
  titleBand->drawSolidRect(engine::Vec2(x0, y0 + height - rowHeight), engine::Vec2(x0 + width, y0 + height),
                           engine::Color4F(1, 1, 1, 0.5f));
  addChild(titleBand);

  // Labels of an earlier grid go first, so that positions in cellLabels_ match the new column
  // count.
  for (engine::Label* label : cellLabels_) label->removeFromParent();
  cellLabels_.clear();
  // Labels are stored row by row, so the cell at r, c is at r * columns_ + c. The setters and
  // showPage rely on this order.
  for (int r = 0; r < rows_; ++r) {
    int x = x0;
    for (int c = 0; c < columns_; ++c) {
      const int w = widths[static_cast<size_t>(c)];
      engine::Label* label =
          engine::Label::createWithTTF("", r == 0 ? kFontSystem2Bold : kFontSystem2Medium, static_cast<float>(fontSize));
      label->setAlignment(engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
      label->setDimensions(static_cast<float>(w - fontSize / 3), static_cast<float>(rowHeight - fontSize / 3));
      // Rows run downwards from the top edge: with the top at 150 and a row height of 50, row 0 is
      // centred at 125 and row 1 at 75.
      label->setPosition(static_cast<float>(x) + static_cast<float>(w) / 2,
                         static_cast<float>(y0 + height) - static_cast<float>(rowHeight) * (static_cast<float>(r) + 0.5f));
      addChild(label, 10);
      cellLabels_.push_back(label);
      x += w;
    }
  }

  pageLabel_ = engine::Label::createWithTTF("1", kFontSystem2Medium, static_cast<float>(fontSize * 40 / 30));
  pageLabel_->setPosition(0, static_cast<float>(-fontSize - height / 2));
  addChild(pageLabel_);
  const float scale = static_cast<float>(fontSize) / 35;
  const engine::Vec2 at = pageLabel_->getPosition();
  nextButton_ = makePageButton("tx_btn_next.png", at.x + 100, at.y, scale, +1);
  previousButton_ = makePageButton("tx_btn_pre.png", at.x - 100, at.y, scale, -1);
}

GMButtonFrame* BaseTable::makePageButton(const char* frame, float x, float y, float scale, int direction) {
  GMButtonFrame* button = GMButtonFrame::create(kKeyRes, frame);
  button->setPosition(x, y);
  button->setScale(scale);
  addChild(button);
  // The handler reads the page size and cells when pressed, so it follows data set after the
  // button was made.
  GMPressScale::attach(button, scale, 1.05f * scale, [this, direction] {
    if (pageSize_ <= 0) return;
    const int cells = static_cast<int>(cells_.size());
    // Up to the page after the last full one: exactly two pages of cells still lead to an empty third.
    if (direction > 0 && currentPage_ < cells / pageSize_) {
      showPage(++currentPage_);
    } else if (direction < 0 && currentPage_ > 0) {
      showPage(--currentPage_);
    }
  });
  return button;
}

// The title labels are the first columns_ entries. Surplus titles are ignored, columns without one
// keep their text, and the character limits are not applied.
void BaseTable::setTitles(const std::vector<std::string>& titles) {
  for (size_t i = 0; i < titles.size() && i < static_cast<size_t>(columns_) && i < cellLabels_.size(); ++i)
    cellLabels_[i]->setString(titles[i]);
}

void BaseTable::setTitlesWithColor(const std::vector<std::string>& titles, const engine::Color3B& colour) {
  setTitles(titles);
  for (size_t i = 0; i < static_cast<size_t>(columns_) && i < cellLabels_.size(); ++i) cellLabels_[i]->setColor(colour);
}

void BaseTable::setColumnColor(int column, const engine::Color3B& colour) {
  if (column < 0 || column >= columns_) return;
  // Starts below the title row. In a grid of 4 columns, column 2 covers labels 6, 10, 14 and so
  // on.
  for (int r = 1; r < rows_; ++r) {
    const size_t index = static_cast<size_t>(r * columns_ + column);
    if (index < cellLabels_.size()) cellLabels_[index]->setColor(colour);
  }
}

void BaseTable::setCellContent(int row, int column, engine::Node* node) {
  // Rows count from 1 here but columns from 0: row 2, column 1 of a 4-column grid is label 5.
  if (!node || row < 1 || column < 0 || column >= columns_) return;
  const size_t index = static_cast<size_t>((row - 1) * columns_ + column);
  if (index >= cellLabels_.size()) return;
  // showPage writes the data labels again, so blanking a data cell lasts only until the next page
  // is shown.
  cellLabels_[index]->setString("");
  node->setPosition(cellLabels_[index]->getPosition());
  addChild(node, 10);
}

void BaseTable::showFirstPage(const std::vector<int>& limits) {
  // Given limits replace those derived from the column widths, column by column; columns beyond
  // the list keep what they had.
  for (size_t i = 0; i < limits.size() && i < limits_.size(); ++i) limits_[i] = limits[i];
  currentPage_ = 0;
  showPage(0);
  // A list that exactly fills one page already shows the page controls: with a page of 20, 20
  // cells show them and 19 hide them.
  const bool paged = static_cast<int>(cells_.size()) >= pageSize_;
  if (pageLabel_) pageLabel_->setVisible(paged);
  if (nextButton_) nextButton_->setVisible(paged);
  if (previousButton_) previousButton_->setVisible(paged);
}

void BaseTable::setDatas(const std::vector<std::string>& cells, const std::vector<int>& limits) {
  cells_ = cells;
  showFirstPage(limits);
}

// Pages count from 0 while the label counts from 1. With 45 cells and a page of 20, page 2 covers
// cells 40 to 44: five labels are filled and the rest blanked. A page past the end blanks them
// all.
void BaseTable::showPage(int page) {
  if (pageLabel_) pageLabel_->setString(GMCommon::intToStr(page + 1));
  const size_t dataLabels = cellLabels_.size() > static_cast<size_t>(columns_) ? cellLabels_.size() - columns_ : 0;
  const long first = static_cast<long>(page) * pageSize_;
  const long last = std::min<long>(first + pageSize_, static_cast<long>(cells_.size()));
  const size_t shown = last > first ? static_cast<size_t>(last - first) : 0;
  for (size_t i = 0; i < dataLabels; ++i) {
    engine::Label* label = cellLabels_[static_cast<size_t>(columns_) + i];
    if (i < shown) {
      // There is one limit per column, so the remainder is the column: label 6 of a 4-column grid
      // uses limit 2.
      const int limit = limits_.empty() ? 0 : limits_[i % limits_.size()];
      label->setString(GMCommon::cutString(cells_[static_cast<size_t>(first) + i], limit));
    } else {
      label->setString(" ");
    }
  }
}

void BaseTable::setDataWithJson(const std::string& json, const std::string& key, const std::vector<int>& limits) {
  rapidjson::Document doc;
  const rapidjson::Value* rows = GMExtensionResponse::parseJson(json, doc) ? arrayMember(doc, key) : nullptr;
  if (!rows) {
    setDatas({}, {});
    return;
  }
  cells_.clear();
  for (const rapidjson::Value& row : rows->GetArray()) {
    int count = 0;
    if (row.IsArray()) {
      for (const rapidjson::Value& value : row.GetArray()) {
        cells_.push_back(cellText(value));
        ++count;
      }
    } else if (row.IsObject()) {
      // The round pages send their bets as objects: the member values in member order.
      for (const auto& member : row.GetObject()) {
        cells_.push_back(cellText(member.value));
        ++count;
      }
    }
    // Padding keeps the following rows aligned in the flat list: three values in a 4-column grid
    // get one filler. The column count must therefore be set by drawTable beforehand.
    for (; count < columns_; ++count) cells_.push_back("nodata");
  }
  showFirstPage(limits);
}

// Without a usable array nothing is drawn and the table stays as it was. Each accepted entry adds
// four cells, so columnWidths needs four widths for the rows to line up. The unnamed parameters
// are ignored.
void BaseTable::drawTableFromJson(int rows, int rowHeight, const engine::Color4F& lineColour, const std::string& json,
                                  const std::string& key, int fontSize, int drawLines, int, int, int, int,
                                  const std::vector<int>& columnWidths, const std::vector<int>& limits) {
  rapidjson::Document doc;
  const rapidjson::Value* entries = GMExtensionResponse::parseJson(json, doc) ? arrayMember(doc, key) : nullptr;
  if (!entries) return;
  std::vector<std::string> cells;
  for (const rapidjson::Value& entry : entries->GetArray()) {
    // Entries lacking a member are skipped whole, because the lookups below require the member to
    // exist.
    if (!entry.IsObject() || !entry.HasMember("time") || !entry.HasMember("acc") || !entry.HasMember("refund") ||
        !entry.HasMember("bet"))
      continue;
    auto text = [&entry](const char* name) {
      const rapidjson::Value& v = entry[name];
      return v.IsString() ? std::string(v.GetString(), v.GetStringLength()) : std::string();
    };
    auto money = [&entry](const char* name) {
      const rapidjson::Value& v = entry[name];
      // Only whole numbers are formatted; a fraction or a string leaves the cell empty.
      return v.IsInt64() ? GMCommon::convertMoney(static_cast<double>(v.GetInt64())) : std::string();
    };
    cells.push_back(text("time"));
    cells.push_back(text("acc"));
    cells.push_back(money("refund"));
    cells.push_back(money("bet"));
  }
  // The grid is drawn before titles and cells are set, since both write into labels created here.
  drawTable(rows, static_cast<int>(columnWidths.size()), rowHeight, columnWidths, lineColour, fontSize, drawLines);
  setTitlesWithColor({"Thời gian", "Người chơi", "Hoàn", "Cược"}, engine::Color3B(0, 0, 0));
  setDatas(cells, limits);
}
