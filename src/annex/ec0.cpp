// EN 1990 part of a national annex: default factors, "#EC0" section body,
// the older " Lastfaktoren" block, comparison and copy.
#include "annex/ec0.h"

#include <cmath>
#include <cstdio>

#include "annex/nad.h"
#include "annex/nad_internal.h"

namespace {

struct Sup_Inf {
    double sup, inf;
};
struct Psi {
    double psi0, psi1, psi2;
};

// First factor of each group.
constexpr int kBuildingGamma = 1, kBuildingPsi = 57, kBridgeGamma = 105, kRoadPsi = 225,
              kFootPsi = 267, kRailPsi = 288, kRailFactorA = 381;
constexpr int kBuildingKinds = 7, kBridgeKinds = 15, kSituations = 4, kCategories = 12;
constexpr int kRoadRows = 14, kFootRows = 7, kRailRows = 31;

// Buildings, EN 1990 Table A1.2: per action kind the pairs of the persistent
// and transient, accidental, earthquake and serviceability situations.
constexpr Sup_Inf kBuildingGammaDefaults[kBuildingKinds][kSituations] = {
    {{1.35, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}},  // permanent
    {{1.5, 0.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}},   // variable
    {{1.35, 0.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}},  // fluid pressure, machinery
    {{1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}},   // restraint
    {{1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.0, 1.0}},   // prestress
    {{0.0, 0.0}, {1.0, 1.0}, {0.0, 0.0}, {0.0, 0.0}},   // accidental actions
    {{0.0, 0.0}, {0.0, 0.0}, {1.0, 1.0}, {0.0, 0.0}},   // earthquake
};

// Buildings, EN 1990 Table A1.1: psi0, psi1, psi2 and psi2 of the seismic
// situation per category.
constexpr double kBuildingPsiDefaults[kCategories][4] = {
    {0.7, 0.5, 0.3, 0.3}, {0.7, 0.7, 0.6, 0.6}, {1.0, 0.9, 0.8, 0.8}, {0.7, 0.7, 0.6, 0.6},
    {0.7, 0.5, 0.3, 0.3}, {0.0, 0.0, 0.0, 0.0}, {0.5, 0.2, 0.0, 0.5}, {0.7, 0.5, 0.2, 0.5},
    {0.6, 0.2, 0.0, 0.0}, {0.6, 0.5, 0.0, 0.0}, {1.0, 1.0, 1.0, 1.0}, {0.8, 0.7, 0.5, 0.5},
};

// Bridges, EN 1990 Annex A2: the persistent and transient pair of each
// action kind, and the pair of the other three situations.
constexpr Sup_Inf kBridgeGammaDefaults[kBridgeKinds][2] = {
    {{1.35, 1.0}, {1.0, 1.0}}, {{1.0, 1.0}, {1.0, 1.0}}, {{1.0, 1.0}, {1.0, 1.0}},
    {{1.2, 1.0}, {1.0, 1.0}},  {{1.2, 0.0}, {1.0, 0.0}}, {{1.35, 0.0}, {1.0, 0.0}},
    {{1.5, 0.0}, {1.0, 0.0}},  {{1.5, 0.0}, {1.0, 0.0}}, {{1.45, 0.0}, {1.0, 0.0}},
    {{1.2, 0.0}, {1.0, 0.0}},  {{1.5, 0.0}, {1.0, 0.0}}, {{1.5, 0.0}, {1.0, 0.0}},
    {{1.5, 0.0}, {1.0, 0.0}},  {{0.0, 0.0}, {0.0, 0.0}}, {{0.0, 0.0}, {0.0, 0.0}},
};

constexpr Psi kRoadPsiDefaults[kRoadRows] = {
    {0.75, 0.75, 0}, {0.4, 0.4, 0},   {0.4, 0.4, 0}, {0, 0.75, 0},  {0, 0, 0},
    {0, 0.4, 0},     {0, 0, 0},       {0, 0, 0},     {0.6, 0.2, 0}, {0.8, 0, 0},
    {1.0, 0, 0},     {0.6, 0.6, 0.5}, {0.8, 0, 0},   {1.0, 0, 1.0},
};

constexpr Psi kFootPsiDefaults[kFootRows] = {
    {0.4, 0.4, 0}, {0, 0, 0}, {0, 0, 0}, {0.3, 0.2, 0}, {0.6, 0.6, 0.5}, {0.8, 0, 0}, {1.0, 0, 1.0},
};

// Railway bridges; psi1 of "LM 71", "SW/0" and of the horizontal earth
// pressure are markers for the factor a.
constexpr Psi kRailPsiDefaults[kRailRows] = {
    {0.8, -0.1, 0}, {0.8, -0.1, 0}, {0, 1.0, 0},    {1.0, 0, 0},   {1.0, 1.0, 0},   {1.0, 0.8, 0},
    {0.8, 0.5, 0},  {1.0, 1.0, 0},  {0.8, -0.2, 0}, {0.8, 0.5, 0}, {0.8, 0.8, 0},   {0.8, 0.8, 0},
    {0.8, 0.8, 0},  {0.8, 0.8, 0},  {0.8, 0.8, 0},  {0.8, 0.8, 0}, {0.8, 0.8, 0},   {0.8, 0.7, 0},
    {0.8, 0.7, 0},  {0.8, 0.7, 0},  {0.8, 0.7, 0},  {0.8, 0.7, 0}, {0.8, 0.7, 0},   {0.8, 0.6, 0},
    {0.8, 0.5, 0},  {0.8, 0.5, 0},  {0.75, 0.5, 0}, {1.0, 0, 0},   {0.6, 0.6, 0.5}, {0.8, 0, 0},
    {1.0, 0, 1.0},
};

constexpr double kRailFactorADefaults[3] = {0.8, 0.7, 0.6};

void Set_Psi_Rows(EC0_Params* p, int first, const Psi* rows, int count) {
    for (int r = 0; r < count; ++r) {
        EC0_F(p, first + 3 * r) = rows[r].psi0;
        EC0_F(p, first + 3 * r + 1) = rows[r].psi1;
        EC0_F(p, first + 3 * r + 2) = rows[r].psi2;
    }
}

// Reads reals into F<first> ... F<first + count - 1>.  Only the version
// integer of a body is checked: a real that does not scan keeps its value
// (and so do the reals after it, the text that failed staying in the stream).
// False as soon as a factor does not read.
bool Read_Factors(FILE* s, EC0_Params* p, int first, int count) {
    return NAD_Read_Reals(s, &EC0_F(p, first), count) == count;
}

}  // namespace

int EC0_Defaults(EC0_Params* p) {
    if (!p) return 0;
    p->version = 0;
    for (double& f : p->factor) f = 0.0;
    for (int s = 0; s < kSituations; ++s)
        for (int k = 0; k < kBuildingKinds; ++k) {
            EC0_F(p, kBuildingGamma + 14 * s + 2 * k) = kBuildingGammaDefaults[k][s].sup;
            EC0_F(p, kBuildingGamma + 14 * s + 2 * k + 1) = kBuildingGammaDefaults[k][s].inf;
        }
    for (int c = 0; c < kCategories; ++c)
        for (int j = 0; j < 4; ++j) EC0_F(p, kBuildingPsi + 4 * c + j) = kBuildingPsiDefaults[c][j];
    for (int s = 0; s < kSituations; ++s)
        for (int k = 0; k < kBridgeKinds; ++k) {
            const Sup_Inf& pair = kBridgeGammaDefaults[k][s == 0 ? 0 : 1];
            EC0_F(p, kBridgeGamma + 30 * s + 2 * k) = pair.sup;
            EC0_F(p, kBridgeGamma + 30 * s + 2 * k + 1) = pair.inf;
        }
    Set_Psi_Rows(p, kRoadPsi, kRoadPsiDefaults, kRoadRows);
    Set_Psi_Rows(p, kFootPsi, kFootPsiDefaults, kFootRows);
    Set_Psi_Rows(p, kRailPsi, kRailPsiDefaults, kRailRows);
    for (int j = 0; j < 3; ++j) EC0_F(p, kRailFactorA + j) = kRailFactorADefaults[j];
    return 0;
}

int EC0_Write(FILE* s, const EC0_Params* p) {
    if (!s || !p) return 0;
    Body_Printer print{s};
    for (int n = kBuildingGamma; n < kBuildingPsi; n += 2)
        print(" %.2f %.2f\n", EC0_F(p, n), EC0_F(p, n + 1));
    for (int c = 0; c < kCategories; ++c) {
        const int n = kBuildingPsi + 4 * c;
        print(" %.2f %.2f %.2f\n", EC0_F(p, n), EC0_F(p, n + 1), EC0_F(p, n + 2));
    }
    print(" %d\n", kEC0_Body_Version);
    for (int n = kBridgeGamma; n < kRoadPsi; n += 2)
        print(" %.2f %.2f\n", EC0_F(p, n), EC0_F(p, n + 1));
    for (int n = kRoadPsi; n <= kEC0_Factor_Count; n += 3)
        print(" %.2f %.2f %.2f\n", EC0_F(p, n), EC0_F(p, n + 1), EC0_F(p, n + 2));
    for (int c = 0; c < kCategories; ++c) print(" %.2f", EC0_F(p, kBuildingPsi + 4 * c + 3));
    return print.result;
}

int EC0_Read(FILE* s, EC0_Params* p, int mode) {
    if (!s || !p) return 0;
    int level = 1;  // legacy level: 0 or less, only the persistent situation
    if (mode == 0 && Seek_NAD_Section_Key(s, " Lastfaktoren", "#NAD", &level) != 1) return 0;
    if (!Read_Factors(s, p, kBuildingGamma, 14)) return 1;
    if (level > 0 && !Read_Factors(s, p, kBuildingGamma + 14, 42)) return 1;
    for (int c = 0; c < kCategories; ++c)
        if (!Read_Factors(s, p, kBuildingPsi + 4 * c, 3)) return 1;
    p->version = 2;
    if (std::fscanf(s, "%d", &p->version) != 1) return 0;  // older body: buildings only
    if (p->version > 3) {
        if (!Read_Factors(s, p, kBridgeGamma, 120)) return 1;
    } else {
        // Up to version 3 a situation holds no pair for pedestrian traffic
        // (k = 7); it takes the pair of road traffic (k = 6).
        for (int sit = 0; sit < kSituations; ++sit) {
            const int first = kBridgeGamma + 30 * sit;
            if (!Read_Factors(s, p, first, 14) || !Read_Factors(s, p, first + 16, 14)) return 1;
            EC0_F(p, first + 14) = EC0_F(p, first + 12);
            EC0_F(p, first + 15) = EC0_F(p, first + 13);
        }
    }
    if (!Read_Factors(s, p, kRoadPsi, kEC0_Factor_Count - kRoadPsi + 1)) return 1;
    if (p->version >= 5)
        for (int c = 0; c < kCategories; ++c)
            if (!Read_Factors(s, p, kBuildingPsi + 4 * c + 3, 1)) return 1;
    return 0;
}

namespace {

// The psi1 of "LM 71", "SW/0" and of the horizontal earth pressure in the
// railway rows: markers for the factor a, not combination factors.
struct Rail_Marker {
    int n;
    double value;
};
constexpr Rail_Marker kRailMarkers[] = {
    {kRailPsi + 1, -0.1}, {kRailPsi + 4, -0.1}, {kRailPsi + 3 * 8 + 1, -0.2}};

// The range of factor F<n> and the group it belongs to.
NAD_Value_Range Factor_Range(const EC0_Params* p, int n) {
    const double v = EC0_F(p, n);
    if (n < kBuildingPsi || (n >= kBridgeGamma && n < kRoadPsi)) return {"gamma", v, 0.0, 2.0};
    if (n >= kRailFactorA) return {"a", v, 0.0, 1.0};
    for (const Rail_Marker& m : kRailMarkers)
        if (n == m.n && std::fabs(v - m.value) < 0.005) return {"psi", v, m.value, m.value};
    return {"psi", v, 0.0, 1.0};
}

}  // namespace

namespace {

// Whether every factor lies in its range, told group by group in the
// order of the factors: [0, 2] for gamma, [0, 1] for psi and a, and for a
// railway marker its own range (Factor_Range).
bool All_In_Range(const EC0_Params* p) {
    struct Group {
        int first, end;
        double hi;
    };
    static_assert(kRailMarkers[0].n == kRailPsi + 1 && kRailMarkers[1].n == kRailPsi + 4 &&
                  kRailMarkers[2].n == kRailPsi + 25);
    constexpr Group kGroups[] = {{kBuildingGamma, kBuildingPsi, 2.0},
                                 {kBuildingPsi, kBridgeGamma, 1.0},
                                 {kBridgeGamma, kRoadPsi, 2.0},
                                 {kRoadPsi, kRailPsi + 1, 1.0},
                                 {kRailPsi + 2, kRailPsi + 4, 1.0},
                                 {kRailPsi + 5, kRailPsi + 25, 1.0},
                                 {kRailPsi + 26, kEC0_Factor_Count + 1, 1.0}};
    bool in = true;
    for (const Group& g : kGroups)
        for (int n = g.first; n < g.end; ++n) {
            const double v = EC0_F(p, n);
            in &= v >= 0.0 && v <= g.hi;
        }
    for (const Rail_Marker& m : kRailMarkers) {
        const NAD_Value_Range r = Factor_Range(p, m.n);
        in &= r.value >= r.lo && r.value <= r.hi;
    }
    return in;
}

}  // namespace

int EC0_Check_Values(const EC0_Params* p, const char* section) {
    if (!p) return 1;
    // A fault is looked for factor by factor only in a record that has one.
    if (All_In_Range(p)) return 0;
    for (int n = 1; n <= kEC0_Factor_Count; ++n) {
        const NAD_Value_Range r = Factor_Range(p, n);
        // A value in its range is finite and passes: its key is only
        // spelt out for a refusal (383 factors a read).
        if (r.value >= r.lo && r.value <= r.hi) continue;
        char key[32];
        std::snprintf(key, sizeof key, "F%d (%s)", n, r.key);
        if (NAD_Check_Ranges(section, {{key, r.value, r.lo, r.hi}})) return 1;
    }
    return 0;
}

int EC0_Compare(const EC0_Params* a, const EC0_Params* b) {
    if (!a || !b) return 1;
    for (int i = 0; i < kEC0_Factor_Count; ++i)
        if (!(std::fabs(a->factor[i] - b->factor[i]) <= 0.0001)) return 1;
    return 0;
}

void EC0_Copy(EC0_Params* target, const EC0_Params* source) {
    if (!target || !source) return;
    for (int i = 0; i < kEC0_Factor_Count; ++i) target->factor[i] = source->factor[i];
}
