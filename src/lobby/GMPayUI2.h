#pragma once

// The top-up shop: a scratch card of one of the three networks, a premium SMS, or an in-app
// purchase through the store. The server credits; the dialog collects the input, sends the
// requests, toasts the answers and publishes the new balances. With payment switched off only the
// in-app purchase is offered.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/RefVector.h"
#include "engine/ui/EditBox.h"
#include "lobby/GMPay2SMSData.h"
#include "net/GMJsonMessage.h"
#include "ui/GMDialogExtend.h"

namespace engine {
class Sprite;
namespace ui {
class ListView;
class Widget;
}  // namespace ui
}  // namespace engine
class GMPayTab2;

class GMPayUI2 : public GMDialogExtend, public engine::ui::EditBoxDelegate {
 public:
  static GMPayUI2* create(GMBaseScene* scene);
  ~GMPayUI2() override;

  void editBoxReturn(engine::ui::EditBox*) override {}
  virtual bool getTypeRealMoney() const { return realMoney_; }
  virtual void setTypeRealMoney(bool realMoney) { realMoney_ = realMoney; }

  bool init(GMBaseScene* scene) override;
  void onEnter() override;
  void forceCloseWithCallBack() override;

  void onClickTab(GMPayTab2* tab);
  void Open(GMPayTab2* tab);
  void selectCardNetwork(int network);  // 1 Viettel, 2 Vinaphone, 3 Mobifone
  void selectSmsNetwork(int network);
  void cbPayCards();
  void cbBuyIAP(int product);
  void cbIAPSuccess(const std::string& receipt);

  void onGMEventPaymentByCards(GMJsonMessage message);
  void onGMEventResponseSMSDesc(GMJsonMessage message);
  void onGMEventResponseIAPInit(GMJsonMessage message);
  void onGMEventPaymentByIAP(GMJsonMessage message);

  // ---- pure parts, tested without a scene ----------------------------------------------------
  // The network an offer goes to: 1 Viettel, 2 Vinaphone, 3 Mobifone (tested in that order), 0 none.
  static int smsNetwork(const std::string& network);
  // The "1506" reply body as offers, in order (the leading Int of each item dropped).
  static std::vector<GMPay2SMSData> parseSMSDesc(const std::string& body);
  // The store's purchase record: the fields the verification carries, empty when missing or of
  // another type.
  struct Receipt {
    std::string packageName;
    std::string productId;
    std::string purchaseToken;
    std::string purchaseTime;
  };
  static Receipt parseReceipt(const std::string& json);

  const engine::RefVector<GMPayTab2>& getTabs() const { return tabs_; }
  const engine::RefVector<engine::Node>& getPages() const { return pages_; }
  engine::ui::EditBox* getFirstCodeBox() const { return code1_; }
  engine::ui::EditBox* getSecondCodeBox() const { return code2_; }
  const std::string& getCardNetwork() const { return cardNetwork_; }
  engine::ui::ListView* getSmsList() const { return smsList_; }
  size_t offerCount(int network) const;
  const std::string& getOrderToken() const { return orderToken_; }

 protected:
  GMPayUI2() = default;

 private:
  void initTAb1(engine::Node* page);
  void initTAb2(engine::Node* page);
  void initTAb3(engine::Node* page);
  engine::Sprite* networkRow(engine::Node* page, std::function<void(int, engine::Node*)> chosen);
  void createDescPayCards(engine::Node* page, const engine::Vec2& position, double value);
  engine::ui::Widget* createItemSMS(const GMPay2SMSData& offer);
  engine::ui::Widget* createItemIAP(const std::string& price, int product);
  void requestServerIAPInit(int product);
  void requestServerIAPPurchase(const Receipt& receipt);
  void creditIAP(double amount, bool realMoney);

  engine::RefVector<GMPayTab2> tabs_;
  engine::RefVector<engine::Node> pages_;
  engine::ui::EditBox* code2_ = nullptr;
  engine::ui::EditBox* code1_ = nullptr;
  bool realMoney_ = false;
  std::string cardNetwork_ = "viettel";
  engine::RefVector<engine::ui::Widget> offers_[3];
  engine::ui::ListView* smsList_ = nullptr;
  engine::Sprite* smsMarker_ = nullptr;
  int smsNetwork_ = 1;
  int product_ = 0;
  std::string orderToken_;
  bool registered_ = false;
  // The purchase kit outlives the dialog: its callback checks this is still alive.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
