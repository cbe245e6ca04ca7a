// Must compile: the control case of outside_code_page.cxx.
#include "platform/cp850.h"
const char* text = "a ü b ╬ «»"_cp;
