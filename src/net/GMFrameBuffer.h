#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The frames around message texts on the two socket links, and a connection's receive buffer.
//
// Sent (client to server): 0x01, N (int32 big-endian, bytes that follow), then the texts "json"
// and the message, each as a uint16 big-endian byte length and its bytes; N = T + 8.
// Received (server to client): L (int32 big-endian, bytes that follow), a type text and the
// message text, each with a uint16 big-endian length; L = A + B + 4.
class GMFrameBuffer {
 public:
  // Larger frames are taken for corrupt input rather than waited for.
  static constexpr int32_t kMaxFrameLength = 1 << 20;

  enum class Result { Frame, Incomplete, Corrupt };

  static std::string buildFrame(const std::string& text);

  void append(const uint8_t* data, size_t size);
  void append(const std::vector<uint8_t>& data) { append(data.data(), data.size()); }
  // Takes the next whole frame's message text. Incomplete leaves the bytes waiting for the rest;
  // Corrupt (a negative or oversized length, or texts that do not fit it) empties the buffer.
  Result next(std::string& text);
  // The same, the text left in place: valid until the next append or clear.
  Result next(std::string_view& text);
  void clear();

  // One received chunk: appends it and hands every message text it completes to onText, in
  // order, as a view into the buffer (no copy). Returns how many frames were decoded; `corrupt`
  // tells the link must be closed.
  int receive(const std::vector<uint8_t>& chunk, const std::function<void(std::string_view)>& onText,
              bool& corrupt);
  // receive() as both socket links run it: logs a chunk that completed no frame or several under
  // the link's name ("base", "mini"), and a corrupt stream under its owner's class name. False
  // when the stream cannot be resynchronised: the owner must close the link.
  bool receiveLogged(const std::vector<uint8_t>& chunk, const std::function<void(std::string_view)>& onText,
                     const char* link, const char* owner);

  size_t size() const { return bytes.size() - start; }

 private:
  std::vector<uint8_t> bytes;
  size_t start = 0;  // bytes before it are consumed
};
