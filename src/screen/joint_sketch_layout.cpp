// Layout of the screen joint sketch: the measures of the drawing in mm
// (width, height, origin, beam tops, view places) and the side frame.
#include <algorithm>
#include <cmath>

#include "components/joint_model/joint_geometry.h"
#include "parts/plate.h"
#include "printlist/oli_colours.h"
#include "screen/joint_sketch_frame.h"

namespace {

// Works out the sketch's layout in mm and the pixel frame of one side; index 0 is the right side
// and 1 the left. Sketch_Measure calls Measure_Side for the sides the joint has, which picks its
// formulas by joint form and connection kind and hands over to Measure_Rise_Gap_Width for the
// shared additions. Sketch_Measure then merges both results into f.layout. Sketch_Side_Frame is a
// separate later step: it reads the scale, x_origin and y_top from the frame, so these must be set
// before it runs.
double Max_Flange_Width(const Steel_Profile& p) {
    return std::max(p.d3, p.d5);
}

// One side's measures in mm: L is the drawn beam length, r the horizontal reach, X the distance
// that fixes the connection plane, V the room above the beam top and H the total height. H already
// contains V, so whatever raises V must raise H by the same amount.
struct Side_Measure {
    double L = 0, r = 0, X = 0, V = 0, H = 0, g = 0, w = 0, below = 0;
};

// The column is counted in the reach of one side only: the left in a left-sided joint, otherwise
// the right. Counting it on both sides would make a two-sided drawing one column depth too wide.
bool Carries_Column(const Sketch_Frame& f, int side) {
    if (!f.has_column) return false;
    return f.c.joint_side == kSide_Left ? side == 1 : side == 0;
}

double Beam_Angle(const Beam_Member& b) {
    return b.inclined ? b.beam_angle * kRadians_Per_Degree : 0.0;
}

// Column part drawn below the beam; in two-sided joints with column
// stiffeners the lower stiffener level may reach further down.
double Column_Below(const Sketch_Frame& f, const Joint_Side& js) {
    const double hc = Column_Depth(f);
    // At least half the column depth is shown. With hc = 200 and 10 degrees the slope gives about
    // 35, so 100 is used; the slope takes over once its tangent exceeds 0.5.
    double p = std::max(hc * std::tan(Beam_Angle(js.beam)), hc / 2.0);
    const Column_Member& col = f.c.column;
    if (f.c.joint_side == kSide_Both && col.stiffeners != 0 && f.selector != 2) {
        double hf = js.beam.face_profile.d1;
        if (f.selector == 1) hf += f.c.beam_level_offset;
        // Reach of the lower stiffener level, measured from the beam's bottom. With top position
        // 400, distance 300, hf 500 and hc 200 it is 200, more than the default 100, so p becomes
        // 200 + 25 = 225.
        const double reach = col.stiffener_top_position + col.stiffener_distance - hf;
        if (reach > p) p = reach + hc / 8.0;
    }
    return p;
}

// A beam splice with cover plates: the plates' length, the step between
// the beams and the bolts standing out of the flange plates.
void Measure_Cover_Plates(const Joint_Connection& c, int side, double hb, Side_Measure& m) {
    const Splice_Plate_Set &top = c.cover_plates_top, &web = c.cover_plates_web,
                           &bot = c.cover_plates_bottom;
    const double hl = c.left.beam.profile.d1, hr = c.right.beam.profile.d1;
    const double hbb = side == 0 ? std::max(hr, hl) : hl;
    // Three quarters of the longest plate, but never less than the beam depth: a 600 mm plate
    // gives 450, which wins over a 300 mm beam.
    m.L = std::max(hbb, 1.5 * std::max({top.outer.l, web.outer.l, bot.outer.l}) / 2.0);
    const double half = std::max(c.beam_gap / 2.0, m.L);
    m.r = 2.0 * half;
    m.X = half;
    const double dz = c.beam_height_offset + c.right.beam.profile.z_s - c.left.beam.profile.z_s;
    // A negative dz becomes room above the beam top; a positive one enters the height below
    // instead.
    m.V = std::max(0.0, -dz);
    const double kt = top.dt_outer, kb = bot.dt_outer;
    // Positive packings count inside the maximum, negative ones are added outside it as absolute
    // values. With dz = 0, hl = hb = 300, kt = 5, kb = -3 and two 10 mm plates the height is 305 +
    // 3 + 20 = 328.
    m.H = std::max(dz + hl + std::max(kt, 0.0) + std::max(kb, 0.0), hb) + std::max(-kt, 0.0) +
          std::max(-kb, 0.0) + top.outer.t + bot.outer.t;
    // The flange bolts stand out of the plates: heads (with their
    // washers) above the top plate, washers, nuts and bolt ends
    // below the bottom one.  The drawing keeps room for them.
    if (top.outer.t > 0.001) {
        const Bolt& b = top.right.bolt;
        // The upper washer counts only when the bolt has two. The head raises V and H alike
        // because it pushes the beam top down.
        const double head = b.t_k + (b.washers == 2 ? b.t_p : 0.0);
        m.V += head;
        m.H += head;
    }
    if (bot.outer.t > 0.001) {
        const Bolt& b = bot.left.bolt;
        // Only H grows here, since this part lies below the beam. A 3 mm washer and a 13 mm nut
        // take 3 + 19.5 = 22.5 mm.
        m.H += b.t_p + 1.5 * b.t_m;
    }
}

// What every kind of joint adds to a side's measure: the rise of a beam
// climbing away from the connection, the carried column, the gap g to the
// axis and the width w across the joint plane.
void Measure_Rise_Gap_Width(const Sketch_Frame& f, int side, Side_Measure& m) {
    const Joint_Connection& c = f.c;
    const Joint_Side& js = side == 0 ? c.right : c.left;
    const Beam_Member& b = js.beam;
    const Steel_Profile& face = b.face_profile;
    const double hc = Column_Depth(f);
    const double bc = f.has_column ? Max_Flange_Width(c.column.profile) : c.right.end_plate.b;
    const double hb = b.profile.d1, bf = Max_Flange_Width(face);
    const double ab = Beam_Angle(b), cb = std::cos(ab);
    const double ti = c.intermediate_plate.t > 0.1 ? c.intermediate_plate.t : 0.0;
    const bool haunch = b.has_haunch != 0;
    const double Lh = b.haunch_length + hb / 2.0;  // stub with a haunch
    const int kind = js.connection_kind;
    const bool end_plate = kind == kConnection_End_Plate, welded = kind == kConnection_Welded;
    // A beam rising away from the connection may reach above the table's top.
    if (b.inclined && ab > 0.0) {
        // Without a haunch the rise is taken over the drawn length: L = 200 at 10 degrees gives
        // about 35. With one, the stub length Lh replaces L and the second term, never positive,
        // reduces the result.
        const double rise = haunch ? Lh * std::tan(ab) + hb * (cb - 1.0 / cb) : std::tan(ab) * m.L;
        if (rise > m.V) {
            // H takes only the part that V lacks, and must be updated first because it needs the
            // old V. For V = 20 and a rise of 35, H grows by 15.
            m.H += rise - m.V;
            m.V = rise;
        }
    }
    if (Carries_Column(f, side)) m.r += hc;
    if (f.has_column) {
        m.g = hc / 2.0;
        // A haunch doubles the gap to the axis, except in the corner_v2 form.
        if (haunch && !f.corner_v2) m.g = hc;
    } else {
        const double hl = c.left.beam.profile.d1;
        const double gb = kind == kConnection_Cover_Plates
                              ? (side == 0 ? std::max(c.right.beam.profile.d1, hl) : hl)
                              : hb;
        m.g = haunch ? gb : gb / 2.0;
    }
    // The steps below can only widen w, so their order does not matter.
    m.w = std::max(bc, bf);
    if (end_plate) m.w = std::max(m.w, js.end_plate.b);
    if (kind == kConnection_Flange_Angles) m.w = std::max(m.w, js.angle_length);
    if (kind == kConnection_Cover_Plates)
        m.w = std::max({m.w,
                        2.0 * (c.cover_plates_web.outer.t + c.cover_plates_web.dt_outer) + face.d2,
                        Max_Flange_Width(c.left.beam.profile)});
    // The intermediate plate's width counts only if its thickness exceeds 0.1, as ti is zero
    // otherwise.
    if (welded && (c.joint_type == kJoint_Beam_Splice || f.corner_v3) && ti > 0.0)
        m.w = std::max(m.w, c.intermediate_plate.b);
}

// The forms are tested in a fixed order, and whatever matches none of them is measured as a beam
// splice. Fields a branch does not set stay zero, for example V in the corner_v2 and tee_v2
// branches.
Side_Measure Measure_Side(const Sketch_Frame& f, int side) {
    const Joint_Connection& c = f.c;
    const Joint_Side& js = side == 0 ? c.right : c.left;
    const Beam_Member& b = js.beam;
    const Steel_Profile& col = c.column.profile;
    const Steel_Profile& face = b.face_profile;
    const double hc = Column_Depth(f);
    const double hb = b.profile.d1, hf = face.d1;
    const double tp = js.end_plate.t, hpo = js.end_plate_top, hpu = js.end_plate_bottom;
    const double e1 = js.column_end_e1, eo = js.first_row_edge;
    const double A = kSketch_Sqrt2 * std::max(js.weld_flange_top.a, js.weld_flange_bottom.a);
    const double au2 = kSketch_Sqrt2 * js.weld_flange_bottom.a;
    const double ab = Beam_Angle(b), cb = std::cos(ab), sb = std::sin(ab);
    const double beta = js.end_plate_angle * kRadians_Per_Degree;
    const double p = Column_Below(f, js);
    const double O = hpo > 0.1 ? hpo : 0.0;
    // Column end above the beam. With e1 = 80 and eo = 50 it is 30, with e1 = 40 it is 0, and
    // without an e1 half the column depth is assumed.
    const double E = e1 > 0.001 ? (e1 > eo ? e1 - eo : 0.0) : hc / 2.0;
    const double ha = js.angle_profile.d1, ba = js.angle_profile.d3;
    const double ca = js.angle_gap + ba;  // reach of the angle along the beam
    const double tl = js.has_thermal_layer ? js.thermal_layer.t : 0.0;
    const double ti = c.intermediate_plate.t > 0.1 ? c.intermediate_plate.t : 0.0;
    const bool haunch = b.has_haunch != 0;
    const double Lh = b.haunch_length + hb / 2.0;  // stub with a haunch
    const int kind = js.connection_kind;
    const bool end_plate = kind == kConnection_End_Plate, welded = kind == kConnection_Welded;

    Side_Measure m;
    m.below = p;
    const bool plain = c.joint_type == kJoint_Beam_Column || f.tee_v1;
    if (plain || f.corner_v1) {
        if (end_plate || welded) {
            m.L = std::max(hc, A);
            m.r = (end_plate ? tp : 0.0) + (haunch ? Lh : m.L);
        } else {
            m.L = std::max(hc, ha);
            m.r = std::max({ca, hc, ha});
            if (haunch) m.r = std::max(m.r, js.angle_gap + Lh);
        }
        // The column lies behind the connection plane over its full depth, so X is hc for every
        // connection kind here.
        m.X = hc;
        if (end_plate) {
            // The corner_v1 form leaves out the column end E, so only the plate's overhang O
            // remains above the beam.
            m.V = f.corner_v1 ? O : E + O;
            m.H = m.V + hf + std::max(hpu, 0.0) + p;
        } else if (welded) {
            m.V = f.corner_v1 ? 0.0 : (e1 > 0.001 ? e1 : hc / 2.0);
            m.H = (f.corner_v1 ? 0.0 : m.V) + hf + au2 + p;
        } else {
            m.V = f.corner_v1 ? ba : E + ba;
            m.H = m.V + hf + ba + p;
        }
    } else if (f.corner_v2) {
        m.L = hc;
        if (end_plate) {
            // Plate lengths enter through the cosine and thicknesses through the sine; at zero
            // angle this is simply hpu + hpo + hc.
            m.r = (hpu + hpo) * cb + (2.0 * tp + hb) * sb + hc;
            m.X = hpo * cb + (tp + hb) * sb + hc;
            m.H = hf + tp / cb + p + hpo * sb;
        } else {
            m.r = m.X = hc;
            m.H = welded ? hf + col.d4 + p : hf + p;
        }
        if (haunch) {
            m.r += b.haunch_length;
            const double hv = Sketch_Haunch_Height(b);
            // This replaces the H set above instead of taking the larger one, and hc / 8 stands in
            // for p.
            m.H = hf + tp + hv + hc / 8.0 + hpo * sb;
        }
    } else if (f.corner_v3) {
        m.L = hc;
        if (welded) {
            // Half the intermediate plate goes to each side; without one the end plate's thickness
            // is used.
            const double t = ti > 0.0 ? ti / 2.0 : tp;
            m.r = hc + t * std::sin(beta);
            m.V = std::max(0.0, t * std::cos(beta));
            m.H = m.V + hf + p;
        } else {
            // The overhang is projected at a fixed 45 degrees, so 100 mm gives 70.7, while the
            // thickness follows the plate angle beta.
            m.r = hc + 0.7071067811865475 * hpo + tp * std::sin(beta);
            m.V = std::max(0.7071067811865475 * hpo, tp * std::cos(beta));
            m.H = m.V + hf + 0.7071067811865475 * hpu + p;
        }
        // X must be taken before the haunch lengthens r, since the extra length lies on the beam's
        // side and must not move the connection plane.
        m.X = m.r;
        // A haunched stub reaches further than the table's beam length.
        if (haunch) m.r += std::max(0.0, Lh - m.L);
    } else if (f.tee_v2) {
        m.L = hc;
        if (end_plate) {
            // Each part of the plate is drawn at least hc long. With hpu = 150, hpo = 250, hc =
            // 200 and no inclination, lo = 200 and up = 250, so r = 450 and X = 450; the column's
            // depth is added to r later.
            const double lo = std::max(hpu * cb + tp * sb, hc),
                         up = std::max(hpo * cb + tp * sb, hc);
            m.r = lo + up;
            m.X = up + hc;
            m.H = hf + tp / cb + p + hpo * sb;
        } else {
            m.r = m.X = 2.0 * hc;
            m.H = welded ? hf + col.d4 + p : hf + p;
        }
        // The two haunches under the beam point away from the column faces.
        if (haunch) {
            const double over = std::max(0.0, b.haunch_length - hc);
            // Both ends grow by the excess, but only one lies before the origin: a 300 mm haunch
            // with hc = 200 adds 200 to r and 100 to X.
            m.r += 2.0 * over;
            m.X += over;
            const double hv = Sketch_Haunch_Height(b);
            m.H = std::max(m.H, hb + tp + hv + p);
        }
    } else {  // beam splice
        if (kind == kConnection_Cover_Plates) {
            Measure_Cover_Plates(c, side, hb, m);
        } else {
            m.L = std::max(hb, A);
            const double Lr = haunch ? Lh : m.L;
            if (end_plate) {
                // Half the thermal layer belongs to each half of the splice, which is why r is
                // simply twice X.
                m.X = tp + Lr + tl / 2.0;
                m.V = O;
                m.H = m.V + hf + std::max(hpu, 0.0);
            } else {
                m.X = Lr + ti / 2.0;
                m.H = hf + au2;
            }
            m.r = 2.0 * m.X;
        }
    }
    // Must come last, as it compares the rise with the V set above and reads L.
    Measure_Rise_Gap_Width(f, side, m);
    return m;
}

}  // namespace

// Zero without a column, so terms built on the depth vanish without a separate test.
double Column_Depth(const Sketch_Frame& f) {
    return f.has_column ? f.c.column.profile.d1 : 0.0;
}

const Steel_Profile& Sketch_Cover_Beam(const Sketch_Frame& f, int index) {
    return index == 0 ? f.c.left.beam.profile : f.c.right.beam.profile;
}

double Sketch_Haunch_Height(const Beam_Member& b) {
    return Joint_Haunch_Height(b.haunch_length, b.inclined ? b.beam_angle : 0.0, b.haunch_angle);
}

// In a one-sided joint the selector is ignored; in a two-sided one it names a single side, or 2
// for both.
bool Sketch_Side_Drawn(const Sketch_Frame& f, int index) {
    switch (f.c.joint_side) {
        case kSide_Right:
            return index == 0;
        case kSide_Left:
            return index == 1;
        default:
            return f.selector == index || f.selector == 2;
    }
}

void Sketch_Side_Lengths(const Sketch_Frame& f, int side, double* L, double* below) {
    const Side_Measure m = Measure_Side(f, side);
    if (L) *L = m.L;
    if (below) *below = m.below;
}

void Sketch_Measure(Sketch_Frame* fp) {
    Sketch_Frame& f = *fp;
    Sketch_Layout& o = f.layout;
    // The reset is needed on each call because W is summed up and H only ever grows.
    o = Sketch_Layout{};
    const int mode = f.c.joint_side;
    const bool right = mode != kSide_Left, left = mode != kSide_Right;
    Side_Measure m[2];
    for (int i = 0; i < 2; ++i) {
        // A skipped side keeps its zero measures, which the sums for the side views rely on.
        if (i == 0 ? !right : !left) continue;
        m[i] = Measure_Side(f, i);
        o.L[i] = m[i].L;
        o.reach[i] = m[i].r;
        o.X[i] = m[i].X;
        o.V[i] = m[i].V;
        o.height[i] = m[i].H;
        o.gap[i] = m[i].g;
        o.view_width[i] = m[i].w;
        o.below[i] = m[i].below;
        o.W += m[i].r + (f.preview ? 0.0 : m[i].g + m[i].w);
        o.H = std::max(o.H, m[i].H);
    }
    const double views_left = f.preview ? 0.0 : m[1].w + m[1].g;
    // X0 is the connection plane. In a two-sided joint with a column it is the right-hand column
    // face: a left reach of 400 and X of 200 give 600 plus the left views.
    if (!left)
        o.X0 = m[0].X;
    else if (!right)
        o.X0 = m[1].r - m[1].X + views_left;
    else
        o.X0 = (f.has_column ? m[1].r + m[1].X : m[1].X) + views_left;
    o.XR = f.preview ? o.W : o.W - m[0].w;
    o.XL = f.preview || !left ? 0.0 : m[1].w;
    if (mode == kSide_Both) {
        const double v = f.c.beam_level_offset;
        const double top = std::max(o.V[0], o.V[1]);
        // Both beams share the larger top room first, so that equal levels line up. With top =
        // 100, an offset of -30 lowers the right beam to 130, and +30 lowers the left one instead.
        o.V[0] = o.V[1] = top;
        if (v < -0.01) o.V[0] = top - v;
        if (v > 0.01) o.V[1] = top + v;
        o.H += std::fabs(v);
    }
}

// The result points into the joint's own data through s->side, so it must not outlive that data.
void Sketch_Side_Frame(const Sketch_Frame& f, int index, Sketch_Side* s) {
    *s = Sketch_Side{};
    const double sc = f.scale;
    s->index = index;
    s->dir = index == 0 ? 1 : -1;
    s->side = index == 0 ? &f.c.right : &f.c.left;
    const Joint_Side& js = *s->side;
    const Beam_Member& b = js.beam;
    s->x_f = f.x_origin;
    // The origin is the right-hand column face, so the left side moves back by the column depth,
    // rounded on its own to whole pixels.
    if (index == 1 && f.c.joint_side == kSide_Both) s->x_f -= Round_To_Pixel(sc * Column_Depth(f));
    s->y_t = f.y_top[index];
    s->alpha_b = b.inclined ? b.beam_angle * kRadians_Per_Degree : 0.0;
    s->sin_b = std::sin(s->alpha_b), s->cos_b = std::cos(s->alpha_b),
    s->tan_b = std::tan(s->alpha_b);
    // Without a haunch the beam's angle is used, so formulas combining both angles still hold.
    s->alpha_v = b.has_haunch ? b.haunch_angle * kRadians_Per_Degree : s->alpha_b;
    s->sin_v = std::sin(s->alpha_v), s->cos_v = std::cos(s->alpha_v),
    s->tan_v = std::tan(s->alpha_v);
    s->d_b = Inclined_Section_Depth(&b, f.corner_v2);
    const Bolt& bo = js.bolt;
    // Shank, head and washer widths are halved because they are measured from the bolt's axis,
    // while the heights stay whole. A 20 mm shank at scale 0.5 gives 5 pixels.
    s->bolt_shank = Round_To_Pixel(sc * bo.d / 2.0);
    s->bolt_head = Round_To_Pixel(sc * bo.e / 2.0);
    s->bolt_head_height = Round_To_Pixel(sc * bo.t_k);
    s->bolt_nut_height = Round_To_Pixel(sc * bo.t_m);
    s->bolt_washer_height = Round_To_Pixel(sc * bo.t_p);
    s->bolt_washer = Round_To_Pixel(sc * bo.d_p / 2.0);
    // The plates are initialised in any case, because the queries below run only with a column.
    Plate_Init(&s->plate);
    Plate_Init(&s->plate_ext);
    Plate_Init(&s->web_plate);
    if (f.has_column) {
        Joint_Get_Side_Plate(&f.c, index, 0, &s->plate_present, &s->plate_pos[0], &s->plate_pos[1],
                             &s->plate_pos[2], &s->plate);
        Joint_Get_Side_Plate_Ext(&f.c, index, 0, &s->plate_ext_present, &s->plate_ext_pos[0],
                                 &s->plate_ext_pos[1], &s->plate_ext_pos[2], &s->plate_ext);
        Joint_Get_Side_Web_Plate(&f.c, index, 0, &s->web_plate_present, nullptr, nullptr,
                                 &s->web_plate, 0);
    }
    // The layer between the beams is set for splices only; Sketch_System_Lines starts each beam
    // axis half of it away from the plane.
    if (f.c.joint_type == kJoint_Beam_Splice) {
        if (js.connection_kind == kConnection_Welded && f.c.intermediate_plate.t > 0.1)
            s->layer = f.c.intermediate_plate.t;
        if (js.connection_kind == kConnection_End_Plate && js.has_thermal_layer)
            s->layer = js.thermal_layer.t;
    }
}
