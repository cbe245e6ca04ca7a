/*
 * Draws a steel profile's cross section, and what is attached to it, as print graphics, and
 * supplies the outline points and arc helpers used for that. Plot_Profile copies the profile's
 * dimensions into a Plot, settles scale and reference point, and then has the outline, welds,
 * plates, dimensions and marks drawn in that order, so later parts lie over earlier ones. Shapes
 * are built upright around the reference point, with y growing downwards, and go through Plot::Map
 * for mirroring and turning just before output. Dimensions and marks bypass that mapping, so they
 * appear only when the section is not turned within a shared graphic.
 */
#include "sketches/profile_plot.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "foundation/ctools.h"
#include "foundation/plane.h"
#include "foundation/ubase.h"
#include "parts/plate.h"
#include "parts/steel_profile.h"
#include "platform/oli_layout.h"
#include "printlist/oli_codes.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_dimension.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_shapes.h"
#include "printlist/oli_styled.h"
#include "printlist/oli_symbols.h"
#include "sketches/plot_primitives.h"

// Height in whole centimetres allowed for a graphic that Plot_Profile opens itself. It is shared
// by all calls, so a change lasts until the next one.
int Profile_Plot_Height = 5;

namespace {

struct Pt {
    double x, y;
};

// The points of a contour in place: the largest, an I section with root
// and toe arcs, has 44 points (a hollow section's fill 42, a tube 32).
class Coordinates {
  public:
    static constexpr int kRoom = 64;
    double& operator[](int i) { return v_[i]; }
    double operator[](int i) const { return v_[i]; }
    double* data() { return v_; }
    const double* data() const { return v_; }
    double* begin() { return v_; }
    double* end() { return v_ + n_; }
    int size() const { return n_; }
    // Does no bounds check of its own; Outline::Add tests the room before it calls this.
    void push_back(double v) { v_[n_++] = v; }

  private:
    double v_[kRoom];
    int n_ = 0;
};

// The two arrays grow only together through Add, so the size of x is the number of points. A
// contour is left open here: Plot::Edges joins the last point to the first.
struct Outline {
    Coordinates x, y;
    void Add(double px, double py) {
        if (x.size() == Coordinates::kRoom) return;  // beyond every contour drawn
        x.push_back(px);
        y.push_back(py);
    }
    void Add(Pt p) { Add(p.x, p.y); }
    int Size() const { return x.size(); }
};

// Shape families of the plot.
bool Is_I(int type) {
    return Profile_Family_Of(type) == kFamily_I;
}
bool Is_T(int type) {
    return Profile_Family_Of(type) == kFamily_Tee;
}
bool Is_Channel(int type) {
    return Profile_Family_Of(type) == kFamily_Channel;
}
bool Is_Circular(int type) {
    return type == kType_Round_Bar || type == kType_Tube;
}
// A shape of the table, not 0.
bool Profile_In_Range(int type) {
    return type > kType_Default && type < kProfile_Types;
}

// Step index 0..15 of a point on the circle about c in the parametrisation
// x = cx + r sin t, y = cy - r cos t.
int Step_Of(Pt p, Pt c) {
    // The arguments are swapped and y negated so that 0 degrees points to smaller y and the angle
    // grows towards larger x. A point straight left of c gives -90, then 270, which is step 12.
    // The final modulo folds 359 degrees, which rounds to 16, back to step 0.
    double deg = std::atan2(p.x - c.x, -(p.y - c.y)) * 180.0 / kPi;
    if (deg < 0.0) deg += 360.0;
    return int(std::lround(deg / 22.5)) % 16;
}

// The three intermediate points of the quarter arc from p to q about c: an
// arc when round, else the straight chamfer (the points on its ends).
void Quarter_Arc(Outline& o, Pt p, Pt q, Pt c, bool round) {
    // The caller adds p and q itself; this adds just the three points between them. The radius is
    // taken from p alone, so p and q must lie equally far from c and a quarter turn apart.
    const double r = std::hypot(p.x - c.x, p.y - c.y);
    if (!round || r <= 0.01) {
        // Three points are added here too, so the point count of a contour does not depend on
        // rounding. Draw_Stiffeners relies on that when it picks points by index.
        o.Add(p), o.Add(p), o.Add(q);
        return;
    }
    const int kp = Step_Of(p, c), kq = Step_Of(q, c);
    double xs[3], ys[3];
    // Four steps of 22.5 degrees are a quarter turn. From step 12 to step 0 the difference is (0 -
    // 12 + 16) % 16 = 4, so the steps 13, 14 and 15 follow in rising order. In the other sense the
    // arc is computed from q and reversed, so the points still run from p to q.
    if ((kq - kp + 16) % 16 == 4)
        Arc_Points3(kp, c.x, c.y, r, r, 1, xs, ys);
    else
        Arc_Points3(kq, c.x, c.y, r, r, -1, xs, ys);
    for (int i = 0; i < 3; ++i) o.Add(xs[i], ys[i]);
}

// Appends the points so far mirrored about x = X (or y = Y), in reverse order.
void Mirror_Half_X(Outline& o, double X) {
    // The start index is taken before anything is added, so the new points are not mirrored again.
    // Reverse order makes the contour run on from the last point to its own mirror image, and the
    // closing edge then joins the first point to its image.
    for (int i = o.Size() - 1; i >= 0; --i) o.Add(2.0 * X - o.x[i], o.y[i]);
}
void Mirror_Half_Y(Outline& o, double Y) {
    for (int i = o.Size() - 1; i >= 0; --i) o.Add(o.x[i], 2.0 * Y - o.y[i]);
}

// A rectangle contour w x h from its corner (x0, y0) with corner radius r,
// five points a corner; reversed for the inner contour of a hollow section.
void Rounded_Box(Outline& o, double x0, double y0, double w, double h, double r, bool round,
                 bool reverse) {
    // Built in a contour of its own first, because the reversed order can be copied only once all
    // 20 points exist. The radius is not limited here, so w and h should each be at least 2 r or
    // the sides run back over themselves.
    Outline b;
    const double x1 = x0 + w, y1 = y0 + h;
    b.Add(x0, y0 + r);
    Quarter_Arc(b, {x0, y0 + r}, {x0 + r, y0}, {x0 + r, y0 + r}, round);
    b.Add(x0 + r, y0);
    b.Add(x1 - r, y0);
    Quarter_Arc(b, {x1 - r, y0}, {x1, y0 + r}, {x1 - r, y0 + r}, round);
    b.Add(x1, y0 + r);
    b.Add(x1, y1 - r);
    Quarter_Arc(b, {x1, y1 - r}, {x1 - r, y1}, {x1 - r, y1 - r}, round);
    b.Add(x1 - r, y1);
    b.Add(x0 + r, y1);
    Quarter_Arc(b, {x0 + r, y1}, {x0, y1 - r}, {x0 + r, y1 - r}, round);
    b.Add(x0, y1 - r);
    for (int i = 0; i < b.Size(); ++i) {
        const int j = reverse ? b.Size() - 1 - i : i;
        o.Add(b.x[j], b.y[j]);
    }
}

// Left half of an upper flange of half width b and lower face yf on a web of
// half thickness w: outer edge, toe arc c_2, root arc c_o down to the web.
void Upper_Flange_Left(Outline& o, double X, double Y, double b, double yf, double w, double c_o,
                       double c_2, bool rd) {
    // Eleven points from the outer top corner to the web, all left of the axis X. The caller goes
    // on down the web and finally mirrors the half, which also yields the top edge.
    o.Add(X - b, Y);
    o.Add(X - b, yf - c_2);
    Quarter_Arc(o, {X - b, yf - c_2}, {X - b + c_2, yf}, {X - b + c_2, yf - c_2}, rd);
    o.Add(X - b + c_2, yf);
    o.Add(X - w - c_o, yf);
    Quarter_Arc(o, {X - w - c_o, yf}, {X - w, yf + c_o}, {X - w - c_o, yf + c_o}, rd);
    o.Add(X - w, yf + c_o);
}

struct Dims {
    double h, t_w, b_fo, t_fo, b_fu, t_fu, d7, d8;
    // Corner legs, filled by Get_Profile_Corner_Legs: c_o at the upper web joint, c_u at the lower
    // one, c_2 at the toes. For a rectangular hollow section c_o is the outer and c_2 the inner
    // corner radius.
    double c_o, c_u, c_2;
    // Set for rolled profiles: corners become arcs instead of straight chamfers, and Draw_Welds
    // leaves out the triangles at I, T and rectangular hollow sections.
    bool round;
};

// The outline of the types with one contour; hollow types give their outer
// contour in o and the inner one in inner.
void Build_Outline(int type, const Dims& d, double X, double Y, Outline& o, Outline& inner) {
    // What (X, Y) means depends on the type: the top on the axis for I, T, Z, box, trapezoid and
    // rectangular hollow sections, the outer heel for an angle, and the middle of the web's back
    // for a channel. Own_Frame, Draw_Dimensions and Mark_Origin count on the same choice. A type
    // without a branch leaves both contours empty.
    const double h = d.h, tw = d.t_w, c_o = d.c_o, c_u = d.c_u, c_2 = d.c_2;
    const bool rd = d.round;
    if (type == kType_Flat_Bar) {  // h = d1, t = d2
        o.Add(X, Y), o.Add(X, Y + h), o.Add(X + tw, Y + h), o.Add(X + tw, Y);
    } else if (type == kType_Angle) {  // l1, t1, l2, t2
        const double l1 = d.h, t1 = d.t_w, l2 = d.b_fo, t2 = d.t_fo;
        // Leg 1 runs to the right along Y and leg 2 goes from the heel towards smaller y, that is
        // upwards on the paper.
        o.Add(X, Y - l2), o.Add(X, Y), o.Add(X + l1, Y), o.Add(X + l1, Y - t1 + c_2);
        Quarter_Arc(o, {X + l1, Y - t1 + c_2}, {X + l1 - c_2, Y - t1}, {X + l1 - c_2, Y - t1 + c_2},
                    rd);
        o.Add(X + l1 - c_2, Y - t1);
        o.Add(X + t2 + c_o, Y - t1);
        Quarter_Arc(o, {X + t2 + c_o, Y - t1}, {X + t2, Y - t1 - c_o}, {X + t2 + c_o, Y - t1 - c_o},
                    rd);
        o.Add(X + t2, Y - t1 - c_o);
        o.Add(X + t2, Y - l2 + c_2);
        Quarter_Arc(o, {X + t2, Y - l2 + c_2}, {X + t2 - c_2, Y - l2}, {X + t2 - c_2, Y - l2 + c_2},
                    rd);
        o.Add(X + t2 - c_2, Y - l2);
    } else if (Is_I(type)) {
        const double bo = d.b_fo / 2.0, bu = d.b_fu / 2.0, w = tw / 2.0;
        const double yo = Y + d.t_fo, yu = Y + h - d.t_fu;
        Upper_Flange_Left(o, X, Y, bo, yo, w, c_o, c_2, rd);
        // The lower half repeats the flange from the web outwards, with its own leg c_u and width
        // b_fu. That makes 22 points on the left and 44 after mirroring.
        o.Add(X - w, yu - c_u);
        Quarter_Arc(o, {X - w, yu - c_u}, {X - w - c_u, yu}, {X - w - c_u, yu - c_u}, rd);
        o.Add(X - w - c_u, yu);
        o.Add(X - bu + c_2, yu);
        Quarter_Arc(o, {X - bu + c_2, yu}, {X - bu, yu + c_2}, {X - bu + c_2, yu + c_2}, rd);
        o.Add(X - bu, yu + c_2);
        o.Add(X - bu, Y + h);
        Mirror_Half_X(o, X);
    } else if (Is_Channel(type)) {  // h, t_w, l, t_f
        const double l = d.b_fo, tf = d.t_fo, yf = Y - h / 2.0 + tf;
        o.Add(X + tw, yf + c_o);
        Quarter_Arc(o, {X + tw, yf + c_o}, {X + tw + c_o, yf}, {X + tw + c_o, yf + c_o}, rd);
        o.Add(X + tw + c_o, yf);
        o.Add(X + l - c_2, yf);
        Quarter_Arc(o, {X + l - c_2, yf}, {X + l, yf - c_2}, {X + l - c_2, yf - c_2}, rd);
        o.Add(X + l, yf - c_2);
        o.Add(X + l, Y - h / 2.0);
        o.Add(X, Y - h / 2.0);
        // The half ends at the upper end of the web's back, so the mirrored half starts at the
        // lower end and the edge between them is the back itself.
        Mirror_Half_Y(o, Y);
    } else if (type == kType_Rectangular_Hollow) {  // h, t_w, b, t_f
        const double b = d.b_fo, tf = d.t_fo;
        Rounded_Box(o, X - b / 2.0, Y, b, h, c_o, rd, false);
        // The inner box runs against the outer one, so that in the joined fill polygon the two
        // windings cancel within the hole.
        Rounded_Box(inner, X - b / 2.0 + tw, Y + tf, b - 2.0 * tw, h - 2.0 * tf, c_2, rd, true);
    } else if (Is_T(type)) {  // h, t_w, b_f, t_f
        const double bf = d.b_fo / 2.0, yf = Y + d.t_fo, w = tw / 2.0;
        Upper_Flange_Left(o, X, Y, bf, yf, w, c_o, c_2, rd);
        o.Add(X - w, Y + h);
        Mirror_Half_X(o, X);
    } else if (type == kType_Z) {  // h, t_w, b, t_f
        const double b = d.b_fo / 2.0, yf = Y + d.t_fo, w = tw / 2.0;
        o.Add(X - w, yf + c_o);
        Quarter_Arc(o, {X - w, yf + c_o}, {X - w - c_o, yf}, {X - w - c_o, yf + c_o}, rd);
        o.Add(X - w - c_o, yf);
        o.Add(X - b + c_2, yf);
        Quarter_Arc(o, {X - b + c_2, yf}, {X - b, yf - c_2}, {X - b + c_2, yf - c_2}, rd);
        o.Add(X - b, yf - c_2);
        o.Add(X - b, Y);
        o.Add(X + w, Y);
        // The count is fixed before the loop because every Add raises Size. The second half is the
        // first turned by 180 degrees about (X, Y + h/2), not mirrored, so the points keep their
        // order: after (X + w, Y) comes the lower root on the same side of the web.
        const int n = o.Size();
        for (int i = 0; i < n; ++i) o.Add(2.0 * X - o.x[i], 2.0 * Y + h - o.y[i]);
    } else if (type == kType_Box) {
        const double bo = d.b_fo / 2.0, bu = d.b_fu / 2.0;
        const double yo = Y + d.t_fo, yu = Y + h - d.t_fu;
        o.Add(X - bo - d.d7, Y), o.Add(X - bo - d.d7, yo), o.Add(X - bo, yo);
        o.Add(X - bu, yu), o.Add(X - bu - d.d8, yu), o.Add(X - bu - d.d8, Y + h);
        Mirror_Half_X(o, X);
        const double clear = h - d.t_fo - d.t_fu;
        // Web thickness is measured square to the web, but the inner contour needs it along the
        // flange. With the web running 30 sideways over a clear height of 40, L is 50, and a
        // thickness of 8 becomes 8 * 50 / 40 = 10. A clear height of zero or less would spoil the
        // division, so the plain thickness is used then.
        const double L = std::hypot((d.b_fo - d.b_fu) / 2.0, clear);
        const double w = clear > 0.0 ? tw * L / clear : tw;
        inner.Add(X - bo + w, yo), inner.Add(X + bo - w, yo);
        inner.Add(X + bu - w, yu), inner.Add(X - bu + w, yu);
    } else if (type == kType_Trapezoid) {  // h, t_w, b_f, t_f, b
        const double bf = d.b_fo / 2.0, b = d.b_fu / 2.0, tf = d.t_fo;
        // Slope of the side walls from the vertical. With half widths 75 apart and h = 100, the
        // cosine is 0.8 and the tangent 0.75: a wall of 8 is 10 wide horizontally, and at a depth
        // of 8 the outer face has moved 6 outwards. The section stays open at the bottom.
        const double th = std::atan2(b - bf, h);
        o.Add(X - bf, Y);
        o.Add(X - b, Y + h);
        o.Add(X - b + tw / std::cos(th), Y + h);
        o.Add(X - bf + tw / std::cos(th) - tf * std::tan(th), Y + tf);
        Mirror_Half_X(o, X);
    }
}

// Width and height of the drawing and the reference point of an own graphic.
bool Own_Frame(int type, const Dims& d, bool mirror_x, bool mirror_y, double* w, double* H,
               Pt* ref) {
    // The reference point is placed so that the section starts at 0 in the window that
    // Plot_Profile opens. A mirrored flat bar or T grows the other way from its reference point,
    // so that point moves to the opposite side. The width must be assigned before the reference
    // point where the latter uses it.
    const double h = d.h;
    if (type == kType_Flat_Bar)
        *w = d.t_w, *H = h, *ref = {mirror_x ? d.t_w : 0.0, 0.0};
    else if (Is_Circular(type))
        *w = h, *H = h, *ref = {h / 2.0, 0.0};
    else if (type == kType_Angle)
        *w = d.h, *H = d.b_fo, *ref = {0.0, mirror_y ? 0.0 : d.b_fo};
    else if (Is_I(type))
        *w = std::max(d.b_fo, d.b_fu), *H = h, *ref = {*w / 2.0, 0.0};
    else if (type == kType_Trapezoid)
        *w = std::max(d.b_fo, d.b_fu), *H = h, *ref = {*w / 2.0, 0.0};
    else if (Is_Channel(type))
        *w = d.b_fo, *H = h, *ref = {0.0, h / 2.0};
    else if (type == kType_Rectangular_Hollow || type == kType_Z)
        *w = d.b_fo, *H = h, *ref = {d.b_fo / 2.0, 0.0};
    else if (Is_T(type))
        *w = d.b_fo, *H = h, *ref = {d.b_fo / 2.0, mirror_y ? h : 0.0};
    else if (type == kType_Box)
        *w = std::max(2.0 * d.d8 + d.b_fu, 2.0 * d.d7 + d.b_fo), *H = h, *ref = {*w / 2.0, 0.0};
    else
        return false;
    // Sections under one unit in width or height are refused, which also keeps zero sizes away
    // from the choice of scale. The outputs have been written by then but must not be used.
    return *w >= 1.0 && *H >= 1.0;
}

// Everything a drawing of one call shares.
struct Plot {
    const Profile_Plot_Params* p;
    const Steel_Profile* s;
    Dims d;
    int type;
    // X and Y are the reference point, which mirroring and turning leave in place. Q is the number
    // of drawing units per centimetre of paper, so 0.1 * Q prints as 1 mm at any scale. The angle
    // rot is in radians.
    double X, Y, Q, rot;
    Plot_Turn turn;  // of rot, once for every point
    bool mx, my;     // mirrors that apply to this type

    Pt Map(double x, double y) const {
        // Mirror first, then turn: the mirror axes are those of the upright section. Swapping the
        // steps would turn a mirrored section the wrong way.
        if (mx) x = 2.0 * X - x;
        if (my) y = 2.0 * Y - y;
        Rotate_Point_Turned(&x, &y, X, Y, turn);
        return {x, y};
    }
    void Map_All(Outline& o) const {
        for (int i = 0; i < o.Size(); ++i) {
            const Pt q = Map(o.x[i], o.y[i]);
            o.x[i] = q.x, o.y[i] = q.y;
        }
    }
    // Weld triangle at the corner c with legs of length leg along the
    // directions u and v (unmapped).
    void Wedge(Pt c, Pt u, Pt v, double leg) const {
        // The directions are mapped as points one unit away from the corner, so mirroring and
        // turning are already contained in the angles taken from them. The y differences are
        // negated because y grows downwards while the angles count upwards.
        const Pt m = Map(c.x, c.y), a = Map(c.x + u.x, c.y + u.y), b = Map(c.x + v.x, c.y + v.y);
        const double s = std::atan2(-(a.y - m.y), a.x - m.x);
        double e = std::atan2(-(b.y - m.y), b.x - m.x);
        Plot_Arc_Sector(m.x, m.y, leg, s, e - s, Style_Grey, 1, p->outline_row);
    }
    void Edges(const Outline& o, int row, int pen) const {
        const int n = o.Size();
        for (int k = 0; k < n; ++k) {
            // The modulo closes the contour. An empty one draws nothing, which is how types
            // without an inner contour pass through.
            const int j = (k + 1) % n;
            Plot_Line_Styled(o.x[k], o.y[k], o.x[j], o.y[j], row, pen);
        }
    }
    void Dim(double x1, double y1, double x2, double y2, int placement = -2) const {
        Oli_Dimension_Line_Mm(x1, y1, x2, y2, 0.1, placement);
    }
};

void Draw_Outline(const Plot& g, int label_flags) {
    const Profile_Plot_Params* p = g.p;
    const int type = g.type;
    const double X = g.X, Y = g.Y;
    // A circle looks the same however it is turned, so only its centre is mapped and no points are
    // built. All sizes passed on are diameters; for a tube the inner one is h - 2 t_w.
    if (Is_Circular(type)) {
        const double dd = g.d.h, cy = Y + dd / 2.0;
        const Pt c = g.Map(X, cy);
        if (p->fill_row >= 0) {
            Plot_Set_Style_Color(p->fill_row);
            Oli_Fill_Pattern(Style_Pattern_A);
            if (type == kType_Round_Bar)
                Oli_Filled_Circle(c.x, c.y, dd);
            else
                Oli_Filled_Ring(c.x, c.y, dd, dd - 2.0 * g.d.t_w);
        }
        // Leaves before the scope is opened, so begin and end stay paired.
        if (p->outline_row < 0 || p->pen < 0) return;
        Oli_Scope_Begin();
        Plot_Set_Style_Color(p->outline_row);
        Oli_Pen_Code(p->pen);
        Oli_Arc(c.x, c.y, dd, 0.0, 360.0);
        if (type == kType_Tube && !(label_flags & kProfile_No_Inner_Line))
            Oli_Arc(c.x, c.y, dd - 2.0 * g.d.t_w, 0.0, 360.0);
        Oli_Scope_End();
        return;
    }
    Outline o, inner;
    Build_Outline(type, g.d, X, Y, o, inner);
    // Without the inner contour the fill covers the hollow as well, and no inner edges are drawn.
    if (type == kType_Rectangular_Hollow && (label_flags & kProfile_Outer_Only)) inner = Outline{};
    g.Map_All(o);
    g.Map_All(inner);
    if (p->fill_row >= 0) {
        // One polygon: the outer contour, its first corner again, then the
        // inner contour closed on its own first corner.
        Outline fill = o;
        // Going back to the first outer corner before entering the inner contour makes the way in
        // and the way out the same line, so the cut adds no area. For a rectangular hollow section
        // that is 20 + 1 + 20 + 1 = 42 points, within kRoom.
        if (inner.Size() > 0) {
            fill.Add(o.x[0], o.y[0]);
            for (int i = 0; i < inner.Size(); ++i) fill.Add(inner.x[i], inner.y[i]);
            fill.Add(inner.x[0], inner.y[0]);
        }
        Plot_Set_Style_Color(p->fill_row);
        Oli_Fill_Pattern(Style_Pattern_A);
        Oli_Fill_Polygon(fill.Size(), fill.x.data(), fill.y.data());
    }
    Plot_Set_Style_Color(p->outline_row);
    g.Edges(o, p->outline_row, p->pen);
    if (!(label_flags & kProfile_No_Inner_Line)) g.Edges(inner, p->outline_row, p->pen);
}

void Draw_Welds(const Plot& g) {
    const Dims& d = g.d;
    const double X = g.X, Y = g.Y, w = d.t_w / 2.0;
    if (Is_I(g.type) && !d.round) {
        const double yo = Y + d.t_fo, yu = Y + d.h - d.t_fu;
        // The sign s picks the side of the web. Each triangle has one leg outwards along the
        // flange and one along the web, with the same leg length that Build_Outline used for the
        // chamfer it fills.
        for (double s : {-1.0, 1.0}) {
            g.Wedge({X + s * w, yo}, {s, 0.0}, {0.0, 1.0}, d.c_o);
            g.Wedge({X + s * w, yu}, {s, 0.0}, {0.0, -1.0}, d.c_u);
        }
    } else if (Is_T(g.type) && !d.round) {
        for (double s : {-1.0, 1.0}) g.Wedge({X + s * w, Y + d.t_fo}, {s, 0.0}, {0.0, 1.0}, d.c_o);
    } else if (g.type == kType_Rectangular_Hollow && !d.round) {
        const double b = d.b_fo / 2.0, tf = d.t_fo;
        const struct {
            int quadrant;
            double x, y;
        } corners[4] = {
            {3, X - b + d.t_w, Y + tf},
            {2, X + b - d.t_w, Y + tf},
            {0, X - b + d.t_w, Y + d.h - tf},
            {1, X + b - d.t_w, Y + d.h - tf},
        };
        for (const auto& c : corners) {
            const Pt m = g.Map(c.x, c.y);
            Plot_Corner_Triangle(c.quadrant, Style_Grey, g.p->outline_row, m.x, m.y, d.t_w, tf,
                                 g.rot);
        }
    } else if (g.type == kType_Box) {
        const double bo = d.b_fo / 2.0, bu = d.b_fu / 2.0, clear = d.h - d.t_fo - d.t_fu;
        // Unlike the other welds, these lie within the web's own thickness: from the outer corner
        // inwards along the flange and along the sloping web. The early return avoids dividing by
        // zero when the flanges leave no clear height.
        const double L = std::hypot(bo - bu, clear);
        if (L <= 0.0 || clear <= 0.0) return;
        const double ww = d.t_w * L / clear;
        for (double s : {-1.0, 1.0}) {
            // Web from the upper corner (s bo, t_fo) to the lower (s bu, h - t_fu).
            const Pt down{s * (bo - bu) / L * -1.0, clear / L};
            g.Wedge({X + s * bo, Y + d.t_fo}, {-s, 0.0}, down, ww);
            g.Wedge({X + s * bu, Y + d.h - d.t_fu}, {-s, 0.0}, {-down.x, -down.y}, ww);
        }
    }
}

// Clear height of the web between the flanges of an I or T section.
void Clear_Web(const Plot& g, double* y_top, double* y_bot, double* c_top, double* c_bot) {
    // A T has no lower flange, so its web ends at the full height and there is no leg to keep
    // clear of.
    const bool tee = Is_T(g.type);
    *y_top = g.Y + g.d.t_fo;
    *y_bot = g.Y + g.d.h - (tee ? 0.0 : g.d.t_fu);
    *c_top = g.d.c_o;
    *c_bot = tee ? 0.0 : g.d.c_u;
}

void Draw_Stiffeners(const Plot& g) {
    const Profile_Plot_Params* p = g.p;
    const Plate* sp = p->stiffener_plate;
    if (!p->stiffener || !sp || sp->t < 0.1) return;
    const Dims& d = g.d;
    double y_top, y_bot, c_top, c_bot;
    Clear_Web(g, &y_top, &y_bot, &c_top, &c_bot);
    const double b_fu = Is_T(g.type) ? d.b_fo : d.b_fu;
    // Without a given width the plate reaches to the edge of the narrower flange. For flanges of
    // 300 and 200 and a web of 10 that is (300 - 10 - 100) / 2 = 95. A T counts its single flange
    // twice, which makes the deduction zero.
    const double b_s = sp->b >= 0.1 ? sp->b : (d.b_fo - d.t_w - std::max(d.b_fo - b_fu, 0.0)) / 2.0;
    // Only a plate clearly shorter than the web is shortened here, from the flange it stands on. A
    // length under 0.1, or one that fills the height, gives a plate over the full clear height.
    if (sp->l >= 0.1 && sp->l < (y_bot - y_top) - 0.1) {
        if (p->stiffener_flange == 0)
            y_bot = y_top + sp->l;
        else
            y_top = y_bot - sp->l;
    }
    // Without a given cut-out the radius is one and a half times the leg at that corner, so a leg
    // of 20 gives 30. Where the leg is 0, as at the free end of a T, the result is 0 and the
    // corner stays square.
    const double cut_top = p->stiffener_cut > 0.001 ? p->stiffener_cut : 1.5 * c_top;
    const double cut_bot = p->stiffener_cut > 0.001 ? p->stiffener_cut : 1.5 * c_bot;
    for (double s : {-1.0, 1.0}) {
        const double xw = g.X + s * d.t_w / 2.0, xo = xw + s * b_s;
        Outline o;
        o.Add(xo, y_top);
        // The cut-out at a corner: a circle about the corner, or along the
        // profile's own fillet or chamfer when 0.1 or less.
        auto corner = [&](double y, double dir, double cut, double leg) {
            const bool own = cut <= 0.1;
            const double r = own ? leg : cut;
            const Pt a{xw + s * r, y}, b{xw, y + dir * r};
            const Pt c = own ? Pt{xw + s * r, y + dir * r} : Pt{xw, y};
            // The end on the flange comes first, then the end on the web and the centre. The upper
            // corner is walked from flange to web and the lower one from web to flange, so the
            // contour goes once around the plate.
            return std::pair<Pt, std::pair<Pt, Pt>>{a, {b, c}};
        };
        const auto top = corner(y_top, 1.0, cut_top, c_top);
        o.Add(top.first);
        Quarter_Arc(o, top.first, top.second.first, top.second.second, cut_top > 0.1 || d.round);
        o.Add(top.second.first);
        const auto bot = corner(y_bot, -1.0, cut_bot, c_bot);
        o.Add(bot.second.first);
        Quarter_Arc(o, bot.second.first, bot.first, bot.second.second, cut_bot > 0.1 || d.round);
        o.Add(bot.first);
        o.Add(xo, y_bot);
        g.Map_All(o);
        if (p->fill_row >= 0) {
            Plot_Set_Style_Color(Style_Pale_Grey);
            Oli_Fill_Pattern(Style_Pattern_A);
            Oli_Fill_Polygon(o.Size(), o.x.data(), o.y.data());
        }
        g.Edges(o, Style_Grey, 1);
        // The third and then the first segment of the upper cut-out once
        // more in black: points 1 to 5 are that arc.
        Plot_Line_Styled(o.x[3], o.y[3], o.x[4], o.y[4], Style_Black, p->pen);
        Plot_Line_Styled(o.x[1], o.y[1], o.x[2], o.y[2], Style_Black, p->pen);
    }
}

void Draw_Doublers(const Plot& g) {
    const Profile_Plot_Params* p = g.p;
    const Plate* dp = p->doubler_plate;
    if (p->doubler_sides <= 0 || !dp) return;
    const Dims& d = g.d;
    double y_top, y_bot, c_top, c_bot;
    Clear_Web(g, &y_top, &y_bot, &c_top, &c_bot);
    const double t_d = dp->t > 0.1 ? dp->t : d.t_w;
    // By default the plate leaves room for the corner legs at both flanges. It is centred on the
    // clear height either way.
    const double h_d = dp->b >= 0.1 ? dp->b : (y_bot - y_top) - c_top - c_bot;
    const double yc = (y_top + y_bot) / 2.0, y1 = yc - h_d / 2.0, y2 = yc + h_d / 2.0;
    // Weld throat. The default t_d / sqrt(2) is multiplied by sqrt(2) again for the leg below, so
    // a plate of 10 gets a throat of 7.07 and a leg of 10, its full thickness.
    const double a = p->doubler_weld >= 0.1 ? p->doubler_weld : t_d / std::sqrt(2.0);
    // One side means the left of the web, and any number above two is treated as two.
    for (int side = 0; side < std::min(p->doubler_sides, 2); ++side) {
        const double s = side == 0 ? -1.0 : 1.0;
        const double xw = g.X + s * d.t_w / 2.0, xo = xw + s * t_d;
        Outline o;
        o.Add(xo, y1), o.Add(xo, y2), o.Add(xw, y2), o.Add(xw, y1);
        g.Map_All(o);
        Plot_Polygon(4, o.x.data(), o.y.data(), p->fill_row >= 0 ? Style_Light_Grey : -1,
                     Style_Pattern_A, 1, Style_Grey);
        // Points 2 and 3 are the face against the web, drawn again in black over the grey edge.
        Plot_Line_Styled(o.x[2], o.y[2], o.x[3], o.y[3], Style_Black, 1);
        for (double e : {-1.0, 1.0}) {  // plate end at y1 (into the plate +y) and y2
            const Pt c{xw, e < 0.0 ? y1 : y2};
            const Pt into{0.0, -e};
            if (p->doubler_weld_kind == 2) {
                // Kind 2 puts the weld into the material: one triangle across the end of the plate
                // and one across the web, with their thicknesses as legs. Any other kind is a
                // fillet outside the plate end, pointing away from it.
                g.Wedge(c, {s, 0.0}, into, t_d);
                g.Wedge(c, {-s, 0.0}, into, d.t_w);
            } else {
                g.Wedge(c, {s, 0.0}, {0.0, e}, std::sqrt(2.0) * a);
            }
        }
    }
}

void Draw_Leg_Numbers(const Plot& g) {
    const Dims& d = g.d;
    // Each digit sits at half the length and half the thickness of its leg. The positions are
    // mapped, so the digits follow the legs when the angle is mirrored or turned.
    const Pt two = g.Map(g.X + d.t_fo / 2.0, g.Y - d.b_fo / 2.0);
    const Pt one = g.Map(g.X + d.h / 2.0, g.Y - d.t_w / 2.0);
    Oli_Text_Rotated(two.x, two.y, "2");
    Oli_Text_Rotated(one.x, one.y, "1");
}

void Draw_Dimensions(const Plot& g, bool marks) {
    const Dims& d = g.d;
    const Steel_Profile* s = g.s;
    const double X = g.X, Y = g.Y, Q = g.Q, h = d.h;
    // Distances on paper, turned into drawing units by Q: with Q = 10 the first is 4.8 units, or
    // 4.8 mm in print. Coordinates here are not mapped, so the angle and the T, whose outlines can
    // be flipped in y, carry their own branch for that.
    const double o1 = 0.48 * Q, o2 = 0.24 * Q, o3 = 0.6 * Q, o4 = 0.3 * Q, o5 = 0.4 * Q;
    Plot_Set_Style_Color(Style_Black);
    switch (Profile_Family_Of(g.type)) {
        case kFamily_Flat_Bar:
            g.Dim(X - o1, Y, X - o1, Y + h);
            g.Dim(X + d.t_w, Y + h - o5, X, Y + h - o5);
            break;
        case kFamily_Round_Bar:
            g.Dim(X - h / 2.0 - o3, Y, X - h / 2.0 - o3, Y + h);
            break;
        case kFamily_Angle: {
            const double l1 = d.h, l2 = d.b_fo;
            if (g.p->mirror_y) {
                g.Dim(X + l1 + o1, Y, X + l1 + o1, Y + l2);
                g.Dim(X + l1, Y + l2 + o1, X, Y + l2 + o1);
            } else {
                g.Dim(X - o1, Y - l2, X - o1, Y);
                g.Dim(X + l1, Y - l2 + o1, X, Y - l2 + o1);
            }
            break;
        }
        case kFamily_Channel: {
            // The shear centre of a channel can lie outside the web, where the height dimension
            // would go. Draw_Marks puts it at X - y_s - y_M, so with y_s = -20 and y_M = 45 it is
            // at X - 25, and the line is moved o1 beyond that.
            const double x = marks && std::fabs(s->y_M) > 0.1 ? X - s->y_s - s->y_M - o1 : X - o1;
            g.Dim(x, Y - h / 2.0, x, Y + h / 2.0);
            const double y = Y - h / 2.0 + d.t_fo + o1;
            g.Dim(X + d.b_fo, y, X, y);
            break;
        }
        case kFamily_Rectangular_Hollow: {
            const double b = d.b_fo / 2.0;
            g.Dim(X + b + o3, Y, X + b + o3, Y + h);
            g.Dim(X - b - o3, Y + d.t_fo, X - b - o3, Y + h - d.t_fo);
            g.Dim(X + b, Y + h / 2.0 + o4, X - b, Y + h / 2.0 + o4);
            g.Dim(X + b - d.t_w, Y + h / 2.0 - o4, X - b + d.t_w, Y + h / 2.0 - o4);
            break;
        }
        case kFamily_Tube:
            g.Dim(X + h / 2.0 + o3, Y, X + h / 2.0 + o3, Y + h);
            g.Dim(X - h / 2.0 - o3, Y + d.t_w, X - h / 2.0 - o3, Y + h - d.t_w);
            break;
        case kFamily_Tee: {
            const double b = d.b_fo / 2.0, x = X - b - o1;
            if (g.p->mirror_y) {
                g.Dim(x, Y - h, x, Y);
                g.Dim(X + b, Y - h - o1, X - b, Y - h - o1);
            } else {
                g.Dim(x, Y, x, Y + h);
                g.Dim(X + b, Y - o1, X - b, Y - o1);
            }
            break;
        }
        case kFamily_Z: {
            const double b = d.b_fo / 2.0;
            g.Dim(X - b - o1, Y, X - b - o1, Y + h);
            g.Dim(X + b, Y + d.t_fo + o1, X - b, Y + d.t_fo + o1);
            break;
        }
        case kFamily_Box: {
            const double bo = d.b_fo / 2.0, bu = d.b_fu / 2.0;
            const double x = X - (2.0 * d.d8 + d.b_fu) / 2.0 - o1;
            g.Dim(x, Y, x, Y + h);
            const double ya = Y - o2, yb = Y + h - d.t_fu - o2;
            g.Dim(X + bo + d.d7, ya, X + bo, ya);
            g.Dim(X + bo, ya, X - bo, ya);
            g.Dim(X - bo, ya, X - bo - d.d7, ya, 2);
            g.Dim(X + bu + d.d8, yb, X + bu, yb);
            g.Dim(X + bu, yb, X - bu, yb);
            g.Dim(X - bu, yb, X - bu - d.d8, yb, 2);
            break;
        }
        case kFamily_Trapezoid: {
            const double bf = d.b_fo / 2.0, b = d.b_fu / 2.0, x = X - std::max(bf, b) - o1;
            g.Dim(x, Y, x, Y + h);
            g.Dim(X + bf, Y - o1, X - bf, Y - o1);
            g.Dim(X + b, Y + h - o1, X - b, Y + h - o1);
            break;
        }
        default: {  // the I family
            const double x = X - std::max(d.b_fo, d.b_fu) / 2.0 - o1;
            g.Dim(x, Y, x, Y + h);
            g.Dim(X + d.b_fo / 2.0, Y - o2, X - d.b_fo / 2.0, Y - o2);
            // The lower flange gets a width of its own only where it differs from the upper one.
            if (std::fabs(d.b_fu - d.b_fo) > 0.1) {
                const double y = Y + h - d.t_fu - o2;
                g.Dim(X + d.b_fu / 2.0, y, X - d.b_fu / 2.0, y);
            }
            break;
        }
    }
}

// Origin of the marks of a type.
Pt Mark_Origin(const Plot& g) {
    // The centroid distances are subtracted from this point in x, so it must be the edge they are
    // measured from, and it changes with the type.
    const Dims& d = g.d;
    const double X = g.X, Y = g.Y;
    switch (Profile_Family_Of(g.type)) {
        case kFamily_Flat_Bar:
            return {X, Y};
        case kFamily_Round_Bar:
        case kFamily_Tube:
            return {X - d.h / 2.0, Y};
        case kFamily_Angle:
            return {X + d.h, Y};
        case kFamily_Channel:
            return {X, Y - d.h / 2.0};
        case kFamily_Rectangular_Hollow:
        case kFamily_Tee:
            return {X - d.b_fo / 2.0, Y};
        case kFamily_Z:
            // Draw_Marks subtracts y_s again, so the centroid of a Z lands exactly on the axis X.
            return {X + g.s->y_s, Y};
        case kFamily_Box:
            return {X - std::max(2.0 * d.d8 + d.b_fu, 2.0 * d.d7 + d.b_fo) / 2.0, Y};
        default:  // I family and trapezoid
            return {X - std::max(d.b_fo, d.b_fu) / 2.0, Y};
    }
}

// A dot of the centroid or the shear centre, its letter right of it at the
// height v.
void Centre_Dot(Pt c, double v, double Q, const char* name) {
    // The label height is separate from the dot so that a letter can be moved aside while its dot
    // stays in place.
    Oli_Fill_Pattern(64);
    Plot_Set_Style_Color(Style_Green);
    Oli_Filled_Circle(c.x, c.y, 0.1 * Q);
    Oli_Arc(c.x, c.y, 0.1 * Q, 0.0, 360.0);
    Oli_Text_Printf(c.x + 0.15 * Q, v, 4, 3, "%s", name);
}

void Draw_Marks(const Plot& g, int marker_mode) {
    const Steel_Profile* s = g.s;
    const Pt R = Mark_Origin(g);
    const double sign = g.p->mirror_y ? -1.0 : 1.0;
    Plot_Set_Style_Color(Style_Green);
    // For an angle the two centroid distances change places, and the axis letters below are
    // exchanged to match.
    const Pt S = g.type == kType_Angle ? Pt{R.x - s->z_s, R.y + sign * s->y_s}
                                       : Pt{R.x - s->y_s, R.y + sign * s->z_s};
    const char* l1 = g.type == kType_Angle ? "y" : "z";
    const char* l2 = g.type == kType_Angle ? "z" : "y";
    if (marker_mode == 1)
        Oli_Labelled_Marker(S.x, S.y, l1, l2, 0.5, kPi / 2.0);
    else if (marker_mode == 2)
        Oli_Labelled_Marker(S.x, S.y, "", "", 1.0, kPi / 2.0);
    else
        Oli_Filled_Circle(S.x, S.y, 0.1 * g.Q);
    Centre_Dot(S, S.y, g.Q, "S");
    // The shear centre is left out when it practically coincides with the centroid, since the two
    // dots would cover each other.
    if (std::fabs(s->y_M) > 0.1 || std::fabs(s->z_M) > 0.1) {
        const Pt M = {S.x - s->y_M, S.y + sign * s->z_M};
        Centre_Dot(M, Profile_Shear_Centre_Label_V(S.x, S.y, M.x, M.y, g.Q), g.Q, "M");
    }
}

double Step_Sin(int k) {
    // One step is 22.5 degrees. Indices above 15, which arise when an arc starts late on the
    // circle, need no folding because sine and cosine repeat after 16 steps.
    return Snap_Unit_Value(std::sin(k * kPi / 8.0));
}
double Step_Cos(int k) {
    return Snap_Unit_Value(std::cos(k * kPi / 8.0));
}

}  // namespace

double Profile_Shear_Centre_Label_V(double sx, double sv, double mx, double mv, double Q) {
    // The letters are 0.25 cm high and 0.15 cm wide on the paper.
    const double h = 0.25 * Q, w = 0.15 * Q;
    // The letters cannot touch when they are a full height or a full width apart. Otherwise M
    // moves one letter height from S, to the side it is already on, or to larger y when level.
    // With Q = 10 the height is 2.5: for S at 100, an M at 101 directly below is labelled at 102.5
    // and one at 99 at 97.5.
    if (std::fabs(mv - sv) >= h || std::fabs(mx - sx) >= w) return mv;
    return sv + (mv < sv ? -h : h);
}

void Set_Profile_Plot_Height(double cm) {
    // The fraction is cut off, not rounded: 7.9 becomes 7.
    Profile_Plot_Height = int(cm);
}

void Init_Profile_Plot_Params(Profile_Plot_Params* params) {
    *params = Profile_Plot_Params{};
}

void Arc_Points3(int k, double cx, double cy, double rx, double ry, int direction, double* xs,
                 double* ys) {
    // The arc starts at step k, and its end points are left out. From k = 12 the points lie at
    // 292.5, 315 and 337.5 degrees. Both arrays need room for three values.
    for (int i = 0; i < 3; ++i) {
        xs[i] = cx + rx * Step_Sin(k + 1 + i);
        ys[i] = cy - ry * Step_Cos(k + 1 + i);
    }
    if (direction < 0) {
        std::swap(xs[0], xs[2]);
        std::swap(ys[0], ys[2]);
    }
}

void Arc_Points(int n, int k, double cx, double cy, double rx, double ry, int direction, double* xs,
                double* ys) {
    if (n < 1) return;
    // Here k counts in steps of this size, not in sixteenths of a circle: n = 1 gives 45 degrees
    // and n = 3 the 22.5 of Arc_Points3. A quarter that begins at 90 degrees therefore needs k = n
    // + 1.
    const double step = 90.0 / (n + 1);
    for (int i = 0; i < n; ++i) {
        const double t = (k + 1 + i) * step * kPi / 180.0;
        xs[i] = cx + rx * Snap_Unit_Value(std::sin(t));
        ys[i] = cy - ry * Snap_Unit_Value(std::cos(t));
    }
    if (direction < 0 && n != 1) {
        std::reverse(xs, xs + n);
        std::reverse(ys, ys + n);
    }
}

void Profile_Outline_Points(const Steel_Profile* profile, int mirror, const double* x0,
                            const double* y0, double angle_deg, int* count, double* xs, double* ys,
                            double* further_x, double* further_y) {
    // Cleared before the checks, so a caller that gets no outline reads 0 points. A round bar is
    // among the types that give none.
    if (count) *count = 0;
    if (!profile || !x0 || !y0 || !count || !xs || !ys) return;
    const Steel_Profile* s = profile;
    if (s->source == kProfile_Imported || !Profile_In_Range(s->type) || s->type == kType_Round_Bar)
        return;
    Dims d{s->d1, s->d2, s->d3, s->d4, s->d5, s->d6, s->d7, s->d8, 0.0, 0.0, 0.0, s->rolled != 0};
    Get_Profile_Corner_Legs(s, &d.c_o, &d.c_u, &d.c_2);
    Outline o, inner;
    if (s->type == kType_Tube) {
        for (int k = 0; k < 32; ++k)
            o.Add(d.h / 2.0 * std::cos(k * kPi / 16.0), d.h / 2.0 * std::sin(k * kPi / 16.0));
    } else {
        // Only the outer contour is handed out; the inner one of a hollow type is dropped.
        Build_Outline(s->type, d, 0.0, 0.0, o, inner);
    }
    if (s->type == kType_Angle) {
        // Build_Outline lays leg 1 of the angle horizontally. The quarter turn stands it upright,
        // and the sign change without mirror puts the section on the other side of it. Both must
        // come before the minimum is taken, since they move the box.
        Rotate_Points(0.0, 0.0, o.x.data(), o.y.data(), o.Size(), kPi / 2.0);
        if (!mirror)
            for (double& x : o.x) x = -x;
    }
    const int n = std::min(o.Size(), Profile_Outline_Max_Points);
    if (n == 0) return;
    const double min_x = *std::min_element(o.x.begin(), o.x.end());
    const double min_y = *std::min_element(o.y.begin(), o.y.end());
    for (int i = 0; i < n; ++i) {
        // Moves the smallest x and y of the unturned section to (x0, y0). The turn that follows is
        // about that same point, so it stays in place. The caller's arrays must hold
        // Profile_Outline_Max_Points values.
        xs[i] = o.x[i] - min_x + *x0;
        ys[i] = o.y[i] - min_y + *y0;
    }
    const double a = angle_deg * kPi / 180.0;
    Rotate_Points(*x0, *y0, xs, ys, n, a);
    // An extra point of the caller may be carried along in the same turn; it is optional and takes
    // no part in the shift.
    if (further_x && further_y) Rotate_Point_Checked(further_x, further_y, *x0, *y0, a);
    *count = n;
}

double Plot_Profile(const Profile_Plot_Params* params, FILE* file, int label_flags, int marker_mode,
                    int with_dimensions) {
    const Steel_Profile* s = params->profile;
    // When nothing can be drawn the caller gets its own scale back unchanged. The parameters
    // themselves must not be null.
    if (!s || s->source == kProfile_Imported || !Profile_In_Range(s->type)) return params->scale;
    Plot g{};
    g.p = params;
    g.s = s;
    g.type = s->type;
    g.d = {s->d1, s->d2, s->d3, s->d4, s->d5, s->d6, s->d7, s->d8, 0.0, 0.0, 0.0, s->rolled != 0};
    // Must follow the line above, which sets the three legs to 0 first.
    Get_Profile_Corner_Legs(s, &g.d.c_o, &g.d.c_u, &g.d.c_2);
    // Mirrors asked for on any other type are dropped here, so Map leaves its outline as it
    // stands.
    g.mx = params->mirror_x &&
           (g.type == kType_Flat_Bar || g.type == kType_Angle || Is_Channel(g.type));
    g.my = params->mirror_y && (g.type == kType_Angle || Is_T(g.type));

    const bool dims = with_dimensions != 0;
    // Margins in centimetres of paper, wider when dimension lines have to fit around the section.
    const double m = dims ? 1.0 : 0.4, m_w = dims ? 1.2 : 0.0, m_d = dims ? 0.6 : 0.0;
    const bool flat = g.type == kType_Flat_Bar;
    const double m_b = flat ? 0.4 : m, m_h = flat ? 0.0 : m_d;
    const double rot = params->angle * kPi / 180.0;
    // A scale of practically zero asks for a graphic of its own, which needs an open file.
    // Otherwise the section goes into the current graphic at the given position, and the scale is
    // used as units per centimetre.
    const bool own = params->scale < 1e-8;
    bool show_extras = true;
    if (own) {
        double w, H;
        Pt ref;
        if (!file || !Own_Frame(g.type, g.d, params->mirror_x, params->mirror_y, &w, &H, &ref))
            return params->scale;
        // With dimensions 15.2 - 1.2 = 14 cm of width remain and, at the default height of 5, 5 -
        // 0.8 - 0.6 = 3.6 cm of height. A flat bar keeps 4.2 cm.
        const double f = Choose_Drawing_Scale(w, H, 15.2 - m_w, Profile_Plot_Height - 0.8 - m_h, 1);
        g.Q = 1.0 / f;
        Oli_Grafic_Begin(file, -m * g.Q, H + 0.4 * g.Q, w + m * g.Q, -m_b * g.Q, f, f, rot,
                         nullptr);
        Oli_Set_Extended_Codes(1);
        Oli_Code_8(6);
        Fprintf_If_Open(Oli_Grafic.out, " 7 9\n");
        Oli_Pen_Code(1);
        Plot_Solid_Line();
        Oli_Set_Dimension_Style(8);
        Plot_Set_Style_Color(Style_Black);
        // The angle has already gone to Oli_Grafic_Begin, which takes it for the whole graphic.
        // Keeping it here as well would turn the section twice.
        g.X = ref.x, g.Y = ref.y, g.rot = 0.0;
    } else {
        g.Q = params->scale;
        g.X = params->x, g.Y = params->y, g.rot = rot;
        // Dimensions and marks are not sent through Map, so beside a turned section they would
        // stand upright in the wrong place.
        show_extras = std::fabs(rot) <= 0.001;
    }
    // Has to follow both branches, which set the angle, and precede the first drawing call, since
    // every mapped point uses it.
    g.turn = Plot_Turn_Checked(g.rot);

    Oli_Scope_Begin();
    Draw_Outline(g, label_flags);
    Draw_Welds(g);
    if (Is_I(g.type) || Is_T(g.type)) {
        Draw_Stiffeners(g);
        Draw_Doublers(g);
    }
    if (g.type == kType_Angle && (label_flags & kProfile_Leg_Numbers)) Draw_Leg_Numbers(g);
    const bool marks = show_extras && marker_mode >= 1 && marker_mode <= 3;
    if (show_extras && dims) Draw_Dimensions(g, marks);
    if (marks) Draw_Marks(g, marker_mode);
    Oli_Scope_End();
    if (own) {
        Oli_Grafic_End();
        OLI_setYPositionCM(file, 1, -0.5f);
    }
    // Units per centimetre as used, so a caller that left the scale open learns which one was
    // chosen.
    return g.Q;
}
