#include "core/GMImageManager.h"

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/storage/FileUtils.h"

engine::SpriteFrame* GMImageManager::spriteFrame(const std::string& name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : it->second;
}

engine::SpriteFrame* GMImageManager::spriteFrame(const std::string& key, const std::string& name) const {
  return spriteFrame(fullName(key, name));
}

engine::Sprite* GMImageManager::sprite(const std::string& name) const {
  if (engine::SpriteFrame* frame = spriteFrame(name)) return engine::Sprite::createWithSpriteFrame(frame);
  engine::Sprite* fromFile = nullptr;
  if (engine::FileUtils::getInstance()->isFileExist(name)) fromFile = engine::Sprite::create(name);
  if (!fromFile) engine::log("Sprite with resource [%s] not created.", name.c_str());
  return fromFile;
}

engine::Sprite* GMImageManager::sprite(const std::string& key, const std::string& name) const {
  return sprite(fullName(key, name));
}
