/*
 * Cuts a received body into pieces once, at construction, then hands them out in order. The typed
 * reads all go through readUTF, which alone moves the cursor, so callers must read fields in the
 * order they were written.
 */
#include "net/GMJsonMessageData.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

GMJsonMessageData::GMJsonMessageData(const std::string& body) : fields(split(body, '\x01')) {}

std::vector<std::string> GMJsonMessageData::split(const std::string& text, const std::string& separator) {
  if (separator.empty()) return {text};
  return split(text, separator[0]);
}

std::vector<std::string> GMJsonMessageData::split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(separator, start);
    if (at == std::string::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    // Skips just the one separator, so neighbours keep an empty piece between them: "a,,b" at ','
    // moves start 0, 2, 3 and gives "a", "" and "b".
    start = at + 1;
  }
}

int GMJsonMessageData::toInt(const std::string& text) {
  // atoi's reading, without its undefined overflow: out-of-range values stop at the int limits.
  long value = std::strtol(text.c_str(), nullptr, 10);
  // Matters where long is wider than int; elsewhere strtol has already stopped at the same limits.
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

double GMJsonMessageData::toDouble(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

std::string GMJsonMessageData::readUTF() {
  if (index >= fields.size()) return {};
  return fields[index++];
}

int GMJsonMessageData::readInt() { return toInt(readUTF()); }

double GMJsonMessageData::readDouble() { return toDouble(readUTF()); }

bool GMJsonMessageData::readBool() { return readInt() != 0; }

// Compares the text itself, so "0" reads as true here but false through readBool.
bool GMJsonMessageData::readBool2() { return readUTF() != "false"; }
