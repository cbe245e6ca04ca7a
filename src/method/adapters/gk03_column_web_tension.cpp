// Component 3, the column web in transverse tension (EN 1993-1-8 6.2.6.3),
// from the joint side.
#include <algorithm>
#include <cmath>
#include <iterator>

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

// One computation of the column web in tension with the effective width b.
int Web_Tension_Once(Gk03_Record& r, double b, FILE* f, int level) {
    r.b_eff_t = b;
    return Gk03_Compute(&r, f, level);
}

constexpr Web_Tension_Wording kColumn_Web_Wording = {
    "eines Stützenstegs mit Querzug"_cp,
    "Für eine Gruppe von Schraubenreihen:"_cp,
    "Tragfähigkeit eines Stützenstegs mit Querzug (einschl. Schraubengruppen, mit Gk 4, je "
    "Schraubenreihe):"_cp,
    "wc",
    1,
    4,
    0.001};

// The column web in tension under each row of an end plate alone, then
// under the groups of rows of component 4 (only where all rows are alike or
// have two bolts); 1 when a check failed.
int Web_Tension_Rows_And_Groups(Component_Context& x, Gk03_Record& r, int n, double indent) {
    Joint_Result_Side& rs = x.rs;
    int result = 0;
    const auto check = [&](double b_eff, FILE* gf) {
        if (Web_Tension_Once(r, b_eff, gf, x.level)) result = 1;
        return r.F_t_wc_Rd;
    };
    Web_Tension_Rows(x, kColumn_Web_Wording, n, indent, rs.fc.l_eff, nullptr, check,
                     rs.F_t_wc_Rd_row);
    bool same_kind = true;
    for (int i = 1; i < n; ++i)
        same_kind = same_kind && rs.tension_bolts[i] == rs.tension_bolts[0] &&
                    rs.row_marks[i] == rs.row_marks[0];
    if (!(x.s.bolts_per_row == 2 || same_kind)) return result;
    Web_Tension_Groups(x, kColumn_Web_Wording, rs.fc, n, indent, check, rs.F_t_wc_Rd_group,
                       &rs.F_t_wc_Rd, rs.F_t_wc_Rd_row);
    return result;
}

}  // namespace

int Column_Web_Tension_Compute(Component_Context& x) {
    FILE* f = x.file;
    const int kind = x.s.connection_kind;
    const int n = Component_Tension_Rows(&x.joint, x.side, &x.rs);
    if (End_Plate_Without_Rows(f, kind, n, kNo_Tension_Bolts)) return 0;
    const Column_Member& col = x.c.column;
    const Steel_Profile& cp = col.profile;
    const Steel_Profile& b = Beam(x);
    const bool plate = kind == kConnection_End_Plate;
    // A bolted side takes its widths from component 4 only where that was
    // computed in this combination; a former combination's stay unread.
    const bool with_4 = Component_Computed(x.rs, 4);
    if (kind != kConnection_Welded && !with_4) {
        Print_Component_Required_Note(f, 4);
        return 0;
    }
    Gk03_Record r;
    Start_Record_Cleared_By_Init(r, Gk03_Init, x.joint.safety_factors);
    Take_Column_Web(r, cp);
    r.d_c = cp.d_w;
    r.beta = x.rs.beta_j;
    r.bolted = kind >= kConnection_End_Plate ? 1 : 0;
    r.t_fb = kind == kConnection_Flange_Angles ? Angle_Leg_Thickness(x.s.angle_profile)
                                               : Lower_Flange_Thickness(b);
    r.a_b = x.rs.weld_tension.a;
    r.t_fc = Upper_Flange_Thickness(cp);
    r.s_c = Column_Web_Root_Size(cp);
    r.e = x.rs.column_end_e1;
    Side_Web_Plates(x, &r.web_plates, &r.a_s, &r.web_plate);
    if (kind == kConnection_Welded) {
        Side_Stiffener(x, &r.stiffeners, &r.stiffener);
        double d_st = col.stiffener_distance;
        if (Two_Sided(x) && r.stiffeners)
            Column_Stiffeners_In_Line(x, true, r.stiffener.t, &r.stiffeners, &d_st);
    }
    // The check of a bolted side wants a width: the first row's (or group's)
    // effective length of component 4; each computation sets its own.
    r.b_eff_c = x.rs.b_eff_c_wc;
    if (r.bolted) {
        for (int i = 0; i < kJoint_Max_Rows && r.b_eff_t <= 0.001; ++i)
            r.b_eff_t = x.rs.fc.l_eff[i];
        if (r.b_eff_t <= 0.001) r.b_eff_t = x.rs.fc.group_width;
    }
    if (const int e = Data_Check(Gk03_Check_Input, &r, f, x.joint.print_options.extra_info))
        return e;
    Component_Sketch_One_Sided(&r, Sketch_Size_ColumnWebTension, Sketch_Draw_ColumnWebTension, f,
                               x.sketches, 0.0, 0.0, 0.0);
    x.rs.components_done |= Component_Bit(3);
    Joint_Result_Side& rs = x.rs;
    // The group values are written whole: those of no group 0.  The block
    // keeps a former combination's list, read only under this bit.
    std::fill(std::begin(rs.F_t_wc_Rd_group), std::end(rs.F_t_wc_Rd_group), 0.0);
    if (kind == kConnection_Welded) {
        const int status = Web_Tension_Once(r, 0.0, f, x.level);
        rs.F_t_wc_Rd = r.F_t_wc_Rd;
        rs.b_eff_t_wc = r.b_eff_t_wc;
        return status;
    }
    if (kind == kConnection_Flange_Angles) {
        int status = 0;
        if (rs.fc.l_eff[0] > 0.001) {
            status = Web_Tension_Once(r, rs.fc.l_eff[0], f, x.level);
            rs.F_t_wc_Rd = r.F_t_wc_Rd;
        }
        return status;
    }
    if (!plate) return 0;

    // End plate: every row alone, then the groups of component 4.
    return Web_Tension_Rows_And_Groups(x, r, n, OLI_Get_Left_Indent());
}
