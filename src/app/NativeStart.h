#pragma once

// The library's start entry, called once by the host when the client starts (the phone's Java
// side, or the desktop program's main): logs a debug line and creates the application delegate,
// which the engine's frame loop then launches. The delegate lives for the whole process.

class AppDelegate;

AppDelegate* GMNativeStart();
