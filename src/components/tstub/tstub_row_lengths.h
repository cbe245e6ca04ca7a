// Effective lengths of the yield-line patterns of one bolt row of an
// equivalent T-stub: circular (l_eff,cp) and non-circular (l_eff,nc)
// patterns of EN 1993-1-8 Table 6.4/6.5 (column flange) and 6.6 (end
// plate), and the four-bolt rows of end plates.  mm.
#pragma once

#include <cstdio>

struct TStub_Row_Lengths {
    int single;                       // 1 the row alone, 0 the row as part of a group
    int stiffener;                    // 1 next to a stiffener / the beam's tension flange
    int inner;                        // 1 inner row, 0 end row
    int stiffened_overhang;           // end plate: the extended part is stiffened
    double m;                         // bolt axis to web
    double e;                         // edge distance (four bolts: w_3)
    double e_1;                       // end distance; 0.1 or less: no free end
    double m_2;                       // to the stiffener or flange, for alpha
    double p;                         // pitch
    double m_x;                       // extended part: to the tension flange
    double b_p;                       // width of the end plate
    double w_x;                       // extended part: bolt spacing; 0.1 or less: b_p - 2 e
    double w;                         // four bolts: w_2
    double b_st;                      // four bolts: stiffener width
    double a_st;                      // four bolts: stiffener weld throat
    double alpha;                     // factor of Figure 6.11 where the pattern needs it
    double l_eff_nc_i, l_eff_cp_i;    // inner row
    double l_eff_nc_si, l_eff_cp_si;  // inner row next to the stiffener / flange
    double l_eff_nc_a, l_eff_cp_a;    // end row
    double l_eff_nc_sa, l_eff_cp_sa;  // end row next to the stiffener / flange
};

// Two bolts per row.  Both set alpha and the eight lengths to 0, then fill
// the pair of the row's case; printing at level 1 or more (formula lines
// from level 2).
void TStub_Leff_Column_Flange_Row(TStub_Row_Lengths* r, FILE* file, int level);
void TStub_Leff_End_Plate_Row(TStub_Row_Lengths* r, FILE* file, int level);

// Four bolts per row of an end plate (w_3 = e, w_2 = w, w_1 = b_p - 2 (w_2 +
// w_3)) after the method: 0 AIF project 15059 (IH2/IH4 joints), 1 B. Schmidt,
// 2 Wagenknecht.  Cases a method does not cover leave all lengths 0.
void TStub_Leff_Four_Bolt_Row(TStub_Row_Lengths* r, int method, FILE* file, int level);
