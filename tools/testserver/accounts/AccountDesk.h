#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/testserver/accounts/AccountBook.h"
#include "tools/testserver/host/FrameServer.h"
#include "tools/testserver/accounts/PrizeShop.h"

namespace testserver {

class TokenBook;

// How the desk behaves beyond the book. In a scenario file, the member "desk":
//   {"refuseMoneySwitch": false,
//    "smsActivation": {"amount": 10000, "number": "8079", "text": "ZV ACTIVE", "after": 2}}
struct DeskScenario {
  bool refuseMoneySwitch = false;
  double smsAmount = 10000;
  std::string smsNumber = "8079";
  std::string smsText = "ZV ACTIVE";  // the user name is appended
  double smsAfter = 2;                // seconds until the operator's confirmation
  // Scratch cards the top-up accepts, each once ("desk": {"cards": [{"network": "viettel",
  // "serial": "...", "pin": "...", "value": 50000}]}); the serial as the client sends it, upper-cased.
  struct Card {
    std::string network, serial, pin;
    double value = 0;
  };
  std::vector<Card> cards = {{"viettel", "10000000001", "111122223333", 50000},
                             {"mobifone", "20000000002", "444455556666", 100000}};
  // The store products an in-app order may name, with the main currency each credits.
  std::map<std::string, double> iapProducts = {{"gmclient.pay_1", 10000}, {"gmclient.pay_2", 20000}};

  static std::optional<DeskScenario> parse(const std::string& scenarioJson, std::string& error);
};

// The game server's account side, answered from the shared book: the socket login ("1000") lets
// in a user name with the token the sign-in issued to it and builds the reply from the account;
// later commands of that link act on that account: the profile ("121001"), the currency switch
// ("2016001"), the exchange of main currency for Xu ("2016009"), the display name ("121004"), the
// password ("10901", digests only), the SMS activation ("400009", confirmed later by a "2016011"
// push), the avatar ("2016012"), the top-up by scratch card ("4000"), the SMS offers ("1506", test
// numbers only), the in-app order and its verification ("400010", credited by "400001"), and the
// prize shop's redeem ("400005"), cancel ("400006") and history ("400007").
// Thread-safe.
class AccountDesk {
 public:
  AccountDesk(std::shared_ptr<AccountBook> accounts, std::shared_ptr<TokenBook> tokens, DeskScenario scenario = {});

  void setRefuseMoneySwitch(bool refuse);
  // The prize shop the redeem and cancel act on (the HTTP award service's, to share its rows).
  void setPrizeShop(std::shared_ptr<PrizeShop> prizes);

  // Sets the server's responders for the account commands.
  void attach(FrameServer& game);

  // Told of every successful login before the reply goes out; may change the reply's fields
  // (the table host names the table to rejoin in the 14th and 15th).
  using LoginHook = std::function<void(int link, const Account& account, std::vector<std::string>& fields)>;
  void setLoginHook(LoginHook hook);

  // The account signed in on a link of the attached server.
  std::optional<double> userOn(int link) const;

  std::shared_ptr<AccountBook> accounts() const { return state_->accounts; }

 private:
  struct State {
    std::shared_ptr<AccountBook> accounts;
    std::shared_ptr<TokenBook> tokens;
    mutable std::mutex mutex;
    DeskScenario scenario;
    std::map<int, double> links;  // link -> account id
    LoginHook hook;
    std::set<std::string> usedCards;            // serials already credited
    std::map<std::string, std::string> orders;  // open order token -> product key
    int nextOrder = 1;
    std::shared_ptr<PrizeShop> prizes = std::make_shared<PrizeShop>();
  };
  std::shared_ptr<State> state_;
};

// The "121001" fields of an account as the asker sees them (another user's private texts empty).
std::vector<std::string> profileFields(const Account& account, double asker);

// The "1000" reply fields of an account (a successful login, no table to rejoin).
std::vector<std::string> loginFields(const Account& account);

}  // namespace testserver
