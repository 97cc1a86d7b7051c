#pragma once

#include <string>
#include <vector>

// A read cursor over a received body: its fields (split at 0x01, empty pieces kept) taken in
// order. Reading past the last field never fails: texts come back empty, numbers 0, readBool
// false and readBool2 true.
class GMJsonMessageData {
 public:
  explicit GMJsonMessageData(const std::string& body);

  std::string readUTF();
  int readInt();
  double readDouble();
  bool readBool();
  bool readBool2();  // the "true"/"false" fields: true unless exactly "false"
  size_t size() const { return fields.size(); }

  // The decodings of one field, as C's atoi (clamped to int) and strtod read it.
  static int toInt(const std::string& text);
  static double toDouble(const std::string& text);
  // n separators give n + 1 pieces; an empty text gives one empty piece.
  static std::vector<std::string> split(const std::string& text, char separator);
  // The same at the first character of `separator` (the separators are kept as texts); an empty
  // separator gives the text whole.
  static std::vector<std::string> split(const std::string& text, const std::string& separator);

 private:
  std::vector<std::string> fields;
  size_t index = 0;
};
