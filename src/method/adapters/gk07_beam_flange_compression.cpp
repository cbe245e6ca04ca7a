// Component 7, the beam flange and web in compression (EN 1993-1-8
// 6.2.6.7) with the share of a triangular rib, from the joint side.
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
#include "method/triangular_rib.h"
#include "parts/material.h"
#include "parts/plate.h"
#include "platform/cp850.h"
#include "printlist/markup.h"

using namespace adapters;

namespace {

// Cut-out at the inner corner of a triangular rib without a given one:
// 3/sqrt2 times the flange-weld throat (the weld leg of sqrt2 a and its
// toe clearance).
constexpr double kRib_Weld_Cut_Factor = 2.121320343559643;

// The triangular rib's share added to F_c,fb,Rd of one beam flange: at most
// 20 % of F_c,fb,Rd.  projection: the end plate beyond that flange.
double Add_Triangular_Rib(const Component_Context& x, double F_c_fb_Rd, double projection) {
    if (!x.rs.rib) return F_c_fb_Rd;
    FILE* f = x.file;
    const Joint_Side& s = x.s;
    Plate rib;
    Plate_Init(&rib);
    rib.t = s.rib_plate.t;
    rib.l = s.rib_plate.l;
    rib.b = s.rib_plate.b < 0.001 ? s.rib_plate.l : s.rib_plate.b;
    Material_Copy(&s.rib_plate.material, &rib.material);
    double r = s.rib_cope < 0.001 ? kRib_Weld_Cut_Factor * x.rs.weld_compression.a : s.rib_cope;
    if (s.connection_kind == kConnection_End_Plate) {
        // Without a projection the rib starts behind the end plate; with a
        // short one its leg on the plate ends at the plate's edge.
        if (projection < 0.001)
            r = std::max(r, s.end_plate.t);
        else if (projection < rib.l)
            rib.l = projection;
    }
    const Safety_Factors& sf = x.joint.safety_factors;
    const double F =
        Triangular_Rib_Resistance(&rib, f, x.level, r, s.rib_weld, sf.gamma_M0, sf.gamma_M2);
    if (F <= 0.001) return F_c_fb_Rd;
    const double limit = 0.2 * F_c_fb_Rd;
    const double added = std::min(F, limit);
    if (f && x.level >= 1) {
        if (F > limit) {
            const double indent = OLI_Get_Left_Indent();
            OLI_Set_Left_Indent(indent + (x.level == 1 ? 0.3 : 0.6));
            OLI_Printf(f, "%súF╬\\c,f,Rd╬r > 20%%%sF╬\\c,f,Rd╬r  ê  úF╬\\c,f,Rd╬r = %.2lf kN\n"_cp,
                       OLI_Line_Prefix, Times_Sign, limit * 0.001);
            OLI_Set_Left_Indent(indent);
        }
        OLI_Printf(f, "%s%sTragfähigkeit gesamt F╬\\c,f,Rd╬r = %.2lf kN\n"_cp, OLI_Line_Prefix,
                   x.level != 1 ? "╬H"_cp : "", (F_c_fb_Rd + added) * 0.001);
    }
    return F_c_fb_Rd + added;
}

// The angle of an inclined beam without a haunch at the face (radians), 0
// for any other beam.  Such a beam's section in the connection plane is
// its vertical cut (h/cos alpha_b, t_f/cos alpha_b); EN 1993-1-8 6.2.6.7(1)
// takes the beam's own cross-section: F_c,fb,Rd = M_c,Rd/(h - t_fb) acts
// along the flange, V_pl,Rd of the M-V interaction is that of its own
// shear area.  Of the cut, M_c,Rd/(h - t_fb) would be 1/cos alpha_b larger
// than the force along the flange.
double Own_Section_Angle(const Component_Context& x) {
    const Beam_Member& m = x.rs.beam;
    if (!m.inclined || m.has_haunch) return 0.0;
    return m.beam_angle * kRadians_Per_Degree;
}

// F_c,fb,Rd of the beam's own section perpendicular to the column face, as
// the joint compares it with the row forces: F_c,fb,Rd cos alpha_b.
double In_Face_Plane(const Component_Context& x, double F_c_fb_Rd, double alpha) {
    if (alpha == 0.0) return F_c_fb_Rd;
    const double F = F_c_fb_Rd * std::cos(alpha);
    if (x.file && x.level >= 1 && F > 0.001) {
        const double indent = OLI_Get_Left_Indent();
        OLI_Set_Left_Indent(indent + 0.3);
        OLI_Printf(x.file,
                   "%sbezogen auf die Betrachtungsebene F╬\\c,f,Rd╬r%scos ║╬\\b╬r = %.2lf kN\n"_cp,
                   OLI_Line_Prefix, Times_Sign, F * 0.001);
        OLI_Set_Left_Indent(indent);
    }
    return F;
}

}  // namespace

int Beam_Flange_Compression_Compute(Component_Context& x) {
    FILE* f = x.file;
    Joint_Result_Side& rs = x.rs;
    if (rs.flange_class == 0) {
        Print_Datacheck_Error(f, "(Querschnittsklasse des Trägers)"_cp);
        return 1;
    }
    const double alpha = Own_Section_Angle(x);
    const Steel_Profile& b = alpha != 0.0 ? rs.beam.profile : Beam(x);
    Gk07_Record r;
    Start_Record_Cleared_By_Init(r, Gk07_Init, x.joint.safety_factors);
    r.cls = rs.flange_class;
    r.V_Ed = rs.V_Ed_MV;
    Copy_Profile(&b, &r.profile);
    r.profile_source = 1;
    r.a_f = 0.0;
    if (const int e = Data_Check(Gk07_Check_Input, &r, f, x.level)) return e;
    if (f && x.sketches) {
        OLI_End_Text(f);
        double a = 0.0, c = 0.0;
        Sketch_Size_BeamFlangeCompression(&r, &a, nullptr, &c);
        const double S = Sketch_Begin(a, 0.0, c, 0.6, 0.0, 0.0, 0.0, 0.0, f);
        Sketch_Draw_BeamFlangeCompression(&r, f, S, 0.0, 0.0, 0.6, 0.6, 1);
        Sketch_End(f);
    }
    int status = Gk07_Compute(&r, f, x.level);
    rs.components_done |= Component_Bit(7);
    rs.F_c_fb_Rd_lower = Add_Triangular_Rib(x, In_Face_Plane(x, r.F_c_fb_Rd, alpha),
                                            rs.plate_projection_compression);
    rs.V_pl_fb = 0.0;
    if (f && x.level >= 1) {
        OLI_Add_Space_Before(0.3);
        OLI_Printf(f, "%s╬HTragfähigkeit des oberen Trägerflanschs:\n"_cp, OLI_Line_Prefix);
    }
    // The values the first check derived stay; the upper flange's width.
    r.profile_source = 0;
    r.t_f = (Upper_Flange_Thickness(b) + Lower_Flange_Thickness(b)) / 2.0;
    r.b_f = Upper_Flange_Width(b);
    if (const int e = Data_Check(Gk07_Check_Input, &r, f, x.level)) return e;
    const int upper = Gk07_Compute(&r, f, x.level);
    rs.F_c_fb_Rd_upper =
        Add_Triangular_Rib(x, In_Face_Plane(x, r.F_c_fb_Rd, alpha), rs.plate_projection_tension);
    return status ? status : upper;
}
