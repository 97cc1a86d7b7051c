#pragma once

// The list of free players the player at a table may invite. Touching a row invites that player
// and takes the row away (the dialog stays open); the invite-all button closes the dialog and runs
// the confirm action, which the table sets to invite everyone first listed.

#include <functional>
#include <vector>

#include "table/GMUserFreeData.h"
#include "ui/GMDialogExtend.h"

namespace engine::ui {
class ListView;
}
class GMButtonFrameWithLabel;

class GMDialogInvite : public GMDialogExtend {
 public:
  static GMDialogInvite* create(GMBaseScene* scene);
  bool init(GMBaseScene* scene) override;

  virtual std::function<void(double)> getCallBackOnInvite() const { return onInvite_; }
  virtual void setCallBackOnInvite(std::function<void(double)> callback) { onInvite_ = std::move(callback); }

  void showWithDAta(const std::vector<GMUserFreeData>& players);
  void refreshIndex();

  engine::ui::ListView* getList() const { return list_; }
  GMButtonFrameWithLabel* getInviteAllButton() const { return inviteAll_; }

 protected:
  GMDialogInvite() = default;

 private:
  engine::ui::ListView* list_ = nullptr;
  GMButtonFrameWithLabel* inviteAll_ = nullptr;
  std::function<void(double)> onInvite_;
};
