// EN 1995-1-1 (timber) part of a national annex: nothing to keep yet.
#include "annex/ec5.h"

void EC5_Defaults(EC5_Params*) {}
void EC5_Set_Variant(EC5_Params*, int) {}
void EC5_Write(FILE*, const EC5_Params*) {}
int EC5_Read(FILE*, EC5_Params*, int) {
    return 0;
}
