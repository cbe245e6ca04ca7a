// Must compile: the control case of outside_code_page.cxx.
#include "foundation/cp850.h"
const char* text = "a ü b ╬ «»"_cp;
