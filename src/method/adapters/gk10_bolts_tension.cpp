// Component 10, the bolts in tension (EN 1993-1-8 Table 3.4), from the
// joint side.
#include <algorithm>
#include <cmath>

#include "components/component_sketches.h"
#include "components/joint_model/joint_geometry.h"
#include "components/joint_model/lever_arm.h"
#include "foundation/constants.h"
#include "method/adapters/adapter_shared.h"
#include "method/component_frame.h"
#include "parts/bolt.h"
#include "parts/material.h"
#include "parts/plate.h"
#include "parts/steel_profile.h"
#include "parts/weld_seam.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/sketch_frame.h"

using namespace adapters;

namespace {

// The row values (bolts of the row / bolts per row) F_t,Rd of rows [from, to);
// row_bolts: the bolts of each row (shear rows: those in shear, tension
// rows: those in tension).
void Print_Row_Tension(const Call& x, double F_row, const int* row_bolts, int from, int to,
                       Printf_Format<const char*, double> single, const char* list) {
    // At least 1, because the row values are divided by it.
    const int n_b = std::max(x.s.bolts_per_row, 1);
    double values[kJoint_Max_Rows];
    int rows[kJoint_Max_Rows];
    int n = 0;
    bool full = true;
    for (int r = from; r < to; ++r) {
        const int bolts = row_bolts[r];
        // Tested before empty rows are skipped, so a row without bolts also makes the list not
        // full.
        full = full && bolts == n_b;
        if (bolts < 1) continue;
        // A row's share follows its bolt count: with F_row = 400 kN for four bolts, a row with two
        // of them gets 400 * 2 / 4 = 200 kN.
        values[n] = F_row * bolts / n_b;
        rows[n++] = r;
    }
    // With no rows the loop leaves full at true; without this return, level 0 would print a
    // resistance for rows that do not exist.
    if (to <= from) return;
    if (x.level == 0 && full) {
        OLI_Printf(x.f, single, Prefix(), F_row * 0.001);
        return;
    }
    // From level 1 on, a list of full rows would only repeat F_row for each row, so nothing is
    // printed.
    if (full) return;
    OLI_Printf(x.f, "%s%s", Prefix(), list);
    Row_Items(x, "%s  ▓F╬\\tp,Rd,%d╬r = %.1lf kN"_cp, values, rows, n, 4);
}

}  // namespace

// Computes one resistance for a row with all its bolts, with the connected ply picked from those
// the connection kind offers, and stores it as F_t_row_Rd. Values of partly filled rows are formed
// only for the print at the end and are not stored.
int Bolts_Tension_Compute(Component_Context& frame) {
    Call x = Side_Call(frame);
    const int n = x.Tension_Rows();
    if (End_Plate_Without_Rows(x.f, x.Kind(), n, kNo_Tension_Bolts)) return 0;
    Gk10_Record r;
    Start_Record_Cleared_By_Init(r, Gk10_Init, x.Factors());
    Bolt_Copy(&x.s.bolt, &r.bolt);
    r.n_s = x.s.bolts_per_row;
    Plate_Choice punching;
    const Steel_Profile& column = x.c.column.profile;
    switch (x.Kind()) {
        case kConnection_End_Plate:
            punching.Offer(x.s.end_plate.t, x.s.end_plate.material);
            // A splice has no column flange between its end plates, so the end plate is the only
            // ply offered.
            if (!x.Splice()) punching.Offer(Upper_Flange_Thickness(column), column.material);
            break;
        case kConnection_Flange_Angles: {
            const Steel_Profile& cleat = x.s.angle_profile;
            const Steel_Profile& beam = x.Beam();
            punching.Offer(Angle_Leg_Thickness(cleat), cleat.material);
            punching.Offer(Upper_Flange_Thickness(column), column.material);
            // Both beam flanges share one material, so the thinner stands for both: of 12 and 10
            // the ply offered is 10.
            punching.Offer(std::min(Upper_Flange_Thickness(beam), Lower_Flange_Thickness(beam)),
                           beam.material);
            punching.Offer(Angle_Second_Leg_Thickness(cleat), cleat.material);
            break;
        }
        default:
            if (!x.Splice()) punching.Offer(Upper_Flange_Thickness(column), column.material);
            break;
    }
    punching.Into(&r.connected_plate);
    if (const int e = Data_Check(Gk10_Check_Input, &r, x.f, x.Info())) return e;
    Component_Sketch_Centred<Gk10_Record>(&r, Sketch_Size_BoltsTension, Sketch_Draw_BoltsTension,
                                          x.f, x.sketches, 0.0, 0.6);
    const int status = Gk10_Compute(&r, x.level ? x.f : nullptr, x.level);
    x.rs.F_t_row_Rd = r.F_tp_Rd;
    x.rs.components_done |= Component_Bit(10);
    // From level 1 on, the row lists are considered only for sides with four bolts per row; level
    // 0 prints them for any end plate.
    if (x.f && x.Kind() == kConnection_End_Plate && (x.level == 0 || x.s.bolts_per_row == 4)) {
        const int rows = x.Rows();
        const int n_v = x.Shear_Rows();
        const bool detail = x.level >= 1;
        // The shear rows are the last n_v rows: with 5 rows and n_v = 2 the range is [3, 5), which
        // prints as rows 4 and 5 if numbered from 1.
        Print_Row_Tension(
            x, r.F_tp_Rd, x.rs.shear_bolts, rows - n_v, rows,
            "%sZugtragfähigkeit einer Schraubenreihe (Schub):  ▓F╬\\tp,Rd╬r = %.1lf kN\n"_cp,
            detail ? "je Reihe (Schub):" : "Zugtragfähigkeiten je Reihe (Schub):"_cp);
        // The tension rows count from the first row; the limit keeps the range within the rows of
        // the side.
        Print_Row_Tension(
            x, r.F_tp_Rd, x.rs.tension_bolts, 0, std::min(n, rows),
            "%sZugtragfähigkeit einer Schraubenreihe (Biegung):  ▓F╬\\tp,Rd╬r = %.1lf kN\n"_cp,
            detail ? "je Reihe (Biegung):" : "Zugtragfähigkeiten je Reihe (Biegung):"_cp);
    }
    return status;
}
