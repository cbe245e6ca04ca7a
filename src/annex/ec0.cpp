// EN 1990 (basis of design) part of a national annex: nothing to keep yet.
#include "annex/ec0.h"

void EC0_Defaults(EC0_Params*) {}
void EC0_Write(FILE*, const EC0_Params*) {}
int EC0_Read(FILE*, EC0_Params*, int) {
    return 0;
}
