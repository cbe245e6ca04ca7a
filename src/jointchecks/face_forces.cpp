/*
 * Turns the input forces of one load combination into design forces at the connection faces of one
 * joint side. Four force triples (beam, second beam, column below, column above) are read from the
 * load array and rewritten in place, one transformation after another; the results go into a
 * Face_Force_Block that is reset at the start. A left side is mirrored first, so the later
 * formulas deal with a right-hand connection alone. Column faces that follow from node equilibrium
 * are calculated last, because they need the finished beam faces. Printing is interleaved with the
 * calculation and shares the print list's indent, which is put back after each indented part.
 */
#include "jointchecks/face_forces.h"

#include <array>
#include <cmath>

#include "components/joint_model/joint_geometry.h"
#include "joint/loads.h"
#include "jointchecks/calc_state.h"
#include "jointchecks/face_geometry.h"
#include "jointchecks/force_print.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

// The four sections of a combination: beam 1, beam 2, column below, above
// (indexed by Load_Section).
using Sections = std::array<Force_Triple, 4>;

// Print target passed to the helpers. Face_Forces_Compute builds two: one for the transformation
// steps, and one for the face forces whose file may be null.
struct Printer {
    FILE* file;
    int level;
    bool intermediate;  // the transformation steps are printed
};

// The four sections under a heading of the transformation steps, two to a line.
void Print_Step(const Printer& p, const char* heading, const Sections& s,
                const char* const sub[4]) {
    // The flag also covers the file: it is set only when a file is given and level is at least 2,
    // so no separate test is needed here.
    if (!p.intermediate) return;
    OLI_Printf(p.file, "%s%s\n", OLI_Line_Prefix, heading);
    const Force_Triple_Print t[4] = {
        {sub[0], s[0]}, {sub[1], s[1]}, {sub[2], s[2]}, {sub[3], s[3]}};
    Force_Triples_Print(p.file, t, 4, 2);
}

// Moves the forces of one beam section from the un-haunched beam axis onto
// the axis of the mean inclination (dz: distance between the two axes at the node).
void Rotate_Onto_Mean_Axis(Sections& s, int i, double d_alpha, double alpha, double dz) {
    // Both old values are copied first because each rotated component needs both of them.
    const double N = s[i].N, V = s[i].V;
    const double N1 = N * std::cos(d_alpha) - V * std::sin(d_alpha);
    const double V1 = V * std::cos(d_alpha) + N * std::sin(d_alpha);
    // The bracket is minus the component that Across_Plane would return as N for the rotated pair,
    // so the moment changes by that force times the axis offset. With both angles zero, N = 100 kN
    // and dz = 50 mm, M drops by 5 kNm. It has to use N1 and V1, not the old values.
    s[i].M += (V1 * std::sin(alpha) - N1 * std::cos(alpha)) * dz;
    s[i].N = N1;
    s[i].V = V1;
}

// The beam's forces resolved perpendicular and parallel to the connection
// plane, which lies at the angle a to the beam's normal.
Force_Triple Across_Plane(const Force_Triple& t, double a) {
    // A plain rotation by a, with the moment unchanged; a = 0 returns the input. For N = 100, V =
    // 50 and a = 10°, N becomes 98.5 - 8.7 = 89.8 and V becomes 49.2 + 17.4 = 66.6.
    const double ca = std::cos(a), sa = std::sin(a);
    return {t.N * ca - t.V * sa, t.M, t.V * ca + t.N * sa};
}

void Print_Face(const Printer& p, const char* heading, const char* suffix, const char* sub,
                const Force_Triple& forces) {
    // A face without forces prints nothing, not even its heading. The heading needs level 1, while
    // the values are passed on at any level.
    if (!Force_Triple_Present(forces)) return;
    if (p.level >= 1) OLI_Printf(p.file, "%s%s%s\n", OLI_Line_Prefix, heading, suffix);
    const Force_Triple_Print t = {sub, forces};
    Force_Triples_Print(p.file, &t, 1, 0);
}

// Chooses the shortest of three forms; the angles come in radians and are printed in degrees. The
// mean a is printed as passed in, not calculated here: 5° and 15° with a = 10° give the long form,
// three equal angles a single value.
void Print_Angle_Line(const Printer& p, const char* label, double ab, double av, double a) {
    const double d = kDeg_Per_Rad;
    if (std::fabs(ab) < 1e-9 && std::fabs(a) < 1e-9) {
        OLI_Printf(p.file, "%s%s ╬t║╬\\b╬r = ║ = 0°"_cp, OLI_Line_Prefix, label);
        if (std::fabs(av) > 1e-9) OLI_Printf(p.file, ",  ║╬\\v╬r = %.2lf°"_cp, av * d);
    } else if (std::fabs(av - ab) < 1e-9 && std::fabs(a - ab) < 1e-9) {
        OLI_Printf(p.file, "%s%s ╬t║╬\\b╬r = ║╬\\v╬r = ║ = %.2lf°"_cp, OLI_Line_Prefix, label,
                   ab * d);
    } else {
        OLI_Printf(
            p.file,
            "%s%s ╬t║╬\\b╬r = %.2lf°,  ║╬\\v╬r = %.2lf°  ê  ║ = (║╬\\b╬r+║╬\\v╬r)/2 = %.2lf°"_cp,
            OLI_Line_Prefix, label, ab * d, av * d, a * d);
    }
}

}  // namespace

namespace {

// One side's faces forces, step by step: the joint, the face geometry, the
// input mode and the print list.
struct Face_Step {
    const Joint_Record& joint;
    const Joint_Connection& c;
    const Face_Geometry& g;
    int mode;
    bool left;
    FILE* file;
    int level;
    Printer p;
    // Reference to the caller's block, so Transform and Column_Faces write their results straight
    // into it.
    Face_Force_Block& f;
    // The members from here on are derived by default initializers from those above.
    // Face_Forces_Compute lists only the nine values before this line, so a new member must not be
    // put among them without extending that list, and the derived ones must stay below what they
    // read.
    bool two_sided = c.joint_side == kSide_Both;
    bool node = mode == kLoads_Node;
    bool statics = mode == kLoads_Node || mode == kLoads_Face_Axis_Statics;
    // Column faces derived from the equilibrium of the node.
    bool corner = c.joint_type == kJoint_Frame_Corner;
    // A frame corner has its lower column face derived regardless of the joint's option; a T-joint
    // needs variant 1 in the record and the option set. The upper face is derived only for a
    // beam-column joint, so the two flags exclude each other.
    bool lower_derived = corner || (c.joint_type == kJoint_T_Joint && c.variant == 1 &&
                                    joint.column_forces_from_equilibrium != 0);
    bool upper_derived = c.joint_type == kJoint_Beam_Column && !two_sided &&
                         joint.column_forces_from_equilibrium != 0;

    void Print_Head(int sketches) const;
    // Overwrites s step by step and fills the block from it; s no longer holds the input
    // afterwards.
    void Transform(Sections& s);
    void Print_Faces(const Printer& pf, double indent) const;
    void Column_Faces(const Printer& pf, bool show, int variant);
    void Print_Upper_Column() const;
};

// Print-list head: sign convention, inclinations and distances.
void Face_Step::Print_Head(int sketches) const {
    if (file && level >= 2) {
        OLI_Set_Tab(2, 23.0);
        OLI_Set_Text_Style(3);
        if (node)
            OLI_Printf(
                file,
                "%sVorzeichendefinition der Statik: ╬teine positive Normalkraft bedeutet ╬_Zug╬r, ein positives Moment erzeugt ╬_unten╬r Zug\n"_cp,
                OLI_Line_Prefix);
        OLI_Printf(file,
                   node ? Printf_Format<const char*>("%s ê Transformation nach EC3: ╬t"_cp)
                        : Printf_Format<const char*>("%sVorzeichendefinition des EC3: ╬t"_cp),
                   OLI_Line_Prefix);
        // Second half of the line begun above, with the EC3 wording shared by both beginnings.
        OLI_Printf(
            file, "%s",
            "eine positive Normalkraft bedeutet ╬_Druck╬r, ein positives Moment erzeugt ╬_oben╬r Zug\n"_cp);
        OLI_Set_Text_Style(4);
        OLI_Add_Space_Before(0.3);
    }
    if (file && level >= 1) {
        OLI_Set_Tab(2, 13.0);
        Print_Angle_Line(p, "Neigungswinkel: "_cp, g.alpha_b, g.alpha_v, g.alpha);
        if (g.haunch_face) {
            if (mode != kLoads_Face_Plane)
                OLI_Printf(file, ",  ú║ = ║ - ║╬\\b╬r = %.2lf°"_cp, g.d_alpha * kDeg_Per_Rad);
            if (joint.partial_forces_method)
                OLI_Printf(file, ",  ú║╬\\v╬r = ║╬\\v╬r - ║╬\\b╬r = %.2lf°"_cp,
                           (g.alpha_v - g.alpha_b) * kDeg_Per_Rad);
        }
        OLI_Printf(file, "\n");
        if (two_sided) {
            // The second beam is the one opposite the side being calculated, hence the label on
            // the right when the left side is in hand.
            Print_Angle_Line(p, left ? "Träger rechts: "_cp : "Träger links: "_cp, g.alpha_b2,
                             g.alpha_v2, g.alpha_2);
            if (std::fabs(g.d_alpha_2) > 1e-9)
                OLI_Printf(file, ",  ú║╬\\2╬r = %.2lf°"_cp, g.d_alpha_2 * kDeg_Per_Rad);
            OLI_Printf(file, "\n");
        }
        if (sketches) {
            // A beam splice has no column, so only the haunch length e4 is of interest there.
            if (c.joint_type == kJoint_Beam_Splice) {
                if (g.haunch_face)
                    OLI_Printf(file, "%sAbstände: ╬te╬\\4╬r = %.1lf mm\n"_cp, OLI_Line_Prefix,
                               g.e4);
            } else {
                OLI_Printf(
                    file,
                    "%sAbstände: ╬te╬\\1╬r = %.1lf mm,  e╬\\3╬r = %.1lf mm,  e╬\\2╬r = %.1lf mm"_cp,
                    OLI_Line_Prefix, g.e1, g.e3, g.e2);
                if (two_sided)
                    OLI_Printf(file, ",  e╬\\5╬r = %.1lf mm,  e╬\\7╬r = %.1lf mm"_cp, g.e5, g.e7);
                OLI_Printf(file, ",  e╬\\6╬r = %.1lf mm"_cp, g.e6);
                if (g.haunch_face) OLI_Printf(file, ",  e╬\\4╬r = %.1lf mm"_cp, g.e4);
                OLI_Printf(file, "\n");
            }
        }
    }
}

// The input forces transformed step by step into the design forces at the
// faces: the left side mirrored, node forces onto the mean axis, the signs
// of the statics into those of EC3, node forces moved to the faces, beam
// forces resolved across the connection plane, the haunch end.
void Face_Step::Transform(Sections& s) {
    const char* const sub_node[4] = {"j,b,Ed", "j,b2,Ed", "j,c,Ed", "j,c2,Ed"};
    const char* const sub_face[4] = {"b,Ed", "b2,Ed", "c,Ed", "c2,Ed"};
    const char* const sub_design[4] = {"d", "d2", "c", "c2"};
    const char* const* sub_input = node ? sub_node : sub_face;
    if (node) {
        const Sections beams{s[0], s[1], Force_Triple{}, Force_Triple{}};
        Print_Step(p, "Schnittgrößen im Schnittpunkt der Systemachsen (Eingabe Träger)"_cp, beams,
                   sub_node);
    }

    // Left side: mirrored into the model of a right-hand connection.
    if (left) {
        // In these two modes the beams change places with their signs kept. In the statics modes
        // the shear sign depends on the side of the node, so V turns over as well: a right beam
        // with V = -20 becomes the calculated beam with V = 20.
        if (mode == kLoads_Face_Plane || mode == kLoads_Face_Axis_EC3) {
            std::swap(s[0], s[1]);
        } else {
            const Force_Triple beam = s[0];
            s[0] = {s[1].N, s[1].M, -s[1].V};
            s[1] = {beam.N, beam.M, -beam.V};
        }
        // Mirroring about the column axis reverses the column's moment and shear but leaves its
        // normal force alone.
        for (int i = 2; i < 4; ++i) s[i].M = -s[i].M, s[i].V = -s[i].V;
        Print_Step(p, "Transformation linker Anschluss -> rechter Anschluss (= Rechenmodell)"_cp, s,
                   sub_input);
    }

    // Node forces referred to the un-haunched beam axis: onto the mean axis.
    // The left side is mirrored first and then moved with its own geometry.
    if (node && joint.loads.unhaunched_axis && joint.haunch_checks && g.has_haunch) {
        // Offset of the two axes at the node: the rise of the mean axis over e1 plus z_v. With
        // tan(alpha) = 0.1, e1 = 150 mm and z_v = 40 mm it is 55 mm. This step runs before the
        // sign change below, so the forces still carry the signs of the statics.
        const double dz = g.e1 * std::tan(g.alpha) + g.z_v;
        Rotate_Onto_Mean_Axis(s, 0, g.d_alpha, g.alpha, dz);
        if (two_sided)
            Rotate_Onto_Mean_Axis(s, 1, g.d_alpha_2, g.alpha_2,
                                  g.e5 * std::tan(g.alpha_2) + g.z_v2);
        if (p.intermediate) {
            OLI_Printf(file, "%sTrägerschnittgrößen bezogen auf die geneigte Systemachse\n"_cp,
                       OLI_Line_Prefix);
            OLI_Printf(file, "%s  (úz = %.1lf mm mit z╬\\s╬r = %.1lf mm)\n"_cp, OLI_Line_Prefix, dz,
                       g.z_v);
            const Force_Triple_Print t[2] = {{sub_node[0], s[0]}, {sub_node[1], s[1]}};
            Force_Triples_Print(file, t, 2, 2);
        }
    }

    if (statics) {
        // Tension-positive N becomes compression-positive, and M becomes positive for tension at
        // the top, in all four sections. Shear turns over only for the second beam and the column
        // below. The moves to the faces further down rely on these signs.
        for (int i = 0; i < 4; ++i) s[i].N = -s[i].N, s[i].M = -s[i].M;
        s[1].V = -s[1].V;
        s[2].V = -s[2].V;
        Print_Step(p, "Transformation Statik-KoS -> EC3-KoS"_cp, s, sub_input);
    }
    // Kept before the moments are moved to the faces: for node input these are the moments at the
    // node, in the other modes the moments as given at the face.
    f.M_jb = s[0].M;
    f.M_jb2 = s[1].M;

    if (node) {
        // The moment falls by the shear times the distance from node to face, measured along the
        // inclined axis, hence the division by the cosine. With alpha = 0, M = 200 kNm, V = 100 kN
        // and e1 = 150 mm, 185 kNm remain.
        s[0].M -= g.e1 * s[0].V / std::cos(g.alpha);
        s[1].M -= g.e5 * s[1].V / std::cos(g.alpha_2);
        s[2].M -= g.e2 * s[2].V;
        s[3].M += (g.e2_second - g.e6) * s[3].V;
        Print_Step(p, "Transformation Knotengrößen -> Anschlussgrößen"_cp, s, sub_face);
    }

    // Forces given in the connection plane are already perpendicular and parallel to it; resolving
    // them again would turn them twice.
    if (mode == kLoads_Face_Plane) {
        f.d = s[kLoad_Section_Beam], f.d2 = s[kLoad_Section_Beam2];
    } else {
        f.d = Across_Plane(s[kLoad_Section_Beam], g.alpha);
        f.d2 = Across_Plane(s[kLoad_Section_Beam2], g.alpha_2);
    }
    f.c = s[kLoad_Section_Column_Below], f.c2 = s[kLoad_Section_Column_Above];
    f.alpha_2 = g.alpha_2;
    if (mode != kLoads_Face_Plane) {
        const Sections d{f.d, f.d2, f.c, f.c2};
        Print_Step(p, "Transformation Anschlussgrößen -> Bemessungsgrößen"_cp, d, sub_design);
    }

    // Haunch end or end-plate splice in the beam.
    if (g.haunch_face) {
        const double cb = std::cos(g.alpha_b), sb = std::sin(g.alpha_b);
        // Turns the face forces back by alpha_b, the reverse of Across_Plane, which gives
        // components along and across the un-haunched beam.
        f.vd.N = f.d.N * cb + f.d.V * sb;
        f.vd.V = f.d.V * cb - f.d.N * sb;
        // Moves the moment over the length e4: the shear reduces it, and N acts on the height e4 *
        // tan(alpha) the axis gains. With N = 50 kN, V = 100 kN, tan(alpha) = 0.1 and e4 = 1000 mm
        // the change is 5 - 100 = -95 kNm.
        f.vd.M = f.d.M + (f.d.N * std::tan(g.alpha) - f.d.V) * g.e4;
        if (p.intermediate) {
            OLI_Printf(file, "%s%s\n", OLI_Line_Prefix,
                       g.splice_in_beam ? "Schnittgrößen am Stirnblechstoß (Träger)"_cp
                                        : "Schnittgrößen am Anschnitt Voute-Träger"_cp);
            const Force_Triple_Print t = {"v,d", f.vd};
            Force_Triples_Print(file, &t, 1, 0);
        }
    }
}

// The forces perpendicular to the connection planes.
void Face_Step::Print_Faces(const Printer& pf, double indent) const {
    const char* suffix_this = two_sided ? (left ? " (links)" : " (rechts)") : "";
    const char* suffix_other = left ? " (rechts)" : " (links)";
    const bool any = Force_Triple_Present(f.d) || Force_Triple_Present(f.vd) ||
                     Force_Triple_Present(f.d2) || Force_Triple_Present(f.c2);
    if (pf.file && any) {
        if (level >= 1) {
            // Only the heading is set in further; the face forces return to the caller's indent.
            if (level >= 2) OLI_Set_Left_Indent(indent + 0.3);
            OLI_Printf(file, "%s╬HSchnittgrößen senkrecht zu den Anschlussebenen\n"_cp,
                       OLI_Line_Prefix);
            if (level >= 2) OLI_Set_Left_Indent(indent);
        }
        Print_Face(pf, "Anschnitt Träger"_cp, suffix_this, "d", f.d);
        Print_Face(pf,
                   g.splice_in_beam ? "Stirnblechstoß (Träger)"_cp : "Anschnitt Voute-Träger"_cp,
                   "", "v,d", f.vd);
        Print_Face(pf, "Anschnitt Träger"_cp, suffix_other, "d2", f.d2);
        Print_Face(pf, "Anschnitt Stütze (unten)"_cp, "", "c", f.c);
        // A derived upper face is not known yet at this point; Column_Faces prints it once it is
        // calculated.
        if (!upper_derived) Print_Face(pf, "Anschnitt Stütze (oben)"_cp, "", "c2", f.c2);
    }
}

// Column faces from the equilibrium of the node.
void Face_Step::Column_Faces(const Printer& pf, bool show, int variant) {
    // Uses the variant passed by the caller, not the one in the joint record. Variant 1 balances
    // the node with the second beam, variant 2 with the column above, any other value with the one
    // beam alone.
    if (corner) {
        if (variant == 1) {
            f.c.N = f.d.V + f.d2.V;
            f.c.V = f.d.N - f.d2.N;
            f.c.M = f.d.M - g.e3 * f.d.N + g.e1 * f.d.V - f.d2.M + g.e7 * f.d2.N - g.z_c * f.d2.V;
        } else if (variant == 2) {
            f.c.N = f.d.V + f.c2.N;
            f.c.V = f.d.N - f.c2.V;
            f.c.M = f.d.M - g.e3 * f.d.N + g.e1 * f.d.V + g.e6 * f.c2.V + f.c2.M;
        } else {
            f.c.N = f.d.V;
            f.c.V = f.d.N;
            // The beam face moment is carried to the lower column face with the lever arms e3 and
            // e1. For M = 200 kNm, N = 50 kN, V = 100 kN, e3 = 200 mm and e1 = 150 mm the result
            // is 200 - 10 + 15 = 205 kNm.
            f.c.M = f.d.M - g.e3 * f.d.N + g.e1 * f.d.V;
        }
        Print_Face(pf, "Anschnitt Stütze (unten, berechnet)"_cp, "", "c", f.c);
    } else if (lower_derived) {
        f.c.N = f.d.V + f.d2.V;
        f.c.V = f.d.N - f.d2.N;
        f.c.M = f.d.M - g.e3 * f.d.N + g.e1 * f.d.V - f.d2.M + g.e7 * f.d2.N - g.z_c * f.d2.V;
        Print_Face(pf, "Anschnitt Stütze (unten, berechnet)"_cp, "", "c", f.c);
    }
    if (upper_derived) {
        // The equilibrium of corner variant 2 solved for the column above, with the second beam
        // added. The lower face is input here: c.N = 500 kN and d.V = 100 kN leave 400 kN above.
        f.c2.N = f.c.N - f.d.V - f.d2.V;
        f.c2.V = f.d.N - f.c.V - f.d2.N;
        f.c2.M = f.c.M + f.c.V * g.e6 - f.d.M - f.d.V * g.e1 - f.d.N * (g.e6 - g.e3) + f.d2.M +
                 f.d2.V * g.e5 + f.d2.N * (g.e6 - g.e7);
        // Print_Upper_Column writes to the step's own file, not to pf, so the suppressed output
        // has to be tested here.
        if (show && level >= 1) Print_Upper_Column();
        Print_Face(pf, "Anschnitt Stütze (oben)"_cp, "", "c2", f.c2);
    }
}

// The upper column face's forces from the equilibrium of the node.
void Face_Step::Print_Upper_Column() const {
    OLI_Printf(file, "%sBerechnung der Schnittgrößen am Anschnitt Stütze (oben)\n"_cp,
               OLI_Line_Prefix);
    // Components up to 0.001 N are left out. The second beam's term is named only above 0.1 N, but
    // the value printed is the full result either way.
    if (std::fabs(f.c2.N) > 0.001)
        OLI_Printf(file, "%sN╬\\c2╬r ╬t= N╬\\c╬r - V╬\\d╬r%s = %.2lf kN\n"_cp, OLI_Line_Prefix,
                   std::fabs(f.d2.V) > 0.1 ? " - V╬\\d2╬r"_cp : "", f.c2.N * 0.001);
    if (std::fabs(f.c2.V) > 0.001)
        OLI_Printf(file, "%sV╬\\c2╬r ╬t= N╬\\d╬r - V╬\\c╬r%s = %.2lf kN\n"_cp, OLI_Line_Prefix,
                   std::fabs(f.d2.N) > 0.1 ? " - N╬\\d2╬r"_cp : "", f.c2.V * 0.001);
    if (std::fabs(f.c2.M) > 0.001) {
        OLI_Printf(
            file,
            "%sM╬\\c2╬r ╬t= M╬\\c╬r + V╬\\c╬r%se╬\\6╬r - M╬\\d╬r - V╬\\d╬r%se╬\\1╬r - N╬\\d╬r%s(e╬\\6╬r - e╬\\3╬r)"_cp,
            OLI_Line_Prefix, Times_Sign, Times_Sign, Times_Sign);
        if (std::fabs(f.d2.M) > 0.1 || std::fabs(f.d2.V) > 0.1 || std::fabs(f.d2.N) > 0.1)
            OLI_Printf(file,
                       "\n%s╬t + M╬\\d2╬r + V╬\\d2╬r%se╬\\5╬r + N╬\\d2╬r%s(e╬\\6╬r - e╬\\7╬r)"_cp,
                       OLI_Line_Prefix, Times_Sign, Times_Sign);
        OLI_Printf(file, " = %.2lf kNm\n", f.c2.M * 1e-6);
    }
}

}  // namespace

// Fills the face-force block for combination index and the given side, where side 1 is the left
// one. Print_Head, Transform, Print_Faces and Column_Faces must run in this order, each using what
// the one before has set or printed.
void Face_Forces_Compute(const Joint_Record* joint, Face_Force_Block* faces, int index, int side,
                         FILE* file, int level, int sketches, int intermediate, int variant) {
    if (!joint || !faces) return;
    *faces = Face_Force_Block{};
    const Joint_Connection& c = joint->connection;
    const Joint_Loads& loads = joint->loads;
    const Face_Geometry g = Face_Geometry_Of(*joint, side, variant);
    const int mode = loads.input_mode;
    const Load_Combination* array = Loads_Array_In_Force(&loads);
    // The block is already reset here, so a missing load array, an index out of range or an
    // unsupported input mode leaves all face forces zero.
    if (!array || index < 0 || index >= loads.count || mode < 0 || mode == kLoads_None ||
        mode > kLoads_Face_Axis_Statics)
        return;
    const Printer p{file, level, file && level >= 2 && intermediate};
    Face_Force_Block& f = *faces;
    Face_Step step{*joint, c, g, mode, side == 1, file, level, p, f};

    Sections s{};
    for (int i = 0; i < 4; ++i) s[i] = Load_Section_Forces(array[index], Load_Section(i));
    step.Print_Head(sketches);
    // Read after the head is printed; both the transformation steps and the face heading are set
    // in relative to this value and return to it.
    const double indent = OLI_Get_Left_Indent();
    if (p.intermediate) OLI_Set_Left_Indent(indent + 0.3);
    step.Transform(s);
    if (p.intermediate) OLI_Set_Left_Indent(indent);

    // Input values of a derived face are dropped, so that Print_Faces cannot show them as results.
    // Column_Faces then fills the face from the others.
    if (step.lower_derived) f.c = Force_Triple{};
    if (step.upper_derived) f.c2 = Force_Triple{};
    const bool cover = c.right.connection_kind == kConnection_Cover_Plates;
    const bool show = file && !cover;
    // With cover plates the face forces are not printed, but Column_Faces is still called because
    // it also calculates the derived faces.
    const Printer pf{show ? file : nullptr, level, false};
    step.Print_Faces(pf, indent);
    step.Column_Faces(pf, show, variant);
}

void Face_Forces_Compute(const Joint_Record* joint, int index, int side, FILE* file, int level,
                         int sketches, int intermediate, int variant) {
    // Works on the program-wide block, so each call replaces the forces of the previous side or
    // combination.
    Face_Forces_Compute(joint, &Face_Forces, index, side, file, level, sketches, intermediate,
                        variant);
}
