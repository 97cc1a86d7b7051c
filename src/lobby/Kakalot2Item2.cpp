/*
 * Builds one tappable shop tile whose picture can arrive in two ways. init lays out the labels and
 * an empty sprite, derives a file path from the link, and either shows the file already there or
 * sends a request whose reply writes that same file. Both ways end in loadIconExit, so the sprite
 * is filled from disk through the texture cache, and iconPath_ has to be set before either starts.
 */
#include "lobby/Kakalot2Item2.h"

#include <memory>
#include <new>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMDownloader.h"
#include "core/GMKeepAlive.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "lobby/GMAccountKit.h"

namespace {
const engine::Color4B kGold(255, 213, 0, 255);
constexpr float kIconWidth = 227;
constexpr float kIconHeight = 130;
}  // namespace

Kakalot2Item2* Kakalot2Item2::create(const std::string& name, double value, const std::string& icon,
                                     std::function<void()> callback) {
  auto* item = new (std::nothrow) Kakalot2Item2();
  return engine::autoreleaseOrDelete(item, item && item->init(name, value, icon, std::move(callback)));
}

bool Kakalot2Item2::init(const std::string& name, double value, const std::string& icon, std::function<void()> callback) {
  if (!GMImageViewFrame::init()) return false;
  loadFrameTexture(kKeySysDialog, "sys_bg_thietbi_small.png");
  setTouchEnabled(true);
  const engine::Size size = getContentSize();
  const engine::Vec2 centre(size.width / 2, size.height / 2);
  if (engine::Label* label = account_kit::label(name, kFontSystem2Medium, 26)) {
    label->setPosition(centre + engine::Vec2(0, 90));
    addChild(label);
  }
  if (engine::Label* price = account_kit::label(GMCommon::convertMoney(value) + " Au", kFontSystem2Medium, 26, kGold)) {
    price->setPosition(centre - engine::Vec2(0, 90));
    addChild(price);
  }
  // An empty link leaves icon_ null, which loadIconExit checks, so the offer then shows its labels
  // alone.
  if (!icon.empty()) {
    icon_ = engine::Sprite::create();
    icon_->setPosition(centre);
    addChild(icon_);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    iconPath_ = files->getWritablePath() + getPathFileOfLink(icon);
    if (files->isFileExist(iconPath_)) loadIconExit(iconPath_);
    else downloadIcon(icon);
  }
  addTouchEventListener([callback = std::move(callback)](engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::ENDED && callback) callback();
  });
  return true;
}

bool Kakalot2Item2::IsURL(const std::string& link) {
  return link.rfind("http://", 0) == 0 || link.rfind("https://", 0) == 0;
}

std::string Kakalot2Item2::getPathFileOfLink(const std::string& link) {
  // Named by a hash of the whole link: the last characters of two links may well agree.
  const std::string cached = GMDownloader::cacheNameForURL(link);
  // Cuts the cached name at its first dot and puts .png there, so ab12.jpg becomes ab12.png. With
  // no dot, find gives npos and substr keeps the whole name.
  return cached.substr(0, cached.find('.')) + ".png";
}

void Kakalot2Item2::downloadIcon(const std::string& link) {
  if (!IsURL(link)) return;
  auto request = engine::HttpRequest::create();
  request->setRequestType(engine::HttpRequest::Type::GET);
  request->setUrl(link);
  // The callback reaches the item through the keep-alive handle rather than a bare this, as the
  // answer can come after the shop has let go of the tile.
  request->setResponseCallback([self = GMKeepAlive<Kakalot2Item2>(this)](const engine::HttpResponse& response) {
    Kakalot2Item2* item = self.get();
    if (!response.succeed || response.data.empty()) return;
    engine::Image image;
    // Only a picture that decodes is kept; anything else leaves the icon empty.
    if (!image.initWithImageData(response.data) || !image.saveToFile(item->iconPath_)) return;
    item->loadIconExit(item->iconPath_);
  });
  engine::HttpClient::getInstance()->send(request);
}

void Kakalot2Item2::loadIconExit(const std::string& path) {
  if (!icon_) return;
  engine::Texture* texture = engine::TextureCache::getInstance()->addImage(path);
  if (!texture) return;
  icon_->setTexture(texture);
  const engine::Size size = icon_->getContentSize();
  // The two axes scale separately, so the picture fills the box whatever its proportions: 454 x
  // 260 gives 0.5 and 0.5, 227 x 260 gives 1 and 0.5. The size check keeps an empty picture from
  // dividing by zero.
  if (size.width > 0 && size.height > 0) icon_->setScale(kIconWidth / size.width, kIconHeight / size.height);
}
