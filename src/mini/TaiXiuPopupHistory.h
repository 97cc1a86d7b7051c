#pragma once

// The player's own Tai Xiu bets, one table per currency, from the page service.

#include <string>

#include "mini/BaseMiniPopup.h"

class BaseTable;

class TaiXiuPopupHistory : public BaseMiniPopup {
 public:
  static TaiXiuPopupHistory* create(GMBaseScene* scene) { return createPopup<TaiXiuPopupHistory>(scene); }
  void loadFinish() override;
  void requestDatas(const std::string& address);
  void onLoadHistorySuccess(const std::string& body);
  BaseTable* getTable(bool mainCurrency) const { return mainCurrency ? mainTable_ : freeTable_; }

 protected:
  friend class BaseMiniPopup;
  TaiXiuPopupHistory() = default;

 private:
  BaseTable* freeTable_ = nullptr;
  BaseTable* mainTable_ = nullptr;
};
