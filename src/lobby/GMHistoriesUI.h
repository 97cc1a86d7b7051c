#pragma once

// The player's money history, one list per currency (the main one on the first tab, Xu on the
// second), each fetched from the account service the first time its tab is chosen.

#include <optional>
#include <string>
#include <vector>

#include "engine/base/RefVector.h"
#include "lobby/GMHistoriesLayer.h"
#include "net/GMJsonMessage.h"
#include "ui/GMDialogExtend.h"

class GMHistoriesUI : public GMDialogExtend {
 public:
  static GMHistoriesUI* create(GMBaseScene* scene);
  ~GMHistoriesUI() override;

  bool init(GMBaseScene* scene) override;
  void onEnter() override;
  void forceCloseWithCallBack() override;

  void cbTab(engine::Node* tab);
  void callbackHttp(const std::string& body);
  void onGMEventHistories(GMJsonMessage message);

  // ---- pure parts, tested without a scene ----------------------------------------------------
  static std::string url(const std::string& host, int port, double userId, bool mainCurrency);
  // A "2016002" reply body: which currency it is for and its rows of non-zero amount, in order;
  // nothing when it has fewer than three parts.
  struct Reply {
    bool mainCurrency = true;
    std::vector<GM_HISTORIES_DATA> rows;
  };
  static std::optional<Reply> parseHistories(const std::string& body);

  const engine::RefVector<engine::Node>& getTabs() const { return tabs_; }
  GMHistoriesLayer* getLayer(size_t index) const;

 protected:
  GMHistoriesUI() = default;

 private:
  void initTab(int index, engine::Node* parent);
  void initContent(engine::Node* parent);
  void createTitle();
  void requestFailed();

  engine::RefVector<engine::Node> tabs_;
  engine::RefVector<engine::Node> layers_;
  std::string mainUrl_;
  std::string freeUrl_;
};
