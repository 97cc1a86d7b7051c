/*
 * Two tracks run side by side here and meet in updateLoading: a chain of sheet loads and a timed
 * progress display. init builds the pictures, schedules the timer and starts the chain last; each
 * completion then enters callbackLoadingRes again until the queue is empty and allLoaded_ is set.
 * The percentage measures elapsed time, not sheets, so it can stand at 100 while loads still run.
 */
#include "lobby/GMLoadingScene.h"

#include <algorithm>
#include <cstdio>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "lobby/GMLoginScene.h"

namespace {

const char* const kUpdateKey = "GMLoadingScene::updateLoading";

}  // namespace

GMLoadingScene::~GMLoadingScene() = default;

bool GMLoadingScene::init() {
  // A plain scene: no dimming, waiting layers or listeners of the scene base here.
  if (!engine::Scene::init()) return false;
  GMCommon* common = GMCommon::getInstance();
  GMImageManager* images = GMImageManager::getInstance();
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();

  if (engine::Sprite* background = images->sprite("loading/load_background.png")) {
    background->setPosition(visible.width / 2, visible.height / 2);
    addChild(background);
  }
  if (engine::Sprite* logo = images->sprite("loading/load_logo.png")) {
    logo->setPosition(897.77f, 475.2f);
    common->autoScaleNode(logo);
    addChild(logo);
  }
  if (engine::Sprite* girl = images->sprite("loading/load_girl.png")) {
    girl->setPosition(303.95f, 388.2f);
    common->autoScaleNode(girl);
    addChild(girl);
  }
  engine::Sprite* bar = images->sprite("loading/load_line.png");
  // The light hangs on the bar and takes its height from it, so an empty sprite stands in for a
  // missing picture.
  if (!bar) bar = engine::Sprite::create();
  if (!bar) return false;
  bar->setPosition(640, 55);
  addChild(bar);
  light_ = images->sprite("loading/load_light.png");
  if (light_) {
    light_->setPosition(0, bar->getContentSize().height / 2);
    bar->addChild(light_);
  }
  // The key lets updateLoading remove its own schedule at the end.
  schedule([this](float dt) { updateLoading(dt); }, kUpdateKey);

  percentLabel_ = engine::Label::createWithTTF("0 %", kFontSystem2Bold, 26);
  if (!percentLabel_) return false;
  percentLabel_->setPosition(640, 104);
  addChild(percentLabel_);

  // Started last because the load callbacks capture this: an init that fails above has not begun
  // any load.
  initLoadResource();
  return true;
}

void GMLoadingScene::initLoadResource() {
  queue_ = {
      {kPathCards, kKeyCards},           {kPathLobby, kKeyLobby},         {kPathSysDialog, kKeySysDialog},
      {kPathSysDialog_Extend, kKeySysDialog_Extend}, {kPathSelectGame, kKeySelectGame}, {kPathRes, kKeyRes},
      {kPathPhom, kKeyPhom},             {kPathChat, kKeyChat},           {kPathBinh, kKeyBinh},
      {kPathPoker, kKeyPoker},           {kPathMiniGame, kKeyMiniGame},   {kPathSam, kKeySam},
      {kPathLieng, kKeyLieng},           {kPathXocDia, kKeyXocDia},       {kPathBaccarat, kKeyBaccarat},
  };
  callbackLoadingRes("", "");
}

void GMLoadingScene::callbackLoadingRes(const std::string& path, const std::string& key) {
  GMImageManager* images = GMImageManager::getInstance();
  if (!path.empty()) {
    // The callback carries no result, so the outcome is read back from the image manager.
    if (images->plistLoaded(path)) {
      engine::log("GMLoadingScene: loaded %s (%s)", path.c_str(), key.c_str());
    } else {
      // Its pictures fall back to placeholders; the other sheets still load.
      engine::log("GMLoadingScene: could not load %s (%s)", path.c_str(), key.c_str());
    }
  }
  // A sheet already loaded calls nothing back: skip it rather than wait for ever.
  while (!queue_.empty() && images->plistLoaded(queue_.front().path)) queue_.pop_front();
  if (queue_.empty()) {
    allLoaded_ = true;
    return;
  }
  // A copy, since pop_front destroys the front element. Popping before the load means the
  // completion finds the queue already past this sheet, so one that failed is not tried again.
  const __GMPlistLoadingData next = queue_.front();
  queue_.pop_front();
  images->load_plist(next.path, next.key,
                     [this](const std::string& p, const std::string& k) { callbackLoadingRes(p, k); });
}

void GMLoadingScene::updateLoading(float dt) {
  elapsed_ += dt;
  // With a kTimeLoading of 4.5 s, 2.25 s elapsed gives 50 %, which puts the light at x 640. The
  // clamp holds the display at 100 while sheets are still loading.
  const float percent = std::min(elapsed_ * 100.f / kTimeLoading, 100.f);
  if (static_cast<int>(percent) != shownPercent_) {
    shownPercent_ = static_cast<int>(percent);
    char label[16];
    std::snprintf(label, sizeof label, "%d %%", shownPercent_);
    if (percentLabel_) percentLabel_->setString(label);
    if (light_) light_->setPositionX(shownPercent_ * 12.8f);
  }
  // Unscheduling first keeps loadFinish from running again on the next frame.
  if (allLoaded_ && percent >= 100.f) {
    unschedule(kUpdateKey);
    loadFinish();
  }
}

void GMLoadingScene::loadFinish() {
  GMLoginScene* login = GMLoginScene::create();
  if (!login) return;
  engine::Director::getInstance()->replaceScene(login);
}
