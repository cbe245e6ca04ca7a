// EN 1995-1-1 (timber) part of a national annex.
//
// The record, its default sets and its "#EC5" section body are still to
// come; until then the record carries nothing, NAD files keep the section
// key without a body, and the reader passes over the section.
#pragma once

#include <cstdio>

struct EC5_Params {};

void EC5_Defaults(EC5_Params* params);
void EC5_Set_Variant(EC5_Params* params, int variant);
void EC5_Write(FILE* stream, const EC5_Params* params);
int EC5_Read(FILE* stream, EC5_Params* params, int mode);
