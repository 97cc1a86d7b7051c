#pragma once

// Fills the base's hooks (ui/GMHooks.h) with the screens above it. Called once at start-up,
// before the first scene; calling it again sets the same hooks.
void installAppHooks();
