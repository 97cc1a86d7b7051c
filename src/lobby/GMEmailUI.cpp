/*
 * Shows the player's mails as rows that unfold, backed by two kinds of HTTP request: one for the
 * list, one for the text of a mail. A reply goes from request to callbackHttp, which passes it to
 * the shared extension response, and comes back as one of the scene events registered in onEnter;
 * failures end in requestFailed. mails_ and titles_ are read with the same index, and openIndex_
 * names the unfolded mail in both, or is -1. The waiting dialog raised by request has to be closed
 * on either way out, by the event handlers or by requestFailed.
 */
#include "lobby/GMEmailUI.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ListView.h"
#include "lobby/GMAccountKit.h"
#include "lobby/GMInboxLayer.h"
#include "net/GMCommandID.h"
#include "net/GMExtensionResponse.h"
#include "net/GMJsonMessageData.h"
#include "ui/GMBaseScene.h"
#include "ui/GMButtonFrame.h"
#include "ui/GMImageViewFrame.h"

namespace {

GMCommon* common() { return GMCommon::getInstance(); }

constexpr int kTagMailIcon = 2;
constexpr float kMailDelay = 0.1f;
constexpr float kMailScroll = 0.25f;

}  // namespace

// ---- pure parts -----------------------------------------------------------------------------------

std::vector<GM_EMAIL_DATA> GMEmailUI::parseEmailList(const std::string& body) {
  std::vector<GM_EMAIL_DATA> mails;
  for (const std::string& piece : GMCommon::splitString(body, SEPERATOR_ARRAY)) {
    GMJsonMessageData data(piece);
    GM_EMAIL_DATA mail;
    // The reads consume the piece from front to back, so their order is the wire format; first has
    // to be read although it is not shown, or title would receive its value.
    mail.id = data.readDouble();
    mail.first = data.readUTF();
    mail.title = data.readUTF();
    mail.read = data.readBool();
    mail.right = data.readUTF();
    if (!mail.right.empty()) mails.push_back(std::move(mail));
  }
  return mails;
}

std::string GMEmailUI::listUrl(const std::string& host, int port, double userId) {
  char url[512];
  // %.0f writes the double id as a plain whole number, without fraction or exponent: 1234567 gives
  // userId=1234567. snprintf cuts a URL longer than the buffer instead of writing past it.
  std::snprintf(url, sizeof url, "http://%s:%d/mail?command=400002&userId=%.0f", host.c_str(), port, userId);
  return url;
}

std::string GMEmailUI::detailUrlPrefix(const std::string& host, int port, double userId) {
  char url[512];
  std::snprintf(url, sizeof url, "http://%s:%d/mail?command=400003&userId=%.0f&mailId=", host.c_str(), port, userId);
  return url;
}

// ---- building -------------------------------------------------------------------------------------

GMEmailUI* GMEmailUI::create(GMBaseScene* scene) {
  auto* dialog = new (std::nothrow) GMEmailUI();
  if (dialog) {
    // Both URLs are fixed here from the user and host known at creation; a later change of either
    // does not reach this dialog.
    const GMCommon* c = common();
    dialog->listUrl_ = listUrl(c->httpHost, c->httpPort, c->meData.userId);
    dialog->detailUrl_ = detailUrlPrefix(c->httpHost, c->httpPort, c->meData.userId);
  }
  return engine::autoreleaseOrDelete(dialog, dialog && dialog->init(scene));
}

GMEmailUI::~GMEmailUI() { titles_.clear(); }

bool GMEmailUI::init(GMBaseScene* scene) {
  if (!initBig(scene, "HỘP THƯ NGƯỜI DÙNG")) return false;
  initTab(common()->getStringforKey("email_tab"));
  return true;
}

void GMEmailUI::initTab(const std::string& caption) {
  // The only tab; it does nothing when touched.
  addTab(caption, {128, 464});
}

void GMEmailUI::onEnter() {
  GMDialogExtend::onEnter();
  GMBaseScene* scene = getGMSceneTarget();
  if (!scene) return;
  // The handlers go with the screen when it leaves the scene; the list itself is fetched once.
  if (!listening()) {
    // Registered before the first request below, so that its reply finds a handler.
    addSceneEvent(cmdEmailList, [this](GMJsonMessage m) { onGMEventEmailList(m); });
    addSceneEvent(cmdEmailDetail, [this](GMJsonMessage m) { onGMEventEmailDetail(m); });
  }
  if (fetched_) return;
  // Set before the request goes out, so entering again while the reply is pending does not ask a
  // second time.
  fetched_ = true;
  request(listUrl_, {cmdEmailList});
}

void GMEmailUI::request(const std::string& url, const std::set<std::string>& ids) {
  // The ids are captured by value because the reply comes after this call has returned.
  common()->API_Minigame(
      url, [this, ids](const std::string& body) { callbackHttp(body, ids); }, this, common()->accountHeaders(),
      [this] { requestFailed(); });
  if (GMBaseScene* scene = getGMSceneTarget()) scene->showDialogWaiting();
  engine::log("http send :: %s", url.c_str());
}

void GMEmailUI::callbackHttp(const std::string& body, const std::set<std::string>& ids) {
  GMJsonMessage message;
  message.initWithData(body, "base");
  // The command is read from the reply body itself, so it is compared with what was asked for
  // before it can reach any handler. A list request accepts only cmdEmailList, for example. A
  // dropped reply is treated like a failed request, which also closes the waiting dialog.
  if (!ids.count(message.getCMD())) {
    engine::log("GMEmailUI: reply for %s dropped", message.getCMD().c_str());
    requestFailed();
    return;
  }
  GMExtensionResponse::getInstance()->onExtensionResponse(message);
}

void GMEmailUI::requestFailed() {
  // Held by its request past its scene: with the scene gone there is nothing to put right.
  if (!getParent()) return;
  // Without a reply the waiting dialog would run to its end (which drops the main link), the
  // touched title would stay open without its text and the rows untouchable.
  if (GMBaseScene* scene = getGMSceneTarget()) scene->forceCloseAllDialog();
  // Only a title still waiting for its text is folded back; with content_ set the open mail is
  // complete and stays open.
  if (openIndex_ >= 0 && openIndex_ < static_cast<int>(titles_.size()) && !content_)
    GMInboxLayer::setRowOpen(titles_.at(static_cast<size_t>(openIndex_)), this, false);
  setRowsTouchable(true);
}

// ---- the list -------------------------------------------------------------------------------------

void GMEmailUI::onGMEventEmailList(GMJsonMessage message) {
  if (GMBaseScene* scene = getGMSceneTarget()) scene->forceCloseAllDialog();
  if (!message.getSuccess()) return;
  // Stays false after a failed reply. An empty list counts as arrived, and closing then reports
  // every mail as read, since all_of over no mails is true.
  listArrived_ = true;
  initEmailList(parseEmailList(message.readDataReceiver()));
}

void GMEmailUI::initEmailList(std::vector<GM_EMAIL_DATA> mails) {
  mails_ = std::move(mails);
  // The old list takes its rows and the text row with it, so the pointers and the index into them
  // are reset together; a stale content_ would make removeContent look for a row of the old list.
  if (list_) list_->removeFromParent();
  titles_.clear();
  content_ = nullptr;
  openIndex_ = -1;
  list_ = engine::ui::ListView::create();
  if (!list_) return;
  GMInboxLayer::setUpList(list_);
  addChild(list_);
  for (size_t i = 0; i < mails_.size(); ++i) {
    // Numbers shown to the player start at 1, the indexes at 0: mails_[0] gets the row numbered 1.
    GMImageViewFrame* row = createTitle(static_cast<int>(i + 1), mails_[i].title, mails_[i].right);
    if (!row) continue;
    setEmailReaded(row, mails_[i].read);
    titles_.pushBack(row);
    list_->pushBackCustomItem(row);
  }
}

GMImageViewFrame* GMEmailUI::createTitle(int number, const std::string& title, const std::string& right) {
  GMImageViewFrame* row = GMInboxLayer::makeTitleRow(this);
  if (!row) return nullptr;
  const float middle = row->getContentSize().height / 2;
  if (engine::Label* n = account_kit::label(GMCommon::intToStr(number), kFontSystem2Medium, 28)) {
    n->setPosition(40, middle);
    row->addChild(n);
  }
  if (GMImageViewFrame* icon = GMImageViewFrame::create(kKeyChat, "chat_email_1.png")) {
    icon->setPosition({100, middle});
    // The tag is how setEmailReaded finds this icon again among the row's children.
    row->addChild(icon, 1, kTagMailIcon);
  }
  if (engine::Label* t = account_kit::label(title, kFontSystem2Bold, 28)) {
    t->setAnchorPoint({0, 0.5f});
    t->setPosition(150, middle);
    row->addChild(t);
  }
  if (engine::Label* r = account_kit::label(right, kFontSystem2Medium, 28)) {
    r->setAnchorPoint({1, 0.5f});
    r->setPosition(870, middle);
    row->addChild(r);
  }
  // The row is captured as a plain pointer: the listener belongs to the row itself and so does not
  // outlive it.
  row->addTouchEventListener([this, row](engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::ENDED) touchTitle(row);
  });
  return row;
}

void GMEmailUI::setEmailReaded(GMImageViewFrame* row, bool read) {
  if (!row) return;
  if (auto* icon = dynamic_cast<GMImageViewFrame*>(row->getChildByTag(kTagMailIcon)))
    icon->loadFrameTexture(kKeyChat, read ? "chat_email_2.png" : "chat_email_1.png");
}

GMButtonFrame* GMEmailUI::createEmailContent(const std::string& text) { return GMInboxLayer::makeTextRow(text); }

void GMEmailUI::removeContent() {
  if (!content_ || !list_) return;
  // The position is looked up first, as content_ is the only handle on the row. A negative index
  // means the row is not in this list, and then there is nothing to remove.
  const long at = list_->getIndex(content_);
  content_ = nullptr;
  if (at >= 0) list_->removeItem(at);
}

void GMEmailUI::touchTitle(GMImageViewFrame* row) {
  if (!list_) return;
  // The shared inbox code decides which row opens or folds and calls back for the text row.
  // openIndex_ is set before cbInsert, because both a reply and a failure use it to find the title
  // concerned; the returned index is then the final state.
  const int index = GMInboxLayer::touchTitle(
      list_, titles_, row, this,
      [this](int i) {
        openIndex_ = i;
        cbInsert(i);
      },
      [this](int) { removeContent(); });
  openIndex_ = index;
}

void GMEmailUI::cbInsert(int index) {
  if (index < 0 || index >= static_cast<int>(mails_.size())) return;
  const GM_EMAIL_DATA& mail = mails_[static_cast<size_t>(index)];
  // An empty text stands for "not fetched yet", so a mail whose text really is empty is requested
  // again on each opening.
  if (!mail.content.empty()) {
    content_ = createEmailContent(mail.content);
    // The text goes directly below its title: for the mail at index 2 it is inserted at 3. This
    // holds only while no other text row stands above it.
    if (content_) list_->insertCustomItem(content_, index + 1);
    cbInsertSuccess(titles_.at(static_cast<size_t>(index)));
    return;
  }
  // Rows stay locked until the reply or the failure, so openIndex_ still names the requested mail
  // when the text arrives.
  setRowsTouchable(false);
  request(detailUrl_ + GMCommon::doubleToStr(mail.id), {cmdEmailDetail});
}

void GMEmailUI::cbInsertSuccess(GMImageViewFrame* row) {
  if (list_ && row) GMInboxLayer::scrollToTop(list_, row, kMailDelay, kMailScroll);
}

void GMEmailUI::onGMEventEmailDetail(GMJsonMessage message) {
  GMBaseScene* scene = getGMSceneTarget();
  if (scene) scene->forceCloseAllDialog();
  setRowsTouchable(true);
  // On failure the title is folded again, as it was opened before its text was there, and the
  // reply body is shown as the message.
  if (!message.getSuccess()) {
    if (openIndex_ >= 0 && openIndex_ < static_cast<int>(titles_.size()) && !content_)
      GMInboxLayer::setRowOpen(titles_.at(static_cast<size_t>(openIndex_)), this, false);
    if (scene) scene->showGMToast(message.readDataReceiver());
    return;
  }
  if (openIndex_ < 0 || openIndex_ >= static_cast<int>(mails_.size()) || !list_) return;
  GMJsonMessageData data(message.readDataReceiver());
  // The leading number is skipped; the text is filed under openIndex_, not matched by an id.
  data.readDouble();
  const std::string text = data.readUTF();
  // Any earlier text row goes first, so that list positions equal title indexes again and
  // openIndex_ + 1 is the right place.
  removeContent();
  content_ = createEmailContent(text);
  GM_EMAIL_DATA& mail = mails_[static_cast<size_t>(openIndex_)];
  // Kept for the next opening, which cbInsert then serves without a request. The read mark set
  // with it counts in the check made on closing.
  mail.content = text;
  mail.read = true;
  GMImageViewFrame* row = titles_.at(static_cast<size_t>(openIndex_));
  if (content_) list_->insertCustomItem(content_, openIndex_ + 1);
  cbInsertSuccess(row);
  setEmailReaded(row, true);
}

void GMEmailUI::setRowsTouchable(bool touchable) {
  for (GMImageViewFrame* row : titles_) row->setTouchEnabled(touchable);
}

// ---- closing --------------------------------------------------------------------------------------

void GMEmailUI::forceCloseWithCallBack() {
  // Without a list nothing is known about the mails: the badge stays as it is.
  if (readAll_ && listArrived_)
    readAll_(std::all_of(mails_.begin(), mails_.end(), [](const GM_EMAIL_DATA& m) { return m.read; }));
  // Comes after the callback, so the badge is already settled when the dialog hides.
  hideKeepingState();
}
