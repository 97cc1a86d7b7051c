#pragma once

// The look the reconnect waits share: a turning spinner with a message on a panel below it.

#include <string>

namespace engine {
class Node;
}

// Adds the spinner and the message (the label named labelName) to parent, centred on its origin,
// and returns the spinner. A missing picture leaves an empty node to turn, so callers that pace
// attempts on it keep working.
engine::Node* addWaitingMessage(engine::Node* parent, const std::string& text, const std::string& labelName);

// Starts the spinner turning from a stop.
void spinWaiting(engine::Node* spinner);
