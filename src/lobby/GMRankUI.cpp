#include "lobby/GMRankUI.h"

#include <cstdio>
#include <new>

#include "core/GMCommon.h"
#include "engine/base/Log.h"
#include "lobby/GMAccountKit.h"
#include "net/GMCommandID.h"
#include "net/GMJsonMessageData.h"
#include "ui/GMBaseScene.h"
#include "ui/GMRankLayer.h"

namespace {

GMCommon* common() { return GMCommon::getInstance(); }

}  // namespace

std::string GMRankUI::url(const std::string& host, int port, double userId) {
  char out[512];
  std::snprintf(out, sizeof out, "http://%s:%d/statistic?command=1208&userId=%.0f&type=1", host.c_str(), port, userId);
  return out;
}

std::vector<GM_RANK_DATA> GMRankUI::parseRanks(const std::string& body) {
  std::vector<GM_RANK_DATA> rows;
  GMJsonMessageData data(body);
  for (;;) {
    GM_RANK_DATA row;
    row.id = data.readDouble();
    row.name = data.readUTF();
    row.value = data.readDouble();
    if (!(row.id > 0)) break;
    rows.push_back(std::move(row));
  }
  return rows;
}

GMRankUI* GMRankUI::create(GMBaseScene* scene) {
  auto* dialog = new (std::nothrow) GMRankUI();
  return engine::autoreleaseOrDelete(dialog, dialog && dialog->init(scene));
}

bool GMRankUI::init(GMBaseScene* scene) {
  if (!GMDialogExtend::init(scene)) return false;
  setPosition(640, 360);
  setEnableConfirmButton(false);
  setGMTitle(common()->getStringforKey("rank_title"));
  const GMCommon& c = *common();
  url_ = url(c.httpHost, c.httpPort, c.meData.userId);
  initContent();
  const std::string keys[3] = {"rank_title_1", "rank_title_2", "rank_title_3"};
  GMRankLayer::addHeader(this, {435.19f, 394.85f}, keys, 24);
  setVisible(false);
  return true;
}

void GMRankUI::initContent() {
  list_ = GMRankLayer::create();
  if (list_) addChild(list_);
}

void GMRankUI::onEnter() {
  GMDialogExtend::onEnter();
  GMBaseScene* scene = getGMSceneTarget();
  if (!scene) return;
  if (!listening()) {
    addSceneEvent(cmdTopRichests, [this](GMJsonMessage m) { onGMEventTopRichests(m); });
    addSceneEvent(cmdTopExpests, [this](GMJsonMessage m) { onGMEventTopEXPests(m); });
  }
  if (requested_) return;
  requested_ = true;
  common()->API_Minigame(
      url_, [this](const std::string& body) { callbackHttp(body); }, this, common()->accountHeaders(),
      [this] { requestFailed(); });
  scene->showDialogWaiting();
  engine::log("http send :: %s", url_.c_str());
}

void GMRankUI::forceCloseWithCallBack() { hideKeepingState(); }

void GMRankUI::callbackHttp(const std::string& body) {
  if (!account_kit::handOnReply(body, cmdTopExpests, "GMRankUI")) requestFailed();
}

void GMRankUI::requestFailed() {
  // Held by its request past its scene: nothing left to put right then.
  if (!getParent()) return;
  if (GMBaseScene* scene = getGMSceneTarget()) scene->forceCloseAllDialog();
}

void GMRankUI::showBoard(GMJsonMessage& message) {
  GMBaseScene* scene = getGMSceneTarget();
  if (!message.getSuccess()) {
    if (scene) scene->showGMToast(message.readDataReceiver());
    return;
  }
  if (list_) list_->setRankData(parseRanks(message.readDataReceiver()));
}

void GMRankUI::onGMEventTopRichests(GMJsonMessage message) { showBoard(message); }

void GMRankUI::onGMEventTopEXPests(GMJsonMessage message) {
  if (GMBaseScene* scene = getGMSceneTarget()) scene->forceCloseAllDialog();
  showBoard(message);
}
