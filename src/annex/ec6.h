// EN 1996-1-1 (masonry) part of a national annex.
//
// The record, its default sets and its "#EC6" section body are still to
// come; until then the record carries nothing, NAD files keep the section
// key without a body, and the reader passes over the section.
#pragma once

#include <cstdio>

struct EC6_Params {};

void EC6_Defaults(EC6_Params* params);
void EC6_Set_Variant(EC6_Params* params, int variant);
void EC6_Write(FILE* stream, const EC6_Params* params);
int EC6_Read(FILE* stream, EC6_Params* params);
