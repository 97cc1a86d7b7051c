#pragma once

#include <rapidjson/document.h>

#include <chrono>
#include <deque>
#include <string>
#include <string_view>

#include "core/GMJson.h"
#include "core/Singleton.h"
#include "net/GMJsonMessage.h"

// The one queue through which everything a screen handles by command id reaches it: messages of
// both connections, replies of the account services and the client's own events. Producers push
// at the back; the running scene takes them from the front each frame for a few milliseconds. Main
// thread only; the queue is never cleared, so messages wait through a change of scene.
class GMExtensionResponse : public Singleton<GMExtensionResponse> {
 public:
  // A frame hands over messages until this much of it is spent, so a burst reaches the screen in
  // a few frames instead of one message a frame, and the frame still keeps its pace.
  static constexpr std::chrono::milliseconds kFrameBudget{4};
  // No real table queues anywhere near this many: beyond it the messages of a link are refused
  // and the link counts as broken (the connections drop it and reconnect), so a flood cannot grow
  // the queue without bound.
  static constexpr size_t kMaxQueued = 50000;

  // True if the text holds {"r":[{"v" anywhere.
  static bool checkJson(std::string_view json);
  // Parses any JSON text from a server, socket or HTTP alike, with the one depth-safe reader.
  static bool parseJson(std::string_view text, rapidjson::Document& document) { return GMJson::parse(text, document); }

  // Parses a received envelope (strict JSON) and appends one message per object of "r"; none
  // while the queue is full.
  void onExtensionResponse(std::string_view json, const std::string& tag);
  // Appends a copy (client-made events, HTTP replies).
  void onExtensionResponse(const GMJsonMessage& message);

  // Hands messages in order to the scene's handler registry (scene->callGMEvent) until `budget`
  // is spent (at least one message) or `leaving()` says a handler changed the scene: the rest
  // waits for the next scene. A message leaves the queue whether or not the scene handles it.
  // A template so the wire code does not depend on the scene layer.
  template <typename Scene, typename Leaving>
  void onProcess(Scene* scene, Leaving&& leaving, std::chrono::steady_clock::duration budget = kFrameBudget) {
    if (!scene) return;
    const auto start = std::chrono::steady_clock::now();
    GMJsonMessage message;
    while (takeFront(message)) {
      scene->callGMEvent(message.getCMD(), message);
      if (leaving() || std::chrono::steady_clock::now() - start >= budget) return;
    }
  }

  bool takeFront(GMJsonMessage& message);
  size_t size() const { return queue.size(); }
  // The link that delivered into a full queue counts as broken.
  bool full() const { return queue.size() >= kMaxQueued; }

 private:
  friend class Singleton<GMExtensionResponse>;
  GMExtensionResponse() = default;

  std::deque<GMJsonMessage> queue;
};
