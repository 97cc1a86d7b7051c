#pragma once

// One planned lay-off: onto which player's laid melds, which card, and onto which of that player's
// melds (its index among them), as the lay-off request carries them.
struct GMDataPhomGui {
  int userId = 0;
  int cardId = 0;
  int meldIndex = 0;

  friend bool operator==(const GMDataPhomGui&, const GMDataPhomGui&) = default;
};
