// Must not compile: "≤" has no byte in code page 850.
#include "platform/cp850.h"
const char* text = "a ≤ b"_cp;
