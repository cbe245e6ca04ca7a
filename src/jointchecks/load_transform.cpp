/*
 * Rewrites the calculation copy of a joint, members and internal forces together, so that
 * left-hand, turned and diagonal joints can be computed in a simpler form.
 * Load_Combination_Transform reverses the beam shear of a left corner, then sends variant 3
 * through Diagonal_Model and variant 2 through Rotate_Members, with Joint_Check_Data run on the
 * changed model. For variant 2, Arms_Of then measures the exchanged profiles and each combination
 * passes through Rotate_Forces, framed by two calls of Switch_Convention when the input mode uses
 * statics signs. Print_State is shared by the loops and decides whether a step is printed.
 */
#include "jointchecks/load_transform.h"

#include <cmath>

#include "components/joint_model/joint_geometry.h"
#include "foundation/constants.h"
#include "joint/check_data.h"
#include "joint/joint_connection.h"
#include "joint/loads.h"
#include "jointchecks/force_print.h"
#include "platform/cp850.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

namespace {

bool Statics(int mode) {
    return mode == kLoads_Node || mode == kLoads_Face_Axis_Statics;
}

// Statics to EN 1993-1-8 signs and back (the same change both ways): N and
// M change sign, so do the shear forces of the second beam and the column below.
void Switch_Convention(Load_Combination& c) {
    // A second beam with N = 50, M = 20, V = 10 becomes -50, -20, -10, while the first beam with
    // the same values keeps V = 10.
    for (int i = 0; i < 4; ++i) {
        const Load_Section s = Load_Section(i);
        Force_Triple t = Load_Section_Forces(c, s);
        t.N = -t.N, t.M = -t.M;
        if (s == kLoad_Section_Beam2 || s == kLoad_Section_Column_Below) t.V = -t.V;
        Load_Section_Set(&c, s, t);
    }
}

struct Print_State {
    FILE* file = nullptr;  // only for the combination printed in detail
    const char* const* sub = nullptr;
};

// A null p.file turns this into a no-op, so callers print unconditionally and leave the selection
// to the open lambda. p.sub needs four subscripts in the order of Load_Section, because i selects
// both.
void Print_Forces(const Print_State& p, const char* heading, const Load_Combination& c) {
    if (!p.file) return;
    OLI_Printf(p.file, "%s%s", OLI_Line_Prefix, heading);
    Force_Triple_Print t[4];
    for (int i = 0; i < 4; ++i) t[i] = {p.sub[i], Load_Section_Forces(c, Load_Section(i))};
    Force_Triples_Print(p.file, t, 4, 2);
}

// Lever arms of the rotated model (mm).
struct Rotated_Arms {
    double a6, a7, g1, g2, alpha;
};

// Expects the model after Rotate_Members: col is then the user's beam and b the user's column.
// With alpha = 0 the slope terms vanish: col.d1 = 300, col.z_s = 150 and flanges of 10 give a6 =
// a7 = 145, and g1 = g2 = d.
Rotated_Arms Arms_Of(const Joint_Record& model) {
    const Joint_Connection& c = model.connection;
    const Steel_Profile& col = c.column.profile;
    const Beam_Member& b = c.right.beam;
    const bool unhaunched = model.loads.input_mode == kLoads_Node && model.loads.unhaunched_axis;
    Rotated_Arms r;
    // Forces given at the node for an unhaunched axis follow the beam axis, which has a slope only
    // when the member is inclined; the other cases use the angle of the face.
    r.alpha = (unhaunched ? (b.inclined ? b.beam_angle : 0.0) : b.face_angle) * kRadians_Per_Degree;
    const double d = b.profile.d1 - b.profile.z_s;
    const double s = std::sin(r.alpha), co = std::cos(r.alpha), t = std::tan(r.alpha);
    r.a6 = col.d1 - col.z_s - col.d6 / 2.0 - d * s;
    r.a7 = col.z_s - col.d4 / 2.0 + d * s;
    r.g1 = d * co + r.a6 * t;
    r.g2 = d * co - r.a7 * t;
    return r;
}

// One combination of the rotated model, forces in EN 1993-1-8 signs: the
// beams' sections become the column's, the column below the beam's (from
// the node's equilibrium where the column forces are derived).
void Rotate_Forces(Load_Combination& f, int mode, bool equilibrium, const Rotated_Arms& a) {
    const Force_Triple beam = Load_Section_Forces(f, kLoad_Section_Beam);
    const Force_Triple beam2 = Load_Section_Forces(f, kLoad_Section_Beam2);
    const double N1 = beam.N, M1 = beam.M, V1 = beam.V, N2 = beam2.N, M2 = beam2.M, V2 = beam2.V;
    // Read before the writes at the end, which put the beam's forces into this section. Without
    // equilibrium these three values pass unchanged into the model's beam.
    const Force_Triple below = Load_Section_Forces(f, kLoad_Section_Column_Below);
    double N = below.N, M = below.M, V = below.V;
    if (equilibrium) {
        const double s = std::sin(a.alpha), c = std::cos(a.alpha);
        // Here the forces are added without being resolved by alpha; the slope enters only through
        // the lever arms.
        if (mode == kLoads_Face_Plane) {
            N = V1 + V2;
            V = N1 - N2;
            M = M1 - M2 + a.a6 * V1 - a.g1 * N1 + a.g2 * N2 - a.a7 * V2;
        } else {
            // Resolves the sums into the direction of the model's beam. With alpha = 30°, N1 = 50,
            // V1 = 100 and no second beam, N = 86.6 + 25 = 111.6 and V = 43.3 - 50 = -6.7.
            N = c * (V1 + V2) + s * (N1 - N2);
            V = c * (N1 - N2) - s * (V1 + V2);
            M = M1 - M2;
            // Node forces share one point, so their moments simply subtract; forces given at the
            // faces also contribute through their arms.
            if (mode != kLoads_Node)
                M += a.a6 * (V1 * c + N1 * s) + a.g1 * (V1 * s - N1 * c) +
                     a.g2 * (V2 * s + N2 * c) + a.a7 * (N2 * s - V2 * c);
        }
    }
    Load_Section_Set(&f, kLoad_Section_Column_Below, beam);
    Load_Section_Set(&f, kLoad_Section_Column_Above, beam2);
    Load_Section_Set(&f, kLoad_Section_Beam2, Force_Triple{});
    Load_Section_Set(&f, kLoad_Section_Beam, {N, M, V});
}

// Beam and column exchanged: the column block is rebuilt from the beam of
// the right side, the right side's beam becomes the user's column.
void Rotate_Members(const Joint_Record& user, Joint_Record& model, bool corner) {
    Joint_Connection& c = model.connection;
    if (corner) {
        // A turned corner continues as variant 1, so later code reading c.variant sees an
        // unrotated corner. The caller holds the old type and variant in locals for this reason.
        c.variant = 1;
        c.head_plate_effective = 0;
    } else {
        c.joint_type = kJoint_Beam_Column;
        c.right.column_end_e1 = 0.0;
    }
    c.head_plate_thickness = 0.0;
    // A full copy, since s.beam is overwritten further down while its web plates and stiffeners
    // still have to move to the column.
    const Beam_Member beam = c.right.beam;
    Model_Member_Init(&c.column);
    Copy_Profile(&user.connection.right.beam.profile, &c.column.profile);
    c.column.web_plate_count = beam.web_plate_count;
    c.column.web_plate = beam.web_plate;
    c.column.web_plate_weld = beam.web_plate_weld;
    c.column.stiffeners = beam.stiffeners;
    c.column.stiffener_plate = beam.stiffener_plate;
    c.column.stiffener_cope = beam.stiffener_cope;
    c.column.stiffener_weld_flange = beam.stiffener_weld_flange;
    c.column.stiffener_weld_web = beam.stiffener_weld_web;
    c.column.stiffener_distance = beam.stiffener_distance;

    Joint_Side& s = c.right;
    Beam_Member& b = s.beam;
    // Taken from the user's record because the model's own column profile was replaced above.
    Copy_Profile(&user.connection.column.profile, &b.profile);
    const double ab = b.beam_angle, av = b.haunch_angle;
    const bool turned = b.has_haunch && (corner ? s.connection_kind == kConnection_End_Plate
                                                : b.haunch_both_flanges != 0);
    // Turning exchanges the height and length of the haunch, so its angle becomes the complement
    // measured from the beam: ab = 10 and av = 40 give 10 + 90 - 40 = 60. Both values come from
    // the saved ab and av, not from fields already changed.
    if (turned) {
        b.haunch_length = Joint_Haunch_Height(b.haunch_length, ab, av);
        b.haunch_angle = ab + 90.0 - av;
    } else {
        b.haunch_angle = ab;
    }
    // The plates and stiffeners now belong to the column and must not count twice.
    b.web_plate_count = 0;
    b.stiffeners = 0;
    b.has_end_plate_splice = 0;
}

// Diagonal frame corner: a beam splice in the plane of the connection.
// 1 when the connection plane lies in the beam axis (no splice can be formed).
int Diagonal_Model(Joint_Record& model, FILE* file) {
    Joint_Connection& c = model.connection;
    Joint_Side& s = c.right;
    s.beam.stiffeners = 0;
    s.beam.has_end_plate_splice = 0;
    s.beam.web_plate_count = 0;
    c.column.stiffeners = 0;
    c.column.web_plate_count = 0;
    c.joint_type = kJoint_Beam_Splice;
    // Slope of the beam relative to the connection plane: a beam at 0° with a plate at 45° gives w
    // = -45. At w = 0 the tangent below is huge and the plate edges practically stay in place.
    const double w = s.beam.beam_angle + s.end_plate_angle - 90.0;
    s.beam.beam_angle = s.beam.haunch_angle = w;
    const double t = std::tan((w - 90.0) * kRadians_Per_Degree);
    const bool end_plate = s.connection_kind == kConnection_End_Plate;
    const bool plate = s.connection_kind == kConnection_Welded && c.intermediate_plate.t > 0.1;
    if (!end_plate && !plate) return 0;
    // t is the divisor of the edge shifts below, so this test has to come first; it is reached
    // only when there is a plate to shift.
    if (std::fabs(t) < 1e-9) {
        Print_Fault_Line(
            file, "%sAnschlussebene parallel zur Trägerachse  ê  kein Nachweis möglich %s\n"_cp);
        return 1;
    }
    if (end_plate) {
        // Both edges move by the same amount, which keeps the plate length. With t = 1 and a 20 mm
        // end plate, top grows by 20 and bottom shrinks by 20; an intermediate plate counts with
        // half its thickness.
        const double d = s.end_plate.t / t;
        s.end_plate_top += d;
        s.end_plate_bottom -= d;
    } else {
        const double d = c.intermediate_plate.t / 2.0 / t;
        c.intermediate_plate_top += d;
        c.intermediate_plate_bottom -= d;
    }
    return 0;
}

}  // namespace

int Load_Combination_Transform(const Joint_Record* user, Joint_Record* model, FILE* file,
                               int interactive) {
    if (!user || !model) return 0;
    Joint_Connection& c = model->connection;
    const int type = c.joint_type, variant = c.variant;
    const bool corner = type == kJoint_Frame_Corner;
    if (!corner && type != kJoint_T_Joint) return 0;
    if (variant < 1 || variant > 3 || (!corner && variant == 3)) return 0;

    const int user_level = user->print_options.result_level;
    const int level = (user_level == 3 || user_level == 4) ? 1
                      : user_level == 5                    ? 2
                                                           : model->print_options.result_level;
    Joint_Loads& loads = model->loads;
    const int mode = loads.input_mode;
    Load_Combination* array = Loads_Array_In_Force(&loads);
    const int detailed = user->print_options.detailed_combination;
    // A negative setting selects one combination, counted from 1: -3 gives index 2, printed as Lk
    // 3. The value -1 matches no index.
    const int printed = (file && user_level == 5 && detailed < 0) ? -detailed - 1 : -1;
    const char* const sub_node[4] = {"j,b,Ed", "j,b2,Ed", "j,c,Ed", "j,c2,Ed"};
    const char* const sub_face[4] = {"b,Ed", "b2,Ed", "c,Ed", "c2,Ed"};
    const char* const sub_plane[4] = {"d", "d2", "c", "c2"};
    Print_State p;
    p.sub = mode == kLoads_Node ? sub_node : mode == kLoads_Face_Plane ? sub_plane : sub_face;
    // Has to run for each combination before Print_Forces, since it also clears p.file again after
    // the printed one.
    auto open = [&](int i) {
        p.file = (i == printed) ? file : nullptr;
        if (p.file && i == printed) {
            OLI_Add_Space_Before(0.3);
            OLI_Printf(
                file,
                "%s╬HTransformation der Schnittgrößen in das Berechnungsmodell für Lk %d\n"_cp,
                OLI_Line_Prefix, i + 1);
        }
    };

    if (corner && c.joint_side == kSide_Left) {
        for (int i = 0; array && Statics(mode) && i < loads.count; ++i) {
            Load_Combination& f = array[i];
            for (Load_Section k : {kLoad_Section_Beam, kLoad_Section_Beam2}) {
                Force_Triple t = Load_Section_Forces(f, k);
                t.V = -t.V;
                Load_Section_Set(&f, k, t);
            }
            open(i);
            Print_Forces(
                p, "Transformation linker Anschluss -> rechter Anschluss (= Rechenmodell)\n", f);
        }
        // Set for every input mode, even where no shear force was reversed.
        c.joint_side = kSide_Right;
    }

    if (variant == 3) {
        if (Diagonal_Model(*model, file)) return 1;
        return Joint_Check_Data(&c, 0, file, level, interactive);
    }
    if (variant == 1) return Joint_Check_Data(&c, 0, file, level, interactive);

    // Rotated model.
    Rotate_Members(*user, *model, corner);
    // The result is only kept here: the forces are rotated and returned in the model even when the
    // check reports a problem.
    const int check = Joint_Check_Data(&c, corner ? 1 : 0, file, level, interactive);
    const Rotated_Arms arms = Arms_Of(*model);
    // A corner derives the beam forces from equilibrium regardless of the setting; a T-joint does
    // so only on request.
    const bool equilibrium = corner || model->column_forces_from_equilibrium;
    for (int i = 0; array && i < loads.count; ++i) {
        Load_Combination& f = array[i];
        open(i);
        if (Statics(mode)) {
            Switch_Convention(f);
            Print_Forces(p, "Transformation: Statik-KoS -> EC3-KoS\n", f);
        } else {
            Print_Forces(p, "Eingabewerte:\n", f);
        }
        Rotate_Forces(f, mode, equilibrium, arms);
        Print_Forces(p,
                     equilibrium ? "Transformation: Stütze -> Träger (Trägergrößen berechnet)\n"_cp
                                 : "Transformation: Stütze -> Träger\n"_cp,
                     f);
        if (Statics(mode)) {
            Switch_Convention(f);
            Print_Forces(p, "Transformation: EC3-KoS -> Statik-KoS\n", f);
        }
    }
    return check;
}
