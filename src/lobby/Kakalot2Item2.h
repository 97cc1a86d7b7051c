#pragma once

// A device offer of the prize shop: its picture frame with the name above, the price below and
// the offer's own picture in the middle, read from the writable folder or downloaded into it
// first. A touch ending on it runs the callback (the redeem confirmation).

#include <functional>
#include <string>

#include "ui/GMImageViewFrame.h"

namespace engine {
class Sprite;
}

class Kakalot2Item2 : public GMImageViewFrame {
 public:
  static Kakalot2Item2* create(const std::string& name, double value, const std::string& icon,
                               std::function<void()> callback);
  using GMImageViewFrame::init;  // the base's own set-up stays callable beside this one
  bool init(const std::string& name, double value, const std::string& icon, std::function<void()> callback);

  // Only web links are fetched.
  static bool IsURL(const std::string& link);
  // The picture's file name in the writable folder: one per link, never shared by two links.
  static std::string getPathFileOfLink(const std::string& link);
  void downloadIcon(const std::string& link);
  // Shows the picture in the file at 227 x 130.
  void loadIconExit(const std::string& path);

  engine::Sprite* getIcon() const { return icon_; }

 protected:
  Kakalot2Item2() = default;

 private:
  engine::Sprite* icon_ = nullptr;
  std::string iconPath_;
};
