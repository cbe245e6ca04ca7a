// Must not compile: a print-list line whose conversion does not match its
// value (%d given a double); OLI_Printf checks its code page 850 format.
#include <cstdio>

#include "platform/cp850.h"
#include "printlist/oli_stream.h"
int Line(FILE* file) {
    return OLI_Printf(file, "%sM╬\\Ed╬r = %d kNm\n"_cp, "", 1.5);
}
