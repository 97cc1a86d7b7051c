/*
 * Answers a game server's account and money commands, from login and profile to currency exchange,
 * card top-up, store orders and prizes. attach installs the responders: "1000" ties a link to an
 * account id once the token holds, and signedIn hands that id to the other handlers or refuses.
 * Balances change through AccountBook, which does its own locking. The State that the responders
 * share keeps the links, used cards, open orders, scenario and prize shop under a second mutex.
 */
#include "tools/testserver/accounts/AccountDesk.h"

#include <cmath>
#include <rapidjson/document.h>

#include "tools/testserver/accounts/HttpService.h"
#include "tools/testserver/host/Wire.h"

namespace testserver {

namespace {

Action send(const std::string& cmd, int status, const std::vector<std::string>& fields) {
  Action a;
  a.values.push_back(wire::value(cmd, status, fields));
  return a;
}

// Short messages read as empty fields, which std::atof and std::atoi turn into 0, so a handler can
// ask for any index.
std::string field(const wire::Message& m, size_t i) { return i < m.fields.size() ? m.fields[i] : ""; }

bool truth(const std::string& text) { return text == "1" || text == "true"; }

// A network as the client sends it ("viettel"), as a player reads it.
std::string networkName(const std::string& network) {
  // A name not listed here passes through unchanged, so a scenario card may use a made-up network.
  if (network == "viettel") return "Viettel";
  if (network == "vinaphone") return "Vinaphone";
  if (network == "mobifone") return "Mobifone";
  return network;
}

using Reply = std::optional<std::vector<Action>>;

}  // namespace

// Lenient about members: one of the wrong type keeps its default, and a file without "desk" gives
// a default scenario. A document or a "desk" that is not an object fails with error set.
std::optional<DeskScenario> DeskScenario::parse(const std::string& json, std::string& error) {
  rapidjson::Document d;
  d.Parse(json.data(), json.size());
  if (d.HasParseError() || !d.IsObject()) {
    error = "the scenario is not a JSON object";
    return std::nullopt;
  }
  DeskScenario s;
  if (!d.HasMember("desk")) return s;
  const auto& desk = d["desk"];
  if (!desk.IsObject()) {
    error = "\"desk\" must be an object";
    return std::nullopt;
  }
  if (desk.HasMember("refuseMoneySwitch") && desk["refuseMoneySwitch"].IsBool())
    s.refuseMoneySwitch = desk["refuseMoneySwitch"].GetBool();
  if (desk.HasMember("smsActivation") && desk["smsActivation"].IsObject()) {
    const auto& sms = desk["smsActivation"];
    if (sms.HasMember("amount") && sms["amount"].IsNumber()) s.smsAmount = sms["amount"].GetDouble();
    if (sms.HasMember("number") && sms["number"].IsString()) s.smsNumber = sms["number"].GetString();
    if (sms.HasMember("text") && sms["text"].IsString()) s.smsText = sms["text"].GetString();
    if (sms.HasMember("after") && sms["after"].IsNumber()) s.smsAfter = sms["after"].GetDouble();
  }
  if (desk.HasMember("cards") && desk["cards"].IsArray()) {
    // The list replaces the cards DeskScenario starts with instead of adding to them, so an empty
    // list leaves no card that "4000" accepts.
    s.cards.clear();
    for (const auto& c : desk["cards"].GetArray()) {
      if (!c.IsObject()) continue;
      Card card;
      auto str = [&](const char* name) { return c.HasMember(name) && c[name].IsString() ? std::string(c[name].GetString()) : ""; };
      card.network = str("network");
      card.serial = str("serial");
      card.pin = str("pin");
      if (c.HasMember("value") && c["value"].IsNumber()) card.value = c["value"].GetDouble();
      s.cards.push_back(card);
    }
  }
  return s;
}

// Fifteen fields read by position, so the constant ones have to stay. The last two are the ones a
// login hook may rewrite; their "0" stands for no table to rejoin.
std::vector<std::string> loginFields(const Account& a) {
  return {wire::number(a.id),          wire::number(a.money), "0", "0", a.hasUnreadMail() ? "1" : "0", "", "", "0",
          wire::number(a.moneyFree),   a.realMoney ? "1" : "0", a.displayName, a.avatar, a.activated ? "1" : "0",
          "0",                "0"};
}

// The "121001" fields of an account as the asker may see them: another user's private texts
// (identity card, phone) go out empty.
std::vector<std::string> profileFields(const Account& a, double asker) {
  const bool own = a.id == asker;
  // Hidden texts are blanked, not dropped, so the free balance stays the 8th field.
  return {wire::number(a.id), wire::number(a.money), "0", a.displayName, own ? a.identityCard : "", "",
          own ? a.phone : "", wire::number(a.moneyFree)};
}

AccountDesk::AccountDesk(std::shared_ptr<AccountBook> accounts, std::shared_ptr<TokenBook> tokens,
                         DeskScenario scenario)
    : state_(std::make_shared<State>()) {
  state_->accounts = std::move(accounts);
  state_->tokens = std::move(tokens);
  state_->scenario = std::move(scenario);
}

void AccountDesk::setRefuseMoneySwitch(bool refuse) {
  std::lock_guard lock(state_->mutex);
  state_->scenario.refuseMoneySwitch = refuse;
}

std::optional<double> AccountDesk::userOn(int link) const {
  std::lock_guard lock(state_->mutex);
  auto it = state_->links.find(link);
  if (it == state_->links.end()) return std::nullopt;
  return it->second;
}

void AccountDesk::setLoginHook(LoginHook hook) {
  std::lock_guard lock(state_->mutex);
  state_->hook = std::move(hook);
}

void AccountDesk::setPrizeShop(std::shared_ptr<PrizeShop> prizes) {
  std::lock_guard lock(state_->mutex);
  state_->prizes = std::move(prizes);
}

void AccountDesk::attach(FrameServer& game) {
  // The responders capture State rather than this, so they stay valid after the desk object is
  // gone.
  auto state = state_;
  game.setLinkResponder("1000", [state](int link, const wire::Message& m) -> Reply {
    const std::string user = field(m, 0);
    const std::string token = field(m, 1);
    std::optional<Account> account;
    if (state->tokens->valid(user, token)) account = state->accounts->findByName(user);
    if (!account) return std::vector<Action>{loginRefusal()};
    LoginHook hook;
    {
      std::lock_guard lock(state->mutex);
      // The link is recorded before the hook runs, and the hook is called unlocked, because it may
      // come back through userOn, which takes this mutex and looks the link up.
      state->links[link] = account->id;
      hook = state->hook;
    }
    auto fields = loginFields(*account);
    if (hook) hook(link, *account, fields);
    return std::vector<Action>{send("1000", 1, fields)};
  });

  // Every other command acts only for the account signed in on its link; one sent before a
  // login is refused.
  auto signedIn = [state](const std::string& cmd, std::function<Reply(double id, const wire::Message&)> act) {
    return [state, cmd, act = std::move(act)](int link, const wire::Message& m) -> Reply {
      std::optional<double> id;
      {
        std::lock_guard lock(state->mutex);
        if (auto it = state->links.find(link); it != state->links.end()) id = it->second;
      }
      if (!id) return std::vector<Action>{send(cmd, 0, {"Bạn chưa đăng nhập."})};
      // The id is copied and the lock dropped before act, since several handlers lock this mutex
      // again and std::mutex is not recursive.
      return act(*id, m);
    };
  };

  game.setLinkResponder("121001", signedIn("121001", [state](double asker, const wire::Message& m) -> Reply {
    auto account = state->accounts->findById(std::atof(field(m, 0).c_str()));
    if (!account) return std::vector<Action>{send("121001", 0, {"Không tìm thấy người chơi."})};
    return std::vector<Action>{send("121001", 1, profileFields(*account, asker))};
  }));

  game.setLinkResponder("2016001", signedIn("2016001", [state](double id, const wire::Message& m) -> Reply {
    bool refuse;
    {
      std::lock_guard lock(state->mutex);
      refuse = state->scenario.refuseMoneySwitch;
    }
    // The message names the account it means; an id other than the link's own is refused, as is
    // every switch while refuseMoneySwitch is set.
    if (refuse || std::atof(field(m, 0).c_str()) != id)
      return std::vector<Action>{send("2016001", 0, {"Không thể đổi loại tiền lúc này."})};
    const bool real = truth(field(m, 1));
    state->accounts->setRealMoney(id, real);
    return std::vector<Action>{send("2016001", 1, {wire::number(id), real ? "1" : "0"})};
  }));

  game.setLinkResponder("121004", signedIn("121004", [state](double id, const wire::Message& m) -> Reply {
    const std::string name = field(m, 1);
    if (name.empty() || !state->accounts->setDisplayName(id, name))
      return std::vector<Action>{send("121004", 0, {"Tên hiển thị đã có người dùng."})};
    return std::vector<Action>{send("121004", 1, {})};
  }));

  game.setLinkResponder("10901", signedIn("10901", [state](double id, const wire::Message& m) -> Reply {
    const std::string old = field(m, 0), fresh = field(m, 1), again = field(m, 2);
    // Passwords arrive here as lower-case hex MD5 texts. An unknown account gives nullopt, which
    // never equals the field, so it is refused as well.
    if (state->accounts->passwordMd5(id) != old)
      return std::vector<Action>{send("10901", 0, {"Mật khẩu cũ không đúng."})};
    if (fresh.empty() || fresh != again)
      return std::vector<Action>{send("10901", 0, {"Mật khẩu mới không khớp."})};
    state->accounts->setPasswordMd5(id, fresh);
    return std::vector<Action>{send("10901", 1, {"Đổi mật khẩu thành công. Vui lòng đăng nhập lại."})};
  }));

  game.setLinkResponder("400009", signedIn("400009", [state](double id, const wire::Message&) -> Reply {
    auto account = state->accounts->findById(id);
    if (!account) return std::vector<Action>{send("400009", 0, {"Không tìm thấy tài khoản."})};
    // The book is marked before the confirmation goes out, so a repeated request ends here even
    // while that push is pending.
    if (account->activated) return std::vector<Action>{send("400009", 0, {"Tài khoản đã được kích hoạt."})};
    DeskScenario sms;
    {
      std::lock_guard lock(state->mutex);
      sms = state->scenario;
    }
    // The operator's confirmation of the SMS, pushed a while later as the real service does once
    // the message arrived (the book marks the account at once).
    state->accounts->setActivated(id, true);
    Action confirm = send("2016011", 1, {wire::number(sms.smsAmount), "2"});
    confirm.after = sms.smsAfter;
    return std::vector<Action>{
        send("400009", 1, {wire::number(sms.smsAmount), sms.smsNumber, sms.smsText + " " + account->user}), confirm};
  }));

  // The exchange: main currency for Xu at 10 each, never more than the balance.
  game.setLinkResponder("2016009", signedIn("2016009", [state](double id, const wire::Message& m) -> Reply {
    // Cuts the amount to whole units: "150.9" becomes 150 and buys 1500 Xu, while "0.5" becomes 0
    // and is refused below.
    const double amount = std::trunc(std::atof(field(m, 1).c_str()));
    auto account = state->accounts->findById(id);
    // The test is !(amount > 0) because std::atof returns NaN for the text "nan"; amount <= 0
    // would be false for it and let it through.
    if (!account || std::atof(field(m, 0).c_str()) != id || !(amount > 0))
      return std::vector<Action>{send("2016009", 0, {"Yêu cầu đổi tiền không hợp lệ."})};
    // account is a copy and may be out of date; move repeats the check on the live balance under
    // the book's lock.
    if (amount > account->money)
      return std::vector<Action>{send("2016009", 0, {"Số dư không đủ để đổi."})};
    const std::string what = "Đổi " + wire::dotted(amount) + " Au lấy " + wire::dotted(amount * 10) + " Xu";
    // The debit comes first and the credit depends on it: if move refuses the debit, no Xu is
    // given.
    auto main = state->accounts->move(id, Currency::Main, -amount, what);
    auto xu = main ? state->accounts->move(id, Currency::Free, amount * 10, what) : std::nullopt;
    if (!xu) return std::vector<Action>{send("2016009", 0, {"Số dư không đủ để đổi."})};
    return std::vector<Action>{send("2016009", 1, {wire::number(id), wire::number(*main), wire::number(*xu)})};
  }));

  // A test card credits its value once, to the main currency for "2", else to Xu.
  game.setLinkResponder("4000", signedIn("4000", [state](double id, const wire::Message& m) -> Reply {
    const std::string network = field(m, 0), serial = field(m, 1), pin = field(m, 2);
    // The fifth field picks the balance; the fourth is not read.
    const bool main = field(m, 4) == "2";
    std::optional<double> value;
    {
      std::lock_guard lock(state->mutex);
      // The match and the used mark share one lock, so two links sending the same card cannot both
      // be credited. Cards are marked by serial, so once one is used, another listed card with
      // that serial is refused too.
      for (const auto& card : state->scenario.cards)
        if (card.network == network && card.serial == serial && card.pin == pin && !state->usedCards.count(serial)) {
          value = card.value;
          state->usedCards.insert(serial);
        }
    }
    if (!value) return std::vector<Action>{send("4000", 0, {"Thẻ không hợp lệ hoặc đã được sử dụng."})};
    state->accounts->move(id, main ? Currency::Main : Currency::Free, *value,
                          "Nạp thẻ " + networkName(network) + " " + wire::dotted(*value));
    // After the text come the value and the share of each balance: a 50000 card for Xu sends
    // 50000, 0, 50000.
    return std::vector<Action>{send("4000", 1, {"Nạp thẻ thành công.", wire::number(*value),
                                                 wire::number(main ? *value : 0), wire::number(main ? 0 : *value)})};
  }));

  game.setLinkResponder("1506", signedIn("1506", [state](double id, const wire::Message&) -> Reply {
    auto account = state->accounts->findById(id);
    const std::string user = account ? account->user : "";
    struct Offer {
      const char *network, *text;
      int price, amount;
      const char* number;
    } offers[] = {{"VIETTEL", "ZV NAP10 ", 10000, 10000, "8079"}, {"VIETTEL", "ZV NAP20 ", 20000, 20000, "8179"},
                  {"VINAPHONE", "ZV NAP10 ", 10000, 9000, "8079"},  {"VIETTEL-VINA", "ZV NAP50 ", 50000, 50000, "8279"},
                  {"MOBIFONE", "ZV NAP10 ", 10000, 9500, "8079"}};
    std::string body;
    // Packs the table into one field, with \x01 between columns and \x02 between rows. The user
    // name completes the message text: for "tester" the first row reads "ZV NAP10 tester".
    for (const Offer& o : offers) {
      if (!body.empty()) body += '\x02';
      body += std::string("0\x01") + o.network + '\x01' + o.text + user + '\x01' + std::to_string(o.price) + '\x01' +
              std::to_string(o.amount) + '\x01' + o.number + '\x01' + "0";
    }
    return std::vector<Action>{send("1506", 1, {body})};
  }));

  // An order names a listed product and gets a token; its verification carries the token and the
  // store's receipt, and credits the product's amount once.
  game.setLinkResponder("400010", signedIn("400010", [state](double id, const wire::Message& m) -> Reply {
    // Held for the whole handler so that finding and erasing an order is one step. The move below
    // therefore takes the book's lock inside this one; a change given to AccountBook::update must
    // not call into the desk, or the two threads could wait on each other.
    std::lock_guard lock(state->mutex);
    if (field(m, 1) == "0") {
      const std::string key = field(m, 2);
      // The product key is the store's own description of the product: a client whose store
      // listed nothing (a desktop has no store) names none.
      if (key.empty())
        return std::vector<Action>{send("400010", 0, {"Thiết bị này không có cửa hàng ứng dụng, không thể mua gói nạp."})};
      if (!state->scenario.iapProducts.count(key))
        return std::vector<Action>{send("400010", 0, {"Gói nạp không tồn tại."})};
      // The counter grows with each order, so a token is not reused after its order is erased.
      const std::string token = "ORDER-" + std::to_string(state->nextOrder++);
      state->orders[token] = key;
      return std::vector<Action>{send("400010", 1, {token, "0"})};
    }
    // Any second field but "0" lands here. The token is the third field and the receipt the sixth,
    // which must not be empty; these replies go out as "400001", not "400010".
    auto order = state->orders.find(field(m, 2));
    if (order == state->orders.end() || field(m, 5).empty())
      return std::vector<Action>{send("400001", 0, {"Giao dịch không hợp lệ."})};
    // at() finds the key because an order is stored only for a listed product. The amount has to
    // be read before erase invalidates the iterator.
    const double amount = state->scenario.iapProducts.at(order->second);
    // Without the erase, the same token could be verified and credited again.
    state->orders.erase(order);
    state->accounts->move(id, Currency::Main, amount, "Nạp gói " + wire::dotted(amount) + " Au qua cửa hàng ứng dụng");
    return std::vector<Action>{send("400001", 1, {wire::number(amount), "1"})};
  }));

  // The prize shop: a redeem answers its code (3: activate first) and its texts; a cancel refunds
  // a pending row of the account; the history as the HTTP award service gives it.
  auto prizes = [state] {
    // Copies the pointer under the lock and lets the shop work unlocked; the copy keeps the old
    // shop alive if setPrizeShop swaps it during a call. The commands below use the pointer
    // directly, so a shop has to be set before they arrive.
    std::lock_guard lock(state->mutex);
    return state->prizes;
  };
  game.setLinkResponder("400005", signedIn("400005", [state, prizes](double id, const wire::Message& m) -> Reply {
    const PrizeShop::Redeemed r = prizes()->redeem(*state->accounts, id, std::atoi(field(m, 0).c_str()));
    // The status stays 1 whatever the outcome: the first field carries the shop's code and its
    // texts follow.
    std::vector<std::string> fields = {std::to_string(r.code)};
    fields.insert(fields.end(), r.fields.begin(), r.fields.end());
    return std::vector<Action>{send("400005", 1, fields)};
  }));
  game.setLinkResponder("400006", signedIn("400006", [state, prizes](double id, const wire::Message& m) -> Reply {
    auto refund = prizes()->cancel(*state->accounts, id, std::atof(field(m, 0).c_str()));
    if (!refund) return std::vector<Action>{send("400006", 0, {"Yêu cầu không thể hủy."})};
    return std::vector<Action>{send("400006", 1, {"Đã hủy yêu cầu đổi thưởng.", wire::number(*refund)})};
  }));
  game.setLinkResponder("400007", signedIn("400007", [prizes](double id, const wire::Message&) -> Reply {
    return std::vector<Action>{send("400007", 1, {prizes()->historyBody(id)})};
  }));

  game.setLinkResponder("2016012", signedIn("2016012", [state](double id, const wire::Message& m) -> Reply {
    state->accounts->setAvatar(id, field(m, 0));
    // An avatar change gets no reply frame, hence the empty list.
    return std::vector<Action>{};
  }));
}

}  // namespace testserver
