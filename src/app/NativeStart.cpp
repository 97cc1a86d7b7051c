/*
 * Builds the delegate on the first call and returns the same one afterwards.
 */
#include "app/NativeStart.h"

#include "app/AppDelegate.h"
#include "engine/base/Log.h"

AppDelegate* GMNativeStart() {
  engine::log("GMNativeStart: creating the application delegate");
  static AppDelegate delegate;
  return &delegate;
}
