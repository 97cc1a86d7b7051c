// GMCommon: configuration read at start, shared state, time, notifications, and the number,
// money and text conversions.
#include "core/GMCommon.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <utility>

#include "core/GMCoreHooks.h"
#include "core/GMImageManager.h"
#include "core/GMKeepAlive.h"
#include "core/GMMoneyText.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/Types.h"
#include "engine/base/WallClock.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"

namespace {

// In UTF-8 the second and later bytes of a letter have the form 10xxxxxx, and the mask keeps just
// those top two bits. 0xBB gives 0x80 and matches; a lead byte such as 0xE1 gives 0xC0 and plain
// 'a' (0x61) gives 0x40, so neither does.
bool isContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

// ---- Configuration -------------------------------------------------------------------------

namespace {

const char* const kLanguageFile = "lang/vi.xml";
const char* const kHelpFile = "lang/help_vi.xml";
const char* const kPartnerFile = "lang/partner.plist";
const char* const kHostConfigFile = "lang/host_config.plist";
// Must stay relative: getKakalotForKey puts the writable folder in front of it.
const char* const kKakalotFile = "kakalot/kakalot_config.xml";
const char* const kServerVersionKey = "server_version";

}  // namespace

GMCommon::GMCommon() {
  // Never added to a scene: it only carries the signed-in user's avatar frame.
  avatarSprite_ = engine::Sprite::create();
  // Having no parent to hold it, the sprite needs this reference of its own to outlive the
  // autorelease pool. The destructor gives it back.
  if (avatarSprite_) avatarSprite_->retain();
  // For every HTTP request of the client.
  engine::HttpClient::getInstance()->setTimeoutForConnect(8);
}

GMCommon::~GMCommon() {
  if (avatarSprite_) avatarSprite_->release();
}

// The constructor reads no files, so texts, hosts and version are not available until this has
// run.
void GMCommon::onCreate() { loadConfiguration(); }

// The order matters: the language table must be loaded before getStringforKey is used, and the
// host configuration before the version comparison at the end, which reads clientVersionCode.
void GMCommon::loadConfiguration() {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  // Both flags start on and are only ever switched off below, so running this again first undoes
  // an earlier switch-off.
  enablePayment_ = true;
  enableChangeKakalot_ = true;
  // Only the Vietnamese tables ship; they are loaded whatever the device language.
  languageTable_ = files->getValueMapFromFile(kLanguageFile);
  helpTable_ = files->getValueMapFromFile(kHelpFile);
  saveCurrentTimeMillisecs();

  const engine::ValueMap partner = files->getValueMapFromFile(kPartnerFile);
  setRefCode(partner.at("refCode").asString());
  setPartnerID(partner.at("partnerID").asString());

  hostConfig_ = readHostConfig(files->getValueMapFromFile(kHostConfigFile));
  // These are working copies: changing one later leaves hostConfig() as it was read.
  httpHost = hostConfig_.httpHost;
  httpPort = hostConfig_.httpPort;
  serverHost = hostConfig_.serverHost;
  serverPort = hostConfig_.serverPort;
  serverMiniHost = hostConfig_.serverMiniHost;
  serverMiniPort = hostConfig_.serverMiniPort;
  taixiuBaseUrl = hostConfig_.taixiuBaseUrl;
  connectMiniOnEnter = false;
  clientVersionCode = hostConfig_.clientVersionCode;
  clientVersionName = hostConfig_.clientVersionName;

  setServerMessageSlide(getStringforKey("sys_mess1"));

  // The shops stay off until a login reply announces a server at least as new as this client.
  const int serverVersion = engine::UserDefault::getInstance()->getIntegerForKey(kServerVersionKey, 0);
  // With nothing stored the server version is 0, so a client with code 12 starts with both flags
  // off. A stored 12 or 13 leaves them on, a stored 11 does not.
  if (serverVersion < clientVersionCode) {
    setEnablePayment(false);
    setEnableChangeKakalot(false);
  }
}

GMHostConfig GMCommon::readHostConfig(const engine::ValueMap& hosts) {
  GMHostConfig config;
  config.httpHost = hosts.at("http_host").asString();
  config.httpPort = hosts.at("http_port").asInt();
  config.serverHost = hosts.at("server_host").asString();
  config.serverPort = hosts.at("server_port").asInt();
  config.serverMiniHost = hosts.at("server_mini_host").asString();
  config.serverMiniPort = hosts.at("server_mini_port").asInt();
  config.taixiuBaseUrl = hosts.at("taixiu_base_url").asString();
  config.clientVersionCode = hosts.at("client_version_code_android").asInt();
  config.clientVersionName = hosts.at("client_version_name_android").asString();
  config.graphHost = hosts.at("graph_host").asString();
  config.kakalotHost = hosts.at("kakalot_host").asString();
  config.passwordSmsNumber = hosts.at("password_sms_number").asString();
  config.agentName = hosts.at("agent_name").asString();
  config.agentRegion = hosts.at("agent_region").asString();
  config.agentIngame = hosts.at("agent_ingame").asString();
  config.agentPhone = hosts.at("agent_phone").asString();
  // A body scrambled with another offset than the login service's is garbage to it, so a wrong
  // value is a configuration error to report, never a default to sign in with.
  const engine::Value* offset = hosts.find("login_scramble_offset");
  const int value = offset ? offset->asInt() : 0;
  // A missing key was turned into 0 above, so the missing-key report below is reached only because
  // 0 fails validOffset; a range that took in 0 would accept it silently. On either failure config
  // keeps the initial offset that GMHostConfig gives it.
  if (GMHostConfig::validOffset(value)) {
    config.loginScrambleOffset = value;
  } else if (!offset) {
    engine::log("GMCommon: configuration error: %s has no login_scramble_offset", kHostConfigFile);
  } else {
    engine::log("GMCommon: configuration error: login_scramble_offset %d of %s is outside %d..%d", value,
                kHostConfigFile, GMHostConfig::kLowestOffset, GMHostConfig::kHighestOffset);
  }
  return config;
}

// The reference is to the member itself, so a holder sees new values if loadConfiguration runs
// again.
const GMHostConfig& GMCommon::hostConfig() const { return hostConfig_; }

std::string GMCommon::getPartnerID() const { return partnerID_; }
void GMCommon::setPartnerID(std::string id) { partnerID_ = std::move(id); }
std::string GMCommon::getRefCode() const { return refCode_; }
void GMCommon::setRefCode(std::string code) { refCode_ = std::move(code); }
bool GMCommon::getEnablePayment() const { return enablePayment_; }
void GMCommon::setEnablePayment(bool enable) { enablePayment_ = enable; }
bool GMCommon::getEnableChangeKakalot() const { return enableChangeKakalot_; }
void GMCommon::setEnableChangeKakalot(bool enable) { enableChangeKakalot_ = enable; }
std::string GMCommon::getServerMessageSlide() const { return serverMessageSlide_; }
void GMCommon::setServerMessageSlide(std::string text) { serverMessageSlide_ = std::move(text); }

std::string GMCommon::getStringforKey(const std::string& key) const {
  return languageTable_.at(key).asString();
}

std::string GMCommon::GetStringHelpByKey(const std::string& key) const {
  return helpTable_.at(key).asString();
}

// A gameId of 5 looks up "name_zone_5", so a new game needs its own entry in the language table.
std::string GMCommon::GetCurrentZone() const {
  return getStringforKey("name_zone_" + std::to_string(meData.gameId));
}

std::string GMCommon::getKakalotForKey(const std::string& key) const {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  // Until the download has been stored the answer is an empty string, which a caller cannot tell
  // from an entry that is itself empty.
  if (!files->isWritableFileExist(kKakalotFile)) return "";
  // Read anew on every call: the file arrives by download after login.
  return files->getValueMapFromFile(files->getWritablePath() + kKakalotFile).at(key).asString();
}

std::vector<std::string> GMCommon::getEmotionDesc() const {
  // The order counts for a search that goes down the list: ":((" and "]:(" stand before ":(", and
  // "/:)" before ":)", so the longer symbol is met before the shorter one inside it.
  return {":-x", ":x", ":-s", "X(", ":-o", "/:)", "~^o^~", ":((", "B-)", ";(", "]:(",
          ":(",  ";)", "@-)", "8-}", ":-?", "X_X", ":)",    ":P",  "(:|", ">:D<"};
}

// ---- Scenes, animations, geometry ------------------------------------------------------------

void GMCommon::replaceScene(GMBaseScene* from, GMBaseScene* to) {
  if (!from || !to) return;
  // The scene change itself is done by the installed hook; with none installed the call does
  // nothing.
  if (GMCoreHooks::get().replaceScene) GMCoreHooks::get().replaceScene(from, to);
}

// Fades in over t while the scale goes from half size to 1.2 and back to 1.0. The two scale steps
// take 0.6t and 0.4t, so with t = 0.3 they last 0.18 and 0.12 and end together with the fade.
void GMCommon::createActionShowPopup(engine::Node* node, float t) {
  if (!node) return;
  // Without this the fade would touch the node alone and its children would appear at once at full
  // opacity.
  node->setCascadeOpacityEnabled(true);
  const engine::Vec2 half = getScaleSmoothly(0.5f);
  const engine::Vec2 over = getScaleSmoothly(1.2f);
  const engine::Vec2 whole = getScaleSmoothly(1.0f);
  // Scale, opacity and visibility are all set afresh, so a node left small and hidden by
  // createActionHiddenPopup can be shown again.
  node->setScale(half.x, half.y);
  node->setOpacity(0);
  node->setVisible(true);
  node->runAction(engine::Spawn::create(
      engine::FadeIn::create(t),
      engine::Sequence::create(engine::ScaleTo::create(0.6f * t, over.x, over.y),
                               engine::ScaleTo::create(0.4f * t, whole.x, whole.y))));
}

void GMCommon::createActionHiddenPopup(engine::Node* node, float t) {
  if (!node) return;
  // Ends a show animation that is still running, which would otherwise keep changing the same
  // scale and opacity.
  node->stopAllActions();
  node->setCascadeOpacityEnabled(true);
  // Hide comes after the shrink and fade so that they can be seen. The node stays in its parent,
  // and whoever owns it decides when to remove it.
  node->runAction(engine::Sequence::create(
      engine::Spawn::create(engine::ScaleTo::create(t, 0.5f), engine::FadeOut::create(t)),
      engine::Hide::create()));
}

namespace {

// Screen ratio against the design ratio 1280 / 800.
float frameRatio() {
  const engine::Size frame = engine::Director::getInstance()->getFrameSize();
  // A frame with no size yet counts as the design ratio, which avoids a division by zero and makes
  // the correction factor 1.
  if (frame.width <= 0 || frame.height <= 0) return 1280.f / 800.f;
  return frame.width / frame.height;
}

}  // namespace

// Shrinks one axis and never enlarges the other. A 2000 x 1000 frame has ratio 2 against 1.6, so
// scaleX is multiplied by 0.8; a 1024 x 768 frame has 1.333, so scaleY is multiplied by about
// 0.833. The factor applies to the present scale, so a second call on the same node shrinks it
// again.
void GMCommon::autoScaleNode(engine::Node* node) {
  if (!node) return;
  const float r = frameRatio();
  const float d = 1280.f / 800.f;
  if (r > d) {
    node->setScaleX(node->getScaleX() * d / r);
  } else {
    node->setScaleY(node->getScaleY() * r / d);
  }
}

// The same correction as autoScaleNode, but returned as absolute scales, so repeated use does not
// add up. For s = 0.5 on a 2000 x 1000 frame the result is (0.4, 0.5).
engine::Vec2 GMCommon::getScaleSmoothly(float s) {
  const float r = frameRatio();
  const float d = 1280.f / 800.f;
  if (r > d) return {s * d / r, s};
  return {s, s * r / d};
}

// Takes the position as the centre, so it fits nodes anchored in the middle, and it ignores their
// scale. A 40 x 20 node at (100, 50) gives a rectangle starting at (80, 40).
engine::Rect GMCommon::getRect(engine::Node* node) {
  if (!node) return {};
  const engine::Size size = node->getContentSize();
  const engine::Vec2 position = node->getPosition();
  return {position.x - size.width / 2, position.y - size.height / 2, size.width, size.height};
}

float GMCommon::getDistance(const engine::Vec2& a, const engine::Vec2& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// Time grows with distance up to 320 units and then stays level, with 0.1 as the lowest result.
// With k = 0.05, a distance of 200 gives 1.0, anything from 320 up gives 1.6, and 10 gives 0.05,
// raised to 0.1.
float GMCommon::smoothlyMoveTime(const engine::Vec2& a, const engine::Vec2& b, float k) {
  const float t = std::min(getDistance(a, b), 320.f) / 10.f * k;
  return std::max(t, 0.1f);
}

// ---- HTTP and avatars ----------------------------------------------------------------------

void GMCommon::API_Minigame(const std::string& url, std::function<void(const std::string&)> callback,
                            engine::Node* owner, std::vector<std::string> headers,
                            std::function<void()> onFailure) {
  // The owner outlives its request: held until the reply has been handled.
  auto request = engine::HttpRequest::create();
  request->setRequestType(engine::HttpRequest::Type::GET);
  request->setUrl(url);
  request->setHeaders(std::move(headers));
  // The reply arrives after this function has returned, so the callbacks are moved into the lambda
  // instead of being referred to.
  request->setResponseCallback([callback = std::move(callback), onFailure = std::move(onFailure),
                                hold = GMKeepAlive<engine::Node>(owner)](const engine::HttpResponse& response) {
    // A reply leads to at most one of the two callbacks, and either may be left empty. A failed
    // request without onFailure passes unnoticed by the caller.
    if (response.succeed) {
      if (callback) callback(response.dataAsString());
    } else if (onFailure) {
      onFailure();
    }
  });
  engine::HttpClient::getInstance()->send(request);
}

// An empty list means no usable token, and a request given that list goes out without
// authorization.
std::vector<std::string> GMCommon::accountHeaders() const {
  // A token that could end the header line is not sent at all.
  if (meData.token.empty() || meData.token.find_first_of("\r\n") != std::string::npos) return {};
  return {"Authorization: Bearer " + meData.token};
}

void GMCommon::setMyAvartar(engine::Sprite* sprite) {
  // Only the frame is taken over, so the caller keeps its own sprite and may drop it afterwards.
  if (avatarSprite_ && sprite) avatarSprite_->setSpriteFrame(sprite->getSpriteFrame());
}

engine::SpriteFrame* GMCommon::getAvartarMe() { return avatarSprite_ ? avatarSprite_->getSpriteFrame() : nullptr; }

void GMCommon::removeAvartar() {
  if (!avatarSprite_) return;
  // If the placeholder picture cannot be found, the previous avatar stays in place.
  if (engine::SpriteFrame* empty = GMImageManager::getInstance()->spriteFrame("phom", "phom_user_bg.png")) {
    avatarSprite_->setSpriteFrame(empty);
  }
}

void GMCommon::downloadMyAvartar(const std::string& socialId) {
  if (!avatarSprite_) return;
  if (hostConfig_.graphHost.empty()) {
    engine::log("GMCommon::downloadMyAvartar: no graph host configured");
    return;
  }
  char path[256];
  // The fixed text takes 25 of the 255 usable characters, which leaves 230 for the id; snprintf
  // cuts off whatever goes beyond.
  std::snprintf(path, sizeof path, "/v2.7/%s/picture?type=large", socialId.c_str());
  auto request = engine::HttpRequest::create();
  request->setRequestType(engine::HttpRequest::Type::GET);
  request->setUrl("https://" + hostConfig_.graphHost + path);
  // The lambda keeps a bare this, so this object has to outlive the request.
  request->setResponseCallback([this](const engine::HttpResponse& response) {
    // A failure at this or a later step leaves the old avatar in place and sends no notification.
    if (!response.succeed) return;
    engine::Image image;
    if (!image.initWithImageData(response.data)) return;
    engine::Texture* texture = engine::Texture::createWithImage(image);
    if (!texture) return;
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    if (!sprite) return;
    // The frame is set before the notification, so a listener that calls getAvartarMe gets the new
    // picture.
    setMyAvartar(sprite);
    notificationUpdateAvartar();
  });
  engine::HttpClient::getInstance()->send(request);
}

// Only ids 1 to 11 have a picture: "7" becomes avartar0007.png and "11" avartar0011.png. Other ids
// give nullptr, which the caller must check for.
engine::Sprite* GMCommon::getAvartarByID(const std::string& idText) {
  const int n = strToInt(idText);
  if (n < 1 || n > 11) return nullptr;
  char frame[32];
  std::snprintf(frame, sizeof frame, "avartar00%02d.png", n);
  return GMImageManager::getInstance()->sprite("phom", frame);
}

// ---- Time ----------------------------------------------------------------------------------

int32_t GMCommon::getCurrentTimeMillisecs() {
  // Wraps at 2^32; callers only take differences of two readings.
  return static_cast<int32_t>(engine::WallClock::nowMillis32());
}

void GMCommon::saveCurrentTimeMillisecs() { lastSaveTimeMs_ = getCurrentTimeMillisecs(); }

int GMCommon::getDeltaTimeLastSaveMillisecs() {
  // Both readings are turned back into unsigned numbers, whose difference stays right across the
  // wrap: from 0xFFFFFF00 to 0x00000100 is 512 ms.
  return static_cast<int>(engine::millisSince(static_cast<uint32_t>(lastSaveTimeMs_),
                                              static_cast<uint32_t>(getCurrentTimeMillisecs())));
}

// Whole seconds, rounded down: 1999 ms counts as 1.
int GMCommon::getDeltaTimeLastSave() { return getDeltaTimeLastSaveMillisecs() / 1000; }

// Lets through at most one attempt per 6000 ms, and asking is what uses it up: a true answer
// restarts the wait, while a refusal leaves it running. loadConfiguration sets the same time
// stamp, so the first 6 seconds after loading are refused too.
bool GMCommon::ennableReconnect() {
  if (getDeltaTimeLastSaveMillisecs() < 6000) return false;
  saveCurrentTimeMillisecs();
  return true;
}

// ---- Notifications -------------------------------------------------------------------------

void GMCommon::notificationGMEvent(const GMJsonMessage& message) {
  if (GMCoreHooks::get().queueMessage) GMCoreHooks::get().queueMessage(message);
}

void GMCommon::notificationUpdateMoney(double mainBalance, double xuBalance) {
  // The balances are stored before the hook runs, so code reached from it already reads the new
  // ones, and they are kept even with no hook installed.
  meData.money = mainBalance;
  meData.moneyFree = xuBalance;
  if (GMCoreHooks::get().queueMoneyUpdate) GMCoreHooks::get().queueMoneyUpdate(mainBalance, xuBalance);
}

// Takes changes but passes on full balances, each held at 0 or above: 500 with a change of -800
// becomes 0, not -300.
void GMCommon::notificationAddMoney(double deltaMain, double deltaXu) {
  const double main = meData.money + deltaMain;
  const double xu = meData.moneyFree + deltaXu;
  notificationUpdateMoney(main < 0 ? 0 : main, xu < 0 ? 0 : xu);
}

void GMCommon::notificationUpdateAvartar() {
  if (GMCoreHooks::get().queueAvatarUpdate) GMCoreHooks::get().queueAvatarUpdate();
}

// ---- Numbers and text ----------------------------------------------------------------------

std::string GMCommon::intToStr(int n) { return GMMoneyText::intToStr(n); }

std::string GMCommon::doubleToStr(double x) { return GMMoneyText::doubleToStr(x); }

std::string GMCommon::floatToStr(float x) { return GMMoneyText::floatToStr(x); }

// Writes the digits that strToBool reads back; there, any number other than 0 counts as true.
std::string GMCommon::boolToStr(bool b) { return b ? "1" : "0"; }

int GMCommon::strToInt(const std::string& text) { return GMMoneyText::strToInt(text); }

bool GMCommon::strToBool(const std::string& text) { return strToInt(text) != 0; }

// The narrowing from double keeps about seven digits: 16777217 comes back as 16777216, so large
// amounts belong in strTodouble.
float GMCommon::strToFloat(const std::string& text) { return static_cast<float>(strTodouble(text)); }

double GMCommon::strTodouble(const std::string& text) { return GMMoneyText::strTodouble(text); }

void GMCommon::addDot(std::string& digits) { GMMoneyText::addDot(digits); }

std::string GMCommon::addDot(double x) { return GMMoneyText::addDot(x); }

std::string GMCommon::convertMoney(double x) { return GMMoneyText::convertMoney(x); }

std::string GMCommon::convertSmartMoney(double x) { return GMMoneyText::convertSmartMoney(x); }

// The limit counts bytes, not letters. "Việt" takes 6 bytes, three of them for the third letter,
// so n = 4 lands inside that letter and the result is "Vi". A negative n counts as 0 and gives an
// empty string.
std::string GMCommon::cutString(const std::string& text, int n) {
  if (n < 0) n = 0;
  // Also keeps text[end] below within the string.
  if (static_cast<size_t>(n) >= text.size()) return text;
  // Never inside a character: a cut that would split a multi-byte UTF-8 letter drops the whole
  // letter, so the result holds at most n bytes and stays valid text.
  size_t end = static_cast<size_t>(n);
  while (end > 0 && isContinuationByte(static_cast<unsigned char>(text[end]))) --end;
  return text.substr(0, end);
}

void GMCommon::replaceString(std::string& s, const std::string& from, const std::string& to) {
  // An empty search text is found at every position, so the loop would never end.
  if (from.empty()) return;
  size_t pos = 0;
  while ((pos = s.find(from, pos)) != std::string::npos) {
    s.replace(pos, from.size(), to);
    // Steps over the inserted text, so replacing "a" with "aa" ends instead of matching its own
    // output. Matches formed by a replacement are left alone: "aaa" with "aa" replaced by "a"
    // gives "aa".
    pos += to.size();
  }
}

// Removes the ordinary space only; tabs and line breaks stay.
void GMCommon::replaceSpace(std::string& s) { replaceString(s, " ", ""); }

std::vector<std::string> GMCommon::splitString(const std::string& text, const std::string& separator) {
  return GMMoneyText::splitString(text, separator);
}

// Changes ASCII letters only. The bytes of accented UTF-8 letters lie outside a to z, so those
// letters keep their case and stay whole.
void GMCommon::toUpper(std::string& s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
}

void GMCommon::toLower(std::string& s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
}

// The test works byte by byte, so an accented letter counts as special. Empty text gives false and
// needs a check of its own.
bool GMCommon::IsSpecialCharacter(const std::string& text) {
  for (char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '.';
    if (!plain) return true;
  }
  return false;
}

// Undoes buildIDFacebook: "fb123" gives "123", and text without "fb" gives an empty string. The
// mark is looked for anywhere and removed everywhere, so "afb1fb2" gives "a12".
std::string GMCommon::getIDFacebookFromString(std::string name) {
  if (name.find("fb") == std::string::npos) return "";
  replaceString(name, "fb", "");
  return name;
}

std::string GMCommon::buildIDFacebook(const std::string& id) { return "fb" + id; }

// The prefix differs from that of buildIDFacebook, so getIDFacebookFromString does not strip it.
std::string GMCommon::buildEmailFacebook(const std::string& id) { return "zv_" + id; }

// Both ends can come up, and an empty or reversed range gives a. For 1 to 6 the span is 6, so u =
// 0.5 gives 1 + 3 = 4.
int GMCommon::random(int a, int b) {
  if (a >= b) return a;
  const float u = static_cast<float>(lrand48()) * 0x1p-31f;
  // Computed in 64 bits because the width of a range such as the whole of int does not fit in an
  // int.
  const int64_t span = static_cast<int64_t>(b) - a + 1;
  const int64_t value = a + static_cast<int64_t>(static_cast<float>(span) * u);
  // Rounding to float can lift the largest lrand48 results to u = 1.0, which for 1 to 6 would give
  // 7; this brings it back to 6.
  return value > b ? b : static_cast<int>(value);
}
