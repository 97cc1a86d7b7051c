#pragma once

// Fills the hooks of core (core/GMCoreHooks.h) and net (net/GMNetHooks.h) with what net and the
// scene base answer. Called once at start-up by installAppHooks, before the first scene; calling
// it again sets the same hooks.
void installBaseHooks();
