// EN 1999-1-1 (aluminium structures) part of a national annex: the partial
// factors of 6.1.3 for cross-sections and members, the constant C of
// 6.2(5) and the partial factors of 8.1.1 for connections.  The joint design
// takes gamma_M0 and gamma_M1 of the active annex (NAD_Get_EC9) for its
// aluminium safety factors.
//
// "#EC9" section body of a NAD file (version 4):
//     " 4"  " <variant>"
//     " M0 M1 M2 Mp Mw Ms,ser Ms,ult Ma Mp,ser"  " C"
#pragma once

#include <cstdint>
#include <cstdio>

// Version of the section body written by this program.
inline constexpr int EC9_Body_Version = 4;

struct EC9_Params {
    int32_t variant;      // annex variant
    int32_t version;      // body version last read
    double gamma_M0;      // 6.1.3(1) resistance of cross-sections
    double gamma_M1;      // 6.1.3(1) resistance of members to instability
    double gamma_M2;      // 6.1.3(1) resistance of cross-sections in tension to fracture
    double gamma_Mp;      // 8.1.1(2) pin connections
    double gamma_Mw;      // welded connections
    double gamma_Ms_ser;  // slip resistance at the serviceability limit state
    double gamma_Ms_ult;  // slip resistance at the ultimate limit state
    double gamma_Ma;      // adhesive bonded connections
    double gamma_Mp_ser;  // pins at the serviceability limit state
    double C;             // 6.2(5) constant C of Eq. (6.15)
};

// Default set 0 (the recommended values) and 1 (the same values for the
// annex variant 1).  Nothing for a null record; the record.
EC9_Params* EC9_Defaults(EC9_Params* params);
EC9_Params* EC9_Defaults_Variant1(EC9_Params* params);
void EC9_Set_Variant(EC9_Params* params, int variant);
// The section body; nothing when either is null.  0, or the negative result
// of the write that failed.
int EC9_Write(FILE* stream, const EC9_Params* params);
// Reads a body of any version up to 4; fields it lacks, and those after the
// first that cannot be read, keep their defaults.  0 when either is null,
// else 1.
int EC9_Read(FILE* stream, EC9_Params* params);
// 0 when every value is finite and in its range; otherwise 1 after the
// first that is not is said as a read fault of the section with its key and
// value.  The ranges: the partial factors of 6.1.3 and 8.1.1 between 1.0
// and 2.0 (a factor below 1 raises a resistance above its characteristic
// value; recommended 1.0 to 1.25), gamma_Ma of adhesive bonded connections
// between 1.0 and 5.0 (recommended 3.0); C of 6.2.1(5) between 1.0 and 1.2
// (recommended 1.2; above it the criterion of Eq. (6.15) would be looser
// than the recommendation).
[[nodiscard]] int EC9_Check_Values(const EC9_Params* params, const char* section);
// 1 when both exist and agree (reals within 0.0001, the version not compared).
int EC9_Equal(const EC9_Params* a, const EC9_Params* b);
// Variant and values, not the version; nothing when either is null.
void EC9_Copy(EC9_Params* target, const EC9_Params* source);

// Which rows the page and the print show: cross-sections, the fracture in
// tension and the connections.
extern int EC9_Show_Sections;
extern int EC9_Show_Fracture;
extern int EC9_Show_Connections;
// Sets the three from the application registry (all three without detail).
void EC9_Select_Sections();
// The EN 1999-1-1 table of the active annex; nothing without a stream.
void EC9_Print(FILE* stream);

// Editor page: rebuilds the page of the record (its rows by
// NAD_Page_Frame_Row), fields editable when `editable` is nonzero; the
// status of NAD_Page_Update.
int EC9_Edit_Sheet(int area, EC9_Params* params, int editable);
