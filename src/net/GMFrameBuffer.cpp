/*
 * Builds outgoing frames and cuts received bytes, which may arrive in chunks of any size, back
 * into texts. append adds a chunk, and next reads one frame at start and moves start past it.
 * Received frames begin with the four length bytes, while buildFrame writes a 0x01 byte ahead of
 * them. After a corrupt frame the buffer is emptied, since the next frame's beginning is unknown,
 * and receiveLogged returns false so that its caller closes the link.
 */
#include "net/GMFrameBuffer.h"

#include "engine/base/Log.h"

namespace {

void putU16(std::string& out, size_t value) {
  out += static_cast<char>((value >> 8) & 0xFF);
  out += static_cast<char>(value & 0xFF);
}

uint16_t getU16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

int32_t getI32(const uint8_t* p) {
  // Put together unsigned, so a set top bit comes out as a negative length, which next rejects.
  uint32_t u = (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
  return static_cast<int32_t>(u);
}

}  // namespace

std::string GMFrameBuffer::buildFrame(const std::string& text) {
  // Texts past 65,535 bytes cannot be framed; they are far over the send limit anyway, so the
  // length written is the true one and the socket refuses the frame.
  const size_t payload = 2 + 4 + 2 + text.size();
  std::string out;
  out.reserve(1 + 4 + payload);
  // The text "hi" gives payload 10 and 15 bytes in all: 01, 00 00 00 0A, 00 04, json, 00 02, hi.
  out += '\x01';
  out += static_cast<char>((payload >> 24) & 0xFF);
  out += static_cast<char>((payload >> 16) & 0xFF);
  out += static_cast<char>((payload >> 8) & 0xFF);
  out += static_cast<char>(payload & 0xFF);
  putU16(out, 4);
  out += "json";
  putU16(out, text.size());
  out += text;
  return out;
}

void GMFrameBuffer::append(const uint8_t* data, size_t size) {
  // Frames taken since the last chunk leave a consumed prefix: drop it once per chunk.
  if (start > 0) {
    bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(start));
    start = 0;
  }
  bytes.insert(bytes.end(), data, data + size);
}

void GMFrameBuffer::clear() {
  bytes.clear();
  start = 0;
}

GMFrameBuffer::Result GMFrameBuffer::next(std::string& text) {
  std::string_view view;
  const Result result = next(view);
  if (result == Result::Frame) {
    text.assign(view);
    // The text is a copy here, so a used-up buffer can be emptied at once; the view overload must
    // keep the bytes.
    if (start == bytes.size()) clear();
  }
  return result;
}

GMFrameBuffer::Result GMFrameBuffer::next(std::string_view& text) {
  const size_t n = size();
  if (n <= 3) return Result::Incomplete;
  const uint8_t* p = bytes.data() + start;
  const int32_t length = getI32(p);
  // Tested before waiting for the rest, or a bad length would hold the link waiting for bytes that
  // may not come.
  if (length < 0 || length > kMaxFrameLength) {
    clear();
    return Result::Corrupt;
  }
  const size_t frame = 4 + static_cast<size_t>(length);
  // start has not moved, so the next call reads the same frame again with more bytes.
  if (frame > n) return Result::Incomplete;
  // Both texts with their lengths must lie inside the frame.
  if (length < 2) {
    clear();
    return Result::Corrupt;
  }
  const size_t typeLength = getU16(p + 4);
  // Six bytes precede the type and two follow it for the text length. With length 10 and a 4-byte
  // type, 12 fits in the frame of 14. The type itself is not compared.
  if (6 + typeLength + 2 > frame) {
    clear();
    return Result::Corrupt;
  }
  const size_t textLength = getU16(p + 6 + typeLength);
  const size_t textStart = 8 + typeLength;
  if (textStart + textLength > frame) {
    clear();
    return Result::Corrupt;
  }
  text = std::string_view(reinterpret_cast<const char*>(p + textStart), textLength);
  // The bytes stay until the next append drops them, so the view outlives this call.
  start += frame;
  return Result::Frame;
}

int GMFrameBuffer::receive(const std::vector<uint8_t>& chunk, const std::function<void(std::string_view)>& onText,
                           bool& corrupt) {
  append(chunk);
  corrupt = false;
  int frames = 0;
  std::string_view text;
  for (;;) {
    Result result = next(text);
    if (result == Result::Incomplete) break;
    if (result == Result::Corrupt) {
      corrupt = true;
      break;
    }
    ++frames;
    // The view points into this buffer: the callback must copy what it keeps and must not append
    // here. Texts ahead of a corrupt frame have already been delivered.
    onText(text);
  }
  return frames;
}

bool GMFrameBuffer::receiveLogged(const std::vector<uint8_t>& chunk,
                                  const std::function<void(std::string_view)>& onText, const char* link,
                                  const char* owner) {
  bool corrupt = false;
  int frames = receive(chunk, onText, corrupt);
  if (corrupt) {
    engine::log("%s::OnReceiverGMData::corrupt frame, closing the link", owner);
    return false;
  }
  // A chunk ending inside a frame gives no text, but its bytes wait for the next chunk, so the
  // result is still true.
  if (frames == 0)
    engine::log("++++++++++++++++++++++++++ %s +++ receiver data lost", link);
  else if (frames > 1)
    engine::log("++++++++++++++++++++++++++ %s +++ receiver data multi :: %d", link, frames);
  return true;
}
