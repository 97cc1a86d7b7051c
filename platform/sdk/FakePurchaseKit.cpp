/*
 * Plays a store from scripted fields, which are read when the posted event runs, so a test may
 * still change products, outcome or receipt between the call and its answer.
 */
#include "platform/sdk/FakePurchaseKit.h"

namespace platform {

void FakePurchaseKit::listProducts() {
  poster_.post([this] {
    if (listener_) listener_->onProductsListed(products);
  });
}

void FakePurchaseKit::purchase(const std::string& productName) {
  record("purchase " + productName);
  poster_.post([this, productName] {
    if (!listener_) return;
    Product product;
    product.name = productName;
    bool known = false;
    // The scan runs to the end, so of two products with the same name the last is used.
    for (const auto& listed : products) {
      if (listed.name == productName) {
        product = listed;
        known = true;
      }
    }
    if (!known) {
      listener_->onPurchaseFailed(product, "unknown product");
    } else if (outcome == Outcome::Success) {
      product.receipt = receipt;
      listener_->onPurchaseSuccess(product);
    } else if (outcome == Outcome::Cancel) {
      listener_->onPurchaseCanceled(product);
    } else {
      listener_->onPurchaseFailed(product, "purchase failed");
    }
  });
}

}  // namespace platform
