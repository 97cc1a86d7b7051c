/*
 * Creates the key through the shared button helper; its value starts at 0.
 */
#include "mini/GMButtonNumberTaiXiu.h"

GMButtonNumberTaiXiu* GMButtonNumberTaiXiu::create() { return createButton<GMButtonNumberTaiXiu>(); }
