/*
 * Defines both shared ids once, so every includer sees the same values.
 */
#include "casino/baccarat/Params.h"

namespace baccarat {

double Params::lMyId = -1;
double Params::lHostId = -1;

}  // namespace baccarat
