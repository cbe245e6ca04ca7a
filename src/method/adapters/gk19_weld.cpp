// Component 19, the flange welds of an inclined beam (EN 1993-1-8 4.5.3.3),
// from the joint side.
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

bool Inclined(const Weld_Seam& w) {
    return w.a > 0.1 && std::fabs(w.angle - 90.0) > 0.1;
}

// The seam of one beam flange (0 tension, 1 compression) and the flange it
// joins, t_f cos alpha_b in the plane of computation.  The seam runs over
// the flange width and, but for a butt weld, round both outstands c_f.
void Fill_Flange(Gk19_Record& r, const Weld_Seam& w, int flange, const Steel_Profile& beam,
                 double alpha_b) {
    Weld_Seam_Copy(&w, &r.seam);
    const double b_f = flange == 0 ? Upper_Flange_Width(beam) : Lower_Flange_Width(beam);
    const double c_f = flange == 0 ? beam.c_fo : beam.c_fu;
    r.seam.l_w = b_f + (w.kind != 2 ? 2.0 * c_f : 0.0);
    r.plate2.t = (flange == 0 ? Upper_Flange_Thickness(beam) : Lower_Flange_Thickness(beam)) *
                 std::cos(alpha_b);
}

}  // namespace

int Weld_Compute(Component_Context& frame) {
    Call x = Side_Call(frame);
    const Weld_Seam& top = x.rs.weld_tension;
    const Weld_Seam& bottom = x.rs.weld_compression;
    if (top.a <= 0.1 && bottom.a <= 0.1) {
        Print_Not_Calculated(x.f, "keine Schweißnähte vorhanden"_cp);
        return 0;
    }
    if (!Inclined(top) && !Inclined(bottom)) return 0;
    const Steel_Profile& beam = x.Beam();
    const double alpha_b = x.rs.beam.inclined ? x.rs.beam.beam_angle * kRadians_Per_Degree : 0.0;
    Gk19_Record r;
    Start_Record(r, Gk19_Init, x.Factors());
    Plate_Init(&r.plate1);
    if (x.Kind() == kConnection_Welded && x.Splice()) {
        Material_Copy(&beam.material, &r.plate1.material);
        r.plate1.t = Web_Thickness(beam);
    } else if (x.Kind() == kConnection_Welded) {
        Material_Copy(&x.c.column.profile.material, &r.plate1.material);
        r.plate1.t = Upper_Flange_Thickness(x.c.column.profile);
    } else {
        Plate_Copy(&x.s.end_plate, &r.plate1);
    }
    Plate_Init(&r.plate2);
    Material_Copy(&beam.material, &r.plate2.material);
    r.directional = 0;
    // b_f + 2 c_f already sums the outer and the inner fillet of the flange:
    // the seam is taken once (EN 1993-1-8 4.5.3.3, F_w,Rd times its length).
    r.one_sided = 1;
    // The first check and the sketch see the first inclined flange, not a
    // flange of thickness 0; each flange is checked again below.
    const int first = Inclined(top) ? 0 : 1;
    Fill_Flange(r, first == 0 ? top : bottom, first, beam, alpha_b);
    if (Data_Check(Gk19_Check_Input, &r, x.f, x.Info())) return 1;
    const bool welded_splice = x.Kind() == kConnection_Welded && x.Splice();
    if (x.f && x.sketches) {
        OLI_End_Text(x.f);
        double a = 0.0, b = 0.0, h = 0.0;
        Sketch_Size_WeldComponent(&r, &a, &b, &h);
        const double S = Sketch_Begin(a, 0.0, h, 0.6, 0.6, welded_splice ? 9.0 : 0.0,
                                      welded_splice ? 0.0 : 0.6, 0.0, x.f);
        Sketch_Draw_WeldComponent(&r, x.f, S, a / 2.0, 0.0, 0.6, 0.6, 1);
        Sketch_End(x.f);
    }
    if (x.f && x.level >= 1)
        OLI_Printf(x.f, "%sBerechnung mit dem vereinfachten Verfahren\n", Prefix());
    int status = 0;
    const double indent = OLI_Get_Left_Indent();
    for (int flange = 0; flange < 2; ++flange) {
        const Weld_Seam& w = flange == 0 ? top : bottom;
        if (!Inclined(w)) continue;
        const char* title = flange == 0 ? "Trägerflansch mit Zug"_cp : "Trägerflansch mit Druck"_cp;
        if (x.f) {
            if (x.level >= 1) {
                OLI_Printf(x.f, "%s╬H%s\n"_cp, Prefix(), title);
                if (x.level != 1) OLI_Set_Left_Indent(indent + 0.3);
            } else {
                OLI_Printf(x.f, "%s%s: ", Prefix(), title);
            }
        }
        Fill_Flange(r, w, flange, beam, alpha_b);
        if (x.f && x.level != 1) {
            OLI_Printf(x.f, "%sNahtlänge l╬\\w╬r = b╬\\f╬r"_cp, Prefix());
            if (w.kind != 2) OLI_Printf(x.f, " + 2%sc╬\\f╬r"_cp, Times_Sign);
            OLI_Printf(x.f, " = %.1lf mm", r.seam.l_w);
            OLI_Printf(x.f, ",  Winkel ┌ = %.1lf°\n"_cp, w.angle);
        }
        const int check = Gk19_Check_Input(&r, x.f, x.Info(), 0);
        if (check) {
            OLI_Set_Left_Indent(indent);
            return x.Datacheck_Error(check);
        }
        const int s = Gk19_Compute(&r, x.f, x.level);
        if (s) status = s;
        x.rs.F_w_Rd[flange == 0 ? 1 : 2] = r.F_w_Rd;
        x.rs.components_done |= Component_Bit(19);
        OLI_Set_Left_Indent(indent);
    }
    return status;
}
