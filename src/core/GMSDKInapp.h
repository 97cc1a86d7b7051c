#pragma once

// The in-app purchase wrapper over the platform's purchase kit: the store's two products
// "pay_1" and "pay_2", their purchase, and the store's receipt handed to the top-up shop.

#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/sdk/PurchaseKit.h"

class GMSDKInapp : public Singleton<GMSDKInapp>, public platform::PurchaseListener {
 public:
  using SuccessCallback = std::function<void(const std::string& receipt)>;

  // Initialises the kit's purchase plugin with user-side receipt checks when the build switches
  // the kit on; otherwise nothing.
  void initKit();

  // The store's price text and description (the product key the server expects) of each product;
  // empty until the store listed it.
  std::string getPriceIAPPay1() const { return pay1_.priceText; }
  std::string getPriceIAPPay2() const { return pay2_.priceText; }
  std::string mappingKey1() const { return pay1_.description; }
  std::string mappingKey2() const { return pay2_.description; }
  // Only once the store listed the product.
  void purchasePay1();
  void purchasePay2();

  void onInitialized(bool, const std::string&) override {}
  void onProductsListed(const std::vector<platform::Product>& products) override;
  void onProductRequestFailed(const std::string&) override {}
  void onPurchaseSuccess(const platform::Product& product) override;
  void onPurchaseFailed(const platform::Product&, const std::string&) override {}
  void onPurchaseCanceled(const platform::Product&) override {}

  virtual SuccessCallback getCallBackSuccess() const { return callBackSuccess_; }
  virtual void setCallBackSuccess(SuccessCallback callback) { callBackSuccess_ = std::move(callback); }

  // Back to the state of a new process on the kit now in use: nothing listed, no callback, and
  // the kit set up as the constructor sets it up.
  void reset();

 private:
  friend class Singleton<GMSDKInapp>;
  GMSDKInapp();

  platform::PurchaseKit& kit();
  void attachKit();
  void purchase(const platform::Product& product);

  platform::Product pay1_;
  platform::Product pay2_;
  SuccessCallback callBackSuccess_;
};
