#pragma once

// One tile of the table lobby: a table of a room (or the room's new-table tile) with its name,
// bet, seated players with a fill bar, and whether a game is running there.

#include <functional>
#include <string>
#include <vector>

#include "ui/GMImageViewFrame.h"

namespace engine {
class Label;
class ProgressTimer;
}  // namespace engine

struct GMItemTableData {
  int number = 0;        // 0 for the new-table tile
  int players = 0;
  double bet = 0;
  double tableId = 0;    // 0 for the new-table tile
  int seats = 0;
  std::string text;      // received and kept; not shown
  bool playing = false;
  int roomType = 0;
  int max = 9999;
  int min = 1;
};

struct GMItemRoomData {
  int roomType = 0;
  double bet = 0;
  std::vector<GMItemTableData> tables;
};

class GMItemTable : public GMImageViewFrame {
 public:
  using EnterTableCallback = std::function<void(GMItemTable*)>;

  static GMItemTable* create();
  bool init() override;

  virtual EnterTableCallback getCallBackEnterTable() const { return callBackEnterTable_; }
  virtual void setCallBackEnterTable(EnterTableCallback callback) { callBackEnterTable_ = std::move(callback); }
  virtual const GMItemTableData& getTableData() const { return data_; }

  void refreshWithData(const GMItemTableData& data);
  void refreshName(int number);
  void setMoney(long bet);
  void setNumberPlayer(int players);
  void setStatusPlaying(bool playing);
  bool isFullPlayer() const { return data_.players >= data_.seats; }

  engine::Label* getNameLabel() const { return name_; }
  engine::Label* getBetLabel() const { return bet_; }
  engine::Label* getPlayersLabel() const { return players_; }
  engine::Label* getStatusLabel() const { return status_; }
  engine::ProgressTimer* getPlayersBar() const { return bar_; }

 protected:
  GMItemTable() = default;

 private:
  void showBet(double bet);

  GMItemTableData data_;
  engine::Label* name_ = nullptr;
  engine::Label* bet_ = nullptr;
  engine::Label* players_ = nullptr;
  engine::Label* status_ = nullptr;
  engine::ProgressTimer* bar_ = nullptr;
  EnterTableCallback callBackEnterTable_;
};
