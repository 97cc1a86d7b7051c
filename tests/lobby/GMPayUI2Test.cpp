/*
 * Checks the top-up dialog at two levels. Plain tests feed literal strings to its static parsers,
 * while fixture tests open the dialog from the header bar and drive cards, SMS offers and store
 * purchases. Results are read from several ends: frames that reached the home server, calls
 * recorded by the platform bridge or the fake store, the toast, and the balance. Replies arrive
 * while frames are stepped, so a test waits with settle or waitForMessage before it reads what a
 * reply changed.
 */
#include "lobby/GMPayUI2.h"

#include <gtest/gtest.h>

#include "core/GMSDKInapp.h"
#include "engine/ui/ListView.h"
#include "net/GMCommandID.h"
#include "platform/sdk/FakePurchaseKit.h"
#include "tests/lobby/AccountFixture.h"
#include "ui/GMPayTab2.h"

namespace {

// The choice follows a fixed precedence, Viettel, then Vina, then Mobi, and not the position in
// the text: "VINA_VIETTEL" gives 1 and "MOBI VINA" gives 2. Matching is case sensitive, so
// "viettel" gives 0, as an unknown or empty name does.
TEST(GMPayUI2Rules, OffersGoToTheFirstNetworkTheyName) {
  struct Case {
    const char* network;
    int to;
  } cases[] = {{"VIETTEL", 1}, {"VINAPHONE", 2}, {"MOBIFONE", 3}, {"VIETTEL-VINA", 1}, {"VINA_VIETTEL", 1},
               {"MOBI VINA", 2}, {"SFONE", 0}, {"viettel", 0}, {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(GMPayUI2::smsNetwork(c.network), c.to) << c.network;

  // \x02 parts the offers and \x01 their fields. The literals are cut after \x01 because a hex
  // escape takes in all hex digits that follow it, so "\x0110000" would be read as one escape.
  const auto offers = GMPayUI2::parseSMSDesc(std::string("7\x01" "VIETTEL\x01" "NAP A\x01" "10000\x01" "9000\x01" "8079\x01" "3") +
                                             "\x02" + "8\x01" "MOBI");
  ASSERT_EQ(offers.size(), 2u);
  EXPECT_EQ(offers[0].smsText, "NAP A");
  EXPECT_EQ(offers[0].price, 10000);
  EXPECT_EQ(offers[0].amount, 9000);
  EXPECT_EQ(offers[0].destination, "8079");
  EXPECT_EQ(offers[0].trailing, 3);
  EXPECT_EQ(offers[1].network, "MOBI");  // a cut-off item reads the rest as empty
  EXPECT_EQ(offers[1].destination, "");
  EXPECT_TRUE(GMPayUI2::parseSMSDesc("").empty());
}

TEST(GMPayUI2Rules, ReceiptFieldsMissingOrWronglyTypedAreEmpty) {
  auto r = GMPayUI2::parseReceipt(
      R"({"packageName":"vn.gm","productId":"pay_1","purchaseToken":"tok","purchaseTime":1700000000123})");
  EXPECT_EQ(r.packageName, "vn.gm");
  EXPECT_EQ(r.productId, "pay_1");
  EXPECT_EQ(r.purchaseToken, "tok");
  EXPECT_EQ(r.purchaseTime, "1700000000123");
  // The time counts only as a JSON integer: the same digits in quotes give an empty field, and so
  // does 1.5 below. One bad field does not throw; it is just left empty.
  r = GMPayUI2::parseReceipt(R"({"packageName":5,"productId":null,"purchaseTime":"1700000000123"})");
  EXPECT_EQ(r.packageName, "");
  EXPECT_EQ(r.productId, "");
  EXPECT_EQ(r.purchaseToken, "");
  EXPECT_EQ(r.purchaseTime, "");
  r = GMPayUI2::parseReceipt("not json");
  EXPECT_EQ(r.purchaseTime, "");
  EXPECT_EQ(GMPayUI2::parseReceipt(R"({"purchaseTime":1.5})").purchaseTime, "");
  // Nested deeper than any stack: no receipt, no crash.
  EXPECT_EQ(GMPayUI2::parseReceipt(R"({"productId":"p","x":)" + std::string(1 << 20, '[') + "}").productId, "");
}

class GMPayUI2Test : public AccountFixture {
 protected:
  void SetUp() override {
    AccountFixture::SetUp();
    // The kit is held by pointer and is a member of this fixture, so TearDown has to unset it
    // before the fixture is destroyed.
    platform::PurchaseKit::setInstance(&kit_);
    kit_.products = {{"pay_1", "vn.gm.pay1", "Gói 1", "gmclient.pay_1", "22.000 ₫", 22000, "VND", ""},
                     {"pay_2", "vn.gm.pay2", "Gói 2", "gmclient.pay_2", "45.000 ₫", 45000, "VND", ""}};
    GMSDKInapp::getInstance()->reset();
  }
  void TearDown() override {
    GMSDKInapp::getInstance()->reset();
    AccountFixture::TearDown();
    platform::PurchaseKit::setInstance(nullptr);
  }
  // The payment flag is set before the scene and dialog are built, since it decides which tabs
  // exist: three when on, one when off. Returns null if the scene has no header bar, so callers
  // assert on the result first.
  GMPayUI2* open() {
    signInAs("tester");
    GMCommon::getInstance()->setEnablePayment(true);
    scene_ = runSelection();
    bar_ = barOf(scene_);
    if (!bar_) return nullptr;
    bar_->cbOpenPaymentDialog(true);
    return bar_->getPayUI();
  }
  platform::FakePurchaseKit kit_;
  GMSelectGame* scene_ = nullptr;
  GMHeaderBarLayer* bar_ = nullptr;
};

TEST_F(GMPayUI2Test, ATestCardCreditsOnceAndItsReuseIsRefused) {
  GMPayUI2* pay = open();
  ASSERT_NE(pay, nullptr);
  EXPECT_EQ(pay->getLocalZOrder(), 991);
  ASSERT_EQ(pay->getTabs().size(), 3u);
  EXPECT_TRUE(pay->getPages().at(0)->isVisible());
  stepFor(0.5);
  ASSERT_TRUE(saveScreen("topup_card.png"));

  // One box empty: nothing goes.
  pay->getFirstCodeBox()->setText("111122223333");
  // The refused attempt must leave the first box filled, because the next attempt sends that same
  // text without typing it again.
  pay->cbPayCards();
  EXPECT_EQ(toastText(), GMCommon::getInstance()->getStringforKey("register_fail_null"));

  pay->getSecondCodeBox()->setText("10000000001");
  pay->cbPayCards();
  // Both boxes are emptied on sending, before any reply has been waited for.
  EXPECT_EQ(pay->getFirstCodeBox()->getText(), "");
  EXPECT_EQ(pay->getSecondCodeBox()->getText(), "");
  ASSERT_TRUE(home_->waitForMessage("4000", 1));
  // The second box's text travels before the first box's, the reverse of their order on screen
  // calls here; swapping them would send the two codes in each other's place.
  EXPECT_EQ(fieldsOf(*home_, "4000").back(),
            (std::vector<std::string>{"viettel", "10000000001", "111122223333", GMCommon::getInstance()->getRefCode(), "2"}));
  ASSERT_TRUE(settle([&] { return toastText() == "Nạp thẻ thành công! Bạn nhận được 50.000 Au và 0 Xu."; }));
  // The account starts at 1,500,000 and the card adds 50,000. The client's figure and the
  // server-side book must agree.
  EXPECT_EQ(GMCommon::getInstance()->meData.money, 1550000);
  EXPECT_EQ(book_->findByName("tester")->money, 1550000);
  ASSERT_TRUE(settle([&] { return bar_->getMoneyLabel()->getString() == GMCommon::convertMoney(1550000); }));
  EXPECT_EQ(bridge_.count("logPurchase"), 1u);

  pay->getFirstCodeBox()->setText("111122223333");
  pay->getSecondCodeBox()->setText("10000000001");
  pay->cbPayCards();
  ASSERT_TRUE(settle([&] { return toastText() == "Thẻ không hợp lệ hoặc đã được sử dụng."; }));
  EXPECT_EQ(GMCommon::getInstance()->meData.money, 1550000);

  // Another network's card, for Xu.
  pay->selectCardNetwork(3);
  EXPECT_EQ(pay->getCardNetwork(), "mobifone");
  // With this off the credit goes to moneyFree: 350,000 is 100,000 more than before, while the
  // first card added 0 Xu.
  pay->setTypeRealMoney(false);
  pay->getFirstCodeBox()->setText("444455556666");
  pay->getSecondCodeBox()->setText("20000000002");
  pay->cbPayCards();
  ASSERT_TRUE(settle([&] { return toastText() == "Nạp thẻ thành công! Bạn nhận được 0 Au và 100.000 Xu."; }));
  EXPECT_EQ(GMCommon::getInstance()->meData.moneyFree, 350000);
}

// The card top-up reply's amount goes to the platform as an int only when it fits one: "1e308"
// must not be reported as a purchase of -2147483648.
TEST_F(GMPayUI2Test, ACardTopUpReportsAnAmountOutOfRangeAsZero) {
  GMPayUI2* pay = open();
  ASSERT_NE(pay, nullptr);
  // Both int limits are probed: 2147483648 is one too many and gives 0, while -2147483648 just
  // fits and is kept. A fraction is cut, not rounded, so 50000.9 gives 50000.
  const std::pair<const char*, const char*> cases[] = {
      {"1e308", "0"}, {"-1e308", "0"}, {"nan", "0"}, {"2147483648", "0"}, {"50000.9", "50000"}, {"-2147483648", "-2147483648"}};
  for (const auto& [amount, logged] : cases) {
    bridge_.clear();
    GMJsonMessage reply(cmdPaymentByCards);
    reply.setSuccess(true);
    for (const char* field : {"ok", amount, "0", "0"}) reply.writeUTF(field);
    reply.pack();
    // The handler is called directly with a packed reply, so no server takes part. If nothing were
    // logged, the list below would stay empty and the comparison would fail.
    pay->onGMEventPaymentByCards(reply);
    std::vector<std::string> reported;
    for (const auto& call : bridge_.calls())
      if (call.method == "logPurchase") reported = call.args;
    EXPECT_EQ(reported, std::vector<std::string>{logged}) << amount;
  }
}

TEST_F(GMPayUI2Test, SmsOffersPerNetworkAndSendingGoesThroughTheBridge) {
  GMPayUI2* pay = open();
  ASSERT_NE(pay, nullptr);
  // Offers come from a request sent when the dialog opens. The single 1506 frame shows that one
  // request serves all three networks.
  ASSERT_TRUE(settle([&] { return pay->offerCount(1) > 0; }));
  EXPECT_EQ(fieldsOf(*home_, "1506").size(), 1u);
  EXPECT_EQ(pay->offerCount(1), 3u);  // "VIETTEL-VINA" is Viettel's
  EXPECT_EQ(pay->offerCount(2), 1u);
  EXPECT_EQ(pay->offerCount(3), 1u);
  EXPECT_EQ(pay->getSmsList()->getItems().size(), 3u);
  pay->onClickTab(pay->getTabs().at(1));
  EXPECT_TRUE(pay->getPages().at(1)->isVisible());
  EXPECT_FALSE(pay->getPages().at(0)->isVisible());
  pay->selectSmsNetwork(2);
  ASSERT_EQ(pay->getSmsList()->getItems().size(), 1u);
  engine::ui::Widget* offer = pay->getSmsList()->getItems().at(0);
  stepFor(0.5);
  ASSERT_TRUE(saveScreen("topup_sms.png"));
  tapOn(offer->getChildByName("btn_pay"));
  ASSERT_EQ(bridge_.count("sendSMS"), 1u);
  // The destination number comes first, then the message text, which ends in the signed-in name.
  EXPECT_EQ(bridge_.calls().back().args, (std::vector<std::string>{"8079", "ZV NAP10 tester"}));
  // The same network again rebuilds nothing.
  pay->selectSmsNetwork(2);
  // Comparing the pointer shows that the row itself was kept; an equal but rebuilt row would fail
  // here.
  EXPECT_EQ(pay->getSmsList()->getItems().at(0), offer);
}

// A purchase takes two 400010 frames. The first, with second field "0", asks for an order; the
// reply's token is stored and the store purchase starts. The second, with "1", sends that token
// with the four receipt fields, and only its reply brings the credit.
TEST_F(GMPayUI2Test, InAppPurchaseOrderStoreVerificationCredit) {
  kit_.receipt = R"({"packageName":"vn.gm.client","productId":"vn.gm.pay2","purchaseToken":"store-token-1","purchaseTime":1700000000123})";
  GMPayUI2* pay = open();
  ASSERT_NE(pay, nullptr);
  // The products must be listed before buying: the order request takes its product name from them,
  // and without a listing that field is empty, as the next test shows.
  kit_.listProducts();
  stepFor(0.1);
  pay->cbBuyIAP(2);
  ASSERT_TRUE(home_->waitForMessage("400010", 1));
  EXPECT_EQ(fieldsOf(*home_, "400010").back(), (std::vector<std::string>{"1", "0", "gmclient.pay_2"}));
  ASSERT_TRUE(settle([&] { return fieldsOf(*home_, "400010").size() == 2; }));
  EXPECT_EQ(pay->getOrderToken(), "ORDER-1");
  EXPECT_EQ(kit_.calls().back(), "purchase pay_2");
  EXPECT_EQ(fieldsOf(*home_, "400010").back(),
            (std::vector<std::string>{"1", "1", "ORDER-1", "vn.gm.client", "vn.gm.pay2", "store-token-1", "1700000000123"}));
  ASSERT_TRUE(settle([&] { return toastText() == "Giao dịch thành công! Bạn được cộng 20.000 Au"; }));
  // 1,500,000 plus the 20,000 of the second offer.
  EXPECT_EQ(GMCommon::getInstance()->meData.money, 1520000);
  EXPECT_EQ(book_->findByName("tester")->money, 1520000);
}

TEST_F(GMPayUI2Test, WithoutAStoreTheOffersSayWhatTheyBuyAndTheServiceSaysThereIsNoStore) {
  GMPayUI2* pay = open();  // the store never listed its products, as on the desktop
  ASSERT_NE(pay, nullptr);
  engine::Node* offer = pay->getPages().at(2)->getChildByName("iap_2");
  ASSERT_NE(offer, nullptr);
  std::vector<std::string> texts;
  for (engine::Node* child : offer->getChildren())
    if (auto* label = dynamic_cast<engine::Label*>(child)) texts.push_back(label->getString());
  EXPECT_EQ(texts, (std::vector<std::string>{"Gói 20.000 Au", "", " 20.000 Au"}));  // no price, no lone "="
  pay->cbBuyIAP(1);
  ASSERT_TRUE(settle([&] { return toastText() == "Thiết bị này không có cửa hàng ứng dụng, không thể mua gói nạp."; }));
  EXPECT_EQ(fieldsOf(*home_, "400010").back(), (std::vector<std::string>{"1", "0", ""}));
  // Searching back from position 0 can match only at the start, so this refuses calls that begin
  // with "purchase" and lets others through.
  for (const std::string& call : kit_.calls()) EXPECT_NE(call.rfind("purchase", 0), 0u) << call;
  EXPECT_EQ(GMCommon::getInstance()->meData.money, 1500000);
}

// Does not use open(), which would switch payment on. The store page, at index 2 among three
// pages, is here at index 0.
TEST_F(GMPayUI2Test, PaymentOffHoldsTheStoreTabAlone) {
  signInAs("tester");
  GMCommon::getInstance()->setEnablePayment(false);
  GMSelectGame* scene = runSelection();
  GMHeaderBarLayer* bar = barOf(scene);
  bar->cbOpenPaymentDialog(true);
  GMPayUI2* pay = bar->getPayUI();
  ASSERT_NE(pay, nullptr);
  ASSERT_EQ(pay->getTabs().size(), 1u);
  ASSERT_EQ(pay->getPages().size(), 1u);
  EXPECT_EQ(pay->getTabs().at(0)->getTitleLabel()->getString(), "Google Play");
  EXPECT_NE(pay->getPages().at(0)->getChildByName("iap_1"), nullptr);
  // Gives a wrongly sent offer request time to arrive; without the wait the empty check would
  // prove little.
  stepFor(0.3);
  EXPECT_TRUE(fieldsOf(*home_, "1506").empty());
}

TEST_F(GMPayUI2Test, AStoreAnswerAfterTheDialogWentCallsNothing) {
  GMPayUI2* pay = open();
  ASSERT_NE(pay, nullptr);
  // Takes its own copy of the callback, so it can still be called once the dialog is gone.
  auto callback = GMSDKInapp::getInstance()->getCallBackSuccess();
  ASSERT_TRUE(callback);
  pay->removeFromParent();
  harness_->step();
  callback("{}");  // must not reach the freed dialog
  stepFor(0.2);
  EXPECT_TRUE(fieldsOf(*home_, "400010").empty());
}

}  // namespace
