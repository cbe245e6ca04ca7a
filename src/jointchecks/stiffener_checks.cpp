// Stiffener checks of a joint side: the design forces of the column's
// transverse, intermediate and diagonal stiffeners, of the head plate or
// tension plate of a frame corner, of the haunch stiffener in the beam and
// of the triangular rib, each checked with its welds.
#include "jointchecks/stiffener_checks.h"

#include <algorithm>
#include <cmath>

#include "checks/bolted_check_rule.h"
#include "components/component_shared.h"
#include "components/joint_model/joint_geometry.h"
#include "components/joint_model/lever_arm.h"
#include "foundation/constants.h"
#include "jointchecks/check_lines.h"
#include "jointchecks/design_forces.h"
#include "method/rib_weld_hook.h"
#include "parts/buckling_premises.h"
#include "parts/profile_file.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

// 1.5 sqrt(2): corner cut over a fillet weld of throat a.
constexpr double kWeld_Cut_Factor = 2.121320343559643;
// The web's share of a stiffener force is taken at most at this value.
constexpr double kMax_Contact_Share = 0.75;

const char* Pre() {
    return OLI_Line_Prefix;
}

// The design quantities of step by step derivation ("Bemessungsgrößen").
struct Forces {
    // z is the lever arm between the two flange forces, z_bo and z_bu the distances on its tension
    // and compression side. ds is the arm of the shear force and stays 0 unless the side is
    // welded. All are in mm.
    double z = 0.0, z_bo = 0.0, z_bu = 0.0, ds = 0.0;
    // Radians, unlike the degrees stored in the joint record. alpha_b and alpha_h belong to the
    // beam and its haunch, alpha_t and alpha_c to the tension and compression flange forces.
    double alpha_b = 0.0, alpha_h = 0.0, alpha_t = 0.0, alpha_c = 0.0;
    // Forces in N, multiplied by 0.001 only for printing. N_Rt and N_Rz are positive in tension,
    // while N_Rc, N_Rdg and N_Rb are positive in compression, so a negative value means that the
    // stiffener works the other way round.
    double N_Rt = 0.0, N_Rz = 0.0, N_Rc = 0.0, N_Rdg = 0.0, N_Rb = 0.0;
};

// The context handed through all steps of one call. It owns nothing: the pointers lead to the
// caller's record and result, and rs is where utilisations and failures are written.
struct Check {
    Joint_Record* joint;
    const Joint_Connection* c;
    int side;
    const Joint_Side* s;
    Joint_Result* result;
    Joint_Result_Side* rs;
    // The caller's flag, kept apart from corner below, which is derived from the joint type and
    // variant. The two can differ, and the angle rules use both.
    int frame_corner;
    FILE* file;
    int level;
    bool corner = false;  // frame corner of variant 1
    bool tee = false;     // T-joint of variant 1
    bool welded = false;
    int method = 0;      // weld method of the rib checks: 1 directional
    double share = 0.0;  // the web's share of a stiffener force
    int status = 0;
    Forces f;

    // U_ss takes a utilisation; after a failure it stays -1.
    void Take(double U) {
        // Keeps the largest utilisation: 0.4 followed by 0.7 and 0.5 leaves 0.7. U_ss is not reset
        // anywhere in this call, so it must hold a valid start value on entry; a negative one
        // blocks every update.
        double& U_ss = rs->U_ss;
        if (U_ss > -0.001 && U_ss < U) U_ss = U;
    }
    // A failure does not stop the run, so the remaining stiffeners are still checked and printed.
    // Pass nullptr where no error line is wanted.
    void Fail(const char* line) {
        rs->U_ss = -1.0;
        status = 1;
        if (line) Print_Error_Line(file, line);
    }
};

void Title(const Check& k, const char* title) {
    if (k.file) OLI_Printf(k.file, "%s%s%s", Pre(), k.level >= 1 ? "╬H"_cp : "", title);
}

// Angles of the tension and compression sides (radians).
void Inclinations(Check& k) {
    Forces& f = k.f;
    const Beam_Member& b = k.rs->beam;
    f.alpha_b = b.inclined ? b.beam_angle * kRadians_Per_Degree : 0.0;
    f.alpha_h = b.has_haunch ? b.haunch_angle * kRadians_Per_Degree : f.alpha_b;
    double alpha_T = Joint_Inclination_Angle(k.c, 0);
    // The joint inclination is one angle for both sides, so what rises on side 0 falls on side 1.
    if (k.side != 0) alpha_T = -alpha_T;
    // The beam angle where a frame corner's beam meets the face unhaunched.
    const double plain = k.frame_corner && !b.has_haunch ? f.alpha_b : 0.0;
    // Only one flange takes its angle from the joint type: the compression flange of a mirrored
    // side, otherwise the tension flange. The opposite flange gets plain, which is 0 except for
    // the unhaunched beam of a frame corner.
    if (k.rs->mirrored) {
        f.alpha_t = plain;
        f.alpha_c = k.corner ? f.alpha_h : (k.tee ? alpha_T : plain);
    } else {
        if (k.corner)
            f.alpha_t = f.alpha_b;
        else if (k.tee)
            f.alpha_t = k.welded ? alpha_T : f.alpha_b;
        else
            f.alpha_t = k.frame_corner ? f.alpha_b : 0.0;
        f.alpha_c = plain;
    }
}

void Lever_Arm(Check& k) {
    Forces& f = k.f;
    double z_t = 0.0, z_c = 0.0;
    // A welded side uses the lever arm of the beam section itself, and the shear force then acts
    // at half the column flange thickness. Other connections have a lever arm that depends on
    // their type, and ds = 0 removes every shear term from the later formulas.
    if (k.welded) {
        f.z = Joint_Lever_Arm(&Result_Beam_Section(k.rs), 0.0, 0.0, &z_t, &z_c, nullptr, 0);
        f.ds = k.c->column.profile.d6 / 2.0;
    } else {
        f.z = Joint_Lever_Arm_By_Type(k.c, k.side, k.rs, &z_t, &z_c, nullptr, 0);
        f.ds = 0.0;
    }
    f.z_bo = z_t;
    f.z_bu = z_c;
    if (k.s->connection_kind == kConnection_End_Plate) {
        // The beam axis moves along the sloping face across the plate thickness. With t = 20 mm
        // and 5° it moves by 1.75 mm; z_bu loses what z_bo gains, so their sum is unchanged.
        const double shift =
            k.s->end_plate.t * std::tan(k.rs->beam.face_angle * kRadians_Per_Degree);
        f.z_bu -= shift;
        f.z_bo += shift;
    }
}

// Clear length of the column stiffeners.
double Stiffener_Length(const Check& k) {
    const Column_Member& col = k.c->column;
    // An entered length wins. Without one the stiffener fills the column between its flanges, the
    // profile height less both flange thicknesses.
    if (col.stiffener_plate.l > 0.1) return col.stiffener_plate.l;
    const Steel_Profile& p = col.profile;
    return p.d1 - p.d4 - p.d6;
}

// A flange force line: "(-N_d z_bu + M_d + V_d ds) / z = ..." and its details.
void Flange_Force_Line(const Check& k, bool tension, double N, double alpha) {
    FILE* file = k.file;
    const Forces& f = k.f;
    const char* x = Times_Sign;
    // Comparing with exactly 0 works because Inclinations assigns a plain 0.0 or a product that is
    // 0 for a zero angle.
    const bool inclined = alpha != 0.0;
    const bool ds = f.ds > 0.1;
    if (tension)
        OLI_Printf(file, "%sN╬\\R,t╬r = (-N╬\\d╬r%sz╬\\bu╬r + M╬\\d╬r"_cp, Pre(), x);
    else
        OLI_Printf(file, "%sN╬\\R,c╬r = (N╬\\d╬r%sz╬\\bo╬r + M╬\\d╬r"_cp, Pre(), x);
    if (ds) OLI_Printf(file, " + V╬\\d╬r%sús"_cp, x);
    if (!inclined) {
        OLI_Printf(file, ") / z = %.2lf kN", N * 0.001);
    } else {
        OLI_Printf(file, ") / (z%scos(║╬\\%s╬r))"_cp, x, tension ? "t" : "c");
        OLI_Printf(file, " = %.2lf kN  (geneigt)\n%s  ", N * 0.001, Pre());
    }
    OLI_Printf(file, ",  z%s", k.welded ? " = z╬\\b╬r"_cp : Lever_Arm_Name(k.c, k.side, k.rs));
    if (inclined && ds)
        OLI_Printf(file, "%sús%stan(║╬\\%s╬r)"_cp, tension ? "-" : "+", x, tension ? "t" : "c");
    // Must match z_t and z_c in Column_Forces, otherwise the printed lever arm no longer leads to
    // the printed force.
    const double z = tension ? f.z - f.ds * std::tan(alpha) : f.z + f.ds * std::tan(alpha);
    OLI_Printf(file, " = %.1lf mm,  z╬\\b%s╬r = %.1lf mm"_cp, z, tension ? "u" : "o",
               tension ? f.z_bu : f.z_bo);
    if (ds) OLI_Printf(file, ",  ús = t╬\\fc╬r/2 = %.1lf mm"_cp, f.ds);
    if (inclined)
        OLI_Printf(file, ",  ║╬\\%s╬r = %.2lf°"_cp, tension ? "t" : "c",
                   alpha / kRadians_Per_Degree);
    if (N < 0.0) OLI_Printf(file, " < 0 (%s)", tension ? "Druckkraft" : "Zugkraft");
    OLI_Printf(file, "\n");
}

// Design quantities of the column part (steps of the flange forces, the
// intermediate and the diagonal stiffener).
void Column_Forces(Check& k, bool print) {
    Forces& f = k.f;
    const Joint_Result_Side& r = *k.rs;
    const Column_Member& col = k.c->column;
    FILE* file = print ? k.file : nullptr;
    const char* x = Times_Sign;
    // Without a lever arm the moment cannot be split into a force couple. The tension force is
    // taken from N_bt and the other forces keep their initial 0, so the checks that depend on them
    // are skipped or only leave a note.
    if (f.z < 0.001) {
        f.N_Rt = r.N_bt;
        if (file && std::fabs(f.N_Rt) > 0.001)
            OLI_Printf(file, "%sN╬\\R,t╬r = N╬\\t╬r = %.2lf kN\n"_cp, Pre(), f.N_Rt * 0.001);
        return;
    }
    const double z_t = f.z - f.ds * std::tan(f.alpha_t);
    // Moment equilibrium about the compression flange, with N positive in compression. M = 100
    // kNm, N = 50 kN, z_bu = 200 mm and z = 400 mm give (-10 + 100) / 0.4 = 225 kN. The cosine
    // turns the horizontal component into the force along an inclined flange.
    f.N_Rt = (-r.d.N * f.z_bu + r.d.M + r.d.V * f.ds) / (z_t * std::cos(f.alpha_t));
    if (file && std::fabs(f.N_Rt) > 0.001) Flange_Force_Line(k, true, f.N_Rt, f.alpha_t);

    if (k.s->has_intermediate_stiffeners && r.load_case == 0) {
        const double d_st = col.stiffener_distance;
        // The position is measured from the opposite end of the stiffener distance when the side
        // is mirrored, so that p always refers to the flange z_t is measured from.
        const double p = r.mirrored ? d_st - k.s->intermediate_stiffener_position
                                    : k.s->intermediate_stiffener_position;
        const double l_z = k.s->intermediate_stiffener_length;
        const bool length_factor = l_z > 0.1;
        // An intermediate stiffener closer to the tension force than one plate thickness takes all
        // of it. N_Rt becomes 0, and Tension_Stiffener then has nothing to check.
        if (std::fabs(z_t - p) < col.stiffener_plate.t) {
            f.N_Rz = f.N_Rt;
            f.N_Rt = 0.0;
        } else if (z_t <= p || p <= 0.001) {
            // The stiffener lies at or beyond the tension force, or has no usable position, so it
            // gets no share. The test on p also protects the division below.
            f.N_Rz = 0.0;
        } else {
            // The share grows linearly with the distance between tension force and top stiffener.
            // With d_st = 400, z = 360, p = 200 mm and ds = 0 it is 40/200, so 250 kN splits into
            // 50 kN here and 200 kN left in N_Rt. A lever arm beyond d_st makes the share
            // negative.
            f.N_Rz = f.N_Rt * (d_st - f.z + f.ds * std::tan(f.alpha_t)) / p;
            // An intermediate stiffener with its own length takes force in proportion to that
            // length: half as long means half the share.
            if (length_factor) f.N_Rz *= l_z / Stiffener_Length(k);
            if (std::fabs(f.N_Rz) < 0.001) {
                f.N_Rz = 0.0;
            } else {
                // What one stiffener takes is removed from the other, so the sum stays the flange
                // force. Later users of N_Rt, the diagonal included, see the reduced value.
                f.N_Rt -= f.N_Rz;
                if (std::fabs(f.N_Rt) < 0.001) f.N_Rt = 0.0;
            }
        }
        if (file && std::fabs(f.N_Rz) > 0.001) {
            OLI_Printf(file, "%sN╬\\R,z╬r = N╬\\R,t╬r %s (d╬\\st╬r-z)/d╬\\st,z╬r"_cp, Pre(), x);
            if (length_factor) OLI_Printf(file, " %s l╬\\st,z╬r/l╬\\st╬r"_cp, x);
            OLI_Printf(file, " = %.2lf kN", f.N_Rz * 0.001);
            if (f.N_Rz < 0.0) OLI_Printf(file, " < 0 (Druckkraft)");
            OLI_Printf(file, "  ê  N╬\\R,t╬r = %.2lf kN\n"_cp, f.N_Rt * 0.001);
        }
    }

    const double z_c = f.z + f.ds * std::tan(f.alpha_c);
    // The same equilibrium about the tension flange, where compression in the beam adds. With the
    // numbers M = 100 kNm, N = 50 kN, z_bo = 200 mm and z = 400 mm it gives 275 kN, which exceeds
    // the tension force of 225 kN by exactly N.
    f.N_Rc = (r.d.N * f.z_bo + r.d.M + r.d.V * f.ds) / (z_c * std::cos(f.alpha_c));
    if (file && std::fabs(f.N_Rc) > 0.001) Flange_Force_Line(k, false, f.N_Rc, f.alpha_c);

    const double alpha_d = col.diagonal_angle;
    // The angle is still in degrees here. Without a diagonal N_Rdg keeps its 0 and
    // Diagonal_Stiffener returns at once.
    if (alpha_d <= 0.1) return;
    double zc_t = 0.0, zc_u = 0.0;
    const double zc = Joint_Lever_Arm(&col.profile, 0.0, 0.0, &zc_t, &zc_u, nullptr, 0);
    double N_clt = 0.0;
    if (zc > 0.001) {
        // The column flange force is worked out from both sets of column forces, c and c2. The
        // larger magnitude governs and keeps its sign: -80 kN and 60 kN give -80 kN.
        const double a = (r.c.M - r.c.N * zc_u) / zc, b = (r.c2.M - r.c2.N * zc_u) / zc;
        N_clt = std::fabs(b) > std::fabs(a) ? b : a;
        if (std::fabs(N_clt) < 0.001) N_clt = 0.0;
    }
    const bool with_beam_angle = k.corner || k.frame_corner;
    const double a_prime = with_beam_angle ? f.alpha_b : 0.0;
    const double ad = alpha_d * kRadians_Per_Degree;
    // The horizontal flange force and the column flange force are both projected onto the
    // diagonal. Unmirrored, N_Rt = 200 kN and N_clt = 100 kN at 45° without beam angle give 141.4
    // + 70.7 = 212.1 kN. A mirrored side starts from N_Rc and subtracts the column part, giving
    // 70.7 kN for the same numbers.
    if (r.mirrored)
        f.N_Rdg = f.N_Rc * std::cos(ad + a_prime) - N_clt * std::sin(ad);
    else
        f.N_Rdg = f.N_Rt * std::cos(ad + a_prime) + N_clt * std::sin(ad);
    if (std::fabs(f.N_Rdg) < 0.001) f.N_Rdg = 0.0;
    if (!file) return;
    OLI_Printf(file, "%sDiagonalsteife (║╬\\d╬r = %.2lf°):\n"_cp, Pre(), alpha_d);
    OLI_Printf(file,
               "%sN╬\\c,l,t╬r = -N╬\\c,Ed╬r%sz╬\\cu╬r/z╬\\c╬r + M╬\\c,Ed╬r/z╬\\c╬r = %.2lf kN"_cp,
               Pre(), x, N_clt * 0.001);
    OLI_Printf(file, ",  z╬\\c╬r = %.1lf mm,  z╬\\cu╬r = %.1lf mm"_cp, zc, zc_u);
    if (N_clt < 0.0) OLI_Printf(file, " < 0 (Druckkraft)");
    OLI_Printf(file, "\n");
    OLI_Printf(file, "%sN╬\\R,dg╬r = N╬\\R,%s╬r%scos(║╬\\d╬r"_cp, Pre(), r.mirrored ? "c" : "t", x);
    if (with_beam_angle) OLI_Printf(file, "%s", "+║╬\\b╬r"_cp);
    OLI_Printf(file, ") %s N╬\\c,l,t╬r%ssin(║╬\\d╬r) = %.2lf kN"_cp, r.mirrored ? "-" : "+", x,
               f.N_Rdg * 0.001);
    if (f.N_Rdg < 0.0) OLI_Printf(file, " < 0 (Zugkraft)");
    OLI_Printf(file, "\n");
}

// The haunch stiffener's force N_R,b of the beam part.
void Beam_Forces(Check& k, bool print) {
    Forces& f = k.f;
    // A mirrored side puts no force on the haunch stiffener, so Haunch_Stiffener prints 0 and
    // checks nothing.
    if (k.rs->mirrored) {
        f.N_Rb = 0.0;
        return;
    }
    FILE* file = print ? k.file : nullptr;
    const double N_bc = Compression_Flange_Force(k.c, k.side, k.result, file, k.level);
    // The deviation force where the compressed flange bends from the haunch slope into the beam
    // slope. A flange force of 200 kN with 30° and 10° gives 200 sin 20° / cos 30° = 79 kN; equal
    // angles give 0.
    f.N_Rb = N_bc * std::sin(f.alpha_h - f.alpha_b) / std::cos(f.alpha_h);
    if (file && k.level >= 1 && std::fabs(f.N_Rb) > 0.001)
        OLI_Printf(file, "%sN╬\\R,b╬r = N'╬\\b,c╬r%ssin(ú║╬\\v╬r)/cos(║╬\\v╬r) = %.2lf kN\n"_cp,
                   Pre(), Times_Sign, f.N_Rb * 0.001);
}

// ---- Column part -------------------------------------------------------------------

enum Stiffener_Role { kRole_Compression, kRole_Tension, kRole_Intermediate, kRole_Diagonal };

// One stiffener as the plate accessors fill it: whether it exists, its corner cut, the throats of
// its flange and web welds, and the plate itself.
struct Stiffener_Plate {
    int present = 0;
    double cope = 0.0, a_f = 0.0, a_w = 0.0;
    Plate plate{};
};

// Inclined stiffeners are longer by 1/cos; the suffix of the force line.
const char* Incline(Stiffener_Plate& p, double alpha, bool tension) {
    if (alpha == 0.0) return "";
    // Changes the caller's plate, not just the printed text, so it must run once, after the plate
    // is read and before its welds are checked. At 10° a length of 300 mm becomes 304.6 mm.
    p.plate.l /= std::cos(alpha);
    return Fmt_Static(", l╬\\st╬r/cos(║╬\\%s╬r) = %.1lf mm  (geneigt)"_cp, tension ? "t" : "c",
                      p.plate.l);
}

void Force_Line(const Check& k, const char* symbol, const char* design, double F,
                const char* suffix) {
    // Level 1 prints symbol and value; higher levels insert the name of the design force it comes
    // from.
    if (!k.file || k.level < 1) return;
    OLI_Printf(k.file, "%s%s", Pre(), symbol);
    if (k.level > 1) OLI_Printf(k.file, "%s", design);
    OLI_Printf(k.file, " = %.2lf kN%s\n", F * 0.001, suffix);
}

// The stiffener p, a pair of ribs one each side of the web of profile, and
// its welds under F.
void Rib_Check(Check& k, const Steel_Profile* profile, int kind, double F, const Stiffener_Plate& p,
               const char* failure) {
    constexpr int kRibs = 2;
    double U = 0.0;
    const Safety_Factors& sf = k.joint->safety_factors;
    // A non-zero return means that the check could not be passed, and U is then not used.
    // Otherwise U joins the maximum in U_ss.
    if (Check_Rib_Welds(profile, kind, 1, k.method, F, kRibs, &p.plate, p.cope, p.a_f, p.a_w,
                        k.share, sf.gamma_M0, sf.gamma_M2, &U, nullptr, k.file, k.level))
        k.Fail(failure);
    else
        k.Take(U);
}

// For a single plate such as the head plate or the tension plate, which has no pair of ribs.
// Neither a cope nor the web's contact share enters here.
void Stiffener_Weld_Check(Check& k, int kind, double F, const Stiffener_Plate& p,
                          const char* failure) {
    double U = 0.0;
    const Safety_Factors& sf = k.joint->safety_factors;
    if (Check_Stiffener_Welds(&k.c->column.profile, kind, k.method, F, &p.plate, 0, p.a_f, p.a_w,
                              sf.gamma_M0, sf.gamma_M2, &U, k.file, k.level))
        k.Fail(failure);
    else
        k.Take(U);
}

// The plate of a listed stiffener after its title; false (U_ss = -1) when
// the joint has none.
bool Listed_Plate(Check& k, bool ext, const char* title, const char* missing, Stiffener_Plate* p) {
    // The two accessors can differ in the welds they return. Compression and intermediate
    // stiffeners use the extended one; Tension_Stiffener starts from the other and falls back on
    // the extended one.
    if (ext)
        Joint_Get_Side_Plate_Ext(k.c, k.side, 0, &p->present, &p->cope, &p->a_f, &p->a_w,
                                 &p->plate);
    else
        Joint_Get_Side_Plate(k.c, k.side, 0, &p->present, &p->cope, &p->a_f, &p->a_w, &p->plate);
    Title(k, title);
    if (!p->present) k.Fail(missing);
    return p->present != 0;
}

// A column stiffener with its two ribs; a force of the other sign is
// checked as the other kind with its magnitude, after the note.
void Column_Rib_Check(Check& k, double F, int kind, int switched,
                      Printf_Format<const char*, double, const char*> note,
                      const Stiffener_Plate& p, const char* failure) {
    // The weld checks receive a magnitude and learn the direction from kind alone, so sign and
    // kind have to be switched together.
    if (F < -0.001) {
        F = -F;
        kind = switched;
        if (k.file) OLI_Printf(k.file, note, Pre(), F * 0.001, Markup_Warning_Exclamation());
    }
    Rib_Check(k, &k.c->column.profile, kind, F, p, failure);
}

// The listed stiffener at the compression (bottom) or tension (top) flange
// and its force line, the stiffener 1/cos(alpha) longer where it is
// inclined; false when none is listed.
bool Flange_Stiffener(Check& k, bool tension, const char* title, double F, Stiffener_Plate* p) {
    if (!Listed_Plate(k, !tension, title,
                      tension ? "keine Zugsteifen vorhanden" : "keine Drucksteifen vorhanden", p))
        return false;
    // Runs before the force line because it lengthens the plate as well as supplying the suffix.
    const char* suffix = Incline(*p, tension ? k.f.alpha_t : k.f.alpha_c, tension);
    Force_Line(k, tension ? "F╬\\t,Ed╬r"_cp : "F╬\\c,Ed╬r"_cp,
               tension ? " = N╬\\R,t╬r"_cp : " = N╬\\R,c╬r"_cp, F, suffix);
    return true;
}

void Compression_Stiffener(Check& k) {
    const double F = k.f.N_Rc;
    // Forces up to 0.1 N count as none, and not even a title is printed.
    if (std::fabs(F) <= 0.1) return;
    Stiffener_Plate p;
    // On a mirrored side an effective head plate closes the column end and takes the place of the
    // rib pair, so it goes through the single plate check below.
    const bool head_plate = k.rs->mirrored && k.c->head_plate_effective;
    const char* title = head_plate ? "Kopfplatte (Druck)\n" : "Drucksteife (unten)\n";
    if (!Flange_Stiffener(k, false, title, F, &p)) return;
    const char* failure = "Fehler beim Nachweis der Drucksteife";
    if (head_plate) {
        Stiffener_Weld_Check(k, F < -0.001 ? kStiffener_Tension : kStiffener_Compression,
                             std::fabs(F), p, failure);
        return;
    }
    Column_Rib_Check(
        k, F, kRib_Compression, kRib_Tension,
        "%sF╬\\c,Ed╬r < 0  ê  Nachweis als Zugsteife mit F╬\\t,Ed╬r = %.2lf kN %s\n"_cp, p,
        failure);
}

void Tension_Stiffener(Check& k) {
    const double F = k.f.N_Rt;
    if (std::fabs(F) <= 0.1) return;
    Stiffener_Plate p;
    // Only the unmirrored welded corner has a tension plate; everything else is treated as a pair
    // of ribs.
    const bool tension_plate = k.corner && k.welded && !k.rs->mirrored;
    if (!Flange_Stiffener(k, true, tension_plate ? "Zugblech\n" : "Zugsteife (oben)\n", F, &p))
        return;
    const char* failure = "Fehler beim Nachweis der Zugsteife";
    if (!tension_plate) {
        // The plate accessor gives a frame corner's top stiffener no welds
        // where the first bolt row lies below the end plate's overhang; the
        // stiffener still takes F_t,Ed through its welds to the column
        // (EN 1993-1-8 4.5.3): check the welds entered for the stiffeners.
        if (p.a_f <= 0.1 && p.a_w <= 0.1) {
            Stiffener_Plate q;
            Joint_Get_Side_Plate_Ext(k.c, k.side, 0, &q.present, &q.cope, &q.a_f, &q.a_w, &q.plate);
            // Only the cope and the welds are replaced. The plate of p must stay, since its length
            // may already be increased for the inclination.
            if (q.present) p.cope = q.cope, p.a_f = q.a_f, p.a_w = q.a_w;
        }
        Column_Rib_Check(
            k, F, kRib_Tension, kRib_Compression,
            "%sF╬\\t,Ed╬r < 0  ê  Nachweis als Drucksteife mit F╬\\c,Ed╬r = %.2lf kN %s\n"_cp, p,
            failure);
        return;
    }
    if (F >= -0.001) {
        Stiffener_Weld_Check(k, kStiffener_Tension, F, p, failure);
        return;
    }
    // A compressed tension plate: only the premise that it does not buckle.
    if (k.file)
        OLI_Printf(k.file, "%sF╬\\t,Ed╬r < 0  ê  vereinfachter Beulnachweis %s\n"_cp, Pre(),
                   Markup_Warning_Exclamation());
    // Passing this premise leaves U_ss as it was, because it yields no utilisation; only a failure
    // is recorded.
    if (Check_Stiffener_Buckling_Premise(p.plate.b, p.plate.t, p.plate.material.f_y, std::fabs(F),
                                         k.joint->safety_factors.gamma_M0, k.file, k.level))
        k.Fail(failure);
}

void Intermediate_Stiffener(Check& k) {
    const double F = k.f.N_Rz;
    if (std::fabs(F) <= 0.1) return;
    Stiffener_Plate p;
    if (!Listed_Plate(k, true, "Zwischensteife\n", "keine Drucksteifen vorhanden", &p)) return;
    // The listed plate is that of the ordinary column stiffeners. Thickness and length entered for
    // the intermediate stiffener override it one by one, so either may be left at 0.
    if (k.s->intermediate_stiffener_thickness > 0.1)
        p.plate.t = k.s->intermediate_stiffener_thickness;
    if (k.s->intermediate_stiffener_length > 0.1) p.plate.l = k.s->intermediate_stiffener_length;
    Force_Line(k, "F╬\\z,Ed╬r"_cp, " = N╬\\R,z╬r"_cp, F, "");
    Column_Rib_Check(
        k, F, kRib_Tension, kRib_Compression,
        "%sF╬\\z,Ed╬r < 0  ê  Nachweis als Drucksteife mit F╬\\c,Ed╬r = %.2lf kN %s\n"_cp, p,
        nullptr);
}

void Diagonal_Stiffener(Check& k) {
    double F = k.f.N_Rdg;
    if (std::fabs(F) <= 0.1) return;
    const Column_Member& col = k.c->column;
    Title(k, "Diagonalsteife\n");
    Force_Line(k, "F╬\\d,Ed╬r"_cp, " = N╬\\R,dg╬r"_cp, F, "");
    int kind = kRib_Diagonal;
    double cope = col.stiffener_cope;
    // A positive diagonal force is compression. When it is negative the plate is checked as a
    // tension rib with the magnitude, and the entered cope is not passed on.
    if (F < -0.001) {
        F = -F;
        kind = kRib_Tension;
        cope = -1.0;
    }
    const Stiffener_Plate p{1, cope, col.stiffener_weld_flange, col.stiffener_weld_web,
                            col.diagonal_plate};
    Rib_Check(k, &col.profile, kind, F, p, nullptr);
}

void Column_Part(Check& k) {
    const Column_Member& col = k.c->column;
    const bool stiffened = col.stiffeners >= 1;
    // A plate thickness accepted by this range test counts as no stiffener to check; the same test
    // guards the other plates below.
    const bool checked = !Value_In_Range_0_To_2_5(col.stiffener_plate.t);
    // A welded frame corner is checked even without column stiffeners: its head plate here when
    // mirrored, its tension plate in the next step otherwise.
    if (checked && (stiffened || (k.corner && k.welded && k.rs->mirrored)))
        Compression_Stiffener(k);
    if (checked && (stiffened || (k.corner && k.welded))) Tension_Stiffener(k);
    if (k.s->has_intermediate_stiffeners &&
        !Value_In_Range_0_To_2_5(k.s->intermediate_stiffener_thickness))
        Intermediate_Stiffener(k);
    if ((col.diagonal_present || col.stiffeners == 2) &&
        !Value_In_Range_0_To_2_5(col.diagonal_plate.t))
        Diagonal_Stiffener(k);
}

// ---- Beam part and triangular rib ---------------------------------------------------

void Haunch_Stiffener(Check& k, bool column_part) {
    const Beam_Member& b = k.rs->beam;
    const double F = k.f.N_Rb;
    // Only compression is checked. The force line is printed in either case, so a zero force
    // remains visible in the output.
    const bool checked = F > 0.001 && !Value_In_Range_0_To_2_5(b.stiffener_plate.t);
    Force_Line(k, "F╬\\c,Ed╬r"_cp, " = N╬\\R,b╬r"_cp, F, "");
    if (checked) {
        const Stiffener_Plate p{1, b.stiffener_cope, b.stiffener_weld_flange, b.stiffener_weld_web,
                                b.stiffener_plate};
        Rib_Check(k, &b.profile, kRib_Compression, F, p, nullptr);
        return;
    }
    if (column_part && k.file)
        OLI_Printf(k.file, "%sDie Zugsteife wird nicht nachgewiesen %s\n", Pre(),
                   Markup_Warning_Exclamation());
}

// The triangular rib under the beam's compression flange takes 20 % of
// N_R,c, whatever the diagonal stiffener carries.
void Triangular_Rib(Check& k) {
    Title(k, "Dreieckrippe (Druck)\n");
    const double N_Rc = k.f.N_Rc;
    // The rib only supports a compressed flange. Without compression a note is printed and U_ss is
    // left alone.
    if (N_Rc <= 0.001) {
        if (k.file)
            OLI_Printf(k.file, "%sDie Dreieckrippe wird ohne Druckkraft nicht nachgewiesen %s\n",
                       Pre(), Markup_Warning_Exclamation());
        return;
    }
    const double F = 0.2 * N_Rc;
    const Joint_Side& s = *k.s;
    Plate rib = s.rib_plate;
    // A rib entered with its width only gets two equal legs.
    if (rib.l <= 0.001) rib.l = rib.b;
    double r_R = s.rib_cope;
    if (s.connection_kind == kConnection_End_Plate) {
        // The rib can stand only on the part of the end plate that projects beyond the flange, so
        // its width is limited to that. Where the plate does not project, the corner cut must at
        // least clear the plate thickness.
        const double overhang = k.rs->plate_projection_compression;
        if (overhang > 0.001)
            rib.b = std::min(rib.b, overhang);
        else
            r_R = std::max(r_R, s.end_plate.t);
    }
    // With no corner cut given, the rib has to clear the weld of the compression flange: a throat
    // of 5 mm gives 10.6 mm.
    if (r_R < 0.001) r_R = kWeld_Cut_Factor * k.rs->weld_compression.a;
    Steel_Profile p;
    // Check_Rib_Welds expects a section, so one is built for the rib. The defaults fill the fields
    // not set below, which is why this comes first.
    Set_Default_Profile_HE280A(&p);
    const double t_fu = k.c->column.profile.d6;
    // The height follows from the rib length: l = 100 mm and a 15 mm column flange give 1.5 (100 +
    // 30) = 195 mm.
    p.d1 = 1.5 * (rib.l + 2.0 * t_fu);
    p.d2 = k.rs->beam.profile.d6;
    p.d4 = p.d6 = t_fu;
    p.rolled = 0;
    Material_Copy(&rib.material, &p.material);
    if (k.file && k.level >= 1) {
        if (k.level == 1)
            OLI_Printf(k.file, "%sF╬\\c,Ed╬r = %.2lf kN\n"_cp, Pre(), F * 0.001);
        else
            OLI_Printf(k.file, "%sAnnahme: F╬\\c,Ed╬r = 20%%%sN╬\\R,c╬r = %.2lf kN\n"_cp, Pre(),
                       Times_Sign, F * 0.001);
    }
    double U = 0.0;
    const Safety_Factors& sf = k.joint->safety_factors;
    // One rib instead of a pair, weld method 0 whatever the joint record selects, and the same
    // weld on both legs.
    if (Check_Rib_Welds(&p, kRib_Column_Beam, 1, 0, F, 1, &rib, r_R, s.rib_weld, s.rib_weld,
                        k.share, sf.gamma_M0, sf.gamma_M2, &U, nullptr, k.file, k.level))
        k.Fail(nullptr);
    else
        k.Take(U);
}

void Propagate(Check& k) {
    Joint_Result_Side& r = *k.rs;
    double& total = k.result->max_utilisation;
    // A failed stiffener check overrides the utilisation of the side and of the whole joint with
    // its negative value, even if other checks passed.
    if (r.U_ss < -0.001) {
        r.U = r.U_ss;
        total = r.U_ss;
        k.status = 1;
        return;
    }
    // A side that failed in an earlier check keeps its negative U, which is then carried into the
    // total. Otherwise maxima are taken: U = 0.6, U_ss = 0.8 and a total of 0.7 end as 0.8 for
    // both.
    if (r.U > -0.001) r.U = std::max(r.U, r.U_ss);
    if (r.U <= -0.001)
        total = r.U;
    else if (total > -0.001)
        total = std::max(total, r.U);
}

}  // namespace

// Returns 1 for invalid arguments or a failed stiffener and 0 otherwise, also when there is
// nothing to check, in which case the result stays untouched. Angles and lever arms must be ready
// before the forces, and the forces before the checks.
int Stiffeners_Check(Joint_Record* joint, int side, Joint_Result* result, int frame_corner,
                     FILE* file, int level) {
    if (!joint || !result || side < 0 || side > 1) return 1;
    Check k{};
    k.joint = joint;
    k.c = &joint->connection;
    k.side = side;
    k.s = &Joint_Side_Of(joint->connection, side);
    k.result = result;
    k.rs = &result->side[side];
    k.frame_corner = frame_corner;
    k.file = file;
    k.level = level;
    const Joint_Connection& c = *k.c;
    k.corner = c.joint_type == kJoint_Frame_Corner && c.variant == 1;
    k.tee = c.joint_type == kJoint_T_Joint && c.variant == 1;
    k.welded = k.s->connection_kind == kConnection_Welded;
    // The record and the rib checks number the weld methods the other way round: 0 in the record
    // becomes 1, the directional method, and any other value becomes 0.
    k.method = joint->weld_method == 0 ? 1 : 0;
    k.share = std::min(k.s->contact_share, kMax_Contact_Share);

    const bool has_column = c.joint_type != kJoint_Beam_Splice;
    const bool column_part = has_column && (c.column.stiffeners >= 1 || (k.corner && k.welded));
    const bool beam_part = joint->haunch_checks && k.rs->beam.has_haunch && k.rs->beam.stiffeners;
    const bool rib = k.rs->rib && has_column;
    if (!column_part && !beam_part && !rib) return 0;

    if (file) {
        Check_Heading(file, k.corner && k.welded ? "Nachweis der Stegsteifen / des Zugblechs"_cp
                                                 : "Nachweis der Stegsteifen"_cp);
        if (level > 0) OLI_Add_Space_Before(0.3);
    }
    Inclinations(k);
    Lever_Arm(k);
    const bool both = column_part && beam_part;
    const bool print_forces = file && level >= 2;
    {
        Indent_Scope in;
        if (both && print_forces) {
            OLI_Printf(file, "%s╬_Bemessungsgrößen\n"_cp, Pre());
            in.Add(file);
        }
        // Runs even if only the triangular rib is present, since that rib takes its force from
        // N_Rc. The printing flag affects the output, not the values.
        Column_Forces(k, print_forces);
        if (beam_part) Beam_Forces(k, file != nullptr);
    }
    if (column_part) {
        Indent_Scope in;
        if (both && file) {
            OLI_Printf(file, "%s╬HStütze\n"_cp, Pre());
            if (level >= 2) in.Add(file);
        }
        Column_Part(k);
    }
    if (beam_part || rib) {
        Indent_Scope in;
        if (both && file) {
            OLI_Printf(file, "%s╬HTräger\n"_cp, Pre());
            if (level >= 2) in.Add(file);
        }
        if (beam_part) Haunch_Stiffener(k, column_part);
        if (rib) Triangular_Rib(k);
    }
    if (file) OLI_Add_Space_Before(0.3);
    // Must come last, when U_ss holds the outcome of all stiffeners of this side.
    Propagate(k);
    return k.status;
}

void Stiffener_Checks_Register() {
    // Makes the rib weld check available to code that reaches it through the hook. The checks in
    // this file call it directly and work without the registration.
    Register_Rib_Weld_Check(&Check_Rib_Welds);
}
