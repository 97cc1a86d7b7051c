#pragma once

// The top bar of game selection and the table lobby: back button, the player's avatar, name and
// UID, both balances as tabs (tapping the other one switches the currency in play), the top-up and
// prize-shop buttons, and a fold-out menu to exchange, help, histories, mail (with its new-mail
// badge), rankings and settings. It keeps itself current through handlers it registers in its
// scene on every entering; its nodes are built once.

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Layer.h"
#include "net/GMJsonMessage.h"
#include "net/GMUserInfoData.h"
#include "core/GM_ME_Data.h"

namespace engine {
class Label;
class Ref;
class Sprite;
}  // namespace engine

class GMAvartarCircles;
class GMBaseScene;
class GMChangeFreeMoneyUI;
class GMEmailUI;
class GMHistoriesUI;
class GMPayUI2;
class GMRankUI;
class GMKakalot;
class GMHelpUI;
class GMImageViewFrame;
class GMScrollMenu;

class GMHeaderBarLayer : public engine::Layer {
 public:
  static GMHeaderBarLayer* create(GMBaseScene* scene);
  void onEnter() override;

  virtual std::function<void()> getCallBackQuit() const { return callBackQuit_; }
  virtual void setCallBackQuit(std::function<void()> callback) { callBackQuit_ = std::move(callback); }
  virtual GMBaseScene* getGMSceneTarget() const { return scene_; }
  virtual void setGMSceneTarget(GMBaseScene* scene) { scene_ = scene; }

  // Openers; each does nothing without a running scene.
  void cbOpenHelpDialog();
  void cbOpenHistoriesDialog();
  void cbOpenPaymentDialog(bool realMoney);
  void cbOpenSettingDialog();
  void cbOpenEmailDialog();
  void cbOpenRankDialog();
  void cbOpenChangeFreeMoneyDialog();
  void cbOpenSafeDialog() { cbOpenChangeFreeMoneyDialog(); }
  void cbOpenKakalotDialog();
  void cbOpenUserInforDialog();

  void cbChangeTabMoney(engine::Ref* sender, int touchType);
  void setDisPlayName(const std::string& name);
  void cbActiveAccountDialog(const std::string& message, const std::string& number, const std::string& smsText);

  void onGMEventGetMyInfo(GMJsonMessage message);
  void onGMEventUpdateMyMoney(GMJsonMessage message);
  void onGMEventUpdateMyAvartar(GMJsonMessage message);
  void onGMEventUpdateMyName(GMJsonMessage message);
  void onGMEventDescSmsActiveAcount(GMJsonMessage message);
  void onGMEventUPDATE_TYPE_MONEY_HEADER(GMJsonMessage message);

  // ---- pure parts, tested without a scene ----------------------------------------------------
  // The name the bar shows on entering: the display name cut to 10 bytes when that is longer than
  // 5 bytes, else the user name cut to 10 bytes.
  static std::string barName(const GM_ME_Data& me);
  // The "121001" reply body as a profile (fields in the reply's order).
  static GMUserInfoData parsePlayerInfo(const std::string& body);
  // The activation text from the "desc_active_account" template and the "400009" reply body:
  // "#1" the SMS text, "#2" the number, "#3" the amount with thousands dots.
  struct Activation {
    std::string text;
    std::string number;
    std::string smsText;
  };
  static Activation parseActivation(const std::string& templateText, const std::string& body);

  // ---- for tests ------------------------------------------------------------------------------
  engine::Label* getNameLabel() const { return name_; }
  engine::Label* getIdLabel() const { return id_; }
  engine::Label* getMoneyLabel() const { return money_; }
  engine::Label* getXuLabel() const { return xu_; }
  engine::Sprite* getMailBadge() const { return badge_; }
  engine::Sprite* getTabHighlight() const { return highlight_; }
  GMImageViewFrame* getMainTab() const { return mainTab_; }
  GMImageViewFrame* getXuTab() const { return xuTab_; }
  GMScrollMenu* getMenu() const { return menu_; }
  engine::Node* getAvatarButton() const { return avatarButton_; }
  engine::Node* getBackButton() const { return backButton_; }
  GMEmailUI* getEmailUI() const { return email_; }
  GMHelpUI* getHelpUI() const { return help_; }
  GMChangeFreeMoneyUI* getExchangeUI() const { return exchange_; }
  GMHistoriesUI* getHistoriesUI() const { return histories_; }
  GMRankUI* getRankUI() const { return rank_; }
  GMKakalot* getKakalotUI() const { return kakalot_; }
  GMPayUI2* getPayUI() const { return pay_; }

  static constexpr int kTagMainTab = 1;
  static constexpr int kTagXuTab = 2;

 protected:
  GMHeaderBarLayer() = default;

 private:
  void build();
  void registerHandlers();
  void addUIScroll(engine::Node* parent);
  void createBgBtn(engine::Node* item);
  engine::Node* holder(engine::Node* parent, engine::Node* element, const engine::Vec2& position);
  void moveHighlight(bool realMoney);
  void comingSoon();
  template <class Screen>
  void openKept(Screen*& screen);

  std::function<void()> callBackQuit_;
  GMBaseScene* scene_ = nullptr;
  GMHelpUI* help_ = nullptr;
  GMEmailUI* email_ = nullptr;
  GMChangeFreeMoneyUI* exchange_ = nullptr;
  GMHistoriesUI* histories_ = nullptr;
  GMRankUI* rank_ = nullptr;
  GMKakalot* kakalot_ = nullptr;
  GMPayUI2* pay_ = nullptr;
  engine::Label* money_ = nullptr;
  engine::Label* xu_ = nullptr;
  GMAvartarCircles* avatar_ = nullptr;
  engine::Label* name_ = nullptr;
  engine::Label* id_ = nullptr;
  engine::Sprite* badge_ = nullptr;
  engine::Sprite* highlight_ = nullptr;
  GMImageViewFrame* mainTab_ = nullptr;
  GMImageViewFrame* xuTab_ = nullptr;
  GMScrollMenu* menu_ = nullptr;
  engine::Node* avatarButton_ = nullptr;
  engine::Node* backButton_ = nullptr;
  bool built_ = false;
};
