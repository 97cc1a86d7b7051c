/*
 * Reads sheet dictionaries into frames held by name, with one retain per map entry that its
 * removal gives back. Both file loaders go through loadSheet, which resolves the plist, picks the
 * texture and passes the two on to addSpriteFramesWithDictionary; that checks each frame and
 * stores it with addSpriteFrame. A bad frame is logged and skipped while the rest of its sheet
 * still loads. The record of loaded files is kept apart from the frames and is keyed by the name
 * the caller passed, not by the resolved path.
 */
#include "engine/render/SpriteFrameCache.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/ResourceFile.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace {

// The numbers of a geometry string, braces and commas as separators.
bool numbers(const std::string& text, std::vector<float>* out) {
  out->clear();
  const char* p = text.c_str();
  while (*p) {
    // Separators are skipped wherever they stand, so "{{2,4},{30,40}}" gives 2, 4, 30, 40, and
    // parseRect and parsePoint judge the result by its count.
    if (*p == '{' || *p == '}' || *p == ',' || *p == ' ') {
      ++p;
      continue;
    }
    char* end = nullptr;
    float v = std::strtof(p, &end);
    // strtof leaves end at p when it reads no number, and going on from there would loop forever.
    // It also accepts "nan", which would pass the later range tests because comparisons with it
    // are false.
    if (end == p || !std::isfinite(v)) return false;
    out->push_back(v);
    p = end;
  }
  return true;
}

const Value* member(const ValueMap& map, const char* key, const char* alternative) {
  // The first key wins when both are there; null means neither was found.
  const Value* v = map.find(key);
  if (!v && alternative) v = map.find(alternative);
  return v;
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
  static SpriteFrameCache cache;
  return &cache;
}

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

bool SpriteFrameCache::parseRect(const std::string& text, Rect* out) {
  std::vector<float> n;
  // The output is written only on success, so a default set by the caller survives a bad string.
  if (!numbers(text, &n) || n.size() != 4) return false;
  *out = Rect(n[0], n[1], n[2], n[3]);
  return true;
}

bool SpriteFrameCache::parsePoint(const std::string& text, Vec2* out) {
  std::vector<float> n;
  if (!numbers(text, &n) || n.size() != 2) return false;
  *out = Vec2(n[0], n[1]);
  return true;
}

std::string SpriteFrameCache::textureFileForSheet(const std::string& plist,
                                                  const ValueMap& dictionary) {
  std::string name = dictionary.at("metadata").asValueMap().at("textureFileName").asString();
  // loadSheet passes the resolved path, so the texture is sought beside the plist that was
  // actually found.
  if (!name.empty()) return ResourceFile::directoryOf(plist) + name;
  std::string fallback = ResourceFile::replaceExtension(plist, ".png");
  log("SpriteFrameCache: %s names no texture, trying %s", plist.c_str(), fallback.c_str());
  return fallback;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
  return loadSheet(plist, nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist,
                                               const std::string& textureFile) {
  return loadSheet(plist, &textureFile);
}

bool SpriteFrameCache::loadSheet(const std::string& plist, const std::string* textureFile) {
  std::string full = ResourceFile::fullPath(plist);
  if (full.empty()) {
    log("SpriteFrameCache: sheet %s not found", plist.c_str());
    return false;
  }
  ValueMap dict = FileUtils::getInstance()->getValueMapFromFile(full);
  if (dict.at("frames").type() != Value::Type::Map) {
    log("SpriteFrameCache: sheet %s has no frames dictionary", plist.c_str());
    return false;
  }
  std::string file = textureFile ? *textureFile : textureFileForSheet(full, dict);
  Texture* texture = TextureCache::getInstance()->addImage(file);
  if (!texture) {
    log("SpriteFrameCache: texture %s of sheet %s cannot be loaded", file.c_str(), plist.c_str());
    return false;
  }
  addSpriteFramesWithDictionary(dict, texture);
  markSpriteFramesFileLoaded(plist);
  return true;
}

int SpriteFrameCache::addSpriteFramesWithDictionary(const ValueMap& dictionary, Texture* texture) {
  const Value& framesValue = dictionary.at("frames");
  if (!texture || framesValue.type() != Value::Type::Map) {
    log("SpriteFrameCache: %s", texture ? "no frames dictionary" : "no texture for the frames");
    return 0;
  }
  const float tw = static_cast<float>(texture->pixelsWide());
  const float th = static_cast<float>(texture->pixelsHigh());
  int added = 0;
  for (const auto& [name, value] : framesValue.asValueMap()) {
    if (value.type() != Value::Type::Map) {
      log("SpriteFrameCache: frame %s is not a dictionary", name.c_str());
      continue;
    }
    const ValueMap& f = value.asValueMap();
    Rect rect;
    const Value* frame = member(f, "frame", "textureRect");
    if (!frame || !parseRect(frame->asString(), &rect) || rect.size.width <= 0 ||
        rect.size.height <= 0 || rect.origin.x < 0 || rect.origin.y < 0) {
      log("SpriteFrameCache: frame %s has no usable rectangle", name.c_str());
      continue;
    }
    const Value* rotatedValue = member(f, "rotated", "textureRotated");
    bool rotated = rotatedValue && rotatedValue->asBool();
    // A rotated frame lies on its side in the texture: 30 x 40 at x = 65 ends at 95 when upright
    // but at 105 when rotated, so a 100 wide texture rejects only the second.
    float areaW = rotated ? rect.size.height : rect.size.width;
    float areaH = rotated ? rect.size.width : rect.size.height;
    if (rect.origin.x + areaW > tw || rect.origin.y + areaH > th) {
      log("SpriteFrameCache: frame %s lies outside its %gx%g texture", name.c_str(), tw, th);
      continue;
    }
    Vec2 offset;
    if (const Value* o = member(f, "offset", "spriteOffset")) parsePoint(o->asString(), &offset);
    Vec2 source;
    // Starts as the trimmed size, so a missing or unusable source size means a frame without
    // margins.
    Size original = rect.size;
    if (const Value* s = member(f, "sourceSize", "spriteSourceSize")) {
      if (parsePoint(s->asString(), &source) && source.x > 0 && source.y > 0)
        original = Size(source.x, source.y);
    }
    addSpriteFrame(SpriteFrame::create(texture, rect, rotated, offset, original), name);
    ++added;
  }
  return added;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (!frame || name.empty()) return;
  // Retained before the old entry is released, so adding the same frame again under its name
  // cannot destroy it in between.
  frame->retain();
  auto it = frames_.find(name);
  if (it != frames_.end()) {
    it->second->release();  // a later sheet's frame of the same name wins
    it->second = frame;
  } else {
    frames_[name] = frame;
  }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : it->second;
}

// Only the map is copied; a caller that keeps a frame past its removal here must retain it.
std::map<std::string, SpriteFrame*> SpriteFrameCache::getSpriteFrames() const { return frames_; }

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
  return loadedFiles_.count(plist) != 0;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
  auto it = frames_.find(name);
  if (it == frames_.end()) return;
  it->second->release();
  frames_.erase(it);
}

void SpriteFrameCache::removeSpriteFrames() {
  for (auto& [name, frame] : frames_) frame->release();
  frames_.clear();
  loadedFiles_.clear();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
  for (auto it = frames_.begin(); it != frames_.end();) {
    // A count of one means the cache's own reference is the last.
    if (it->second->getReferenceCount() == 1) {
      it->second->release();
      it = frames_.erase(it);
    } else {
      ++it;
    }
  }
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
  std::string full = ResourceFile::fullPath(plist);
  if (!full.empty()) {
    // The cache does not record which sheet a frame came from, so the file is read again for its
    // names. When it cannot be found, its frames stay and only the record goes.
    ValueMap dict = FileUtils::getInstance()->getValueMapFromFile(full);
    for (const auto& [name, value] : dict.at("frames").asValueMap()) removeSpriteFrameByName(name);
  }
  loadedFiles_.erase(plist);
}

}  // namespace engine
