// EN 1996-1-1 (masonry) part of a national annex: the partial factors
// gamma_M of masonry.
#pragma once

#include <cstdint>
#include <cstdio>

struct EC6_Params {
    int32_t variant;     // annex variant
    double gamma_M;      // 2.4.3(1) ULS, persistent and transient situation
    double gamma_M_acc;  // 2.4.3 accidental situation
    double gamma_M_eq;   // 2.4.3 seismic situation
    double gamma_M_ser;  // 2.4.4 serviceability limit state
};

// Recommended values, and the set of the German annex; each returns the
// record and does nothing for a null record.
EC6_Params* EC6_Defaults(EC6_Params* params);
EC6_Params* EC6_Defaults_Variant1(EC6_Params* params);
void EC6_Set_Variant(int32_t* variant_field, int variant);
// The "#EC6" section body; the result of the last print.
int EC6_Write(FILE* stream, const EC6_Params* params);
// Clears the record, then reads a body (a damaged body leaves 0 in what it
// did not reach).
void EC6_Read(FILE* stream, EC6_Params* params);
// 1 when both exist with the same variant and factors within 0.0001.
int EC6_Equal(const EC6_Params* a, const EC6_Params* b);
void EC6_Copy(EC6_Params* target, const EC6_Params* source);

// Shown rows of page and print: the ultimate-limit-state rows, and among them
// the accidental and seismic rows; set from the application registry.
extern int EC6_Show_Ultimate;
extern int EC6_Show_Accidental;
void EC6_Select_Rows();
// The EN 1996-1-1 table of the active annex under the title; nothing without
// a stream.
void EC6_Print(FILE* stream);

// Editor page: rebuilds the page of the record (its rows by
// NAD_Page_Frame_Row), fields editable when `editable` is nonzero; the
// status of NAD_Page_Update.
int EC6_Edit_Sheet(int area, EC6_Params* params, int editable);
