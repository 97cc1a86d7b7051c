#include "core/GMSDKInapp.h"

#include "core/GMEngine.h"
#include "engine/base/Log.h"

GMSDKInapp::GMSDKInapp() { attachKit(); }

void GMSDKInapp::attachKit() {
  platform::PurchaseKit& current = platform::PurchaseKit::getInstance();
  current.setDebugMode(true);
  current.setListener(this);
}

void GMSDKInapp::reset() {
  pay1_ = {};
  pay2_ = {};
  callBackSuccess_ = nullptr;
  attachKit();
}

platform::PurchaseKit& GMSDKInapp::kit() {
  platform::PurchaseKit& current = platform::PurchaseKit::getInstance();
  current.setListener(this);
  return current;
}

void GMSDKInapp::initKit() {
  if (!GMEngine::getInstance()->isEnableFaceBookSDK()) return;
  platform::PurchaseKit& store = kit();
  store.init();
  store.setReceiptVerification(true);
}

void GMSDKInapp::onProductsListed(const std::vector<platform::Product>& products) {
  for (const platform::Product& product : products) {
    engine::log("IAP: ========= IAP Item =========");
    engine::log("IAP: Name: %s", product.name.c_str());
    engine::log("IAP: ID: %s", product.id.c_str());
    engine::log("IAP: Title: %s", product.title.c_str());
    engine::log("IAP: Desc: %s", product.description.c_str());
    engine::log("IAP: Price: %s", product.priceText.c_str());
    engine::log("IAP: Price Value: %f", product.price);
    if (product.name == "pay_1") pay1_ = product;
    if (product.name == "pay_2") pay2_ = product;
  }
}

void GMSDKInapp::purchase(const platform::Product& product) {
  if (product.name.empty()) return;  // not listed by the store yet
  kit().purchase(product.name);
}

void GMSDKInapp::purchasePay1() { purchase(pay1_); }
void GMSDKInapp::purchasePay2() { purchase(pay2_); }

void GMSDKInapp::onPurchaseSuccess(const platform::Product& product) {
  if (callBackSuccess_) callBackSuccess_(product.receipt);
}
