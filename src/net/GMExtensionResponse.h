#pragma once

#include <rapidjson/document.h>

#include <deque>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "net/GMJsonMessage.h"

// The one queue through which everything a screen handles by command id reaches it: messages of
// both connections, replies of the account services and the client's own events. Producers push
// at the back; the running scene takes at most one message a frame from the front. Main thread
// only; the queue is never cleared, so messages wait through a change of scene.
class GMExtensionResponse : public Singleton<GMExtensionResponse> {
 public:
  // True if the text holds {"r":[{"v" anywhere.
  static bool checkJson(std::string_view json);
  // Parses any JSON text from a server, socket or HTTP alike: strict (a raw byte below 0x20 inside
  // a string is an error) and iterative, so a reply nested deeper than the stack allows is an
  // error rather than a crash. False when the text does not parse.
  static bool parseJson(std::string_view text, rapidjson::Document& document);

  // Parses a received envelope (strict JSON) and appends one message per object of "r".
  void onExtensionResponse(std::string_view json, const std::string& tag);
  // Appends a copy (client-made events, HTTP replies).
  void onExtensionResponse(const GMJsonMessage& message);

  // Hands at most one message to the scene's handler registry (scene->callGMEvent); the message
  // leaves the queue whether or not the scene handles it. A template so the wire code does not
  // depend on the scene layer.
  template <typename Scene>
  void onProcess(Scene* scene) {
    GMJsonMessage message;
    if (scene && takeFront(message)) scene->callGMEvent(message.getCMD(), message);
  }

  bool takeFront(GMJsonMessage& message);
  size_t size() const { return queue.size(); }

 private:
  friend class Singleton<GMExtensionResponse>;
  GMExtensionResponse() = default;

  std::deque<GMJsonMessage> queue;
};
