// Component 8, the beam web in tension (EN 1993-1-8 6.2.6.8), from the
// joint side.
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
#include "parts/material.h"
#include "parts/plate.h"
#include "platform/cp850.h"
#include "printlist/markup.h"

using namespace adapters;

namespace {

constexpr Web_Tension_Wording kBeam_Web_Wording = {
    "eines Trägerstegs mit Zug"_cp,
    "Für eine Gruppe von Schraubenreihen maßgebend:"_cp,
    "Tragfähigkeiten eines Trägerstegs mit Zugbeanspruchung (einschl. Schraubengruppen, mit Gk "
    "5, je Schraubenreihe):"_cp,
    "wb",
    2,
    5,
    0.1};

}  // namespace

int Beam_Web_Tension_Compute(Component_Context& x) {
    FILE* f = x.file;
    Joint_Result_Side& rs = x.rs;
    const int kind = x.s.connection_kind;
    const int n = Component_Tension_Rows(&x.joint, x.side, &rs);
    const bool plate = kind == kConnection_End_Plate;
    if (End_Plate_Without_Rows(f, kind, n, kNo_Tension_Bolts)) return 0;
    // A bolted side takes its widths from component 5 only where that was
    // computed in this combination; a former combination's stay unread.
    const bool with_5 = Component_Computed(rs, 5);
    if (kind != kConnection_Welded && !with_5) {
        Print_Component_Required_Note(f, 5);
        return 0;
    }
    const Steel_Profile& b = Beam(x);
    const bool skip_first = plate && First_Row_In_Upper_Projection(x);
    const bool skip_last = plate && Last_Row_In_Lower_Projection(x);
    Gk08_Record r;
    Start_Record_Cleared_By_Init(r, Gk08_Init, x.joint.safety_factors);
    r.t_wb = Web_Thickness(b);
    const int row0 = skip_first && n > 1 ? 1 : 0;
    r.b_eff_t_wb = with_5 ? rs.ep.l_eff[row0] : 0.0;
    Material_Copy(&b.material, &r.web_material);
    r.ultimate = 0;
    r.welds_ignored = 1;
    r.weld_method = x.joint.weld_method;
    r.a_w = rs.weld_web.a;
    if (const int e = Data_Check(Gk08_Check_Input, &r, f, x.joint.print_options.extra_info))
        return e;
    if (f && x.sketches) {
        OLI_End_Text(f);
        double a = 0.0, w = 0.0, c = 0.0;
        Sketch_Size_BeamWebTension(&r, &a, &w, &c);
        const double S = Sketch_Begin(0.0, w, c, 0.6, 0.6, 1.2, 0.0, 0.0, f);
        Sketch_Draw_BeamWebTension(&r, f, S, w + 1.2 * S, 0.0, 0.6, 0.6, 2);
        Sketch_End(f);
    }
    rs.components_done |= Component_Bit(8);
    // The group values are written whole: those of no group 0 (and so are
    // those in tension alone, copied from them).  The block keeps a former
    // combination's lists, read only under this bit.
    std::fill(std::begin(rs.F_t_wb_Rd_group), std::end(rs.F_t_wb_Rd_group), 0.0);
    int result = 0;
    if (kind == kConnection_Welded) {
        // The beam web between the flanges of a welded connection.
        if (Gk08_Compute(&r, f, x.level)) result = 1;
        rs.F_t_wb_Rd = r.F_t_wb_Rd;
        return result;
    }
    const double indent = OLI_Get_Left_Indent();
    const auto check = [&](double b_eff, FILE* gf) {
        r.b_eff_t_wb = b_eff;
        if (Gk08_Compute(&r, gf, x.level)) result = 1;
        return r.F_t_wb_Rd;
    };
    // The rows in the projections of the end plate lie outside the beam web.
    const auto outside_web = [&](int i) {
        return (i == 0 && skip_first) || (i == n - 1 && skip_last && n > 1);
    };
    const int computed = Web_Tension_Rows(x, kBeam_Web_Wording, n, indent, rs.ep.l_eff, outside_web,
                                          check, rs.F_t_wb_Rd_row);
    if (f && x.level >= 1 && computed == 0)
        OLI_Printf(f, "%skeine Schraubenreihe zwischen den Trägerflanschen vorhanden\n"_cp,
                   OLI_Line_Prefix);
    Web_Tension_Groups(x, kBeam_Web_Wording, rs.ep, n, indent, check, rs.F_t_wb_Rd_group,
                       &rs.F_t_wb_Rd, rs.F_t_wb_Rd_row);
    if (rs.pure_tension.computed) {
        // EN 1993-1-8 6.2.6.8(2): b_eff,t,wb of the joint in tension alone
        // from the end plate's T-stubs under that load, without print.
        Pure_Tension_Rows& p = rs.pure_tension;
        std::copy(rs.F_t_wb_Rd_row, rs.F_t_wb_Rd_row + kJoint_Max_Rows, p.F_t_wb_Rd_row);
        std::copy(rs.F_t_wb_Rd_group, rs.F_t_wb_Rd_group + kJoint_Max_Groups, p.F_t_wb_Rd_group);
        p.F_t_wb_Rd = rs.F_t_wb_Rd;
        Component_Context quiet = x;
        quiet.file = nullptr;
        bool failed = false;
        const auto again = [&](double b_eff, FILE*) {
            r.b_eff_t_wb = b_eff;
            if (Gk08_Compute(&r, nullptr, 0)) failed = true;
            return r.F_t_wb_Rd;
        };
        Web_Tension_Rows(quiet, kBeam_Web_Wording, n, indent, p.ep.l_eff, outside_web, again,
                         p.F_t_wb_Rd_row);
        Web_Tension_Groups(quiet, kBeam_Web_Wording, p.ep, n, indent, again, p.F_t_wb_Rd_group,
                           &p.F_t_wb_Rd, p.F_t_wb_Rd_row);
        if (failed) p.computed = 0;
    }
    return result;
}
