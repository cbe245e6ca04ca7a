// EN 1993 (steel) part of a national annex: the partial factors and the few
// further parameters that a national annex fixes for EN 1993-1-1, -1-2, -1-5,
// -1-8, -1-9 and EN 1993-6.  Every check of the joint design takes its
// partial factors from the EC3_Params of the active annex (NAD_Get_EC3).
#pragma once

#include <cstdint>
#include <cstdio>

// EN 1993-1-1 and EN 1993-1-2 values.
struct EC3_1_Params {
    int32_t version;      // body version last read (0: no body, or no version read)
    double gamma_M0;      // 6.1(1) resistance of cross-sections
    double gamma_M1;      // 6.1(1) member instability
    double gamma_M2;      // 6.1(1) fracture in tension; bolts, welds, plates in bearing
    double gamma_M0_acc;  // gamma_M0 in accidental situations
    double gamma_M1_acc;
    double gamma_M2_acc;
    int32_t chi_LT_mod;  // 6.3.2.2(2): f modifies chi_LT also in the general case
    double gamma_M_fi;   // EN 1993-1-2 2.3(1)
    double lambda_LT0;   // 6.3.2.3(1), Eq. (6.57)
    double beta;         // 6.3.2.3(1), Eq. (6.57)
    int32_t f_given;     // 6.3.2.3(2): f is given instead of computed
    double f;
    int32_t kc_from_table;  // 6.3.2.3(2): kc from Table 6.6
    double kc;
    double e0_elastic[5];  // 5.3.2(3)b): e0/L = 1/value, curves a0, a, b, c, d
    double e0_plastic[5];
};

// EN 1993-1-8, -1-5, -1-9 and EN 1993-6 values.
struct EC3_8_Params {
    int32_t version;         // body version last read (0: no complete body read)
    double gamma_M3;         // EN 1993-1-8 2.2(2): slip resistance, category C (ULS)
    double gamma_M4;         // injection bolts
    double gamma_M5;         // joints of hollow sections in lattice girders
    double gamma_M6_ser;     // pins at SLS
    double gamma_M7;         // preload of high-strength bolts
    double gamma_M3_ser;     // slip resistance, category B (SLS)
    int32_t shear_lag_note;  // EN 1993-1-5 3.1(1): note 2 or 3
    double eta;              // EN 1993-1-5 5.1(2)
    double gamma_Mf_dt_low;  // EN 1993-1-9 3(7): damage tolerant, low consequence
    double gamma_Mf_sl_low;  // safe life, low consequence
    double gamma_Mf_dt_high;
    double gamma_Mf_sl_high;
    double gamma_M_ser;  // EN 1993-6 7.5(1)
};

struct EC3_Params {
    int32_t variant;  // annex variant, 0 = standard rules
    EC3_1_Params ec3_1;
    EC3_8_Params ec3_8;
};

// Default set 0 (EN recommended values) and default set 1 (German national
// annex).  Each does nothing for a null record.
void EC3_Defaults(EC3_Params* params);
void EC3_Defaults_Variant1(EC3_Params* params);
void EC3_1_Defaults(EC3_1_Params* p);
void EC3_1_Defaults_Variant1(EC3_1_Params* p);
void EC3_8_Defaults(EC3_8_Params* p);
void EC3_8_Defaults_Variant1(EC3_8_Params* p);
// Operations without arguments of the three record modules; each returns 0.
int EC3_No_Op();
int EC3_1_No_Op();
int EC3_8_No_Op();

void EC3_Set_Variant(EC3_Params* params, int variant);

// The "#EC3" section body of a NAD file.  Mode 1 reads the NAD-file layout,
// mode 0 the layouts of the older annex list.  Nothing for a null argument.
// EC3_Read: 0 when the blocks it found were read whole (a block not found
// keeps its defaults), 1 when a block stopped early.
void EC3_Write(FILE* stream, const EC3_Params* params);
[[nodiscard]] int EC3_Read(FILE* stream, EC3_Params* params, int mode);
void EC3_1_Write(FILE* stream, const EC3_1_Params* p);
void EC3_8_Write(FILE* stream, const EC3_8_Params* p);
// 0 when the fields of the body's version were read, 1 when reading stopped early.
[[nodiscard]] int EC3_1_Read(FILE* stream, EC3_1_Params* p);
[[nodiscard]] int EC3_8_Read(FILE* stream, EC3_8_Params* p);

// 0 when every value of the record is finite and every partial factor lies
// between 1.0 and 2.0 (eta of EN 1993-1-5 between 1.0 and 1.2, the switches
// in their choices); otherwise 1 after the first value that is not is said
// as a read fault of the section, with its key and value.
[[nodiscard]] int EC3_Check_Values(const EC3_Params* params, const char* section);

// Nonzero when the records differ (reals within 0.0001).
int EC3_Compare(const EC3_Params* a, const EC3_Params* b);
int EC3_1_Compare(const EC3_1_Params* a, const EC3_1_Params* b);
int EC3_8_Compare(const EC3_8_Params* a, const EC3_8_Params* b);

// Copy every value field but the version numbers (EC3_Copy: nor the variant).
void EC3_Copy(EC3_Params* target, const EC3_Params* source);
void EC3_1_Copy(EC3_1_Params* target, const EC3_1_Params* source);
void EC3_8_Copy(EC3_8_Params* target, const EC3_8_Params* source);
