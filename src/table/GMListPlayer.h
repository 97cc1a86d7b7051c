#pragma once

// The list of a table's players with their money, ranked. The scene that opens it fills its rank
// layer. Each reply opens a new list, so a closed one is removed once it has hidden (the dialog
// base's close does both: the 0.15 s hide, then the scene told and the list removed).

#include "ui/GMDialogExtend.h"

class GMRankLayer;

class GMListPlayer : public GMDialogExtend {
 public:
  static GMListPlayer* create(GMBaseScene* scene);
  bool init(GMBaseScene* scene) override;

  void initContent(engine::Node* node);
  GMRankLayer* getRankLayer() const { return rankLayer_; }

 protected:
  GMListPlayer() = default;

 private:
  GMRankLayer* rankLayer_ = nullptr;
};
