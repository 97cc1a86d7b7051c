// GMLoginScene: the HTTP sign-in requests (host list, body scramble, URLs), their replies at the
// transport level, and what a login reply carries and saves.
#include <rapidjson/document.h>

#include <cstdio>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMEngine.h"
#include "core/GMKeepAlive.h"
#include "core/GMSupport.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/UserDefault.h"
#include "lobby/GMDialogWaitLogin.h"
#include "lobby/GMLoginScene.h"
#include "lobby/GMSelectGame.h"
#include "mini/MiniGameManager.h"
#include "net/GMExtensionResponse.h"

namespace {

const char* const kSaveHostHttp = "saveHostHttp";
const char* const kVerListGame = "VerListGame";
const char* const kVerListLogin = "VerListLogin";
const char* const kServerVersion = "server_version";
const char* const kKeyListGameSaved = "kKeyListGame_new";
const char* const kTaiXiuEvent = "tx0001";
const char* const kServerBusy = "Server busy. Auto connect next server!";
constexpr int kKeyLength = 10;

GMCommon* common() { return GMCommon::getInstance(); }
engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }

bool isInt(const rapidjson::Value& object, const char* name) {
  return object.HasMember(name) && object[name].IsInt();
}
bool isString(const rapidjson::Value& object, const char* name) {
  return object.HasMember(name) && object[name].IsString();
}

}  // namespace

// ---- helpers ------------------------------------------------------------------------------------

std::vector<GMSerVerLoginHttp> GMLoginScene::parseSavedHosts(const std::string& saved) {
  std::vector<GMSerVerLoginHttp> hosts;
  if (saved.empty()) return hosts;
  for (const std::string& piece : GMCommon::splitString(saved, "$")) {
    const std::vector<std::string> parts = GMCommon::splitString(piece, "#");
    if (parts.size() != 2) continue;
    hosts.push_back({parts[0], GMCommon::strToInt(parts[1]), 0});
  }
  return hosts;
}

std::vector<GMSerVerLoginHttp> GMLoginScene::buildHostHttp() {
  std::vector<GMSerVerLoginHttp> hosts{{common()->httpHost, common()->httpPort, 0}};
  for (GMSerVerLoginHttp& host : parseSavedHosts(settings()->getStringForKey(kSaveHostHttp, "")))
    hosts.push_back(std::move(host));
  return hosts;
}

std::string GMLoginScene::getKey() {
  std::string key;
  for (int i = 0; i < kKeyLength; ++i) key += static_cast<char>('0' + GMCommon::random(0, 9));
  return key;
}

std::vector<char> GMLoginScene::stringToVecChar(const std::string& text) {
  std::vector<char> bytes(text.begin(), text.end());
  bytes.push_back('\0');
  return bytes;
}

std::string GMLoginScene::vecCharToString(const std::vector<char>& bytes) { return std::string(bytes.begin(), bytes.end()); }

int GMLoginScene::scrambleOffset() {
  return common()->hostConfig().loginScrambleOffset;
}

char GMLoginScene::writeKey(char key, char byte, int offset) {
  const int c = static_cast<unsigned char>(byte);
  int t = c + offset;
  if (t > 127) t = c + offset - 255;
  return static_cast<char>((t ^ static_cast<unsigned char>(key)) & 0xFF);
}

char GMLoginScene::readKey(char key, char byte, int offset) {
  const int u = static_cast<unsigned char>(byte) ^ static_cast<unsigned char>(key);
  return static_cast<char>((u - offset) & 0xFF);
}

namespace {

// Over the data's own bytes: the trailing zero that stringToVecChar adds is not part of it.
size_t dataLength(const std::vector<char>& data) {
  return !data.empty() && data.back() == '\0' ? data.size() - 1 : data.size();
}

}  // namespace

std::vector<char> GMLoginScene::encode(const std::vector<char>& key, const std::vector<char>& data, int offset) {
  const size_t keyLength = dataLength(key);
  std::vector<char> out;
  if (keyLength == 0) return out;
  const size_t n = dataLength(data);
  out.reserve(n);
  for (size_t i = 0; i < n; ++i) out.push_back(writeKey(key[i % keyLength], data[i], offset));
  return out;
}

std::vector<char> GMLoginScene::decode(const std::vector<char>& key, const std::vector<char>& data, int offset) {
  const size_t keyLength = dataLength(key);
  std::vector<char> out;
  if (keyLength == 0) return out;
  // A reply is raw bytes (no trailing zero): every byte counts, a zero included.
  out.reserve(data.size());
  for (size_t i = 0; i < data.size(); ++i) out.push_back(readKey(key[i % keyLength], data[i], offset));
  return out;
}

std::string GMLoginScene::buildGETDataGame() {
  char tail[160];
  std::snprintf(tail, sizeof tail, "&listgame=%d&listlogin=%d&apk=%d&isnewapk=1",
                settings()->getIntegerForKey(kVerListGame, 0), settings()->getIntegerForKey(kVerListLogin, 0),
                common()->clientVersionCode);
  return tail;
}

bool GMLoginScene::checkJson(const std::string& text) { return text.find("{\"") != std::string::npos; }

// The bodies and the avatar id go out exactly as the login service reads them, unescaped: it never
// percent-decodes, so an escaped "@" would no longer match the account. A "&" in a value can only
// garble the sender's own request.
std::string GMLoginScene::loginBody(const std::string& user, const std::string& password) {
  return "username=" + user + "&password=" + password;
}

std::string GMLoginScene::loginUrl(const GMSerVerLoginHttp& host, const std::string& key, size_t size) {
  return "http://" + host.host + ":" + std::to_string(host.port) + "/login?key=" + key +
         "&size=" + std::to_string(size) + buildGETDataGame();
}

std::string GMLoginScene::loginSocialBody(const std::string& socialId) { return "idSocial=" + socialId; }

std::string GMLoginScene::loginSocialUrl(const GMSerVerLoginHttp& host, const std::string& key, size_t size,
                                         const std::string& avatarId) {
  return "http://" + host.host + ":" + std::to_string(host.port) + "/loginsocial?key=" + key +
         "&size=" + std::to_string(size) + "&avatarid=" + avatarId + buildGETDataGame();
}

std::string GMLoginScene::registerBody(const std::string& user, const std::string& password) {
  return "username=" + user + "&pass=" + password + "&partner=" + common()->getPartnerID() +
         "&refcode=" + common()->getRefCode() + "&typedevice=" + GMEngine::getInstance()->getDeviceType() +
         "&imeidevice=" + GMEngine::getInstance()->getDeviceID();
}

std::string GMLoginScene::registerUrl(const std::string& host, int port, const std::string& key, size_t size) {
  return "http://" + host + ":" + std::to_string(port) + "/register?key=" + key + "&size=" + std::to_string(size) +
         "&isnewapk=1";
}

// ---- requests -----------------------------------------------------------------------------------

void GMLoginScene::sendPost(const std::string& url, std::vector<char> body,
                            std::function<void(const engine::HttpResponse&)> onReply) {
  auto request = engine::HttpRequest::create();
  request->setRequestType(engine::HttpRequest::Type::POST);
  request->setUrl(url);
  request->setHeaders({"Content-Type: application/json; charset=utf-8"});
  request->setRequestData(body.data(), body.size());
  // The reply handler holds the scene until it has run, even when the scene was replaced.
  request->setResponseCallback([onReply = std::move(onReply), hold = GMKeepAlive<GMLoginScene>(this)](
                                   const engine::HttpResponse& response) { onReply(response); });
  engine::HttpClient::getInstance()->send(request);
}

void GMLoginScene::httpLogin(const std::string& user, const std::string& password) {
  if (loginHosts_.empty()) return;
  const int offset = scrambleOffset();
  if (!GMHostConfig::validOffset(offset)) {
    // No login service could read the body: as if no host answered.
    loginHosts_.clear();
    showDialogServerOff();
    return;
  }
  const GMSerVerLoginHttp host = loginHosts_.front();
  loginHosts_.erase(loginHosts_.begin());
  const std::string key = getKey();
  const std::vector<char> body = encode(stringToVecChar(key), stringToVecChar(loginBody(user, password)), offset);
  const std::string url = loginUrl(host, key, body.size());
  engine::log("GMLoginScene::httpLogin %s:%d", host.host.c_str(), host.port);
  const uint32_t attempt = attempt_;
  sendPost(url, body, [this, attempt, user, password, key](const engine::HttpResponse& response) {
    onLoginReply(response, attempt, false, user, password, "", "", key);
  });
}

void GMLoginScene::httpLoginFB(const std::string& socialId, const std::string& name, const std::string& avatarId) {
  if (loginHosts_.empty()) return;
  const int offset = scrambleOffset();
  if (!GMHostConfig::validOffset(offset)) {
    // No login service could read the body: as if no host answered.
    loginHosts_.clear();
    showDialogServerOff();
    return;
  }
  const GMSerVerLoginHttp host = loginHosts_.front();
  loginHosts_.erase(loginHosts_.begin());
  const std::string key = getKey();
  const std::vector<char> body = encode(stringToVecChar(key), stringToVecChar(loginSocialBody(socialId)), offset);
  const std::string url = loginSocialUrl(host, key, body.size(), avatarId);
  engine::log("GMLoginScene::httpLoginFB %s:%d", host.host.c_str(), host.port);
  const uint32_t attempt = attempt_;
  sendPost(url, body, [this, attempt, socialId, name, avatarId, key](const engine::HttpResponse& response) {
    onLoginReply(response, attempt, true, socialId, "", name, avatarId, key);
  });
}

void GMLoginScene::onLoginReply(const engine::HttpResponse& response, uint32_t attempt, bool social,
                                const std::string& user, const std::string& password, const std::string& name,
                                const std::string& avatarId, const std::string& key) {
  if (attempt != attempt_) {
    engine::log("GMLoginScene: a sign-in reply after the attempt ended, ignored");
    return;
  }
  if (!response.succeed) {
    if (!loginHosts_.empty()) {
      showGMToast(kServerBusy);
    } else {
      showDialogServerOff();
    }
    // The next host, with a new key; nothing is sent when none is left.
    if (social) {
      httpLoginFB(user, name, avatarId);
    } else {
      httpLogin(user, password);
    }
    return;
  }
  const std::vector<char> data(response.data.begin(), response.data.end());
  const std::string text = vecCharToString(decode(stringToVecChar(key), data));
  if (!checkJson(text)) {
    showDialogLoginError(false, false);
    return;
  }
  rapidjson::Document reply;
  if (!GMExtensionResponse::parseJson(text, reply) || !reply.IsObject() || !isInt(reply, "result") || reply["result"].GetInt() != 1 ||
      !isString(reply, "token")) {
    showDialogLoginError(false, false);
    return;
  }
  readServerConfigResponse(text);
  GM_ME_Data& me = common()->meData;
  me.userName = user;
  me.password = social ? "" : password;
  me.token = reply["token"].GetString();
  me.passwordLogin = !social;
  if (updateNeeded_) {
    showPopupUpdate();
  } else if (social) {
    cbHttpLoginFBResponse(user, "");
  } else {
    cbHttpLoginResponse(user, password);
  }
}

// ---- the login reply ----------------------------------------------------------------------------

void GMLoginScene::readServerConfigResponse(const std::string& replyText) {
  rapidjson::Document reply;
  if (!GMExtensionResponse::parseJson(replyText, reply) || !reply.IsObject()) return;
  GMCommon* c = common();
  engine::UserDefault* saved = settings();

  if (isInt(reply, "enable_payment")) c->setEnablePayment(reply["enable_payment"].GetInt() == 1);
  if (isInt(reply, "enable_change_award")) {
    c->setEnableChangeKakalot(reply["enable_change_award"].GetInt() == 1);
    GMSupport::getInstance()->downloadKakalot();
  }
  if (isString(reply, "servergame")) c->serverHost = reply["servergame"].GetString();
  if (isInt(reply, "port")) c->serverPort = reply["port"].GetInt();
  if (isString(reply, "servermini")) c->serverMiniHost = reply["servermini"].GetString();
  if (isInt(reply, "portmini")) c->serverMiniPort = reply["portmini"].GetInt();
  if (isInt(reply, "connectmini")) c->connectMiniOnEnter = reply["connectmini"].GetInt() != 0;
  if (isString(reply, "linkapk")) linkApk_ = reply["linkapk"].GetString();

  if (isInt(reply, "apk")) {
    const int newest = reply["apk"].GetInt();
    saved->setIntegerForKey(kServerVersion, newest);
    saved->flush();
    if (c->clientVersionCode < newest) {
      forcedUpdate_ = isInt(reply, "mustup") && reply["mustup"].GetInt() == 1;
      updateNeeded_ = true;
    } else if (newest < c->clientVersionCode) {
      c->setEnablePayment(false);
      c->setEnableChangeKakalot(false);
    }
  } else {
    c->setEnablePayment(false);
    c->setEnableChangeKakalot(false);
  }

  if (reply.HasMember("eventid") && reply["eventid"].IsArray()) {
    for (const auto& event : reply["eventid"].GetArray()) {
      if (event.IsString() && std::string(event.GetString()) == kTaiXiuEvent)
        MiniGameManager::getInstance()->setTaiXiuEventID(kTaiXiuEvent);
    }
  }

  if (reply.HasMember("listgame") && reply["listgame"].IsArray() && !reply["listgame"].Empty()) {
    std::string text;
    GMSelectGame::VecIDZone.clear();
    for (const auto& game : reply["listgame"].GetArray()) {
      // An element without its three members cannot name a server: skipped.
      if (!game.IsObject() || !isString(game, "address") || !isInt(game, "port") || !isInt(game, "idGame")) continue;
      GMSelectGame::VecIDZone.push_back({game["address"].GetString(), game["port"].GetInt(), game["idGame"].GetInt()});
      if (!text.empty()) text += "$";
      text += std::to_string(game["idGame"].GetInt()) + "#" + game["address"].GetString() + "#" +
              std::to_string(game["port"].GetInt());
    }
    saved->setStringForKey(kKeyListGameSaved, text);
    saved->flush();
    if (isInt(reply, "verlistgame")) {
      saved->setIntegerForKey(kVerListGame, reply["verlistgame"].GetInt());
      saved->flush();
    }
  }

  if (reply.HasMember("listlogin") && reply["listlogin"].IsArray()) {
    std::vector<GMSerVerLoginHttp> hosts;
    for (const auto& host : reply["listlogin"].GetArray()) {
      if (!host.IsObject() || !isString(host, "ip") || !isInt(host, "port")) continue;
      hosts.push_back({host["ip"].GetString(), host["port"].GetInt(), 0});
    }
    saveHostHttp(hosts);
    saved->setIntegerForKey(kVerListLogin, saved->getIntegerForKey(kVerListLogin, 0) + 1);
    saved->flush();
  }
}

void GMLoginScene::saveHostHttp(const std::vector<GMSerVerLoginHttp>& hosts) {
  std::string text;
  for (size_t i = 0; i < hosts.size(); ++i) {
    if (i > 0) text += "$";
    text += hosts[i].host + "#" + std::to_string(hosts[i].port);
  }
  settings()->setStringForKey(kSaveHostHttp, text);
  settings()->flush();
}

// ---- registration request -----------------------------------------------------------------------

void GMLoginScene::httpRegister(const std::string& user, const std::string& password) {
  showDialogWaiting();
  stopAllActions();
  runAction(engine::Sequence::create(engine::DelayTime::create(10),
                                     engine::CallFunc::create([this] { showDialogConnectServerFail(); })));
  const int offset = scrambleOffset();
  if (!GMHostConfig::validOffset(offset)) {
    stopAllActions();
    showDialogConnectServerFail();
    return;
  }
  const std::string key = getKey();
  const std::vector<char> body = encode(stringToVecChar(key), stringToVecChar(registerBody(user, password)), offset);
  const std::string url = registerUrl(common()->httpHost, common()->httpPort, key, body.size());
  engine::log("GMLoginScene::httpRegister %s:%d", common()->httpHost.c_str(), common()->httpPort);
  const uint32_t attempt = attempt_;
  sendPost(url, body, [this, attempt, user, password](const engine::HttpResponse& response) {
    onRegisterReply(response, attempt, user, password);
  });
}
