// Component 20, the haunched beam in compression, from the joint side.
#include <algorithm>
#include <cmath>

#include "annex/nad.h"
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

// Computes the compression resistance of a haunched beam's flanges and stores it in the side
// result. For an inclined beam the haunch is first referred to the beam's axis, by angle and
// length, then computed as a Gk20 record, and its resistance is turned back by a ratio of cosines.
// The lower flange takes that value; the upper one takes it too where both flanges are haunched,
// and otherwise gets its own Gk 7 computation. The upper value is written only once the haunch
// computation has returned 0.
int Haunched_Beam_Compression_Compute(Component_Context& frame) {
    Call x = Side_Call(frame);
    const Beam_Member& m = x.rs.beam;
    // A beam not marked as inclined, or with an angle up to 0.001°, counts as level: the
    // transformation then changes nothing and its print lines stay out.
    const double alpha_b = m.inclined && m.beam_angle > 0.001 ? m.beam_angle : 0.0;
    const double alpha_v = m.haunch_angle;
    // The haunch angle measured from the beam: a haunch at 30° on a beam inclined by 10° is
    // computed as one of 20°.
    const double alpha_v20 = alpha_v - alpha_b;
    // The class goes into both the Gk20 and the Gk07 record, so with variant 0 a class of 0 stops
    // here; other variants pass it on.
    if (NAD_Get_Variant() == 0 && x.rs.flange_class == 0)
        return x.Datacheck_Error(1, "(Querschnittsklasse des Trägers)"_cp);
    const Steel_Profile& beam = m.profile;
    Gk20_Record r;
    Start_Record(r, Gk20_Init, x.Factors());
    r.t_w_v = m.haunch_web_thickness;
    r.b_f_v = m.haunch_flange_width;
    r.t_f_v = m.haunch_flange_thickness;
    r.alpha_v = alpha_v20;
    const double cos_b = std::cos(alpha_b * kRadians_Per_Degree);
    r.L_v =
        m.haunch_length / cos_b - std::tan(alpha_b * kRadians_Per_Degree) * Profile_Height(beam);
    // A haunch cut from a rolled section has its root radius in place of
    // the flange-to-web weld: the throat of an equal leg.
    r.a_v = m.haunch_rolled ? m.haunch_radius * 0.7071067811865475 : m.haunch_weld;
    Material_Copy(&beam.material, &r.material);
    r.profile_source = 1;
    Copy_Profile(&beam, &r.profile);
    // At this corner with an end plate splice in the beam the toe check is left out, even where
    // the joint asks for haunch checks.
    const bool welded_corner =
        x.c.joint_type == kJoint_Frame_Corner && x.c.variant == 1 && x.Kind() == kConnection_Welded;
    r.haunch_toe_check = x.joint.haunch_checks && !(welded_corner && m.has_end_plate_splice);
    r.column_face_check = 1;
    r.cls = x.rs.flange_class;
    r.V_Ed_v = x.rs.V_Ed_MV;
    r.sigma_com_Ed = x.rs.sigma_com_Ed_b;
    if (m.stiffeners) {
        // The beam web stiffened at the haunch toe.
        r.stiffeners = m.stiffeners;
        Plate_Copy(&m.stiffener_plate, &r.stiffener);
        // A stiffener width below 0.1 counts as not given and is filled in from the profile.
        if (r.stiffener.b < 0.1) r.stiffener.b = Half_Remaining_Width(&beam);
        r.c_st = m.stiffener_cope;
    }
    if (x.f && x.level >= 1 && alpha_b > 0.001) {
        OLI_Printf(x.f,
                   "%sTransformation in die Betrachtungsebene (wg. Trägerneigung): L╬\\v,Gk20╬r = "
                   "L╬\\v╬r%scos ║╬\\b╬r = %.1lf mm,  ║╬\\v,Gk20╬r = %.2lf°"_cp,
                   Prefix(), Times_Sign, r.L_v, alpha_v20);
        const double V_Ed = x.rs.V_Ed_MV;
        if (std::fabs(V_Ed * cos_b - V_Ed) > 0.001)
            OLI_Printf(x.f, ",  V╬\\Ed,Gk20╬r = V╬\\Ed╬r%scos ║╬\\b╬r = %.1lf kN"_cp, Times_Sign,
                       V_Ed * cos_b * 0.001);
        OLI_Printf(x.f, "\n");
    }
    // Leaving here keeps the resistances and the component bit of the side result as they were.
    if (const int e = Data_Check(Gk20_Check_Input, &r, x.f, x.Info())) return e;
    Component_Sketch_Centred<Gk20_Record>(&r, Sketch_Size_HaunchCompression,
                                          Sketch_Draw_HaunchCompression, x.f, x.sketches, 0.0, 0.0);
    const int status = Gk20_Compute(&r, x.f, x.level);
    x.rs.components_done |= Component_Bit(20);
    // With a haunch at 30° and a beam at 10° this is cos 30° / cos 20° = 0.922, so 500 kN becomes
    // about 461 kN. For a level beam both angles agree and the factor is 1.
    const double factor =
        std::cos(alpha_v * kRadians_Per_Degree) / std::cos(alpha_v20 * kRadians_Per_Degree);
    const double F = r.F_c_v_Rd * factor;
    x.rs.F_c_v_Rd_lower = F;
    const double indent = OLI_Get_Left_Indent();
    if (x.f && x.level >= 1 && F > 0.001 && alpha_b > 0.001) {
        OLI_Set_Left_Indent(indent + 0.3);
        OLI_Printf(x.f,
                   "%sRücktransformation (wg. Trägerneigung) F╬\\c,v,Rd╬r%scos ║╬\\v╬r/cos "
                   "║╬\\v,Gk20╬r = %.2lf kN\n"_cp,
                   Prefix(), Times_Sign, F * 0.001);
        OLI_Set_Left_Indent(indent);
    }
    if (status) return status;
    // Both haunches share one computation, so the upper flange takes the lower one's value,
    // already turned back.
    if (m.haunch_both_flanges) {
        x.rs.F_c_v_Rd_upper = F;
        if (x.f && x.level >= 1) {
            OLI_Add_Space_Before(0.3);
            OLI_Printf(x.f, "%s╬HTragfähigkeit des oberen Trägerflanschs:\n"_cp, Prefix());
            OLI_Set_Left_Indent(indent + 0.3);
            OLI_Printf(x.f, "%sF╬\\c,v,Rd╬r%scos ║╬\\v╬r/cos ║╬\\v,Gk20╬r = %.2lf kN\n"_cp,
                       Prefix(), Times_Sign, F * 0.001);
            OLI_Set_Left_Indent(indent);
        }
        return 0;
    }
    // The upper flange without haunch: the beam flange in compression.
    if (x.f && x.level >= 1) {
        OLI_Add_Space_Before(0.3);
        OLI_Printf(x.f, "%s╬HTragfähigkeit des oberen Trägerflanschs (Gk 7):\n"_cp, Prefix());
    }
    const Steel_Profile& plane = x.Beam();
    Gk07_Record g;
    Gk07_Init(&g);
    g.standard = 0;
    // This record is set up by Gk07_Init and not by Start_Record, so the partial factor has to be
    // handed over by hand.
    g.gamma_M0 = x.Factors().gamma_M0;
    g.cls = x.rs.flange_class;
    g.V_Ed = x.rs.V_Ed_MV;
    g.profile_source = 1;
    Copy_Profile(&plane, &g.profile);
    if (const int e = Data_Check(Gk07_Check_Input, &g, x.f, x.Info())) return e;
    // The values the first check derived stay; the upper flange's width
    // (with profile_source 1 the check would take the profile's again).
    g.profile_source = 0;
    // The thickness is the mean of both flanges, 18 mm for 20 mm and 16 mm, while the width is the
    // upper flange's alone.
    g.t_f = (Upper_Flange_Thickness(plane) + Lower_Flange_Thickness(plane)) / 2.0;
    g.b_f = Upper_Flange_Width(plane);
    if (const int e = Data_Check(Gk07_Check_Input, &g, x.f, x.Info())) return e;
    const int s7 = Gk07_Compute(&g, x.f, x.level);
    // Stored as computed: the cosine factor belongs to the haunch and is not applied here.
    x.rs.F_c_v_Rd_upper = g.F_c_fb_Rd;
    return s7;
}
