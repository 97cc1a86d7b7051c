/*
 * Formats each line once, then hands it to stderr and to the live LogCapture objects. Captures
 * enter a global list when built and leave it when destroyed. g_mutex guards that list and the
 * echo flag, while each capture's own mutex guards its lines; log takes the global one first, then
 * the capture's.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {

struct LogCapture::State {
  mutable std::mutex mutex;
  std::vector<std::string> lines;
};

namespace {
std::mutex g_mutex;
std::vector<LogCapture*> g_captures;
bool g_echo = true;
}  // namespace

void setLogEcho(bool echo) {
  std::lock_guard lock(g_mutex);
  g_echo = echo;
}

bool logWanted() {
  std::lock_guard lock(g_mutex);
  return g_echo || !g_captures.empty();
}

void log(const char* format, ...) {
  char stack[1024];
  va_list args;
  va_start(args, format);
  va_list copy;
  // The first vsnprintf uses up args, so a second pass for a long line needs its own copy.
  va_copy(copy, args);
  int n = std::vsnprintf(stack, sizeof stack, format, args);
  va_end(args);
  std::string line;
  if (n < 0) {
    line = format;
  } else if (static_cast<size_t>(n) < sizeof stack) {
    line.assign(stack, static_cast<size_t>(n));
  } else {
    // One extra byte holds the terminator vsnprintf writes, and is cut off afterwards. A line of
    // 1023 characters still fits the stack buffer; 1024 comes here.
    line.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(line.data(), line.size(), format, copy);
    line.resize(static_cast<size_t>(n));
  }
  va_end(copy);
  while (!line.empty() && line.back() == '\n') line.pop_back();

  // Held until the captures have the line, so a capture being destroyed waits in its destructor
  // instead of vanishing mid-loop.
  std::lock_guard lock(g_mutex);
  if (g_echo) std::fprintf(stderr, "%s\n", line.c_str());
  for (LogCapture* capture : g_captures) capture->add(line);
}

LogCapture::LogCapture() : state_(new State) {
  std::lock_guard lock(g_mutex);
  g_captures.push_back(this);
}

LogCapture::~LogCapture() {
  {
    std::lock_guard lock(g_mutex);
    std::erase(g_captures, this);
  }
  delete state_;
}

void LogCapture::add(std::string line) {
  std::lock_guard lock(state_->mutex);
  state_->lines.push_back(std::move(line));
}

std::vector<std::string> LogCapture::lines() const {
  std::lock_guard lock(state_->mutex);
  return state_->lines;
}

bool LogCapture::contains(const std::string& text) const {
  std::lock_guard lock(state_->mutex);
  for (const auto& line : state_->lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

void LogCapture::clear() {
  std::lock_guard lock(state_->mutex);
  state_->lines.clear();
}

}  // namespace engine
