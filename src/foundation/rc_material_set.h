// Reinforced-concrete material set: the concretes and reinforcing steels of
// a reinforced-concrete section with the design code, the partial factors
// and the concrete law, and every design value derived from the grade
// catalogue (concrete_grades.h) and the laws (concrete_laws.h).
//
// A set is made usable by RC_Set_Init and RC_Set_Alloc, filled by the caller
// (grade indexes, switches, densities, free-grade values), completed by
// RC_Set_Derive and ended by RC_Set_Free.  The set owns its two arrays and
// its EN 1992 annex record.
#pragma once

#include <cstdio>

#include "foundation/ec2_params.h"

struct RC_Concrete {
    int index;        // grade; 30 free grade
    int lightweight;  // lightweight flag
    double f_ck;
    double spare_a;
    double eps_c2;   // or eps_c1 (per mille)
    double eps_cu2;  // or eps_c1u
    double n;        // or the factor k of the nonlinear law
    double E;
    double rho;
    double f_ctm;
    double f_cm;
    double free_strain_applied;  // positive
    double spare_b[2];
    double phi;          // creep coefficient
    double free_strain;  // negative
    int spare_int[3];
    double spare_c[6];
    char name[24];
    double f_cd;
    double eta1;
    double f_ctk_005;
    double spare_d[2];
    double alpha_cc;
    int law_set;  // 1 after the switch to a nonlinear service law
};

struct RC_Rebar {
    int index;   // grade; 13 free grade
    double f_y;  // yield strength of the law, at most f_yk
    double f_yk;
    double f_tk;
    double spare_a;
    double eps_uk;   // per mille
    double eps_lim;  // strain limit of the law, per mille
    double E_s;
    double spare_b;
    char name[24];
    double f_yd;
    double f_td;
};

// Law types.
inline constexpr int kRC_Law_Nonlinear = 1;
inline constexpr int kRC_Law_Linear = 2;
inline constexpr int kRC_Law_Modular_Ratio = 3;
inline constexpr int kRC_Law_None = 4;

struct RC_Material_Set {
    int new_codes;   // 0 DIN 1045 (7.88), 1 the codes with partial factors
    int din_fb102;   // DIN-Fachbericht 102 (bridges, no lightweight concrete)
    int oenorm;      // ÖNORM B 4700
    int en1992_1_1;  // EN 1992-1-1
    int en1992_2;    // EN 1992-2 (no lightweight concrete)
    int situation;   // 0 persistent and transient, 1 accidental, 2 user's factors
    int spare_int[2];
    double gamma_c;
    double gamma_s;
    int law_type;  // 1 nonlinear, 2 linear, 3 modular ratio, 4 none, else parabola-rectangle
    double modular_ratio;  // E_s / E_c of law type 3
    int concrete_count;
    int rebar_count;
    RC_Concrete* concretes;
    RC_Rebar* rebars;
    EC2_Params* ec2;
    int nonlinear;  // design values of a nonlinear analysis
    double xi;      // limit of x/d for the rebar strain; 0 when not given
};

// The design-code number of concrete_laws.h: 0, 4 (EN 1992-1-1 or -2), 3
// (ÖNORM) or 1.
int RC_Set_Code(const RC_Material_Set* set);

void RC_Set_Init(RC_Material_Set* set);
// 0, or 1 when the set is none, a count is negative or storage is short.
int RC_Set_Alloc(RC_Material_Set* set, int concrete_count, int rebar_count);
void RC_Set_Free(RC_Material_Set* set);
void RC_Set_Reset(RC_Material_Set* set);
void RC_Rebar_Copy(const RC_Rebar* from, RC_Rebar* to);
void RC_Set_Copy(const RC_Material_Set* from, RC_Material_Set* to);
int RC_Set_Normalise(RC_Material_Set* set);
// 0, or 1 when a rebar strain limit had to be cut back by more than 0.001.
int RC_Set_Derive(RC_Material_Set* set, int refresh_annex);
// Mode 0: the first concrete (f_ck, alpha_cc f_ck, eps_c2, eps_cu2, n, E,
// f_ctm); mode 1: the rebar at the index (f_yk, f_tk, -, eps_uk, E_s).
void RC_Set_Put_Values(RC_Material_Set* set, int mode, int index, double w1, double w2, double w3,
                       double w4, double w5, double w6, double w7);
// The admissible x/d (EN 1992-1-1 5.5(4), DIN 1045-1 8.2(3)).
double RC_Limit_Relative_Depth(const RC_Material_Set* set, double x);
// Replaces the design values of the first concrete and of every rebar by
// those of the factors gamma_c', gamma_s' (mode 1: the serviceability
// factors), after a backup; 1, or 0 when the backup cannot be made.
int RC_Set_To_Service(RC_Material_Set* set, double gamma_c, double gamma_s, int mode);
// 1 after a restore of the backup, 0 when there is none.
int RC_Set_Restore(RC_Material_Set* set);

// The material tables of the set in the print list: concrete and rebars side
// by side, with legends when asked.  nonlinear: set (not none) shows the
// values of a nonlinear analysis.
void RC_Set_Print(FILE* file, const RC_Material_Set* set, int comparison_index, int second_row,
                  const void* nonlinear, int legend, double left_margin_cm, int margin_code);
