#pragma once

#include <string>
#include <vector>

#include "platform/sdk/MainThreadPoster.h"
#include "platform/sdk/PurchaseKit.h"

namespace platform {

// A store for tests: lists the scripted products when told, and ends each purchase as scripted,
// on the main thread like the real one. Calls are recorded as lines ("purchase pay_1").
class FakePurchaseKit : public PurchaseKit {
 public:
  enum class Outcome { Success, Failure, Cancel };

  void init() override { record("init"); }
  void setDebugMode(bool on) override { record(on ? "debug on" : "debug off"); }
  void setReceiptVerification(bool userSide) override { record(userSide ? "verify user" : "verify server"); }
  void setListener(PurchaseListener* listener) override { listener_ = listener; }
  void purchase(const std::string& productName) override;

  // Posts the product list (the store's answer to init).
  void listProducts();

  std::vector<Product> products;
  Outcome outcome = Outcome::Success;
  std::string receipt = "{\"orderId\":\"GPA.0000\",\"purchaseTime\":1700000000000}";

  const std::vector<std::string>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }

 private:
  void record(std::string line) { calls_.push_back(std::move(line)); }
  PurchaseListener* listener_ = nullptr;
  std::vector<std::string> calls_;
  MainThreadPoster poster_;
};

}  // namespace platform
