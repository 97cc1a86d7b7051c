#pragma once

// A scene that counts the cards its player peels (GMBaCayCard's mask). The card tells the
// running scene when it is one; the kit stays free of any one table.
class GMPeelWatcher {
 public:
  virtual ~GMPeelWatcher() = default;
  virtual void cbNanbaiSuccess() = 0;
};
