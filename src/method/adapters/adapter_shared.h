// Pieces the adapters of the basic components share (method/adapters/,
// one file per component named like the component's own file): the
// column web and stiffeners of components 1 to 3, the partial factors and
// T-stub results of components 4 to 8, the side frame of components 9 to
// 20 and the print-list items of their bolt rows.
#pragma once

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "components/joint_model/joint_records.h"
#include "components/joint_model/lever_arm.h"
#include "method/component_context.h"
#include "method/component_frame.h"
#include "parts/material.h"
#include "parts/plate.h"
#include "parts/safety_factors.h"
#include "platform/cp850.h"
#include "platform/printf_format.h"
#include "printlist/markup.h"

namespace adapters {

// ---- Every adapter

// A component record whose init clears every byte of it itself and reads
// none: given its defaults by init, then the joint's partial factors in
// place of the standard ones (each of γ_M0, γ_M1, γ_M2, γ_M3 and γ_M7 the
// record has).
template <class Record>
void Start_Record_Cleared_By_Init(Record& r, void (*init)(Record*), const Safety_Factors& sf) {
    init(&r);
    r.standard = 0;
    if constexpr (requires { r.gamma_M0; }) r.gamma_M0 = sf.gamma_M0;
    if constexpr (requires { r.gamma_M1; }) r.gamma_M1 = sf.gamma_M1;
    if constexpr (requires { r.gamma_M2; }) r.gamma_M2 = sf.gamma_M2;
    if constexpr (requires { r.gamma_M3; }) r.gamma_M3 = sf.gamma_M3;
    if constexpr (requires { r.gamma_M7; }) r.gamma_M7 = sf.gamma_M7;
}

// A component record as every adapter starts it: cleared, then as above.
template <class Record>
void Start_Record(Record& r, void (*init)(Record*), const Safety_Factors& sf) {
    r = Record{};
    Start_Record_Cleared_By_Init(r, init, sf);
}

inline constexpr const char* kNo_Shear_Bolts =
    "keine Schrauben zur Querkraftübertragung vorhanden"_cp;

// A side on an end plate without the rows the component takes (n < 1):
// the print list says why it is not computed (true).  False for any other
// side.
bool End_Plate_Without_Rows(FILE* f, int kind, int n, const char* why);

// The data check of a filled record, check(r, f, info, 0): 0 when it
// passes, else its code after the print list's data-check error line.
template <class Record>
int Data_Check(int (*check)(Record*, FILE*, int, int), Record* r, FILE* f, int info) {
    const int e = check(r, f, info, 0);
    if (e) Print_Datacheck_Error(f, "");
    return e;
}

// ---- Components 1 to 3

// Both sides of the column carry a beam.
bool Two_Sided(const Component_Context& x);
// d_st of a frame corner of variant 1 with an inclined beam; false (d_st
// kept) for any other joint.
bool Inclined_Corner_Distance(const Component_Context& x, double* d_st);
// The column stiffener at the side (flag and plate) when the side result
// says one lies at the flanges.
void Side_Stiffener(const Component_Context& x, int* stiffeners, Plate* plate);
// Supplementary web plates of the column.
void Side_Web_Plates(const Component_Context& x, int* count, double* a_s, Plate* plate);

// The column web as every record of components 1 to 3 takes it: the
// section's web thickness, shear area and material.
template <class Record>
void Take_Column_Web(Record& r, const Steel_Profile& cp) {
    r.profile_source = 0;
    r.t_wc = cp.d2;
    r.A_vc = cp.A_vz;
    Material_Copy(&cp.material, &r.column_material);
}

// ---- Components 4 to 8

inline constexpr const char* kBolts_Per_Row = "(Anzahl Schrauben je Reihe)";

// Largest number of bolts of the first n rows (2 or 4).
int Largest_Row_Kind(const Component_Context& x, int n);
// Every one of the first n rows has two bolts in tension and the mark.
bool Rows_All_Two_Equal(const Component_Context& x, int n, int mark);
// Rows [from, to) of a T-stub computation (source rows from src on) into
// the side's T-stub result t and the row kinds.
void Store_TStub_Rows(TStub_Component_Result& t, int* kinds, int from, int to, const double* F,
                      const double* l_eff, const double* l_min, const double* l_group,
                      const double* alpha, const double* m_2, const double* m, const int* row_bolts,
                      int src);

// The groups of rows of a T-stub computation (component 4 or 5) into the
// side's T-stub result.
template <class Record>
void Store_TStub_Groups(TStub_Component_Result& t, const Record& r) {
    constexpr int n = int(sizeof(Record::group_F) / sizeof(Record::group_F[0]));
    static_assert(n <= kJoint_Max_Groups);
    std::copy_n(r.group_l_eff, n, t.group_widths);
    std::copy_n(r.group_F, n, t.group_values);
    std::copy_n(r.group_first, n, t.group_first);
    std::copy_n(r.group_last, n, t.group_last);
    std::fill(t.group_widths + n, t.group_widths + kJoint_Max_Groups, 0.0);
    std::fill(t.group_values + n, t.group_values + kJoint_Max_Groups, 0.0);
    std::fill(t.group_first + n, t.group_first + kJoint_Max_Groups, -1);
    std::fill(t.group_last + n, t.group_last + kJoint_Max_Groups, -1);
    // The computations list their groups from the first entry on: the end
    // is where the first empty entry begins when none after it holds a
    // group (all negative: their bitwise and is negative), else the last
    // entry with a first row is looked for from the back.
    int end = 0;
    while (end < n && t.group_first[end] >= 0) ++end;
    int rest = -1;
    for (int k = end; k < n; ++k) rest &= t.group_first[k];
    if (rest >= 0) {
        end = n;
        while (end > 0 && t.group_first[end - 1] < 0) --end;
    }
    t.above_group = 0;
    t.groups_scan = end + 1;
}

// The group lists of t as a cleared block holds them: for a T-stub result
// without groups, whose block may keep the lists of a former store.
inline void Clear_TStub_Groups(TStub_Component_Result& t) {
    std::fill(std::begin(t.group_widths), std::end(t.group_widths), 0.0);
    std::fill(std::begin(t.group_values), std::end(t.group_values), 0.0);
    std::fill(std::begin(t.group_first), std::end(t.group_first), 0);
    std::fill(std::begin(t.group_last), std::end(t.group_last), 0);
}

// First row of the governing group of a T-stub computation: the first
// entry of its list with the governing resistance F and row count (every
// group of consecutive rows is listed, the governing one need not start at
// the range's first row); fallback when none is listed.  t is the side's
// result the groups of r went into (Store_TStub_Groups): r lists none past
// its entries.
template <class Record>
int Governing_First(const Record& r, const TStub_Component_Result& t, double F, int fallback) {
    constexpr int n = int(sizeof(Record::group_F) / sizeof(Record::group_F[0]));
    const int entries = std::min(n, TStub_Group_Entries(t));
    for (int g = 0; g < entries; ++g)
        if (r.group_first[g] >= 0 && r.group_last[g] - r.group_first[g] + 1 == r.governing_rows &&
            r.group_F[g] == F)
            return r.group_first[g];
    return fallback;
}

// Heading of the end plate's row in the lower projection (results detail 1
// on).
void Lower_Row_Heading(const Component_Context& x);

// ---- Components 9 to 20

struct Call {
    Joint_Record& joint;
    Joint_Connection& c;
    Joint_Side& s;
    Joint_Result_Side& rs;
    int side;
    FILE* f;
    int level;
    int sketches;

    int Info() const { return joint.print_options.extra_info; }
    const Steel_Profile& Beam() const { return Result_Beam_Section(&rs); }
    bool Splice() const { return c.joint_type == kJoint_Beam_Splice; }
    int Kind() const { return s.connection_kind; }
    const Safety_Factors& Factors() const { return joint.safety_factors; }
    // Tension rows of components 3, 4, 5, 8 and 10.
    int Tension_Rows() const { return Component_Tension_Rows(&joint, side, &rs); }
    int Rows() const { return std::clamp(s.row_count, 0, kJoint_Max_Rows); }
    int Shear_Rows() const { return std::clamp(rs.shear_rows, 0, Rows()); }
    // Bolts of row r: the row's own count on an end plate, else the side's.
    int Row_Bolts(int r) const {
        return Kind() == kConnection_End_Plate ? rs.shear_bolts[r] : s.bolts_per_row;
    }
    int Datacheck_Error(int code, const char* text = "") const {
        Print_Datacheck_Error(f, text);
        return code ? code : 1;
    }
};

// The frame of components 9 to 20 as they take it (results detail 0 at the
// least).
inline Call Side_Call(Component_Context& x) {
    return Call{x.joint, x.c, x.s, x.rs, x.side, x.file, std::max(x.level, 0), x.sketches};
}

const char* Prefix();

inline double Tensile_Strength(const Material& m) {
    return m.f_u > 0.001 ? m.f_u : m.f_u40;
}

// The plate of the smaller product of thickness and tensile strength.
struct Plate_Choice {
    double t = 0.0;
    const Material* material = nullptr;
    void Offer(double t_new, const Material& m) {
        if (t_new < 0.001) return;
        if (!material || t_new * Tensile_Strength(m) < t * Tensile_Strength(*material)) {
            t = t_new;
            material = &m;
        }
    }
    void Into(Plate* p) const {
        Plate_Init(p);
        if (!material) return;
        Material_Copy(material, &p->material);
        p->t = t;
    }
};

// Items "prefix  label = value kN" separated by ",", a line break after
// every per_line items, "\n" at the end.
void Row_Items(const Call& x, Printf_Format<const char*, int, double> format, const double* values,
               const int* rows, int n, int per_line);

}  // namespace adapters
