#pragma once

#include "platform/sdk/MainThreadPoster.h"
#include "platform/sdk/PurchaseKit.h"

namespace platform {

// No store on the desktop: initialising reports it, the product list never comes, and every
// purchase fails with the reason, each on the main thread.
class DesktopPurchaseKit : public PurchaseKit {
 public:
  static constexpr const char* kNotAvailable = "in-app purchase is not available on the desktop";

  void init() override;
  void setDebugMode(bool) override {}
  void setReceiptVerification(bool) override {}
  void setListener(PurchaseListener* listener) override { listener_ = listener; }
  void purchase(const std::string& productName) override;

 private:
  PurchaseListener* listener_ = nullptr;
  MainThreadPoster poster_;
};

}  // namespace platform
