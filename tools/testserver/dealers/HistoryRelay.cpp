#include "tools/testserver/dealers/HistoryRelay.h"

namespace testserver {

std::string historyCodesText(const std::vector<int>& codes) {
  std::string text;
  for (int code : codes) text += std::to_string(code) + ",";
  return text + "-1";
}

bool HistoryRelay::onCommand(TableContext& ctx, double user, const wire::Message& m, const std::vector<int>& own) {
  if (m.cmd == "3700") {
    for (const auto& s : ctx.table().seats)
      if (!s.bot && s.connected && s.id != user) {
        askers_.push_back(user);
        ctx.sendTo(s.id, "3700", {});
        return true;
      }
    ctx.sendTo(user, "3800", {historyCodesText(own)});
    return true;
  }
  if (m.cmd != "3800") return false;
  if (askers_.empty()) return true;
  const double asker = askers_.front();
  askers_.erase(askers_.begin());
  ctx.sendTo(asker, "3800", {m.fields.size() > 1 ? m.fields[1] : historyCodesText(own)});
  return true;
}

}  // namespace testserver
