#pragma once

// Another player's profile (or the player's own) opened from a table: name, the balance of the
// currency in play, phone and identity card, and for the table owner a button that kicks the
// player. Private details of anyone but the signed-in player show as "******".

#include <string>

#include "net/GMUserInfoData.h"
#include "ui/GMDialogExtend.h"

namespace engine {
class SpriteFrame;
}
class GMAvartarCircles;
class GMButtonFrame;

class GMUserInfoUI : public GMDialogExtend {
 public:
  static GMUserInfoUI* create(GMBaseScene* scene, const GMUserInfoData& info, bool tableOwner, double tableId);
  using GMDialogExtend::init;  // the base's own init stays callable beside this one
  bool init(GMBaseScene* scene, const GMUserInfoData& info, bool tableOwner, double tableId);

  void changeAvartar(engine::SpriteFrame* frame);
  void createInfo(int row, const std::string& icon, const std::string& value);

  // The five row values, in row order: name, main balance, Xu balance, phone, identity card.
  struct Rows {
    std::string values[5];
  };
  static Rows rowsFor(const GMUserInfoData& info, double tableId);

  GMAvartarCircles* getAvatar() const { return avatar_; }
  GMButtonFrame* getKickButton() const { return kick_; }

  static constexpr const char* kHidden = "******";

 protected:
  GMUserInfoUI() = default;

 private:
  GMAvartarCircles* avatar_ = nullptr;
  GMButtonFrame* kick_ = nullptr;
};
