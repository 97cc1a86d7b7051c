#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tools/testserver/accounts/AccountBook.h"

namespace testserver {

// The operator's prize shop, shared by the HTTP award service (offers "400004", history "400007")
// and the game server's desk (redeem "400005", cancel "400006", history "400007"): seven scratch
// cards and five devices whose pictures the HTTP service serves, redemptions charged to the main
// currency and kept pending per account until cancelled (refunded). Thread-safe.
class PrizeShop {
 public:
  struct Offer {
    int id = 0;
    std::string name;
    double value = 0;
    std::string icon;  // a path of the HTTP service ("/award/icons/..."), empty for the cards
  };
  struct Redemption {
    double id = 0;
    double when = 0;  // the second double of a row: the order in which they were made
    std::string prize;
    double amount = 0;
    int status = 1;  // 1 pending (cancellable), 2 cancelled
    std::string date;
  };
  // What a redeem answers: code 3 (activate first: text, SMS number and SMS text), the amount
  // charged (above 3) with a message, or a refusal (code 2) with its message.
  struct Redeemed {
    int code = 2;
    std::vector<std::string> fields;
  };

  static constexpr int kReserve = 20000;  // main currency a redeem must leave on the account
  static constexpr char kIconFolderPath[] = "/award/icons/";

  PrizeShop();

  // Kind 1 (cards) or 2 (devices); other kinds have none.
  std::vector<Offer> offers(int kind) const;
  // The "400004" body: "kind\x01reserve\x03offer\x02offer...", icons as `iconBase` + path.
  std::string offersBody(int kind, const std::string& iconBase) const;

  Redeemed redeem(AccountBook& accounts, double accountId, int offerId);
  // The refund of a pending row of the account, or nothing.
  std::optional<double> cancel(AccountBook& accounts, double accountId, double redemptionId);
  std::vector<Redemption> history(double accountId) const;
  // The "400007" body: rows "id\x01when\x01prize\x01amount\x01status\x01status text\x01date".
  std::string historyBody(double accountId) const;

  // The captions file "kakalot_config.xml" (a property-list dictionary, kakalot_001.._007).
  static std::string configFile();
  // The PNG of a device picture the HTTP service serves at kIconFolderPath + name, when drawn.
  std::optional<std::string> icon(const std::string& name) const;
  // Where the drawn pictures lie (the build's own folder unless a test says otherwise).
  void setIconFolder(std::string folder);

 private:
  mutable std::mutex mutex_;
  std::vector<Offer> cards_, devices_;
  std::map<double, std::vector<Redemption>> rows_;  // account -> rows, oldest first
  double nextId_ = 1;
  std::string iconFolder_;
};

}  // namespace testserver
