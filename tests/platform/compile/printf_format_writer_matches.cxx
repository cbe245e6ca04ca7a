// Must compile: the control case of writer_mismatch.cxx.
#include <cstdio>

#include "platform/cp850.h"
#include "printlist/oli_stream.h"
int Line(FILE* file) {
    return OLI_Printf(file, "%sM╬\\Ed╬r = %.2lf kNm\n"_cp, "", 1.5);
}
