/*
 * Turns the callbacks of the login, purchase and push kits into short text lines, so a test can
 * compare a run of events with a list of strings. Each recorder implements one kit's listener and
 * inherits a vector of its own, to which its callbacks append in the order they arrive. Nothing
 * clears or locks that vector: entries pile up for the object's life, and a test must not read it
 * while a callback may be running.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/sdk/PurchaseKit.h"
#include "platform/sdk/PushKit.h"
#include "platform/sdk/SocialLoginKit.h"

namespace platform {

// Listeners that write each event as a line, for the kit tests.
struct EventLines {
  std::vector<std::string> lines;
};

class SocialLines : public SocialLoginListener, public EventLines {
 public:
  void onLoginResult(bool success, const std::string&) override { lines.push_back(std::string("login ") + (success ? "ok" : "failed")); }
  void onPermissionResult(bool granted, const std::vector<std::string>& permissions) override {
    // Just the count is kept, so two granted permissions read "permission granted 2".
    lines.push_back(std::string("permission ") + (granted ? "granted " : "refused ") + std::to_string(permissions.size()));
  }
  void onGraphResult(const std::string& tag, bool success, const std::string& json) override {
    lines.push_back("graph " + tag + (success ? " ok " : " failed ") + json);
  }
};

class PurchaseLines : public PurchaseListener, public EventLines {
 public:
  void onInitialized(bool success, const std::string&) override { lines.push_back(std::string("init ") + (success ? "ok" : "failed")); }
  void onProductsListed(const std::vector<Product>& products) override { lines.push_back("products " + std::to_string(products.size())); }
  void onProductRequestFailed(const std::string&) override { lines.push_back("products failed"); }
  void onPurchaseSuccess(const Product& product) override { lines.push_back("bought " + product.name + " " + product.receipt); }
  void onPurchaseFailed(const Product& product, const std::string&) override { lines.push_back("failed " + product.name); }
  void onPurchaseCanceled(const Product& product) override { lines.push_back("canceled " + product.name); }
};

class PushLines : public PushListener, public EventLines {
 public:
  void onIdsAvailable(bool success, const std::string& userId, const std::string& token) override {
    // Both strings are written even when empty: a failure with two empty ones reads "ids none "
    // plus one more space.
    lines.push_back(std::string("ids ") + (success ? "ok " : "none ") + userId + " " + token);
  }
  void onNotificationReceived(const std::string& json) override { lines.push_back("notification " + json); }
};

}  // namespace platform
