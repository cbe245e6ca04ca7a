/*
 * Computes the inner lever arm of a joint side and its split at the beam's centroid.
 * Joint_Lever_Arm_By_Type picks a formula from the connection kind and the number of tension rows;
 * where several rows share the tension it asks Equivalent_Lever_Arm, which weights the row heights
 * by their effective stiffnesses. Silent requests for that value go through a ring of kept results
 * while the ring is open; printing requests are computed anew so that their derivation is written.
 * Lever_Arm_Approximation is shared state read during the choice, so it has to be set before the
 * lever arm is requested.
 */
#include "components/joint_model/lever_arm.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <optional>

#include "components/joint_model/joint_geometry.h"
#include "components/joint_model/joint_stiffness.h"
#include "foundation/memo_scope.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

// Equivalent_Lever_Arm does not look at this switch itself, so a direct call still gives the
// weighted value while it is set.
int Lever_Arm_Approximation = 0;

namespace {

// Raises the indent for a block of formula lines; restored on leaving.
class Formula_Indent {
  public:
    // A null file leaves the indent alone, so the object can be declared whether or not anything
    // is printed. Nested objects restore correctly because they are destroyed in reverse order.
    explicit Formula_Indent(FILE* file) : file_(file) {
        if (file_) OLI_Set_Left_Indent((saved_ = OLI_Get_Left_Indent()) + 0.3);
    }
    ~Formula_Indent() {
        if (file_) OLI_Set_Left_Indent(saved_);
    }

  private:
    FILE* file_;
    double saved_ = 0.0;
};

// z_eq of a side for the inputs it was formed from.  Within one
// computation of a joint (foundation/memo_scope.h) the sides of every load
// combination ask for the same few: the stiffnesses follow from geometry
// and material and the component results that do not depend on the loads;
// the tension rows, which do, are part of the key.
struct Lever_Arm_Entry {
    Row_Stiffness_Inputs rows;
    // Kept separately because the row inputs hold what the stiffnesses read, not the heights that
    // weight them; entries from n on are 0.
    double h_r[kJoint_Max_Rows];
    double z_eq;
};
Memo_Ring<Lever_Arm_Entry, 8> Kept_Lever_Arms;

double Equivalent_Lever_Arm_Of(const Joint_Connection* c, int side, const Joint_Result_Side* rs,
                               FILE* file, int level);

// Equivalent_Lever_Arm of a silent call through the kept values.
double Kept_Equivalent_Lever_Arm(const Joint_Connection& c, int side, const Joint_Result_Side& rs,
                                 int n) {
    // Bounds the byte compare and the copy below to the fixed row arrays.
    n = std::clamp(n, 0, kJoint_Max_Rows);
    const size_t h_bytes = static_cast<size_t>(n) * sizeof(double);
    for (int i = 0; i < Kept_Lever_Arms.Used(); ++i) {
        const Lever_Arm_Entry& e = Kept_Lever_Arms[i];
        // The cheap compare of the heights comes first and spares the long one on most
        // differences. With n = 0 it compares nothing, and the row inputs alone decide.
        if (std::memcmp(e.h_r, rs.h_r, h_bytes) == 0 &&
            Row_Stiffness_Inputs_Match(e.rows, c, side, rs, n))
            return e.z_eq;
    }
    Lever_Arm_Entry& e = Kept_Lever_Arms.Next();
    Row_Stiffness_Inputs_Of(c, side, rs, n, &e.rows);
    std::fill(e.h_r, e.h_r + kJoint_Max_Rows, 0.0);
    std::copy(rs.h_r, rs.h_r + n, e.h_r);
    // Null file and level 0 keep this silent. A result of -1 is stored too, so a side without a
    // usable z_eq is not worked out again for the same inputs.
    e.z_eq = Equivalent_Lever_Arm_Of(&c, side, &rs, nullptr, 0);
    return e.z_eq;
}

}  // namespace

// The reference points into rs, which must not be null and must outlive its use.
const Steel_Profile& Result_Beam_Section(const Joint_Result_Side* rs) {
    const Steel_Profile& face = rs->beam.face_profile;
    return face.d1 > 0.1 ? face : rs->beam.profile;
}

int Lever_Arm_Tension_Rows(const Joint_Connection* c, const Joint_Result_Side* rs) {
    if (!rs) return 0;
    // Without a connection the group count is taken. Example: nothing imposed, rows_individually
    // set, tension_rows 4 and group_rows 2 give 4; with the setting clear they give 2.
    int n = rs->imposed_tension_rows > 0 ? rs->imposed_tension_rows
            : c && c->rows_individually  ? rs->tension_rows
                                         : rs->group_rows;
    return std::clamp(n, 0, kJoint_Max_Rows);
}

double Joint_Lever_Arm(const Steel_Profile* p, double d_o, double d_u, double* z_t, double* z_c,
                       FILE* file, int level) {
    if (z_t) *z_t = 0.0;
    if (z_c) *z_c = 0.0;
    if (!p) return 0.0;
    // a_o and a_u are the depths from the outer faces to the two flange centres. With d1 = 300,
    // z_s = 150 and both depths 5, z = 290 and z_t = z_c = 145.
    const double a_o = Half_Depth_With_Offset(p->d4, d_o);
    const double a_u = Half_Depth_With_Offset(p->d6, d_u);
    const double z = p->d1 - a_o - a_u;
    if (z_t) *z_t = p->z_s - a_o;
    if (z_c) *z_c = p->d1 - p->z_s - a_u;
    if (file && level > 1)
        OLI_Printf(file, "%sInnerer Hebelarm z = %.1lf mm\n", OLI_Line_Prefix, z);
    return z;
}

double Bolt_Rows_Centroid(const Joint_Connection* c, int side, const Joint_Result_Side* rs) {
    if (!c) return 0.0;
    const Joint_Side& s = Joint_Side_Of(*c, side);
    if (s.connection_kind != kConnection_End_Plate) return 0.0;
    // The divisor cancels in the final quotient; it only scales the weights against the 0.001
    // bound at the end.
    const double full = s.bolts_per_row > 0 ? s.bolts_per_row : 2;
    double t_f, h_pu, e_o;
    const double* p;
    const int* bolts;
    int n;
    if (!rs) {
        t_f = s.beam.profile.d6;
        h_pu = s.end_plate_bottom;
        e_o = s.first_row_edge;
        p = s.row_pitches;
        bolts = s.row_bolts;
        n = std::clamp(s.row_count, 0, kJoint_Max_Rows);
    } else {
        t_f = Result_Beam_Section(rs).d6;
        h_pu = rs->plate_projection_compression;
        e_o = rs->end_tension;
        p = rs->row_pitch;
        bolts = rs->tension_bolts;
        n = Lever_Arm_Tension_Rows(c, rs);
    }
    // The line below subtracts the negative h_pu in full, so half of it has to be taken back here.
    // Example: t_f = 10 and h_pu = -4 give t_f = 14, and the compression centre lies 7 - 4 = 3 mm
    // above the plate's lower edge, the middle of the 6 mm of flange still covered.
    if (h_pu < -0.1) t_f += std::fabs(h_pu);
    // Height of the first row; the plate length comes from the side's input in both cases, even
    // with a result side.
    double y = s.end_plate.l - t_f / 2.0 - (h_pu + e_o);
    double sum_w = 0.0, sum_wy = 0.0;
    for (int i = 0; i < n; ++i) {
        if (i > 0) y -= p[i - 1];
        // A row without bolts gets no weight, but its pitch has already moved y, so the rows below
        // keep their places. Example: heights 250 and 170 with 4 and 2 bolts of 4 give (250 + 0.5
        // * 170) / 1.5 = 223.3.
        const double w = bolts[i] > 0 ? bolts[i] / full : 0.0;
        sum_w += w;
        sum_wy += w * y;
    }
    return sum_w > 0.001 ? sum_wy / sum_w : 0.0;
}

double Joint_Lever_Arm_By_Type(const Joint_Connection* c, int side, const Joint_Result_Side* rs,
                               double* z_t, double* z_c, FILE* file, int level) {
    if (z_t) *z_t = 0.0;
    if (z_c) *z_c = 0.0;
    if (!c || !rs) return 0.0;
    const Joint_Side& s = Joint_Side_Of(*c, side);
    const Steel_Profile& b = Result_Beam_Section(rs);
    const double h_b = b.d1, t_fo = b.d4, t_fu = b.d6, z_s = b.z_s;
    FILE* out = level >= 2 ? file : nullptr;
    const char* pre = OLI_Line_Prefix;
    double z = 0.0, zc = 0.0;
    switch (s.connection_kind) {
        case kConnection_Welded:
            z = h_b - (t_fu / 2.0 + t_fo / 2.0);
            zc = h_b - z_s - t_fu / 2.0;
            if (out)
                OLI_Printf(out,
                           "%sInnerer Hebelarm für einen geschweißten Anschluss: z = %.1lf mm\n"_cp,
                           pre, z);
            break;
        case kConnection_Flange_Angles: {
            const double l_a = s.angle_profile.d1, t_a = s.angle_profile.d2;
            // Tension acts at the bolt row in the angle's upright leg, compression at
            // mid-thickness of the opposite angle, hence t_a / 2 beyond the beam. Example: h_b =
            // 300, l_a = 100, edge 40, t_a = 10 give z = 300 + 60 + 5 = 365.
            z = h_b + (l_a - s.first_row_edge) + t_a / 2.0;
            zc = t_a / 2.0 + h_b - z_s;
            if (out)
                OLI_Printf(
                    out,
                    "%sInnerer Hebelarm für einen geschraubten Anschluss mit Flanschwinkeln: "
                    "z = %.1lf mm\n"_cp,
                    pre, z);
            break;
        }
        case kConnection_End_Plate: {
            const int n = Lever_Arm_Tension_Rows(c, rs);
            const double h_po = rs->plate_projection_tension;
            const double h_pu = rs->plate_projection_compression;
            const double e_o = rs->end_tension;
            // Returns directly because Joint_Lever_Arm sets z_t and z_c and prints on its own; the
            // common end of this function would overwrite them.
            if (rs->load_case == 1 || n <= 0)
                return Joint_Lever_Arm(&b, h_po, h_pu, z_t, z_c, file, level);
            // Depth from the beam's outer face on the compression side to the centre of
            // compression, shared by every formula below and by zc.
            const double K = Half_Depth_With_Offset(t_fu, h_pu);
            const double p_12 = rs->row_pitch[0];
            if (out)
                OLI_Printf(out, "%sInnerer Hebelarm für einen geschraubten Stirnblechanschluss"_cp,
                           pre);
            if (n == 1) {
                z = h_b + h_po - e_o - K;
                if (out) {
                    OLI_Printf(out, " mit 1 Zug-Schraubenreihe:\n");
                    Formula_Indent indent(out);
                    OLI_Printf(out,
                               "%sz = h╬\\b╬r + h╬\\po╬r - e╬\\o╬r - t╬\\b,fu╬r/2 = %.1lf mm\n"_cp,
                               pre, z);
                }
            } else if (n == 2 && h_po > e_o) {
                // With h_po > e_o the first row lies outside the beam's flange, and the centre of
                // tension is taken midway between the two rows. Example: h_b = 300, h_po = 80, e_o
                // = 40, p_12 = 100, K = 5 give 300 + 80 - 90 - 5 = 285.
                z = h_b + h_po - (p_12 / 2.0 + e_o) - K;
                if (out) {
                    OLI_Printf(out, "%s", " mit Überstand und 2 Zug-Schraubenreihen:\n"_cp);
                    Formula_Indent indent(out);
                    OLI_Printf(out,
                               "%sz = h╬\\b╬r + h╬\\po╬r - e╬\\o╬r - t╬\\b,fu╬r/2 - p╬\\1-2╬r/2 = "
                               "%.1lf mm\n"_cp,
                               pre, z);
                }
            } else {
                if (out) OLI_Printf(out, " mit %d Zug-Schraubenreihen:\n", n);
                Formula_Indent indent(out);
                // Gets file rather than out, since at level 1 it still prints its one-line result
                // while the headings here stay silent.
                const double z_eq =
                    Lever_Arm_Approximation ? 0.0 : Equivalent_Lever_Arm(c, side, rs, file, level);
                // Also catches the -1 of a z_eq that could not be formed, so the side falls back
                // to the approximation instead of a negative lever arm.
                if (Lever_Arm_Approximation || z_eq < 0.001) {
                    if (n < 3) {
                        // Two rows that both lie inside the flange: the first row alone stands for
                        // the tension.
                        z = h_b + h_po - e_o - K;
                        if (out)
                            OLI_Printf(
                                out,
                                "%snäherungsweise mit 1 Zug-Schraubenreihe: z╬\\eq╬r = "
                                "h╬\\b╬r + h╬\\po╬r - e╬\\o╬r - t╬\\b,fu╬r/2 = %.1lf mm\n"_cp,
                                pre, z);
                    } else {
                        // Three or more rows: the tension is placed midway between the first two,
                        // whatever the number of further rows.
                        z = h_b + h_po - (e_o + p_12 / 2.0) - K;
                        if (out)
                            OLI_Printf(out,
                                       "%snäherungsweise mit 2 Zug-Schraubenreihen: z╬\\eq╬r = "
                                       "h╬\\b╬r + h╬\\po╬r - e╬\\o╬r - t╬\\b,fu╬r/2 - p╬\\1-2╬r/2 "
                                       "= %.1lf mm\n"_cp,
                                       pre, z);
                    }
                } else {
                    z = z_eq;
                }
            }
            zc = h_b - z_s - K;
            break;
        }
        default:
            return 0.0;
    }
    if (z_c) *z_c = zc;
    // z_t is formed as the remainder, so z_t + z_c = z holds for each formula above.
    if (z_t) *z_t = z - zc;
    return z;
}

// Must be changed together with the branches of Joint_Lever_Arm_By_Type, or the printed name no
// longer fits the value. Equivalent is returned for the approximation too, as the switch is not
// consulted.
Lever_Arm_Kind Lever_Arm_Kind_Of(const Joint_Connection* c, int side, const Joint_Result_Side* rs) {
    if (!c || !rs) return Lever_Arm_Kind::Plain;
    const Joint_Side& s = Joint_Side_Of(*c, side);
    if (s.connection_kind != kConnection_End_Plate) return Lever_Arm_Kind::Plain;
    // The cases of Joint_Lever_Arm_By_Type, in its order.
    const int n = Lever_Arm_Tension_Rows(c, rs);
    if (rs->load_case == 1 || n <= 0) return Lever_Arm_Kind::Flange_Centres;
    if (n == 1 || (n == 2 && rs->plate_projection_tension > rs->end_tension))
        return Lever_Arm_Kind::Plain;
    return Lever_Arm_Kind::Equivalent;
}

const char* Lever_Arm_Name(const Joint_Connection* c, int side, const Joint_Result_Side* rs) {
    switch (Lever_Arm_Kind_Of(c, side, rs)) {
        case Lever_Arm_Kind::Flange_Centres:
            return " = z╬\\b╬r"_cp;
        case Lever_Arm_Kind::Equivalent:
            return " = z╬\\eq╬r"_cp;
        default:
            return "";
    }
}

double Equivalent_Lever_Arm(const Joint_Connection* c, int side, const Joint_Result_Side* rs,
                            FILE* file, int level) {
    if (!c || !rs) return 0.0;
    const Joint_Side& s = Joint_Side_Of(*c, side);
    if (s.connection_kind != kConnection_End_Plate) return 0.0;
    // Equivalent_Lever_Arm_Of writes nothing under this same condition, so a kept value never
    // swallows output.
    if ((!file || level < 1) && Kept_Lever_Arms.Open())
        return Kept_Equivalent_Lever_Arm(*c, side, *rs, Lever_Arm_Tension_Rows(c, rs));
    return Equivalent_Lever_Arm_Of(c, side, rs, file, level);
}

namespace {

double Equivalent_Lever_Arm_Of(const Joint_Connection* c, int side, const Joint_Result_Side* rs,
                               FILE* file, int level) {
    const int n = Lever_Arm_Tension_Rows(c, rs);
    // The rows print one level lower than the caller, and nothing at level 1; their derivations
    // come before the z_eq line.
    FILE* row_file = level >= 2 ? file : nullptr;
    double sum_kh = 0.0, sum_kh2 = 0.0;
    for (int r = 0; r < n; ++r) {
        const double k = Bolt_Row_Effective_Stiffness(c, side, r, rs, row_file, level - 1);
        // One undeterminable row makes the whole value undeterminable: clearing sum_kh leads to -1
        // below, whatever the earlier rows added.
        if (k < -0.001) {
            sum_kh = 0.0;
            break;
        }
        // An infinitely stiff row is left out, as its 1e20 would swamp the sums and reduce z_eq to
        // its own height.
        if (k >= 1e20) continue;
        const double h = rs->h_r[r];
        sum_kh += k * h;
        sum_kh2 += k * h * h;
    }
    // Example: k = 2 at h = 400 and k = 1 at h = 300 give 410000 / 1100 = 372.7, nearer to the
    // stiffer row. If no row contributes the result is -1.
    const double z_eq = sum_kh > 0.001 ? sum_kh2 / sum_kh : -1.0;
    if (file && level >= 1) {
        const char* pre = OLI_Line_Prefix;
        // Optional, because the indent starts only after the heading at level 2 but has to last to
        // the end of this block.
        std::optional<Formula_Indent> indent;
        OLI_Printf(file, "%s╬Häquivalenter innerer Hebelarm╬r: "_cp, pre);
        if (level >= 2) {
            OLI_Printf(file, "\n");
            indent.emplace(file);
            OLI_Printf(file, "%s", pre);
        }
        OLI_Printf(file, "z╬\\eq╬r = ▓(k╬\\eff,r╬r%sh╬\\r╬r²) / ▓(k╬\\eff,r╬r%sh╬\\r╬r)"_cp,
                   Times_Sign, Times_Sign);
        if (z_eq <= 0.001) {
            OLI_Printf(file, " = ???\n");
        } else {
            if (level >= 2 && sum_kh2 < 100000.0 && sum_kh < 100000.0)
                OLI_Printf(file, " = %.1lf / %.1lf", sum_kh2, sum_kh);
            OLI_Printf(file, " = %.1lf mm\n", z_eq);
        }
    }
    return z_eq;
}

}  // namespace
