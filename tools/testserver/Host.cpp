/*
 * Runs the io context on its own thread until destruction stops and joins it.
 */
#include "tools/testserver/Host.h"

namespace testserver {

Host::Host() : work_(io_.get_executor()), thread_([this] { io_.run(); }) {}

Host::~Host() {
  work_.reset();
  io_.stop();
  thread_.join();
}

}  // namespace testserver
