// Pin connections (EN 1993-1-8 3.13): the geometric requirements of the eye
// bars (Table 3.9), shear, bearing and bending of the pin with the
// serviceability checks of a replaceable pin (Table 3.10, 3.13.2), tension
// and the interactions of shear with bending and with tension.  The same
// sequence checks a bolt in bending through a separation layer.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "checks/bolted_check_rule.h"
#include "checks/bolted_connection_check.h"
#include "checks/fastener_resistance.h"
#include "foundation/constants.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

// Verifies a pin joint step by step, optionally printing each result as it goes.
// Check_Pin_Connection runs geometry, shear, bearing, bending, tension and, when forces are
// present, the interactions. The steps share one connection record: a step stores its resistances
// in results and raises failure bits in outcome. The order matters because the interactions divide
// by the shear, bending and tension resistances and by nothing they calculate themselves. Forces
// are held in N, lengths in mm and moments in N mm; the conversion to kN and kNm happens at
// printing.
bool Checked(const Bolted_Connection& r, int eye_bar) {
    // A set bit excludes the eye bar, so a record without flags has both checked. A number other
    // than 2 means eye bar 1, as in Eye_Bar.
    return !(r.flags & (eye_bar == 2 ? kBC_Plate2_Unchecked : kBC_Plate1_Unchecked));
}

const Plate& Eye_Bar(const Bolted_Connection& r, int eye_bar) {
    return eye_bar == 2 ? r.plate2 : r.plate1;
}

// Yield strength of the pin's steel.
double F_yp(const Bolted_Connection& r) {
    return r.bolt.material.f_y;
}

// Missing safety factors give 0. The callers compare the factor with 0.001 before dividing, so the
// resistance then becomes 0 rather than infinite.
double Gamma_M6_Ser(const Bolted_Connection& r) {
    return r.safety_factors ? r.safety_factors->gamma_M6_ser : 0.0;
}

}  // namespace

// ---- Serviceability functions ---------------------------------------------------------

int Pin_Allowable_Bearing_Stress(Bolted_Connection* r, FILE* file, int detail, int eye_bar) {
    // A null record or another bolt kind also returns 0, with the result field left as it was; a
    // return of 0 therefore does not prove that a value was stored.
    if (!r || r->bolt.kind != kBolt_Pin) return 0;
    const bool second = eye_bar == 2;
    // The weaker of plate and pin governs the contact. With 235 N/mm² for the plate, 355 N/mm² for
    // the pin and a factor of 1.0 the allowable stress is 2.5 * 235 = 587.5 N/mm².
    const double f_y = std::min(Eye_Bar(*r, eye_bar).material.f_y, F_yp(*r));
    const double gamma = Gamma_M6_Ser(*r);
    const double f_h = gamma < 0.001 ? 0.0 : 2.5 * f_y / gamma;
    (second ? r->results.f_h_rd_2 : r->results.f_h_rd_1) = f_h;
    if (file && detail >= 1) {
        OLI_Printf(
            file,
            "%szul. Lochleibungsspannung%s f╬\\h,Rd╬r = (2.5%sf╬\\y╬r) / └╬\\M6,ser╬r = %.2lf N/mm²"_cp,
            Print_Line_Prefix, detail >= 2 ? ": " : "", Times_Sign, f_h);
        if (detail >= 2) OLI_Printf(file, ",  f╬\\y╬r = %.1lf N/mm²"_cp, f_y);
        OLI_Printf(file, "\n");
    }
    // Zero is not a fault: it stands for a missing partial factor or a missing strength, and the
    // comparison rows have a separate text for it. A fault needs a negative strength.
    return f_h < -0.001 ? 1 : 0;
}

// Derives the contact stress from the serviceability force and the clearance between hole and pin.
// A return of 1 comes with a stress of -1, which callers must keep out of any comparison.
int Pin_Contact_Bearing_Stress(Bolted_Connection* r, FILE* file, int detail, int eye_bar) {
    if (!r || r->bolt.kind != kBolt_Pin) return 0;
    const bool second = eye_bar == 2;
    double& sigma = second ? r->results.sigma_h_ed_2 : r->results.sigma_h_ed_1;
    // The force is halved for eye bar 2 when the joint has two shear planes; eye bar 1 takes the
    // full force in either case.
    const bool halved = second && r->shear_planes == 2;
    const double F = halved ? 0.5 * r->f_v_ed_ser : r->f_v_ed_ser;
    const Plate& plate = Eye_Bar(*r, eye_bar);
    const double E = plate.material.E, t = plate.t;
    const double d = r->bolt.pin_diameter, d0 = r->bolt.d0;
    const double denominator = d * d * t;
    // With E = 210000, F = 50000 N, d = 50, d0 = 51 and t = 20, the denominator is 50000 and X is
    // 210000, which gives 0.591 * 458.3 = 270.8 N/mm². A missing diameter or thickness sets X to
    // -1 instead of dividing by zero.
    const double X = denominator > 0.001 ? E * F * (d0 - d) / denominator : -1.0;
    // A hole smaller than the pin makes X negative as soon as a force acts, and the square root
    // below would then yield no number. Both cases leave through the -1 marker.
    if (denominator <= 0.001 || X <= -0.001) {
        sigma = -1.0;
        return 1;
    }
    // Values of X within 0.001 of zero count as no stress, so rounding just below zero does not
    // reach the square root. A hole without clearance ends here with 0.
    sigma = X < 0.001 ? 0.0 : 0.591 * std::sqrt(X);
    if (!file) return 0;
    if (detail >= 1) {
        OLI_Printf(
            file,
            "%sLochleibungsspannung%s ╠╬\\h,Ed╬r = 0.591%s(E%sF╬\\b,Ed,ser╬r%s(d╬\\0╬r-d)/(d²%st))╬/1/2╬r = %.1lf N/mm²"_cp,
            Print_Line_Prefix, detail >= 2 ? ": " : "", Times_Sign, Times_Sign, Times_Sign,
            Times_Sign, sigma);
        if (detail >= 2 && halved) OLI_Printf(file, "%s", ", F╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r/2"_cp);
    }
    OLI_Printf(file, "\n");
    return 0;
}

int Pin_Bearing_Resistance_SLS(Bolted_Connection* r, FILE* file, int detail, int eye_bar) {
    if (!r) return 0;
    const bool second = eye_bar == 2;
    const Plate& plate = Eye_Bar(*r, eye_bar);
    const double f_y = std::min(plate.material.f_y, F_yp(*r));
    const double gamma = Gamma_M6_Ser(*r);
    const double d = r->bolt.pin_diameter, t = plate.t;
    // The result is stored in N: d = 50, t = 20, f_y = 235 and a factor of 1.0 give 0.6 * 50 * 20
    // * 235 = 141000, printed as 141.00 kN.
    const double F = gamma < 0.001 ? 0.0 : 0.6 * d * t * f_y / gamma;
    (second ? r->results.f_b_rd_ser_2 : r->results.f_b_rd_ser_1) = F;
    if (file && detail >= 1) {
        OLI_Printf(
            file,
            "%sLochleibungstragfähigkeit im GZG%s F╬\\b,Rd,ser╬r = (0.6%sf╬\\y,min╬r%sd%st) / └╬\\M6,ser╬r = %.2lf kN"_cp,
            Print_Line_Prefix, detail >= 2 ? ": " : "", Times_Sign, Times_Sign, Times_Sign,
            F * 0.001);
        if (detail >= 2) OLI_Printf(file, ",  f╬\\y,min╬r = %.1lf N/mm²,  t = %.1lf mm"_cp, f_y, t);
        OLI_Printf(file, "\n");
    }
    return F < -0.001 ? 1 : 0;
}

// ---- The sequence --------------------------------------------------------------------

namespace {

// The second placeholder, right after the force symbol, takes the share text from Shear, which is
// "/2" or empty. The last entry scales N to kN for the printed values.
constexpr Utilisation_Row kPin_Shear_Row = {
    "%sF╬\\v,Ed╬r = F╬\\Ed╬r%s = %.1lf kN  %s  F╬\\v,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
    kShear_Fault_Line,
    kShear_Zero_Line,
    kShear_Resistance_Line,
    kBC_Shear_Failed,
    0.001};
// Index 0 belongs to eye bar 1 and index 1 to eye bar 2. The "/2" here is text and halves nothing;
// Bearing has to pass the halved force itself, so both places must change together.
constexpr Utilisation_Row kPin_Bearing_Row[2] = {
    {"%sF╬\\b,Ed╬r = F╬\\Ed╬r%s = %.1lf kN  %s  F╬\\b,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
     kBearing_Fault_Line, kBearing_Zero_Line, kBearing_Resistance_Line, kBC_Bearing_Failed, 0.001},
    {"%sF╬\\b,Ed╬r = F╬\\Ed╬r/2%s = %.1lf kN  %s  F╬\\b,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
     kBearing_Fault_Line, kBearing_Zero_Line, kBearing_Resistance_Line, kBC_Bearing_Failed, 0.001}};
// The serviceability rows carry the same outcome bit as the ultimate bearing rows, so the outcome
// alone does not tell which of the two limit states failed.
constexpr Utilisation_Row kPin_Bearing_SLS_Row[2] = {
    {"%sF╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r%s = %.1lf kN  %s  F╬\\b,Rd,ser╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
     "%s╬HFehler╬r: F╬\\b,Rd,ser╬r < 0 %s\n"_cp,
     "%sF╬\\b,Rd,ser╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
     "%sF╬\\b,Rd,ser╬r = %.2lf kN\n"_cp, kBC_Bearing_Failed, 0.001},
    {"%sF╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r/2%s = %.1lf kN  %s  F╬\\b,Rd,ser╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
     "%s╬HFehler╬r: F╬\\b,Rd,ser╬r < 0 %s\n"_cp,
     "%sF╬\\b,Rd,ser╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
     "%sF╬\\b,Rd,ser╬r = %.2lf kN\n"_cp, kBC_Bearing_Failed, 0.001}};
// Stresses are stored and printed in N/mm², hence the scale of 1.0 where the force rows have
// 0.001.
constexpr Utilisation_Row kContact_Stress_Row = {
    "%s╠╬\\h,Ed╬r%s = %.1lf N/mm²  %s  f╬\\h,Rd╬r = %.2lf N/mm²  ê  U = %.3lf  %s  1"_cp,
    "%s╬HFehler╬r: f╬\\h,Rd╬r < 0 %s\n"_cp,
    "%sf╬\\h,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sf╬\\h,Rd╬r = %.2lf N/mm²\n"_cp,
    kBC_Bearing_Failed,
    1.0};
// Moments in N mm, printed in kNm.
constexpr Utilisation_Row kBending_Row = {
    "%sM╬\\Ed╬r%s = %.2lf kNm  %s  M╬\\Rd╬r = %.3lf kNm  ê  U = %.3lf  %s  1"_cp,
    "%s╬HFehler╬r: M╬\\Rd╬r < 0 %s\n"_cp,
    "%sM╬\\Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sM╬\\Rd╬r = %.3lf kNm\n"_cp,
    kBC_Pin_Failed,
    1e-6};
// Shares its outcome bit with the ultimate bending row and the tension row; the printed text is
// what tells them apart.
constexpr Utilisation_Row kBending_SLS_Row = {
    "%sM╬\\Ed,ser╬r%s = %.2lf kNm  %s  M╬\\Rd,ser╬r = %.3lf kNm  ê  U = %.3lf  %s  1"_cp,
    "%s╬HFehler╬r: M╬\\Rd,ser╬r < 0 %s\n"_cp,
    "%sM╬\\Rd,ser╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sM╬\\Rd,ser╬r = %.3lf kNm\n"_cp,
    kBC_Pin_Failed,
    1e-6};
constexpr Utilisation_Row kPin_Tension_Row = {
    "%sF╬\\t,Ed╬r%s = %.2lf kN  %s  F╬\\t,Rd╬r = %.3lf kN  ê  U = %.3lf  %s  1"_cp,
    kTension_Fault_Line,
    kTension_Zero_Line,
    "%sF╬\\t,Rd╬r = %.3lf kN\n"_cp,
    kBC_Pin_Failed,
    0.001};

// A heading of the sequence ("╬H" at every detail level); at detail 2 the
// lines under it stand further in.
void Heading(const Bolted_Check& c, Indent_Scope& indent, const char* heading) {
    if (!c.file) return;
    OLI_Printf(c.file, "%s╬H%s"_cp, Print_Line_Prefix, heading);
    // The scope object belongs to the caller, so it outlives this function and covers the lines
    // that the step prints after its heading.
    if (c.detail >= 2) indent.Add(c.file);
}

// The underlined name of an eye bar: at detail 2 always, with an indent;
// below only when both eye bars are checked.
void Eye_Bar_Name(const Bolted_Check& c, Indent_Scope& indent, const char* line,
                  const char* note = "") {
    if (!c.file) return;
    const bool both = Checked(c.r, 1) && Checked(c.r, 2);
    if (c.detail < 2 && !both) return;
    OLI_Printf(c.file, "%s%s%s\n", Print_Line_Prefix, line, note);
    if (c.detail >= 2) indent.Add(c.file);
}

// One comparison of a geometric requirement: "value  sign  limit  verdict"
// (format: prefix, value, sign, limit).
using Geometry_Format = Printf_Format<const char*, double, const char*, double>;
// The caller decides the verdict, because possibilities A and B use different tolerances; this
// function records and prints it.
void Geometry_Line(Bolted_Check& c, Geometry_Format format, double value, const char* sign,
                   double limit, bool passed) {
    // The bit is set before the file is tested, so a run without printing reaches the same outcome
    // as a printed one.
    if (!passed) c.r.outcome |= kBC_Geometry_Failed;
    if (!c.file) return;
    OLI_Printf(c.file, format, Print_Line_Prefix, value, sign, limit);
    OLI_Printf(c.file, "  %s\n", passed ? Markup_Ok() : Markup_Not_Ok());
}

// The distance line with a leading product term ("e2 - d0/2 = ...").
void Geometry_Line_Times(
    Bolted_Check& c, Printf_Format<const char*, const char*, double, const char*, double> format,
    double value, const char* sign, double limit, bool passed) {
    if (!passed) c.r.outcome |= kBC_Geometry_Failed;
    if (!c.file) return;
    OLI_Printf(c.file, format, Print_Line_Prefix, Times_Sign, value, sign, limit);
    OLI_Printf(c.file, "  %s\n", passed ? Markup_Ok() : Markup_Not_Ok());
}

// Possibility A of Table 3.9: thickness and hole given.
void Geometry_Type_A(Bolted_Check& c, int eye_bar, double F, double t, double f_y) {
    const Bolted_Connection& r = c.r;
    // Precondition: safety_factors is set, since gamma_M0 is read directly through the pointer
    // here, as it is in possibility B and in Bending.
    const double d0 = r.bolt.d0, gamma_M0 = r.safety_factors->gamma_M0;
    // F arrives already halved for eye bar 2. With F = 200000 N, a factor of 1.0, t = 20 and f_y =
    // 235 the term is 200000 / 9400 = 21.3 mm; with d0 = 51, a_min becomes 55.3 mm and c_min 38.3
    // mm. A zero thickness or strength drops the term and leaves the share of the hole.
    const double term = t * f_y > 0.0 ? F * gamma_M0 / (2.0 * t * f_y) : 0.0;
    const double c_min = term + d0 / 3.0, a_min = term + 2.0 * d0 / 3.0;
    // e1 and e2 run to the centre of the hole while the limits refer to its edge, so half the hole
    // diameter comes off. Both eye bars use the same pair of distances.
    const double a = r.e1_1 - 0.5 * d0, cc = r.e2 - 0.5 * d0;
    FILE* file = c.file;
    const char* pre = Print_Line_Prefix;
    if (file && c.detail >= 2) {
        if (eye_bar == 2)
            OLI_Printf(
                file,
                "%sMöglichkeit A:  Vorgabe von t = t╬\\2╬r = %.1lf mm, d╬\\0╬r = %.1lf mm, F╬\\Ed╬r/2 = %.1lf kN\n"_cp,
                pre, t, d0, F * 0.001);
        else
            OLI_Printf(
                file,
                "%sMöglichkeit A:  Vorgabe von t = t╬\\1╬r = %.1lf mm, d╬\\0╬r = %.1lf mm, F╬\\Ed╬r = %.2lf kN\n"_cp,
                pre, t, d0, F * 0.001);
    }
    if (file && c.detail >= 1) {
        OLI_Printf(
            file,
            "%sMinimaler Randabstand in Kraftrichtung a╬\\min╬r = (F╬\\Ed╬r%s└╬\\M0╬r)/(2%st%sf╬\\y╬r) + 2/3%sd╬\\0╬r = %.1lf mm\n"_cp,
            pre, Times_Sign, Times_Sign, Times_Sign, Times_Sign, a_min);
        OLI_Printf(
            file,
            "%sMinimaler Randabstand quer zur Kraftrichtung c╬\\min╬r = (F╬\\Ed╬r%s└╬\\M0╬r)/(2%st%sf╬\\y╬r) + d╬\\0╬r/3 = %.1lf mm\n"_cp,
            pre, Times_Sign, Times_Sign, Times_Sign, c_min);
    }
    // The printed relation sign compares single-precision values, while the verdict uses doubles
    // and grants 0.001 mm. A distance short of its minimum by 0.0005 mm therefore still passes.
    Geometry_Line_Times(c, "%sa = e╬\\1╬r-0.5%sd╬\\0╬r = %.1lf mm  %s  a╬\\min╬r = %.1lf mm"_cp, a,
                        Relation_Sign_Ge(float(a), float(a_min)), a_min, a_min <= a + 0.001);
    Geometry_Line_Times(c, "%sc = e╬\\2╬r-0.5%sd╬\\0╬r = %.1lf mm  %s  c╬\\min╬r = %.1lf mm"_cp, cc,
                        Relation_Sign_Ge(float(cc), float(c_min)), c_min, c_min <= cc + 0.001);
}

// A distance of possibility B against its minimum: within 0.01 mm of it the
// minimum itself, which fails; it passes from the minimum + 0.01 mm on.
void Distance_Line(Bolted_Check& c, Geometry_Format format, double value, double minimum) {
    // The deduction of 1e-9 absorbs rounding at the boundary. For a minimum of 81.6 mm, 81.61 lies
    // outside the band and passes, while 81.605 is replaced by 81.6 and fails.
    constexpr double kTol = 0.01 - 1e-9;
    // Replacing the value makes the printed number and relation sign agree with the limit; value
    // is a copy, so the record keeps its own distance.
    if (std::fabs(value - minimum) < kTol) value = minimum;
    Geometry_Line(c, format, value, Relation_Sign_Ge(float(value), float(minimum)), minimum,
                  value > minimum + kTol);
}

// Possibility B of Table 3.9: geometry given.
void Geometry_Type_B(Bolted_Check& c, int eye_bar, double F, double t, double f_y) {
    const Bolted_Connection& r = c.r;
    const double d0 = r.bolt.d0, gamma_M0 = r.safety_factors->gamma_M0;
    FILE* file = c.file;
    const char* pre = Print_Line_Prefix;
    const bool second = eye_bar == 2;
    if (file && c.detail >= 2)
        OLI_Printf(file, "%sMöglichkeit B:  Vorgabe der Geometrie und F╬\\Ed╬r%s = %.1lf kN\n"_cp,
                   pre, second ? "/2" : "", F * 0.001);

    // With F = 200000 N, a factor of 1.0 and f_y = 235, t_min is 0.7 * 29.17 = 20.4 mm, so a 20 mm
    // plate fails. A zero strength gives 0, which any plate thickness from 0 upwards meets.
    const double t_min = f_y > 0.0 ? 0.7 * std::sqrt(F * gamma_M0 / f_y) : 0.0;
    if (file && c.detail >= 1)
        OLI_Printf(
            file,
            "%sMinimale Blechdicke t╬\\min╬r = 0.7%s(F╬\\Ed╬r%s└╬\\M0╬r/f╬\\y╬r)╬/1/2╬r = %.1lf mm\n"_cp,
            pre, Times_Sign, Times_Sign, t_min);
    Geometry_Line(c, "%st = %.1lf mm  %s  t╬\\min╬r = %.1lf mm"_cp, t,
                  Relation_Sign_Ge(float(t), float(t_min)), t_min, t_min <= t + 0.001);

    // Eye bar 2 counts with twice its thickness. For t = 20 mm the limit is 50 mm at eye bar 1 and
    // 100 mm at eye bar 2, so a 51 mm hole fails the first and passes the second.
    const double d0_max = second ? 2.5 * 2.0 * t : 2.5 * t;
    if (file && c.detail >= 1) {
        if (second)
            OLI_Printf(file, "%sMaximaler Lochdurchmesser d╬\\0,max╬r = 2.5%s2%st = %.1lf mm\n"_cp,
                       pre, Times_Sign, Times_Sign, d0_max);
        else
            OLI_Printf(file, "%sMaximaler Lochdurchmesser d╬\\0,max╬r = 2.5%st = %.1lf mm\n"_cp,
                       pre, Times_Sign, d0_max);
    }
    // This is the one upper limit among the geometric comparisons, so sign and tolerance are
    // turned round.
    Geometry_Line(c, "%sd╬\\0╬r = %.1lf mm  %s  d╬\\0,max╬r = %.1lf mm"_cp, d0,
                  Relation_Sign_Le(float(d0), float(d0_max)), d0_max, d0 <= d0_max + 0.001);

    // The distances belong to eye bar 1, to eye bar 2 only when eye bar 1
    // is not checked.
    if (second && Checked(r, 1)) {
        // e1 and e2 are stored once for both eye bars, so a second pass would compare the same
        // numbers and print the same lines again.
        if (file) OLI_Printf(file, "%sKontrolle der Abstände s. Augenstab 1\n"_cp, pre);
        return;
    }
    const double e1 = r.e1_1, e2 = r.e2;
    // For d0 = 51 mm the minima are 81.6, 38.25, 15.3 and 63.75 mm. The second and the last
    // describe the same bound, because e2 = 63.75 less half the hole, 25.5, is exactly 38.25.
    const double min_e1 = 1.6 * d0, min_c = 0.75 * d0, min_diff = 0.3 * d0, min_e2 = 0.5 * 2.5 * d0;
    if (file && c.detail >= 1) {
        OLI_Printf(file, "%sMinimale Abstände:\n"_cp, pre);
        OLI_Printf(file, "%smin e╬\\1╬r = 1.6%sd╬\\0╬r = %.1lf mm, "_cp, pre, Times_Sign, min_e1);
        OLI_Printf(file, "min c = 0.75%sd╬\\0╬r = %.1lf mm, "_cp, Times_Sign, min_c);
        OLI_Printf(file, "%s  min (e╬\\1╬r-e╬\\2╬r) = 0.3%sd╬\\0╬r = %.1lf mm, "_cp, pre,
                   Times_Sign, min_diff);
        OLI_Printf(file, "min e╬\\2╬r = 0.5%s2.5%sd╬\\0╬r = %.1lf mm\n"_cp, Times_Sign, Times_Sign,
                   min_e2);
    }
    Distance_Line(c, "%se╬\\1╬r = %.1lf mm  %s  min e╬\\1╬r = %.1lf mm"_cp, e1, min_e1);
    Distance_Line(c, "%sc = e╬\\2╬r-d╬\\0╬r/2 = %.1lf mm  %s  min c = %.1lf mm"_cp, e2 - d0 / 2.0,
                  min_c);
    Distance_Line(c, "%se╬\\1╬r-e╬\\2╬r = %.1lf mm  %s  min (e╬\\1╬r-e╬\\2╬r) = %.1lf mm"_cp,
                  e1 - e2, min_diff);
    Distance_Line(c, "%se╬\\2╬r = %.1lf mm  %s  min e╬\\2╬r = %.1lf mm"_cp, e2, min_e2);
}

// 1. Geometric requirements of the eye bars (Table 3.9).
void Geometry(Bolted_Check& c) {
    const Bolted_Connection& r = c.r;
    const int type = r.eye_bar_geometry;
    // Without forces the whole step is left out, even the limits that depend on d0 alone. A
    // geometry type other than 1 or 2 means that no requirement was chosen.
    if (!c.forces || (type != 1 && type != 2) || !(Checked(r, 1) || Checked(r, 2))) return;
    Indent_Scope indent;
    Heading(c, indent, "Geometrische Anforderungen\n");
    for (int eye_bar = 1; eye_bar <= 2; ++eye_bar) {
        if (!Checked(r, eye_bar)) continue;
        // Declared inside the loop so that each eye bar has a scope of its own and the second name
        // is not placed under the indentation of the first.
        Indent_Scope name_indent;
        if (eye_bar == 1)
            Eye_Bar_Name(c, name_indent, "╬_Augenstab 1"_cp);
        else
            Eye_Bar_Name(c, name_indent, "╬_Augenstab 2╬r"_cp,
                         c.detail == 1 ? "  ╬S(mit F╬\\Ed╬r╬S/2)"_cp : "");
        const Plate& plate = Eye_Bar(r, eye_bar);
        // Eye bar 2 is verified with half the force: a joint loaded with 200 kN gives it 100 kN.
        const double F = eye_bar == 2 ? 0.5 * r.f_v_ed : r.f_v_ed;
        if (type == 1)
            Geometry_Type_A(c, eye_bar, F, plate.t, plate.material.f_y);
        else
            Geometry_Type_B(c, eye_bar, F, plate.t, plate.material.f_y);
    }
}

// Shear factor of the pin: half the force per shear plane, the full force
// for a bolt through a separation layer.
double Shear_Share(const Bolted_Connection& r) {
    return (r.flags & kBC_Pin_Through_Layer) ? 1.0 : 0.5;
}

// 2. Shear of the pin.
void Shear(Bolted_Check& c) {
    Bolted_Connection& r = c.r;
    if (r.flags & kBC_Pin_No_Shear) return;
    Indent_Scope indent;
    Heading(c, indent, "Abscheren\n");
    // Must run before the comparison, since it supplies the results.f_v_rd read there and again in
    // Interactions.
    const int fault = Bolt_Shear_Resistance(&r, c.file, c.detail);
    const double k = Shear_Share(r);
    // The share is either 0.5 or 1.0, so the test against 0.9 just tells the two apart without
    // comparing doubles for equality. A force of 300 kN on a pin is compared as 150 kN and printed
    // with "/2".
    Utilisation_Check(c, kPin_Shear_Row, k * r.f_v_ed, r.results.f_v_rd, fault,
                      k < 0.9 ? "/2" : "");
}

// Serviceability of a replaceable pin at one eye bar (3.13.2); true when a
// check failed or a stress could not be determined.
bool Bearing_SLS(Bolted_Check& c, int eye_bar) {
    Bolted_Connection& r = c.r;
    FILE* file = c.file;
    const char* pre = Print_Line_Prefix;
    const int i = eye_bar == 2 ? 1 : 0;
    const double share = eye_bar == 2 ? 0.5 : 1.0;
    bool failed = false;
    // a. Bearing resistance.
    const int fault = Pin_Bearing_Resistance_SLS(&r, file, c.detail, eye_bar);
    const double F_b = eye_bar == 2 ? r.results.f_b_rd_ser_2 : r.results.f_b_rd_ser_1;
    const Rule_Result a =
        Utilisation_Check(c, kPin_Bearing_SLS_Row[i], share * r.f_v_ed_ser, F_b, fault);
    // A load-free run yields kRule_No_Forces, which would hide a negative resistance; the fault
    // code is therefore added for that case.
    failed = a == kRule_Failed || a == kRule_Fault || (a == kRule_No_Forces && fault);
    // b. Contact bearing stress.
    bool stress_known = true;
    // The contact stress depends on the load, so it is determined only when forces exist. The &&
    // keeps the function from being called otherwise.
    if (c.forces && Pin_Contact_Bearing_Stress(&r, file, c.detail, eye_bar)) {
        stress_known = false;
        failed = true;
        if (file)
            OLI_Printf(file, "%s╬HFehler╬r: ╠╬\\h,Ed╬r < 0 %s\n"_cp, pre,
                       Markup_Error_Exclamation());
    }
    // c. Allowable contact stress.
    const int f_fault = Pin_Allowable_Bearing_Stress(&r, file, c.detail, eye_bar);
    const double f_h = eye_bar == 2 ? r.results.f_h_rd_2 : r.results.f_h_rd_1;
    const double sigma = eye_bar == 2 ? r.results.sigma_h_ed_2 : r.results.sigma_h_ed_1;
    // With forces the comparison waits for a known stress, so the -1 marker cannot turn into a
    // favourable negative utilisation. Without forces it is still called, because the allowable
    // stress needs no load.
    if (!c.forces || stress_known) {
        const Rule_Result s = Utilisation_Check(c, kContact_Stress_Row, sigma, f_h, f_fault);
        failed = failed || s == kRule_Failed || s == kRule_Fault;
    }
    return failed;
}

// 3. Bearing of the eye bars and the pin.
void Bearing(Bolted_Check& c) {
    Bolted_Connection& r = c.r;
    if ((r.flags & kBC_Pin_No_Bearing) || !(Checked(r, 1) || Checked(r, 2))) return;
    Indent_Scope indent;
    Heading(c, indent, "Lochleibung\n");
    for (int eye_bar = 1; eye_bar <= 2; ++eye_bar) {
        if (!Checked(r, eye_bar)) continue;
        Indent_Scope name_indent;
        const bool layer = r.flags & kBC_Pin_Through_Layer;
        Eye_Bar_Name(c, name_indent,
                     layer          ? "╬_Stirnblech und Schraube╬r"_cp
                     : eye_bar == 1 ? "╬_Augenstab 1 und Bolzen"_cp
                                    : "╬_Augenstab 2 und Bolzen╬r"_cp);
        const int i = eye_bar == 2 ? 1 : 0;
        // Stores the resistance in the field of this eye bar, from which the next line takes it.
        const int fault = Bolt_Bearing_Resistance(&r, c.file, c.detail, eye_bar);
        const double F_b = eye_bar == 2 ? r.results.f_b_rd_2 : r.results.f_b_rd_1;
        // The factor of 0.5 matches the "/2" in the text of row 1.
        const Rule_Result u = Utilisation_Check(c, kPin_Bearing_Row[i],
                                                (eye_bar == 2 ? 0.5 : 1.0) * r.f_v_ed, F_b, fault);
        bool failed = u == kRule_Failed || u == kRule_Fault || (u == kRule_No_Forces && fault);
        // The condition does not look at failed, so the serviceability checks of a replaceable pin
        // run and print even after the ultimate check has failed. For other pins Bearing_SLS is
        // not entered.
        if (r.bolt.pin_replaceable && Bearing_SLS(c, eye_bar)) failed = true;
        if (failed) r.outcome |= kBC_Bearing_Failed;
    }
}

// 4. Bending of the pin (Table 3.10); moments in N mm.
void Bending(Bolted_Check& c) {
    Bolted_Connection& r = c.r;
    FILE* file = c.file;
    const int detail = c.detail;
    const char* pre = Print_Line_Prefix;
    const char* colon = detail >= 2 ? ": " : "";
    Indent_Scope indent;
    Heading(c, indent, "Biegung\n");

    // A given moment is used as it stands in m_ed; the lever arm then plays no part in this step.
    const bool moment_given = r.flags & kBC_Pin_Moment_Given;
    const double t1 = r.plate1.t, t2 = r.plate2.t, gap = r.eye_bar_gap;
    // Both moments use this arm. With t1 = 20, t2 = 10 and a gap of 1 mm it is (20 + 4 + 20) / 8 =
    // 5.5 mm, and 200000 N produce 1100000 N mm, printed as 1.10 kNm.
    const double lever = (t1 + 4.0 * gap + 2.0 * t2) / 8.0;
    if (!moment_given && c.forces && lever > 0.001) {
        // Stored in the record and not in a local variable, because Interactions reads m_ed later.
        // Without forces or with an arm near zero the previous value remains.
        r.m_ed = r.f_v_ed * lever;
        if (file && detail >= 1) {
            OLI_Printf(
                file,
                "%sBiegemoment%s M╬\\Ed╬r = F╬\\Ed╬r %s (t╬\\1╬r+4%sút+2%st╬\\2╬r)/8 = %.2lf kNm"_cp,
                pre, colon, Times_Sign, Times_Sign, Times_Sign, r.m_ed * 1e-6);
            if (detail >= 2)
                OLI_Printf(file, ", t╬\\1╬r = %.1lf mm, t╬\\2╬r = %.1lf mm, út = %.1lf mm"_cp, t1,
                           t2, gap);
            OLI_Printf(file, "\n");
        }
    }

    const double d = r.bolt.pin_diameter, f_yp = F_yp(r);
    // The factor 16/(3 pi), about 1.70, leads from the elastic modulus of a circle to the plastic
    // one, d³/6. For d = 50 mm they are 12272 and 20833 mm³, printed as 12.27 and 20.83 cm³.
    const double W_el = kPi * d * d * d / 32.0, W_pl = 16.0 / (3.0 * kPi) * W_el;
    const double gamma_M0 = r.safety_factors->gamma_M0;
    const bool bolt = r.flags & kBC_Pin_Through_Layer;
    // Bolts of 10.9 (HV) bend with their elastic modulus only.
    const bool hv = bolt && r.bolt.derived_grade == 6;
    // A pin takes 1.5 times its elastic moment, a bolt through a layer 0.9 times its plastic or,
    // for 10.9, elastic moment. A pin with d = 50 and f_yp = 355 reaches 1.5 * 355 * 12272 = 6.53
    // kNm before the partial factor. The grade has no effect on a pin, as hv requires the layer
    // flag.
    const double M_rk = !bolt ? 1.5 * f_yp * W_el : hv ? 0.9 * f_yp * W_el : 0.9 * f_yp * W_pl;
    // A partial factor near zero gives a resistance of 0, and Interactions then leaves out the
    // combination with bending.
    r.results.m_rd = gamma_M0 < 0.001 ? 0.0 : M_rk / gamma_M0;
    if (file && detail >= 2) {
        if (hv)
            OLI_Printf(
                file,
                "%s╬SBei Schrauben der Festigkeitsklasse 10.9 (HV) wird der Biegewiderstand mit dem elastischen Widerstandsmoment berechnet.\n"_cp,
                pre);
        OLI_Printf(file, "%sWiderstandsmoment %s%s W╬\\el╬r = ╔%sd·/32 = %.2lf cm·"_cp, pre,
                   bolt ? "der Schraube" : "des Bolzens", ": ", Times_Sign, W_el * 0.001);
        if (bolt && !hv)
            OLI_Printf(file, ",  W╬\\pl╬r = W╬\\el╬r%s16/(3%s╔) = %.2lf cm·\n"_cp, Times_Sign,
                       Times_Sign, W_pl * 0.001);
        OLI_Printf(file, "\n");
    }
    if (file && detail >= 1) {
        using Formula = Printf_Format<const char*, const char*, const char*, const char*>;
        // The three formulas share one type and one list of arguments, so a new variant must take
        // the same four strings in the same order.
        OLI_Printf(
            file,
            !bolt
                ? Formula("%sBiegewiderstand%s M╬\\Rd╬r = (1.5%sf╬\\yp╬r%sW╬\\el╬r) / └╬\\M0╬r"_cp)
            : hv
                ? Formula("%sBiegewiderstand%s M╬\\Rd╬r = (0.9%sf╬\\yp╬r%sW╬\\el╬r) / └╬\\M0╬r"_cp)
                : Formula("%sBiegewiderstand%s M╬\\Rd╬r = (0.9%sf╬\\yp╬r%sW╬\\pl╬r) / └╬\\M0╬r"_cp),
            pre, colon, Times_Sign, Times_Sign);
        OLI_Printf(file, " = %.3lf kNm", r.results.m_rd * 1e-6);
        if (detail >= 2) OLI_Printf(file, ",  f╬\\yp╬r = %.1lf N/mm²"_cp, f_yp);
        OLI_Printf(file, "\n");
    }
    // The fault argument is 0 because the resistance is calculated in place and no function
    // reports a fault code for it.
    Utilisation_Check(c, kBending_Row, r.m_ed, r.results.m_rd, 0);

    // 5. Serviceability of a replaceable pin.
    if (!r.bolt.pin_replaceable || moment_given) return;
    if (c.forces && lever > 0.001) {
        r.m_ed_ser = r.f_v_ed_ser * lever;
        if (file && detail >= 1)
            OLI_Printf(
                file,
                "%sBiegemoment im GZG%s M╬\\Ed,ser╬r = F╬\\Ed,ser╬r %s (t╬\\1╬r+4%sút+2%st╬\\2╬r)/8 = %.2lf kNm\n"_cp,
                pre, colon, Times_Sign, Times_Sign, Times_Sign, r.m_ed_ser * 1e-6);
    }
    const double gamma = Gamma_M6_Ser(r);
    // Based on the elastic modulus with 0.8 in place of 1.5: d = 50, f_yp = 355 and a factor of
    // 1.0 give 3.49 kNm.
    r.results.m_rd_ser = gamma < 0.001 ? 0.0 : 0.8 * f_yp * W_el / gamma;
    if (file && detail >= 2)
        OLI_Printf(file, "%sWiderstandsmoment des Bolzens%s W╬\\el╬r = ╔%sd·/32 = %.2lf cm·\n"_cp,
                   pre, ": ", Times_Sign, W_el * 0.001);
    if (file && detail >= 1) {
        OLI_Printf(
            file,
            "%sBiegewiderstand im GZG%s M╬\\Rd,ser╬r = (0.8%sf╬\\yp╬r%sW╬\\el╬r) / └╬\\M6,ser╬r = %.3lf kNm"_cp,
            pre, colon, Times_Sign, Times_Sign, r.results.m_rd_ser * 1e-6);
        if (detail >= 2) OLI_Printf(file, ",  f╬\\yp╬r = %.1lf N/mm²"_cp, f_yp);
        OLI_Printf(file, "\n");
    }
    Utilisation_Check(c, kBending_SLS_Row, r.m_ed_ser, r.results.m_rd_ser, 0);
}

// 5. Tension of the pin.
void Tension(Bolted_Check& c) {
    Bolted_Connection& r = c.r;
    // Tension up to 0.1 N counts as none. The step then determines no tension resistance, and the
    // second interaction depends on that value.
    if (r.f_t_ed <= 0.1) return;
    Indent_Scope indent;
    Heading(c, indent, "Zug\n");
    // At detail 0 the file is withheld but the call is still made, because the comparison and
    // Interactions need results.f_t_rd.
    const int fault = Print_Bolt_Tension_Resistance(&r, c.detail >= 1 ? c.file : nullptr, c.detail);
    Utilisation_Check(c, kPin_Tension_Row, r.f_t_ed, r.results.f_t_rd, fault);
}

// 7. and 8. Interactions of shear with bending and with tension.
void Interactions(Bolted_Check& c) {
    Bolted_Connection& r = c.r;
    FILE* file = c.file;
    const char* pre = Print_Line_Prefix;
    const double F_v = r.results.f_v_rd;
    // Both interactions divide by the shear resistance, so neither is carried out when it is
    // missing.
    if (F_v <= 0.001) return;
    bool failed = false;
    if (r.results.m_rd > 0.001) {
        // The shear part takes the same share of the force as Shear did, so that both use one
        // utilisation. Parts of 0.6 and 0.8 give 0.36 + 0.64 = 1.0, which just passes.
        const double v = Shear_Share(r) * r.f_v_ed / F_v, m = r.m_ed / r.results.m_rd;
        double U = v * v + m * m;
        // Stored before the rounding below, so the record keeps a value such as 1.0005 although
        // the verdict treats it as 1.
        r.results.u_shear_bending = U;
        Indent_Scope indent;
        if (file) {
            OLI_Printf(file, "%s╬HKombination von Abscheren"_cp, pre);
            OLI_Printf(file, " und Biegung\n");
            if (c.detail >= 2) indent.Add(file);
        }
        if (U < -0.001) {
            if (file)
                OLI_Printf(file, "%s╬HFehler╬r: Ausnutzung U < 0 %s\n"_cp, pre,
                           Markup_Error_Exclamation());
            r.results.u_max = -1.0;
            failed = true;
        } else {
            // Absorbs small excesses: 1.0005 becomes 1 and passes, while 1.002 stays and fails.
            if (U > 1.0 && U < 1.001) U = 1.0;
            const bool passed = U <= 1.0;
            if (file) OLI_Printf(file, "%s(F╬\\v,Ed╬r/F╬\\v,Rd╬r)² + (M╬\\Ed╬r/M╬\\Rd╬r)²"_cp, pre);
            Interaction_Verdict(c, U, passed);
            failed = !passed;
        }
    }
    // Follows its own condition, so it can run where the bending combination was left out. With
    // 200 of 400 kN in shear and 100 of 200 kN in tension, U is 0.5 + 100 / 280 = 0.857.
    if (r.results.f_t_rd > 0.001) {
        // EN 1993-1-8 Table 3.4 with the whole force on one shear plane;
        // up to 1.01 taken as 1.
        double U = r.f_v_ed / F_v + r.f_t_ed / (1.4 * r.results.f_t_rd);
        if (U > 1.0 && U < 1.01) U = 1.0;
        const bool passed = U <= 1.0;
        Indent_Scope indent;
        if (file) {
            OLI_Printf(file, "%s╬HKombination von Abscheren"_cp, pre);
            OLI_Printf(file, " und Zug\n");
            if (c.detail >= 2) indent.Add(file);
            OLI_Printf(file, "%s", pre);
            OLI_Printf(file, "F╬\\v,Ed╬r/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4%sF╬\\t,Rd╬r)"_cp, Times_Sign);
        }
        Interaction_Verdict(c, U, passed);
        failed = failed || !passed;
    }
    // One failed combination is enough. The general failure bit is used here, not the bits of the
    // single steps.
    if (failed) r.outcome |= kBC_Failed;
}

}  // namespace

// Keep this order: Shear, Bending and Tension fill the resistances and the moment that
// Interactions combines. A failed step does not stop the sequence, so the outcome can collect
// several bits.
void Check_Pin_Connection(Bolted_Check& c) {
    Geometry(c);
    Shear(c);
    Bearing(c);
    Bending(c);
    Tension(c);
    // Without forces the steps above still determine resistances, but there is no utilisation to
    // combine.
    if (!c.forces) return;
    Interactions(c);
}
