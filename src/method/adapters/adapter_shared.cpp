// Pieces the adapters of the basic components share: the in-line test of
// the column stiffeners, the row and group loops of the webs in tension,
// the T-stub results and the print-list items of the bolt rows.
#include "method/adapters/adapter_shared.h"

#include <algorithm>
#include <cmath>

#include "components/component_shared.h"
#include "components/component_sketches.h"
#include "components/joint_model/joint_geometry.h"
#include "components/joint_model/lever_arm.h"
#include "foundation/constants.h"
#include "method/component_context.h"
#include "method/component_driver.h"
#include "method/component_frame.h"
#include "platform/cp850.h"
#include "printlist/markup.h"

namespace adapters {

bool End_Plate_Without_Rows(FILE* f, int kind, int n, const char* why) {
    if (kind != kConnection_End_Plate || n >= 1) return false;
    Print_Not_Calculated(f, why);
    return true;
}

bool Two_Sided(const Component_Context& x) {
    return x.c.joint_side == kSide_Both;
}

// d_st of a frame corner of variant 1 with an inclined beam.
bool Inclined_Corner_Distance(const Component_Context& x, double* d_st) {
    if (x.c.joint_type != kJoint_Frame_Corner || x.c.variant != 1 || !x.s.beam.inclined)
        return false;
    const Steel_Profile& b = x.s.beam.profile;
    const Steel_Profile& col = x.c.column.profile;
    const double ta = std::tan(x.s.beam.beam_angle * kRadians_Per_Degree);
    // With the layout flag set, d_st runs between the flange mid-planes: height 300 with two 10 mm
    // flanges gives 290. Otherwise the stiffener distance is corrected for the slope across the
    // column: distance 400, tangent 0.1, column height 200 and 15 mm flanges give 400 - 8.5 - 1.5
    // = 390.
    if (x.c.column.stiffener_layout)
        *d_st = Profile_Height(b) - (Upper_Flange_Thickness(b) + Lower_Flange_Thickness(b)) / 2.0;
    else
        *d_st =
            x.c.column.stiffener_distance +
            std::fabs(ta) *
                (Upper_Flange_Thickness(col) + Lower_Flange_Thickness(col) - Profile_Height(col)) /
                2.0 -
            Lower_Flange_Thickness(col) * ta;
    return true;
}

// The column stiffener at the side (flag and plate) when the side result
// says one lies at the flanges.
void Side_Stiffener(const Component_Context& x, int* stiffeners, Plate* plate) {
    *stiffeners = 0;
    // From here on plate is left untouched when the side is not stiffened; only the flag is
    // certain to be set.
    if (!x.rs.column_stiffened) return;
    Joint_Get_Side_Plate_Ext(&x.c, x.side, x.rs.mirrored, stiffeners, nullptr, nullptr, nullptr,
                             plate);
}

// Supplementary web plates of the column.
void Side_Web_Plates(const Component_Context& x, int* count, double* a_s, Plate* plate) {
    // Without web plates count, a_s and plate keep what the caller put in them, so they need their
    // defaults beforehand.
    if (x.c.column.web_plate_count < 1) return;
    Joint_Get_Side_Web_Plate(&x.c, x.side, x.rs.mirrored, count, nullptr, nullptr, plate, 0);
    *a_s = x.c.column.web_plate_weld;
}

// Largest number of bolts of the first n rows (2 or 4).
int Largest_Row_Kind(const Component_Context& x, int n) {
    // Rows with 2, 4 and 2 bolts give 4. When no row carries tension bolts, or n is 0, the side's
    // general count per row stands in.
    int k = 0;
    for (int i = 0; i < n; ++i) k = std::max(k, x.rs.tension_bolts[i]);
    return k > 0 ? k : x.s.bolts_per_row;
}

// With n of 0 or less there is nothing to contradict the test and the result is true, so a caller
// that needs rows must check n itself.
bool Rows_All_Two_Equal(const Component_Context& x, int n, int mark) {
    for (int i = 0; i < n; ++i)
        if (x.rs.tension_bolts[i] != 2 || x.rs.row_marks[i] != mark) return false;
    return true;
}

void Store_TStub_Rows(TStub_Component_Result& t, int* kinds, int from, int to, const double* F,
                      const double* l_eff, const double* l_min, const double* l_group,
                      const double* alpha, const double* m_2, const double* m, const int* row_bolts,
                      int src) {
    // Target and source indices advance together but may start apart: from 1, to 3 and src 0 put
    // source rows 0 and 1 into rows 1 and 2. Rows outside the range keep their values, which lets
    // several computations fill one result.
    for (int i = from; i < to; ++i, ++src) {
        t.row[i] = F[src];
        t.l_eff[i] = l_eff[src];
        // The smallest effective length met by the row in any T-stub: alone
        // (modes 1 and 2) or as part of a group of rows.
        t.row_values[kTStub_Row_L_Eff_Min][i] =
            l_group[src] > 0.001 && l_group[src] < l_min[src] ? l_group[src] : l_min[src];
        t.row_values[kTStub_Row_Alpha_F][i] = alpha[src];
        t.row_values[kTStub_Row_M2][i] = m_2[src];
        t.row_values[kTStub_Row_M][i] = m[src];
        kinds[i] = row_bolts[src];
    }
}

void Lower_Row_Heading(const Component_Context& x) {
    if (!x.file || x.level < 1) return;
    OLI_Add_Space_Before(0.3);
    OLI_Printf(x.file, "%s╬HSchraubenreihe im unteren Stirnblechüberstand:\n"_cp, OLI_Line_Prefix);
}

const char* Prefix() {
    return OLI_Line_Prefix;
}

// Items "prefix  label = value kN" separated by ",", a line break after
// every per_line items, "\n" at the end.
void Row_Items(const Call& x, Printf_Format<const char*, int, double> format, const double* values,
               const int* rows, int n, int per_line) {
    for (int i = 0; i < n; ++i) {
        if (i > 0) OLI_Printf(x.f, ",");
        // The comma is already printed, so it ends the old line. With per_line 3 the fourth item
        // opens a new line; per_line must not be 0, as it is a divisor.
        if (i > 0 && i % per_line == 0) OLI_Printf(x.f, "\n%s", Prefix());
        OLI_Printf(x.f, format, Prefix(), rows[i] + 1, values[i] * 0.001);
    }
    OLI_Printf(x.f, "\n");
}

}  // namespace adapters

using namespace adapters;

namespace {

void Indented_Row_Heading(const Component_Context& x, int row) {
    OLI_Printf(x.file, "%s", OLI_Line_Prefix);
    if (x.level != 1) OLI_Printf(x.file, "%s", "╬H"_cp);
    OLI_Printf(x.file, "Reihe %d\n", row + 1);
}

}  // namespace

bool Last_Row_In_Lower_Projection(const Component_Context& x) {
    return x.s.connection_kind == kConnection_End_Plate &&
           x.rs.end_compression < x.rs.plate_projection_compression;
}

bool First_Row_In_Upper_Projection(const Component_Context& x) {
    return x.s.connection_kind == kConnection_End_Plate &&
           x.rs.end_tension < x.rs.plate_projection_tension;
}

namespace {

// Candidate stiffener positions of the in-line test, from the column's
// upper reference, and the first one in line with the upper and with the
// lower beam flange (-1: none).
struct In_Line {
    // Holds two to four entries: the first and last stiffener are entered without condition, the
    // two extra ones only when set. The entries are in order of entry, not sorted by position.
    double pos[4];
    int n = 0, upper = -1, lower = -1;
};

In_Line In_Line_Positions(const Component_Context& x, double own_t) {
    const Column_Member& col = x.c.column;
    // A thickness passed by the caller takes precedence over the column's own; it affects only the
    // tolerance below, not the positions.
    const double t = own_t > 0.1 ? own_t : col.stiffener_plate.t;
    // A stiffener counts as in line when its distance from the flange is strictly below three
    // thicknesses: with t = 10, 29 mm passes and 30 mm does not.
    const double reach = 3.0 * t;
    In_Line k;
    // Side 1 has its beam shifted by the level offset, so the offset is subtracted to measure the
    // stiffeners from that beam. All further positions build on p0 and shift with it.
    const double p0 = col.stiffener_top_position - (x.side == 1 ? x.c.beam_level_offset : 0.0);
    k.pos[k.n++] = p0;
    if (col.extra_stiffener_top > 0.1) k.pos[k.n++] = p0 + col.extra_stiffener_top;
    if (col.extra_stiffener_bottom > 0.1) k.pos[k.n++] = p0 + col.extra_stiffener_bottom;
    k.pos[k.n++] = p0 + col.stiffener_distance;
    const Steel_Profile& b = Beam(x);
    const double upper = Upper_Flange_Thickness(b) / 2.0,
                 lower = Profile_Height(b) - Upper_Flange_Thickness(b) / 2.0;
    // The first entry within reach wins, even if a later one lies nearer, so the order in which
    // positions were entered matters.
    for (int i = 0; i < k.n && k.upper < 0; ++i)
        if (std::fabs(k.pos[i] - upper) < reach) k.upper = i;
    for (int i = 0; i < k.n && k.lower < 0; ++i)
        if (std::fabs(k.pos[i] - lower) < reach) k.lower = i;
    return k;
}

}  // namespace

// Works on values the caller has preset: d_st is replaced only when both flanges have a stiffener
// in line, and the flag is only ever cleared, never set.
void Column_Stiffeners_In_Line(const Component_Context& x, bool treated_upper, double own_t,
                               int* stiffener, double* d_st) {
    const In_Line k = In_Line_Positions(x, own_t);
    if (k.upper >= 0 && k.lower >= 0) {
        *d_st = std::fabs(k.pos[k.lower] - k.pos[k.upper]);
        return;
    }
    // The positions refer to the unmirrored column, so in a mirrored model the treated upper
    // flange is looked up as the lower one.
    const bool upper_treated = x.rs.mirrored ? !treated_upper : treated_upper;
    if ((upper_treated && k.upper < 0) || (!upper_treated && k.lower < 0)) *stiffener = 0;
}

// Returns the number of stiffeners from flange to flange, both ends included, and writes one pitch
// fewer, so p_st needs room for three. It returns 0 and leaves p_st alone when either flange has
// none in line.
int Column_Stiffener_Pitches_In_Line(const Component_Context& x, double own_t, double* p_st) {
    const In_Line k = In_Line_Positions(x, own_t);
    if (k.upper < 0 || k.lower < 0) return 0;
    const double a = std::min(k.pos[k.upper], k.pos[k.lower]);
    const double b = std::max(k.pos[k.upper], k.pos[k.lower]);
    double at[4];
    int n = 0;
    at[n++] = a;
    for (int i = 0; i < k.n; ++i) {
        // Drops whatever lies outside the two flange stiffeners, and also the two themselves,
        // which are entered separately as the ends.
        if (k.pos[i] <= a + 0.1 || k.pos[i] >= b - 0.1) continue;
        // Insertion stops at index 1 because entry 0 is the lower bound. With ends 0 and 300,
        // candidates 200 and then 100 yield 0, 100, 200, 300 and three pitches of 100.
        int j = n++;  // in ascending order
        for (; j > 1 && at[j - 1] > k.pos[i]; --j) at[j] = at[j - 1];
        at[j] = k.pos[i];
    }
    at[n++] = b;
    for (int j = 0; j + 1 < n; ++j) p_st[j] = at[j + 1] - at[j];
    // The mirrored model counts from the lower flange.
    if (x.rs.mirrored) std::reverse(p_st, p_st + n - 1);
    return n;
}

// Takes all stiffeners in order of entry, whether or not they meet a flange, which is why no
// thickness is needed. A distance of 300 with one extra stiffener at 80 gives pitches 80 and 220
// and returns 3.
int Column_Stiffener_Pitches(const Component_Context& x, double* top, double* p_st) {
    const In_Line k = In_Line_Positions(x, 0.0);
    *top = k.pos[0];
    for (int j = 0; j + 1 < k.n; ++j) p_st[j] = k.pos[j + 1] - k.pos[j];
    return k.n;
}

// Lowers row in place so that the rows of a group do not exceed the group's resistance; only mode
// 1 changes anything. Rows 100, 100, 80 with larger partner values, a group of rows 1-2 worth 180
// and one of rows 1-3 worth 230 become 100, 80, 50.
void Group_Reduction(int mode, int n, int g, const int* first, const int* last,
                     const double* group_value, double* row, const double* partner) {
    const int rows = std::clamp(n, 0, kJoint_Max_Rows);
    double sum = 0.0;
    bool first_group = true;
    for (int k = 0; k < std::min(g, kJoint_Max_Groups); ++k) {
        const int f = first[k], l = last[k];
        // A value of 0 marks a group that was not checked. Such a group is passed over whole, so
        // its last row does not enter the sum either.
        if (group_value[k] <= 0.0 || f < 0 || l < f || l >= rows) continue;
        // The first usable group brings in all its rows, each later one only its last row. The
        // running sum therefore relies on groups listed so that each extends the one before by a
        // row.
        if (first_group)
            for (int i = f; i < l; ++i) sum += std::min(row[i], partner[i]);
        first_group = false;
        sum += std::min(row[l], partner[l]);
        if (mode != 1 || sum <= group_value[k]) continue;
        double excess = sum - group_value[k];
        // The excess is taken from the last row upwards, and a row is emptied before the one above
        // it is touched, so no row goes negative.
        for (int i = l; i >= f && excess > 0.0; --i) {
            const double cut = std::min(excess, row[i]);
            row[i] -= cut;
            excess -= cut;
        }
        // The sum continues from the reduced level, so the next group is not charged again for
        // what has just been cut.
        sum = group_value[k];
    }
}

void Print_Row_Resistances(FILE* f, int level, double indent, const char* heading,
                           const char* symbol, const double* row, int n) {
    if (!f) return;
    if (level >= 1) OLI_Add_Space_Before(0.3);
    OLI_Printf(f, "%s%s%s\n", OLI_Line_Prefix, level >= 1 ? "╬H"_cp : "", heading);
    OLI_Set_Left_Indent(indent + 0.3);
    OLI_Printf(f, "%s", OLI_Line_Prefix);
    for (int i = 0; i < n; ++i) {
        // Four values go on a line; the break takes the place of the comma. The indent set above
        // is restored at the end for the text that follows.
        if (i % 4 == 0 && i > 0)
            OLI_Printf(f, "\n%s", OLI_Line_Prefix);
        else if (i > 0)
            OLI_Printf(f, ",  ");
        OLI_Printf(f, "F╬\\%s,Rd,%d╬r = %.2lf kN"_cp, symbol, i + 1, row[i] * 1e-3);
    }
    OLI_Printf(f, "\n");
    OLI_Set_Left_Indent(indent);
}

// Needs the T-stub's row resistances in t.row beforehand, since the reduction uses them as partner
// values. Skipped groups leave their entry of group untouched, and last ends as the value of the
// last group checked.
bool Web_Row_Groups(const Component_Context& x, const TStub_Component_Result& t, int n,
                    double indent, double min_width, Function_Ref<double(double, FILE*)> check,
                    double* group, double* last, double* row) {
    int end = 0;  // past the last group computed
    // The groups' values up to end, each entry 0 until its group is
    // checked (the reduction reads no further).
    double values[kJoint_Max_Groups];
    FILE* gf = x.level >= 1 ? x.file : nullptr;
    const int entries = TStub_Group_Entries(t);  // the rest hold no group
    for (int g = 0; g < entries; ++g) {
        values[g] = 0.0;
        const int f0 = t.group_first[g], l0 = t.group_last[g];
        if (t.group_widths[g] < min_width || f0 < 0 || l0 < f0 || l0 >= n) continue;
        if (gf) {
            // end stays 0 until a group has been computed, so the extra space is printed once,
            // before the first heading.
            if (end == 0) OLI_Add_Space_Before(0.3);
            OLI_Printf(gf, "%s╬HGruppe von Schraubenreihen, Gruppe %d:\n"_cp, OLI_Line_Prefix,
                       g + 1);
            OLI_Set_Left_Indent(indent + 0.3);
        }
        const double F = check(t.group_widths[g], gf);
        if (gf) OLI_Set_Left_Indent(indent);
        values[g] = group[g] = *last = F;
        // Skipped groups in between stay inside the range: checking groups 1 and 3 gives end 3
        // with a 0 for group 2, which the reduction passes over.
        end = g + 1;
    }
    // The groups from end on have no value: the reduction passes them by.
    if (end > 0)
        Group_Reduction(x.s.row_group_mode, n, end, t.group_first, t.group_last, values, row,
                        t.row);
    return end > 0;
}

// Returns how many rows were computed. Rows that are skipped or have no effective length keep
// their former entry in row.
int Web_Tension_Rows(const Component_Context& x, const Web_Tension_Wording& w, int n, double indent,
                     const double* l_eff, Function_Ref<bool(int)> skip,
                     Function_Ref<double(double, FILE*)> check, double* row) {
    FILE* f = x.file;
    n = std::clamp(n, 0, kJoint_Max_Rows);
    if (f && x.level >= 1)
        OLI_Printf(f, "%s╬HFür jede einzelne Schraubenreihe:\n"_cp, OLI_Line_Prefix);
    // At detail 0 the check gets no file and prints nothing itself; the collected list below takes
    // its place.
    FILE* rows_file = x.level >= 1 ? f : nullptr;
    // Remembers which rows were computed, so that the list does not print an entry of row that
    // this call never set.
    bool done[kJoint_Max_Rows] = {};
    int computed = 0;
    for (int i = 0; i < n; ++i) {
        // The skip callback is optional and is tested for presence before it is called.
        if ((skip && skip(i)) || l_eff[i] <= 0.001) continue;
        if (rows_file) {
            Indented_Row_Heading(x, i);
            OLI_Set_Left_Indent(indent + 0.3);
        }
        row[i] = check(l_eff[i], rows_file);
        if (rows_file) OLI_Set_Left_Indent(indent);
        done[i] = true;
        ++computed;
    }
    if (f && x.level == 0 && computed > 0) {
        OLI_Printf(f, "%sTragfähigkeit %s (je Schraubenreihe)╬r\n"_cp, OLI_Line_Prefix, w.web);
        OLI_Set_Left_Indent(indent + 0.3);
        for (int i = 0; i < n; ++i) {
            if (!done[i]) continue;
            OLI_Printf(f, "%sF╬\\t,%s,Rd,%d╬r = %.*lf kN"_cp, OLI_Line_Prefix, w.symbol, i + 1,
                       w.decimals, row[i] * 1e-3);
            OLI_Printf(f, ",  b╬\\eff,t╬r = %.1lf mm  (s. Gk %d)\n"_cp, l_eff[i], w.tstub);
        }
        OLI_Set_Left_Indent(indent);
    }
    return computed;
}

namespace {

// EN 1993-1-8 6.2.7.2(8) without automatic groups: the web over every
// smaller group of consecutive rows of the designated group (entry 0 of
// the T-stub's list), each into its entry of group.
void Designated_Sub_Groups(const Component_Context& x, const Web_Tension_Wording& w,
                           const TStub_Component_Result& t, int n, double indent,
                           Function_Ref<double(double, FILE*)> check, double* group) {
    FILE* f = x.file;
    FILE* gf = x.level >= 1 ? f : nullptr;
    const int r0 = t.group_first[0], r1 = t.group_last[0];
    for (int g = 1; g < kJoint_Max_Groups; ++g) {
        const int f0 = t.group_first[g], l0 = t.group_last[g];
        // The designated group itself may reappear in the list; it is passed over because the
        // caller has already checked it. For designated rows 1-3, entries 1-2 and 2-3 are computed
        // and 1-3 is not.
        if (t.group_widths[g] < w.min_width || f0 < r0 || l0 < f0 || l0 > r1 || l0 >= n ||
            (f0 == r0 && l0 == r1))
            continue;
        if (gf) {
            OLI_Printf(gf, "%s╬HGruppe von Schraubenreihen, Gruppe %d:\n"_cp, OLI_Line_Prefix,
                       g + 1);
            OLI_Set_Left_Indent(indent + 0.3);
        }
        group[g] = check(t.group_widths[g], gf);
        if (gf) OLI_Set_Left_Indent(indent);
        if (f && x.level == 0)
            OLI_Printf(f,
                       "%sF╬\\t,%s,Rd,%d-%d╬r = %.*lf kN,  b╬\\eff,t╬r = %.1lf mm  (s. Gk %d)\n"_cp,
                       OLI_Line_Prefix, w.symbol, f0 + 1, l0 + 1, w.decimals, group[g] * 1e-3,
                       t.group_widths[g], w.tstub);
    }
}

}  // namespace

void Web_Tension_Groups(const Component_Context& x, const Web_Tension_Wording& w,
                        const TStub_Component_Result& t, int n, double indent,
                        Function_Ref<double(double, FILE*)> check, double* group, double* last,
                        double* row) {
    FILE* f = x.file;
    // Automatic groups replace the single designated one entirely. The row list is printed only if
    // at least one group was checked, and in modes other than 1 it shows unreduced values.
    if (x.c.auto_bolt_groups && x.s.row_group_mode >= 1) {
        if (Web_Row_Groups(x, t, n, indent, w.min_width, check, group, last, row))
            Print_Row_Resistances(f, x.level, indent, w.groups, w.symbol, row, n);
        return;
    }
    // A group no wider than the minimum leaves group, last and row as they were, and its
    // sub-groups are not looked at either.
    if (t.group_width <= w.min_width) return;
    FILE* gf = x.level >= 1 ? f : nullptr;
    if (gf) {
        OLI_Printf(gf, "%s╬H%s\n"_cp, OLI_Line_Prefix, w.one_group);
        OLI_Set_Left_Indent(indent + 0.3);
    }
    *last = group[0] = check(t.group_width, gf);
    if (gf) OLI_Set_Left_Indent(indent);
    if (f && x.level == 0) {
        OLI_Printf(f, "%sTragfähigkeit %s (Schraubengruppe)╬r  "_cp, OLI_Line_Prefix, w.web);
        OLI_Printf(f, "\n");
        OLI_Printf(f, "%sF╬\\t,%s,Rd╬r = %.*lf kN"_cp, OLI_Line_Prefix, w.symbol, w.decimals,
                   *last * 1e-3);
        OLI_Printf(f, ",  b╬\\eff,t╬r = %.1lf mm  (s. Gk %d)\n"_cp, t.group_width, w.tstub);
    }
    // Reached with automatic groups on only in mode 0, where the one group is enough. The
    // sub-groups fill further entries of group but change neither last nor the row values.
    if (!x.c.auto_bolt_groups) Designated_Sub_Groups(x, w, t, n, indent, check, group);
}
