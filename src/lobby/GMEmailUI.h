#pragma once

// The player's mail box: fetches the list of mails from the account service once, shows a row per
// mail with its read mark, and opens a mail in place (its text unfolds under its title), fetching
// the text the first time. On closing it tells the header bar whether every mail is read.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/RefVector.h"
#include "net/GMJsonMessage.h"
#include "ui/GMDialogExtend.h"

namespace engine::ui {
class ListView;
}
class GMButtonFrame;
class GMImageViewFrame;

struct GM_EMAIL_DATA {
  double id = 0;
  std::string first;    // not shown
  std::string title;
  std::string content;  // empty until fetched
  bool read = false;
  std::string right;    // shown right-aligned
};

class GMEmailUI : public GMDialogExtend {
 public:
  static GMEmailUI* create(GMBaseScene* scene);
  ~GMEmailUI() override;

  bool init(GMBaseScene* scene) override;
  void onEnter() override;
  void forceCloseWithCallBack() override;

  virtual std::function<void(bool)> getCallBackReadedAllEmail() const { return readAll_; }
  virtual void setCallBackReadedAllEmail(std::function<void(bool)> callback) { readAll_ = std::move(callback); }

  void initTab(const std::string& caption);
  void initEmailList(std::vector<GM_EMAIL_DATA> mails);
  GMImageViewFrame* createTitle(int number, const std::string& title, const std::string& right);
  GMButtonFrame* createEmailContent(const std::string& text);
  void setEmailReaded(GMImageViewFrame* row, bool read);
  void cbInsert(int index);
  void cbInsertSuccess(GMImageViewFrame* row);
  // Hands an account-service reply to the message queue, but only under one of `ids` (the ids
  // the request was for): a reply naming any other command is logged and dropped.
  void callbackHttp(const std::string& body, const std::set<std::string>& ids);
  void onGMEventEmailList(GMJsonMessage message);
  void onGMEventEmailDetail(GMJsonMessage message);

  // ---- pure parts -----------------------------------------------------------------------------
  // The "400002" body: mails split at 0x02, each Double id, UTF first, UTF title, Bool read, UTF
  // right-hand field; a mail without a right-hand field is dropped.
  static std::vector<GM_EMAIL_DATA> parseEmailList(const std::string& body);
  static std::string listUrl(const std::string& host, int port, double userId);
  static std::string detailUrlPrefix(const std::string& host, int port, double userId);

  // ---- for tests ------------------------------------------------------------------------------
  const std::vector<GM_EMAIL_DATA>& getMails() const { return mails_; }
  const engine::RefVector<GMImageViewFrame>& getTitleRows() const { return titles_; }
  engine::ui::ListView* getListView() const { return list_; }
  GMButtonFrame* getContentRow() const { return content_; }
  bool listArrived() const { return listArrived_; }

 protected:
  GMEmailUI() = default;

 private:
  void touchTitle(GMImageViewFrame* row);
  void removeContent();
  void setRowsTouchable(bool touchable);
  void request(const std::string& url, const std::set<std::string>& ids);
  void requestFailed();

  engine::ui::ListView* list_ = nullptr;
  engine::RefVector<GMImageViewFrame> titles_;
  GMButtonFrame* content_ = nullptr;
  int openIndex_ = -1;
  std::vector<GM_EMAIL_DATA> mails_;
  std::function<void(bool)> readAll_;
  std::string listUrl_;
  std::string detailUrl_;
  bool fetched_ = false;
  bool listArrived_ = false;
};
