// Partial-internal-forces method for I-type sections (see tsv_i_section.h).
#include "checks/tsv_i_section.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "checks/section_parts.h"
#include "platform/cp850.h"
#include "printlist/oli_stream.h"
#include "sections/catalogue/profil_catalogue.h"
#include "sections/grades/grades_steel.h"
#include "sections/request/profile_request.h"
#include "sections/thinwalled/dwqb_model.h"

namespace {

// By the von Mises criterion the shear yield stress is fy / √3, so a shear stress times kSqrt3 /
// fy is a utilisation and kInvSqrt3 * fy is the limit stress itself.
constexpr double kSqrt3 = 1.7320508075688772;
constexpr double kInvSqrt3 = 0.5773502691896258;

// Plate model as the table of the preparation gives it (cm).
struct Plates {
    // Selects the core routine in TSV_Partial_Forces. Flanged kinds use the _o fields for the top
    // flange, _u for the bottom flange and _s for the web; y and z are plate centres, with z
    // growing from the top flange towards the bottom one. Tube, round and flat kinds describe the
    // whole section through the web fields.
    int kind = 0;
    // Tell TSV_Calc_I_Section which flange fields to copy into the part block. A flange that is
    // not set keeps zero width and thickness, which Core_Flanged takes as a plate that is not
    // there.
    bool top = false, bottom = false;
    double y_o = 0, z_o = 0, b_o = 0, t_o = 0;
    double y_u = 0, z_u = 0, b_u = 0, t_u = 0;
    double y_s = 0, z_s = 0, h_s = 0, t_s = 0;
};

void Top(Plates& p, double y, double z, double b, double t) {
    p.top = true, p.y_o = y, p.z_o = z, p.b_o = b, p.t_o = t;
}
void Bottom(Plates& p, double y, double z, double b, double t) {
    p.bottom = true, p.y_u = y, p.z_u = z, p.b_u = b, p.t_u = t;
}
void Web(Plates& p, double y, double z, double h, double t) {
    p.y_s = y, p.z_s = z, p.h_s = h, p.t_s = t;
}

// Plates of a catalogue profile of the family; false when the table has none.
bool Catalogue_Plates(int family, const float* v, bool weak, bool turned, bool idealise,
                      Plates& p) {
    double h = v[0], b = v[1], s = v[2], t = v[3];
    switch (family) {
        case PROFILE_TYPE_I:
            if (turned && weak) {
                p.kind = kPart_Kind_One_Flange;
                Bottom(p, 0, 0, h - t, s);
                Web(p, 0, 0, b, 2 * t);
                return true;
            }
            p.kind = kPart_Kind_Two_Flanges;
            // Replaces the rolled shape, fillets included, by three rectangles that keep its
            // totals. The web gets area A_w and plastic modulus S_w, the flanges share the rest:
            // A_w + two_af = A, and S_w + two_af * z_f = S.
            if (idealise) {
                const double A = v[4], S = v[16], W = v[21], r = v[25];
                // a is the piece of flange area above the web and its fillets. It is moved from
                // the flanges to the web, hence added once in A_w and subtracted in two_af.
                const double A_f = b * t, a = (s + 2 * r) * t;
                const double A_w = a - 2 * A_f + A;
                const double S_w = (t - h) * A_f + S + (h - 1.5 * t) * a / 2;
                const double two_af = 2 * A_f - a;
                // Table values that would give an empty or negative web or flange fall through to
                // the plain plates below, so the divisions by A_w, two_af and b_f are reached only
                // with usable numbers.
                if (A_w > 0 && A_w < A && S_w > 0 && S_w < S && two_af > 0) {
                    // A rectangle of area A_w and height h_w has the plastic modulus A_w * h_w /
                    // 4, solved here for h_w. The next line does the same for the flanges about
                    // the other axis, with two_af as their joint area.
                    const double h_w = 4 * S_w / A_w;
                    const double b_f = 4 * W / two_af;
                    const double t_f = two_af / 2 / b_f;
                    const double z_f = (S - S_w) / two_af;
                    Top(p, 0, -z_f, b_f, t_f);
                    Bottom(p, 0, z_f, b_f, t_f);
                    Web(p, 0, 0, h_w, A_w / h_w);
                    return true;
                }
            }
            // Plain plates ignore the fillets, and the web runs between the flange centre lines.
            // With h = 20 and t = 1 the flanges lie at -9.5 and 9.5 and the web is 19 high,
            // overlapping each flange by half its thickness.
            Top(p, 0, -(h - t) / 2, b, t);
            Bottom(p, 0, (h - t) / 2, b, t);
            Web(p, 0, 0, h - t, s);
            return true;
        case PROFILE_TYPE_T:
            if (turned && weak) return false;
            p.kind = kPart_Kind_One_Flange;
            // z counts from mid-height of the whole section. With h = 10 and t = 1 the flange
            // centre is at -4.5, and the 9 high web is centred at 0.5, reaching from -4 to 5.
            Top(p, 0, (t - h) / 2, b, t);
            Web(p, 0, t / 2, h - t, s);
            return true;
        case PROFILE_TYPE_CHANNEL:
            // Same idea as the turned I: the two channel flanges merge into one web of thickness 2
            // * t. The channel's web becomes the single flange, but at the edge of the section, at
            // z = (b - s) / 2, instead of in the middle.
            if (turned && weak) {
                p.kind = kPart_Kind_One_Flange;
                Bottom(p, 0, (b - s) / 2, h - 2 * t, s);
                Web(p, 0, 0, b, 2 * t);
                return true;
            }
            if (weak) return false;
            p.kind = kPart_Kind_Two_Flanges;
            Top(p, 0, -(h - t) / 2, b, t);
            Bottom(p, 0, (h - t) / 2, b, t);
            // The flanges are centred on y = 0, so the web sits off-centre at the edge of the
            // width. Because the reference point is taken from the web, the flanges later get a
            // sideways eccentricity.
            Web(p, (b - s) / 2, 0, h - 2 * t, s);
            return true;
        case PROFILE_TYPE_RHS:
            if (!weak) return false;
            // A turned hollow section exchanges its sides together with their wall thicknesses;
            // swapping only one pair would give walls of the wrong thickness. The two upright
            // walls are then merged into one web of thickness 2 * s.
            if (turned) std::swap(h, b), std::swap(s, t);
            p.kind = kPart_Kind_Two_Flanges;
            Top(p, 0, -(h - t) / 2, b, t);
            Bottom(p, 0, (h - t) / 2, b, t);
            Web(p, 0, 0, h - 2 * t, 2 * s);
            return true;
        case PROFILE_TYPE_ANGLE:
            if (weak) return false;
            p.kind = kPart_Kind_One_Flange;
            // y counts from the web's centre line here, so the horizontal leg is shifted by (b -
            // s) / 2. Its full width b contains the corner, and the web is shortened to h - t so
            // that the corner area is not counted twice.
            Bottom(p, (b - s) / 2, (h - t) / 2, b, t);
            Web(p, 0, -t / 2, h - t, s);
            return true;
        case PROFILE_TYPE_Z:
            if (weak) return false;
            p.kind = kPart_Kind_Two_Flanges;
            Top(p, (2 * b - s) / 4, -(h - t) / 2, (s + b) / 2, t);
            Bottom(p, -(2 * b - s) / 4, (h - t) / 2, (s + b) / 2, t);
            Web(p, 0, 0, h - 2 * t, s);
            return true;
        case PROFILE_TYPE_TUBE:
            p.kind = kPart_Kind_Tube;
            // Core_Tube reads these web fields as outer diameter and wall thickness.
            Web(p, 0, 0, h, s);
            return true;
        case PROFILE_TYPE_FLAT:
            p.kind = kPart_Kind_Flat_Bar;
            if (turned)
                Web(p, 0, 0, b, h);
            else
                Web(p, 0, 0, h, b);
            return true;
        case PROFILE_TYPE_ROUND:
            p.kind = kPart_Kind_Round_Bar;
            // A solid bar is a tube whose wall equals the radius: the inner radius in Core_Tube
            // becomes h / 2 - h / 2 = 0.
            Web(p, 0, 0, h, h / 2);
            return true;
        default:
            return false;
    }
}

// Plates of a parametrised section of request type `type`, d[0] = d1 ...
bool Parametric_Plates(int type, const float* r, bool weak, Plates& p) {
    // All eight values are read whatever the type, so r must hold at least eight floats. Their
    // meaning depends on the type: d1 is the overall height of an I, but the bottom flange width
    // of a Q31, whose height is d8.
    const double d1 = r[0], d2 = r[1], d3 = r[2], d4 = r[3], d5 = r[4], d6 = r[5], d7 = r[6],
                 d8 = r[7];
    // Symmetric pair of flanges shared by the I, channel and hollow section cases: height d1,
    // width d2, flange thickness d4.
    auto i_flanges = [&] {
        Top(p, 0, -(d1 - d4) / 2, d2, d4);
        Bottom(p, 0, (d1 - d4) / 2, d2, d4);
    };
    switch (type) {
        case PROFILE_REQUEST_I:
            p.kind = kPart_Kind_Two_Flanges;
            i_flanges();
            // The web is the clear height between the flanges here, not the distance of their
            // centre lines as for a catalogue I. With d1 = 20 and d4 = 1 it is 18 high, while the
            // flanges still lie at -9.5 and 9.5.
            Web(p, 0, 0, d1 - 2 * d4, d3);
            return true;
        case PROFILE_REQUEST_T:
            p.kind = kPart_Kind_One_Flange;
            Top(p, 0, (d4 - d1) / 2, d2, d4);
            Web(p, 0, d4 / 2, d1 - d4, d3);
            return true;
        case PROFILE_REQUEST_CHANNEL:
            p.kind = kPart_Kind_Two_Flanges;
            i_flanges();
            Web(p, (d2 - d3) / 2, 0, d1 - 2 * d4, d3);
            return true;
        case PROFILE_REQUEST_RHS:
            if (!weak) return false;
            p.kind = kPart_Kind_Two_Flanges;
            i_flanges();
            Web(p, 0, 0, d1 - 2 * d4, 2 * d3);
            return true;
        case PROFILE_REQUEST_ANGLE:
            if (weak) return false;
            p.kind = kPart_Kind_One_Flange;
            Bottom(p, (d2 - d3) / 2, (d1 - d4) / 2, d2, d4);
            Web(p, 0, -d4 / 2, d1 - d4, d3);
            return true;
        case PROFILE_REQUEST_Z:
            if (weak) return false;
            p.kind = kPart_Kind_Two_Flanges;
            Top(p, (2 * d2 - d4) / 4, -(d1 - d4) / 2, (2 * d2 - d4) / 2, d4);
            Bottom(p, -(2 * d2 - d4) / 4, (d1 - d4) / 2, (2 * d2 - d4) / 2, d4);
            Web(p, 0, 0, d1 - 2 * d4, d3);
            return true;
        case PROFILE_REQUEST_TUBE:
            p.kind = kPart_Kind_Tube;
            Web(p, 0, 0, d1, d3);
            return true;
        case PROFILE_REQUEST_Q31:
        case PROFILE_REQUEST_Q23:
            if (!weak) return false;
            p.kind = kPart_Kind_Two_Flanges;
            Top(p, 0, (d6 - d8) / 2, d5, d6);
            // Q31 and Q23 share one geometry except for the bottom flange, which counts d1 once or
            // twice. The web fills the depth left by the unequal flanges, and its centre moves by
            // half the difference of their thicknesses.
            Bottom(p, 0, (d8 - d2) / 2, type == PROFILE_REQUEST_Q23 ? 2 * d1 : d1, d2);
            Web(p, 0, (d6 - d2) / 2, d8 - d2 - d6, d7);
            return true;
        case PROFILE_REQUEST_Q24:
            if (!weak) return false;
            p.kind = kPart_Kind_Two_Flanges;
            Top(p, 0, (d6 - d8) / 2, d5, d6);
            Bottom(p, 0, d8 / 2 - d4, d5 - (2 * d3 + d7 / 2), d2);
            // This web reaches from the top flange down to the lower edge of the section. The
            // bottom flange therefore lies within the web depth, a position for which
            // Limit_Moments tests extra candidates.
            Web(p, 0, d6 / 2, d8 - d6, d7);
            return true;
        case PROFILE_REQUEST_FLAT_BAR:
            p.kind = kPart_Kind_Flat_Bar;
            Web(p, 0, 0, d1, d2);
            return true;
        case PROFILE_REQUEST_ROUND_BAR:
            p.kind = kPart_Kind_Round_Bar;
            // With d3 as inner diameter the wall is (d1 - d3) / 2; d3 = 0 gives the solid bar with
            // a wall of half the diameter.
            Web(p, 0, 0, d1, (d1 - d3) / 2);
            return true;
        case PROFILE_REQUEST_Q22:
            p.kind = kPart_Kind_Two_Flanges;
            Top(p, 0, (d2 - d1) / 2, d5, d2);
            Bottom(p, 0, (d1 - d3) / 2, d6, d3);
            Web(p, 0, (d2 - d3) / 2, d1 - d3 - d2, d4);
            return true;
        case PROFILE_REQUEST_TURNED_I:
            if (!weak) return false;
            p.kind = kPart_Kind_One_Flange;
            Bottom(p, 0, 0, d1 - 2 * d4, d3);
            Web(p, 0, 0, d2, 2 * d4);
            return true;
        default:
            return false;
    }
}

double Sq(double x) {
    return x * x;
}

// Forces turned into the principal axes of the section.
void Turn(const Section_Force_Vector& f, double alpha, double& V_y, double& V_z, double& M_y,
          double& M_z) {
    // Copied first so that alpha = 0 returns the forces without rounding from the trigonometric
    // functions. Otherwise shear forces and moments turn by the same angle in radians; N and the
    // torsional quantities do not depend on it and stay with the caller.
    V_y = f.V_y, V_z = f.V_z, M_y = f.M_y, M_z = f.M_z;
    if (alpha == 0) return;
    const double c = std::cos(alpha), s = std::sin(alpha);
    V_y = f.V_y * c - f.V_z * s;
    V_z = f.V_z * c + f.V_y * s;
    M_y = f.M_y * c - f.M_z * s;
    M_z = f.M_y * s + f.M_z * c;
}

// Limit normal forces of a flange under its own bending moment.
void Flange_Limits(double N_pl, double kappa, double M_Sa, double b, double& U_MS, double& N_min,
                   double& N_max) {
    // M_Sa relative to the flange's own plastic moment N_pl * b / 4. kappa is the flange's
    // sideways offset from the reference point divided by half its width, so a flange with an
    // offset can balance part of M_Sa with its normal force.
    const double m = N_pl > 0 && b > 0 ? 4 * M_Sa / (b * N_pl) : 0.0;
    U_MS = std::fabs(m) / (kappa * kappa + 1);
    N_min = N_max = 0.0;
    // The flange cannot carry its bending at any normal force, so both limits stay zero and the
    // caller stops on U_MS > 1.
    if (U_MS > 1) return;
    const double k2 = kappa * kappa + 1;
    // The limits solve m = -2 * kappa * n ± (1 - n²) for n = N / N_pl, and the condition picks
    // which sign governs. For a centred flange with m = 0.36 both branches give sqrt(1 - 0.36),
    // hence limits of -0.8 and 0.8 times N_pl. The clamp to zero catches rounding at the end of
    // the range.
    N_min = m < 2 * kappa ? (kappa - std::sqrt(std::max(0.0, k2 + m))) * N_pl
                          : -(std::sqrt(std::max(0.0, k2 - m)) + kappa) * N_pl;
    N_max = -m < 2 * kappa ? (std::sqrt(std::max(0.0, k2 - m)) - kappa) * N_pl
                           : (std::sqrt(std::max(0.0, k2 + m)) + kappa) * N_pl;
}

double Ratio_To_Limit(double x, double mid, double low, double high) {
    // The ratio is 0 at mid and 1 at the limit on the side of x. With low -100, mid 100 and high
    // 300, both x = 0 and x = 200 give 0.5.
    const double range = x < mid ? low - mid : high - mid;
    // Must come before the range test: a collapsed range is fully acceptable when x sits exactly
    // on it, and otherwise counts as far exceeded with 1000.
    if (x == mid) return 0.0;
    if (std::fabs(range) < 1e-12) return 1000.0;
    return (x - mid) / range;
}

// Limit moments about the reference point for the normal force N, from
// the flange limit forces of r, the web's plastic normal force N_s and
// depth h_s and the flanges' distances dz_o, dz_u from the reference point.
void Limit_Moments(const TSV_Result& r, double N, double N_s, double h_s, double dz_o, double dz_u,
                   double& M_min, double& M_max) {
    // Negative plastic moment of the web while it carries the normal force x: -N_s * h_s / 4 at x
    // = 0, rising to zero at x = ±N_s. The web force itself gets no lever arm, which holds because
    // the reference point is the web centre.
    auto W = [&](double x) { return N_s > 0 ? h_s / 4 * (x * x - N_s * N_s) / N_s : 0.0; };
    // For the smallest moment the top flange pulls with N_o_max and the bottom one pushes with
    // N_u_min, and the web takes the rest. If the rest is beyond ±N_s, the web is fully used and
    // one flange gives way. With flange limits ±100, N_s = 50, h_s = 20, levers ±10 and N = 0,
    // M_min is -250 - 1000 - 1000 = -2250.
    if (N < r.N_o_max + r.N_u_min - N_s)
        M_min = ((N + N_s) - r.N_u_min) * dz_o + dz_u * r.N_u_min;
    else if (N >= r.N_o_max + r.N_u_min + N_s)
        M_min = ((N - N_s) - r.N_o_max) * dz_u + dz_o * r.N_o_max;
    else
        M_min = W(N - r.N_o_max - r.N_u_min) + dz_u * r.N_u_min + dz_o * r.N_o_max;
    // Mirror image of the block above, with the flange limits exchanged and the web moment
    // positive; the same numbers give 2250.
    if (N < r.N_o_min + r.N_u_max - N_s)
        M_max = ((N + N_s) - r.N_o_min) * dz_u + dz_o * r.N_o_min;
    else if (N >= r.N_o_min + r.N_u_max + N_s)
        M_max = ((N - N_s) - r.N_u_max) * dz_o + dz_u * r.N_u_max;
    else
        M_max = -W(N - r.N_o_min - r.N_u_max) + dz_o * r.N_o_min + dz_u * r.N_u_max;
    // Candidates can only widen the range found so far, so their order does not matter.
    auto lower = [&](double c) { M_min = std::min(M_min, c); };
    auto raise = [&](double c) { M_max = std::max(M_max, c); };
    if (h_s > 0 && N_s > 0) {
        // A flange within the web depth.
        if (std::fabs(2 * dz_o) < 0.99999 * h_s) {
            // Web force at which the web's neutral axis lies level with the flange. There the
            // slope of W equals dz_o, so moving force between web and flange no longer changes the
            // moment: a turning point the three cases above do not test.
            const double p = 2 * dz_o * N_s / h_s;
            for (double N_u : {r.N_u_min, r.N_u_max}) {
                const double a = N - p - N_u;
                // A candidate counts only if the flange force it needs lies within that flange's
                // limits; otherwise the distribution could not occur.
                if (a >= r.N_o_min && a <= r.N_o_max) lower(a * dz_o + dz_u * N_u + W(p));
                const double b = N + p - N_u;
                if (b >= r.N_o_min && b <= r.N_o_max) raise(b * dz_o + dz_u * N_u - W(p));
            }
        }
        if (std::fabs(2 * dz_u) < 0.99999 * h_s) {
            const double p = 2 * dz_u * N_s / h_s;
            for (double N_o : {r.N_o_min, r.N_o_max}) {
                const double a = N - p - N_o;
                if (a >= r.N_u_min && a <= r.N_u_max) lower(a * dz_u + dz_o * N_o + W(p));
                const double b = N + p - N_o;
                if (b >= r.N_u_min && b <= r.N_u_max) raise(b * dz_u + dz_o * N_o - W(p));
            }
        }
        // Web balance.
        const double pairs[4][2] = {{r.N_u_min, r.N_o_min},
                                    {r.N_u_max, r.N_o_min},
                                    {r.N_u_min, r.N_o_max},
                                    {r.N_u_max, r.N_o_max}};
        // Tries each corner of the flange limits and lets the web balance the normal force. A
        // corner that would need more than N_s from the web is no equilibrium state and is
        // skipped.
        for (const auto& pr : pairs) {
            const double x = N - pr[0] - pr[1];
            if (std::fabs(x) <= N_s) {
                lower(dz_o * pr[1] + dz_u * pr[0] + W(x));
                raise(dz_o * pr[1] + dz_u * pr[0] - W(x));
            }
        }
    }
}

void Core_Flanged(TSV_Result& r, const Section_Force_Vector& f, double fy_d,
                  const TSV_Geometry& g) {
    // A plate without positive width and thickness gets zero area, and the later steps use that
    // zero as the sign that it is absent. The flags record the plates found, and
    // TSV_Print_I_Section prints only those.
    const double A_o = g.b_o > 0 && g.t_o > 0 ? g.b_o * g.t_o : 0.0;
    const double A_u = g.b_u > 0 && g.t_u > 0 ? g.b_u * g.t_u : 0.0;
    const double A_s = g.h_s > 0 && g.t_s > 0 ? g.h_s * g.t_s : 0.0;
    if (A_o > 0) r.flags |= kTSV_Top_Flange;
    if (A_u > 0) r.flags |= kTSV_Bottom_Flange;
    if (A_s > 0) r.flags |= kTSV_Web;
    const double dy_o = g.y_o - g.y_r, dz_o = g.z_o - g.z_r;
    const double dy_u = g.y_u - g.y_r, dz_u = g.z_u - g.z_r;
    const double dy_s = g.y_s - g.y_r, dz_s = g.z_s - g.z_r;
    const double A = A_o + A_u + A_s;
    // Warping part of N: an evenly spread normal force already produces a bimoment when the
    // flanges are offset sideways in opposite directions. The web does not appear because it
    // passes through the reference point.
    const double e = A > 0 ? (A_o * dy_o * (g.z_r - g.z_o) - A_u * dy_u * dz_u) / A : 0.0;
    const double y_bar = A > 0 ? (A_o * dy_o + A_u * dy_u + A_s * dy_s) / A : 0.0;
    const double z_bar = A > 0 ? (A_o * dz_o + A_u * dz_u + A_s * dz_s) / A : 0.0;
    const double It_o = A_o > 0 ? g.b_o * g.t_o * g.t_o * g.t_o / 3 : 0.0;
    const double It_u = A_u > 0 ? g.b_u * g.t_u * g.t_u * g.t_u / 3 : 0.0;
    const double It_s = A_s > 0 ? g.h_s * g.t_s * g.t_s * g.t_s / 3 : 0.0;
    const double I_T = It_o + It_u + It_s;

    double V_y, V_z, M_y, M_z;
    Turn(f, g.alpha, V_y, V_z, M_y, M_z);
    // The method needs a web and at least one flange. Without them only the plate flags are set
    // and the utilisations keep the value -1 from TSV_Result_Defaults.
    if (A_s <= 0 || (A_o <= 0 && A_u <= 0)) return;
    r.flags |= kTSV_Parts_Computed;
    const double N = f.N;
    r.N = N;
    // Moments come in about the centroid and are moved here to the reference point, which the
    // plate levers use. M_y_s keeps the centroid value for the comparison at the end.
    r.M_y_c = M_y + z_bar * N;
    const double M_z_c = M_z - y_bar * N;
    r.M_y_s = M_y;

    // Shear centre in the frame of the plates: the model centroid stands
    // for the section centroid.
    const double y_M = y_bar + (g.y_M - g.y_S), z_M = z_bar + (g.z_M - g.z_S);
    if (A_o > 0 && A_u <= 0) {
        r.V_o = V_y, r.M_Sa_o = M_z_c;
    } else if (A_u > 0 && A_o <= 0) {
        r.V_u = V_y, r.M_Sa_u = M_z_c;
    } else {
        const double d = g.z_u - g.z_o;
        // Two flanges share V_y and torsion by the lever rule. With dz_o = -10, dz_u = 10, V_y =
        // 20 and T_r = 100, V_o is (200 + 100) / 20 = 15 and V_u is 5: the sum is V_y again.
        // M_Sa_o and M_Sa_u add up to M_z_c in the same way.
        if (d != 0) {
            const double T_r = V_z * y_M + f.T_w - z_M * V_y;
            const double B_r = f.B + e * N + M_y * y_M + M_z * z_M;
            r.V_o = (dz_u * V_y + T_r) / d;
            r.V_u = -(dz_o * V_y + T_r) / d;
            r.M_Sa_o = (dz_u * M_z_c - B_r) / d;
            r.M_Sa_u = (B_r - dz_o * M_z_c) / d;
        }
    }
    r.V_s = V_z;
    // Primary torsion is shared by torsional stiffness b * t³ / 3, so a plate twice as thick takes
    // eight times the moment of an equally wide one.
    if (I_T > 0) {
        r.M_xp_o = f.T * It_o / I_T;
        r.M_xp_u = f.T * It_u / I_T;
        r.M_xp_s = f.T * It_s / I_T;
    }

    // Shear of each plate and the reduced yield strengths.
    const double fy = fy_d;
    r.f = fy;
    r.tau_R = kInvSqrt3 * fy;
    auto shear = [&](double V, double M_xp, double b, double t, double A_i) {
        // -1 marks a missing plate. It never wins the maximum below, and rho turns it into the
        // factor 1.
        if (A_i <= 0) return -1.0;
        const double tau_t = 2 * std::fabs(M_xp) / ((2 * b - t) * t * t);
        // Solves 2 * tau_t / tau + (V / (A_i * tau))² = 1, the plastic interaction of torsion and
        // shear. With tau_t = 3 and V / A_i = 4 this is 3 + 5 = 8, and indeed 6 / 8 + (4 / 8)² =
        // 1.
        const double tau = tau_t + std::sqrt(tau_t * tau_t + Sq(V / A_i));
        return fy != 0 ? tau * kSqrt3 / fy : 0.0;
    };
    r.U_tau_o = shear(r.V_o, r.M_xp_o, g.b_o, g.t_o, A_o);
    r.U_tau_u = shear(r.V_u, r.M_xp_u, g.b_u, g.t_u, A_u);
    r.U_tau_s = shear(r.V_s, r.M_xp_s, g.h_s, g.t_s, A_s);
    r.U_tau = std::max({r.U_tau_o, r.U_tau_u, r.U_tau_s});
    // Each stage ends the run when its ratio exceeds 1, because the next one would need a strength
    // or range that no longer exists. Run_U then reports the ratios reached so far.
    if (r.U_tau > 1) return;
    // What shear leaves of the yield strength for normal stresses: a shear utilisation of 0.6
    // leaves 0.8 * fy.
    auto rho = [](double u) { return u >= 0 ? std::sqrt(std::max(0.0, 1 - u * u)) : 1.0; };
    r.rho_o = rho(r.U_tau_o), r.rho_u = rho(r.U_tau_u), r.rho_s = rho(r.U_tau_s);
    r.flags |= kTSV_Parts_Computed | kTSV_Shear_Passed;

    // Flange limit normal forces under flange bending.
    r.U_MS_o = r.U_MS_u = -1.0;
    if (A_o > 0)
        Flange_Limits(A_o * fy * r.rho_o, 2 * dy_o / g.b_o, r.M_Sa_o, g.b_o, r.U_MS_o, r.N_o_min,
                      r.N_o_max);
    if (A_u > 0)
        Flange_Limits(A_u * fy * r.rho_u, 2 * dy_u / g.b_u, r.M_Sa_u, g.b_u, r.U_MS_u, r.N_u_min,
                      r.N_u_max);
    r.U_MS = std::max(r.U_MS_o, r.U_MS_u);
    if (r.U_MS > 1) return;

    // Web and section limits of the normal force.
    const double N_s = A_s * fy * r.rho_s;
    r.N_pl_s = N_s, r.N_pl_s_neg = -N_s;
    // The limits assume that the plates yield together in one direction. They need the flange
    // limits from Flange_Limits, which already contain shear and sideways bending.
    r.N_min = r.N_o_min + r.N_u_min - N_s;
    r.N_max = N_s + r.N_o_max + r.N_u_max;
    // Midpoint of N_min and N_max; the web's share cancels out because it is symmetric. Unequal
    // flange limits move the midpoint away from zero.
    const double N_m = (r.N_o_min + r.N_o_max + r.N_u_min + r.N_u_max) / 2;
    r.flags |= 0x13;
    r.U_N = Ratio_To_Limit(N, N_m, r.N_min, r.N_max);
    if (r.U_N > 1) return;
    r.flags |= kTSV_Normal_Within;

    // Limit moments about the reference point for the given N.
    double M_min, M_max;
    Limit_Moments(r, N, N_s, g.h_s, dz_o, dz_u, M_min, M_max);
    r.M_min = M_min, r.M_max = M_max;
    // Back from the reference point to the centroid, so that the range can be compared with M_y_s.
    // The shift is the one added to M_y_c, with opposite sign.
    r.M_min_s = M_min - z_bar * N;
    r.M_max_s = M_max - z_bar * N;
    const double M_m = (r.M_min_s + r.M_max_s) / 2;
    r.U_My = Ratio_To_Limit(r.M_y_s, M_m, r.M_min_s, r.M_max_s);
    r.U = std::max({r.U_N, r.U_My, r.U_MS, r.U_tau});
    r.flags |= 0x100001f;
}

void Core_Tube(TSV_Result& r, const Section_Force_Vector& f, double fy, const TSV_Geometry& g) {
    // Solid bars pass this test because their wall is half the diameter.
    if (!(g.t_s > 0 && g.h_s > 0 && g.h_s > g.t_s)) return;
    const double r_a = g.h_s / 2, r_i = std::max(0.0, r_a - g.t_s);
    r.flags |= 0xc00010;
    double V_y, V_z, M_y, M_z;
    Turn(f, g.alpha, V_y, V_z, M_y, M_z);
    // A round section resists equally in all directions, so the resultants of shear and bending
    // are enough.
    const double V = std::hypot(V_y, V_z), M = std::hypot(M_y, M_z);
    r.N = f.N;
    r.V_s = V;
    r.M_xp_s = f.T;
    r.M_y_c = M;
    r.M_y_s = M_y;
    r.f = fy;
    r.tau_R = kInvSqrt3 * fy;
    // The shear force part and the torsion part are added directly, as their stresses run in the
    // same direction on one side of the ring.
    const double tau = 0.5 * V / (r_a * r_a - r_i * r_i) +
                       0.477464829275686 * std::fabs(f.T) / (r_a * r_a * r_a - r_i * r_i * r_i);
    r.U_tau = r.U_tau_s = fy != 0 ? tau * kSqrt3 / fy : 0.0;
    if (r.U_tau > 1) return;
    const double rho = std::sqrt(std::max(0.0, 1 - r.U_tau * r.U_tau));
    r.rho_s = rho;
    r.flags |= 0xc00011;
    const double N_pl = std::numbers::pi * fy * (r_a * r_a - r_i * r_i) * rho;
    r.N_pl_s = N_pl, r.N_pl_s_neg = -N_pl;
    r.N_min = -N_pl, r.N_max = N_pl;
    r.flags |= kTSV_Limit_Forces;
    r.U_N = N_pl > 0 ? std::fabs(f.N) / N_pl : 1000.0;
    if (r.U_N > 1) return;
    r.flags |= kTSV_Normal_Within;
    const double M_pl = 4.0 / 3.0 * fy * rho * (r_a * r_a * r_a - r_i * r_i * r_i);
    // Interaction of a ring with normal force: the full M_pl at U_N = 0, 0.866 * M_pl at U_N = 1/3
    // and zero at U_N = 1.
    const double M_lim = M_pl * std::sin((1 - r.U_N) * std::numbers::pi / 2);
    r.M_min = r.M_min_s = -M_lim;
    r.M_max = r.M_max_s = M_lim;
    const double m = M_pl > 0 ? M / M_pl : 1000.0;
    // Inverts that sine law, so the result is exactly 1 on the limit curve: m = 0.5 with U_N = 0.5
    // gives 0.333 + 0.5 = 0.833. The arcsine exists only up to m = 1, hence the other branch. The
    // maximum with m matters for small U_N, where the first term falls below m.
    r.U_My = m > 1 ? m + r.U_N : std::max(2 / std::numbers::pi * std::asin(m) + r.U_N, m);
    r.U = std::max(r.U_My, r.U_tau);
    r.flags |= 0x1c0001f;
}

void Core_Flat_Bar(TSV_Result& r, const Section_Force_Vector& f, double fy, const TSV_Geometry& g) {
    if (!(g.t_s > 0 && g.h_s > 0)) return;
    r.flags |= 0x148001f;
    double V_y, V_z, M_y, M_z;
    Turn(f, g.alpha, V_y, V_z, M_y, M_z);
    // The formulas expect h as the longer side. For a bar lying flat the sides and the two bending
    // moments are exchanged together, so M_1 always bends about the strong axis.
    const bool swapped = g.t_s > g.h_s;
    const double h = std::max(g.h_s, g.t_s), t = std::min(g.h_s, g.t_s);
    const double M_1 = swapped ? M_z : M_y, M_2 = swapped ? M_y : M_z;
    r.N = f.N;
    r.V_s = std::hypot(V_y, V_z);
    r.M_xp_s = f.T;
    r.M_y_c = M_y;
    r.M_y_s = M_y;
    // A flat bar has no flanges; the field carries M_z for the printout.
    r.M_Sa_o = M_z;
    r.f = fy;
    r.tau_R = kInvSqrt3 * fy;
    // Not reduced for shear, unlike in the other cores. Shear enters once at the end, as the root
    // of the sum of squares in U.
    const double N_pl = fy * h * t;
    r.N_pl_s = N_pl, r.N_pl_s_neg = -N_pl, r.N_min = -N_pl, r.N_max = N_pl;
    const double tau_t = 2 * std::fabs(f.T) / (t * t * (2 * h - t));
    const double tau = tau_t + std::sqrt(tau_t * tau_t + Sq(r.V_s / (h * t)));
    r.U_tau = r.U_tau_s = fy != 0 ? tau * kSqrt3 / fy : 0.0;
    r.rho_s = 1.0;
    r.U_N = N_pl > 0 ? std::fabs(f.N) / N_pl : 0.0;
    const double x1 = N_pl > 0 ? 2 * std::fabs(M_1) / (h * N_pl) : 0.0;
    // Smallest U with m / U + (U_N / U)² = 1, where m = 2 * x1 is the bending ratio. With x1 = 0.3
    // and U_N = 0.4 this gives 0.3 + 0.5 = 0.8. The next step treats U_1 like a normal force ratio
    // and adds bending about the weak axis. The results grow in proportion to the load, so no load
    // factor search is needed.
    const double U_1 = x1 + std::sqrt(x1 * x1 + r.U_N * r.U_N);
    const double x2 = N_pl > 0 ? 2 * std::fabs(M_2) / (t * N_pl) : 0.0;
    const double U_12 = x2 + std::sqrt(x2 * x2 + U_1 * U_1);
    r.U = std::sqrt(U_12 * U_12 + r.U_tau * r.U_tau);
    r.U_My = U_1, r.U_MS = U_12;
    if (swapped) std::swap(r.U_My, r.U_MS);
}

// Utilisation of a core run.
double Run_U(const TSV_Result& r) {
    // U is valid only after a run through all stages. A run that stopped early returns its largest
    // stage ratio, which is how the search learns that the load is too high; ratios still at -1
    // drop out.
    if (r.U >= 0 && (r.flags & 0xf) == 0xf) return r.U;
    return std::max({r.U_tau, r.U_MS, r.U_N, r.U_My, 0.0});
}

double Run_At(double lambda, const Section_Force_Vector& forces, const double strengths[2],
              const TSV_Geometry& g, TSV_Result& r) {
    // Scales a copy, so the caller's forces stay at the design load for the next trial.
    Section_Force_Vector f = forces;
    Scale_Section_Forces(&f, lambda);
    TSV_Partial_Forces(&r, nullptr, &f, strengths, &g);
    return Run_U(r);
}

const char* Glyph_Sigma() {
    return "╠"_cp;
}
const char* Glyph_Tau() {
    return "Í"_cp;
}

}  // namespace

void TSV_Result_Defaults(TSV_Result* result) {
    if (!result) return;
    *result = TSV_Result{};
    // -1 stands for "not computed", since 0 is a valid utilisation. The stages that are reached
    // overwrite it.
    result->rho_s = -1.0;
    for (double* u : {&result->U_tau, &result->U_tau_o, &result->U_tau_u, &result->U_tau_s,
                      &result->U_MS, &result->U_MS_o, &result->U_MS_u, &result->U_N, &result->U_My})
        *u = -1.0;
}

int TSV_Calc_I_Section(int mode, const Section_Request* request, Profile_Values* values,
                       const Profile_Name_Record* name, int flags) {
    if (!values || !name || !request) return kTSV_Not_Applicable;
    // Cleared before any check, so a section that is turned down does not keep the plates of an
    // earlier one.
    values->part_block = Section_Part_Block{};
    if (request->request_code == PROFILE_REQUEST_IMPORTED) return kTSV_Not_Applicable;
    const bool weak = (flags & 1) != 0;
    const bool turned = name->mark == '-';
    Plates p;
    // Catalogue sections take their dimensions from the table under the request's name; others use
    // the request type and the dimensions in values->r. In flags, bit 1 asks for the weak axis and
    // bit 2 for the idealised I.
    if (request->catalogue_number > 0) {
        char text[PROFILE_NAME_LENGTH + 1];
        Request_Catalogue_Name(name, text);
        const int family = Profile_Type_Of_Name(text);
        float v[PROFIL_VALUE_COUNT] = {};
        char type[5] = "";
        if (Profil_Read_Values(text, v, type) == 0) return kTSV_Not_Applicable;
        if (!Catalogue_Plates(family, v, weak, turned, (flags & 2) != 0, p))
            return kTSV_Not_Applicable;
    } else if (!Parametric_Plates(request->request_code, values->r, weak, p)) {
        return kTSV_Not_Applicable;
    }
    float* s = values->part_block.slot;
    // The web centre doubles as reference point. Limit_Moments gives the web no lever arm and
    // relies on this.
    s[kSlot_Ref_Y] = s[kSlot_Web_Y] = float(p.y_s);
    s[kSlot_Ref_Z] = s[kSlot_Web_Z] = float(p.z_s);
    if (p.top) {
        s[kSlot_Top_Y] = float(p.y_o), s[kSlot_Top_Z] = float(p.z_o);
        s[kSlot_Top_B] = float(p.b_o), s[kSlot_Top_T] = float(p.t_o);
    }
    if (p.bottom) {
        s[kSlot_Bottom_Y] = float(p.y_u), s[kSlot_Bottom_Z] = float(p.z_u);
        s[kSlot_Bottom_B] = float(p.b_u), s[kSlot_Bottom_T] = float(p.t_u);
    }
    s[kSlot_Web_H] = float(p.h_s), s[kSlot_Web_T] = float(p.t_s);
    // Packs the kind into the lowest four bits and the mode into the twenty above;
    // TSV_Calc_From_Block unpacks them with the same shifts. It must be set before the shape
    // factors below, because that function refuses a block without SECTION_PART_PREPARED.
    TSV_Part_Set_Code(request, values, p.kind | ((mode & 0xfffff) << 4) | SECTION_PART_PREPARED);

    // Plastic shape factors: the inverse utilisation under the elastic
    // limit moments.
    if (Profile_Section_Values_Calc(nullptr, request, name, values, 1, nullptr, nullptr) < 1) {
        const DWQB_Section_Values& sv = DWQB_Global_Section.values;
        const double f_y =
            0.1 * StGuete_Get_fy((request->grade_id & 0xffff) | STGUETE_EN, sv.t_max * 10.0);
        const double strengths[2] = {f_y, f_y};
        // The smaller modulus belongs to the edge that yields first, so f_y * W is the moment at
        // the end of the elastic range.
        const double W_y = std::min(std::fabs(sv.W_eta_top), std::fabs(sv.W_eta_bottom));
        const double W_z = std::min(std::fabs(sv.W_zeta_right), std::fabs(sv.W_zeta_left));
        for (int axis = 0; axis < 2; ++axis) {
            // One moment at a time, so each factor describes pure bending. For a rectangular bar
            // the elastic limit moment gives U = 2/3, and 1 / U = 1.5 is stored. If a run fails,
            // the slot keeps its cleared value and the section still counts as prepared.
            Section_Force_Vector f{};
            (axis == 0 ? f.M_y : f.M_z) = f_y * (axis == 0 ? W_y : W_z);
            TSV_Result r;
            if (TSV_Calc_From_Block(&f, strengths, request, values, name, &r) &&
                (r.flags & kTSV_Parts_Computed) && r.U > 0)
                s[axis == 0 ? kSlot_Alpha_Pl_Y : kSlot_Alpha_Pl_Z] = float(1.0 / r.U);
        }
    }
    return kTSV_Prepared;
}

int TSV_Prepare_I_Section(int mode, const Section_Request* request, Profile_Values* values,
                          const Profile_Name_Record* name) {
    // Without flags: no weak axis and no idealised plates, so types that have plates only for the
    // weak axis are reported as not applicable.
    return TSV_Calc_I_Section(mode, request, values, name, 0);
}

int TSV_Calc_From_Block(const Section_Force_Vector* forces, const double strengths[2],
                        const Section_Request* request, Profile_Values* values,
                        const Profile_Name_Record*, TSV_Result* result) {
    // Done before the checks, so a caller that gets 0 back still finds a defined result.
    TSV_Result_Defaults(result);
    const int32_t code = TSV_Part_Get_Code(request, values);
    const float* s = TSV_Part_Block(request, values);
    if (!forces || !strengths || !result || !s || !(code & SECTION_PART_PREPARED)) return 0;
    // Angle, centroid and shear centre are not in the part block but come from the global section
    // values. These must belong to the same section as the block when this is called.
    const DWQB_Section_Values& sv = DWQB_Global_Section.values;
    TSV_Geometry g{};
    g.tag = (code >> 4) & 0xfffff;
    g.kind = code & 0xf;
    g.alpha = sv.alpha, g.y_S = sv.y_s, g.z_S = sv.z_s, g.y_M = sv.y_M, g.z_M = sv.z_M;
    g.y_r = s[kSlot_Ref_Y], g.z_r = s[kSlot_Ref_Z];
    g.y_o = s[kSlot_Top_Y], g.z_o = s[kSlot_Top_Z], g.b_o = s[kSlot_Top_B], g.t_o = s[kSlot_Top_T];
    g.y_u = s[kSlot_Bottom_Y], g.z_u = s[kSlot_Bottom_Z];
    g.b_u = s[kSlot_Bottom_B], g.t_u = s[kSlot_Bottom_T];
    g.y_s = s[kSlot_Web_Y], g.z_s = s[kSlot_Web_Z], g.h_s = s[kSlot_Web_H], g.t_s = s[kSlot_Web_T];
    return TSV_Load_Increase(forces, strengths, &g, result);
}

int TSV_Partial_Forces(TSV_Result* result, int* need_search, const Section_Force_Vector* forces,
                       const double strengths[2], const TSV_Geometry* geometry) {
    if (!result) return 0;
    TSV_Result_Defaults(result);
    // Assumes that a search is needed; only the flat bar, whose U is already proportional to the
    // load, clears it.
    if (need_search) *need_search = 1;
    if (!forces || !strengths || !geometry) return 0;
    // Only the second strength enters the calculation.
    const double f = strengths[1];
    switch (geometry->kind) {
        case kPart_Kind_Two_Flanges:
        case kPart_Kind_One_Flange:
            Core_Flanged(*result, *forces, f, *geometry);
            break;
        case kPart_Kind_Tube:
        case kPart_Kind_Round_Bar:
            Core_Tube(*result, *forces, f, *geometry);
            break;
        case kPart_Kind_Flat_Bar:
            Core_Flat_Bar(*result, *forces, f, *geometry);
            if (need_search) *need_search = 0;
            break;
        default:
            break;
    }
    // Says that the arguments were usable, not that the section holds. An unknown kind also ends
    // here, with the default result.
    return 1;
}

int TSV_Load_Increase(const Section_Force_Vector* forces, const double strengths[2],
                      const TSV_Geometry* geometry, TSV_Result* result) {
    if (!forces || !strengths || !geometry || !result) return 0;
    int need_search = 0;
    if (!TSV_Partial_Forces(result, &need_search, forces, strengths, geometry)) return 0;
    const double u = Run_U(*result);
    // Nothing to search if U is already exact, the load is practically zero, or the design load
    // itself lies in the target band.
    if (!need_search || u <= 0.005 || (u >= 0.995 && u <= 1.0)) return 1;

    // Load factor at which the method reaches its limit: 0.995 <= u <= 1.
    TSV_Result r;
    // Zero means that no lower or upper bound has been found yet; real load factors are always
    // positive.
    double lo = 0.0, hi = 0.0, u_lo = 0.0, u_hi = 0.0;
    double lambda = 1.0, ul = u;
    bool found = false;
    for (int i = 0; i < 100 && !found; ++i) {
        if (ul >= 0.995 && ul <= 1.0) {
            found = true;
            break;
        }
        // Steps the load up or down until one factor lies on each side of the band. u = 0.5
        // multiplies by 2.2, u = 3 by 0.5 and u = 1.05 by about 0.86. The limits keep a single
        // step from being too timid or too wild.
        if (ul < 0.995) {
            lo = lambda, u_lo = ul;
            if (hi > 0) break;
            lambda *= ul > 0 ? std::max(2.0, 1.1 / ul) : 2.0;
        } else {
            hi = lambda, u_hi = ul;
            if (lo > 0) break;
            lambda *= std::max(0.5, std::min(0.9, 0.9 / ul));
        }
        ul = Run_At(lambda, *forces, strengths, *geometry, r);
    }
    if (!found && lo > 0 && hi > 0) {
        for (int i = 0; i < 100; ++i) {
            // Interpolates towards 0.9975, the middle of the band. From 0.5 and 1.5 the fraction
            // is 0.4975. The clamp makes sure that each step cuts off at least 2 percent of the
            // interval, even where u jumps.
            double frac = u_hi > u_lo ? (0.9975 - u_lo) / (u_hi - u_lo) : 0.5;
            frac = std::clamp(frac, 0.02, 0.98);
            lambda = lo + frac * (hi - lo);
            ul = Run_At(lambda, *forces, strengths, *geometry, r);
            if (ul >= 0.995 && ul <= 1.0) {
                found = true;
                break;
            }
            if (ul < 0.995)
                lo = lambda, u_lo = ul;
            else
                hi = lambda, u_hi = ul;
            // Where u jumps across the band no factor can hit it. The search ends once the
            // interval is down to rounding size, and the last lambda is used.
            if (hi - lo <= 2e-12 * std::fabs(lambda) + 5e-13) break;
        }
    }
    // The partial forces of the design load; the rule below keeps the larger
    // of its utilisation and the one of the load factor.
    Run_At(1.0, *forces, strengths, *geometry, *result);
    // If the load can grow by 1.1 before the limit is reached, the utilisation is 1 / 1.1 = 0.909.
    const double U_pl = 1.0 / lambda;
    if (result->flags & kTSV_Complete) {
        // With U = 0.8 and U_pl = 0.909 the larger value 0.909 is stored. If both exceed 1, U_pl
        // is stored; if only U does, U stays.
        const bool keep = (result->U <= 1 && U_pl <= result->U) || (result->U > 1 && U_pl <= 1);
        if (!keep) result->U = U_pl;
    } else {
        // The design load did not pass all stages, so the load factor supplies the only total:
        // lambda = 0.8 gives 1.25. Setting the flag lets the last line of the printout appear.
        result->U = U_pl;
        if (U_pl > 1) result->flags |= kTSV_Complete;
    }
    if (result->U > 990000) TSV_Trace(result);
    return 1;
}

int TSV_Section_Suits_Axis(const Section_Request* request, const Profile_Values*,
                           const Profile_Name_Record* name, int axis) {
    if (!request || !name) return 0;
    if (request->request_code == PROFILE_REQUEST_IMPORTED) return 0;
    const bool turned = name->mark == '-';
    if (request->catalogue_number > 0) {
        char text[PROFILE_NAME_LENGTH + 1];
        Request_Catalogue_Name(name, text);
        // Axis 1 corresponds to the weak flag of TSV_Calc_I_Section. For catalogue profiles the
        // answers match the cases in which Catalogue_Plates returns true, so both must be changed
        // together.
        switch (Profile_Type_Of_Name(text)) {
            case PROFILE_TYPE_I:
            case PROFILE_TYPE_TUBE:
            case PROFILE_TYPE_FLAT:
            case PROFILE_TYPE_ROUND:
                return 1;
            case PROFILE_TYPE_T:
                return !turned || axis == 0;
            case PROFILE_TYPE_CHANNEL:
                return turned || axis == 0;
            case PROFILE_TYPE_RHS:
                return axis == 1;
            case PROFILE_TYPE_ANGLE:
            case PROFILE_TYPE_Z:
                return axis == 0;
            default:
                return 0;
        }
    }
    switch (request->request_code) {
        case PROFILE_REQUEST_I:
        case PROFILE_REQUEST_CHANNEL:
        case PROFILE_REQUEST_Z:
        case PROFILE_REQUEST_TUBE:
        case PROFILE_REQUEST_FLAT_BAR:
        case PROFILE_REQUEST_ROUND_BAR:
        case PROFILE_REQUEST_Q22:
            return 1;
        case PROFILE_REQUEST_RHS:
        case PROFILE_REQUEST_Q31:
        case PROFILE_REQUEST_Q23:
        case PROFILE_REQUEST_Q24:
        case PROFILE_REQUEST_TURNED_I:
            // Parametric_Plates has plates for these types only when weak is set.
            return axis == 1;
        case PROFILE_REQUEST_T:
        case PROFILE_REQUEST_ANGLE:
            return axis == 0;
        default:
            return 0;
    }
}

int TSV_Section_Suits(const Section_Request* request, const Profile_Values*,
                      const Profile_Name_Record* name) {
    if (!request || !name) return 0;
    if (request->request_code == PROFILE_REQUEST_IMPORTED) return 0;
    if (request->catalogue_number > 0) {
        char text[PROFILE_NAME_LENGTH + 1];
        Request_Catalogue_Name(name, text);
        // Accepts the types that have plates without the weak flag, which is how
        // TSV_Prepare_I_Section calls. The hollow section is therefore missing here, although
        // TSV_Section_Suits_Axis accepts it for axis 1.
        switch (Profile_Type_Of_Name(text)) {
            case PROFILE_TYPE_I:
            case PROFILE_TYPE_T:
            case PROFILE_TYPE_CHANNEL:
            case PROFILE_TYPE_ANGLE:
            case PROFILE_TYPE_Z:
            case PROFILE_TYPE_TUBE:
            case PROFILE_TYPE_FLAT:
            case PROFILE_TYPE_ROUND:
                return 1;
            default:
                return 0;
        }
    }
    switch (request->request_code) {
        case PROFILE_REQUEST_I:
        case PROFILE_REQUEST_T:
        case PROFILE_REQUEST_CHANNEL:
        case PROFILE_REQUEST_ANGLE:
        case PROFILE_REQUEST_Z:
        case PROFILE_REQUEST_TUBE:
        case PROFILE_REQUEST_FLAT_BAR:
        case PROFILE_REQUEST_ROUND_BAR:
        case PROFILE_REQUEST_Q22:
            return 1;
        default:
            return 0;
    }
}

void TSV_Trace(const TSV_Result*) {
    // Reached from TSV_Load_Increase when U exceeds 990000, that is, at a load factor of about one
    // millionth.
    std::fputs("tsv: result->U > 0.99e6\n", stdout);
}

void TSV_Print_I_Section(FILE* file, int, const char* indent, const TSV_Result* r) {
    if (!file || !r) return;
    const char* in = indent ? indent : "";
    const char* sg = Glyph_Sigma();
    const char* tg = Glyph_Tau();
    const char* le = "¾"_cp;
    const char* to = "ê"_cp;
    // The branch follows the shape flags set by the core routines. Bits 1, 2, 4 and 8 then tell
    // how many stages were reached, so limits that were not computed are not printed.
    if (r->flags & kTSV_Tube) {
        OLI_Printf(
            file,
            "%sAusnutzung aus Schub:  V = %.2f kN,  M╬\\xp╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n"_cp,
            in, r->V_s, r->M_xp_s * 0.01, to, tg, r->U_tau);
        if (r->flags & 1)
            OLI_Printf(file, "%sReduktionsfaktor der Streckgrenze:  %s╬\\y,%s╬r = %.3f\n"_cp, in,
                       "┴"_cp, tg, r->rho_s);
        if (r->flags & 2)
            OLI_Printf(
                file,
                "%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN,  N = %.2f kN  %s  U╬\\N╬r = %.3f\n"_cp,
                in, r->N_min, le, le, r->N_max, r->N, to, r->U_N);
        if (r->flags & 4)
            OLI_Printf(
                file,
                "%sAusnutzung Moment:  %.2f kNm %s M %s %.2f kNm,  M = %.2f kNm  %s  U╬\\My╬r = %.3f\n"_cp,
                in, r->M_min * 0.01, le, le, r->M_max * 0.01, r->M_y_c * 0.01, to, r->U_My);
        if (r->flags & 8)
            OLI_Printf(file, "%sAusnutzung aus Teilschnittgrößenverfahren:  U╬\\%s╬r = %.3f\n"_cp,
                       in, sg, r->U);
    } else if (r->flags & kTSV_Flat_Bar) {
        // No stage bits are tested, since Core_Flat_Bar computes all its values in one pass.
        OLI_Printf(
            file,
            "%sAusnutzung aus Schub:  V = %.2f kN,  M╬\\xp╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n"_cp,
            in, r->V_s, r->M_xp_s * 0.01, to, tg, r->U_tau);
        OLI_Printf(
            file,
            "%sAusnutzung aus y-Biegung:  N = %.2f kN,  M╬\\y╬r = %.2f kNm  %s  U╬\\My╬r = %.3f\n"_cp,
            in, r->N, r->M_y_c * 0.01, to, r->U_My);
        OLI_Printf(
            file,
            "%sAusnutzung aus y/z-Biegung:  M╬\\z╬r = %.2f kNm,  U╬\\My╬r = %.3f  %s  U╬\\Myz╬r = %.3f\n"_cp,
            in, r->M_Sa_o * 0.01, r->U_My, to, r->U_MS);
        OLI_Printf(file, "%sAusnutzung aus Schub und Biegung:  U╬\\%s╬r = %.3f\n"_cp, in, sg, r->U);
    } else {
        const bool o = r->flags & kTSV_Top_Flange, u = r->flags & kTSV_Bottom_Flange,
                   s = r->flags & kTSV_Web;
        if (o)
            OLI_Printf(
                file,
                "%sTeilschnittgrößen Gurt oben:  V╬\\o╬r = %.2f kN,  M╬\\xp,o╬r = %.2f kNm,  M╬\\Sa,o╬r = %.2f kNm\n"_cp,
                in, r->V_o, r->M_xp_o * 0.01, r->M_Sa_o * 0.01);
        if (u)
            OLI_Printf(
                file,
                "%sTeilschnittgrößen Gurt unten:  V╬\\u╬r = %.2f kN,  M╬\\xp,u╬r = %.2f kNm,  M╬\\Sa,u╬r = %.2f kNm\n"_cp,
                in, r->V_u, r->M_xp_u * 0.01, r->M_Sa_u * 0.01);
        if (s)
            OLI_Printf(file,
                       "%sTeilschnittgrößen Steg:  V╬\\s╬r = %.2f kN,  M╬\\xp,s╬r = %.2f kNm\n"_cp,
                       in, r->V_s, r->M_xp_s * 0.01);
        OLI_Printf(
            file,
            "%sTeilschnittgrößen Hauptbiegung (Schwerpunkt):  N = %.2f kN,  M╬\\y,s╬r = %.2f kNm\n"_cp,
            in, r->N, r->M_y_s * 0.01);
        OLI_Printf(file, "%sAusnutzung aus Schub:", in);
        const char* sep = "";
        // The comma operator sets sep only after a plate has been printed, so the first entry gets
        // no comma whichever plates exist.
        if (o) OLI_Printf(file, "%s  U╬\\%s,o╬r = %.3f"_cp, sep, tg, r->U_tau_o), sep = ",";
        if (u) OLI_Printf(file, "%s  U╬\\%s,u╬r = %.3f"_cp, sep, tg, r->U_tau_u), sep = ",";
        if (s) OLI_Printf(file, "%s  U╬\\%s,s╬r = %.3f"_cp, sep, tg, r->U_tau_s);
        OLI_Printf(file, "  %s  U╬\\%s╬r = %.3f\n"_cp, to, tg, r->U_tau);
        if (r->flags & 1) {
            OLI_Printf(file, "%sReduktionsfaktoren der Streckgrenzen: ", in);
            sep = "";
            if (o)
                OLI_Printf(file, "%s  %s╬\\y,%s,o╬r = %.3f"_cp, sep, "┴"_cp, tg, r->rho_o),
                    sep = ",";
            if (u)
                OLI_Printf(file, "%s  %s╬\\y,%s,u╬r = %.3f"_cp, sep, "┴"_cp, tg, r->rho_u),
                    sep = ",";
            if (s) OLI_Printf(file, "%s  %s╬\\y,%s,s╬r = %.3f"_cp, sep, "┴"_cp, tg, r->rho_s);
            OLI_Printf(file, "\n");
            OLI_Printf(file, "%sAusnutzung aus Gurtbiegung M╬\\Sa╬r: "_cp, in);
            sep = "";
            if (o) OLI_Printf(file, "%s  U╬\\MS,o╬r = %.3f"_cp, sep, r->U_MS_o), sep = ",";
            if (u) OLI_Printf(file, "%s  U╬\\MS,u╬r = %.3f"_cp, sep, r->U_MS_u);
            OLI_Printf(file, "  %s  U╬\\MS╬r = %.3f\n"_cp, to, r->U_MS);
        }
        if (r->flags & 2) {
            if (o)
                OLI_Printf(file,
                           "%sGrenznormalkräfte Gurt oben:  %.2f kN %s N╬\\o╬r %s %.2f kN\n"_cp, in,
                           r->N_o_min, le, le, r->N_o_max);
            if (u)
                OLI_Printf(file,
                           "%sGrenznormalkräfte Gurt unten:  %.2f kN %s N╬\\u╬r %s %.2f kN\n"_cp,
                           in, r->N_u_min, le, le, r->N_u_max);
            if (s)
                OLI_Printf(file, "%sGrenznormalkräfte Steg:  %.2f kN %s N╬\\s╬r %s %.2f kN\n"_cp,
                           in, r->N_pl_s_neg, le, le, r->N_pl_s);
            OLI_Printf(
                file, "%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN  %s  U╬\\N╬r = %.3f\n"_cp,
                in, r->N_min, le, le, r->N_max, to, r->U_N);
        }
        if (r->flags & 4)
            OLI_Printf(
                file,
                "%sAusnutzung y-Moment (Schwerpunkt):  %.2f kNm %s M╬\\y,s╬r %s %.2f kNm  %s  U╬\\My╬r = %.3f\n"_cp,
                in, r->M_min_s * 0.01, le, le, r->M_max_s * 0.01, to, r->U_My);
    }
    // Flat bars are left out because their U comes straight from the formulas, without a load
    // increase.
    if ((r->flags & kTSV_Complete) && !(r->flags & kTSV_Flat_Bar))
        OLI_Printf(
            file, "%sAusnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\%s,pl╬r = %.3f\n"_cp,
            in, sg, r->U);
}
