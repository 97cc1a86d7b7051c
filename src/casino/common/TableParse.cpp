/*
 * Reads the shared bodies; the order of the read calls is the order of the fields in the message
 * and must not change.
 */
#include "casino/common/TableParse.h"

namespace casino::parse {

Bet bet(const std::string& body, int doorCount) {
  GMJsonMessageData d(body);
  Bet b;
  b.userId = d.readDouble();
  b.amount = d.readDouble();
  b.door = d.readInt();
  // With six doors, 6 and -2 both become -1.
  if (b.door < 0 || b.door >= doorCount) b.door = -1;
  return b;
}

Cancel cancel(const std::string& body) {
  GMJsonMessageData d(body);
  Cancel c;
  c.userId = d.readDouble();
  c.kind = d.readInt();
  return c;
}

Leave leave(const std::string& body) {
  GMJsonMessageData d(body);
  Leave l;
  l.userId = d.readDouble();
  l.nextHostId = d.readDouble();
  return l;
}

}  // namespace casino::parse
