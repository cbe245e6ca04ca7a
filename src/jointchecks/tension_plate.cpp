// Check of a bolted tension plate ("Zuglasche") of a joint side: the net
// section of the plate in tension (basic component 9), the bolts between
// beam flange and plate in shear and bearing (components 11 and 12) and
// the end-plate bolts under the web shear, row by row.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "components/basic/gk09_plate_tension_compression_shear.h"
#include "components/basic/gk11_bolts_shear.h"
#include "components/basic/gk12_plate_bearing.h"
#include "components/component_sketches.h"
#include "jointchecks/check_lines.h"
#include "jointchecks/stiffener_checks.h"
#include "platform/cp850.h"
#include "platform/printf_format.h"
#include "printlist/markup.h"
#include "printlist/oli_headings.h"
#include "printlist/oli_stream.h"
#include "printlist/sketch_frame.h"

namespace {

const char* Pre() {
    return OLI_Line_Prefix;
}

// Carries one check through the helpers, which read the print settings from it and leave their
// outcome in failed and U_z. U_z starts at 0 and Judge only raises it, so the order of the parts
// does not change the result. failed is never reset: one part that cannot be computed spoils the
// whole side, even if the others gave a utilisation.
struct Tension_Plate {
    Joint_Record* joint;
    Joint_Result_Side* side;
    FILE* file;
    int detail;
    int heading_level;
    bool subheads;
    bool indent;
    bool sketches;
    FILE* inter;  // print list of the components (intermediate results)
    bool failed = false;
    double U_z = 0.0;
};

// The bolts of one connection: bolt, thread flag, rows and distances.
struct Bolt_Rows {
    const Bolt* bolt;
    int thread;
    int n;
    // Borrowed from the joint record, which has to outlive these rows. With n = 1 no element is
    // read.
    const double* pitches;  // n - 1 distances between rows
    double e1;              // first row from the plate end (0: none)
    double e_end;           // last row from the far end (0: none)
    double e2;
    double p2;
    double force;  // per row, N
    const char* force_label;
};

// The component number in prefix appears only when intermediate results are printed; otherwise the
// title stands alone.
void Sub_Heading(const Tension_Plate& k, const char* prefix, const char* title, bool space_before) {
    if (!k.subheads) return;
    if (space_before) OLI_Add_Space_Before(0.3);
    Oli_Heading(k.file, k.heading_level + 1, "%s%s",
                k.joint->print_options.intermediate_results ? prefix : "", title);
    OLI_Add_Space_Before(0.3);
}

// Heading at the check's level L; the lines below it belong to L + 1.
void Part_Heading(const Tension_Plate& k, const char* title) {
    // Set before the test for a file, so a silent run moves the level too; Tension_Plate_Check
    // puts it back at its end.
    Oli_Heading_Level = k.heading_level + 1;
    if (!k.file) return;
    OLI_End_Text(k.file);
    if (k.detail >= 2) OLI_Add_Space_Before(0.3);
    Oli_Heading(k.file, k.heading_level, "%s", title);
    if (k.detail >= 2) OLI_Add_Space_Before(0.3);
}

// Opens the frame of a component sketch, draws and closes it.
template <class Record, class Size, class Draw>
void Sketch(const Tension_Plate& k, const Record* r, Size size, Draw draw, bool bearing) {
    if (!k.sketches) return;
    OLI_End_Text(k.file);
    double a = 0.0, w2 = 0.0, h = 0.0;
    // The order of the calls matters: Sketch_Begin needs the size, and the drawing needs the S
    // that it returns.
    size(r, &a, &w2, &h);
    const double S = bearing ? Sketch_Begin(0.0, w2, h, 0.6, 0.6, 0.0, 0.6, 0.0, k.file)
                             : Sketch_Begin(a, 0.0, h, 0.6, 0.6, 0.0, 0.6, 0.0, k.file);
    if (bearing)
        draw(r, k.file, S, 0.6 * S + w2, 0.0, 0.6, 0.6, 2);
    else
        draw(r, k.file, S, a / 2.0, 0.0, 0.6, 0.6, 1);
    Sketch_End(k.file);
}

// U = E/R into U_z with its verdict line; a missing resistance or a
// negative utilisation marks the check failed.
void Judge(Tension_Plate& k, double E, double R, const char* label,
           Printf_Format<double, const char*, double, double, const char*, const char*> verdict) {
    // R is the divisor below, so a resistance of practically nothing (in N) ends here: no verdict
    // line is printed and U_z keeps its value.
    if (R <= 0.001) {
        k.failed = true;
        return;
    }
    double U = E / R;
    // Rounding tolerance: E = 100.05 kN against R = 100 kN gives 1.0005, which counts as 1.0 and
    // passes; 100.2 kN gives 1.002 and stays above the limit.
    if (U > 1.0 && U < 1.001) U = 1.0;
    if (k.file) {
        OLI_Set_Tab(2, 9.0);
        if (k.detail >= 1) OLI_Printf(k.file, "%sNachweis: ╬t"_cp, Pre());
        OLI_Printf(k.file, "%s", label);
        OLI_Printf(k.file, verdict, E * 0.001, Relation_Sign_Le(float(E), float(R)), R * 0.001, U,
                   Relation_Sign_Le(float(U), 1.0f), U <= 1.0 ? Markup_Ok() : Markup_Not_Ok());
    }
    // A tiny negative U down to -0.001 is taken as zero, because the maximum with U_z cannot fall
    // below its start value 0.
    if (U < -0.001)
        k.failed = true;
    else
        k.U_z = std::max(k.U_z, U);
}

// Turns a non-zero answer of a component's input check into a failed side. When this returns true
// the caller must skip the component, since its record did not pass and holds no resistance to
// judge.
bool Input_Failed(Tension_Plate& k, int fault) {
    if (!fault) return false;
    Print_Datacheck_Error(k.inter, "");
    k.failed = true;
    return true;
}

void Net_Section(Tension_Plate& k) {
    const Joint_Connection& c = k.joint->connection;
    const Safety_Factors& sf = k.joint->safety_factors;
    const Bolt& bolt = c.tension_plate_bolt;
    const double d0 = bolt.d + bolt.delta_d;
    Gk09_Record g;
    Gk09_Init(&g);
    g.standard = 0;
    g.tension = 1;
    g.gamma_M0 = sf.gamma_M0;
    g.gamma_M2 = sf.gamma_M2;
    // The plate is given the material of the beam; only its dimensions come from the connection.
    Material_Copy(&k.side->beam.profile.material, &g.material);
    g.t = c.head_plate_thickness;
    g.b = c.tension_plate_width;
    g.l = c.tension_plate_length;
    // Two holes lie across the plate in each row. With b = 200, d = 20 and delta_d = 2, d0 is 22
    // and b_net is 200 - 44 = 156 mm.
    g.b_net = g.b - 2.0 * d0;
    if (Input_Failed(k, Gk09_Check_Input(&g, k.inter, k.joint->print_options.extra_info, 0)))
        return;
    Sketch(
        k, &g, [](auto... a) { Sketch_Size_PlateTensionCompression(a...); },
        [](auto... a) { Sketch_Draw_PlateTensionCompression(a...); }, false);
    if (k.inter && k.detail >= 2 && g.b_net > 0.1)
        OLI_Printf(
            k.inter,
            "%sNettoquerschnitt b╬\\net╬r = b - 2%sd╬\\0╬r = %.1lf mm, t╬\\net╬r = %.1lf mm  "
            "mit  d╬\\0╬r = d+úd = %.1lf mm\n"_cp,
            Pre(), Times_Sign, g.b_net, g.t, d0);
    // The component gets a print list only from level 1 on and prints in detail from level 2; at
    // level 0 just the verdict of Judge appears. A failed computation is recorded but does not
    // return, so Judge still looks at the resistance.
    if (Gk09_Compute(&g, k.detail >= 1 ? k.inter : nullptr, k.detail >= 2) != kComponent_Computed)
        k.failed = true;
    // The magnitude of N_bt is judged, whatever its sign.
    Judge(k, std::fabs(k.side->N_bt), g.N_t_Rd, "",
          "F╬\\Ed╬r = N╬\\b,t╬r = %.2lf kN  %s  F╬\\t,Rd╬r = N╬\\t,Rd╬r = %.2lf kN  ê  U = %.3lf  "
          "%s  1  %s\n"_cp);
}

double Sum(const double* p, int n) {
    double s = 0.0;
    for (int i = 0; i < n; ++i) s += p[i];
    return s;
}

void Bolts_In_Shear(Tension_Plate& k, const Bolt_Rows& b) {
    const Safety_Factors& sf = k.joint->safety_factors;
    Gk11_Record g;
    Gk11_Init(&g);
    g.standard = 0;
    g.gamma_M2 = sf.gamma_M2;
    g.gamma_M3 = sf.gamma_M3;
    g.shear_plane_flags = b.thread ? 4 : 0;
    Bolt_Copy(b.bolt, &g.bolt);
    g.shear_planes = 1;
    // With two bolts in a row the resistance is that of a row, which matches b.force, the share of
    // one row. Changing one without the other would falsify U.
    g.n_s = 2;
    // Distance from the first to the last row: three rows with pitches of 70 and 70 give 140, a
    // single row gives 0.
    g.L_j = b.n > 1 ? Sum(b.pitches, b.n - 1) : 0.0;
    if (Input_Failed(k, Gk11_Check_Input(&g, k.inter, k.joint->print_options.extra_info, 0)))
        return;
    Sketch(
        k, &g, [](auto... a) { Sketch_Size_BoltsShear(a...); },
        [](auto... a) { Sketch_Draw_BoltsShear(a...); }, false);
    if (k.inter && k.detail == 1) OLI_Printf(k.inter, "%sAbschertragfähigkeit je Reihe "_cp, Pre());
    if (Gk11_Compute(&g, k.detail >= 1 ? k.inter : nullptr, k.detail >= 2) != kComponent_Computed)
        k.failed = true;
    char label[64];
    // The label shows how the force was divided, for instance N_b,t/3 for three rows, while
    // b.force already holds the quotient.
    Checked_Snprintf(label, sizeof label, "F╬\\Ed╬r%s/%d"_cp, b.force_label, b.n);
    Judge(k, b.force, g.F_v_Rd, label,
          " = %.2lf kN  %s  F╬\\v,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp);
}

// The thinner part bears (t_a against t_b by f_y t); the bearing plate and
// the edge distance across, widened by half the width difference when the
// wider part bears.
void Bolts_In_Bearing(Tension_Plate& k, const Bolt_Rows& b, const Plate& bearing, double e2) {
    Gk12_Record g;
    Gk12_Init(&g);
    g.standard = 0;
    g.gamma_M2 = k.joint->safety_factors.gamma_M2;
    Bolt_Copy(b.bolt, &g.bolt);
    Plate_Copy(&bearing, &g.connected_plate);
    g.n_s1 = 1;
    g.n_s2 = 2;
    g.shear_planes = 1;
    g.single_lap = 0;
    g.e_2 = e2;
    g.p_2 = b.p2;
    // F_min means nothing until found is set; the first computed row fills it, so no artificial
    // start value can win the minimum.
    double F_min = 0.0;
    bool found = false, row_failed = false;
    for (int i = 0; i < b.n; ++i) {
        const bool first = i == 0, last = i == b.n - 1;
        // An inner row has no end distance and gets 0. With a single row first and last are both
        // true and the first wins, so e_end is not used.
        g.e_1 = first ? b.e1 : (last ? b.e_end : 0.0);
        if (b.n == 1)
            g.p_1 = 0.0;
        else if (first)
            g.p_1 = b.pitches[0];
        else if (last)
            g.p_1 = b.pitches[i - 1];
        else
            g.p_1 = std::min(b.pitches[i - 1], b.pitches[i]);
        // An inner row takes the smaller of its two neighbouring pitches, an outer row the only
        // one it has. Pitches of 60 and 80 give p_1 = 60, 60 and 80 for the three rows.
        if (Input_Failed(k, Gk12_Check_Input(&g, k.inter, k.joint->print_options.extra_info, 0))) {
            row_failed = true;
            // The remaining rows are still checked and printed, although no verdict follows any
            // more.
            continue;
        }
        Sketch(
            k, &g, [](auto... a) { Sketch_Size_PlateBearing(a...); },
            [](auto... a) { Sketch_Draw_PlateBearing(a...); }, true);
        if (k.inter && k.detail == 1)
            OLI_Printf(k.inter, "%sLochleibungstragfähigkeit Reihe %d "_cp, Pre(), i + 1);
        if (Gk12_Compute(&g, k.detail >= 1 ? k.inter : nullptr, k.detail >= 2) !=
            kComponent_Computed) {
            row_failed = true;
            k.failed = true;
            continue;
        }
        // All rows carry the same share of the force, so the weakest row decides for the
        // connection.
        F_min = found ? std::min(F_min, g.F_b_Rd) : g.F_b_Rd;
        found = true;
    }
    // The minimum of the other rows could be too high once one row is missing, so no verdict is
    // given. k.failed has already been set on both ways that lead here.
    if (row_failed) {
        if (k.inter && k.detail == 0) OLI_Printf(k.inter, "\n");
        return;
    }
    if (k.inter && k.detail >= 1)
        OLI_Printf(k.inter, "%sMinimale Lochleibungstragfähigkeit:  min F╬\\b,Rd╬r = %.2lf kN\n"_cp,
                   Pre(), F_min * 0.001);
    char label[64];
    Checked_Snprintf(label, sizeof label, "F╬\\Ed╬r%s/%d"_cp, b.force_label, b.n);
    Judge(k, b.force, F_min, label,
          " = %.2lf kN  %s  min F╬\\b,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n"_cp);
}

// The bolts of one connection under its heading: in shear, then the
// thinner part in bearing.
void Bolt_Connection(Tension_Plate& k, const char* title, const Bolt_Rows& rows,
                     const Plate& bearing, double e2) {
    Part_Heading(k, title);
    Sub_Heading(k, "Gk 11: ", "Schrauben mit Abscherbeanspruchung", false);
    Indent_Scope in;
    if (k.indent) in.Add(k.file);
    Bolts_In_Shear(k, rows);
    // Sub-headings are printed only from level 1 on, so the condition amounts to extra space from
    // level 2 on.
    Sub_Heading(k, "Gk 12: ", "Blech mit Lochleibungsbeanspruchung", k.detail != 1);
    Bolts_In_Bearing(k, rows, bearing, e2);
}

void Beam_Flange_Bolts(Tension_Plate& k) {
    const Joint_Connection& c = k.joint->connection;
    // The lower bound 1 protects the division of the force by n and the count n - 1; the upper
    // bound limits how many pitches are read.
    const int n = std::clamp(c.tension_plate_rows, 1, kJoint_Max_Rows);
    const double L = c.tension_plate_length, b = c.tension_plate_width;
    // The far end distance is what the length leaves over: L = 300, first end 40 and pitches 70 +
    // 70 give 120. If the rows use up more than L, it becomes 0, which stands for none. The force
    // is shared equally: 300 kN on three rows is 100 kN each.
    Bolt_Rows rows{&c.tension_plate_bolt,
                   c.tension_plate_thread,
                   n,
                   c.tension_plate_pitches,
                   c.tension_plate_end,
                   std::max(0.0, L - c.tension_plate_end - Sum(c.tension_plate_pitches, n - 1)),
                   c.tension_plate_edge,
                   b - 2.0 * c.tension_plate_edge,
                   std::fabs(k.side->N_bt) / n,
                   " = N╬\\b,t╬r"_cp};
    const Steel_Profile& beam = k.side->beam.profile;
    Plate bearing;
    Plate_Init(&bearing);
    Material_Copy(&beam.material, &bearing.material);
    double e2 = rows.e2;
    // Flange and plate are both given the beam's material, so f_y drops out of the comparison and
    // the thickness alone decides. At equal thickness the flange is taken.
    if (beam.d4 <= c.head_plate_thickness) {
        bearing.t = beam.d4;
        // The bolts sit at the edge distance of the plate, so a wider flange adds half the
        // difference: d3 = 220, b = 200 and an edge of 45 give 55. A narrower flange reduces the
        // distance in the same way.
        e2 += (beam.d3 - b) / 2.0;
    } else {
        bearing.t = c.head_plate_thickness;
    }
    Bolt_Connection(k, "Schrauben am Trägerflansch"_cp, rows, bearing, e2);
}

// Checks the end-plate bolts for the web shear V_bw, shared equally by all rows. Both end
// distances are passed as 0, so no row of this connection is given an end distance in bearing.
void End_Plate_Bolts(Tension_Plate& k, const Joint_Side& s) {
    const Steel_Profile& column = k.joint->connection.column.profile;
    const int n = std::clamp(s.row_count, 1, kJoint_Max_Rows);
    Bolt_Rows rows{&s.bolt,
                   s.thread_in_shear_plane,
                   n,
                   s.row_pitches,
                   0.0,
                   0.0,
                   s.edge_e2,
                   s.end_plate.b - 2.0 * s.edge_e2,
                   std::fabs(k.side->V_bw) / n,
                   " = V╬\\b,w╬r"_cp};
    Plate bearing;
    Plate_Init(&bearing);
    double e2 = rows.e2;
    // The materials can differ here, so f_y times thickness is compared: a column with 235 x 15 =
    // 3525 bears before an end plate with 355 x 12 = 4260, although the plate is thinner.
    // Material, thickness and edge distance must all come from the same part.
    if (column.material.f_y * column.d6 <= s.end_plate.material.f_y * s.end_plate.t) {
        Material_Copy(&column.material, &bearing.material);
        bearing.t = column.d6;
        e2 += (column.d5 - s.end_plate.b) / 2.0;
    } else {
        Material_Copy(&s.end_plate.material, &bearing.material);
        bearing.t = s.end_plate.t;
    }
    Bolt_Connection(k, "Schrauben am Stirnblech"_cp, rows, bearing, e2);
}

}  // namespace

void Tension_Plate_Check(Joint_Record* joint, int side, Joint_Result* result, FILE* file,
                         int level) {
    // A call with such arguments leaves the results as they were.
    if (!joint || !result || side < 0 || side > 1) return;
    const Print_Options& po = joint->print_options;
    Tension_Plate k{};
    k.joint = joint;
    k.side = &result->side[side];
    k.file = file;
    k.detail = level;
    // Read before the first Part_Heading, which overwrites the global level.
    k.heading_level = Oli_Heading_Level;
    k.subheads = file && level >= 1;
    k.indent = file && level >= 2;
    k.sketches = file && level >= 1 && po.sketches && po.intermediate_results;
    // Without intermediate results the component methods get no file, while headings and verdicts
    // still go to k.file.
    k.inter = po.intermediate_results ? file : nullptr;
    k.side->U_z = 0.0;
    const Joint_Side& s = side == 0 ? joint->connection.right : joint->connection.left;

    Part_Heading(k, "Zuglasche");
    Sub_Heading(k, "Gk 9: ", "Blech mit Zug (Netto)", true);
    {
        // The block confines the indentation to the net section, ahead of the next part's heading.
        Indent_Scope in;
        if (k.indent) in.Add(file);
        Net_Section(k);
    }
    Beam_Flange_Bolts(k);
    End_Plate_Bolts(k, s);
    Oli_Heading_Level = k.heading_level;

    // A failure outweighs every utilisation found: -1 replaces U_z before it is stored, so a
    // partial maximum is not taken for a result.
    if (k.failed) k.U_z = -1.0;
    k.side->U_z = k.U_z;
    Raise_Utilisation(&result->max_utilisation, k.U_z);
    // The results are stored by now, so a run without a print list gives the same values.
    if (!file) return;
    OLI_End_Text(file);
    if (level >= 1) OLI_Add_Space_Before(0.3);
    Oli_Heading(file, k.heading_level, "%s", "Nachweisergebnis");
    // U_z is either -1 or at least 0 here, so -0.1 separates a failed check from a utilisation of
    // 0.
    if (k.U_z > -0.1)
        OLI_Printf(file, "%sMaximale Ausnutzung: max U = %.3lf  %s  1  %s\n", Pre(), k.U_z,
                   Relation_Sign_Le(float(k.U_z), 1.0f),
                   k.U_z <= 1.0 ? Markup_Ok() : Markup_Not_Ok());
    else
        Print_Calculation_Error(file, "");
    OLI_Add_Space_Before(0.3);
}
