// Component 11, the bolts in shear (EN 1993-1-8 Table 3.4), from the joint
// side.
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

// Computes the shear resistance of one row with all its bolts, stores it as F_v_row_Rd and then
// prints it in a form that depends on the level. An end plate without shear rows returns 0 early,
// and a failed data check returns its error, both before the result and done bit are written.
// Resistances of partly filled rows exist only in the print.
int Bolts_Shear_Compute(Component_Context& frame) {
    Call x = Side_Call(frame);
    const int n_v = x.Shear_Rows();
    if (End_Plate_Without_Rows(x.f, x.Kind(), n_v, kNo_Shear_Bolts)) return 0;
    Gk11_Record r;
    Start_Record_Cleared_By_Init(r, Gk11_Init, x.Factors());
    r.shear_plane_flags = x.s.thread_in_shear_plane ? kGk11_Thread_In_Shear_Plane : 0;
    Bolt_Copy(&x.s.bolt, &r.bolt);
    r.n_s = x.s.bolts_per_row;
    r.slip_class = x.s.slip_class;
    if (const int e = Data_Check(Gk11_Check_Input, &r, x.f, x.Info())) return e;
    Component_Sketch_Centred<Gk11_Record>(&r, Sketch_Size_BoltsShear, Sketch_Draw_BoltsShear, x.f,
                                          x.sketches, 0.0, 0.6);
    const int status = Gk11_Compute(&r, x.level ? x.f : nullptr, x.level);
    x.rs.F_v_row_Rd = r.F_v_Rd;
    x.rs.components_done |= Component_Bit(11);
    // All that follows only prints; the results are already stored.
    if (!x.f) return status;
    const int rows = x.Rows(), n_b = std::max(x.s.bolts_per_row, 1);
    double values[kJoint_Max_Rows];
    int list[kJoint_Max_Rows];
    int n = 0;
    bool full = true;
    // Shear rows are counted from the end: 6 rows with n_v = 2 gives indices 4 and 5.
    for (int i = rows - n_v; i < rows; ++i) {
        const int bolts = x.Row_Bolts(i);
        full = full && bolts >= n_b;
        if (bolts < 1) continue;
        // Scaled by bolt count: 300 kN for four bolts leaves 150 kN for a row with two.
        values[n] = r.F_v_Rd * bolts / n_b;
        list[n++] = i;
    }
    if (x.level == 0) {
        OLI_Printf(x.f, "%sAbschertragfähigkeit einer Schraubenreihe:  ▓F╬\\v,Rd╬r = %.1lf kN"_cp,
                   Prefix(), r.F_v_Rd * 0.001);
        // The printed value belongs to n_b bolts, which is stated when some shear row has fewer.
        if (!full) OLI_Printf(x.f, "  (%d Schrauben)", n_b);
        OLI_Printf(x.f, "\n");
    } else if (n_b == 4 && !full) {
        OLI_Printf(x.f, "%sje Reihe:", Prefix());
        Row_Items(x, "%s  ▓F╬\\v,Rd,%d╬r = %.1lf kN"_cp, values, list, n, 5);
    }
    return status;
}
