/*
 * Verifies the welds that join a beam or haunch profile to the column flange, end plate or splice
 * partner for one joint side. Flange_Welds_Check fills a Weld_Group of eight weld lines with
 * throats and lengths, has the line-section check compute it, and then adds the deviation forces
 * of inclined flanges by the method that weld_method selects. The governing utilisation travels
 * through these steps as U_w and ends in the side's U_sb and the maxima. A value below -0.001
 * marks an error and displaces a valid utilisation, however large.
 */
#include "jointchecks/flange_welds.h"

#include <algorithm>
#include <cmath>

#include "checks/weld_group.h"
#include "components/joint_model/joint_geometry.h"
#include "components/joint_model/lever_arm.h"
#include "foundation/constants.h"
#include "jointchecks/component_resistance.h"
#include "jointchecks/design_forces.h"
#include "jointchecks/side_checks.h"
#include "parts/safety_factors.h"
#include "parts/steel_profile_values.h"
#include "parts/weld_connection.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

constexpr double kSpace = 0.3;          // cm
// A throat at or below this counts as no weld; the same limit decides whether a plate width or
// thickness was given.
constexpr double kThroat_Given = 0.1;   // mm
constexpr double kForce_Given = 0.001;  // N
// The cap leaves at least a quarter of the compression to the welds, even when the input claims
// full contact.
constexpr double kContact_Max = 0.75;   // share of compression by contact

// Slots of the weld group for a double-T profile and the weld (1 tension
// flange, 2 web, 3 compression flange) of each: numbers 1, 2, 4, 8, 6, 3, 5, 7.
constexpr int kLine_Number[8] = {1, 2, 4, 8, 6, 3, 5, 7};
// Indexed by slot: slot 3 carries line number 8 and takes the throat of weld 3, the compression
// flange.
constexpr int kLine_Weld[8] = {1, 1, 2, 3, 3, 1, 2, 3};
constexpr int kOuter_Top = 0, kOuter_Bottom = 3;
constexpr int kInner_Top[2] = {1, 5}, kInner_Bottom[2] = {4, 7}, kWeb[2] = {2, 6};

void Legend(FILE* file, const char* m, bool w1, bool w2, bool w3) {
    OLI_Set_Text_Style(3);
    const double tab = 35.0;
    OLI_Set_Tabs(2, nullptr, &tab, 1);
    if (w1)
        OLI_Printf(file,
                   "%sNaht 1:  %sflansch mit Zug außen ╬tNähte 2,3:  %sflansch mit Zug innen\n"_cp,
                   OLI_Line_Prefix, m, m);
    if (w2) {
        // Beside a flange entry the web entry starts at the tab stop; standing alone it needs the
        // ordinary line prefix.
        if (w1 || w3)
            OLI_Printf(file, "%s", " ╬t"_cp);
        else
            OLI_Printf(file, "%s", OLI_Line_Prefix);
        OLI_Printf(file, "Nähte 4,5:  %ssteg beidseitig\n"_cp, m);
    }
    if (w3)
        OLI_Printf(
            file,
            "%sNaht 8:  %sflansch mit Druck außen ╬tNähte 6,7:  %sflansch mit Druck innen\n"_cp,
            OLI_Line_Prefix, m, m);
    OLI_Set_Text_Style(4);
}

// Flange widths of the profile cut to a plate narrower than them.
void Cut_To_Plate(Steel_Profile* p, double b) {
    // A width of 0.1 mm or less means no plate width was given, so the flanges stay as they are,
    // as they do when both already fit.
    if (b <= kThroat_Given || (b >= p->d3 && b >= p->d5)) return;
    p->d3 = std::min(p->d3, b);
    p->d5 = std::min(p->d5, b);
    // The derived profile values depend on the flange widths and must follow the cut. With b = 180
    // a 200 mm flange becomes 180 mm, and a 150 mm flange stays.
    Compute_Profile_Values(p, nullptr, 0, "");
}

// Directional check of the welds of one inclined flange on their
// deviation force; the utilisation U_f.
double Flange_Deviation(const Joint_Record& joint, int side, const Joint_Result_Side& rs,
                        bool tension, double contact, FILE* file, int level) {
    const Joint_Connection& c = joint.connection;
    const Joint_Side& s = Joint_Side_Of(c, side);
    const Steel_Profile& p = Result_Beam_Section(&rs);
    const Weld_Seam& weld = tension ? rs.weld_tension : rs.weld_compression;
    // The tension flange follows the beam angle and the compression flange the haunch angle; the
    // angle is needed below only for the partner thickness of a splice.
    const double alpha =
        (tension ? rs.beam.beam_angle : rs.beam.haunch_angle) * kRadians_Per_Degree;
    const double b_f = tension ? p.d3 : p.d5, t_f = tension ? p.d4 : p.d6;
    const double c_f = tension ? p.c_fo : p.c_fu;

    Weld_Connection wc;
    Weld_Connection_Init(&wc);
    Safety_Factors sf;
    Safety_Factors_Init(&sf);
    sf.gamma_M2 = joint.safety_factors.gamma_M2;
    wc.factors = &sf;
    Material_Copy(&rs.beam.profile.material, &wc.plate1.material);
    // plate1 is the flange itself; plate2 becomes the part it is welded to, which is the end
    // plate, the partner flange of a splice or the column flange.
    wc.plate1.t = t_f;
    const bool splice = c.joint_type == kJoint_Beam_Splice;
    if (s.connection_kind == kConnection_End_Plate) {
        Plate_Copy(&s.end_plate, &wc.plate2);
    } else if (splice) {
        Material_Copy(&rs.beam.profile.material, &wc.plate2.material);
        // The partner flange thickness is reduced by the slope: 15 mm at 20° gives about 14.1 mm.
        wc.plate2.t = t_f * std::cos(alpha);
    } else {
        Material_Copy(&c.column.profile.material, &wc.plate2.material);
        wc.plate2.t = c.column.profile.d6;
    }
    Weld_Seam_Copy(&weld, &wc.seam);
    const bool butt = weld.kind == kWeld_Butt && weld.full_penetration;
    // Only a butt weld with full penetration is computed as one; any other kind goes through the
    // fillet weld rules.
    if (!butt) wc.seam.kind = kWeld_Fillet;
    wc.sides = 0;
    Weld_Seam_Set_Safety_Factors(&wc.seam);
    // Half of the flange width, for fillet welds with the two inner parts c_f added. With b_f =
    // 200 and c_f = 80 a fillet weld gets (200 + 160) / 2 = 180 mm, a butt weld 100 mm.
    wc.seam.l_w = butt ? b_f / 2.0 : (b_f + 2.0 * c_f) / 2.0;
    // Contact relieves only the compression flange: 400 kN with a contact share of 0.75 leaves 100
    // kN for its welds, whereas the tension flange keeps its full force.
    const double F = tension ? rs.N_bt : (1.0 - contact) * rs.N_bc;
    wc.N_Ed = F;
    wc.flags = kWeld_Directional;
    wc.with_loads = 1;

    if (file) {
        OLI_Printf(file, "%s", OLI_Line_Prefix);
        const char* title = tension ? "Schweißnähte Zugflansch"_cp : "Schweißnähte Druckflansch"_cp;
        // At level 0 the title stays open on the line so that the result can follow it; from level
        // 1 on it is a heading of its own.
        if (level >= 1)
            OLI_Printf(file, "╬_%s╬r\n"_cp, title);
        else
            OLI_Printf(file, "%s:  ", title);
        // Shared by both levels because the line prefix is read when the line is written, so level
        // 2 gets the raised indent.
        auto force_line = [&] {
            OLI_Printf(
                file,
                tension
                    ? Printf_Format<const char*, double>("%sZugkraft N╬\\b,t╬r = %.1lf kN\n"_cp)
                    : Printf_Format<const char*, double>("%sDruckkraft N╬\\b,c╬r = %.1lf kN\n"_cp),
                OLI_Line_Prefix, F * 0.001);
        };
        if (level == 1) force_line();
        if (level >= 2) {
            // The indent is raised relative to the current one and taken back by the same 0.3
            // below; both steps must stay paired or the following text shifts.
            OLI_Set_Left_Indent(OLI_Get_Left_Indent() + 0.3);
            force_line();
            if (butt)
                OLI_Printf(file, "%sdurchgeschweißte Stumpfnaht\n"_cp, OLI_Line_Prefix);
            else
                OLI_Printf(file, "%sbeidseitige Kehlnaht mit a = %.1lf mm\n", OLI_Line_Prefix,
                           weld.a);
            OLI_Printf(file, "%sNahtlänge l╬\\w╬r = (b╬\\f╬r"_cp, OLI_Line_Prefix);
            if (!butt) OLI_Printf(file, " + 2%sc╬\\f╬r"_cp, Times_Sign);
            OLI_Printf(file, ")/2 = %.1lf mm,  Flanschwinkel ┌ = %.1lf°\n"_cp, wc.seam.l_w,
                       weld.angle);
            OLI_Set_Left_Indent(OLI_Get_Left_Indent() - 0.3);
        }
    }
    // The weld computation prints one level less than this check, so levels 0 and 1 both ask for
    // its shortest form. A negative U_max is handed back as it is and judged by the caller.
    Weld_Connection_Compute(&wc, file, level > 0 ? level - 1 : 0, 0, "w,f");
    return wc.U_max;
}

// Deviation forces of inclined flanges by the directional method: each
// inclined flange's welds under its deviation force.
void Deviation_Directional(const Joint_Record& joint, int side, const Joint_Result_Side& rs,
                           double contact, FILE* file, int level, double& U_w, int& result_code) {
    if (file && level >= 1)
        OLI_Printf(file, "%s╬HNachweis der Umlenkkräfte╬r (richtungsbezogenes Verfahren)\n"_cp,
                   OLI_Line_Prefix);
    // With this option no utilisation is formed here and U_w keeps the value of the line section;
    // the caller records the open check in separate_checks.
    if (joint.no_weld_component) {
        if (file && level >= 1)
            OLI_Printf(file,
                       "%sUmlenkkräfte aus Flanschneigung sind gesondert nachzuweisen %s\n"_cp,
                       OLI_Line_Prefix, Markup_Error_Exclamation());
    } else {
        const struct {
            bool tension;
            const Weld_Seam& w;
            double V;
        } flanges[] = {{true, rs.weld_tension, rs.V_bt}, {false, rs.weld_compression, rs.V_bc}};
        for (const auto& f : flanges) {
            // A flange is skipped without a weld, without a noticeable force, or when its angle
            // lies within 0.1° of 90°, where it is not inclined: 89.95° is skipped, 88° is
            // checked.
            if (f.w.a <= kThroat_Given || std::fabs(f.w.angle - 90.0) <= 0.1 ||
                std::fabs(f.V) <= kForce_Given)
                continue;
            const double U_f = Flange_Deviation(joint, side, rs, f.tension, contact, file, level);
            // An error replaces whatever U_w holds, and a later valid value cannot cover it: U_w =
            // 0.8 becomes -1 with U_f = -1 and stays -1 even if the other flange gives 0.9.
            if (U_f < -0.001) {
                U_w = U_f;
                result_code = 1;
            } else if (U_w >= -0.001) {
                U_w = std::max(U_w, U_f);
            }
        }
    }
}

// Deviation forces of inclined flanges by the simplified method: the
// flange forces against the resistance of component 19.
void Deviation_Component_19(const Joint_Connection& c, int side, const Joint_Result* result,
                            const Joint_Result_Side& rs, double contact, FILE* file, int level,
                            double& U_w) {
    if (file && level >= 1)
        OLI_Printf(file, "%s╬HNachweis der Umlenkkräfte╬r (Gk 19, vereinfachtes Verfahren)\n"_cp,
                   OLI_Line_Prefix);
    // The resistance is available only if component 19 was computed for this side; otherwise U_w
    // stays unchanged.
    if (Component_Computed(rs, 19)) {
        for (int j : {1, 2}) {
            const double V = j == 1 ? rs.V_bt : rs.V_bc;
            if (std::fabs(V) < kForce_Given) continue;
            const double share = j == 1 ? 1.0 : 1.0 - contact;
            // The calls without a file only deliver the values; the same functions are called
            // again below with the file to print their derivation. The contact share again
            // relieves only the compression flange, j = 2.
            const double F_Ed = share * Flange_Force_Print(19, j, &c, side, result, nullptr, 0);
            const double F_Rd = Component_Resistance_Print(19, j, &c, side, &rs, nullptr, 0);
            // Without a force or a resistance there is no meaningful ratio, and a resistance of
            // zero would divide by zero.
            if (F_Ed <= kForce_Given || F_Rd <= kForce_Given) continue;
            const double U_f = Utilisation_Clean(F_Ed / F_Rd);
            if (file) {
                OLI_Printf(file, "%s%s", OLI_Line_Prefix,
                           j == 1 ? "Zugflansch: " : "Druckflansch: ");
                if (level >= 1) {
                    Component_Resistance_Print(19, j, &c, side, &rs, file, 0);
                    OLI_Printf(file, ",  ");
                    Flange_Force_Print(19, j, &c, side, result, file, level);
                    OLI_Printf(file, "\n%s", OLI_Line_Prefix);
                }
                OLI_Printf(file,
                           "F╬\\Ed╬r = %.1lf kN  %s  F╬\\Rd╬r = %.1lf kN  ê  U╬\\w,f╬r = "
                           "%.3lf  %s  1  %s\n"_cp,
                           F_Ed * 0.001, Relation_Sign_Le(float(F_Ed), float(F_Rd)), F_Rd * 0.001,
                           U_f, Relation_Sign_Le(float(U_f), 1.0f), Utilisation_Verdict(U_f));
            }
            // An error is taken at once, a valid value only if it is larger and no error stands.
            // There is no result code here: the caller derives it from U_w.
            if (U_f < -0.001 || (U_w > -0.001 && U_w < U_f)) U_w = U_f;
        }
    }
}

}  // namespace

int Flange_Welds_Check(Joint_Record* joint, int side, Joint_Result* result, const char* member,
                       FILE* file, int level, int pass_through) {
    // Invalid arguments end the check before anything is printed or stored.
    if (!joint || !result || side < 0 || side > 1) return 1;
    const Joint_Connection& c = joint->connection;
    const Joint_Side& s = Joint_Side_Of(c, side);
    Joint_Result_Side& rs = result->side[side];
    const char* m = member ? member : "Träger"_cp;
    // Indexed by weld number 1 to 3, so that kLine_Weld can address it directly; entry 0 is a
    // filler.
    const double a[4] = {0.0, rs.weld_tension.a, rs.weld_web.a, rs.weld_compression.a};
    const bool splice = c.joint_type == kJoint_Beam_Splice;
    const bool welded = s.connection_kind == kConnection_Welded;
    const double contact = std::min(s.contact_share, kContact_Max);
    const Print_Options& po = joint->print_options;

    if (file && level >= 1)
        Legend(file, m, a[1] > kThroat_Given, a[2] > kThroat_Given, a[3] > kThroat_Given);

    Weld_Group g;
    Init_Weld_Group(&g);
    g.gamma_M2 = joint->safety_factors.gamma_M2;
    g.directional_method = joint->weld_method == 0;
    g.check_mode = 1;
    g.all_round = 0;
    Copy_Profile(&Result_Beam_Section(&rs), &g.profile);
    // Later cuts to a plate width act on the group's own profile, not on the section held in the
    // result.
    Steel_Profile& p = g.profile;
    // Welded directly to the column, the profile meets the column flange, so that flange's
    // material and thickness form the opposite plate.
    if (welded && !splice) {
        Material_Copy(&c.column.profile.material, &g.plate.material);
        g.plate.t = c.column.profile.d6;
        Plate_Check(&g.plate, nullptr, 0, kPlate_Thickness | kPlate_Material, "");
    } else if (welded) {
        Material_Copy(&p.material, &g.plate.material);
        // A welded splice has no plate of its own here; the thickest of the two flanges and the
        // web stands in for the partner.
        g.plate.t = std::max({p.d4, p.d6, p.d2});
    } else {
        Plate_Copy(&s.end_plate, &g.plate);
        Cut_To_Plate(&p, s.end_plate.b);
    }
    // The record carries no weld-geometry option: the line-section check
    // leaves the geometry and the effective lengths to the weld input.
    int geometry_flag = 1;
    int splice_flag = welded && splice ? 1 : geometry_flag;
    for (int k = 0; k < 8; ++k) {
        // Each slot starts with the throat of its weld; the cases below then set lengths or remove
        // lines that do not exist in that execution.
        g.number[k] = kLine_Number[k];
        g.throat[k] = a[kLine_Weld[k]];
    }
    int result_code = 0;
    double U_w = 0.0;
    if (welded && !splice) {
        const Steel_Profile& col = c.column.profile;
        const double b_c = col.d5;
        double s_o = 0.0, s_u = 0.0, e = 0.0;
        Get_Profile_Corner_Legs(&p, &s_o, &s_u, &e);
        // A flange wider than the column flange can only be welded over the column's width.
        g.length[kOuter_Top] = std::min(p.d3, b_c);
        g.length[kOuter_Bottom] = std::min(p.d5, b_c);
        // What is left on each side of the web after the web thickness and the corner leg: with d3
        // = 200, e = 0, b_c = 180, d2 = 10 and s_o = 15 each inner line is (180 - 10) / 2 - 15 =
        // 70 mm.
        for (int k : kInner_Top) g.length[k] = (std::min(p.d3 - 2 * e, b_c) - p.d2) / 2 - s_o;
        for (int k : kInner_Bottom) g.length[k] = (std::min(p.d5 - 2 * e, b_c) - p.d2) / 2 - s_u;
        for (int k : kWeb) g.length[k] = p.d_w;
        if (c.joint_type == kJoint_Frame_Corner && c.variant >= 0 && c.variant <= 2) {
            // One flange is welded through: its outer line takes the flange
            // thickness as throat (the beam's for variant 1, else the
            // column's), limited by a tension sheet.
            const double t_z = c.tension_plate.t;
            // The flange welded through is the upper one, or the lower one when the side is
            // mirrored.
            const bool top = !rs.mirrored;
            double t = top ? (c.variant == 1 ? p.d4 : col.d4) : (c.variant == 1 ? p.d6 : col.d6);
            // A given tension sheet can only lower the throat: a 15 mm flange with a 12 mm sheet
            // gives 12 mm.
            if (t_z > 0.001) t = std::min(t, t_z);
            g.throat[top ? kOuter_Top : kOuter_Bottom] = t;
            // The through weld already covers the flange thickness in its outer line; inner lines
            // left in place would count that flange twice.
            for (int k : top ? kInner_Top : kInner_Bottom) g.throat[k] = 0.0;
            geometry_flag = splice_flag = 1;
        }
    } else if (welded && c.intermediate_plate.t > kThroat_Given) {
        // With an intermediate plate each member end is welded to a plate face, so it is treated
        // like an end plate: welds at 90° and flanges cut to the plate width.
        g.weld_angle = 90.0;
        Plate_Copy(&c.intermediate_plate, &g.plate);
        Cut_To_Plate(&p, c.intermediate_plate.b);
    } else if (welded) {
        g.weld_angle = 0.0;
        // Executions 0 and 1 have each flange weld as a single line, so the inner lines drop out;
        // other values keep all eight lines.
        if (s.weld_execution == 1 || s.weld_execution == 0) {
            for (int k : kInner_Top) g.throat[k] = 0.0;
            for (int k : kInner_Bottom) g.throat[k] = 0.0;
            // Both web lines together carry the throat once: a = 8 mm becomes two lines of 4 mm.
            // Execution 0 keeps the full throat on both.
            if (s.weld_execution == 1)
                for (int k : kWeb) g.throat[k] = a[2] / 2.0;
        }
    }
    g.skip_geometry_check = geometry_flag;
    g.skip_length_check = splice_flag;

    // The group takes normal force and moment with the opposite sign to the design forces of the
    // side; the shear force keeps its sign.
    g.N_Ed = -rs.d.N;
    g.M_y_Ed = -rs.d.M;
    g.V_z_Ed = rs.d.V;
    g.contact_share = contact;
    if (Check_Weld_Line_Section(&g, file, level, po.extra_info, pass_through,
                                po.intermediate_results))
        result_code = 1;
    // Taken even if the check reported a failure, so that a utilisation it formed still reaches
    // the side's result.
    U_w = g.U_max;

    // Deviation forces of inclined flanges.
    if (std::fabs(rs.V_bt) > kForce_Given || std::fabs(rs.V_bc) > kForce_Given) {
        // Deviation forces to be verified separately are left to the user.
        if (joint->weld_method == 0 && joint->no_weld_component)
            result->separate_checks |= kSeparate_Deviation_Forces;
        if (joint->weld_method == 0)
            Deviation_Directional(*joint, side, rs, contact, file, level, U_w, result_code);
        else
            Deviation_Component_19(c, side, result, rs, contact, file, level, U_w);
    }

    // The flange weld of a welded column flange (component 4) may have
    // left a larger utilisation: the side's maximum takes the one kept.
    if (U_w < -0.001 || U_w > rs.U_sb) rs.U_sb = U_w;
    // Catches errors that arrived only as a negative utilisation, such as one from the line
    // section or from component 19.
    if (U_w < -0.001) result_code = 1;
    Side_Utilisation_Max(result, side, rs.U_sb);
    return result_code;
}
