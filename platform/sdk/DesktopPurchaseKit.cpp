/*
 * Stands in for a store: init posts two failures, initialisation first and then the product
 * request, and purchase posts one carrying a product with only its name set.
 */
#include "platform/sdk/DesktopPurchaseKit.h"

#include "engine/base/Log.h"

namespace platform {

void DesktopPurchaseKit::init() {
  engine::log("Purchase: %s", kNotAvailable);
  poster_.post([this] {
    if (!listener_) return;
    listener_->onInitialized(false, kNotAvailable);
    listener_->onProductRequestFailed(kNotAvailable);
  });
}

void DesktopPurchaseKit::purchase(const std::string& productName) {
  poster_.post([this, productName] {
    Product product;
    product.name = productName;
    if (listener_) listener_->onPurchaseFailed(product, kNotAvailable);
  });
}

}  // namespace platform
