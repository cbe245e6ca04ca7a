// Width-to-thickness limits of plate parts for the cross-section classes:
// EN 1993-1-1 Table 5.2 with k_sigma of EN 1993-1-5 Tables 4.1 and 4.2,
// EN 1999-1-1 6.1.4 with the beta limits of its Table 6.2, and DIN 18800.
// Stresses and strengths in N/mm², compression negative.
#pragma once

#include <cstdint>

struct Current_Section;

// Design rule (low 16 bits of the rule word).  Any other value takes epsilon
// as EN 1993-1-1 and everything else as DIN 18800.
inline constexpr int32_t PLATE_RULE_DIN18800 = 0;
inline constexpr int32_t PLATE_RULE_EN1993 = 1;
inline constexpr int32_t PLATE_RULE_EN1999 = 2;

// Flags.
inline constexpr int32_t PLATE_FLAG_EPS_SIGMA = 0x1;       // EN 1993: class-3 factor eps_sigma
inline constexpr int32_t PLATE_FLAG_NO_GRADIENT = 0x2;     // alpha stays 1 for negative psi
inline constexpr int32_t PLATE_FLAG_EPS_FACTOR = 0x4;      // multiply epsilon by the given factor
inline constexpr int32_t PLATE_FLAG_ALU_CLASS_B = 0x1000;  // aluminium buckling class B
inline constexpr int32_t PLATE_FLAG_WELDED = 0x2000;       // welded part

// EN 1993-1-1 Table 5.2 where both c/t classifications of the system read
// it alike (this one and Check_Part_Class of the part records), times
// epsilon; class 1 or 2.  Internal part in compression and bending with
// the compressed share alpha of its width: 396/(13 alpha - 1), 456/(13
// alpha - 1) above alpha = 0.5, else 36/alpha, 41.5/alpha.
double Internal_Part_Limit(int cls, double alpha, double eps);
// Class 3 of an internal part in compression and bending with the stress
// ratio psi, EN 1993-1-1 Table 5.2: 42/(0.67 + 0.33 psi) for psi > -1,
// 62 (1 - psi) sqrt(-psi) for psi <= -1; times eps.  The one reading of
// both c/t classifications.
double Internal_Part_Class3_Limit(double psi, double eps);
// Outstand: 9/alpha, 10/alpha with the free edge compressed, 9/alpha^1.5,
// 10/alpha^1.5 with the free edge on the tension side.
double Outstand_Limit(int cls, double alpha, bool tip_in_tension, double eps);
// k_sigma of an outstand, EN 1993-1-5 Table 4.2: free edge compressed
// 0.57 - 0.21 psi + 0.07 psi²; free edge in tension, psi < 0: 1.7 - 5 psi
// + 17.1 psi².
double Outstand_K_Sigma(double psi, bool tip_in_tension);

struct Plate_Limits_Request {
    int32_t rule;
    int32_t flags;
    int32_t kind;  // Part_Support_Kind: 0, 1 outstand, 2 internal, -1 unclassified, -2 none
    double f_y;
    double E;
    double f_d;
    double sigma_a;  // at the part's start
    double sigma_b;  // at the part's end
    double unused;
    double eps_factor;
};

// Eight values in this order.
struct Plate_Limits {
    double eps;
    double eps_sigma;
    double alpha;  // compressed fraction used by the limits
    double psi;
    double k_sigma;
    double limit[3];  // c/t limits of classes 1, 2 and 3; 0 where the rule gives none
};

struct Parts_Plate_Request {
    int32_t rule;
    int32_t flags;
    double f_y;
    double E;
    double f_d;
    double eps_factor;
    const Current_Section* parts;  // null: the current section
};

// 15 values: 0-2 outstand ratios of classes 1-3, 3-5 internal and
// unclassified parts, 6-8 all parts, 9 and 10 always 0, 11 greatest squared
// class-3 ratio (flag 1), 12 and 13 epsilon of the parts that set values 6
// and 7, 14 eps_sigma of the part that set value 8.
struct Parts_Plate_Result {
    double value[15];
};

// 0 when the request is null, else 1.  Out (when given) is first set to
// (1, 1, 1, 1, 0, 0, 0, 0).
int32_t Plate_Buckling_Factor_Check(const Plate_Limits_Request* request, Plate_Limits* out);

// The greatest ratios c/t / limit over the parts of a section (the
// request's part table, or the current section): kinds and edge stresses of
// the last stress calculation of the current section, c/t from the table.
// 0 when the result is null (nothing written) or the request is null
// (result all 0), else 1.
int32_t Parts_Plate_Buckling_Check(const Parts_Plate_Request* request, Parts_Plate_Result* result);

// One plate part as the check reads it.
struct Plate_Part_Stresses {
    int32_t kind;  // -2 skips the part
    double c_t;    // c/t ratio of the part table
    double sigma_start, sigma_end;
};

// The greatest ratios c/t / limit over parts delivered by a reader (part
// index -> kind, c/t and edge stresses).  0 when the result is null (nothing
// written) or the request is null (result all 0), else 1.
int32_t Parts_Plate_Buckling_Collect(const Parts_Plate_Request* request, int part_count,
                                     Plate_Part_Stresses (*read_part)(int, const void*),
                                     const void* context, Parts_Plate_Result* result);
