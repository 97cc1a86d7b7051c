/*
 * Draws past results on two pages: line charts of the totals and of the three dice, and two grids
 * of coloured dots. loadFinish builds the pages, grids, labels and empty draw nodes; the
 * drawSoiCau methods then draw into those nodes, so they must come after it. TaiXiuRules works out
 * the points, sides and counts, while this code chooses colours and sizes. The page buttons and
 * checkboxes merely show or hide what is already drawn.
 */
#include "mini/TaiXiuPopupSoiCau.h"

#include <cstdio>

#include "core/GMConstants.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "mini/TaiXiuRules.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMCheckBoxFrame.h"

namespace {

constexpr char kSheet[] = "taixiu.plist";
const engine::Color4F kYellow{1, 1, 0, 1};
const engine::Color4F kGreen{0, 1, 0, 1};
const engine::Color4F kRed{1, 0, 0, 1};
constexpr engine::Color4B kTextYellow{255, 255, 0, 255};
constexpr engine::Color4B kTextGreen{0, 255, 0, 255};
constexpr engine::Color4B kTextRed{255, 0, 0, 255};
constexpr engine::Color4B kTextWhite{255, 255, 255, 255};
const engine::Color4F kAxis{1, 1, 1, 0.8f};
const engine::Color4F kLine{1, 1, 1, 0.3f};

// Every chart is drawn with lines 2 wide.
engine::DrawNode* drawNode() { return engine::DrawNode::create(2); }

// Gives texts such as "Tài: 20". The longest side name used takes 5 bytes in UTF-8, so even an
// 11-character number fits in 32.
std::string counted(const char* side, int n) {
  char text[32];
  std::snprintf(text, sizeof text, "%s: %d", side, n);
  return text;
}

}  // namespace

engine::Label* TaiXiuPopupSoiCau::addLabel(engine::Node* page, const std::string& name, const std::string& text,
                                           float size, float x, float y, const engine::Color4B& colour) {
  engine::Label* label = engine::Label::createWithTTF(text, kFontSystem2Medium, size);
  if (!label) return nullptr;
  label->setName(name);
  label->setPosition(x, y);
  label->setTextColor(colour);
  page->addChild(label);
  return label;
}

// Tries the labels held as members first, skipping any that could not be made, then looks up the
// name among the children of both pages. The pages must already exist.
engine::Label* TaiXiuPopupSoiCau::getLabel(const std::string& name) const {
  for (engine::Label* label : {roadTaiLabel, roadXiuLabel, beadTaiLabel, beadXiuLabel, lastSessionLabel, lastResultLabel})
    if (label && label->getName() == name) return label;
  for (engine::Node* page : {pageCharts, pageRoads})
    if (auto* label = dynamic_cast<engine::Label*>(page->getChildByName(name))) return label;
  return nullptr;
}

// Keeps one page visible and disables the button that leads to it, so the enabled button always
// points to the other page. loadFinish sets the same state by hand for the charts page.
void TaiXiuPopupSoiCau::showPage(bool roads) {
  next_->setEnabled(!roads);
  previous_->setEnabled(roads);
  pageRoads->setVisible(roads);
  pageCharts->setVisible(!roads);
}

void TaiXiuPopupSoiCau::loadFinish() {
  background_ = addPopupBackground();
  auto pageButton = [this](const char* frame, float x, bool roads) {
    GMButtonFrame* button = GMButtonFrame::create(kSheet, frame, kSheet, frame);
    // Returns button, which is null here, and not nullptr: the lambda's return type is deduced,
    // and both returns must have the same type.
    if (!button) return button;
    button->setPosition({x, 284});
    button->addTouchEventListener([this, roads](engine::Ref*, engine::ui::Widget::TouchEventType type) {
      if (type == engine::ui::Widget::TouchEventType::ENDED) showPage(roads);
    });
    background_->addChild(button);
    return button;
  };
  next_ = pageButton("lobby_next.png", 940, true);
  previous_ = pageButton("lobby_pre.png", 60, false);
  previous_->setEnabled(false);

  // The pages are plain holders: they draw nothing themselves.
  pageCharts = engine::Node::create();
  pageCharts->setPosition(0, 0);
  background_->addChild(pageCharts);
  engine::Node* roads = engine::Node::create();
  // Half of 1000 x 568 is 500 x 284, so with the centre anchor at that point the page's lower left
  // corner falls on 0, 0. Coordinates on this page therefore match those of the background.
  roads->setContentSize({1000, 568});
  roads->setAnchorPoint({0.5f, 0.5f});
  roads->setPosition(500, 284);
  roads->setVisible(false);
  background_->addChild(roads);
  pageRoads = roads;

  drawGridPage1();
  const char* names[3] = {"Xúc Xắc 1", "Xúc Xắc 2", "Xúc Xắc 3"};
  const engine::Color4B colours[3] = {kTextYellow, kTextGreen, kTextRed};
  // Shared by the names and the checkboxes, so each box stands level with its die's name.
  const float ys[3] = {214, 139, 64};
  for (int i = 0; i < 3; ++i) {
    if (engine::Label* label = addLabel(pageCharts, "dice" + std::to_string(i + 1), names[i], 30, 150, ys[i], colours[i]))
      label->setAnchorPoint({0, 0.5f});
  }
  for (int i = 0; i < 3; ++i) {
    GMCheckBoxFrame* check = GMCheckBoxFrame::create(kKeyRes, "remember1.png", kKeyRes, "remember2.png");
    if (!check) continue;
    check->setPosition({100, ys[i]});
    check->setTouchEnabled(true);
    // Starts ticked because the dice lines start visible.
    check->setSelected(true);
    const int type = i + 1;
    // The line is looked up when the box is touched, not captured now: the draw nodes are created
    // further down.
    check->addEventListener([this, type](engine::Ref*, engine::ui::CheckBox::EventType event) {
      getDiceLine(type)->setVisible(event == engine::ui::CheckBox::EventType::SELECTED);
    });
    pageCharts->addChild(check);
    checks_[i] = check;
  }
  for (engine::DrawNode** line : {&dice1Line, &dice2Line, &dice3Line, &sumLine}) {
    *line = drawNode();
    pageCharts->addChild(*line);
  }
  // This text and the other sample texts below stay until the drawing methods replace them.
  lastSessionLabel = addLabel(pageCharts, "lastSession", "Phiên gần nhất (#123456)", 24, 200, 454, kTextWhite);
  lastResultLabel = addLabel(pageCharts, "lastResult", "Xỉu(5-3-2)", 24, 200, 404, kTextWhite);

  // The grid has its own node because drawSoiCau2 clears roadDots; in a shared node the grid would
  // vanish with the dots. It is added first, so the dots lie above it.
  engine::DrawNode* grid = drawNode();
  pageRoads->addChild(grid);
  drawGridPage2(grid);
  roadDots = drawNode();
  pageRoads->addChild(roadDots);
  roadTaiLabel = addLabel(pageRoads, "roadTai", "Tài: 20", 32, 400, 515, kTextGreen);
  roadXiuLabel = addLabel(pageRoads, "roadXiu", "Xỉu: 20", 32, 600, 515, kTextRed);
  beadTaiLabel = addLabel(pageRoads, "beadTai", "Tài: 20", 32, 400, 265, kTextGreen);
  beadXiuLabel = addLabel(pageRoads, "beadXiu", "Xỉu: 20", 32, 600, 265, kTextRed);

  finishBuilding(background_);
}

// Both charts have 18 steps of 10 upwards and columns 30 wide. A row line and its number come at
// every third step.
void TaiXiuPopupSoiCau::drawGridPage1() {
  engine::DrawNode* grid = drawNode();
  pageCharts->addChild(grid);
  for (int i = 0; i <= 18; ++i) {
    const float f = static_cast<float>(i);
    const engine::Color4F& colour = i == 0 ? kAxis : kLine;
    // Totals chart (origin 385, 314) and dice chart (origin 385, 64).
    for (float bottom : {314.f, 64.f}) {
      if (i % 3 == 0) {
        grid->drawLine({385, bottom + 10 * f}, {900, bottom + 10 * f}, colour);
        // The totals chart counts one per step, the dice chart one per three steps. At i = 12, 120
        // above the bottom, the first shows 12 and the second 4. The units 10 and 30 passed to
        // TaiXiuRules::chart must agree with this. Comparing floats exactly works here, as bottom
        // is one of the two literals.
        const int shown = bottom == 314.f ? i : i / 3;
        addLabel(pageCharts, "", std::to_string(shown), 24, 365, bottom + 10 * f, kTextWhite);
      }
      if (i == 0) grid->drawLine({385, bottom}, {385, bottom + 190}, kAxis);
      if (i >= 1 && i <= 17) grid->drawLine({385 + 30 * f, bottom}, {385 + 30 * f, bottom + 190}, kLine);
    }
  }
}

// Two grids, one above the other, each with 20 columns from 200 to 800 and, with lines at 0, 3 up
// to 18, six rows. Cells are 30 x 30, which leaves room for the dots of radius 13 drawn by
// drawSoiCau2.
void TaiXiuPopupSoiCau::drawGridPage2(engine::DrawNode* grid) {
  for (int i = 0; i <= 20; ++i) {
    const float f = static_cast<float>(i);
    for (float bottom : {314.f, 64.f}) {
      if (i % 3 == 0) grid->drawLine({200, bottom + 10 * f}, {800, bottom + 10 * f}, kLine);
      grid->drawLine({200 + 30 * f, bottom}, {200 + 30 * f, bottom + 181}, kLine);
    }
  }
}

void TaiXiuPopupSoiCau::drawSoiCauXX1(std::vector<int> values, int type, const engine::Color4F& colour) {
  engine::DrawNode* line = getDiceLine(type);
  const std::vector<TaiXiuRules::Dot> points = TaiXiuRules::chart(values, 64, 30);
  // Written as k + 1 < size because size() - 1 would wrap round for an empty list. A single point
  // gives no segment, just its dot.
  for (size_t k = 0; k + 1 < points.size(); ++k)
    line->drawLine({points[k].x, points[k].y}, {points[k + 1].x, points[k + 1].y}, colour);
  // A second pass, so that the dots cover the joints of the line.
  for (const auto& p : points) line->drawDot({p.x, p.y}, 5, colour);
}

void TaiXiuPopupSoiCau::drawSoiCauTong(int session, std::vector<int> totals, std::vector<int> dice1,
                                       std::vector<int> dice2, std::vector<int> dice3) {
  char text[96];
  std::snprintf(text, sizeof text, "Phiên gần nhất (#%d)", session);
  if (lastSessionLabel) lastSessionLabel->setString(text);
  const std::vector<TaiXiuRules::Dot> points = TaiXiuRules::chart(totals, 314, 10);
  // With no totals the session number is already updated but the result text stays. The return
  // also protects totals.back() below.
  if (points.empty()) return;
  for (size_t k = 0; k + 1 < points.size(); ++k)
    sumLine->drawLine({points[k].x, points[k].y}, {points[k + 1].x, points[k + 1].y}, kYellow);
  // Here the dot's colour tells the side, green for Tài and red for Xỉu, while the line stays
  // yellow.
  for (const auto& p : points) sumLine->drawDot({p.x, p.y}, 10, p.tai ? kGreen : kRed);
  // The dice lists run in step with the totals; a shorter one reads 0.
  auto newest = [](const std::vector<int>& list) { return list.empty() ? 0 : list.back(); };
  // The last entry is the newest round. Both formats take the same three numbers, so one argument
  // list serves either side: dice 5, 3 and 2 give "(5-3-2)" after the side's name.
  std::snprintf(text, sizeof text, TaiXiuRules::isTai(totals.back()) ? "Tài (%d-%d-%d)" : "Xỉu (%d-%d-%d)",
                newest(dice1), newest(dice2), newest(dice3));
  if (lastResultLabel) lastResultLabel->setString(text);
}

// Can be called again with new totals: dots and stored centres are both emptied first, so they
// keep describing the same picture.
void TaiXiuPopupSoiCau::drawSoiCau2(std::vector<int> totals) {
  const TaiXiuRules::Road road = TaiXiuRules::road(totals);
  roadDots->clear();
  roadCentres_.clear();
  // Both sets go into one draw node and one list of centres, the road's dots before the bead's.
  for (const auto* dots : {&road.road, &road.bead})
    for (const auto& d : *dots) {
      roadDots->drawDot({d.x, d.y}, 13, d.tai ? kGreen : kRed);
      roadCentres_.push_back({d.x, d.y});
    }
  if (roadTaiLabel) roadTaiLabel->setString(counted("Tài", road.roadTai));
  if (roadXiuLabel) roadXiuLabel->setString(counted("Xỉu", road.roadXiu));
  if (beadTaiLabel) beadTaiLabel->setString(counted("Tài", road.beadTai));
  if (beadXiuLabel) beadXiuLabel->setString(counted("Xỉu", road.beadXiu));
}
