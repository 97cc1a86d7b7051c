/*
 * Sets up the player list dialog without a confirm button and gives it an empty rank layer under a
 * header row. init() creates the layer through initContent(), and the opener fills it through
 * getRankLayer().
 */
#include "table/GMListPlayer.h"

#include <new>

#include "core/GMCommon.h"
#include "engine/base/Log.h"
#include "ui/GMRankLayer.h"

GMListPlayer* GMListPlayer::create(GMBaseScene* scene) {
  engine::log("listplayer");
  auto* dialog = new (std::nothrow) GMListPlayer();
  return engine::autoreleaseOrDelete(dialog, dialog && dialog->init(scene));
}

bool GMListPlayer::init(GMBaseScene* scene) {
  if (!GMDialogExtend::init(scene)) return false;
  GMCommon* common = GMCommon::getInstance();
  setCallBackOnConfirm(nullptr);
  setEnableConfirmButton(false);
  setGMTitle(common->getStringforKey("xocdia_tile_listplayer"));
  setPosition(640, 360);
  initContent(this);
  // initContent() returns nothing, so a null layer is the sign that it failed.
  if (!rankLayer_) return false;

  GMRankLayer::addHeader(this, {435.19f, 394.85f}, {"xocdia_tile_thutu", "rank_title_2", "xocdia_tile_money"}, 24);
  return true;
}

void GMListPlayer::initContent(engine::Node* node) {
  rankLayer_ = GMRankLayer::create();
  if (rankLayer_) node->addChild(rankLayer_);
}
