/*
 * Defines the two shared ids, both starting at -1.
 */
#include "casino/xocdia/Params.h"

namespace xocdia {

double Params::myUserId = -1;
double Params::lHostId = -1;

}  // namespace xocdia
