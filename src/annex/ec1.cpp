// EN 1991 part of a national annex: nothing to keep yet.
#include "annex/ec1.h"

int EC1_Read_Table_Definitions(EC1_Params*) {
    return 0;
}
void EC1_Defaults(EC1_Params*) {}
int EC1_Load(int, const char*, EC1_Params*) {
    return 0;
}
void EC1_Set_Variant(EC1_Params*, int) {}
