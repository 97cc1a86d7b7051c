#pragma once

// The base of the mini-games' list popups: a draggable "bkg-popup.png" sprite that asks for its
// list page when it enters, with a close button, two currency tabs that ask for the page again,
// a grid of cells and centred labels. Each page that arrives replaces everything but the close
// button; a page the member cannot read leaves only the image and that button. A member says
// which page type and sheet it uses and reads and draws its rows.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/render/Sprite.h"

namespace engine {
class Label;
}
class GMBaseScene;
class GMButtonFrame;

class MiniListPopup : public engine::Sprite {
 public:
  static constexpr int kTagClose = 888;
  static constexpr int kTableTop = 120;
  static constexpr int kRowHeight = 40;
  static constexpr float kHeaderY = 510;

  // Where the popup's pieces stand. The family's own popups ask for their page when they enter and
  // redraw in place; a window that reads its pages itself places them its own way and builds a new
  // popup for every page (see Baucua).
  struct Layout {
    engine::Vec2 position{640, 300};
    engine::Vec2 close{980, 580};
    bool asksOnEnter = true;
    std::string mainTab = "xeng.png";
    std::string freeTab = "xu.png";
    std::array<float, 2> tabXs{450, 600};
    float tabY = 560;
    bool tabTitles = true;
    int tableTop = kTableTop;
    float headerY = kHeaderY;
    // The first row of a winners table and the first row slot of a session table.
    float firstRowY = 470;
    // Page buttons: the frame of the others and of the current page, and their depth below the top.
    std::string pageFrame = "tuquay.png";
    std::string currentPageFrame = "dungquay.png";
    float pageButtonsDepth = 550;
    float pageButtonScale = 1;
    // A window's own header texts, in place of the member's keyed ones: kFontSystem2Medium 22 in
    // the common box, one per column.
    std::vector<std::string> headers;
  };

  // The picture and the drag listener; the members' create calls it (Sprite::init stays the engine's).
  bool initPopup();
  // "bkg-popup.png" (a 1000 x 568 plate without the picture) and a listener that takes the touches
  // starting inside the popup and drags it by them: the others reach the nodes below.
  static bool initDraggable(engine::Sprite* popup);
  // The close button (tag 888) of the sheet's "ico_close.png": its release removes the popup.
  static void addCloseButton(engine::Sprite* popup, const std::string& sheetKey, const engine::Vec2& at);
  // Both before the popup enters.
  void setLayout(const Layout& layout) { layout_ = layout; }
  const Layout& getLayout() const { return layout_; }
  // Replaces the tabs' own page request.
  void setTabAction(std::function<void()> action) { tabAction_ = std::move(action); }
  void onEnter() override;
  void onExit() override;

  // One cell: a filled polygon with a border, in a new draw node of the parent, between
  // x = left and W - rightMargin and between the tops of rows `row` and `row` - 1.
  static void drawTable(engine::Node* parent, int left, int rightMargin, int top, int rowHeight, const engine::Color4F& fill,
                 int borderWidth, const engine::Color4F& borderColour, int row);
  static std::string formatdate(std::string text);

  // Asks for the page (again).
  void requestPage();
  // Every page that arrives: clear, then the member reads and draws it.
  void onPageArrived(const std::string& body);

 protected:
  struct Column {
    int left;
    int rightMargin;
  };
  virtual int pageType() const = 0;
  virtual std::string sheetKey() const = 0;
  virtual std::array<std::string, 2> tabKeys() const = 0;
  virtual bool tabReturnsOnRelease() const { return true; }
  // Reads the page; false draws nothing more.
  virtual bool drawPage(const std::string& body) = 0;

  // The two currency tabs at (450, 560) and (600, 560).
  void drawTabs();
  // The header cell and ten row cells of each column.
  void drawGrid(const std::vector<Column>& columns);
  // A label centred in a box, white.
  engine::Label* addLabel(const std::string& text, const std::string& font, int size, float x, float y,
                          const engine::Size& box = {183, 100}, int tag = -1);
  // The winners tables: number, account and money with thousands dots, ten rows at most; the
  // headers are texts at the columns' x.
  bool drawTopPlayers(const std::string& body, const std::vector<Column>& columns,
                      const std::array<std::string, 3>& headers, const std::array<float, 3>& xs);
  float rowY(int i) const { return layout_.firstRowY - 40.f * static_cast<float>(i); }

  // Session tables drawn by rows: ten row slots of labels per column and, when the records fill
  // more than one page, page buttons that show their page.
  struct SlotColumn {
    float x;
    int size;
    float boxWidth;
    int tagBase;  // the slot of row j (1..10) is tagged tagBase + j
  };
  using RowTexts = std::function<std::vector<std::string>(size_t record)>;
  void drawPagedRows(const std::vector<SlotColumn>& columns, size_t records, RowTexts texts);
  // Shows records 10 p to 10 p + 9 (as many as there are) and marks button p current.
  void showRowsPage(int page);
  int rowsPageCount() const { return pageCount_; }

 private:
  int pageCount_ = 0;
  std::vector<SlotColumn> slotColumns_;
  size_t records_ = 0;
  RowTexts rowTexts_;
  Layout layout_;
  std::function<void()> tabAction_;
  GMButtonFrame* addTab(const std::string& frame, float x, const std::string& textKey, bool yellow);
};
