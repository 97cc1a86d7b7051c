#pragma once

#include <string>

// One SMS top-up offer as the server lists it.
struct GMPay2SMSData {
  std::string network;  // holds "VIETTEL", "VINA" or "MOBI"
  std::string smsText;
  int price = 0;   // what the SMS costs, VND
  int amount = 0;  // the main currency credited
  std::string destination;
  int trailing = 0;  // the server's own
};
