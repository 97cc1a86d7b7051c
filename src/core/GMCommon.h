#pragma once

// The process-wide configuration and utility service: the resource files read at start (UI texts,
// help texts, partner file, host configuration), the signed-in user's record, the scene change and
// the pop-in / pop-out animations, aspect correction against the 1280 x 800 design, time readings,
// a plain HTTP GET, the signed-in user's avatar, the client-made notifications, and the number,
// money and text conversions every screen shows.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/GMHostConfig.h"
#include "core/Singleton.h"
#include "engine/storage/Value.h"
#include "core/GM_ME_Data.h"

namespace engine {
class Node;
class Sprite;
class SpriteFrame;
struct Vec2;
struct Rect;
}  // namespace engine

class GMBaseScene;
class GMJsonMessage;

class GMCommon : public Singleton<GMCommon> {
 public:
  // Loads the resource files (see loadConfiguration) once, on the first getInstance.
  void onCreate() override;

  virtual std::string getPartnerID() const;
  virtual void setPartnerID(std::string id);
  virtual std::string getRefCode() const;
  virtual void setRefCode(std::string code);
  virtual bool getEnablePayment() const;
  virtual void setEnablePayment(bool enable);
  virtual bool getEnableChangeKakalot() const;
  virtual void setEnableChangeKakalot(bool enable);
  virtual std::string getServerMessageSlide() const;
  virtual void setServerMessageSlide(std::string text);

  // Reads "lang/vi.xml", "lang/help_vi.xml", "lang/partner.plist" and "lang/host_config.plist"
  // and applies the server-version gate to the two shops. A missing or unreadable file gives
  // empty texts and zero numbers. onCreate runs it; tests run it again after changing the files.
  void loadConfiguration();
  // The host configuration as last read; the fields below copy its hosts and ports.
  const GMHostConfig& hostConfig() const;
  // One host configuration file's values; missing keys give empty texts and zeros.
  static GMHostConfig readHostConfig(const engine::ValueMap& hosts);

  // Texts. A missing key gives the empty text.
  std::string getStringforKey(const std::string& key) const;
  std::string GetStringHelpByKey(const std::string& key) const;
  std::string GetCurrentZone() const;  // "name_zone_%d" of the current game
  std::string getKakalotForKey(const std::string& key) const;  // re-reads the prize-shop file
  std::vector<std::string> getEmotionDesc() const;

  // Scene change and dialog animations.
  void replaceScene(GMBaseScene* from, GMBaseScene* to);
  void createActionShowPopup(engine::Node* node, float t);
  void createActionHiddenPopup(engine::Node* node, float t);
  void autoScaleNode(engine::Node* node);
  engine::Vec2 getScaleSmoothly(float s);  // (scaleX, scaleY)
  engine::Rect getRect(engine::Node* node);
  float getDistance(const engine::Vec2& a, const engine::Vec2& b);
  float smoothlyMoveTime(const engine::Vec2& a, const engine::Vec2& b, float k);

  // Time: 32-bit millisecond readings of the wall clock; only differences are meaningful.
  int32_t getCurrentTimeMillisecs();
  void saveCurrentTimeMillisecs();
  int getDeltaTimeLastSaveMillisecs();
  int getDeltaTimeLastSave();
  bool ennableReconnect();  // true at most once in any 6 s

  // HTTP GET; the callback gets the body on success only; `owner` is retained until the reply.
  // `headers` are extra header lines ("Name: value"); `onFailure`, when set, runs instead when
  // the request fails (no reply, or an HTTP error status).
  void API_Minigame(const std::string& url, std::function<void(const std::string&)> callback,
                    engine::Node* owner, std::vector<std::string> headers = {},
                    std::function<void()> onFailure = nullptr);
  // The header lines of a request to the account host: the signed-in user's token as a bearer
  // credential (kept out of the URL, which is logged).
  std::vector<std::string> accountHeaders() const;

  // The signed-in user's avatar picture.
  void setMyAvartar(engine::Sprite* sprite);
  engine::SpriteFrame* getAvartarMe();
  void removeAvartar();
  void downloadMyAvartar(const std::string& socialId);
  engine::Sprite* getAvartarByID(const std::string& idText);

  // Client-made events, queued exactly like server messages.
  void notificationGMEvent(const GMJsonMessage& message);
  void notificationUpdateMoney(double mainBalance, double xuBalance);
  void notificationAddMoney(double deltaMain, double deltaXu);
  void notificationUpdateAvartar();

  // Numbers and text; those the rules libraries need too are GMMoneyText's (core/GMMoneyText.h).
  static std::string intToStr(int n);
  static std::string doubleToStr(double x);
  static std::string floatToStr(float x);
  static std::string boolToStr(bool b);
  static int strToInt(const std::string& text);
  static bool strToBool(const std::string& text);
  static float strToFloat(const std::string& text);
  static double strTodouble(const std::string& text);
  static void addDot(std::string& digits);  // in place
  static std::string addDot(double x);
  // Short form with a unit letter, decimals cut: 1234 is 1.23K, 2500000 is 2.5M.
  static std::string convertMoney(double x);
  static std::string convertSmartMoney(double x);
  // The first n bytes, or fewer so that no UTF-8 character is cut in two.
  static std::string cutString(const std::string& text, int n);
  static void replaceString(std::string& s, const std::string& from, const std::string& to);
  static void replaceSpace(std::string& s);
  static std::vector<std::string> splitString(const std::string& text, const std::string& separator);
  static void toUpper(std::string& s);
  static void toLower(std::string& s);
  static bool IsSpecialCharacter(const std::string& text);
  static std::string getIDFacebookFromString(std::string name);
  static std::string buildIDFacebook(const std::string& id);
  static std::string buildEmailFacebook(const std::string& id);
  static int random(int a, int b);

  // Shared state, written directly by the sign-in flow and the prize shop.
  GM_ME_Data meData;
  std::string httpHost;
  int httpPort = 0;
  std::string serverHost;
  int serverPort = 0;
  std::string serverMiniHost;
  int serverMiniPort = 0;
  // The Tai Xiu page service (own history, ranking, round detail): "taixiu_base_url".
  std::string taixiuBaseUrl;
  int clientVersionCode = 0;
  std::string clientVersionName;
  int kakalotReserve = 50000;
  bool connectMiniOnEnter = false;

 protected:
  GMCommon();
  ~GMCommon() override;
  friend class Singleton<GMCommon>;

 private:
  std::string partnerID_;
  std::string refCode_;
  bool enablePayment_ = true;
  bool enableChangeKakalot_ = true;
  std::string serverMessageSlide_;
  engine::Sprite* avatarSprite_ = nullptr;
  engine::ValueMap languageTable_;
  engine::ValueMap helpTable_;
  GMHostConfig hostConfig_;
  int32_t lastSaveTimeMs_ = 0;
};
