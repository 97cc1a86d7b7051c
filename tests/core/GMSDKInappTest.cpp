/*
 * A fake purchase kit lists products, records calls and plays out purchases for the GMSDKInapp
 * singleton. Prices and purchases depend on the product list having arrived, and a receipt reaches
 * the success callback only for a completed purchase. Kit events need a few frames to come
 * through.
 */
#include "core/GMSDKInapp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdk/FakePurchaseKit.h"
#include "tests/support/ClientFixture.h"

namespace {

class GMSDKInappTest : public ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    // Set before the singleton is first asked for, so that whatever it does on creation reaches
    // this kit.
    platform::PurchaseKit::setInstance(&kit_);
    kit_.products = {{"pay_1", "vn.gm.pay1", "Gói 1", "GOI_20K", "20.000 ₫", 20000, "VND", ""},
                     {"pay_2", "vn.gm.pay2", "Gói 2", "GOI_50K", "50.000 ₫", 50000, "VND", ""},
                     {"other", "vn.gm.other", "Khác", "KHAC", "1 ₫", 1, "VND", ""}};
    // Made earlier in this process or now: either way as new, set up on this test's kit alone.
    GMSDKInapp::getInstance();
    // Calls from creation are cleared before reset(), so each test starts with just the "debug on"
    // that the reset leaves, whether or not the singleton existed before.
    kit_.clearCalls();
    GMSDKInapp::getInstance()->reset();
    GMSDKInapp::getInstance()->setCallBackSuccess([this](const std::string& receipt) { receipts_.push_back(receipt); });
  }
  void TearDown() override {
    GMSDKInapp::getInstance()->setCallBackSuccess(nullptr);
    platform::PurchaseKit::setInstance(nullptr);
    ClientFixture::TearDown();
  }
  platform::FakePurchaseKit kit_;
  std::vector<std::string> receipts_;
};

TEST_F(GMSDKInappTest, NothingIsBoughtBeforeTheStoreListsTheProducts) {
  GMSDKInapp* shop = GMSDKInapp::getInstance();
  shop->initKit();  // kit off
  // No product is listed yet, so the purchase is dropped and the kit sees no call.
  shop->purchasePay2();
  harness().advance(0.1);
  // Only the debug switch of the wrapper's setup.
  EXPECT_EQ(kit_.calls(), std::vector<std::string>{"debug on"});
  EXPECT_EQ(shop->getPriceIAPPay1(), "");
  bridge_.kitEnabled = true;
  shop->initKit();
  EXPECT_EQ(kit_.calls(), (std::vector<std::string>{"debug on", "init", "verify user"}));
}

TEST_F(GMSDKInappTest, ListedProductsArePricedBoughtAndTheReceiptHandedOn) {
  GMSDKInapp* shop = GMSDKInapp::getInstance();
  engine::LogCapture log;
  kit_.listProducts();
  // The list is handled on a later frame; until then the prices are empty.
  harness().advance(0.05);
  EXPECT_TRUE(log.contains("IAP: Name: pay_2"));
  EXPECT_TRUE(log.contains("IAP: Price Value: 50000.000000"));
  EXPECT_EQ(shop->getPriceIAPPay1(), "20.000 ₫");
  EXPECT_EQ(shop->getPriceIAPPay2(), "50.000 ₫");
  EXPECT_EQ(shop->mappingKey1(), "GOI_20K");
  EXPECT_EQ(shop->mappingKey2(), "GOI_50K");

  shop->purchasePay2();
  harness().advance(0.05);
  // A cancelled purchase still shows among the kit's calls but hands on no receipt, so two
  // purchases leave one.
  kit_.outcome = platform::FakePurchaseKit::Outcome::Cancel;
  shop->purchasePay1();
  harness().advance(0.05);
  EXPECT_EQ(kit_.calls(), (std::vector<std::string>{"debug on", "purchase pay_2", "purchase pay_1"}));
  EXPECT_EQ(receipts_, std::vector<std::string>{kit_.receipt});
}

}  // namespace
