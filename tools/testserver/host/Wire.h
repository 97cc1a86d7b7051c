#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The server side of the game link's frames and envelopes.
namespace testserver::wire {

// One message value: command id, status (written when present) and the body fields joined by
// 0x01, after 0x04.
std::string value(const std::string& cmd, std::optional<int> status, const std::vector<std::string>& fields);
// A whole number as the client writes it ("%.0f").
std::string number(double v);
// The same with a dot between thousands ("1.500.000"), as a player reads money.
std::string dotted(double v);
// {"r":[{"v":...},...]} with the values escaped as JSON requires (separators as \u0001 ...).
std::string envelope(const std::vector<std::string>& values);
// A server-to-client frame: int32 length, the type text and the message text with uint16 lengths.
std::string serverFrame(const std::string& text, const std::string& type = "json");

// Takes the complete client frames (0x01, int32 N, "json", text) from the front of buffer and
// returns their message texts. Bytes that cannot start a client frame set `corrupt`.
std::vector<std::string> takeClientFrames(std::string& buffer, bool& corrupt);
// The values of a client envelope. The client writes the separators raw, so this reads its JSON
// leniently: only the quotation mark and backslash escapes (and \uXXXX) are decoded.
std::optional<std::vector<std::string>> parseClientEnvelope(const std::string& json);

// A value split into its command id and fields (header status ignored).
struct Message {
  std::string cmd;
  std::vector<std::string> fields;
  std::string value;
};
Message parseValue(const std::string& value);

}  // namespace testserver::wire
