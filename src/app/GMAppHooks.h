#pragma once

// Fills the hooks of core and net (installBaseHooks) and those of the base (ui/GMHooks.h) with
// the screens above it. Called once at start-up, before the first scene; calling it again sets
// the same hooks.
void installAppHooks();
