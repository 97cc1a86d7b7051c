#pragma once

#include <string>

// A server address: a login host (game id unused) or a game's own server.
struct GMSerVerLoginHttp {
  std::string host;
  int port = 0;
  int idGame = 0;
};
