#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A TCP client for the game's own framed messages. The socket lives on the client's own network
// thread; everything it notices (connected, failed, lost, bytes read, errors) is queued there and
// handed to the listeners only inside processEvents(), on the caller's (main) thread. So a listener
// never runs inside the call that caused it and never beside the game's other code.
//
// Each connect() starts a new link. disconnect() ends the current link quietly: no lost event
// follows, and events of that link still queued are never delivered.
class SocketClient {
 public:
  // Frames longer than this are refused by sendGMData: the server limit, never raised because no
  // handshake takes place.
  static constexpr size_t kMaxMessageSize = 10000;
  // Bytes read and not yet delivered. Beyond this the game is not keeping up with what the link
  // sends (a flood): the link counts as lost (its undelivered bytes dropped, a lost event queued)
  // rather than the queue growing without bound.
  static constexpr size_t kMaxQueuedBytes = 16 * 1024 * 1024;

  using ConnectionListener = std::function<void(bool success)>;
  using ConnectionLostListener = std::function<void()>;
  // "GMDATA_RECEIVER": the bytes of one read from the socket, exactly as read.
  using DataListener = std::function<void(const std::vector<uint8_t>& data)>;
  using ErrorListener = std::function<void(const std::string& message)>;

  SocketClient();
  ~SocketClient();  // closes the link and joins the network thread; no event is delivered
  SocketClient(const SocketClient&) = delete;
  SocketClient& operator=(const SocketClient&) = delete;

  void addConnectionListener(ConnectionListener listener);
  void addConnectionLostListener(ConnectionLostListener listener);
  void addDataListener(DataListener listener);
  void addErrorListener(ErrorListener listener);
  void removeAllEventListeners();

  // Resolves and connects on the network thread; the outcome arrives as a connection event with
  // success true as soon as TCP is up, or false when the connect fails. Never blocks.
  void connect(const std::string& host, int port);
  // Ends the link without a lost event.
  void disconnect();
  // Ends the link as a network drop would: a connection-lost event follows (the link's data
  // still queued is discarded). For input so broken that the link cannot be trusted any more.
  void dropConnection();
  bool isConnected() const;

  // Writes the bytes unchanged while connected; nothing when not. A frame above kMaxMessageSize
  // is logged as "Message size is too big: %d, the server limit is: %d" and not sent.
  void sendGMData(const std::vector<uint8_t>& bytes);
  void sendGMData(const std::string& bytes);

  // Delivers the events queued so far, in order. Main thread only.
  void processEvents();

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace platform
