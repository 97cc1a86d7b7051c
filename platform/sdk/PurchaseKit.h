#pragma once

#include <string>
#include <vector>

namespace platform {

// A store product as the store lists it.
struct Product {
  std::string name;  // our name for it: "pay_1", "pay_2"
  std::string id;
  std::string title;
  std::string description;
  std::string priceText;  // the store's formatted price
  double price = 0;
  std::string currency;
  std::string receipt;  // JSON, filled on a successful purchase
};

// Events of the in-app purchase, delivered on the main thread after the call that caused them.
class PurchaseListener {
 public:
  virtual ~PurchaseListener() = default;
  virtual void onInitialized(bool success, const std::string& message) = 0;
  virtual void onProductsListed(const std::vector<Product>& products) = 0;
  virtual void onProductRequestFailed(const std::string& message) = 0;
  virtual void onPurchaseSuccess(const Product& product) = 0;
  virtual void onPurchaseFailed(const Product& product, const std::string& message) = 0;
  virtual void onPurchaseCanceled(const Product& product) = 0;
};

class PurchaseKit {
 public:
  virtual ~PurchaseKit() = default;

  virtual void init() = 0;
  virtual void setDebugMode(bool on) = 0;
  virtual void setReceiptVerification(bool userSide) = 0;
  virtual void setListener(PurchaseListener* listener) = 0;  // not owned
  virtual void purchase(const std::string& productName) = 0;

  static PurchaseKit& getInstance();
  static void setInstance(PurchaseKit* kit);  // not owned; null restores the desktop kit
};

}  // namespace platform
