/*
 * Keeps a queue of users waiting for a table history and serves them in the order they asked. An
 * incoming "3800" names no asker, so it goes to the oldest one.
 */
#include "tools/testserver/dealers/HistoryRelay.h"

namespace testserver {

std::string historyCodesText(const std::vector<int>& codes) {
  std::string text;
  for (int code : codes) text += std::to_string(code) + ",";
  return text + "-1";
}

void HistoryRelay::onJoin(TableContext& ctx, double newcomer, const std::vector<int>& own,
                          std::function<void(TableContext&)> then) {
  for (const auto& s : ctx.table().seats)
    if (!s.bot && s.connected && s.id != newcomer) {
      askers_.push_back({newcomer, std::move(then)});
      ctx.sendTo(s.id, "3700", {});
      return;
    }
  ctx.sendTo(newcomer, "3800", {historyCodesText(own)});
  if (then) then(ctx);
}

bool HistoryRelay::onCommand(TableContext& ctx, double user, const wire::Message& m, const std::vector<int>& own) {
  if (m.cmd == "3700") {
    onJoin(ctx, user, own);
    return true;
  }
  if (m.cmd != "3800") return false;
  // An answer nobody waits for is still handled, so the caller does not treat it as unknown.
  if (askers_.empty()) return true;
  const Asker asker = askers_.front();
  // The asker is copied and removed before his callback runs, so a callback that uses the relay
  // again finds the queue already updated.
  askers_.erase(askers_.begin());
  ctx.sendTo(asker.user, "3800", {m.fields.size() > 1 ? m.fields[1] : historyCodesText(own)});
  if (asker.then) asker.then(ctx);
  return true;
}

}  // namespace testserver
