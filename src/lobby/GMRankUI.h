#pragma once

// The leader board of the richest players, fetched once from the account service when the dialog
// first enters its scene.

#include <string>
#include <vector>

#include "net/GMJsonMessage.h"
#include "ui/GMDialogExtend.h"
#include "ui/GM_RANK_DATA.h"

class GMRankLayer;

class GMRankUI : public GMDialogExtend {
 public:
  static GMRankUI* create(GMBaseScene* scene);
  ~GMRankUI() override = default;

  bool init(GMBaseScene* scene) override;
  void onEnter() override;
  void forceCloseWithCallBack() override;

  void callbackHttp(const std::string& body);
  void onGMEventTopRichests(GMJsonMessage message);
  void onGMEventTopEXPests(GMJsonMessage message);

  // ---- pure parts, tested without a scene ----------------------------------------------------
  static std::string url(const std::string& host, int port, double userId);
  // Rows of id, name and value one after another, up to the first id not above 0.
  static std::vector<GM_RANK_DATA> parseRanks(const std::string& body);

  GMRankLayer* getRankLayer() const { return list_; }

 protected:
  GMRankUI() = default;

 private:
  void initContent();
  void showBoard(GMJsonMessage& message);
  void requestFailed();

  std::string url_;
  GMRankLayer* list_ = nullptr;
  bool requested_ = false;
};
