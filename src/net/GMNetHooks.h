#pragma once

// The calls net makes into the screens above it: what the reconnect policy asks of the running
// screen. Net never includes a screen: installBaseHooks (ui/GMBaseHooks.h) fills these once at
// start-up, and an empty hook means that no screen runs.

#include <functional>

struct GMNetHooks {
  // A screen runs that a reconnect can report to, and its sign-in has not ended for good.
  std::function<bool()> screenMayReconnect;
  // The running screen's dialogs: the link was silent too long; the attempts are used up.
  std::function<void()> showDialogSocketExpire;
  std::function<void()> showDialogDisconnect;
  // The running screen shows the reconnect layer, and a login reply that then names no table to
  // rejoin starts again from a new game selection.
  std::function<void()> showDialogWaitingReconnect;

  static GMNetHooks& get() {
    static GMNetHooks hooks;
    return hooks;
  }
};
