// The cover-plate splice in the elevation: beam 1 (the right joint side)
// left of the splice line, beam 2 (the left joint side) right of it, the
// flange cover plates outside and inside with their fillers, the contact
// pieces, the web cover plates with their bolts seen end-on, the flange
// bolts seen from the side and the dimension chains of the splice.
#include <algorithm>
#include <cmath>

#include "drawing/joint_drawing_internal.h"
#include "joint/splice_sets.h"
#include "parts/steel_profile.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_dimension.h"
#include "sketches/plot_primitives.h"

namespace {

// Draws the cover-plate splice as one picture for both joint sides, in coordinates where y grows
// downwards. Joint_Drawing_Cover_Splice fills a Splice with the splice line, gap, profiles and
// flange plate data, then gets the two beam tops, on which the beams, fillers, web plates, flange
// plates, bolts and dimension chains depend. The sign of a filler thickness decides its beam
// throughout: positive values belong to beam 2 on the right, negative ones to beam 1 on the left.
// The small functions outside the struct work out depths, symmetry and beam tops from the
// connection alone, without drawing.
struct Splice {
    const Joint_Drawing* D;
    const Joint_Connection* c;
    double x_s, y_0, g;
    const Steel_Profile *p1, *p2;
    Joint_Drawing_Cover_Flange o, u;
    // D12 is how far beam 2's top lies below beam 1's when there is no top cover plate; d_w leads
    // from beam 2's top down to the centre of the web plates.
    double D12, d_w;

    void Plate_Rect(double x1, double y1, double x2, double y2) const {
        Joint_Drawing_Plate_Rect(D, x1, y1, x2, y2);
    }
    void Filler(double x1, double y1, double x2, double y2) const {
        Joint_Drawing_Filler_Rect(D, x1, y1, x2, y2);
    }
    // Bolts of a group seen end-on at the web plates.
    void End_Views(const Splice_Bolt_Group& grp, double x0, double dir, double y0) const {
        // Rows run along the beam and columns down the web. x0 is an outer end of the plate and
        // dir points back to the splice line: with dir -1, e1 40 and p1 70 the rows stand at x0 -
        // 40 and x0 - 110.
        const Bolt& b = grp.bolt;
        const Joint_Drawing_Style& st = D->styles.bolt_style;
        // The clamp turns a negative count into no bolts and caps a count that is too large.
        for (int j = 0; j < std::clamp(grp.rows, 0, kJoint_Max_Rows); ++j)
            for (int k = 0; k < std::clamp(grp.cols, 0, kJoint_Max_Rows); ++k)
                Plot_Bolt_End_View(x0 + dir * (grp.e1 + j * grp.p1), y0 + grp.e2 + k * grp.p2,
                                   b.d / 2.0, b.e / 2.0, b.d_p / 2.0, st.row, st.pattern, 0, 1);
    }
    // Bolts of a flange group seen from the side between y1 and y2.
    void Side_Views(const Splice_Bolt_Group& grp, double x0, double dir, double y1,
                    double y2) const {
        // The columns of a row lie behind one another in this view, so one bolt stands for the
        // row, and a group without columns draws nothing.
        if (grp.cols < 1) return;
        const Joint_Drawing_Bolt v = Joint_Drawing_Bolt_Of(grp.bolt);
        const Joint_Drawing_Style& st = D->styles.bolt_style;
        for (int j = 0; j < std::clamp(grp.rows, 0, kJoint_Max_Rows); ++j) {
            const double x = x0 + dir * (grp.e1 + j * grp.p1);
            Plot_Bolt_Side_View(x, y1, x, y2, v.rs, v.rh, v.hh, v.hn, v.t1, v.t2, v.rw, 1, st.row,
                                st.pattern, 1);
        }
    }
};

}  // namespace

void Joint_Drawing_Plate_Rect(const Joint_Drawing* D, double x1, double y1, double x2, double y2) {
    const Joint_Drawing_Style& st = D->styles.plate_style;
    Plot_Rectangle(x1, y1, x2, y2, st.row, st.pattern, 1, 0);
}

void Joint_Drawing_Filler_Rect(const Joint_Drawing* D, double x1, double y1, double x2, double y2) {
    // Fillers share the stiffener style, so a change to that style shows here too.
    const Joint_Drawing_Style& st = D->styles.stiffener_style;
    Plot_Rectangle(x1, y1, x2, y2, st.row, st.pattern, 1, 2);
}

double Joint_Drawing_System_Depth(const Steel_Profile& p) {
    // A profile without a usable z_s falls back to mid-depth: d1 300 and z_s 0 give 150.
    return p.z_s > 0.001 ? p.z_s : p.d1 / 2.0;
}

Joint_Drawing_Cover_Flange Joint_Drawing_Cover_Flange_Of(const Splice_Plate_Set& s) {
    Joint_Drawing_Cover_Flange f;
    // Without an outer plate the inner one is ignored as well, even if it is marked present.
    if (!s.outer_present) return f;
    f.t_o = s.outer.t, f.B_o = s.outer.b, f.L_o = s.outer.l, f.f_o = s.dt_outer;
    // The inner plate's own length is not taken over; it is drawn with L_o.
    if (s.inner_present) f.t_i = s.inner.t, f.B_i = s.inner.b, f.f_i = s.dt_inner;
    return f;
}

bool Joint_Drawing_Is_Cover_Splice(const Joint_Connection* c) {
    return c->joint_type == kJoint_Beam_Splice &&
           c->right.connection_kind == kConnection_Cover_Plates;
}

double Joint_Drawing_Cover_Depth(const Joint_Connection* c) {
    const Joint_Drawing_Cover_Flange o = Joint_Drawing_Cover_Flange_Of(c->cover_plates_top),
                                     u = Joint_Drawing_Cover_Flange_Of(c->cover_plates_bottom);
    const Steel_Profile &p1 = c->right.beam.profile, &p2 = c->left.beam.profile;
    const double D12 =
        Joint_Drawing_System_Depth(p1) + c->beam_height_offset - Joint_Drawing_System_Depth(p2);
    const double beams = std::max(p1.d1, std::fabs(D12) + p2.d1) + std::max(0.0, -D12);
    return o.t_o + std::fabs(o.f_o) + beams + std::fabs(u.f_o) + u.t_o;
}

// The bolt groups of all three plate sets must match, including sets whose plate is absent,
// because presence is not tested here.
bool Joint_Drawing_Cover_Symmetric(const Joint_Connection* c) {
    bool symmetric = Profiles_Equal(&c->right.beam.profile, &c->left.beam.profile) &&
                     std::fabs(c->beam_height_offset) < 0.001;
    for (const Splice_Plate_Set* set :
         {&c->cover_plates_top, &c->cover_plates_web, &c->cover_plates_bottom})
        symmetric = symmetric && Splice_Bolt_Group_Equal(&set->right, &set->left);
    return symmetric;
}

bool Joint_Drawing_Cover_Web_Only(const Joint_Connection* c) {
    // Testing the left profile's type is enough, since symmetry already requires equal profiles.
    // The web plate itself is not checked, so the caller must do that.
    return !c->cover_plates_top.outer_present && !c->cover_plates_bottom.outer_present &&
           Joint_Drawing_Cover_Symmetric(c) && c->left.beam.profile.type == kType_Flat_Bar;
}

namespace {

// The fillers of both beams at the cover plates: beam 2 takes the positive,
// beam 1 the negative ones (upper edges y_1top, y_2top).
void Draw_Fillers(Splice& k, double y_1top, double y_2top) {
    const double x_s = k.x_s, g = k.g;
    const Joint_Drawing_Cover_Flange &o = k.o, &u = k.u;
    const double h_1 = k.p1->d1, h_2 = k.p2->d1;
    const double t_fo1 = k.p1->d4, t_fu1 = k.p1->d6, t_fo2 = k.p2->d4, t_fu2 = k.p2->d6;
    for (int beam = 0; beam < 2; ++beam) {
        // sg serves twice: it points from the splice line towards the beam and, through f, makes a
        // filler thickness positive for the beam that takes it. With f_o = -5, beam 1 sees 5 and
        // draws a filler, while beam 2 sees -5 and skips it.
        const double sg = beam == 0 ? -1.0 : 1.0;  // beam 1 lies left
        const double ytop = beam == 0 ? y_1top : y_2top;
        const double h = beam == 0 ? h_1 : h_2;
        const double t_fo = beam == 0 ? t_fo1 : t_fo2, t_fu = beam == 0 ? t_fu1 : t_fu2;
        auto f = [&](double v) { return sg * v; };
        const double xa = x_s + sg * g / 2.0;
        // The outer filler fills the space between the beam's top edge and the cover plate, from
        // the beam end out to the plate end.
        if (f(o.f_o) > 0.001 && o.t_o > 0.001)
            k.Filler(xa, ytop - f(o.f_o), x_s + sg * o.L_o / 2.0, ytop);
        if (f(o.f_i) > 0.001 && o.t_i > 0.001)
            k.Filler(xa, ytop + t_fo, x_s + sg * o.L_o / 2.0, ytop + t_fo + f(o.f_i));
        if (f(u.f_o) > 0.001 && u.t_o > 0.001)
            k.Filler(xa, ytop + h, x_s + sg * u.L_o / 2.0, ytop + h + f(u.f_o));
        // At the bottom flange the inner filler is measured upwards from the flange's inner face.
        if (f(u.f_i) > 0.001 && u.t_i > 0.001)
            k.Filler(xa, ytop + h - t_fu - f(u.f_i), x_s + sg * u.L_o / 2.0, ytop + h - t_fu);
    }
}

// The place of the web plates (width B_w about y_c) in the web beside
// each beam; beside beam 1 only where the beams differ.
void Web_Plate_Dimensions(const Splice& k, const Joint_Drawing_Side* S, double y_c, double B_w,
                          double y_1top, double y_2top) {
    const double x_s = k.x_s, R = k.D->R;
    const double h_1 = k.p1->d1, h_2 = k.p2->d1;
    // Equal beams at the same height would give the same chain twice, so the left one is then left
    // out.
    const bool equal = Profiles_Equal(k.p1, k.p2) && std::fabs(k.D12) <= 0.1;
    if (!equal) {
        const double x = x_s - S->l_b - 0.3 * R;
        Oli_Dimension_Line_Mm(x, y_c - B_w / 2.0, x, y_c + B_w / 2.0, 0.1, 2);
        Oli_Dimension_Line_Mm(x, y_1top, x, y_c - B_w / 2.0, 0.1, -2);
        Oli_Dimension_Line_Mm(x, y_c + B_w / 2.0, x, y_1top + h_1, 0.1, 2);
    }
    const double x = x_s + S->l_b + 0.6 * R;
    Oli_Dimension_Line_Mm(x, y_c - B_w / 2.0, x, y_c + B_w / 2.0, 0.1, 2);
    Oli_Dimension_Line_Mm(x, y_2top, x, y_c - B_w / 2.0, 0.1, -2);
    Oli_Dimension_Line_Mm(x, y_c + B_w / 2.0, x, y_2top + h_2, 0.1, 2);
}

}  // namespace

void Joint_Drawing_Cover_Beam_Tops(const Joint_Connection& c, double y_0, double* y_1top,
                                   double* y_2top) {
    const Joint_Drawing_Cover_Flange o = Joint_Drawing_Cover_Flange_Of(c.cover_plates_top);
    // With a top plate the step between the beams comes from the filler, not from D12. For t_o 10
    // and f_o 5, beam 2 starts at y_0 + 15 and beam 1 at y_0 + 10; f_o = -5 swaps them.
    const double D12 = Joint_Drawing_System_Depth(c.right.beam.profile) + c.beam_height_offset -
                       Joint_Drawing_System_Depth(c.left.beam.profile);
    // One tolerance for every plate thickness.
    *y_2top = o.t_o > 0.001 ? y_0 + o.t_o + std::max(o.f_o, 0.0) : y_0 + D12;
    *y_1top = o.t_o > 0.001 ? y_0 + o.t_o + std::max(-o.f_o, 0.0) : y_0;
}

void Joint_Drawing_Cover_Splice(Joint_Drawing* D, const Joint_Drawing_Side* S) {
    const Joint_Connection& c = *D->c;
    // One call draws both beams, so the call for the other side has to return or everything would
    // be drawn twice.
    if (!Joint_Drawing_Is_Cover_Splice(&c) || S->s != 0) return;
    Splice k{};
    k.D = D;
    k.c = &c;
    k.x_s = S->x_f;
    k.g = c.beam_gap;
    k.p1 = &c.right.beam.profile;
    k.p2 = &c.left.beam.profile;
    k.o = Joint_Drawing_Cover_Flange_Of(c.cover_plates_top);
    k.u = Joint_Drawing_Cover_Flange_Of(c.cover_plates_bottom);
    k.y_0 = S->y_of;
    k.D12 = Joint_Drawing_System_Depth(*k.p1) + c.beam_height_offset -
            Joint_Drawing_System_Depth(*k.p2);
    // Without a top plate y_2top is y_0 + D12, so adding d_w cancels beam 2's depth and the height
    // offset: the plate centre lands web_plate_offset below beam 1's system line.
    k.d_w = Joint_Drawing_System_Depth(*k.p2) + c.web_plate_offset - c.beam_height_offset;
    const double x_s = k.x_s, y_0 = k.y_0, g = k.g, R = D->R;
    const Joint_Drawing_Cover_Flange &o = k.o, &u = k.u;
    const double h_1 = k.p1->d1, h_2 = k.p2->d1;
    const double t_fo1 = k.p1->d4, t_fu1 = k.p1->d6, t_fo2 = k.p2->d4, t_fu2 = k.p2->d6;
    double y_1top = 0.0, y_2top = 0.0;
    Joint_Drawing_Cover_Beam_Tops(c, y_0, &y_1top, &y_2top);

    // The two beams: beam 1 of the right side runs to the left of the splice line.
    Joint_Drawing_Side S1 = *S;
    S1.d = -1.0;
    S1.x_e = x_s - g / 2.0;
    S1.y_of = y_1top, S1.y_uf = y_1top + h_1;
    S1.cut = 0;
    Joint_Drawing_Beam(D, &S1);
    // S2 starts from the finished S1 and so inherits cut = 0; the side, direction, end and edges
    // must all be replaced.
    Joint_Drawing_Side S2 = S1;
    S2.side = &c.left;
    S2.d = 1.0;
    S2.x_e = x_s + g / 2.0;
    S2.y_of = y_2top, S2.y_uf = y_2top + h_2;
    Joint_Drawing_Beam(D, &S2);

    // Fillers: beam 2 takes the positive, beam 1 the negative ones.
    Draw_Fillers(k, y_1top, y_2top);

    // Web plates with their bolts.
    const Splice_Plate_Set& web = c.cover_plates_web;
    // These stay zero without a web plate, and the dimension code below uses B_w as the test for
    // one.
    double y_c = 0.0, B_w = 0.0, L_w = 0.0;
    if (web.outer_present && web.outer.t > 0.001) {
        B_w = web.outer.b, L_w = web.outer.l;
        y_c = y_2top + k.d_w;
        k.Plate_Rect(x_s - L_w / 2.0, y_c - B_w / 2.0, x_s + L_w / 2.0, y_c + B_w / 2.0);
        // Right and left in a bolt group mean the half of the plate as drawn. The right group
        // therefore sits on beam 2, although that beam belongs to the left joint side.
        k.End_Views(web.right, x_s + L_w / 2.0, -1.0, y_c - B_w / 2.0);
        k.End_Views(web.left, x_s - L_w / 2.0, 1.0, y_c - B_w / 2.0);
    }

    // Flange plates.
    if (o.t_o > 0.001) k.Plate_Rect(x_s - o.L_o / 2.0, y_0, x_s + o.L_o / 2.0, y_0 + o.t_o);
    // Upper face of the inner top plate, reached through beam 2's flange. With t_o 10, f_o 5,
    // t_fo2 15 and no inner filler it lies at y_0 + 30. A negative filler adds nothing here
    // because it lies on beam 1.
    const double y_1i = y_0 + o.t_o + std::max(o.f_o, 0.0) + t_fo2 + std::max(o.f_i, 0.0);
    if (o.t_i > 0.001) k.Plate_Rect(x_s - o.L_o / 2.0, y_1i, x_s + o.L_o / 2.0, y_1i + o.t_i);
    const double y_2b = y_2top + h_2;
    const double y_2u = y_2b + std::max(u.f_o, 0.0);
    if (u.t_o > 0.001) k.Plate_Rect(x_s - u.L_o / 2.0, y_2u, x_s + u.L_o / 2.0, y_2u + u.t_o);
    // y_3 is the lower face of the inner bottom plate, which is why the rectangle goes up from it
    // by t_i.
    const double y_3 = y_2b - (std::max(u.f_i, 0.0) + t_fu2);
    if (u.t_i > 0.001) k.Plate_Rect(x_s - u.L_o / 2.0, y_3, x_s + u.L_o / 2.0, y_3 - u.t_i);

    // Contact pieces in the gap of a flange without cover plate.
    if (c.contact_compression && g > 0.1) {
        // Beam 1's top is at y_0 here, so the piece reaches down to the lower of the two flange
        // undersides.
        if (o.t_o <= 0.001)
            k.Plate_Rect(x_s - g / 2.0, y_0, x_s + g / 2.0, y_0 + std::max(k.D12 + t_fo2, t_fo1));
        else if (u.t_o <= 0.001) {
            // Lower beam edges measured from the underside of the top plate. The piece spans from
            // the lower edge of the deeper beam to the higher inner flange face: a2 300, a1 290
            // and flanges of 10 give 300 up to 280.
            const double a2 = h_2 + std::max(o.f_o, 0.0), a1 = h_1 + std::max(-o.f_o, 0.0);
            k.Plate_Rect(x_s - g / 2.0, y_0 + o.t_o + std::max(a2, a1), x_s + g / 2.0,
                         y_0 + o.t_o + std::min(a2 - t_fu2, a1 - t_fu1));
        }
    }

    // Flange bolts.
    const Splice_Plate_Set &top = c.cover_plates_top, &bottom = c.cover_plates_bottom;
    if (o.t_o > 0.001) {
        // The shank length follows the package on its own half: beam 2's flange with the positive
        // fillers here, beam 1's flange with the negated ones for the left group.
        k.Side_Views(top.right, x_s + o.L_o / 2.0, -1.0, y_0,
                     y_0 + o.t_o + std::max(o.f_o, 0.0) + t_fo2 + std::max(o.f_i, 0.0) + o.t_i);
        k.Side_Views(top.left, x_s - o.L_o / 2.0, 1.0, y_0,
                     y_0 + o.t_o + std::max(-o.f_o, 0.0) + t_fo1 + std::max(-o.f_i, 0.0) + o.t_i);
    }
    if (u.t_o > 0.001) {
        k.Side_Views(bottom.right, x_s + u.L_o / 2.0, -1.0, y_3 - u.t_i, y_2u + u.t_o);
        // y_2b + f_o is beam 1's lower edge for either sign of f_o. From there the bolt passes the
        // flange, a filler if f_i is negative, and the inner plate.
        k.Side_Views(bottom.left, x_s - u.L_o / 2.0, 1.0,
                     y_2b + u.f_o + std::min(u.f_i, 0.0) - (u.t_i + t_fu1), y_2u + u.t_o);
    }

    // Dimension chains: the gap and the plate length under the drawing, the
    // plates' place in the web beside each beam.
    Plot_Set_Style_Color(0);
    const double row_gap = D->H + 0.6 * R;
    // row moves down only when a gap is dimensioned, so without a gap the plate length takes the
    // first row.
    double row = row_gap;
    if (g > 0.001) {
        Oli_Dimension_Line_Mm(x_s + g / 2.0, row, x_s - g / 2.0, row, 0.1, -2);
        row += 0.6 * R;
    }
    if (o.t_o > 0.001 || u.t_o > 0.001) {
        // The bottom plate's length goes below the drawing if there is one. The top plate gets its
        // own line above only when the lengths differ by more than 0.2.
        const double L = u.t_o > 0.001 ? u.L_o : o.L_o;
        Oli_Dimension_Line_Mm(x_s + L / 2.0, row, x_s - L / 2.0, row, 0.1, -2);
        if (o.t_o > 0.001 && u.t_o > 0.001 && std::fabs(o.L_o - u.L_o) > 0.2)
            Oli_Dimension_Line_Mm(x_s + o.L_o / 2.0, -0.3 * R, x_s - o.L_o / 2.0, -0.3 * R, 0.1,
                                  -2);
    }
    if (B_w > 0.001) Web_Plate_Dimensions(k, S, y_c, B_w, y_1top, y_2top);
    if (B_w > 0.001 && Joint_Drawing_Cover_Web_Only(&c)) {
        // The web bolts of the left half on the gap's row, the plate's length above.
        const Splice_Bolt_Group& grp = web.right;
        // x is a cursor that each step moves left, so the calls must follow the order from the gap
        // outwards. Three rows give e1_joint, p1, p1, e1. The right group can describe the left
        // half because this branch requires symmetry.
        double x = x_s - g / 2.0;
        auto step = [&](double l, int mode) {
            Oli_Dimension_Line_Mm(x, row_gap, x - l, row_gap, 0.1, mode);
            x -= l;
        };
        step(grp.e1_joint, 0);
        for (int j = 1; j < std::clamp(grp.rows, 0, kJoint_Max_Rows); ++j) step(grp.p1, 0);
        step(grp.e1, 2);
        Oli_Dimension_Line_Mm(x_s + L_w / 2.0, -0.3 * R, x_s - L_w / 2.0, -0.3 * R, 0.1, 0);
    }
}
