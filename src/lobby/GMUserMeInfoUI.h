#pragma once

// The signed-in player's own profile, opened from the header bar with the "121001" reply: name,
// both balances, phone and identity card; choosing a built-in avatar on a second page, changing
// the password, and activating the account by SMS. Not cached: each opening makes a new one.

#include <string>
#include <vector>

#include "engine/base/RefVector.h"
#include "net/GMJsonMessage.h"
#include "net/GMUserInfoData.h"
#include "ui/GMDialogExtend.h"

namespace engine {
class Label;
class Ref;
class SpriteFrame;
namespace ui {
class ListView;
class Widget;
}  // namespace ui
}  // namespace engine
class GMAvartarCircles;

class GMUserMeInfoUI : public GMDialogExtend {
 public:
  static GMUserMeInfoUI* create(GMBaseScene* scene, const GMUserInfoData& info);
  ~GMUserMeInfoUI() override;

  void forceCloseWithCallBack() override;

  void changeAvartar(engine::SpriteFrame* frame);
  void createInfo(int row, const std::string& icon, const std::string& value);
  void autoAlignmentButton(const std::vector<engine::Node*>& nodes);
  void initTab2();
  void cbOpenTab2();
  void cbCloseTab2();
  engine::ui::Widget* createItem2(int first, int second);
  void cbSelectedAvartar(engine::Ref* sender, int touchType);
  void setAvartarSelected(engine::Node* button, bool selected);
  void setAvartarSelected(int index);
  bool isAvartarSelected(engine::Node* button) const;
  int getIDAvartarSelected() const;
  std::string getAvartarSelected() const;
  void callBackYes();
  void cbOpenChangePasswordDialog();
  void cbActiveAccount();
  void onGMEventActiveSuccess(GMJsonMessage message);

  // ---- pure parts -----------------------------------------------------------------------------
  // The x of each of n page buttons: 200 apart, centred on 408.
  static std::vector<float> buttonPlaces(int n);
  // The avatar button to mark for the record's avatar text: the index of a built-in avatar
  // number below `count`, or -1 (none, a social-network id, out of range).
  static int avatarIndexFor(const std::string& avatarText, int count);

  // ---- for tests ------------------------------------------------------------------------------
  engine::Node* getInfoPage() const { return infoPage_; }
  engine::Node* getAvatarPage() const { return avatarPage_; }
  const engine::RefVector<engine::Node>& getAvatarButtons() const { return avatarButtons_; }
  const engine::RefVector<engine::Label>& getValueLabels() const { return values_; }
  const std::vector<engine::Node*>& getPageButtons() const { return pageButtons_; }

  static constexpr int kTagMark = 999;
  static constexpr int kAvatarCount = 12;

 protected:
  GMUserMeInfoUI() = default;
  using GMDialogExtend::init;  // the engine's own init stays callable beside this one
  bool init(GMBaseScene* scene, const GMUserInfoData& info);

 private:
  GMUserInfoData info_;
  GMAvartarCircles* avatar_ = nullptr;
  engine::RefVector<engine::Label> values_;
  engine::Node* infoPage_ = nullptr;
  engine::Node* avatarPage_ = nullptr;
  engine::ui::ListView* avatarList_ = nullptr;
  engine::RefVector<engine::Node> avatarButtons_;
  std::vector<engine::Node*> pageButtons_;  // children of the info page
};
