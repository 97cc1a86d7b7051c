#include "tools/testserver/AccountDesk.h"

#include "tools/testserver/HttpService.h"
#include "tools/testserver/Wire.h"

namespace testserver {

namespace {

std::string num(double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.0f", v);
  return buffer;
}

Action send(const std::string& cmd, int status, const std::vector<std::string>& fields) {
  Action a;
  a.values.push_back(wire::value(cmd, status, fields));
  return a;
}

}  // namespace

std::vector<std::string> loginFields(const Account& a) {
  return {num(a.id),          num(a.money), "0", "0", a.hasUnreadMail() ? "1" : "0", "", "", "0",
          num(a.moneyFree),   a.realMoney ? "1" : "0", a.displayName, a.avatar, a.activated ? "1" : "0",
          "0",                "0"};
}

AccountDesk::AccountDesk(std::shared_ptr<AccountBook> accounts, std::shared_ptr<TokenBook> tokens)
    : state_(std::make_shared<State>()) {
  state_->accounts = std::move(accounts);
  state_->tokens = std::move(tokens);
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
  game.setLinkResponder("1000", [state](int link, const wire::Message& m) -> std::optional<std::vector<Action>> {
    const std::string user = m.fields.size() > 0 ? m.fields[0] : "";
    const std::string token = m.fields.size() > 1 ? m.fields[1] : "";
    std::optional<Account> account;
    if (state->tokens->valid(user, token)) account = state->accounts->findByName(user);
    if (!account) return std::vector<Action>{loginRefusal()};
    LoginHook hook;
    {
      std::lock_guard lock(state->mutex);
      state->links[link] = account->id;
      hook = state->hook;
    }
    auto fields = loginFields(*account);
    if (hook) hook(link, *account, fields);
    return std::vector<Action>{send("1000", 1, fields)};
  });
}

}  // namespace testserver
