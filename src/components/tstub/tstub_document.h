// The T-stub as the stand-alone check of one T-stub keeps it: copy, text
// format, preparation before a computation, the L-stub test and the input
// block; and the document of that check as far as the T-stubs read it.
#pragma once

#include <cstdio>

#include "components/tstub/tstub.h"
#include "components/tstub/tstub_compression.h"
#include "parts/safety_factors.h"

inline constexpr int kTStub_File_Version = 8;
inline constexpr int kTStub_Geometry_Version = 5;

// The stand-alone check's document: it begins with its partial factors.
struct TStub_Check_Document {
    Safety_Factors factors;
    int owner_option;
    int loads_option;  // 1: the forces are given and checked
    TStub tstub;
    TStub_Compression compression;
};

// The target gets TStub_Init's values, then the input of the source (none:
// stays initialised); the sums of the effective lengths become 0.
void TStub_Copy(const TStub* source, TStub* target);
// 1 for a null argument or a failed write, else 0.
[[nodiscard]] int TStub_Write(FILE* file, const TStub* t);
// 1 for a null argument, an incomplete group, a newer, negative or
// overflowing version, a row count outside 1 to 20 or a failing part
// reader; else 0.  A failed read says what was wrong and leaves the record
// as it was.
[[nodiscard]] int TStub_Read(FILE* file, TStub* t);
TStub_Check_Document* TStub_Prepare(TStub_Check_Document* document);
TStub_Check_Document* TStub_Compression_Prepare(TStub_Check_Document* document);
// 1 when the T-stub is computed as an L-stub.
int TStub_Option_Set(const TStub* t);
void TStub_Print_Input(const TStub* t, FILE* file, int design);
