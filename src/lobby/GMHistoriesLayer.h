#pragma once

// One currency's money history: numbered rows of reference, description, amount and note.
// Rows given later are appended below the earlier ones.

#include <string>
#include <vector>

#include "engine/ui/ListView.h"

namespace engine::ui {
class Button;
}

struct GM_HISTORIES_DATA {
  double reference = 0;
  std::string textA;
  double amount = 0;
  std::string textB;
};

class GMHistoriesLayer : public engine::ui::ListView {
 public:
  ENGINE_CREATE_FUNC(GMHistoriesLayer)
  bool init() override;
  ~GMHistoriesLayer() override = default;

  bool isSetedRankData() const { return !rows_.empty(); }
  void setRankData(std::vector<GM_HISTORIES_DATA> rows);
  engine::ui::Button* createItem(int number, const GM_HISTORIES_DATA& row);
  const std::vector<GM_HISTORIES_DATA>& getRankData() const { return rows_; }

  // Breaks a long reference into lines of seven from its end; 13 characters or fewer stay whole.
  static void addEnter(std::string& text);

 protected:
  GMHistoriesLayer() = default;

 private:
  std::vector<GM_HISTORIES_DATA> rows_;
};
