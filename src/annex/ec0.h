// EN 1990 (basis of design) part of a national annex.
//
// The record, its default sets and its "#EC0" section body are still to
// come; until then the record carries nothing, NAD files keep the section
// key without a body, and the reader passes over the section.
#pragma once

#include <cstdio>

struct EC0_Params {};

void EC0_Defaults(EC0_Params* params);
void EC0_Write(FILE* stream, const EC0_Params* params);
int EC0_Read(FILE* stream, EC0_Params* params, int mode);
