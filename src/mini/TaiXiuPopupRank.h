/*
 * Declares the ranking popup, which is built by loadFinish, asked for data by requestDatas and
 * filled by onLoadRankSuccess.
 */
#pragma once

// The Tai Xiu ranking, one table per currency, from the page service.

#include <string>

#include "mini/BaseMiniPopup.h"

class BaseTable;

class TaiXiuPopupRank : public BaseMiniPopup {
 public:
  static TaiXiuPopupRank* create(GMBaseScene* scene) { return createPopup<TaiXiuPopupRank>(scene); }
  void loadFinish() override;
  void requestDatas(const std::string& address);
  void onLoadRankSuccess(const std::string& body);
  BaseTable* getTable(bool mainCurrency) const { return mainCurrency ? mainTable_ : freeTable_; }

 protected:
  // Lets the base class reach the protected constructor.
  friend class BaseMiniPopup;
  TaiXiuPopupRank() = default;

 private:
  // Null until loadFinish has run, and getTable returns null until then.
  BaseTable* freeTable_ = nullptr;
  BaseTable* mainTable_ = nullptr;
};
