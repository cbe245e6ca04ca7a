// EN 1999-1-1 (aluminium) part of a national annex: nothing to keep yet.
#include "annex/ec9.h"

void EC9_Defaults(EC9_Params*) {}
void EC9_Set_Variant(EC9_Params*, int) {}
void EC9_Write(FILE*, const EC9_Params*) {}
int EC9_Read(FILE*, EC9_Params*) {
    return 0;
}
