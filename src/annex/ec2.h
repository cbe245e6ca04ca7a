// EN 1992-1-1 (concrete) part of a national annex.
//
// The record, its default sets and its "#EC2" section body are still to
// come; until then the record carries nothing, NAD files keep the section
// key without a body, and the reader passes over the section.
#pragma once

#include <cstdio>

struct EC2_Params {};

void EC2_Defaults(EC2_Params* params);
void EC2_Set_Variant(EC2_Params* params, int variant);
void EC2_Write(FILE* stream, const EC2_Params* params);
int EC2_Read(FILE* stream, EC2_Params* params);
