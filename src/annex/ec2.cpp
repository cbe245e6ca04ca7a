// EN 1992-1-1 (concrete) part of a national annex: nothing to keep yet.
#include "annex/ec2.h"

void EC2_Defaults(EC2_Params*) {}
void EC2_Set_Variant(EC2_Params*, int) {}
void EC2_Write(FILE*, const EC2_Params*) {}
int EC2_Read(FILE*, EC2_Params*) {
    return 0;
}
