/*
 * Hands the page body to drawTopPlayers with three column spans, three headers and three x
 * positions; the lists share one order, so a new column needs an entry in each.
 */
#include "mini/PopupHistoryBaucua.h"

#include <new>

#include "core/GMCommon.h"

PopupHistoryBaucua* PopupHistoryBaucua::create(GMBaseScene*) {
  auto* popup = new (std::nothrow) PopupHistoryBaucua();
  return engine::autoreleaseOrDelete(popup, popup && popup->initPopup());
}

bool PopupHistoryBaucua::drawPage(const std::string& body) {
  GMCommon* common = GMCommon::getInstance();
  return drawTopPlayers(body, {{50, 750}, {250, 350}, {650, 50}},
                        {common->getStringforKey("baucua_hang"), common->getStringforKey("baucua_taikhoan"), common->getStringforKey("baucua_tienthang")},
                        {150, 450, 780});
}
