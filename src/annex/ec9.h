// EN 1999-1-1 (aluminium) part of a national annex.
//
// The record, its default sets and its "#EC9" section body are still to
// come; until then the record carries nothing, NAD files keep the section
// key without a body, and the reader passes over the section.
#pragma once

#include <cstdio>

struct EC9_Params {};

void EC9_Defaults(EC9_Params* params);
void EC9_Set_Variant(EC9_Params* params, int variant);
void EC9_Write(FILE* stream, const EC9_Params* params);
int EC9_Read(FILE* stream, EC9_Params* params);
