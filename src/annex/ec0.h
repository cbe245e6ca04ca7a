// EN 1990 (basis of structural design) part of a national annex: the
// partial factors for actions (gamma_F, an upper value "sup" and a lower
// value "inf") and the combination factors psi for buildings and bridges.
//
// The 383 factors are numbered F1 ... F383 (EC0_F gives F<n>):
//   F1   - F56   buildings, gamma sup/inf: 4 design situations x 7 action kinds
//   F57  - F104  buildings, psi0 psi1 psi2 psi2E of 12 categories
//   F105 - F224  bridges, gamma sup/inf: 4 design situations x 15 action kinds
//   F225 - F266  road bridges, psi0 psi1 psi2 of 14 rows
//   F267 - F287  footbridges, 7 rows
//   F288 - F380  railway bridges, 31 rows (the psi1 of "LM 71", "SW/0" and
//                of the horizontal earth pressure are the markers -0.10,
//                -0.10, -0.20: their psi1 is the factor a of F381 - F383)
//   F381 - F383  railway bridges, factor a for 1, 2, 3 and more tracks
#pragma once

#include <cstdint>
#include <cstdio>

inline constexpr int kEC0_Factor_Count = 383;
inline constexpr int kEC0_Body_Version = 5;

struct EC0_Params {
    int32_t version;                   // body version last read; 0 after the defaults
    double factor[kEC0_Factor_Count];  // F1 ... F383 at index 0 ... 382
};

// Factor F<n> (n = 1 ... 383).
inline double& EC0_F(EC0_Params* p, int n) {
    return p->factor[n - 1];
}
inline double EC0_F(const EC0_Params* p, int n) {
    return p->factor[n - 1];
}

// Recommended values of EN 1990 Annex A1 and A2; version 0.  Returns 0.
int EC0_Defaults(EC0_Params* params);
// The "#EC0" section body (every factor with two decimals); the result of
// the last print.
int EC0_Write(FILE* stream, const EC0_Params* params);
// Mode nonzero: a "#EC0" body follows.  Mode 0: the " Lastfaktoren" block
// of the older annex list is searched first (up to the next "#NAD" line);
// without it the record is left as it was.  0 when every factor of the
// body was read (a body that ends before its version is one of the older
// layout), 1 when a factor could not be read.
[[nodiscard]] int EC0_Read(FILE* stream, EC0_Params* params, int mode);
// 0 when every factor is finite and in its range; otherwise 1 after the
// first that is not is said as a read fault of the section with its key
// ("F58") and value.  The ranges (EN 1990 Annex A1, A2):
//   gamma sup/inf of buildings and bridges (F1 - F56, F105 - F224): 0 to 2.0
//     (1.35/1.0 permanent, 1.5/0 variable, 1.0 accidental: 0 is an action
//     not taken or favourable, no annex gives an action factor above 2);
//   psi0, psi1, psi2 (F57 - F104, F225 - F380): 0 to 1 (a combination,
//     frequent or quasi-permanent value is at most the characteristic
//     value), the three railway markers F289, F292 (-0.10) and F313 (-0.20)
//     that value or 0 to 1;
//   the railway factor a (F381 - F383, Table A2.3 note): 0 to 1.
[[nodiscard]] int EC0_Check_Values(const EC0_Params* params, const char* section);
// 1 when any factor differs by more than 0.0001 (a factor that is not a
// number differs from every factor), else 0.
int EC0_Compare(const EC0_Params* a, const EC0_Params* b);
// Copies the factors; the target keeps its version.
void EC0_Copy(EC0_Params* target, const EC0_Params* source);
