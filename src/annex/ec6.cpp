// EN 1996-1-1 (masonry) part of a national annex: nothing to keep yet.
#include "annex/ec6.h"

void EC6_Defaults(EC6_Params*) {}
void EC6_Set_Variant(EC6_Params*, int) {}
void EC6_Write(FILE*, const EC6_Params*) {}
int EC6_Read(FILE*, EC6_Params*) {
    return 0;
}
