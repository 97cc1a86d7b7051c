#pragma once

// Plugs every game's screens into the game table (GMSelectGame). Called once at start-up, before
// the first scene; calling it again registers the same creators.
void registerGames();
