#include "mini/PopupInfoBaucua.h"

#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "engine/render/Label.h"
#include "ui/GMButtonFrame.h"

namespace {

constexpr float kXs[6] = {100, 270, 450, 600, 760, 880};

const char* faceName(const std::string& id) {
  static const char* const kFaces[] = {"Bau", "Cua", "Tom", "Ca", "Ga", "Huou"};
  if (id.size() != 1 || id[0] < '1' || id[0] > '6') return nullptr;
  return kFaces[id[0] - '1'];
}

}  // namespace

PopupInfoBaucua* PopupInfoBaucua::create(GMBaseScene*) {
  auto* popup = new (std::nothrow) PopupInfoBaucua();
  return engine::autoreleaseOrDelete(popup, popup && popup->initPopup());
}

std::string PopupInfoBaucua::convertNameById(const std::string& ids) {
  std::string names;
  for (const std::string& piece : GMCommon::splitString(ids, ","))
    if (const char* name = faceName(piece)) names += std::string(name) + ",";
  if (!names.empty()) names.pop_back();
  return names;
}

bool PopupInfoBaucua::drawPage(const std::string& body) {
  auto rows = MiniListPages::readInfoPlayers(body);
  if (!rows) return false;
  records_ = std::move(*rows);
  GMCommon* common = GMCommon::getInstance();
  drawTabs();
  drawGrid({{50, 850}, {150, 610}, {390, 500}, {500, 300}, {700, 170}, {830, 50}});
  addLabel(common->getStringforKey("baucua_phien"), kFontSystem2Medium, 22, kXs[0], kHeaderY);
  addLabel(common->getStringforKey("baucua_thoigian"), kFontSystem2Medium, 20, kXs[1], kHeaderY, {250, 100});
  addLabel(common->getStringforKey("baucua_phong"), kFontSystem2Medium, 22, kXs[2], kHeaderY);
  addLabel(common->getStringforKey("baucua_ketqua"), kFontSystem2Medium, 22, kXs[3], kHeaderY);
  addLabel(common->getStringforKey("baucua_dat"), kFontSystem2Medium, 22, kXs[4], kHeaderY);
  addLabel(common->getStringforKey("baucua_nhan"), kFontSystem2Medium, 22, kXs[5], kHeaderY);
  std::vector<SlotColumn> columns;
  for (int c = 0; c < 6; ++c) columns.push_back({kXs[c], 22, c == 1 ? 250.f : 183.f, kTagBases[c]});
  drawPagedRows(columns, records_.size(), [this](size_t index) {
    const InfoPlayerBaucua& r = records_[index];
    return std::vector<std::string>{std::to_string(r.phien), formatdate(r.thoigian), std::to_string(r.phong),
                                    convertNameById(r.ketqua), GMCommon::addDot(r.dat), GMCommon::addDot(r.prize)};
  });
  return true;
}
