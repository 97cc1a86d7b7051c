#pragma once

// The system-message strip the lobby screens share along their bottom bar.

#include <string>

namespace engine {
class Node;
}
class GMClippingText;

// Adds the strip to the bar at x, in the bar's middle height; null when it cannot be made.
GMClippingText* addSystemMessageStrip(engine::Node* bar, float x);

// Runs the server's message on the strip; with none, the welcome text, which is kept as the
// server's message so the next screen shows it too.
void runServerMessage(GMClippingText* strip, const std::string& text);
