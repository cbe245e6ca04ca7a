/*
 * Works out the plates, clear lengths and heights of a steel joint from its Joint_Connection,
 * filling many plate sizes left below 0.1 from the profiles. The Joint_Get_Side_Plate functions
 * either take the tension or head plate or go through Stiffener to the beam's or the column's own
 * plate; the two routes call each other, and the calls end because the inner one passes 0 for w.
 * The clear lengths ask these functions for plate thicknesses, and a web plate takes its missing
 * length from Column_Web_Plate_Span or from the clear length. Nothing is kept between calls:
 * results leave by return value or pointer.
 */
#include "components/joint_model/joint_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundation/constants.h"
#include "platform/cp850.h"
#include "platform/printf_format.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

constexpr double kSqrt2 = 1.4142135623730951;

// Decides whether a size counts as entered. Anything below 0.1, so also zero or a negative value,
// makes the callers derive the size from a profile instead.
bool Given(double x) {
    return x >= 0.1;
}

// Beam splices and frame corners of variant 3 leave the plate functions early with nothing
// present, and their clear length is 0.
bool Has_No_Side_Plates(const Joint_Connection& c) {
    return c.joint_type == kJoint_Beam_Splice ||
           (c.joint_type == kJoint_Frame_Corner && c.variant == 3);
}

bool Corner_Or_T(const Joint_Connection& c) {
    return c.joint_type == kJoint_Frame_Corner || c.joint_type == kJoint_T_Joint;
}

// Each output is optional: Plate_Thickness, for one, passes null for all three because it wants
// only the plate.
void Set_Outs(double* cope, double* a_f, double* a_w, double vc, double vf, double vw) {
    if (cope) *cope = vc;
    if (a_f) *a_f = vf;
    if (a_w) *a_w = vw;
}

double Clear_Depth(const Steel_Profile& p) {
    return p.d1 - (p.d4 + p.d6);
}

double Tan_Deg_If(bool on, double deg) {
    return on ? std::tan(deg * kRadians_Per_Degree) : 0.0;
}

// The stiffener decision; halve: the welded tension plate of a frame corner
// of variant 1 is returned as one outstand.
void Stiffener(const Joint_Connection& c, int side, int w, int* present, double* cope, double* a_f,
               double* a_w, Plate* plate, bool halve) {
    // Only cope and a_w are cleared here; present is not touched before a branch below sets it, so
    // a caller must give it a starting value.
    if (cope) *cope = 0.0;
    if (a_w) *a_w = 0.0;
    if (Has_No_Side_Plates(c)) return;
    const Joint_Side& s = Joint_Side_Of(c, side);
    // In variant 2 of a corner or T-joint the stiffener belongs to the beam, so the missing sizes
    // come from the beam: b from its profile, l from its face profile.
    if (Corner_Or_T(c) && c.variant == 2) {
        const Beam_Member& b = s.beam;
        *present = b.stiffeners;
        Plate_Copy(&b.stiffener_plate, plate);
        if (!Given(plate->b)) plate->b = Half_Remaining_Width(&b.profile);
        if (!Given(plate->l)) plate->l = Clear_Depth(b.face_profile);
        Set_Outs(cope, a_f, a_w, b.stiffener_cope, b.stiffener_weld_flange, b.stiffener_weld_web);
        return;
    }
    if (c.joint_type == kJoint_Frame_Corner && s.connection_kind == kConnection_Welded &&
        c.variant == 1 && w) {
        // Passing 0 for w makes Joint_Get_Side_Plate_Impl take its tension plate branch, which
        // does not come back here.
        Joint_Get_Side_Plate_Impl(&c, side, 0, present, cope, a_f, a_w, plate);
        // Turns the full tension plate into one outstand beside the web: b = 200 with d2 = 10
        // gives 95. Joint_Get_Side_Plate_Ext skips this step and hands out the full 200.
        if (halve) plate->b = (plate->b - c.column.profile.d2) / 2.0;
        return;
    }
    // An effective head plate stands in for the column stiffener when w is set. With w = 0 the
    // column's own plate is returned below.
    if (w && c.head_plate_effective) {
        Joint_Get_Side_Plate_Impl(&c, side, 0, present, cope, a_f, a_w, plate);
        return;
    }
    const Column_Member& col = c.column;
    *present = col.stiffeners;
    Plate_Copy(&col.stiffener_plate, plate);
    if (!Given(plate->b)) plate->b = Half_Remaining_Width(&col.profile);
    if (!Given(plate->l)) plate->l = Clear_Depth(col.profile);
    Set_Outs(cope, a_f, a_w, col.stiffener_cope, col.stiffener_weld_flange, col.stiffener_weld_web);
}

// Weld leg of a web plate's weld: sqrt(2) a_s when the throat fits the plate.
double Web_Plate_Leg(double a_s, double t_s, double t_w) {
    // An unset plate thickness falls back on t_w. With t_s = 0, t_w = 8 and a_s = 4 the leg is
    // 5.66; with a_s = 8 the throat exceeds 7.999 and the leg is 0.
    const double t = Given(t_s) ? t_s : t_w;
    return (a_s >= 0.001 && a_s <= t - 0.001) ? kSqrt2 * a_s : 0.0;
}

double Plate_Thickness(const Joint_Connection& c, int side, int w, bool stiffener) {
    // Starts at 0 because Joint_Get_Side_Plate_Variant can return without setting it. A plate that
    // is not present counts with thickness 0, whatever its t holds.
    int present = 0;
    Plate p;
    if (stiffener)
        Joint_Get_Side_Plate_Variant(&c, side, w, &present, nullptr, nullptr, nullptr, &p);
    else
        Joint_Get_Side_Plate_Impl(&c, side, w, &present, nullptr, nullptr, nullptr, &p);
    return present ? p.t : 0.0;
}

// Returns radians. A T-joint takes its slope from the level offset between its two beams, other
// joints from the beam's own angle, and that only if the beam is marked inclined.
double Side_Angle(const Joint_Connection& c, int side, int w) {
    if (c.joint_type == kJoint_T_Joint) return Joint_Inclination_Angle(&c, w);
    const Beam_Member& b = Joint_Side_Of(c, side).beam;
    return b.inclined ? b.beam_angle * kRadians_Per_Degree : 0.0;
}

// Works out the free length for the column web plate, by stiffener spacing if the column has
// stiffeners and by beam depth otherwise. The result can turn negative when the deductions exceed
// the spacing; Joint_Side_Clear_Length cuts it off at 0.
double Column_Clear_Length(const Joint_Connection& c, int side, int w) {
    const Column_Member& col = c.column;
    if (col.web_plate_count < 1) return 0.0;
    const Steel_Profile& pc = col.profile;
    const Joint_Side& s = Joint_Side_Of(c, side);
    const double leg = Web_Plate_Leg(col.web_plate_weld, col.web_plate.t, pc.d2);
    const double h_w = pc.d1 - pc.d4 - pc.d6;
    const bool corner_v1_w = Corner_Or_T(c) && c.variant == 1 && w && col.stiffener_layout == 0;
    if (col.stiffeners > 0) {
        // Half the thickness, since the formulas below take stiffener_distance as running between
        // plate centres.
        const double h_s = Plate_Thickness(c, side, w, true) / 2.0;
        const double d_st = col.stiffener_distance;
        if (c.joint_type == kJoint_Beam_Column || corner_v1_w) {
            // Takes off a weld leg at both ends and half a plate at one or both. With d_st = 400,
            // leg = 5.66 and h_s = 5 this leaves 378.7, or 383.7 when has_tension_plate is set.
            double L = d_st - 2.0 * leg - h_s;
            if (!c.has_tension_plate) L -= h_s;
            return L;
        }
        const double phi = Side_Angle(c, side, w);
        const double cs = std::cos(phi), tn = std::tan(phi);
        double x = 0.0;
        if (!c.has_tension_plate) {
            x = h_s;
            // The far end is bounded by the head plate if there is one, so its half thickness
            // replaces that of the stiffener. A thickness of 0 keeps h_s.
            if (c.head_plate_effective) {
                const double t_k = Plate_Thickness(c, side, 0, false);
                if (t_k > 0.0) x = t_k / 2.0;
            }
        }
        // With layout 0 the near stiffener is treated as square to the column, so the slope costs
        // h_w / 2 * tan(phi); otherwise both ends are sloped and divide by cos(phi). At phi = 0
        // both formulas give the same length as the beam-to-column case above.
        if (col.stiffener_layout == 0)
            return d_st - leg / cs - x / cs - (h_w / 2.0 * tn + leg + h_s);
        return d_st - leg / cs - x / cs - (leg + h_s) / cs;
    }
    if (c.joint_type == kJoint_Frame_Corner && !(c.variant == 1 && w)) {
        const double phi = Side_Angle(c, side, w);
        const double cs = std::cos(phi), tn = std::tan(phi);
        // A sloped end plate shortens the length further by its thickness times tan(phi): 20 at 10
        // degrees takes off 3.53.
        const double y = (s.connection_kind == kConnection_End_Plate && c.variant == 1 && !w)
                             ? s.end_plate.t * tn
                             : 0.0;
        const double t_k = Plate_Thickness(c, side, 0, false);
        return s.beam.face_profile.d1 - h_w / 2.0 * tn - (leg / cs + y) - t_k / cs;
    }
    if (c.joint_side == kSide_Both) {
        const double v = c.beam_level_offset;
        // Depth of the envelope of both beams, with the left one shifted by v. Depths 300 left and
        // 400 right give 400 for v = 50, and 450 for v = -50, where the left beam starts 50 above
        // the right one.
        return std::max(c.left.beam.face_profile.d1 + v, c.right.beam.face_profile.d1) -
               std::min(v, 0.0);
    }
    return Joint_Side_Of(c, c.joint_side == kSide_Left ? 1 : 0).beam.face_profile.d1;
}

// Free length for the beam web plate. Unlike the column, a beam without stiffeners gets the plain
// stiffener_distance, with no weld deducted.
double Beam_Clear_Length(const Joint_Connection& c, int side) {
    const Joint_Side& s = Joint_Side_Of(c, side);
    const Beam_Member& b = s.beam;
    if (b.web_plate_count < 1) return 0.0;
    // Covers the welds at both ends at once, hence the factor 2: a throat of 4 takes off 11.31.
    const double leg = 2.0 * kSqrt2 * b.web_plate_weld;
    const double d_st = b.stiffener_distance;
    if (!b.stiffeners) return d_st;
    const double t_st = Plate_Thickness(c, side, 0, true);
    if (c.joint_type == kJoint_Frame_Corner && c.variant == 2) {
        if (s.connection_kind == kConnection_Welded) {
            // The two ends may have plates of different thickness here, so half of each is
            // deducted. An effective head plate sets the tension plate's share to 0.
            const double t_z = c.head_plate_effective ? 0.0 : Plate_Thickness(c, side, 0, false);
            return d_st - leg - (t_st + t_z) / 2.0;
        }
        if (b.inclined && b.has_haunch)
            return d_st * std::cos(b.beam_angle * kRadians_Per_Degree) - (t_st + leg);
    }
    return d_st - t_st - leg;
}

}  // namespace

const Joint_Side& Joint_Side_Of(const Joint_Connection& c, int side) {
    return side == kSide_Right ? c.right : c.left;
}

void Joint_Get_Side_Plate(const Joint_Connection* c, int side, int w, int* present, double* cope,
                          double* a_f, double* a_w, Plate* plate) {
    if (!present || !plate) return;
    Joint_Get_Side_Plate_Impl(c, side, w, present, cope, a_f, a_w, plate);
}

void Joint_Get_Side_Plate_Impl(const Joint_Connection* cp, int side, int w, int* present,
                               double* cope, double* a_f, double* a_w, Plate* plate) {
    if (!present || !plate) return;
    *present = 0;
    // All outputs are cleared before the first early return, so a null connection or a joint
    // without side plates yields an empty plate and zero welds.
    Set_Outs(cope, a_f, a_w, 0.0, 0.0, 0.0);
    Plate_Init(plate);
    if (!cp) return;
    const Joint_Connection& c = *cp;
    if (Has_No_Side_Plates(c)) return;
    if (c.joint_type == kJoint_T_Joint && c.variant == 2) return;
    const Joint_Side& s = Joint_Side_Of(c, side);
    const Steel_Profile& pc = c.column.profile;
    const bool welded = s.connection_kind == kConnection_Welded;
    // Variant 1 with w set is left out here, because there the column stiffener is wanted; the
    // next corner branch handles it.
    if (c.joint_type == kJoint_Frame_Corner && welded && (!w || c.variant != 1)) {
        Plate_Copy(&c.tension_plate, plate);
        *present = 1;
        // Variant 2 fills t and b from the column and takes l from the beam's face profile; the
        // other variants do the reverse. In both cases l is overwritten even if one was entered.
        if (c.variant == 2) {
            const Steel_Profile& f = s.beam.face_profile;
            if (!Given(plate->t)) plate->t = pc.d4;
            if (!Given(plate->b)) plate->b = pc.d3;
            plate->l = f.d1 - f.d4;
        } else {
            const Steel_Profile& pb = s.beam.profile;
            if (!Given(plate->t)) plate->t = pb.d4;
            if (!Given(plate->b)) plate->b = pb.d3;
            plate->l = pc.d1 - pc.d4;
        }
        Set_Outs(cope, a_f, a_w, 0.0, c.plate_weld_flange, c.plate_weld_web);
        return;
    }
    if (c.joint_type == kJoint_Frame_Corner && welded) {  // variant 1, w set
        // The 0 for w matters: passing w on would make Stiffener return the halved tension plate
        // instead of the column's stiffener.
        Joint_Get_Side_Plate_Variant(cp, side, 0, present, cope, a_f, a_w, plate);
        return;
    }
    if (c.joint_type == kJoint_Frame_Corner && c.variant == 2) {  // bolted side
        Joint_Get_Side_Plate_Variant(cp, side, 0, present, cope, a_f, a_w, plate);
        if (*present) {
            const Beam_Member& b = s.beam;
            // Goes from one outstand back to the full width across the web. With d3 = 200, d5 =
            // 180 and d2 = 10, Half_Remaining_Width gives 85, and 2 * 85 + 10 is 180 again. An
            // entered tension plate width suppresses this.
            if (!Given(c.tension_plate.b)) plate->b = 2.0 * plate->b + b.profile.d2;
            plate->l = b.face_profile.d1 - b.face_profile.d4 - b.face_profile.d6;
        }
        return;
    }
    if (!w && c.head_plate_effective) {
        Plate_Copy(&c.tension_plate, plate);
        // Only the remaining data come from the tension plate record; the thickness is replaced by
        // head_plate_thickness without a check, and l by the column's clear depth.
        plate->t = c.head_plate_thickness;
        if (!Given(plate->b)) plate->b = pc.d5;
        plate->l = Clear_Depth(pc);
        *present = 1;
        Set_Outs(cope, a_f, a_w, 0.0, c.plate_weld_flange, c.plate_weld_web);
        return;
    }
    // With w = 0 Stiffener goes straight to the column's plate; a set w could bring back the head
    // plate instead.
    Joint_Get_Side_Plate_Variant(cp, side, 0, present, cope, a_f, a_w, plate);
    if (Corner_Or_T(c) && c.variant == 1) {
        const bool row_below_overhang = s.connection_kind == kConnection_End_Plate &&
                                        s.first_row_edge > s.end_plate_top - 0.001;
        const bool welded_t = welded && c.joint_type == kJoint_T_Joint;
        // The plate itself stays present with its sizes; only its cope and welds are reported as
        // 0.
        if (row_below_overhang || welded_t) Set_Outs(cope, a_f, a_w, 0.0, 0.0, 0.0);
    }
}

// Returns the stiffener with a welded tension plate reduced to one outstand. Unlike
// Joint_Get_Side_Plate_Ext it does not clear present first, so the caller must do so.
void Joint_Get_Side_Plate_Variant(const Joint_Connection* c, int side, int w, int* present,
                                  double* cope, double* a_f, double* a_w, Plate* plate) {
    if (!present || !plate) return;
    Plate_Init(plate);
    if (!c) return;
    Stiffener(*c, side, w, present, cope, a_f, a_w, plate, true);
}

void Joint_Get_Side_Plate_Ext(const Joint_Connection* c, int side, int w, int* present,
                              double* cope, double* a_f, double* a_w, Plate* plate) {
    if (!present || !plate) return;
    *present = 0;
    Set_Outs(cope, a_f, a_w, 0.0, 0.0, 0.0);
    Plate_Init(plate);
    if (!c) return;
    Stiffener(*c, side, w, present, cope, a_f, a_w, plate, false);
}

void Joint_Get_Side_Web_Plate(const Joint_Connection* cp, int side, int w, int* present,
                              double* /*unused_1*/, double* /*unused_2*/, Plate* plate,
                              int member) {
    if (!present || !plate) return;
    *present = 0;
    Plate_Init(plate);
    if (!cp) return;
    const Joint_Connection& c = *cp;
    if (Has_No_Side_Plates(c)) return;
    // In variant 2 of a corner or T-joint only the beam can have a web plate, in variant 1 only
    // the column; the other member reports none.
    if (Corner_Or_T(c) && c.variant == 2 && member == 0) return;
    if (Corner_Or_T(c) && c.variant == 1 && member == 1) return;
    if (member == 0) {
        const Column_Member& col = c.column;
        *present = col.web_plate_count;
        Plate_Copy(&col.web_plate, plate);
        if (!Given(plate->t)) plate->t = col.profile.d2;
        // The entered web_plate.t is passed rather than the filled plate->t, which comes to the
        // same, as the function itself falls back on d2 below 0.1.
        if (!Given(plate->b))
            plate->b = Web_Clear_Depth_In_Joint_Plane(&col.profile, col.web_plate_weld,
                                                      col.web_plate.t, 0.0);
        double top = 0.0, bottom = 0.0;
        // An entered length wins. Otherwise the reach over the effective web zones is used, and
        // only where that cannot be given, for example with column stiffeners, the clear length.
        if (!Given(plate->l))
            plate->l = Column_Web_Plate_Span(cp, &top, &bottom)
                           ? bottom - top
                           : Joint_Side_Clear_Length(cp, side, w, 0);
        return;
    }
    const Beam_Member& b = Joint_Side_Of(c, side).beam;
    *present = b.web_plate_count;
    Plate_Copy(&b.web_plate, plate);
    if (!Given(plate->t)) plate->t = b.profile.d2;
    if (!Given(plate->b)) {
        const bool corner_v2 = c.joint_type == kJoint_Frame_Corner && c.variant == 2;
        plate->b = Web_Clear_Depth_In_Joint_Plane(&b.profile, b.web_plate_weld, b.web_plate.t,
                                                  corner_v2 ? b.beam_angle : 0.0);
    }
    if (!Given(plate->l)) plate->l = Joint_Side_Clear_Length(cp, side, 0, 1);
}

// A negative offset lengthens the depth before halving, a positive one is ignored: a = 300 gives
// 170 for b = -40 and 150 for b = 40.
double Half_Depth_With_Offset(double a, double b) {
    return b < -0.1 ? (a - b) / 2.0 : a / 2.0;
}

double Half_Remaining_Width(const Steel_Profile* p) {
    if (!p) return 0.0;
    // The inner maximum takes off the part of d3 beyond d5 and ignores a d5 larger than d3. The
    // outer one keeps the result from going below 0.
    return std::max(0.0, (p->d3 - p->d2 - std::max(0.0, p->d3 - p->d5)) / 2.0);
}

// Returns the slope, in radians, that the level offset forces on a plate crossing the column: 20
// over a depth of 200 gives atan(0.1) = 0.0997. It is 0 for anything but a two-sided T-joint of
// variant 1 with w = 0, and for a column depth that is not positive.
double Joint_Inclination_Angle(const Joint_Connection* c, int w) {
    if (!c || c->joint_type != kJoint_T_Joint || c->variant != 1 || c->joint_side != kSide_Both ||
        w)
        return 0.0;
    double delta = c->beam_level_offset;
    // End plates move the beam's edge away from the column face, so an inclined beam meets the
    // column at another level. The left angle enters negated because that beam runs the other way.
    if (c->right.connection_kind == kConnection_End_Plate)
        delta -=
            c->right.end_plate.t * Tan_Deg_If(c->right.beam.inclined, c->right.beam.beam_angle);
    if (c->left.connection_kind == kConnection_End_Plate)
        delta -= c->left.end_plate.t * Tan_Deg_If(c->left.beam.inclined, -c->left.beam.beam_angle);
    const double h_c = c->column.profile.d1;
    return h_c > 0.0 ? std::atan(delta / h_c) : 0.0;
}

double Joint_Haunch_Offset(const Beam_Member* b, double x) {
    if (!b) return 0.0;
    const double h = b->profile.d1;
    if ((b->has_haunch && !b->haunch_both_flanges) || b->inclined) {
        const double ab = b->beam_angle * kRadians_Per_Degree,
                     av = b->haunch_angle * kRadians_Per_Degree;
        // Adds the haunch rise to the depth measured square to the beam slope, less half the
        // haunch flange. For length 500, angles 0 and 45 degrees, h = 300, x = 0 and flange 10
        // this is 500 + 300 - 7.07 = 792.93.
        return b->haunch_length * (std::tan(av) - std::tan(ab)) + (x + h) / std::cos(ab) -
               0.5 * b->haunch_flange_thickness / std::cos(av);
    }
    return h;
}

double Inclined_Section_Depth(const Beam_Member* b, int w) {
    if (!b) return 0.0;
    const double ab = b->beam_angle * kRadians_Per_Degree,
                 av = b->haunch_angle * kRadians_Per_Degree;
    const double z_s = b->profile.z_s;
    double z = b->inclined ? z_s / std::cos(ab) : z_s;
    if (b->has_haunch && !b->haunch_both_flanges && !w) {
        // The axis of the haunched part follows the mean of both angles, over a length shortened
        // at the kink. With angles 0 and 20 degrees, length 1000, d1 = 300 and z_s = 150 the lever
        // is 973.55 and z grows from 150 to 321.7.
        const double am = (av + ab) / 2.0;
        const double lever =
            b->haunch_length - (b->profile.d1 - z_s) * std::sin(am) / std::cos((av - ab) / 2.0);
        z += lever * (std::tan(am) - std::tan(ab));
    }
    return z;
}

double Section_Depth_In_Joint_Plane(const Beam_Member* b) {
    if (!b) return 0.0;
    const Steel_Profile& p = b->profile;
    double h = 0.0;
    switch (p.type) {
        case kType_Flat_Bar:
        case kType_I:
        case kType_H:
        case kType_DIL:
        case kType_S:
        case kType_T:
        case kType_W:
        case kType_Half_I:
            h = p.d1;
            break;
        case kType_Angle:
            h = p.d3;
            break;
        // Profile types not listed keep h = 0, so a caller gets a depth of 0 for them.
        default:
            break;
    }
    if (std::fabs(b->beam_angle) > 0.1) h /= std::cos(b->beam_angle * kRadians_Per_Degree);
    return h;
}

double Joint_Haunch_Height(double L_v, double alpha_b, double alpha_v, char* text,
                           std::size_t text_size) {
    // Without a real haunch the function returns 0 and leaves text as it was, so the caller must
    // not count on it being written.
    if (!(std::fabs(alpha_v - alpha_b) > 0.1 && L_v > 0.1)) return 0.0;
    const double h_v =
        L_v * (std::tan(alpha_v * kRadians_Per_Degree) - std::tan(alpha_b * kRadians_Per_Degree));
    if (text && text_size > 0)
        Checked_Snprintf(
            text, text_size,
            "Voutenhöhe im Anschluss h╬\\v╬r = L╬\\v╬r%s(tan(║╬\\v╬r) - tan(║╬\\b╬r)) = %.1lf mm"_cp,
            Times_Sign, h_v);
    return h_v;
}

// Reverse of Joint_Haunch_Height, with angles in degrees: length 1000, beam angle 5 and height
// 180.5 give 15 again. Too short a length or rise gives 0, not alpha.
double Haunch_Angle_From_Rise(double L, double alpha, double h) {
    if (L <= 0.1 || h <= 0.1) return 0.0;
    return std::atan(std::tan(alpha * kRadians_Per_Degree) + h / L) / kRadians_Per_Degree;
}

namespace {

double Side_System_Depth(const Joint_Connection& c, const Joint_Side& s, int sw, bool left) {
    const Beam_Member& b = s.beam;
    double z = Inclined_Section_Depth(&b, sw);
    const double ab = b.beam_angle, av = b.haunch_angle;
    if (b.has_haunch && b.haunch_both_flanges) {
        // Inclined_Section_Depth leaves out the haunch when both flanges are haunched, so its full
        // rise is added here and is not counted twice.
        if (std::fabs(av - ab) > 0.1 && b.haunch_length > 0.1)
            z += b.haunch_length *
                 (std::tan(av * kRadians_Per_Degree) - std::tan(ab * kRadians_Per_Degree));
        return z;
    }
    const double m = (ab + av) / 2.0 * kRadians_Per_Degree;
    // The depth is carried on along the mean slope through the end plate and up to the column
    // axis. That distance is z_s from the left face and d1 - z_s from the right. The limit is in
    // radians, as m is already converted.
    if (std::fabs(m) > 0.001) {
        const double tm = std::tan(m);
        if (s.connection_kind == kConnection_End_Plate) z += s.end_plate.t * tm;
        const Steel_Profile& pc = c.column.profile;
        z += (left ? pc.z_s : pc.d1 - pc.z_s) * tm;
    }
    return z;
}

}  // namespace

double Joint_Side_Height_Offset(const Joint_Connection* c) {
    if (!c || c->joint_side != kSide_Both) return 0.0;
    // For frame corners of variant 2 the set flag makes Inclined_Section_Depth drop its haunch
    // term.
    const int sw = (c->joint_type == kJoint_Frame_Corner && c->variant == 2) ? 1 : 0;
    const double z_r = Side_System_Depth(*c, c->right, sw, false);
    const double z_l = Side_System_Depth(*c, c->left, sw, true) + c->beam_level_offset;
    // Positive when the left depth plus beam_level_offset is the larger. Two equal beams with an
    // offset of 50 give 50.
    return z_l - z_r;
}

double Web_Clear_Depth_In_Joint_Plane(const Steel_Profile* p, double a, double t, double angle) {
    if (!p) return 0.0;
    double c_top = 0.0, c_bot = 0.0;
    Get_Profile_Corner_Legs(p, &c_top, &c_bot, nullptr);
    const double limit = t < 0.1 ? p->d2 : t;
    // A weld widens the corner only where its leg is larger than the profile's own. Corner legs of
    // 15 with a = 12 and t = 15 become 16.97 each; with d1 = 300 and d4 = d6 = 10 that leaves
    // 246.06.
    if (a >= 0.001 && a <= limit - 0.001) {
        c_top = std::max(c_top, kSqrt2 * a);
        c_bot = std::max(c_bot, kSqrt2 * a);
    }
    double d = p->d1 - (c_top + c_bot + p->d4 + p->d6);
    if (std::fabs(angle) > 0.01) d /= std::cos(angle * kRadians_Per_Degree);
    return d;
}

double Joint_Side_Clear_Length(const Joint_Connection* c, int side, int w, int member) {
    if (!c || Has_No_Side_Plates(*c)) return 0.0;
    const double L = member == 0 ? Column_Clear_Length(*c, side, w) : Beam_Clear_Length(*c, side);
    return std::max(0.0, L);
}

// For a welded column the root is the weld leg, and a full penetration weld adds none.
double Column_Web_Root_Size(const Steel_Profile& column) {
    if (column.rolled) return column.r;
    if (column.full_penetration_upper) return 0.0;
    return kSqrt2 * column.a_o;
}

// A plate on the column web must run through the effective widths of the
// web in tension and in compression, EN 1993-1-8 6.2.6.1(10) and Figure
// 6.5.  Of a welded beam both zones are its flanges' dispersions through the
// column flange, centred on each flange: b_eff = t_fb + 2 sqrt2 a_f + 5 (t_fc
// + s) (6.2.6.2(1) eq. 6.11 in compression, 6.2.6.3(3) eq. 6.16 in tension,
// the same width), so a hogging and a sagging moment ask the same reach: from
// t_f,top/2 - b_top/2 to h - t_f,bot/2 + b_bot/2, on the face profile.  Of a
// bolted beam the tension zone is the effective length of the column flange
// T-stub of the outermost row, which only the component method gives: the
// joint's computation states it into the record's derived reach, which then
// stands.  Two beams: the plate serves both, the reach is the envelope of
// the two.  A frame corner or T-joint whose column ends at the beam's top
// (the layout with a column web plate) cuts the upper zone at the column's
// end, which only the computation places: there only the derived reach.
int Column_Web_Plate_Span(const Joint_Connection* cp, double* top, double* bottom) {
    if (!cp) return 0;
    const Joint_Connection& c = *cp;
    const Column_Member& col = c.column;
    const bool corner = Corner_Or_T(c) && c.variant == 1;
    if ((c.joint_type != kJoint_Beam_Column && !corner) || col.web_plate_count < 1 ||
        col.stiffeners > 0)
        return 0;
    // A stored reach takes precedence for welded beams as well. A difference of 0.1 or less counts
    // as not computed.
    if (col.web_plate_reach_bottom - col.web_plate_reach_top > 0.1) {
        if (top) *top = col.web_plate_reach_top;
        if (bottom) *bottom = col.web_plate_reach_bottom;
        return 1;
    }
    if (corner) return 0;
    const double spread = 5.0 * (col.profile.d4 + Column_Web_Root_Size(col.profile));
    const auto zone = [&](double t_f, double a) { return t_f + 2.0 * kSqrt2 * a + spread; };
    double lo = 0.0, hi = 0.0;
    bool any = false;
    // Here u = 0 is the right beam and u = 1 the left one. Levels count downwards from the top of
    // the right beam, so only the left beam is shifted by the offset.
    for (int u = 0; u < 2; ++u) {
        if (c.joint_side != kSide_Both && c.joint_side != (u == 0 ? kSide_Right : kSide_Left))
            continue;
        const Joint_Side& s = Joint_Side_Of(c, u);
        // One beam that is not welded gives up the whole span, because an envelope over the other
        // beam alone would be too short.
        if (s.connection_kind != kConnection_Welded) return 0;
        const Steel_Profile& f = s.beam.face_profile;
        const double v = u == 1 ? c.beam_level_offset : 0.0;
        // For d4 = 10, a weld of 5 and a spread of 180 the zone is 204.14, so the plate starts at
        // -97.07, above the beam. With the same bottom flange and d1 = 300 it ends at 397.07.
        const double up = v + (f.d4 - zone(f.d4, s.weld_flange_top.a)) / 2.0;
        const double down = v + f.d1 - (f.d6 - zone(f.d6, s.weld_flange_bottom.a)) / 2.0;
        lo = any ? std::min(lo, up) : up;
        hi = any ? std::max(hi, down) : down;
        any = true;
    }
    if (!any || hi - lo < 0.1) return 0;
    if (top) *top = lo;
    if (bottom) *bottom = hi;
    return 1;
}

// Tells whether the web plate length must wait for the component method. The first tests follow
// those of Column_Web_Plate_Span; an entered length, the method switched off or component_scope 2
// also rule it out. It does not look at whether a reach is already stored.
int Column_Web_Plate_Reach_Needs_Computation(const Joint_Record* j) {
    if (!j) return 0;
    const Joint_Connection& c = j->connection;
    const Column_Member& col = c.column;
    const bool corner = Corner_Or_T(c) && c.variant == 1;
    if ((c.joint_type != kJoint_Beam_Column && !corner) || col.web_plate_count < 1 ||
        col.stiffeners > 0 || col.web_plate.l >= 0.1 || !j->component_method ||
        j->component_scope == 2)
        return 0;
    if (corner) return 1;
    const auto bolted = [](const Joint_Side& s) {
        return s.connection_kind == kConnection_End_Plate ||
               s.connection_kind == kConnection_Flange_Angles;
    };
    // Only sides that take part in the joint count, so bolted data left on the unused side has no
    // effect.
    return (c.joint_side != kSide_Left && bolted(c.right)) ||
           (c.joint_side != kSide_Right && bolted(c.left));
}
