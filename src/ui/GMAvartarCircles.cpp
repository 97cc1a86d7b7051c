/*
 * Clips a player's picture to the shape of a frame sprite and can fetch that picture over HTTP.
 * Pictures from sprites, frames, downloads and built-in avatars all end in the sprite version of
 * changeAvartar, which swaps the content of one holder node. init must have run, because the
 * holder is created there.
 */
#include "ui/GMAvartarCircles.h"

#include <cctype>
#include <cstdio>

#include "core/GMCommon.h"
#include "core/GMConstants.h"
#include "core/GMImageManager.h"
#include "core/GMKeepAlive.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

bool GMAvartarCircles::init() {
  if (!engine::ClippingNode::init()) return false;
  engine::Sprite* frame = GMImageManager::getInstance()->sprite(kKeyPhom, "phom_user_bg.png");
  if (!frame) {
    // The sheet is missing: a plain round-sized box still clips the picture.
    frame = engine::Sprite::create();
    if (!frame) return false;
    frame->setContentSize({kSize, kSize});
  }
  // The same sprite is both the mask and a visible child, so it shows as the background while no
  // picture is set.
  setStencil(frame);
  addChild(frame);
  // Parts of the mask with an alpha of 0.05 or less are cut away, which gives the clip the frame's
  // outline instead of its rectangle.
  setAlphaThreshold(0.05f);
  setContentSize(frame->getContentSize());
  // Pictures live in their own node, so clearing them leaves the frame in place.
  holder_ = engine::Node::create();
  addChild(holder_);
  return true;
}

void GMAvartarCircles::changeAvartar(engine::Sprite* picture) {
  holder_->removeAllChildren();
  if (!picture) return;
  const engine::Size size = picture->getContentSize();
  // Each axis is scaled alone, so proportions are not kept: 260 x 65 gets factors 0.5 and 2. An
  // empty size is left unscaled to avoid dividing by zero.
  if (size.width > 0 && size.height > 0) {
    picture->setScaleX(kSize / size.width);
    picture->setScaleY(kSize / size.height);
  }
  holder_->addChild(picture);
  // getAvartarFrame finds the picture by this tag.
  picture->setTag(kTagPicture);
}

void GMAvartarCircles::changeAvartar(engine::SpriteFrame* frame) {
  changeAvartar(frame ? engine::Sprite::createWithSpriteFrame(frame) : nullptr);
}

void GMAvartarCircles::resetAvartar() { holder_->removeAllChildren(); }

engine::SpriteFrame* GMAvartarCircles::getAvartarFrame() const {
  auto* picture = dynamic_cast<engine::Sprite*>(holder_->getChildByTag(kTagPicture));
  return picture ? picture->getSpriteFrame() : nullptr;
}

void GMAvartarCircles::downloadAvartar(const std::string& url) {
  auto request = engine::HttpRequest::create();
  request->setRequestType(engine::HttpRequest::Type::GET);
  request->setUrl(url);
  // Held until the reply, whatever it is.
  request->setResponseCallback([this, hold = GMKeepAlive<GMAvartarCircles>(this)](const engine::HttpResponse& response) {
    // A failed request or undecodable data leaves the current picture as it is.
    if (response.succeed) {
      engine::Image image;
      if (image.initWithImageData(response.data)) {
        if (engine::Texture* texture = engine::Texture::createWithImage(image)) {
          changeAvartar(engine::Sprite::createWithTexture(texture));
        }
      }
    }
  });
  engine::HttpClient::getInstance()->send(request);
}

void GMAvartarCircles::downloadAvartarWith_fbID(const std::string& socialId) {
  // The picture host is a deployment setting beside the other hosts.
  const std::string host = GMCommon::getInstance()->hostConfig().graphHost;
  if (host.empty()) {
    engine::log("GMAvartarCircles: no graph host configured");
    return;
  }
  // The id comes from a user name: escaped, so it cannot reach another path of the host.
  std::string id;
  // The unsigned type matters: std::isalnum is undefined for negative values, which bytes above
  // 127 could be as plain char. As an example, "a.b" becomes "a%2Eb".
  for (unsigned char c : socialId) {
    if (std::isalnum(c) || c == '-' || c == '_') {
      id += static_cast<char>(c);
    } else {
      // Room for the percent sign, two hex digits and the terminating zero.
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      id += escaped;
    }
  }
  char path[256];
  std::snprintf(path, sizeof path, "/v2.7/%s/picture?type=large", id.c_str());
  downloadAvartar("https://" + host + path);
}

void GMAvartarCircles::downloadAvartarWith_BaseID(const std::string& idText) {
  // The check keeps the current picture for an unknown id, since passing null on would empty the
  // circle.
  if (engine::Sprite* avatar = GMCommon::getInstance()->getAvartarByID(idText)) changeAvartar(avatar);
}
