/*
 * Derives the design forces of one joint side from the forces at its faces and splits them into
 * flange forces and a web share. Design_Forces_Compute is the entry: it fills the side's
 * Joint_Result_Side, turns the forces if the model is mirrored, then runs the Design_Step methods
 * in a fixed order, because later steps read what earlier ones stored there. Some steps also
 * change the joint itself, such as the check method or the bolts per row. The web panel and flange
 * force functions further down read the finished result and give a component its acting force.
 * Forces are held in N and N mm and scaled to kN and kNm for printing.
 */
#include "jointchecks/design_forces.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "components/basic_component.h"
#include "components/joint_model/joint_geometry.h"
#include "components/joint_model/lever_arm.h"
#include "foundation/constants.h"
#include "jointchecks/calc_state.h"
#include "jointchecks/face_forces.h"
#include "jointchecks/face_geometry.h"
#include "jointchecks/force_print.h"
#include "platform/cp850.h"
#include "platform/oli_layout.h"
#include "printlist/markup.h"
#include "printlist/oli_headings.h"
#include "printlist/oli_stream.h"
#include "printlist/print_header.h"

namespace {

// Removes numerical noise so that later comparisons and printed values see a clean zero. The limit
// is exclusive and ignores the sign: 0.0005 becomes 0, while -0.002 and 0.001 itself are kept.
double Zero_Small(double v) {
    return std::fabs(v) < 0.001 ? 0.0 : v;
}

Force_Triple Zero_Small(const Force_Triple& t) {
    return {Zero_Small(t.N), Zero_Small(t.M), Zero_Small(t.V)};
}

// The face forces become the side's design forces: values below 0.001 in
// magnitude are stored as 0, the second beam's inclination in degrees.
void Design_Forces_From_Faces(const Face_Force_Block& f, Joint_Result_Side& r) {
    r.d = Zero_Small(f.d), r.c = Zero_Small(f.c), r.c2 = Zero_Small(f.c2);
    r.d2 = Zero_Small(f.d2), r.vd = Zero_Small(f.vd);
    r.M_jb = Zero_Small(f.M_jb), r.M_jb2 = Zero_Small(f.M_jb2);
    r.alpha_2 = f.alpha_2 * kDeg_Per_Rad;
}

// Angles of the side's model in radians.
struct Model_Angles {
    double ab, av, a;
};

// Without a haunch, av falls back to the beam's own angle, so the callers can use av for the
// compression flange whether or not a haunch exists. A beam inclined by 5° with a haunch at 12°
// gives ab = 5° and av = 12°; without the haunch both are 5°. The stored angles are in degrees,
// and the beam angle counts only while the member is marked as inclined.
Model_Angles Angles_Of(const Beam_Member& m) {
    Model_Angles g;
    g.ab = m.inclined ? m.beam_angle * kRadians_Per_Degree : 0.0;
    g.av = m.has_haunch ? m.haunch_angle * kRadians_Per_Degree : g.ab;
    g.a = m.face_angle * kRadians_Per_Degree;
    return g;
}

// Side 1 is c.left and side 0 is c.right, so the opposite member is returned here. A one-sided
// joint gives null, which the callers test before they use the other beam's data.
const Joint_Side* Other_Side(const Joint_Connection& c, int side) {
    if (c.joint_side != kSide_Both) return nullptr;
    return side == 1 ? &c.right : &c.left;
}

// Explanatory pictures of the forces, set side by side.
void Print_Pictures(FILE* file, const Joint_Record& joint, const Joint_Side& s, int variant) {
    const Joint_Connection& c = joint.connection;
    const int type = c.joint_type, mode = joint.loads.input_mode;
    const bool corner = type == kJoint_Frame_Corner, splice = type == kJoint_Beam_Splice;
    std::string code;
    // The suffix selects the picture set for the joint type. The order of the tests matters: a
    // frame corner or splice is settled before c.variant is looked at, and a T-joint of variant 1
    // before the general variant 2 case.
    if (corner)
        code = (variant == 1 || variant == 2) ? "k" : variant == 3 ? "d" : "r";
    else if (splice)
        code = "s";
    else if (type == kJoint_T_Joint && c.variant == 1)
        code = "a1";
    else if (c.variant == 2)
        code = "a2";
    else
        code = "2";
    // Frame corners and splices get their pictures without captions and with a uniform width of
    // 3.5 cm.
    const bool own = corner || splice;
    OLI_End_Text(file);
    OLI_reserveSpaceCM(file, 5.0f);
    OLI_storeYPosition(file, 0);
    double x = 0.0;
    // Places one picture to the right of the previous ones. The caption is set first at a shifted
    // height, then the picture; afterwards the stored height is restored and the left margin moves
    // on by the width just used, so x must grow with every call.
    auto picture = [&](const std::string& name, double width, const char* caption) {
        if (caption) {
            OLI_setYPositionCM(file, 1, 0.3f);
            OLI_Fprintf(file, "%s", caption);
            OLI_setYPositionCM(file, 1, -0.6f);
        }
        Write_Grafic_Header(file, ("schnittgroessen_" + name).c_str(), width, 3.5);
        OLI_restoreYPosition(file, 0);
        x += width;
        OLI_setMarginsCM(file, 0, static_cast<float>(x), 0.0f);
    };
    // Captions of the pictures as caption-only blocks: set in the text face
    // of the report, not in the table's fixed-pitch face.
    const char* cap1 = "#SHOWTABLE\n1 0 0\n Knotenschnittgrößen\n0 0 0 0\n"_cp;
    const char* cap2 = "#SHOWTABLE\n1 0 0\n Anschnitt Anschluss\n0 0 0 0\n"_cp;
    const char* cap3 = "#SHOWTABLE\n1 0 0\n ç zur Anschlussebene\n0 0 0 0\n"_cp;
    const char* cap4 = "#SHOWTABLE\n1 0 0\n Teilschnittgrößen\n0 0 0 0\n"_cp;
    const char* cap5 = "#SHOWTABLE\n1 0 0\n Voute-Träger\n0 0 0 0\n"_cp;
    // The forces as entered decide where the row starts: node forces show all stages, face forces
    // along the axis skip the first picture, and other input modes begin with the third. With
    // captions the widths add up to 3.5 + 3.5 + 4.5 + 3.5 = 15 cm for node forces, or 18 cm with
    // the haunch picture.
    if (mode == kLoads_Node) picture("1" + code, 3.5, own ? nullptr : cap1);
    if (mode == kLoads_Node || mode == kLoads_Face_Axis_EC3 || mode == kLoads_Face_Axis_Statics)
        picture("2" + code, 3.5, own ? nullptr : cap2);
    picture("3" + code, own ? 3.5 : 4.5, own ? nullptr : cap3);
    std::string four = corner         ? (variant == 3 ? "d" : "r")
                       : splice       ? "s"
                       : code == "a1" ? "a"
                                      : "2";
    picture("4" + four, 3.5, own ? nullptr : cap4);
    const bool haunch =
        (joint.haunch_checks && s.beam.has_haunch) ||
        (joint.stiffener_checks && s.beam.has_haunch && Haunch_End_Stiffened(s.beam)) ||
        Welded_Corner_With_Splice(c, s, variant);
    if (haunch) {
        if (own)
            picture(corner ? "5r" : "52", 3.5, nullptr);
        else
            picture("52", 3.0, cap5);
    }
    // The margin has to go back to 0 here, otherwise the text after the pictures would start at
    // the right end of the row.
    OLI_setYPositionCM(file, 4, -0.5f);
    OLI_setMarginsCM(file, 0, 0.0f, 0.0f);
}

void Print_Mirrored(FILE* file, int level, const Joint_Connection& c, const Model_Angles& g,
                    const Joint_Result_Side& r) {
    // This is the same condition under which Mirror turns the column face forces over; the two
    // must stay in step, or the printed remark would not match the forces listed below it.
    const bool beam_turned =
        c.joint_type == kJoint_Frame_Corner || (c.joint_type == kJoint_T_Joint && c.variant == 1);
    OLI_Printf(file, "%s%snegatives Biegemoment M╬\\d╬r  ê  "_cp, OLI_Line_Prefix,
               level >= 2 ? "╬H"_cp : "");
    OLI_Printf(
        file, "%s",
        Markup_Purple_Text(beam_turned ? "Träger wird gespiegelt"_cp : "Modell wird gespiegelt"));
    if (level >= 1 && std::fabs(g.a) > 0.001) {
        // A single angle is printed when beam and face angle agree within 0.001 rad, which means
        // that no separate haunch angle contributes; otherwise both flange angles and the
        // resulting face angle are shown.
        if (std::fabs(g.a - g.ab) <= 0.001)
            OLI_Printf(file, " (║╬\\b╬r = ║╬\\v╬r = ║ = %.2lf°)"_cp, g.a * kDeg_Per_Rad);
        else
            OLI_Printf(file, " (║╬\\b╬r = %.2lf°,  ║╬\\v╬r = %.2lf°  ê  ║ = %.2lf°)"_cp,
                       g.ab * kDeg_Per_Rad, g.av * kDeg_Per_Rad, g.a * kDeg_Per_Rad);
    }
    OLI_Printf(file, "\n");
    const Force_Triple_Print t[5] = {
        {"d", r.d}, {"v,d", r.vd}, {"d2", r.d2}, {"c", r.c}, {"c2", r.c2}};
    const double indent = OLI_Get_Left_Indent();
    if (level >= 2) OLI_Set_Left_Indent(indent + 0.3);
    // A new line begins before a group once the line holds two or more values.
    int on_line = 0;
    for (const Force_Triple_Print& p : t) {
        const Force_Triple& f = p.f;
        if (!Force_Triple_Present(f)) continue;
        // The break is tested before a group and not inside it, so the forces of one face stay
        // together. A group with one value followed by a group with three therefore gives a line
        // of four values, and the next group starts a new line.
        if (on_line >= 2) {
            OLI_Printf(file, "\n");
            on_line = 0;
        }
        const double raw[3] = {f.N, f.M, f.V};
        const char letter[3] = {'N', 'M', 'V'};
        for (int i = 0; i < 3; ++i) {
            if (std::fabs(raw[i]) <= 0.001) continue;
            // Index 1 is the moment, scaled from N mm to kNm; the other two are forces, scaled
            // from N to kN. Components up to 0.001 in magnitude are left out and do not count
            // towards the line.
            OLI_Printf(file, "%s%c╬\\%s╬r = %.2lf %s"_cp, on_line ? ",  " : OLI_Line_Prefix,
                       letter[i], p.subscript, raw[i] * (i == 1 ? 1e-6 : 0.001),
                       i == 1 ? "kNm" : "kN");
            ++on_line;
        }
    }
    if (on_line) OLI_Printf(file, "\n");
    if (level >= 2) OLI_Set_Left_Indent(indent);
}

}  // namespace

namespace {

// One side's design forces, step by step: the joint and its side, the
// result side the steps fill, and the print list (null when the design
// forces are not printed).
struct Design_Step {
    Joint_Record& joint;
    Joint_Connection& c;
    Joint_Side& s;
    Joint_Result_Side& r;
    int side;
    FILE* pf;
    int level;
    // These three flags are initialised from s, pf and level, so they must stay declared after
    // those members: members are initialised in the order of their declaration.
    bool end_plate = s.connection_kind == kConnection_End_Plate;
    bool welded = s.connection_kind == kConnection_Welded;
    bool heading = pf && level >= 1;  // the rows and partial forces printed

    void Mirror(const Joint_Side* o, const Model_Angles& g);
    int Elastic_Tension_Zone(double d_o, double d_u);
    void Five_Percent_Rule(const Model_Angles& g);
    void Print_Heading(double indent);
    double Moment_At_Face(const Model_Angles& g);
    void Flange_Forces(const Beam_Member& m, const Model_Angles& g, double M1, double d_o,
                       double d_u);
    void Flange_Shears(const Model_Angles& g);
    void Drop_Rows_Below_Compression(int n);
    void Tension_Rows(const Steel_Profile& p, int n);
    void End_Plate_Rows(const Steel_Profile& p, bool mnv_at_start);
};

// The design forces of the mirrored model: the beam faces' moments and
// shear forces and the second beam's inclination change sign; a frame
// corner (and a T-joint of variant 1) turns its column over, which changes
// N and M of the column face below; a beam-to-column connection exchanges
// the column faces below and above.
void Design_Step::Mirror(const Joint_Side* o, const Model_Angles& g) {
    // The result side must hold the freshly copied face forces when this runs. A second call on
    // the same values would turn them back.
    r.d = Mirrored(r.d), r.vd = Mirrored(r.vd), r.d2 = Mirrored(r.d2);
    r.alpha_2 = -r.alpha_2;
    // Turning the model upside down exchanges the upper and lower flange of the other beam, and a
    // height measured from one edge becomes the remaining part of the depth: h_other = 400 and
    // z_other = 150 give 250. Both need the other beam's data to be stored already.
    std::swap(r.t_fo_other, r.t_fu_other);
    if (o) r.z_other = r.h_other - r.z_other;
    if (c.joint_type == kJoint_Frame_Corner || (c.joint_type == kJoint_T_Joint && c.variant == 1))
        r.c = {-r.c.N, -r.c.M, r.c.V};
    else if (c.joint_type == kJoint_Beam_Column)
        std::swap(r.c, r.c2);
    if (pf) Print_Mirrored(pf, level, c, g, r);
}

// Elastic tension zone: the rows above the zero-stress line of the beam
// section at the connection face (a haunched end with its haunch, as the
// flange forces take it) under N_d and M_d.  Without a moment the line
// does not exist and every row keeps its place.  1 when no row is left in
// the zone.
int Design_Step::Elastic_Tension_Zone(double d_o, double d_u) {
    const Steel_Profile& p = Result_Beam_Section(&r);
    int status = 0;
    double z_bo = 0.0, z_bu = 0.0;
    const double z_b = Joint_Lever_Arm(&p, d_o, d_u, &z_bo, &z_bu, nullptr, 0);
    // A positive N_d is compression, hence the minus sign: stresses are positive in tension here.
    // A missing area or second moment of area sets its stress part to 0 instead of dividing by
    // zero.
    const double sigma_N = p.A > 0.0 ? -r.d.N / p.A : 0.0;
    const double kappa = p.I_y > 0.0 ? r.d.M / p.I_y : 0.0;
    const double s_o = sigma_N + kappa * z_bo, s_u = sigma_N - kappa * z_bu;
    const int n = std::clamp(r.tension_rows, 0, kJoint_Max_Rows);
    // Leaves the side without tension rows and makes the step return 1. The caller still finishes
    // the remaining steps and passes this status on at the end.
    auto empty_zone = [&] {
        Print_Error_Line(pf, "keine Schraubenreihe in der elastischen Zugzone vorhanden");
        r.tension_rows = 0;
        status = 1;
    };
    if (n < 1) {
        empty_zone();
    } else if (std::fabs(s_u - s_o) > 1e-9) {
        // Height of the zero-stress line above the lower flange axis, by linear interpolation
        // between s_u and s_o. In pure bending with s_o = 100 and s_u = -100, x = z_b * (-100) /
        // (-200) = z_b / 2. The loop below stops at the first row under this line, which relies on
        // h_r falling from row to row; a row within 0.001 mm of the line still counts.
        const double x = z_b * s_u / (s_u - s_o);
        int i = 0;
        while (i < n && !(r.h_r[i] < x - 0.001)) ++i;
        const char* bold = level >= 2 ? "╬H"_cp : "";
        if (i == 0) {
            empty_zone();
            r.components_done |= kComponents_Elastic_Zone_Bit;
        } else if (i < n) {
            // Cutting the count is enough to drop the lower rows, since the rows in the zone are
            // the first i entries. The bit in components_done records that the zone has limited
            // the rows.
            r.tension_rows = i;
            r.components_done |= kComponents_Elastic_Zone_Bit;
            if (heading) {
                OLI_Printf(pf, "%s%sSchraubenreihen in der elastischen Zugzone╬r  ê  "_cp,
                           OLI_Line_Prefix, bold);
                OLI_Printf(
                    pf,
                    "%d Reihe%s maßgebend (╠╬\\o╬r = %.1lf N/mm², ╠╬\\u╬r = %.1lf N/mm²) %s\n"_cp,
                    i, i == 1 ? "" : "n", s_o, s_u, Markup_Warning_Exclamation());
            }
        } else if ((r.components_done & kComponents_Elastic_Zone_Bit) && heading) {
            // Nothing is cut in this call, but the bit shows that the rows were limited before, so
            // the report still names the number of rows that govern.
            OLI_Printf(pf, "%s%sSchraubenreihen in der elastischen Zugzone╬r  ê  "_cp,
                       OLI_Line_Prefix, bold);
            OLI_Printf(pf, "%d Reihe%s maßgebend %s\n"_cp, n, n == 1 ? "" : "n",
                       Markup_Warning_Exclamation());
        }
    }
    // The group must not reach beyond the remaining tension rows, also when the zone turned out
    // empty and the count is 0.
    r.group_rows = std::min(r.group_rows, r.tension_rows);
    return status;
}

// 5 % rule of EN 1993-1-8 6.2.7.1(2): with a larger normal force the
// joint is checked by the M-N-V interaction (end plates) or with
// partial internal forces.
void Design_Step::Five_Percent_Rule(const Model_Angles& g) {
    // The rule applies while the component method is active and no other treatment of the normal
    // force is chosen. Because the step writes its decision into the joint, a later call for the
    // other side sees the changed settings and may leave here.
    if (!joint.component_method || joint.partial_forces_method || joint.further_settings != 0 ||
        (!welded && c.mnv_interaction))
        return;
    // N_d and V_d refer to the connection plane; this projection turns them into the force along
    // the axis at the face angle. At an angle of 0 it is simply |N_d|.
    const double N_b = std::fabs(std::cos(g.a) * r.d.N + std::sin(g.a) * r.d.V);
    const double gamma = joint.safety_factors.gamma_M0 > 0.0 ? joint.safety_factors.gamma_M0 : 1.0;
    const Steel_Profile& beam = s.beam.profile;  // the same in either model
    const double N_pl = beam.A * beam.material.f_y / gamma;
    // With A = 10000 mm², f_y = 235 N/mm² and gamma = 1.0, N_pl is 2350 kN and the limit 117.5 kN:
    // a normal force of 120 kN changes the method, one of 117 kN does not. The extra 0.001 N keeps
    // a force exactly at the limit from switching through rounding.
    if (N_b > 0.05 * N_pl + 0.001) {
        const bool mnv = end_plate && !c.mnv_interaction;
        // An end plate stays with the component method and gains the interaction. Other
        // connections go over to partial internal forces, and component_method is cleared so that
        // the two methods are not both active.
        if (mnv) {
            c.mnv_interaction = 1;
        } else {
            joint.partial_forces_method = 1;
            joint.component_method = 0;
        }
        if (heading) {
            OLI_Printf(pf, "%s", OLI_Line_Prefix);
            OLI_Printf(pf, "%s", "|N╬\\b,Ed╬r|"_cp);
            OLI_Printf(pf, " = %.2lf kN  %s  5%%%sN╬\\pl,Rd╬r"_cp, N_b * 0.001,
                       Relation_Sign_Le(static_cast<float>(N_b), static_cast<float>(0.05 * N_pl)),
                       Times_Sign);
            OLI_Printf(pf, " = %.2lf kN", 0.05 * N_pl * 0.001);
            OLI_Printf(
                pf, "  ê  %s"_cp,
                Markup_Purple_Text(mnv ? "MNV-Interaktion" : "Nachweis mit Teilschnittgrößen"_cp));
            OLI_Printf(pf, "\n");
            if (level >= 2) {
                OLI_Printf(pf, "%s", OLI_Line_Prefix);
                OLI_Printf(pf, "  mit  N╬\\pl,Rd╬r = A╬\\b╬r%sf╬\\yb╬r / └╬\\M0╬r = %.2lf kN"_cp,
                           Times_Sign, N_pl * 0.001);
                OLI_Printf(pf, "\n");
            }
        }
    }
}

// Heading of the partial internal forces.
void Design_Step::Print_Heading(double indent) {
    // The remark concerns the two methods that work with the beam forces, so it must be decided
    // after the 5 % rule has settled which method is active.
    if (std::fabs(r.d.M) < 0.1 && std::fabs(r.d.N) < 0.1 && std::fabs(r.d.V) < 0.1 &&
        (joint.component_method || joint.partial_forces_method))
        OLI_Printf(pf, "%skeine Trägerschnittgrößen vorhanden %s\n"_cp, OLI_Line_Prefix,
                   Markup_Warning_Exclamation());
    OLI_Add_Space_Before(0.3);
    OLI_Printf(pf, "%s╬HTeilschnittgrößen%s\n"_cp, OLI_Line_Prefix,
               r.mirrored ? " bezogen auf das gespiegelte Modell" : "");
    // The deeper indent stays in force for the lines of the following steps; Design_Forces_Compute
    // sets it back once the end plate rows are done.
    if (level >= 2) OLI_Set_Left_Indent(indent + 0.3);
}

// Moment at the face of the end plate (in the beam for flange angles).
double Design_Step::Moment_At_Face(const Model_Angles& g) {
    const double tan_a = std::tan(g.a);
    double M1 = r.d.M;
    if (end_plate) {
        // Moves the moment through the plate thickness t: the shear force acts over the lever t,
        // and on an inclined face the normal force is offset by t * tan(a). With M_d = 100 kNm,
        // V_d = 100 kN, t = 20 mm and a = 0, M1 is 98 kNm. For flange angles the gap takes the
        // place of t, and a welded side keeps M_d.
        M1 = r.d.M + (tan_a * r.d.N - r.d.V) * s.end_plate.t;
        if (heading) {
            OLI_Printf(pf, "%sSchnittgrößen im Anschnitt Stirnblech-Träger: M'╬\\d╬r = M╬\\d╬r"_cp,
                       OLI_Line_Prefix);
            if (std::fabs(tan_a) > 0.001)
                OLI_Printf(pf, " + N╬\\d╬r%st╬\\p╬r%stan(║)"_cp, Times_Sign, Times_Sign);
            OLI_Printf(pf, " - V╬\\d╬r%st╬\\p╬r"_cp, Times_Sign);
            OLI_Printf(pf, " = %.2lf kNm\n", M1 * 1e-6);
        }
    } else if (s.connection_kind == kConnection_Flange_Angles) {
        M1 = r.d.M - s.angle_gap * r.d.V;
        if (heading)
            OLI_Printf(
                pf,
                "%sSchnittgrößen im Träger: M'╬\\d╬r = M╬\\d╬r - V╬\\d╬r%sg╬\\a╬r = %.2lf kNm\n"_cp,
                OLI_Line_Prefix, Times_Sign, M1 * 1e-6);
    }
    // The stored value is cleaned of noise, while the unrounded moment is returned for the flange
    // forces.
    r.M_d_plate = Zero_Small(M1);
    return M1;
}

// Flange forces over the lever arm of the section at the connection
// face, as it is cut by the connection plane: a haunched beam end with
// the haunch flange, an inclined beam with its depth in that plane
// (times cos of the flange's angle the distance of the flange axes).
void Design_Step::Flange_Forces(const Beam_Member& m, const Model_Angles& g, double M1, double d_o,
                                double d_u) {
    double z_bo = 0.0, z_bu = 0.0;
    const double z_b =
        Joint_Lever_Arm(&Result_Beam_Section(&r), d_o, d_u, &z_bo, &z_bu, nullptr, 0);
    // Without a usable lever arm the moment cannot be split, and N_bt and N_bc keep the values
    // they had before this step.
    if (z_b > 0.001) {
        const char* prime = welded ? "" : "'";
        // Moments about the compression flange give the tension force, and dividing by the cosine
        // turns it into the direction of the flange. With M1 = 100 kNm, N_d = 50 kN, z_b = 400 mm,
        // z_bu = 200 mm and no inclination, N_bt = (100000 - 50 * 200) / 400 = 225 kN. A negative
        // result means that this flange is compressed.
        const double N_bt = (M1 - r.d.N * z_bu) / (std::cos(g.ab) * z_b);
        r.N_bt = Zero_Small(N_bt);
        if (heading && std::fabs(N_bt) > 0.001) {
            OLI_Printf(pf, "%sN╬\\b,t╬r ╬t= %s"_cp, OLI_Line_Prefix, m.inclined ? "(" : "");
            OLI_Printf(pf, "-N╬\\d╬r%sz╬\\bu╬r/z╬\\b╬r + M%s╬\\d╬r/z╬\\b╬r"_cp, Times_Sign, prime);
            if (m.inclined) OLI_Printf(pf, "%s", ") / cos(║╬\\b╬r)"_cp);
            OLI_Printf(pf, " = %.2lf kN", N_bt * 0.001);
            if (level >= 1)
                OLI_Printf(pf, ",  z╬\\b╬r = %.1lf mm,  z╬\\bu╬r = %.1lf mm"_cp, z_b, z_bu);
            if (N_bt < -0.001)
                OLI_Printf(pf, " ╬t< 0 %s"_cp, Markup_Purple_Text("(Druckanschluss)"));
            OLI_Printf(pf, "\n");
        }
        // The counterpart about the tension flange, positive in compression and along the haunch
        // flange if there is one. With the numbers used for N_bt and z_bo = 200 mm it gives 275
        // kN, and 275 - 225 = 50 kN is again N_d. A negative result means that this flange is
        // pulled.
        const double N_bc = (r.d.N * z_bo + M1) / (std::cos(g.av) * z_b);
        r.N_bc = Zero_Small(N_bc);
        if (heading && std::fabs(N_bc) > 0.001) {
            const char* close = m.has_haunch ? ") / cos(║╬\\v╬r)"_cp
                                : m.inclined ? ") / cos(║╬\\b╬r)"_cp
                                             : "";
            OLI_Printf(pf, "%sN╬\\b,c╬r ╬t= %s"_cp, OLI_Line_Prefix, *close ? "(" : "");
            OLI_Printf(pf, "N╬\\d╬r%sz╬\\bo╬r/z╬\\b╬r + M%s╬\\d╬r/z╬\\b╬r"_cp, Times_Sign, prime);
            OLI_Printf(pf, "%s", close);
            OLI_Printf(pf, " = %.2lf kN", N_bc * 0.001);
            if (level >= 1)
                OLI_Printf(pf, ",  z╬\\b╬r = %.1lf mm,  z╬\\bo╬r = %.1lf mm"_cp, z_b, z_bo);
            if (N_bc < -0.001)
                OLI_Printf(pf, " ╬t< 0 %s"_cp, Markup_Purple_Text("(Zugverbindung)"));
            OLI_Printf(pf, "\n");
        }
    }
}

// Shear taken by the inclined flanges and by the web.
void Design_Step::Flange_Shears(const Model_Angles& g) {
    // Uses the flange forces just stored, so it has to follow Flange_Forces. The web takes the
    // remainder, which keeps the sum of the three parts equal to V_d; with horizontal flanges both
    // sines are 0 and the web carries all of V_d.
    r.V_bt = Zero_Small(-r.N_bt * std::sin(g.ab));
    r.V_bc = Zero_Small(r.N_bc * std::sin(g.av));
    r.V_bw = Zero_Small(r.d.V - r.V_bt - r.V_bc);
    if (heading &&
        (std::fabs(r.V_bt) > 0.001 || std::fabs(r.V_bc) > 0.001 || std::fabs(r.V_bw) > 0.001)) {
        OLI_Printf(pf, "%s", OLI_Line_Prefix);
        OLI_Printf(pf, "V╬\\b,t╬r ╬t= -N╬\\b,t╬r%ssin(║╬\\b╬r) = %.2lf kN,  "_cp, Times_Sign,
                   r.V_bt * 0.001);
        OLI_Printf(pf, "V╬\\b,c╬r = N╬\\b,c╬r%ssin(║╬\\v╬r) = %.2lf kN,  "_cp, Times_Sign,
                   r.V_bc * 0.001);
        OLI_Printf(pf, "V╬\\b,w╬r = V╬\\d╬r - V╬\\b,t╬r - V╬\\b,c╬r = %.2lf kN\n"_cp,
                   r.V_bw * 0.001);
    }
}

// Bending, or compression with bending: rows below the centre of
// compression carry no tension.
void Design_Step::Drop_Rows_Below_Compression(int n) {
    int kept = 0;
    bool dropped = false;
    for (int i = 0; i < n; ++i) {
        // A dropped row also loses its pitch to the row above, so that later sums over the pitches
        // do not reach into the ignored part.
        if (r.h_r[i] < 0.001) {
            r.h_r[i] = 0.0;
            if (i > 0) r.row_pitch[i - 1] = 0.0;
            dropped = true;
        } else {
            ++kept;
        }
    }
    // The kept rows are afterwards addressed as the first entries of the arrays, which holds
    // because h_r falls with the index and the dropped rows lie at the end.
    r.tension_rows = kept;
    r.group_rows = std::min(r.group_rows, kept);
    // The edge distance on the compression side is now measured from the last kept row. A plate of
    // l = 400 mm with end_tension = 50 mm and two kept rows 100 mm apart leaves 400 - 50 - 100 =
    // 250 mm.
    double e_u = s.end_plate.l - r.end_tension;
    for (int i = 0; i + 1 < kept; ++i) e_u -= r.row_pitch[i];
    r.end_compression = e_u;
    if (dropped && heading)
        OLI_Printf(pf, "%s%sSchraubenreihen unterhalb des Druckpunkts werden ignoriert %s\n"_cp,
                   OLI_Line_Prefix, r.load_case == 0 ? "Biegung: " : "Druck mit Biegung: ",
                   Markup_Warning_Exclamation());
}

// Tension: a lone row in one projection of an unsymmetric plate is left
// out; a bolt pattern off the beam's axis is reported.
void Design_Step::Tension_Rows(const Steel_Profile& p, int n) {
    const double pd_o = r.plate_projection_tension, pd_u = r.plate_projection_compression;
    const double e_o = r.end_tension, e_u = r.end_compression;
    bool ignored = false;
    // A row lies in the projection when the projection is larger than the row's edge distance.
    // With 80 mm below against an edge distance of 40 mm, and 20 mm above against 60 mm, only the
    // bottom row is outside the beam, so it is left out. Setting its bolts to 0 instead of
    // removing it leaves the row indices and pitches as they are.
    if (pd_u > e_u && pd_o < e_o && n > 0) {
        r.tension_bolts[n - 1] = 0;
        ignored = true;
    } else if (e_u > pd_u && pd_o > e_o) {
        r.tension_bolts[0] = 0;
        ignored = true;
    }
    if (ignored && heading)
        OLI_Printf(
            pf,
            "%sZug: Unsymmetrischer Anschluss  ê  Schraubenreihe im Überstand wird ignoriert %s\n"_cp,
            OLI_Line_Prefix, Markup_Warning_Exclamation());
    // Distance between the centroid of the bolt rows and the axis of the beam. Up to 1 % of d1 is
    // accepted without a remark, which is 4 mm for d1 = 400 mm; beyond that the report mentions
    // it, but the forces are not changed.
    const double delta = Bolt_Rows_Centroid(&c, side, &r) + p.z_s + p.d4 / 2.0 - p.d1;
    if (std::fabs(delta) > 0.01 * p.d1 && heading)
        OLI_Printf(
            pf,
            "%sZug: Schwerachse von Schraubenbild und Träger stimmen nicht überein (ú = %.1lf mm) %s\n"_cp,
            OLI_Line_Prefix, delta, Markup_Warning_Exclamation());
}

// The end plate's tension rows for the load case, the active rows and the
// bolts per row of the method.
void Design_Step::End_Plate_Rows(const Steel_Profile& p, bool mnv_at_start) {
    const int n = std::clamp(r.tension_rows, 0, kJoint_Max_Rows);
    if (r.load_case == 0 || r.load_case == 1)
        Drop_Rows_Below_Compression(n);
    else
        Tension_Rows(p, n);
    // Counted after the rows have been adjusted for the load case, so that rows emptied by
    // Tension_Rows do not appear among the active ones.
    int with_bolts = 0;
    for (int i = 0; i < std::clamp(r.group_rows, 0, kJoint_Max_Rows); ++i)
        if (r.tension_bolts[i] > 0) ++with_bolts;
    r.active_rows = with_bolts;
    // Four bolts per row are used in the method only if the side's setting and the rows it lists
    // all say 4; one row with another number brings the whole side down to 2.
    bool all_four = s.bolts_per_row == 4;
    for (int i = 0; i < std::clamp(s.row_count, 0, kJoint_Max_Rows); ++i)
        all_four = all_four && s.row_bolts[i] == 4;
    s.method_bolts_per_row = all_four ? 4 : 2;
    // The remark is meant for joints that were not set to the interaction by the input. The flag
    // is therefore the one read before the 5 % rule, which may have switched the interaction on in
    // the meantime.
    if (!mnv_at_start && (r.load_case == 1 || r.load_case == 2) && level != 0 && heading)
        OLI_Printf(
            pf,
            "%sDie Komponentenmethode n. EC 3-1-8 gilt für überwiegend biegebeanspruchte Anschlüsse %s\n"_cp,
            OLI_Line_Prefix, Markup_Warning_Exclamation());
}

}  // namespace

int Design_Forces_Compute(Joint_Record* joint, Joint_Result* result, Face_Force_Block* faces,
                          int index, int side, FILE* file, int level, int sketches,
                          int intermediate, int variant) {
    // Missing arguments or a side other than 0 and 1 leave the results untouched and return 0, the
    // same value as a successful run.
    if (!joint || !result || !faces || side < 0 || side > 1) return 0;
    Joint_Connection& c = joint->connection;
    Joint_Side& s = side == 1 ? c.left : c.right;
    const Joint_Side* o = Other_Side(c, side);
    Joint_Result_Side& r = result->side[side];
    const bool cover_splice =
        c.joint_type == kJoint_Beam_Splice && c.right.connection_kind == kConnection_Cover_Plates;
    // A null pf silences the printing of the steps while the calculation runs on. Cover plate
    // splices do not print here either, as they return before the forces are split.
    FILE* pf = (joint->print_options.design_forces && !cover_splice) ? file : nullptr;

    if (pf) {
        OLI_End_Text(pf);
        OLI_reserveSpaceCM(pf, 3.0f);
        Oli_Heading(pf, Oli_Heading_Level, "%s", "Bemessungsgrößen"_cp);
        OLI_Add_Space_Before(0.3);
        if (sketches) Print_Pictures(pf, *joint, s, variant);
    }

    // Forces at the faces.
    Face_Forces_Compute(joint, faces, index, side, pf, level, sketches, intermediate, variant);
    // The result side is rewritten from the face forces on each call, so the sign changes of an
    // earlier mirrored run do not add up.
    Design_Forces_From_Faces(*faces, r);
    if (o) {
        // The other beam's dimensions have to be in place before Mirror, which exchanges its
        // flange thicknesses and reflects z_other.
        const Steel_Profile& p = o->beam.profile;
        r.h_other = p.d1, r.t_fo_other = p.d4, r.t_fu_other = p.d6;
        r.z_other = Inclined_Section_Depth(
            &o->beam, c.joint_type == kJoint_Frame_Corner && variant == 2 ? 1 : 0);
    }
    if (cover_splice) {
        // The left beam carries the forces of the right one through the splice.
        Joint_Result_Side& l = result->side[1];
        // When side 0 is computed, its forces are copied to block 1; for side 1 the assignment
        // changes nothing. The flange forces, load case and bolt rows are not determined for this
        // connection.
        l.d = r.d;
        return 0;
    }

    // In a mirrored model the geometry comes from the beam kept in the result side, so that
    // angles, haunch and section match the turned forces.
    const Beam_Member& m = r.mirrored ? r.beam : s.beam;
    const Model_Angles g = Angles_Of(m);
    Design_Step d{*joint, c, s, r, side, pf, level};
    if (r.mirrored) d.Mirror(o, g);

    const Steel_Profile& p = m.profile;
    // The plate projections belong to end plates; for the other connections 0 is handed to the
    // lever arm calculation.
    const double d_o = d.end_plate ? r.plate_projection_tension : 0.0;
    const double d_u = d.end_plate ? r.plate_projection_compression : 0.0;
    int status = 0;
    // Has to come after Mirror, since the zone depends on the sign of M_d, and before
    // End_Plate_Rows, which works on with the reduced number of rows.
    if (d.end_plate && c.rows_individually && c.tension_bolts_elastic)
        status = d.Elastic_Tension_Zone(d_o, d_u);
    // Remembered before the next step, because Five_Percent_Rule may set this flag itself.
    const bool mnv_at_start = c.mnv_interaction != 0;
    d.Five_Percent_Rule(g);
    const double indent = OLI_Get_Left_Indent();
    if (d.heading) d.Print_Heading(indent);
    // The moment is computed after the heading so that its line stands below it, and before the
    // flange forces, which are based on it and not on M_d.
    const double M1 = d.Moment_At_Face(g);
    d.Flange_Forces(m, g, M1, d_o, d_u);
    d.Flange_Shears(g);

    // Load case of the side.
    if (r.N_bc > 0.1 && r.N_bt < -0.1)
        r.load_case = 1;
    else if (r.N_bc <= 0.1 && r.N_bt > 0.1 && r.N_bc < -0.1)
        r.load_case = 2;
    else
        r.load_case = 0;
    // The row handling depends on the load case just set: 1 means that both flanges are
    // compressed, 2 that both are pulled, and 0 covers bending as well as forces within 0.1 N of
    // zero. N_bc = 300 kN with N_bt = -50 kN is case 1; N_bt = 300 kN with N_bc = -50 kN is case
    // 2.
    if (d.end_plate) d.End_Plate_Rows(p, mnv_at_start);

    if (d.heading && level >= 2) OLI_Set_Left_Indent(indent);
    if (pf) OLI_Add_Space_Before(0.3);
    return status;
}

// ---- Flange forces and the web panel --------------------------------------------

namespace {

// A null result or a side outside 0 and 1 gives null, which the public functions below turn into a
// force of 0.
const Joint_Result_Side* Side_Block(const Joint_Result* result, int side) {
    if (!result || side < 0 || side > 1) return nullptr;
    return &result->side[side];
}

double Model_Tan(const Joint_Result_Side& r) {
    return std::tan(r.beam.face_angle * kRadians_Per_Degree);
}

}  // namespace

// Reads the design forces of both beams and of the column faces from the result side, so
// Design_Forces_Compute must have run for this side. A beam splice has no column web panel and
// returns 0.
double Web_Panel_Shear_Force(const Joint_Connection* c, int side, const Joint_Result* result,
                             FILE* file, int level) {
    const Joint_Result_Side* rp = Side_Block(result, side);
    if (!c || !rp || c->joint_type == kJoint_Beam_Splice) return 0.0;
    const Joint_Result_Side& r = *rp;
    const bool end_plate = Joint_Side_Of(*c, side).connection_kind == kConnection_End_Plate;
    const double z = end_plate
                         ? Joint_Lever_Arm_By_Type(c, side, &r, nullptr, nullptr, nullptr, 0)
                         : Joint_Lever_Arm(&r.beam.profile, 0.0, 0.0, nullptr, nullptr, nullptr, 0);
    // The moment difference over the lever arm, less the mean of the column shear forces. M_d =
    // 120 kNm, M_d2 = 20 kNm and z = 400 mm give 250 kN; with column shears of 30 and -30 kN, 30
    // kN go off and 220 kN remain. Without a lever arm the column part is left alone. The sign is
    // kept, and Flange_Force_Print takes the magnitude.
    double V = (z > 0.001 ? (r.d.M - r.d2.M) / z : 0.0) - (r.c.V - r.c2.V) / 2.0;
    V = Zero_Small(V);
    if (file && level >= 1) {
        const bool two = c->joint_side == kSide_Both;
        const char* moment;
        OLI_Printf(file, "%sV╬\\c,w,Ed╬r"_cp, OLI_Line_Prefix);
        if (c->joint_type == kJoint_Frame_Corner) {
            moment = c->variant == 3 ? "M╬\\d╬r/z - "_cp : "(M╬\\d1╬r-M╬\\d2╬r)/z - "_cp;
            OLI_Printf(file, " = %sV╬\\c╬r/2"_cp, z > 0.001 ? moment : "-");
        } else {
            moment = two ? "(M╬\\d1╬r-M╬\\d2╬r)/z - "_cp : "M╬\\d╬r/z - "_cp;
            OLI_Printf(file, " = %s(V╬\\c1╬r-V╬\\c2╬r)/2"_cp, z > 0.001 ? moment : "-");
        }
        OLI_Printf(file, " = %.2lf kN", V * 0.001);
        if (z > 0.001) {
            if (level >= 2)
                OLI_Printf(file, "\n%sz%s", OLI_Line_Prefix, Lever_Arm_Name(c, side, &r));
            else
                OLI_Printf(file, ",  z");
            OLI_Printf(file, " = %.1lf mm", z);
        }
        OLI_Printf(file, "\n");
    }
    return V;
}

namespace {

// N'_b,t (tension) or N'_b,c (compression) of a bolted side.
double Flange_Force(const Joint_Connection& c, int side, const Joint_Result_Side& r, bool tension,
                    FILE* file, int level) {
    const Joint_Side& s = Joint_Side_Of(c, side);
    const Model_Angles g = Angles_Of(r.beam);
    double fallback;
    if (tension) {
        // Multiplying by the cosine undoes the division made in Flange_Forces and gives the
        // component normal to the beam's end section. An unmirrored frame corner of variant 1
        // keeps the force along the flange.
        fallback = r.N_bt * (r.beam.inclined ? std::cos(g.ab) : 1.0);
        if (c.joint_type == kJoint_Frame_Corner && c.variant == 1 && !r.mirrored) fallback = r.N_bt;
    } else {
        fallback = r.N_bc * std::cos(r.beam.has_haunch ? g.av : r.beam.inclined ? g.ab : 0.0);
    }
    // A welded side has no bolt rows to take the lever arm from, so it uses the stored flange
    // force and returns before a line is printed.
    if (s.connection_kind == kConnection_Welded) return fallback;
    double z_t = 0.0, z_c = 0.0;
    const double z = Joint_Lever_Arm_By_Type(&c, side, &r, &z_t, &z_c, nullptr, 0);
    const bool end_plate = s.connection_kind == kConnection_End_Plate;
    // An inclined face shifts the line of action of N_d by t * tan(a) across the plate. The shift
    // enters the two arms with opposite signs, so both flange forces receive the same additional
    // moment N_d * shift, and their difference is not affected by it.
    const double shift = end_plate ? Model_Tan(r) * s.end_plate.t : 0.0;
    const double d = tension ? z_c - shift : z_t + shift;  // z_bu or z_bo
    double N;
    if (z > 0.001)
        N = tension ? (r.d.M - r.d.N * d) / z : (r.d.N * d + r.d.M) / z;
    else
        N = tension ? -r.d.N : r.d.N;
    if (file && level >= 1) {
        const char* sym = tension ? "N'╬\\b,t╬r"_cp : "N'╬\\b,c╬r"_cp;
        const bool moment = z > 0.001 && std::fabs(r.d.M) > 0.001;
        if (std::fabs(N) <= 0.001) {
            OLI_Printf(file, "%s%s = %s\n", OLI_Line_Prefix, sym,
                       tension ? "N╬\\b,t╬r"_cp : "N╬\\b,c╬r"_cp);
        } else {
            // When the arm equals the whole lever arm the quotient is 1, and the shorter form
            // without z_bu or z_bo is printed.
            if (std::fabs(z - d) >= 0.001) {
                OLI_Printf(file, "%s%s = (%sN╬\\d╬r%s%s"_cp, OLI_Line_Prefix, sym,
                           tension ? "-" : "", Times_Sign, tension ? "z╬\\bu╬r"_cp : "z╬\\bo╬r"_cp);
                if (moment) OLI_Printf(file, "%s", " + M╬\\d╬r"_cp);
                OLI_Printf(file, ") / z = %.2lf kN", N * 0.001);
                OLI_Printf(file, ",  z%s = %.1lf mm,  %s = %.1lf mm"_cp,
                           Lever_Arm_Name(&c, side, &r), z, tension ? "z╬\\bu╬r"_cp : "z╬\\bo╬r"_cp,
                           d);
            } else {
                OLI_Printf(file, "%s%s = %sN╬\\d╬r"_cp, OLI_Line_Prefix, sym, tension ? "-" : "");
                if (moment) {
                    OLI_Printf(file, "%s", " + M╬\\d╬r/z"_cp);
                    OLI_Printf(file, " = %.2lf kN,  z%s = %.1lf mm", N * 0.001,
                               Lever_Arm_Name(&c, side, &r), z);
                } else {
                    OLI_Printf(file, " = %.2lf kN", N * 0.001);
                }
            }
            if (N < -0.001) OLI_Printf(file, "%s", " ╬t< 0 (nicht relevant)"_cp);
            OLI_Printf(file, "\n");
        }
    }
    // A vanishing force is replaced by the one from the stored flange forces, so the result need
    // not be 0. The printed line follows this and then names N_b,t or N_b,c instead of a value.
    return std::fabs(N) < 0.001 ? fallback : N;
}

}  // namespace

double Tension_Flange_Force(const Joint_Connection* c, int side, const Joint_Result* result,
                            FILE* file, int level) {
    const Joint_Result_Side* r = Side_Block(result, side);
    return c && r ? Flange_Force(*c, side, *r, true, file, level) : 0.0;
}

double Compression_Flange_Force(const Joint_Connection* c, int side, const Joint_Result* result,
                                FILE* file, int level) {
    const Joint_Result_Side* r = Side_Block(result, side);
    return c && r ? Flange_Force(*c, side, *r, false, file, level) : 0.0;
}

namespace {

// The shear force |V_d| (j 0) or the flange force N_b,t (1) or N_b,c (2)
// with its derivation text; false for another j.
bool Shear_Or_Flange_Force(const Joint_Result_Side& r, int j, double* F, std::string* text) {
    if (j == 0) {
        *F = std::fabs(r.d.V);
        *text = " = |V╬\\d╬r|"_cp;
    } else if (j == 1) {
        *F = r.N_bt;
        *text = " = N╬\\b,t╬r"_cp;
    } else if (j == 2) {
        *F = r.N_bc;
        *text = " = N╬\\b,c╬r"_cp;
    } else {
        // F and text are left as they were, so the caller has to leave on false instead of using
        // them.
        return false;
    }
    return true;
}

// value/n with its text base + "/n" (n > 1), else value with base.
double Divided(const char* base, double value, int n, std::string* text) {
    char buffer[64];
    *text = base;
    // A divisor of 1 or less leaves value and text unchanged, which also rules out a division by
    // zero. For 120 kN and n = 4 the result is 30 kN, with "/4" added to the text.
    if (n > 1) {
        std::snprintf(buffer, sizeof buffer, "/%d", n);
        *text += buffer;
    }
    return n > 1 ? value / n : value;
}

// The compressed beam flange's force against component 7, with its text.
// F_c,fb,Rd of a beam without a haunch is that of its own section
// perpendicular to the face (F_c,fb,Rd cos alpha_b): so is the flange
// force it is compared with.  N_c: N'_b,c of a bolted side.
double Beam_Flange_Force(const Joint_Result_Side& r, const Model_Angles& g, bool welded, double N_c,
                         std::string* text) {
    const std::string N_bc = " = N╬\\b,c╬r"_cp, N_c_text = " = N'╬\\b,c╬r"_cp;
    if (!r.beam.has_haunch && welded) {
        *text = std::fabs(g.ab) > 1e-12 ? N_bc + Times_Sign + "cos(║╬\\b╬r)"_cp : N_bc;
        return r.N_bc * std::cos(g.ab);
    }
    if (!r.beam.has_haunch) {
        *text = N_c_text;
        return N_c;
    }
    if (welded) {
        *text = N_bc;
        return r.N_bc;
    }
    *text = std::fabs(g.av) > 1e-12 ? N_c_text + "/cos(║╬\\v╬r)"_cp : N_c_text;
    // The bolted force N_c is normal to the face and has to be turned into the direction of the
    // haunch flange. The welded case above needs no such step, because Flange_Forces already
    // divided N_bc by cos(av).
    return N_c / std::cos(g.av);
}

// The line of a component's force F_Ed: the derivation text before the
// value where it ends in " = " (leading), else after the symbol from the
// detail level 2 on.
void Print_Flange_Force(FILE* file, int level, bool leading, const std::string& text, double F) {
    if (leading) {
        OLI_Printf(file, "%sF╬\\%sEd╬r = "_cp, OLI_Line_Prefix, "");
        OLI_Printf(file, "%s%.2lf kN\n", text.c_str(), F * 0.001);
    } else {
        OLI_Printf(file, "%sF╬\\%sEd╬r"_cp, OLI_Line_Prefix, "");
        if (level >= 2) OLI_Printf(file, "%s", text.c_str());
        OLI_Printf(file, " = %.2lf kN\n", F * 0.001);
    }
}

}  // namespace

double Flange_Force_Print(int k, int j, const Joint_Connection* c, int side,
                          const Joint_Result* result, FILE* file, int level) {
    // The component k and the index j select which force is returned; combinations that are not
    // handled return 0 and print nothing. The values come from the result side, so the design
    // forces must have been computed before.
    const Joint_Result_Side* rp = Side_Block(result, side);
    if (!c || !rp) return 0.0;
    const Joint_Result_Side& r = *rp;
    const Joint_Side& s = Joint_Side_Of(*c, side);
    const bool welded = s.connection_kind == kConnection_Welded;
    const bool end_plate = s.connection_kind == kConnection_End_Plate;
    const Model_Angles g = Angles_Of(r.beam);
    const double d_angle = g.av - g.ab;
    // Both helpers pass a null file, so the derivation lines of the flange forces are not printed
    // a second time.
    auto t_force = [&] { return Tension_Flange_Force(c, side, result, nullptr, 0); };
    auto c_force = [&] { return Compression_Flange_Force(c, side, result, nullptr, 0); };
    double F = 0.0;
    std::string text;
    auto divided = [&](const char* base, double value, int n) {
        return Divided(base, value, n, &text);
    };
    // Kept at 1 or more, as a side without rows or bolts would otherwise lead to a zero divisor.
    const int bolts = std::max(1, s.row_count * std::max(1, s.bolts_per_row));
    const int shear_rows = std::max(1, r.shear_rows);
    auto haunch_compression = [&] {
        if (!welded) {
            text = " = N'╬\\b,c╬r"_cp;
            return c_force();
        }
        text = std::fabs(d_angle) > 0.001
                   ? std::string(" = N╬\\b,c╬r"_cp) + Times_Sign + "cos(║╬\\v╬r)"_cp
                   : std::string(" = N╬\\b,c╬r"_cp);
        return r.N_bc * std::cos(g.av);
    };
    switch (k) {
        case kGk_Column_Web_Panel:
            if (j != 0) return 0.0;
            F = std::fabs(Web_Panel_Shear_Force(c, side, result, nullptr, 0));
            text = " = |V╬\\c,w,Ed╬r|"_cp;
            break;
        case kGk_Column_Web_Compression:
            if (j != 0) return 0.0;
            // For the column components a welded beam passes on its flange force directly, while a
            // bolted one uses the force over the lever arm of the bolt rows. The tension
            // components below follow the same pattern.
            F = welded ? r.N_bc : c_force();
            text = welded ? " = N╬\\b,c╬r"_cp : " = N'╬\\b,c╬r"_cp;
            break;
        case kGk_Column_Web_Tension:
        case kGk_Column_Flange:
        case kGk_End_Plate:
            if (j != 0) return 0.0;
            F = welded ? r.N_bt : t_force();
            text = welded ? " = N╬\\b,t╬r"_cp : " = N'╬\\b,t╬r"_cp;
            break;
        case kGk_Flange_Cleat:
        case kGk_Beam_Web_Tension:
        case kGk_Bolts_Tension:
            if (j != 0) return 0.0;
            F = t_force();
            text = " = N'╬\\b,t╬r"_cp;
            break;
        case kGk_Beam_Flange_Compression:
            if (j == 1) {
                F = std::fabs(r.d.V);
                text = " = |V╬\\d╬r|"_cp;
            } else if (j == 0) {
                F = Beam_Flange_Force(r, g, welded, c_force(), &text);
            } else {
                return 0.0;
            }
            break;
        case kGk_Plate:
            if (j > 1) return 0.0;
            F = j == 0 ? r.N_bt : r.N_bc;
            text = j == 0 ? " = N╬\\b,t╬r"_cp : " = N╬\\b,c╬r"_cp;
            break;
        case kGk_Bolts_Shear:
        case kGk_Plate_Bearing:
            // For end plates j = 0 is the shear per shear row and j = 1 the whole shear force. For
            // the other connections j = 0 is the whole shear and j = 1 the tension flange force
            // per bolt: 4 rows of 2 bolts share 240 kN as 30 kN each. j = 2 divides the
            // compression flange force by the bolts in both cases.
            if (j == 0) {
                F = end_plate ? divided(" = |V╬\\d╬r|"_cp, std::fabs(r.d.V), shear_rows)
                              : (text = " = |V╬\\d╬r|"_cp, std::fabs(r.d.V));
            } else if (j == 1) {
                F = end_plate ? (text = " = |V╬\\d╬r|"_cp, std::fabs(r.d.V))
                              : divided(" = |N╬\\b,t╬r|"_cp, std::fabs(r.N_bt), bolts);
            } else if (j == 2) {
                F = divided(" = |N╬\\b,c╬r|"_cp, std::fabs(r.N_bc), bolts);
            } else {
                return 0.0;
            }
            break;
        case kGk_Separation_Layer:
            if (j != 0) return 0.0;
            F = haunch_compression();
            break;
        case kGk_Weld:
            if (!Shear_Or_Flange_Force(r, j, &F, &text)) return 0.0;
            break;
        case kGk_Haunched_Beam:
            if (j == 0) {
                F = haunch_compression();
            } else if (j == 1) {
                // The kink between haunch flange and beam flange deflects the flange force and
                // causes this transverse part. With a haunch angle of 10° on a horizontal beam and
                // N'_b,c = 200 kN it is 200 * tan(10°) = 35.3 kN. In the mirrored model the
                // tension flange force is used with the opposite sign.
                const double t = std::tan(d_angle);
                F = r.mirrored ? -t * t_force() : t * c_force();
                text = std::fabs(d_angle) > 0.001
                           ? std::string(r.mirrored ? "N'╬\\b,t╬r"_cp : "N'╬\\b,c╬r"_cp) +
                                 Times_Sign + "tan(ú║╬\\v╬r) = "_cp
                           : std::string();
            } else {
                return 0.0;
            }
            break;
        default:
            return 0.0;
    }
    if (file && level >= 1) Print_Flange_Force(file, level, k == 20 && j == 1, text, F);
    return F;
}

// Convenience form that works on the shared block Face_Forces, which therefore holds the face
// forces of the latest call. Code that needs a block of its own passes it to the other overload.
int Design_Forces_Compute(Joint_Record* joint, Joint_Result* result, int index, int side,
                          FILE* file, int level, int sketches, int intermediate, int variant) {
    return Design_Forces_Compute(joint, result, &Face_Forces, index, side, file, level, sketches,
                                 intermediate, variant);
}
