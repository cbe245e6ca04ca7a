// Equivalent T-stub in tension ("T-Stummelflansch", EN 1993-1-8 6.2.4):
// the model of the column flange, the end plate and the flange cleat in
// bending.  One record describes the flange plate, the bolts and one bolt
// row or group of rows with two or four bolts per row.  N, mm, N mm, N/mm².
//
// Caller's order: TStub_Init; fill plates, bolt, factors and options;
// TStub_Reset_Geometry; the row flags and distances; m from
// TStub_Distance_M; TStub_Check_Leff; TStub_Effective_Lengths; e_min and
// m_R into the record; TStub_Resistance.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "parts/bolt.h"
#include "parts/plate.h"
#include "parts/safety_factors.h"

inline constexpr int kTStub_Max_Rows = 20;
// Every group of two or more consecutive rows, and one more.
inline constexpr int kTStub_Max_Groups = kTStub_Max_Rows * (kTStub_Max_Rows - 1) / 2 + 1;

// Clears a record of column flange or end plate in bending but its group
// rows (`group_first` directly followed by `group_last`), which its init
// sets itself.
template <class Record>
void TStub_Clear_But_Group_Rows(Record* r) {
    unsigned char* bytes = reinterpret_cast<unsigned char*>(r);
    constexpr std::size_t rows = offsetof(Record, group_first);
    constexpr std::size_t after = offsetof(Record, group_last) + sizeof r->group_last;
    static_assert(offsetof(Record, group_last) == rows + sizeof r->group_first);
    std::memset(bytes, 0, rows);
    std::memset(bytes + after, 0, sizeof *r - after);
}

// Kinds of T-stub.
enum : int {
    kTStub_Column_Flange = 0,
    kTStub_End_Plate = 1,     // between the beam flanges
    kTStub_Extended_Part = 2  // extended part of the end plate; flange cleat
};

struct TStub {
    int n_sr;                // bolts per row, 2 or 4
    int n_b;                 // bolt rows, 1..20
    int single;              // 1 the row by itself; group: built from single rows
    int inner;               // 1 inner row, 0 end row
    int stiffener;           // 1 next to a stiffener / the beam's tension flange
    int stiffened_overhang;  // 1 the extended part is stiffened
    double e;                // bolt axis to flange edge (four bolts: w_3)
    double p;                // pitch of the rows
    double m;                // bolt axis to the T-stub web
    double m_2;              // bolt axis to the stiffener or beam flange
    double e_1;              // end distance; below 0.1 no free end
    double m_1;              // extended part: m_x
    double w_x;              // extended part: bolt spacing; 0.1 or less b_p - 2 e
    double b_p;              // width of the end plate
    double w;                // bolt spacing across the row (four bolts: w_2)
    double b_st;             // four bolts: width of the stiffener / beam flange
    double a_st;             // throat of the flange weld
    int four_bolt_method;    // 0 AIF 15059, 1 B. Schmidt, 2 Wagenknecht
    int lengths_given;       // 1 the two sums are input
    int check_mode;          // 0 no distance checks, 1 faults fail, 2 reported only
    double sum_l_eff_1;      // mode 1; -1 premises failed
    double sum_l_eff_2;      // mode 2; -1 premises failed
    Plate flange;            // t_f, l_f, material
    Plate stiffener_plate;   // four bolts: t_st, b_st (its length), material
    int backing;             // backing plate on the column flange
    double t_bp;
    Bolt bolt;
    int kind;                        // kTStub_Column_Flange ...
    int method;                      // Table 6.2: 0 standard, 1 alternative
    double t_2;                      // connected plate; 0.1 or less: t_f
    double t_w;                      // four bolts: web of the T-stub
    int ih2;                         // four bolts: 1 IH2, 0 IH4
    int weld_check_off;              // 1 no check of the flange welds
    int l_stub;                      // taken as an L-stub (lengths given or kind 2)
    int one_bolt;                    // only one bolt in the extended part
    double F_t_Ed[kTStub_Max_Rows];  // design tension per bolt and row
    int owner_option;
    int loads;                             // F_t_Ed given: check and load block
    int summary;                           // maximum utilisation and verdict at the end
    const Safety_Factors* safety_factors;  // gamma_M0, gamma_M2, gamma_M7
    double e_min;                          // stored by the caller
    double m_R;                            // m of the resistance, stored by the caller
    int ultimate;                          // 1 plastic moments with f_u / gamma_M2, k_2 = 1
    int weld_formula;                      // 1 f_vw,d, else f_1w,d
    // Results.
    int result_flags;  // bit 0 not determinable or check failed
    double F_T_Rd;
    double l_eff_R;
    double eta_F;  // B. Schmidt's weighting factor of the flange part
    double reserved;
    double U_max;  // -1 not determinable
};

int TStub_Init(TStub* t);
TStub* TStub_Reset_Geometry(TStub* t);

// m = 0.5 (b_f - t_w) - (w_s + e), or m_1 for kind 2, or the given m.
double TStub_Distance_M(int kind, double b_f, double t_w, double w_s, double e, double m_1,
                        double m_given, FILE* file, int level);
// Smallest edge distance; the narrower of two plates governs.
double TStub_Distance_Emin(int kind, double b_f, double b_other, double e, double e_1, FILE* file,
                           int level);
// Premises of the row patterns; normalises the record.  0 met, 1 not.
int TStub_Check_Leff(TStub* t, int kind, double d_p, FILE* file, int messages);
// Σl_eff,1 and Σl_eff,2 of the row or group.  keep_separate: a single row
// keeps l_eff,cp and l_eff,nc apart for the caller to combine.
void TStub_Effective_Lengths(TStub* t, int kind, double d_p, FILE* file, int level,
                             int keep_separate);
// Dimensions and parts of the T-stub; 0 valid, 1 not.
int TStub_Check_Dimensions(TStub* t, FILE* file, int messages, int stand_alone);

// F_T,Rd after Table 6.2 (four bolts per row after the chosen method), the
// weld check and, with loads, F_T,Ed <= F_T,Rd.  Returns bit 0 of the
// result flags.  component: a dimension fault returns 1 at once, and level
// 0 prints no resistance line.
int TStub_Resistance(TStub* t, FILE* file, int level, int component);

// Source of a method for four bolts per row (0 AIF 15059, 1 B. Schmidt,
// 2 Wagenknecht), as the print list names it after "nach ".
const char* TStub_Four_Bolt_Reference(int method);

// Closing block of a T-stub check with loads: the maximum utilisation
// (level 1 or more) and the verdict, then the pending EC 3 hint.
void TStub_Print_Summary(FILE* file, int level, double U_max, bool failed);

// Note printed before a T-stub with four bolts per row.  connection: 0 IH4,
// 1 IH2, above 1 none.
void TStub_Print_Four_Bolt_Note(int method, int connection, FILE* file, int level);
