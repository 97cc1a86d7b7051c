#pragma once

// The first scene the application runs: it loads the fifteen sprite sheets every later screen
// draws from, one after another, while a progress bar fills over 4.5 s, then opens the login
// scene (at the later of the two).

#include <deque>
#include <string>

#include "ui/GMBaseScene.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

struct __GMPlistLoadingData {
  std::string path;
  std::string key;
};

class GMLoadingScene : public GMBaseScene {
 public:
  ENGINE_CREATE_FUNC(GMLoadingScene)
  ~GMLoadingScene() override;
  bool init() override;

  void initLoadResource();
  // The completion of one sheet (empty texts to start the chain), and the start of the next.
  void callbackLoadingRes(const std::string& path, const std::string& key);
  void updateLoading(float dt);
  void loadFinish();

  int getShownPercent() const { return shownPercent_; }
  bool getAllLoaded() const { return allLoaded_; }
  size_t getQueueSize() const { return queue_.size(); }
  engine::Label* getPercentLabel() const { return percentLabel_; }
  engine::Sprite* getLight() const { return light_; }

 protected:
  GMLoadingScene() = default;

 private:
  std::deque<__GMPlistLoadingData> queue_;
  engine::Sprite* light_ = nullptr;
  engine::Label* percentLabel_ = nullptr;
  int shownPercent_ = 0;
  float elapsed_ = 0;
  bool allLoaded_ = false;
};
