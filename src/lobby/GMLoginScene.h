#pragma once

// The scene a player signs in from: a login panel and a register panel in the same place, the
// HTTP sign-in with fail-over across the saved login hosts, the reply's configuration, the update
// popup, then the main connection and the socket login, after which game selection takes over.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/EditBox.h"
#include "lobby/GMSerVerLoginHttp.h"
#include "ui/GMBaseScene.h"

namespace engine {
class Node;
struct HttpResponse;
}  // namespace engine

class GMLoginScene : public GMBaseScene, public engine::ui::EditBoxDelegate {
 public:
  ENGINE_CREATE_FUNC(GMLoginScene)
  ~GMLoginScene() override;

  void onEnter() override;
  bool init() override;
  void onExit() override;
  void onBackButtonKey() override;
  void onGMEventConnectionLost(GMJsonMessage message) override;
  void onGMEventEXPIRE(GMJsonMessage message) override;
  void onGMEventInviteMe(GMJsonMessage message) override;
  void registerGMEvent() override;
  // Also ends the attempt under way: a reply that arrives after this is ignored.
  void showDialogConnectServerFail() override;
  void editBoxReturn(engine::ui::EditBox*) override {}

  // ---- sign-in ----------------------------------------------------------------------------------
  void doLogin();
  void doLoginFB();
  void onLoginFB();
  void callBackLoginWithFB(const std::string& email, const std::string& id, const std::string& name);
  // True (and the error dialog shown) when either text is empty.
  bool checkErrorBaseLogin(const std::string& user, const std::string& password);
  void showDialogLoginError(bool userEmpty, bool passwordEmpty);
  void showDialogServerOff();
  void showDialogNotConnectInternet();
  void showDialogFogetPass();
  void connectToServer();
  void cbHttpLoginResponse(const std::string& user, const std::string& password);
  void cbHttpLoginFBResponse(const std::string& user, const std::string& password);
  void showPopupUpdate();

  // ---- HTTP requests ----------------------------------------------------------------------------
  // Sends to the first login host left and drops it from the list; nothing when none is left.
  void httpLogin(const std::string& user, const std::string& password);
  void httpLoginFB(const std::string& socialId, const std::string& name, const std::string& avatarId);
  void httpRegister(const std::string& user, const std::string& password);

  // ---- login reply ------------------------------------------------------------------------------
  void readServerConfigResponse(const std::string& replyText);
  static void saveHostHttp(const std::vector<GMSerVerLoginHttp>& hosts);

  // ---- registration -----------------------------------------------------------------------------
  void cbRegister(const std::string& user, const std::string& password, const std::string& repeat);
  void showDialogRegisterError();
  void showdialogRegisterSerVer(bool success, const std::string& message);
  // The first registration rule the input fails, as its language key; "" when all pass.
  static std::string registerError(const std::string& user, const std::string& password, const std::string& repeat);
  static bool checkBannedRegister(const std::string& user);
  // True when the name holds a character outside letters, digits, "_" and ".".
  static bool checkSpecialRegister(const std::string& user);

  // ---- helpers of the requests ------------------------------------------------------------------
  // The built-in login host, then the saved ones in their order.
  static std::vector<GMSerVerLoginHttp> buildHostHttp();
  // Parses the saved form "host#port$host#port"; pieces that are not exactly host and port are
  // skipped.
  static std::vector<GMSerVerLoginHttp> parseSavedHosts(const std::string& saved);
  static std::string getKey();
  static std::vector<char> stringToVecChar(const std::string& text);
  static std::string vecCharToString(const std::vector<char>& bytes);
  // The scramble's one-byte offset, shared with the login service ("login_scramble_offset" of
  // the host configuration): 1..127, or 0 when the configuration has none, and then the sign-in
  // and the registration send nothing.
  static int scrambleOffset();
  static char writeKey(char key, char byte, int offset = scrambleOffset());
  static char readKey(char key, char byte, int offset = scrambleOffset());
  // Over the bytes of data without the trailing zero of stringToVecChar.
  static std::vector<char> encode(const std::vector<char>& key, const std::vector<char>& data,
                                  int offset = scrambleOffset());
  static std::vector<char> decode(const std::vector<char>& key, const std::vector<char>& data,
                                  int offset = scrambleOffset());
  static std::string buildGETDataGame();
  static bool checkJson(const std::string& text);
  static std::string loginBody(const std::string& user, const std::string& password);
  static std::string loginUrl(const GMSerVerLoginHttp& host, const std::string& key, size_t size);
  static std::string loginSocialBody(const std::string& socialId);
  static std::string loginSocialUrl(const GMSerVerLoginHttp& host, const std::string& key, size_t size,
                                    const std::string& avatarId);
  static std::string registerBody(const std::string& user, const std::string& password);
  static std::string registerUrl(const std::string& host, int port, const std::string& key, size_t size);

  // ---- for tests and the update popup -------------------------------------------------------------
  const std::vector<GMSerVerLoginHttp>& getLoginHosts() const { return loginHosts_; }
  bool getUpdateNeeded() const { return updateNeeded_; }
  bool getForcedUpdate() const { return forcedUpdate_; }
  const std::string& getLinkApk() const { return linkApk_; }
  engine::ui::EditBox* getUserBox() const { return userBox_; }
  engine::ui::EditBox* getPasswordBox() const { return passwordBox_; }
  engine::Node* getLoginPanel() const { return loginPanel_; }
  engine::Node* getRegisterPanel() const { return registerPanel_; }

 protected:
  GMLoginScene();

 private:
  void buildLoginPanel();
  void buildRegisterPanel();
  // Fills the boxes from the remembered values, after moving an old plain password into the
  // protected store.
  void fillRemembered();
  void showLoginPanel(bool login);
  void onLoginReply(const engine::HttpResponse& response, uint32_t attempt, bool social, const std::string& user,
                    const std::string& password, const std::string& name, const std::string& avatarId,
                    const std::string& key);
  void onRegisterReply(const engine::HttpResponse& response, uint32_t attempt, const std::string& user,
                       const std::string& password);
  void applyRememberPassword(const std::string& user, const std::string& password);
  void sendPost(const std::string& url, std::vector<char> body,
                std::function<void(const engine::HttpResponse&)> onReply);

  std::vector<GMSerVerLoginHttp> loginHosts_;
  engine::Node* loginPanel_ = nullptr;
  engine::Node* registerPanel_ = nullptr;
  engine::ui::EditBox* userBox_ = nullptr;
  engine::ui::EditBox* passwordBox_ = nullptr;
  engine::ui::EditBox* registerUserBox_ = nullptr;
  engine::ui::EditBox* registerPasswordBox_ = nullptr;
  engine::ui::EditBox* registerRepeatBox_ = nullptr;
  bool updateNeeded_ = false;
  bool forcedUpdate_ = false;
  std::string linkApk_;
  // Bumped when an attempt ends by giving up (or the scene leaves): its late replies are ignored.
  uint32_t attempt_ = 0;
  bool built_ = false;
};
