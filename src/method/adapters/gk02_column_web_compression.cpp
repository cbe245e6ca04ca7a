// Component 2, the column web in transverse compression (EN 1993-1-8
// 6.2.6.2), from the joint side.
#include <algorithm>
#include <cmath>

#include "components/component_shared.h"
#include "components/component_sketches.h"
#include "components/joint_model/joint_geometry.h"
#include "components/joint_model/lever_arm.h"
#include "foundation/constants.h"
#include "method/adapters/adapter_shared.h"
#include "method/component_context.h"
#include "method/component_driver.h"
#include "method/component_frame.h"
#include "method/web_stress_beta.h"
#include "platform/cp850.h"
#include "printlist/markup.h"

using namespace adapters;

namespace {

// Spread s_p through the end plate below a flange with projection e beyond
// it and the flange weld throat a (set to 0 where the weld does not count).
double End_Plate_Spread(double t_p, double e, bool reduce, double* a) {
    // Leg of a fillet weld with throat a, about 7.07 for a = 5. With t_p = 20 and e = 30 the leg
    // comes off e, the remaining 22.93 is capped at 20 and s_p is 40; with e = 5 the weld does not
    // fit, a becomes 0 and s_p is 25.
    const double leg = 1.4142135623730951 * *a;
    if (!reduce || e < leg) {
        *a = 0.0;
    } else {
        e -= leg;
    }
    // The clamp keeps s_p between t_p and twice t_p, a negative e counting as 0; t_p itself must
    // not be negative.
    return t_p + std::clamp(e, 0.0, t_p);
}

}  // namespace

// Runs the component twice on one record, first for the beam's lower flange, then for the upper
// one with only flange thickness, weld and spread replaced. Flange angles need one run, whose
// resistance serves both flanges. The effective width that component 3 reads later is that of the
// first run.
int Column_Web_Compression_Compute(Component_Context& x) {
    const Column_Member& col = x.c.column;
    const Steel_Profile& cp = col.profile;
    const Steel_Profile& b = Beam(x);
    FILE* f = x.file;
    const int kind = x.s.connection_kind;
    const bool plate = kind == kConnection_End_Plate;
    Gk02_Record r;
    Start_Record_Cleared_By_Init(r, Gk02_Init, x.joint.safety_factors);
    Take_Column_Web(r, cp);
    r.d_wc = cp.d_w;
    r.beta = x.rs.beta_j;
    r.sigma_com_Ed = x.rs.sigma_com_Ed;
    r.connection = kind == kConnection_Flange_Angles ? kGk02_Flange_Cleats
                   : plate                           ? kGk02_End_Plate
                                                     : kGk02_Welded_Flange;
    if (kind == kConnection_Flange_Angles) {
        r.t_fb = Angle_Leg_Thickness(x.s.angle_profile);
        r.a = Root_Radius(x.s.angle_profile);
    } else {
        r.t_fb = Lower_Flange_Thickness(b);
        r.a = x.rs.weld_compression.a;
    }
    r.t_fc = Upper_Flange_Thickness(cp);
    r.s_c = Column_Web_Root_Size(cp);
    // r.a must already hold the throat, since the call reads it and may set it to 0; with a haunch
    // the weld is not deducted and r.a becomes 0.
    if (plate)
        r.s_p = End_Plate_Spread(x.s.end_plate.t, x.rs.plate_projection_compression,
                                 !x.rs.beam.has_haunch, &r.a);
    Side_Web_Plates(x, &r.web_plates, &r.a_s, &r.web_plate);
    Side_Stiffener(x, &r.stiffeners, &r.stiffener);
    r.d_st = col.stiffener_distance;
    if (!Inclined_Corner_Distance(x, &r.d_st) && Two_Sided(x) && r.stiffeners)
        Column_Stiffeners_In_Line(x, false, r.stiffener.t, &r.stiffeners, &r.d_st);
    r.c_st = col.stiffener_cope;
    const int info = x.joint.print_options.extra_info;
    if (const int e = Data_Check(Gk02_Check_Input, &r, f, info)) return e;
    if (f && x.sketches) {
        const double s_p = r.s_p;
        // The widened spread is for the sketch alone; the real s_p is put back before the
        // computation.
        if (plate && x.rs.column_stiffened) r.s_p = 2.0 * x.s.end_plate.t;
        Component_Sketch_One_Sided(&r, Sketch_Size_ColumnWebCompression,
                                   Sketch_Draw_ColumnWebCompression, f, x.sketches, 0.0, 0.0, 0.0);
        r.s_p = s_p;
    }
    int status = Gk02_Compute(&r, f, x.level);
    x.rs.F_c_wc_Rd_lower = r.F_c_wc_Rd;
    x.rs.b_eff_c_wc = r.b_eff_c_wc;
    x.rs.components_done |= Component_Bit(2);
    if (kind == kConnection_Flange_Angles) {
        x.rs.F_c_wc_Rd_upper = r.F_c_wc_Rd;
        return status;
    }
    if (f && x.level >= 1) {
        OLI_Add_Space_Before(0.3);
        OLI_Printf(f, "%s╬HTragfähigkeit des oberen Trägerflanschs:\n"_cp, OLI_Line_Prefix);
    }
    r.t_fb = Upper_Flange_Thickness(b);
    // The throat is loaded afresh because the first spread may have cleared r.a.
    r.a = x.rs.weld_tension.a;
    if (plate)
        r.s_p = End_Plate_Spread(x.s.end_plate.t, x.rs.plate_projection_tension,
                                 !(x.rs.beam.has_haunch && x.rs.beam.haunch_both_flanges), &r.a);
    // An error here returns with the lower flange's results and the component bit already stored.
    if (const int e = Data_Check(Gk02_Check_Input, &r, f, info)) return e;
    const int upper = Gk02_Compute(&r, f, x.level);
    x.rs.F_c_wc_Rd_upper = r.F_c_wc_Rd;
    // A nonzero status of the lower flange does not stop the second run, but it takes precedence
    // here.
    return status ? status : upper;
}
