#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The platform log: printf-style lines, written to stderr, and readable by tests.
// Safe to call from any thread (the socket and HTTP workers log too).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// While alive, collects every logged line (without the trailing newline) for a test to read.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> lines() const;
  bool contains(const std::string& text) const;  // some line holds text
  void clear();

 private:
  friend void log(const char*, ...);
  void add(std::string line);
  struct State;
  State* state_;
};

// Lines are echoed to stderr unless silenced (the tests keep their output short).
void setLogEcho(bool echo);
// Whether a logged line would go anywhere (echoed or captured): costly lines can be skipped.
bool logWanted();

}  // namespace engine
