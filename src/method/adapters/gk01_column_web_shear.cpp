// Component 1, the column web panel in shear (EN 1993-1-8 6.2.6.1), from
// the joint side.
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

// Decides whether the column web panel can be checked as component 1 and, if so, computes its
// shear resistance. Two-sided joints with clearly different beam heights and columns with diagonal
// stiffeners leave early, with a note or a flag for a separate check in place of a resistance.
// Otherwise a record is filled from the column, checked, sketched and computed. V_wp_Rd and the
// bit of component 1 are written at the end of that path, so the earlier exits leave both as they
// were.
int Column_Web_Panel_Compute(Component_Context& x) {
    const Column_Member& col = x.c.column;
    const Steel_Profile& cp = col.profile;
    FILE* f = x.file;
    // Shared way out where component 1 gives no resistance: 0 with a warning when the elastic
    // shear panel option is set, otherwise 1 with the flag for a separate check.
    auto elastic_or_separate = [&] {
        if (x.joint.elastic_shear_panel) {
            if (f)
                OLI_Printf(f,
                           "%sDas Stützenstegfeld wird elastisch nachgewiesen (s. "
                           "Schubfeldnachweis) %s\n"_cp,
                           OLI_Line_Prefix, Markup_Warning_Exclamation());
            return 0;
        }
        Print_Error_Line(f,
                         "Das Stützenstegfeld ist gesondert zu untersuchen (Schubfeldnachweis)"_cp);
        x.result.separate_checks |= kSeparate_Column_Web_Panel;
        return 1;
    };
    if (Two_Sided(x)) {
        const double h_r = Profile_Height(x.result.side[0].beam.face_profile);
        const double h_l = Profile_Height(x.result.side[1].beam.face_profile);
        // The heights may differ by up to a tenth of the column's height: with a column of 300,
        // beams of 400 and 425 go on, 400 and 440 stop here.
        if (std::fabs(h_r - h_l) > 0.1 * Profile_Height(cp)) {
            if (f)
                OLI_Printf(f,
                           "%sDas Stützenstegfeld kann mit Grundkomponente 1 nicht nachgewiesen "
                           "werden (Trägerhöhen unterschiedlich).\n"_cp,
                           OLI_Line_Prefix);
            // Called for its message and flag; the return value is dropped, so this exit yields 0
            // either way.
            elastic_or_separate();
            return 0;
        }
    }
    if (col.diagonal_present && !Value_In_Range_0_To_2_5(col.diagonal_plate.t)) {
        // The diagonal stiffeners carry the panel's shear in place of the
        // component: without their check they are left to the user.
        if (!x.joint.stiffener_checks) x.result.separate_checks |= kSeparate_Stiffeners;
        if (f) {
            OLI_Printf(f, "%sKraftübertragung durch Diagonalsteifen  ê  "_cp, OLI_Line_Prefix);
            Print_Component_Not_Required_Note(f);
            if (x.level >= 1) {
                OLI_Printf(f, "%sAnforderungen an die Steifen: ", OLI_Line_Prefix);
                if (x.joint.stiffener_checks)
                    OLI_Printf(f, "s. Nachweis der Stegsteifen\n");
                else
                    OLI_Printf(f, "Nachweis der Stegsteifen erforderlich %s\n",
                               Markup_Warning_Exclamation());
            }
        }
        return 0;
    }
    Gk01_Record r;
    Start_Record_Cleared_By_Init(r, Gk01_Init, x.joint.safety_factors);
    Take_Column_Web(r, cp);
    r.d_c = cp.d_w;
    r.t_fc = Upper_Flange_Thickness(cp);
    r.b_fc = Upper_Flange_Width(cp);
    // V_wp,add,Rd (EN 1993-1-8 6.2.6.1(4)) needs transverse stiffeners in
    // both the compression and the tension zone, whatever the other
    // components found.
    int upper = 0, lower = 0;
    if (Column_Stiffeners_At_Flanges(&x.c, x.side, &x.rs, &upper, &lower) && upper && lower)
        Joint_Get_Side_Plate_Ext(&x.c, x.side, x.rs.mirrored, &r.stiffeners, nullptr, nullptr,
                                 nullptr, &r.stiffener);
    r.d_st = col.stiffener_distance;
    Inclined_Corner_Distance(x, &r.d_st);
    r.s = Column_Web_Root_Size(cp);
    Side_Web_Plates(x, &r.web_plates, &r.a_s, &r.web_plate);
    r.weld_check_off = 1;
    // The weld check is switched on only for a throat strictly between zero and the web plate's
    // thickness: with t = 10, a_s = 5 turns it on, while 0 or 10 leaves it off.
    if (r.a_s > 0.001 && r.a_s < r.web_plate.t - 0.001) r.weld_check_off = 0;
    if (const int e = Data_Check(Gk01_Check_Input, &r, f, x.joint.print_options.extra_info))
        return e;
    Component_Sketch_One_Sided(&r, Sketch_Size_ColumnWebShear, Sketch_Draw_ColumnWebShear, f,
                               x.sketches, 0.0, 0.0, 0.0);
    const int status = Gk01_Compute(&r, f, x.level);
    // Tested before the results are stored, so a component that does not apply is not marked as
    // done.
    if (status == kComponent_Not_Applicable) return elastic_or_separate();
    x.rs.V_wp_Rd = r.V_wp_Rd;
    x.rs.components_done |= Component_Bit(1);
    return status;
}
