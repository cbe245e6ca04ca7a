// Shear resistance per shear plane and bearing resistance of a fastener
// (EN 1993-1-8 3.6.1, 3.8, Tables 3.4 and 3.10).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "checks/fastener_resistance.h"
#include "foundation/constants.h"
#include "platform/cp850.h"
#include "platform/printf_format.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

// Bolt_Shear_Resistance asks this to limit its large-clearance stop to these two kinds; rivets and
// pins pass it.
bool Screw_Like(const Bolt& b) {
    return b.kind == kBolt_Screw || b.kind == kBolt_Injection;
}

// Clearance of the hole: the oversize clearance of an oversize hole, else
// the nominal one.
double Hole_Clearance(const Bolt& b) {
    // Slotted holes (types 2 to 5) also take the nominal value. A 20 mm bolt with delta_d = 2 and
    // oversize = 4 thus has d0 = 24 in a type 1 hole and d0 = 22 in the others.
    return b.hole_type == 1 ? b.oversize : b.delta_d;
}

// Oversize hole whose clearance exceeds the nominal one.
bool Large_Clearance(const Bolt& b) {
    // The hole type alone is not enough: a type 1 hole whose oversize equals delta_d is treated
    // like a normal one. The 0.01 mm margin absorbs rounding of entered values.
    return b.hole_type == 1 && b.oversize > b.delta_d + 0.01;
}

// alpha_v of a shear plane through the thread (Table 3.4): 0.6 for the
// classes 4.6, 5.6 and 8.8, else 0.5.
double Alpha_V_Thread(int grade) {
    // The indices 0, 2 and 5 stand for 4.6, 5.6 and 8.8; a grade index outside this list falls to
    // the lower factor 0.5.
    return (grade == 0 || grade == 2 || grade == 5) ? 0.6 : 0.5;
}

// Packing plate or separation layer (3.6.1(12)): beta_p = 9 d/(8 d + 3 t_p).
double Packing_Factor(double d, double t_p) {
    // d = 20 and t_p = 10 give 180 / 190 = 0.947. At t_p = d/3 the fraction is exactly 1, so the
    // reduction sets in without a jump, and the cap matters just for thinner plates.
    return std::min(1.0, 9.0 * d / (8.0 * d + 3.0 * t_p));
}

// Diameter for the packing-plate rule: a rivet's hole; a pin without a shank
// diameter takes its own.
double Packing_Diameter(const Bolt& b) {
    if (b.kind == kBolt_Rivet) return b.d0;
    // With d left at 0 the factor 9 d/(8 d + 3 t_p) would become 0 and wipe out the whole
    // resistance, hence the fallback to the pin diameter.
    if (b.kind == kBolt_Pin && b.d <= 0.001) return b.pin_diameter;
    return b.d;
}

// Multiplies f_ub by the area in the shear plane, alpha_v and the long-joint factor. The caller
// must have ruled out gamma_M2 near zero. Example: 8.8 bolt, thread in the plane, A_s = 245 mm²,
// gamma_M2 = 1.25: 0.6 x 800 x 245 / 1.25 = 94080 N, printed as 94.08 kN.
double Shear_Of_Bolt(const Bolted_Connection& r, double gamma_M2, FILE* file, int detail) {
    const Bolt& b = r.bolt;
    const bool thread = r.flags & kBC_Thread_In_Shear_Plane;
    // The thread factor depends on derived_grade, while the print names grade and leaves the name
    // out when the strengths were entered by the user. In the shank 0.6 holds for any grade.
    const double alpha_v = thread ? Alpha_V_Thread(b.derived_grade) : 0.6;
    const double A = thread ? b.A_s : b.A_shank;
    if (file && detail >= 2) {
        if (thread) {
            OLI_Printf(file, "%sGewinde in der Scherfuge: ║╬\\v╬r = %.1lf"_cp, Print_Line_Prefix,
                       alpha_v);
            if (!b.user_strengths) OLI_Printf(file, " für FK %s"_cp, Bolt_Grade_Text(b.grade));
            OLI_Printf(file, ",  A = %.2lf cm²"_cp, A * 0.01);
        } else {
            OLI_Printf(file, "%sSchaft in der Scherfuge:  ║╬\\v╬r = %.1lf,  A = %.2lf cm²"_cp,
                       Print_Line_Prefix, alpha_v, A * 0.01);
        }
        OLI_Printf(file, "\n");
    }

    // Long joint (3.8).
    double beta_Lf = 1.0;
    const double d = b.d, L_j = r.joint_length;
    if (L_j > 15.0 * d + 0.001) {
        // d = 20 and L_j = 500 give 1 - 200 / 4000 = 0.95. The lower bound 0.75 is reached at L_j
        // = 65 d, here 1300 mm; longer joints lose nothing further.
        beta_Lf = std::max(0.75, 1.0 - (L_j - 15.0 * d) / (200.0 * d));
        if (file && detail >= 2)
            OLI_Printf(
                file,
                "%slanger Anschluss:  ╗╬\\Lf╬r = 1 - (L╬\\j╬r-15%sd)/(200%sd) = %.2lf ‗ 0.75,  L╬\\j╬r = %.1lf mm\n"_cp,
                Print_Line_Prefix, Times_Sign, Times_Sign, beta_Lf, L_j);
    }
    const double F = beta_Lf * alpha_v * b.f_ub * A / gamma_M2;
    if (file && detail >= 1) {
        OLI_Printf(file, "%sAbschertragfähigkeit je Scherfuge%s F╬\\v,Rd╬r = "_cp,
                   Print_Line_Prefix, detail == 1 ? "" : ": ");
        // The symbol is printed for a visible reduction; a factor between 0.99 and 1.0 is still
        // contained in F although the line does not mention it.
        if (beta_Lf < 0.99) OLI_Printf(file, "╗╬\\Lf╬r%s"_cp, Times_Sign);
        OLI_Printf(file, "║╬\\v╬r%sf╬\\ub╬r%sA / └╬\\M2╬r = %.2lf kN"_cp, Times_Sign, Times_Sign,
                   F * 0.001);
        if (detail == 1) {
            OLI_Printf(file, ",  ║╬\\v╬r = %.2lf"_cp, alpha_v);
            if (beta_Lf < 0.99) OLI_Printf(file, ",  ╗╬\\Lf╬r = %.2lf"_cp, beta_Lf);
        } else {
            OLI_Printf(file, ",  f╬\\ub╬r = %.1lf N/mm²"_cp, b.f_ub);
        }
        OLI_Printf(file, "\n");
    }
    return F;
}

// The area is that of the hole, not of the undriven rivet, because a driven rivet fills its hole.
// Example: d0 = 20, f_ur = 400 and gamma_M2 = 1.25 give A_0 = 314.16 mm² and 0.6 x 400 x 314.16 /
// 1.25 = 60319 N.
double Shear_Of_Rivet(const Bolt& b, double gamma_M2, FILE* file, int detail) {
    const double A_0 = kPi * b.d0 * b.d0 / 4.0;
    const double F = 0.6 * b.material.f_u * A_0 / gamma_M2;
    if (file && detail >= 2)
        OLI_Printf(file,
                   "%sQuerschnittsfläche des Nietlochs:  A╬\\0╬r = ╔%sd╬\\0╬r²/4 = %.2lf cm²\n"_cp,
                   Print_Line_Prefix, Times_Sign, A_0 * 0.01);
    if (file && detail >= 1) {
        OLI_Printf(
            file,
            "%sAbschertragfähigkeit je Scherfuge%s F╬\\v,Rd╬r = (0.6%sf╬\\ur╬r%sA╬\\0╬r) / └╬\\M2╬r = %.2lf kN"_cp,
            Print_Line_Prefix, detail == 1 ? "" : ": ", Times_Sign, Times_Sign, F * 0.001);
        if (detail > 1) OLI_Printf(file, ",  f╬\\ur╬r = %.1lf N/mm²"_cp, b.material.f_u);
        OLI_Printf(file, "\n");
    }
    return F;
}

// Uses the full circle of pin_diameter and the pin's own material strength, not f_ub. With
// kBC_Pin_Through_Layer set, the factor 0.6 gives way to the grade-dependent thread value and the
// print speaks of a bolt instead of a pin.
double Shear_Of_Pin(const Bolted_Connection& r, double gamma_M2, FILE* file, int detail) {
    const Bolt& b = r.bolt;
    const bool layer = r.flags & kBC_Pin_Through_Layer;
    const double A = kPi * b.pin_diameter * b.pin_diameter / 4.0;
    const double alpha = layer ? Alpha_V_Thread(b.derived_grade) : 0.6;
    const double F = alpha * b.material.f_u * A / gamma_M2;
    if (file && detail >= 2)
        OLI_Printf(file, "%sQuerschnittsfläche %s:  A = ╔%sd²/4 = %.2lf cm²\n"_cp,
                   Print_Line_Prefix, layer ? "der Schraube" : "des Bolzens", Times_Sign, A * 0.01);
    if (file && detail >= 1) {
        OLI_Printf(
            file,
            "%sAbschertragfähigkeit je Scherfuge%s F╬\\v,Rd╬r = (%.1lf%sf╬\\up╬r%sA) / └╬\\M2╬r = %.2lf kN"_cp,
            Print_Line_Prefix, detail == 1 ? "" : ": ", alpha, Times_Sign, Times_Sign, F * 0.001);
        if (detail > 1) OLI_Printf(file, ",  f╬\\up╬r = %.1lf N/mm²"_cp, b.material.f_u);
        OLI_Printf(file, "\n");
    }
    return F;
}

// beta_p of a packing plate on a shear or bearing resistance F (3.6.1(12)).
double Apply_Packing(double F, double d, double t_p, const char* name, const char* symbol,
                     FILE* file, int detail) {
    // Plates up to d/3 leave F as it is. For d = 24 the limit is 8 mm, and t_p = 12 gives 216 /
    // 228 = 0.947. A reduction is printed from detail 1 because it changes the result, the remark
    // that none is needed from detail 2.
    if (t_p > d / 3.0 + 0.001) {
        const double beta_p = Packing_Factor(d, t_p);
        F *= beta_p;
        if (file && detail >= 1) {
            OLI_Printf(file, "%s%s", Print_Line_Prefix, name);
            OLI_Printf(
                file,
                " mit t╬\\p╬r = %.1lf mm > d/3 = %.1lf mm:  Abminderungsfaktor ╗╬\\p╬r = 9%sd/(8%sd+3%st╬\\p╬r) = %.2lf  ê  F╬\\%s,Rd╬r = %.2lf kN\n"_cp,
                t_p, d / 3.0, Times_Sign, Times_Sign, Times_Sign, beta_p, symbol, F * 0.001);
        }
    } else if (file && detail >= 2) {
        OLI_Printf(file, "%s%s", Print_Line_Prefix, name);
        OLI_Printf(
            file,
            " mit t╬\\p╬r ¾ d/3 = %.1lf mm:  Schertragfähigkeit muss nicht abgemindert werden!\n"_cp,
            d / 3.0);
    }
    return F;
}

}  // namespace

int Clearance_Hole_Rule_Applies(const Bolt* bolt) {
    if (!bolt || bolt->kind != kBolt_Screw) return 0;
    // M12 is recognised by its size index, M14 by its diameter.
    const bool size = bolt->derived_size == 4 || std::fabs(bolt->d - 14.0) < 0.01;  // M12, M14
    const double x = Hole_Clearance(*bolt);
    // The lower limit is exclusive and the upper one inclusive within 0.001 mm: a clearance of 1.0
    // fails, 1.5 and 2.0 qualify.
    return size && x > 1.0f + 0.001 && x < 2.0f + 0.001 ? 1 : 0;
}

int Oversize_Hole_Shear_Factor(const Bolt* bolt, double* factor) {
    const int g = bolt ? bolt->derived_grade : -1;
    // The indices 1, 3, 4, 5 and 6 are the classes 4.8, 5.8, 6.8, 8.8 and 10.9. A null bolt has
    // the index -1 and is refused by both tests, so factor then receives 1.0.
    const bool applies =
        Clearance_Hole_Rule_Applies(bolt) && (g == 1 || g == 3 || g == 4 || g == 5 || g == 6);
    if (factor) *factor = applies ? 0.85 : 1.0;
    return applies ? 1 : 0;
}

int Bolt_Shear_Resistance(Bolted_Connection* r, FILE* file, int detail) {
    if (!r) return 0;
    double& result = r->results.f_v_rd;
    // Written through the reference, so each early return below leaves 0 in the record.
    result = 0.0;
    if (!r->safety_factors) return 1;
    const double gamma_M2 = r->safety_factors->gamma_M2;
    const Bolt& b = r->bolt;
    // An unset gamma_M2 or an unknown kind ends with resistance 0 and no error code, and keeps the
    // divisions in the helpers valid. The range test relies on the supported kinds being numbered
    // from kBolt_Screw to kBolt_Pin.
    if (gamma_M2 < 0.001 || b.kind < kBolt_Screw || b.kind > kBolt_Pin) return 0;

    double m12_factor = 1.0;
    const bool m12 = Oversize_Hole_Shear_Factor(&b, &m12_factor);
    // Bolts in large holes get no resistance here, just a hint, unless the M12/M14 rule covers
    // them. A 4.6 bolt of that size with 2 mm clearance passes this test and also keeps its full
    // value, since its class brings no factor 0.85.
    if (Screw_Like(b) && Large_Clearance(b) && !Clearance_Hole_Rule_Applies(&b)) {
        if (detail > 0)
            Print_Hint_Line(file,
                            "Bei Schraubenlöchern mit großem Lochspiel ist Abscheren "
                            "gesondert nachzuweisen"_cp);
        return 0;
    }

    const bool layer = b.kind == kBolt_Pin && (r->flags & kBC_Pin_Through_Layer);
    // Injection bolts share the last branch with ordinary ones. Each helper prints its own line
    // before the reductions below are applied.
    double F = b.kind == kBolt_Rivet ? Shear_Of_Rivet(b, gamma_M2, file, detail)
               : b.kind == kBolt_Pin ? Shear_Of_Pin(*r, gamma_M2, file, detail)
                                     : Shear_Of_Bolt(*r, gamma_M2, file, detail);
    // A pin takes part in the packing rule just when it runs through a separation layer, which
    // then supplies the thickness under its own name. Packing up to 0.01 mm counts as absent.
    if ((b.kind != kBolt_Pin || layer) && r->has_packing && r->packing_thickness > 0.01)
        F = Apply_Packing(F, Packing_Diameter(b), r->packing_thickness,
                          layer ? "Trennschicht" : "Futterblech", "v", file, detail);
    // Applied after the packing factor, so the last F_v,Rd printed is the value stored.
    if (m12) {
        F *= m12_factor;
        if (file && detail >= 1)
            OLI_Printf(
                file,
                "%sM12-Schraube mit vergrößertem Lochspiel von maximal 2 mm:  Abminderungsfaktor %.2lf  ê  F╬\\v,Rd╬r = %.2lf kN\n"_cp,
                Print_Line_Prefix, m12_factor, F * 0.001);
    }
    result = F;
    return F < -0.001 ? 1 : 0;
}

// ---- Bearing ---------------------------------------------------------------------

namespace {

// The factors of Table 3.4 and how they came about, for the print.
struct Bearing_Factors {
    // The flags tell Print_Bearing_Factors which values were computed; without its flag a value
    // stays 0 and has no meaning.
    bool end = false, inner = false;  // alpha_d,a / alpha_d,i computed
    double alpha_d_a = 0, alpha_d_i = 0, ratio = 0, alpha_b = 1.0;
    bool edge = false, row = false;  // k1,a / k1,i computed
    // 2.5 is the upper limit of k1 and also its value when no distances across the force are
    // given.
    double k1_a = 0, k1_i = 0, k1 = 2.5;
    // Marks that the limit applies; product itself stays unlimited so that the print can show it
    // against 1.5. Bolt_Bearing_Resistance applies the limit.
    bool one_row = false;  // k1 alpha_b limited to 1.5
    double product = 0;
};

// Distances near zero count as not given and drop out of the minimum. Example with d0 = 22: e1 =
// 40 gives 0.606 and p1 = 70 gives 0.811, so alpha_b = 0.606 for a ratio above that; e2 = 33 gives
// 2.5 and p2 = 55 gives 1.8, so k1 = 1.8 and the product is 1.091.
Bearing_Factors Bearing_Factors_Of(const Bolted_Connection& r, double e1, double d0, double ratio) {
    Bearing_Factors f;
    f.ratio = ratio;
    // alpha_b in the direction of the force.
    if (e1 > 0.1) f.end = true, f.alpha_d_a = e1 / (3.0 * d0);
    if (r.p1 > 0.1) f.inner = true, f.alpha_d_i = r.p1 / (3.0 * d0) - 0.25;
    if (f.end || f.inner) {
        f.alpha_b = std::min(ratio, 1.0);
        if (f.end) f.alpha_b = std::min(f.alpha_b, f.alpha_d_a);
        if (f.inner) f.alpha_b = std::min(f.alpha_b, f.alpha_d_i);
    }
    // k1 across the force.
    if (r.p2 > 0.001) f.row = true, f.k1_i = 1.4 * r.p2 / d0 - 1.7;
    if (r.e2 > 0.001) {
        f.edge = true;
        f.k1_a = 2.8 * r.e2 / d0 - 1.7;
        // An edge bolt in a joint with several rows is governed by the spacing as well, so its
        // value also takes the smaller of both terms.
        if (f.row) f.k1_a = std::min(f.k1_a, f.k1_i);
    }
    if (f.row) f.k1 = std::min(f.k1, f.k1_i);
    if (f.edge) f.k1 = std::min(f.k1, f.k1_a);
    // Restores the default for tiny distances that passed the 0.001 limits above: e2 = 0.05 with
    // d0 = 22 would otherwise give k1 = -1.69.
    if (r.e2 <= 0.1 && r.p2 <= 0.1) f.k1 = 2.5;
    // One bolt row in a one-shear connection (3.6.1(10)).
    f.one_row = (r.flags & kBC_One_Row_Limit) && r.shear_planes == 1 && r.p1 < 0.001;
    f.product = f.k1 * f.alpha_b;
    return f;
}

void Print_Bearing_Factors(const Bearing_Factors& f, const char* label, double f_u_reduced,
                           bool stainless, FILE* file) {
    const char* pre = Print_Line_Prefix;
    if (f.inner)
        OLI_Printf(
            file,
            "%sin Kraftrichtung wirkend:  ║╬\\d,i╬r = p╬\\1╬r/(3%sd╬\\0╬r)-1/4 = %.2lf  (innen liegende%s)\n"_cp,
            pre, Times_Sign, f.alpha_d_i, label);
    if (f.end)
        OLI_Printf(
            file,
            "%sin Kraftrichtung wirkend:  ║╬\\d,a╬r = e╬\\1╬r/(3%sd╬\\0╬r) = %.2lf  (am Rand liegende%s)\n"_cp,
            pre, Times_Sign, f.alpha_d_a, label);
    if (f.end || f.inner) {
        OLI_Printf(
            file,
            "%s  ê  ║╬\\b╬r = %.2lf  (der kleinste Wert von  ║╬\\d╬r  oder  f╬\\ub╬r/f╬\\u╬r = %.2lf  oder  1.0)\n"_cp,
            pre, f.alpha_b, f.ratio);
        if (stainless)
            OLI_Printf(
                file,
                "%s  mit f╬\\u╬r = 0.5%sf╬\\y╬r + 0.6%sf╬\\u╬r = %.1lf N/mm² ¾ f╬\\u╬r  (Edelstahl)\n"_cp,
                pre, Times_Sign, Times_Sign, f_u_reduced);
    } else {
        OLI_Printf(file, "%sin Kraftrichtung wirkend:  ║╬\\b╬r = %.2lf\n"_cp, pre, f.alpha_b);
    }
    if (f.row)
        OLI_Printf(
            file,
            "%squer zur Kraftrichtung wirkend:  k╬\\1,i╬r = 1.4%sp╬\\2╬r/d╬\\0╬r-1.7 = %.2lf  (innen liegende%s)\n"_cp,
            pre, Times_Sign, f.k1_i, label);
    if (f.edge) {
        char terms[120];
        int n = Checked_Snprintf(terms, sizeof terms, "2.8%se╬\\2╬r/d╬\\0╬r-1.7"_cp, Times_Sign);
        // The second term is appended just when the first one fitted; otherwise terms + n and the
        // remaining size would leave the buffer.
        if (f.row && n > 0 && n < int(sizeof terms))
            Checked_Snprintf(terms + n, sizeof terms - n, ", 1.4%sp╬\\2╬r/d╬\\0╬r-1.7"_cp,
                             Times_Sign);
        OLI_Printf(
            file,
            "%squer zur Kraftrichtung wirkend:  k╬\\1,a╬r = min(%s) = %.2lf  (am Rand liegende%s)\n"_cp,
            pre, terms, f.k1_a, label);
    }
    if (f.edge || f.row)
        OLI_Printf(file, "%s  ê  k╬\\1╬r = %.2lf  (der kleinste Wert von  k╬\\1╬r  oder  2.5)\n"_cp,
                   pre, f.k1);
    else
        OLI_Printf(file, "%squer zur Kraftrichtung wirkend:  k╬\\1╬r = %.2lf\n"_cp, pre, f.k1);
    if (f.one_row) {
        OLI_Printf(
            file,
            "%s1-schnittiger Anschluss mit nur einer Schraubenreihe:  k╬\\1╬r%s║╬\\b╬r = %.2lf %s 1.5"_cp,
            pre, Times_Sign, f.product, Relation_Sign_Le(float(f.product), 1.5f));
        if (f.product > 1.5) OLI_Printf(file, "  ê  k╬\\1╬r%s║╬\\b╬r = %.2lf"_cp, Times_Sign, 1.5);
        OLI_Printf(file, "\n");
    }
}

double Bearing_Of_Pin(const Bolt& b, const Plate& plate, double t, double gamma_M0, FILE* file,
                      int detail) {
    const double f_y_min = std::min(plate.material.f_y, b.material.f_y);
    const double F = 1.5 * t * b.pin_diameter * f_y_min / gamma_M0;
    if (file && detail >= 1) {
        OLI_Printf(
            file,
            "%sLochleibungstragfähigkeit%s F╬\\b,Rd╬r = (1.5%sf╬\\y,min╬r%sd%st) / └╬\\M0╬r = %.2lf kN"_cp,
            Print_Line_Prefix, detail == 1 ? "" : ": ", Times_Sign, Times_Sign, Times_Sign,
            F * 0.001);
        if (detail > 1)
            OLI_Printf(file, ",  f╬\\y,min╬r = %.1lf N/mm²,  t = %.1lf mm"_cp, f_y_min, t);
        OLI_Printf(file, "\n");
    }
    return F;
}

// Hole type (Table 3.4): oversize holes and slots across the force reduce
// F_b,Rd, a slot along the force keeps the given share.
double Apply_Hole_Type(const Bolted_Connection& r, double F, bool m12, FILE* file, int detail) {
    const Bolt& b = r.bolt;
    const bool print = file && detail >= 1;
    switch (b.hole_type) {
        case 1:
            // F stays whole when the clearance is not really larger than nominal, or when the
            // M12/M14 rule applies, which does not regard the hole as oversize.
            if (!Large_Clearance(b) || m12) break;
            F *= 0.8;
            if (print)
                OLI_Printf(
                    file,
                    "%sGroßes Lochspiel  ê  Lochleibungstragfähigkeit wird mit 0.8 abgemindert (F╬\\b,Rd╬r = %.2lf kN)\n"_cp,
                    Print_Line_Prefix, F * 0.001);
            break;
        case 2:
        case 4:
            F *= 0.6;
            if (print)
                OLI_Printf(
                    file,
                    "%sLangloch quer zur Kraftrichtung  ê  Lochleibungstragfähigkeit wird mit 0.6 abgemindert (F╬\\b,Rd╬r = %.2lf kN)\n"_cp,
                    Print_Line_Prefix, F * 0.001);
            break;
        case 3:
        case 5: {
            // The share is a percentage: 50 halves F. From above 99.9 F is kept, and below 0.1 it
            // becomes exactly 0, which the caller does not report as an error because its test
            // looks for negative values.
            const double P = r.slot_bearing_percent;
            if (P > 99.9) {
                if (print)
                    OLI_Printf(
                        file,
                        "%sLangloch in Kraftrichtung  ê  Lochleibungstragfähigkeit wird voll angesetzt\n"_cp,
                        Print_Line_Prefix);
            } else if (P < 0.1) {
                F = 0.0;
                if (print)
                    OLI_Printf(
                        file,
                        "%sLangloch in Kraftrichtung  ê  keine Lochleibungstragfähigkeit (F╬\\b,Rd╬r = 0)\n"_cp,
                        Print_Line_Prefix);
            } else {
                F *= P / 100.0;
                if (print)
                    OLI_Printf(
                        file,
                        "%sLangloch in Kraftrichtung  ê  Lochleibungstragfähigkeit wird mit %.1lf abgemindert (F╬\\b,Rd╬r = %.2lf kN)\n"_cp,
                        Print_Line_Prefix, P / 100.0, F * 0.001);
            }
            break;
        }
        default:
            break;
    }
    return F;
}

}  // namespace

int Bolt_Bearing_Resistance(Bolted_Connection* r, FILE* file, int detail, int plate_number) {
    if (!r) return 0;
    const bool second = plate_number == 2;
    double& result = second ? r->results.f_b_rd_2 : r->results.f_b_rd_1;
    const Bolt& b = r->bolt;
    if (b.kind < kBolt_Screw || b.kind > kBolt_Pin) return 0;
    // Reset after the kind test, so a kind outside the range leaves the stored value untouched,
    // while missing partial factors leave 0.
    result = 0.0;
    if (!r->safety_factors) return 1;
    const Plate& plate = second ? r->plate2 : r->plate1;
    const double e1 = second ? r->e1_2 : r->e1_1;
    double t = plate.t;
    // In a blind hole the bolt bears on delta_e, not on the whole thickness of plate 2.
    if (b.blind_hole && second) t = b.delta_e;

    // Pins finish here, so the countersink, hole type and packing steps further down do not touch
    // them.
    if (b.kind == kBolt_Pin) {
        const double gamma_M0 = r->safety_factors->gamma_M0;
        if (gamma_M0 < 0.001) return 0;
        result = Bearing_Of_Pin(b, plate, t, gamma_M0, file, detail);
        return result < -0.001 ? 1 : 0;
    }
    const double gamma_M2 = r->safety_factors->gamma_M2;
    if (gamma_M2 < 0.001) return 0;

    // Diameters and strengths.
    const bool rivet = b.kind == kBolt_Rivet;
    // A rivet fills its hole, so both diameters are d0 and its strength comes from the material
    // instead of f_ub.
    const double d = rivet ? b.d0 : b.d;
    const double d0 = rivet ? b.d0 : b.d + Hole_Clearance(b);
    const double f_ub = rivet ? b.material.f_u : b.f_ub;
    double f_u = plate.material.f_u;
    bool m12 = false, stainless = false;
    if (b.kind == kBolt_Screw) {
        // Kept for Apply_Hole_Type, which then skips the factor 0.8.
        m12 = Clearance_Hole_Rule_Applies(&b);
        // Stainless bolts: f_u of the plate at most 0.5 f_y + 0.6 f_u (EN 1993-1-4).
        stainless = b.grade > 6;
        // f_y = 220 and f_u = 520 give 110 + 312 = 422 N/mm². The lowered value enters the
        // strength ratio, the resistance and the print alike.
        if (stainless) f_u = std::min(f_u, 0.5 * plate.material.f_y + 0.6 * f_u);
    }
    const bool f_u_reduced = f_u < plate.material.f_u;

    // Countersunk bolts: half the countersink depth does not bear.
    bool countersunk = false;
    if (b.kind == kBolt_Screw && b.countersunk) {
        const double c = second ? b.t_ms : b.t_ks;
        const double t0 = t;
        // In single shear each plate loses half of its own depth: t = 15 with a depth of 8 leaves
        // 11 mm. With more shear planes plate 1 keeps its thickness and plate 2 loses half of the
        // larger depth, provided t_ms is set.
        if (r->shear_planes == 1)
            t -= c / 2.0;
        else if (second && c > 0.001)
            t -= std::max(b.t_ks, b.t_ms) / 2.0;
        countersunk = t < t0;
    }

    // The ratio falls back to 1.0 for a plate without strength, which avoids the division; F then
    // becomes 0 through f_u.
    const Bearing_Factors f = Bearing_Factors_Of(*r, e1, d0, f_u > 0.0 ? f_ub / f_u : 1.0);
    const double k1_alpha_b = f.one_row ? std::min(f.product, 1.5) : f.product;
    // For k1 alpha_b = 1.091, f_u = 360, d = 20, t = 10 and gamma_M2 = 1.25 this is about 62.8 kN.
    double F = k1_alpha_b * f_u * d * t / gamma_M2;

    if (file && detail >= 1) {
        // The label completes the German word before it in the print texts, which is why one form
        // starts with a letter and the other with a space.
        const char* label = rivet ? "r Niet" : " Schraube";
        if (detail >= 2) Print_Bearing_Factors(f, label, f_u, stainless, file);
        OLI_Printf(
            file,
            "%sLochleibungstragfähigkeit%s F╬\\b,Rd╬r = (k╬\\1╬r%s║╬\\b╬r%sf╬\\u╬r%sd%st) / └╬\\M2╬r = %.2lf kN"_cp,
            Print_Line_Prefix, detail >= 2 ? ": " : "", Times_Sign, Times_Sign, Times_Sign,
            Times_Sign, F * 0.001);
        if (detail >= 2) {
            OLI_Printf(file, ",  f╬\\u╬r = %.1lf N/mm²%s,  t = %.1lf mm"_cp, f_u,
                       f_u_reduced ? " (s.o.)" : "", t);
            if (countersunk)
                OLI_Printf(file, " (Senkschraube)");
            else
                OLI_Printf(file, ",  d = %.1lf mm", d);
        } else if (f.one_row) {
            OLI_Printf(file, ",  k╬\\1╬r%s║╬\\b╬r = %.2lf"_cp, Times_Sign, k1_alpha_b);
        } else {
            OLI_Printf(file, ",  k╬\\1╬r = %.2lf,  ║╬\\b╬r = %.2lf"_cp, f.k1, f.alpha_b);
        }
        OLI_Printf(file, "\n");
    }

    // The formula line above shows F before these reductions; each step that lowers F prints the
    // new value itself, so the order of calls is also the order of the derivation.
    F = Apply_Hole_Type(*r, F, m12, file, detail);
    if (r->has_packing)
        F = Apply_Packing(F, d, r->packing_thickness, "Futterblech", "b", file, detail);
    result = F;
    return F < -0.001 ? 1 : 0;
}
