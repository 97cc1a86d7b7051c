/*
 * Answers a game server's account commands, from login to avatar change. attach installs one
 * responder per command: the login checks the token and ties the link to an account id, and the
 * signedIn wrapper looks that id up before it runs any other handler. Accounts live in the shared
 * AccountBook, while the link map, the login hook and the scenario sit in a State with its own
 * mutex. Handlers copy what they need out of State and unlock before calling the book or the hook.
 */
#include "tools/testserver/AccountDesk.h"

#include <rapidjson/document.h>

#include "tools/testserver/HttpService.h"
#include "tools/testserver/Wire.h"

namespace testserver {

namespace {

Action send(const std::string& cmd, int status, const std::vector<std::string>& fields) {
  Action a;
  a.values.push_back(wire::value(cmd, status, fields));
  return a;
}

// A field the client left out reads as empty text, so handlers need no size checks; std::atof then
// turns it into 0.
std::string field(const wire::Message& m, size_t i) { return i < m.fields.size() ? m.fields[i] : ""; }

bool truth(const std::string& text) { return text == "1" || text == "true"; }

using Reply = std::optional<std::vector<Action>>;

}  // namespace

// A file without "desk" is valid and gives the defaults. A member of the wrong type is passed over
// and keeps its default; a document or a "desk" that is not an object fails with error set.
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
  return s;
}

// Fields go by position, so the constant ones must stay as placeholders: the unread-mail flag is
// the 5th, the currency flag the 10th, the activation flag the 13th.
std::vector<std::string> loginFields(const Account& a) {
  return {wire::number(a.id),          wire::number(a.money), "0", "0", a.hasUnreadMail() ? "1" : "0", "", "", "0",
          wire::number(a.moneyFree),   a.realMoney ? "1" : "0", a.displayName, a.avatar, a.activated ? "1" : "0",
          "0",                "0"};
}

// The "121001" fields of an account as the asker may see them: another user's private texts
// (identity card, phone) go out empty.
std::vector<std::string> profileFields(const Account& a, double asker) {
  const bool own = a.id == asker;
  return {wire::number(a.id), wire::number(a.money), "0", a.displayName, own ? a.identityCard : "", "",
          own ? a.phone : "", wire::number(a.moneyFree)};
}

// State sits behind a shared_ptr so that the responders set by attach can hold it themselves and
// stay usable if the desk object goes first.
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

void AccountDesk::attach(FrameServer& game) {
  auto state = state_;
  game.setLinkResponder("1000", [state](int link, const wire::Message& m) -> Reply {
    const std::string user = field(m, 0);
    const std::string token = field(m, 1);
    std::optional<Account> account;
    // A bad token and a name the book lacks both leave account empty and end in the same refusal.
    if (state->tokens->valid(user, token)) account = state->accounts->findByName(user);
    if (!account) return std::vector<Action>{loginRefusal()};
    LoginHook hook;
    {
      std::lock_guard lock(state->mutex);
      state->links[link] = account->id;
      hook = state->hook;
    }
    auto fields = loginFields(*account);
    // Runs with the mutex released, so the hook can call userOn, which locks it too and already
    // finds this link.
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
      // act runs unlocked because handlers such as "2016001" take the same mutex, and std::mutex
      // is not recursive.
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
    // The first field must repeat the id signed in on this link: on a link of account 1001, a
    // request for 1002 is refused.
    if (refuse || std::atof(field(m, 0).c_str()) != id)
      return std::vector<Action>{send("2016001", 0, {"Không thể đổi loại tiền lúc này."})};
    const bool real = truth(field(m, 1));
    state->accounts->setRealMoney(id, real);
    return std::vector<Action>{send("2016001", 1, {wire::number(id), real ? "1" : "0"})};
  }));

  game.setLinkResponder("121004", signedIn("121004", [state](double id, const wire::Message& m) -> Reply {
    const std::string name = field(m, 1);
    // The new name is the second field. setDisplayName also fails for an unknown id, which gets
    // the same refusal text.
    if (name.empty() || !state->accounts->setDisplayName(id, name))
      return std::vector<Action>{send("121004", 0, {"Tên hiển thị đã có người dùng."})};
    return std::vector<Action>{send("121004", 1, {})};
  }));

  game.setLinkResponder("10901", signedIn("10901", [state](double id, const wire::Message& m) -> Reply {
    const std::string old = field(m, 0), fresh = field(m, 1), again = field(m, 2);
    // For an unknown id passwordMd5 gives nullopt, which differs from any text, so that case is
    // refused here too.
    if (state->accounts->passwordMd5(id) != old)
      return std::vector<Action>{send("10901", 0, {"Mật khẩu cũ không đúng."})};
    if (fresh.empty() || fresh != again)
      return std::vector<Action>{send("10901", 0, {"Mật khẩu mới không khớp."})};
    // Stored as it came, so the field has to be a lower-case hex MD5 for later sign-ins to match.
    state->accounts->setPasswordMd5(id, fresh);
    return std::vector<Action>{send("10901", 1, {"Đổi mật khẩu thành công. Vui lòng đăng nhập lại."})};
  }));

  game.setLinkResponder("400009", signedIn("400009", [state](double id, const wire::Message&) -> Reply {
    auto account = state->accounts->findById(id);
    if (!account) return std::vector<Action>{send("400009", 0, {"Không tìm thấy tài khoản."})};
    if (account->activated) return std::vector<Action>{send("400009", 0, {"Tài khoản đã được kích hoạt."})};
    DeskScenario sms;
    {
      std::lock_guard lock(state->mutex);
      // Copied under the lock so that amount, number, text and delay come from one state of the
      // scenario.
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

  game.setLinkResponder("2016012", signedIn("2016012", [state](double id, const wire::Message& m) -> Reply {
    state->accounts->setAvatar(id, field(m, 0));
    // The change is stored, but the empty list means no reply frame is produced.
    return std::vector<Action>{};
  }));
}

}  // namespace testserver
