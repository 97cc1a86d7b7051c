/*
 * Hands the page body to drawTopPlayers with three column spans, headers and x positions in one
 * shared order; the first header is a fixed text, the others are looked up.
 */
#include "mini/PopupHistoryTaiXiu.h"

#include <new>

#include "core/GMCommon.h"

PopupHistoryTaiXiu* PopupHistoryTaiXiu::create(GMBaseScene*) {
  auto* popup = new (std::nothrow) PopupHistoryTaiXiu();
  return engine::autoreleaseOrDelete(popup, popup && popup->initPopup());
}

bool PopupHistoryTaiXiu::drawPage(const std::string& body) {
  GMCommon* common = GMCommon::getInstance();
  return drawTopPlayers(body, {{50, 750}, {250, 430}, {570, 50}},
                        {"STT", common->getStringforKey("minipoker_taikhoan"), common->getStringforKey("minipoker_thang")},
                        {150, 410, 710});
}
