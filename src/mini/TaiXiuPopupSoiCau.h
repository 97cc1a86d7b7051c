#pragma once

// The Tai Xiu road charts: a two-page snapshot of the rounds the window holds. Page 1 charts the
// newest 17 totals and each die's newest 17 values; page 2 draws the road (columns of runs) and
// the bead plate (the newest 120 rounds in a 20 x 6 grid, its counts over every round), each with
// its Tai and Xiu counts.

#include <vector>

#include "engine/base/Types.h"
#include "mini/BaseMiniPopup.h"

namespace engine {
class DrawNode;
class Label;
class Sprite;
}  // namespace engine
class GMButtonFrame;
class GMCheckBoxFrame;

class TaiXiuPopupSoiCau : public BaseMiniPopup {
 public:
  static TaiXiuPopupSoiCau* create(GMBaseScene* scene) { return createPopup<TaiXiuPopupSoiCau>(scene); }
  void loadFinish() override;

  void drawSoiCauXX1(std::vector<int> values, int type, const engine::Color4F& colour);
  void drawSoiCauTong(int session, std::vector<int> totals, std::vector<int> dice1, std::vector<int> dice2,
                      std::vector<int> dice3);
  void drawSoiCau2(std::vector<int> totals);

  engine::Node* getPageCharts() const { return pageCharts; }
  engine::Node* getPageRoads() const { return pageRoads; }
  engine::DrawNode* getRoadDots() const { return roadDots; }
  engine::DrawNode* getDiceLine(int type) const { return type == 1 ? dice1Line : type == 2 ? dice2Line : dice3Line; }
  engine::DrawNode* getSumLine() const { return sumLine; }
  engine::Label* getLabel(const std::string& name) const;
  GMButtonFrame* getPageButton(bool next) const { return next ? next_ : previous_; }
  GMCheckBoxFrame* getDiceCheck(int type) const { return checks_[type - 1]; }
  // The dots last drawn (road then bead plate), for tests.
  const std::vector<engine::Vec2>& getRoadDotCentres() const { return roadCentres_; }

 protected:
  friend class BaseMiniPopup;
  TaiXiuPopupSoiCau() = default;

 private:
  void drawGridPage1();
  void drawGridPage2(engine::DrawNode* grid);
  engine::Label* addLabel(engine::Node* page, const std::string& name, const std::string& text, float size, float x,
                          float y, const engine::Color4B& colour);
  void showPage(bool roads);

  engine::Sprite* background_ = nullptr;
  engine::Node* pageCharts = nullptr;
  engine::Node* pageRoads = nullptr;
  engine::DrawNode* roadDots = nullptr;
  engine::DrawNode* dice1Line = nullptr;
  engine::DrawNode* dice2Line = nullptr;
  engine::DrawNode* dice3Line = nullptr;
  engine::DrawNode* sumLine = nullptr;
  engine::Label* roadTaiLabel = nullptr;
  engine::Label* roadXiuLabel = nullptr;
  engine::Label* beadTaiLabel = nullptr;
  engine::Label* beadXiuLabel = nullptr;
  engine::Label* lastSessionLabel = nullptr;
  engine::Label* lastResultLabel = nullptr;
  GMButtonFrame* next_ = nullptr;
  GMButtonFrame* previous_ = nullptr;
  GMCheckBoxFrame* checks_[3] = {nullptr, nullptr, nullptr};
  std::vector<engine::Vec2> roadCentres_;
};
