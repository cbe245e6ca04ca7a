// The end view of a side's connection beside the elevation, seen along the
// beam: its title, the column flange behind it with the hidden web, the
// beam's section in the connection plane with its weld bands, the end plate
// in front view with its bolts, the plates of frame corners, flange angles
// and ribs; then its dimension rows under the drawing, the vertical chains
// beside it and the numbers of the bolt rows.
#include <algorithm>
#include <cmath>
#include <vector>

#include "components/joint_model/joint_geometry.h"
#include "drawing/column_beam_details.h"
#include "drawing/detail_section.h"
#include "drawing/joint_drawing_internal.h"
#include "drawing/vertical_chain.h"
#include "foundation/plotfile.h"
#include "foundation/ubase.h"
#include "parts/steel_profile.h"
#include "parts/steel_profile_values.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_dimension.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_shapes.h"
#include "printlist/oli_styled.h"
#include "sketches/plot_primitives.h"
#include "sketches/profile_plot.h"

namespace {

// Values the drawing helpers share. Joint_Drawing_End_View fills them once before the first helper
// runs, and the helpers only read them through a const reference. Y grows downward: y_0 is the
// upper edge of the face section and y_0 + h its lower edge, so "above" means a smaller y.
struct View {
    Joint_Drawing* D;
    const Joint_Drawing_Side* S;
    const Joint_Connection* c;
    const Joint_Side* side;
    // x_c is the vertical axis the whole view is symmetric about. R turns distances on paper into
    // drawing units, which is why dimension lines and texts are set off by multiples of it.
    double x_c, y_0, R;
    // r_o and r_u tell where the straight part of the web begins behind each flange: the fillet
    // radius of a rolled section, the leg of the flange weld of a built-up one.
    double h, b_o, b_u, t_fo, t_fu, s, r_o, r_u;  // the face section
    // On a joint without a column these hold the beam's lower flange width and web thickness, so
    // the dimension rows need no special case.
    double b_c, t_wc;                             // the column

    // Takes the corners in either order, since the bands right of the web are passed from outside
    // to inside. A band without width or height is dropped, so callers need not test for it.
    void Band(double x1, double y1, double x2, double y2) const {
        if (std::fabs(x2 - x1) < 1e-9 || std::fabs(y2 - y1) < 1e-9) return;
        Plot_Rectangle(x1, y1, x2, y2, D->styles.weld_style.row, D->styles.bolt_style.pattern, 1,
                       D->styles.weld_style.row);
    }
    // The calls in this view give horizontal dimensions from right to left and vertical ones from
    // top to bottom; a new call should keep to that direction.
    void Dim(double x1, double y1, double x2, double y2, int mode) const {
        Oli_Dimension_Line_Mm(x1, y1, x2, y2, 0.1, mode);
    }
};

// In these variants the beam rests on the column head. The end plate then lies flat and is seen
// edge-on, so the helpers below branch on this to draw it as a strip under the beam, without bolt
// rows and vertical chain.
bool Column_Under_Beam(const Joint_Connection& c) {
    return Is_Variant(c, kJoint_Frame_Corner, 2) || Is_Variant(c, kJoint_T_Joint, 2);
}

// A welded side shows its intermediate plate (beam splices and diagonal
// frame corners) when the plate is thicker than 0.1 mm.
bool Intermediate_Plate_Shown(const Joint_Connection& c, const Joint_Side& side) {
    return side.connection_kind == kConnection_Welded && c.intermediate_plate.t > 0.1 &&
           (c.joint_type == kJoint_Beam_Splice || Is_Variant(c, kJoint_Frame_Corner, 3));
}

// Upper end of the column strip behind the connection.
double Strip_Top(const View& v) {
    const Joint_Connection& c = *v.c;
    const Joint_Side& side = *v.side;
    const int kind = side.connection_kind;
    const double e1 = side.column_end_e1;
    // How far the connecting part reaches above the beam's upper edge. A flush or recessed end
    // plate leaves it at 0, so it can only lift the strip, never lower it.
    double raise = 0.0;
    if (kind == kConnection_End_Plate && side.end_plate_top > 0.1) raise = side.end_plate_top;
    if (kind == kConnection_Flange_Angles) raise = side.angle_profile.d3;
    const double cb = v.S->c_f;
    // The strip starts at the beam's underside, or under the end plate that lies between beam and
    // column.
    if (Column_Under_Beam(c))
        return v.y_0 + v.h + (kind == kConnection_End_Plate ? side.end_plate.t / cb : 0.0);
    if (c.joint_type == kJoint_T_Joint)
        return kind != kConnection_Welded && e1 > 0.001 ? v.y_0 - raise : v.y_0;
    if (c.joint_type == kJoint_Frame_Corner) {
        if (kind == kConnection_Welded) {
            // Both start at zero, so without a plate the strip begins right at y_0. With one it
            // begins lower by t / c_f, and Corner_Plates fills exactly this gap; the two must
            // change together.
            int present = 0;
            Plate plate{};
            Joint_Get_Side_Plate(&c, v.S->s, 0, &present, nullptr, nullptr, nullptr, &plate);
            return v.y_0 + (present && plate.t > 0.1 ? plate.t / cb : 0.0);
        }
        double y = v.y_0;
        // A head plate without a tension plate lies between the beam's upper edge and the column's
        // end, so it pushes the strip down before the overhang lifts it.
        if (c.head_plate_thickness > 0.1 && !c.has_tension_plate)
            y += v.S->tau_f * c.column.profile.d6 + c.head_plate_thickness / cb;
        return y - raise;
    }
    // Without an end distance the column runs on past the beam, and the strip starts at the top of
    // the drawing.
    if (e1 <= 0.001) return 0.0;
    if (kind == kConnection_Welded) return v.y_0 - e1;
    // On a bolted side e1 counts from the first bolt row, not from the beam. With y_0 = 200, raise
    // = 30, first_row_edge = 50 and e1 = 80 the row lies at 220 and the column ends at 140. Chains
    // dimensions e1 from the same row.
    return v.y_0 - e1 + side.first_row_edge - raise;
}

void Column_Strip(const View& v) {
    const Joint_Connection& c = *v.c;
    const double top = Strip_Top(v), bottom = v.D->H;
    const double x1 = v.x_c - v.b_c / 2.0, x2 = v.x_c + v.b_c / 2.0;
    const Joint_Drawing_Styles& st = v.D->styles;
    double xs[4] = {x1, x2, x2, x1};
    double ys[4] = {top, top, bottom, bottom};
    // Only the fill is drawn here; the edges follow one by one because the lower one, and often
    // the upper one too, is a break line instead of a plain edge.
    Plot_Polygon(4, xs, ys, st.web_style.row, st.web_style.pattern, -1, -1);
    Joint_Drawing_Plot_Layer_Pen(v.D, 0, 2);
    Plot_Line_Styled(x1, top, x1, bottom, 0, 2);
    Plot_Line_Styled(x2, top, x2, bottom, 0, 2);
    const bool ends = Column_Under_Beam(c) ||
                      (v.side->connection_kind == kConnection_Welded &&
                       (c.joint_type == kJoint_T_Joint || Is_Variant(c, kJoint_Frame_Corner, 1) ||
                        Is_Variant(c, kJoint_Frame_Corner, 2))) ||
                      v.side->column_end_e1 > 0.1;
    // The column's end where it ends, else where the drawing cuts it.
    if (ends)
        Plot_Line_Styled(x1, top, x2, top, 0, 2);
    else
        Joint_Drawing_Break_Line(v.D, x1, top, x2, top);
    // The column goes on below the drawing in every variant, so this end is cut without a test.
    Joint_Drawing_Break_Line(v.D, x1, bottom, x2, bottom);
    // The web behind the flange, hidden.
    Fprintf_If_Open(Oli_Grafic.out, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
    Joint_Drawing_Plot_Hidden(v.D, true);
    Plot_Line_Styled(v.x_c - v.t_wc / 2.0, top, v.x_c - v.t_wc / 2.0, bottom, 6, 1);
    Plot_Line_Styled(v.x_c + v.t_wc / 2.0, top, v.x_c + v.t_wc / 2.0, bottom, 6, 1);
    // The hidden state and the record 38 written before it are meant for the two web lines only.
    // Both are put back here, so that the parts drawn next do not take them over.
    Joint_Drawing_Plot_Hidden(v.D, false);
    Fprintf_If_Open(Oli_Grafic.out, " 38 %d %s %d\n", 0, " ", 0);
}

// Weld bands of the flanges and the web.
void Weld_Bands(const View& v) {
    const Joint_Connection& c = *v.c;
    const Joint_Side& side = *v.side;
    const int kind = side.connection_kind;
    // These two kinds join the beam with bolted parts, so there are no weld bands to draw at its
    // end.
    if (kind == kConnection_Flange_Angles || kind == kConnection_Cover_Plates) return;
    const bool zw = Intermediate_Plate_Shown(c, side);
    const bool plate = kind == kConnection_End_Plate;
    const double phi = v.S->alpha_b;
    const double x_c = v.x_c, y_0 = v.y_0;
    // Width of the part the beam is welded to, which limits a flange weld without a length of its
    // own. The assignments run from general to special, so a shown intermediate plate has the last
    // word.
    double part = v.b_o;
    if (plate) part = side.end_plate.b;
    if (kind == kConnection_Welded && Joint_Drawing_Has_Column(&c)) part = v.b_c;
    if (zw) part = c.intermediate_plate.b;
    // The overhangs of the plate the beam is welded to.
    const double over_top = plate ? side.end_plate_top : c.intermediate_plate_top;
    const double over_bottom = plate ? side.end_plate_bottom : c.intermediate_plate_bottom;
    Joint_Drawing_Plot_Layer_Pen(v.D, 1, 1);
    const double a_o = side.weld_flange_top.a, a_u = side.weld_flange_bottom.a,
                 a_w = side.weld_web.a;
    if (a_o > 0.1) {
        // Legs of a fillet weld with throat a on the outer and the inner side of the flange. They
        // are equal for a level beam: a = 5 gives 5 / cos 45° = 7.07. With phi = 10° the outer leg
        // is 5 / cos 40° = 6.53 and the inner one 5 / cos 50° = 7.78.
        const double lo = a_o / std::cos((kJD_Pi / 2.0 - phi) / 2.0);
        const double li = a_o / std::cos((kJD_Pi / 2.0 + phi) / 2.0);
        // A given length wins; otherwise the weld is as long as the narrower of the two parts. A
        // flange 200 wide on a plate 180 wide gets 180.
        const double W =
            side.weld_flange_top.l >= 0.001 ? side.weld_flange_top.l : std::min(v.b_o, part);
        // Tells whether the outer band finds room over the flange. Each test below replaces the
        // result of the one before, so their order matters: the column's end first, then the
        // overhang of a plate, which is what the beam really meets.
        bool above = true;
        if (kind == kConnection_Welded && side.column_end_e1 > 0.1)
            above = lo <= side.column_end_e1 + 0.001;
        if (plate || zw) above = lo <= over_top + 0.001;
        // Here the column ends at the beam's upper edge or just below it, so nothing stands behind
        // a weld on top of the flange.
        if (kind == kConnection_Welded &&
            (Is_Variant(c, kJoint_Frame_Corner, 1) || Is_Variant(c, kJoint_T_Joint, 1)))
            above = false;
        if (above) v.Band(x_c - W / 2.0, y_0 - lo, x_c + W / 2.0, y_0);
        // The inner bands need the plate behind them. An end plate set back by the whole flange
        // thickness or more starts below the flange, and they are left out.
        if (!plate || side.end_plate_top > -v.t_fo)
            for (double sg : {-1.0, 1.0})
                if (W / 2.0 > v.s / 2.0 + v.r_o)
                    v.Band(x_c + sg * W / 2.0, y_0 + v.t_fo, x_c + sg * (v.s / 2.0 + v.r_o),
                           y_0 + v.t_fo + li);
    }
    if (a_u > 0.1) {
        // At the lower flange the slope opens the other side, so the signs of phi are swapped
        // against the upper flange.
        const double lo = a_u / std::cos((kJD_Pi / 2.0 + phi) / 2.0);
        const double li = a_u / std::cos((kJD_Pi / 2.0 - phi) / 2.0);
        const double W =
            side.weld_flange_bottom.l >= 0.001 ? side.weld_flange_bottom.l : std::min(v.b_u, part);
        const double y_b = y_0 + v.h;
        // Without a plate the band always goes under the flange; with one, only if the overhang
        // has room for the leg. Failing that, a beam on an intermediate plate gets its band turned
        // up over the flange, while one on an end plate gets no outer band.
        if (!(plate || zw) || over_bottom >= lo + 0.001)
            v.Band(x_c - W / 2.0, y_b, x_c + W / 2.0, y_b + lo);
        else if (kind == kConnection_Welded)
            v.Band(x_c - W / 2.0, y_b - lo, x_c + W / 2.0, y_b);
        if (!plate || side.end_plate_bottom > -v.t_fu)
            for (double sg : {-1.0, 1.0})
                if (W / 2.0 > v.s / 2.0 + v.r_u)
                    v.Band(x_c + sg * W / 2.0, y_b - v.t_fu, x_c + sg * (v.s / 2.0 + v.r_u),
                           y_b - v.t_fu - li);
    }
    if (a_w > 0.1) {
        // The web meets the plate at a right angle in plan, so the slope plays no part: a throat
        // of 4 gives a leg of 5.66.
        const double w = kJD_Sqrt2 * a_w;
        double y1 = y_0 + v.t_fo + v.r_o, y2 = y_0 + v.h - v.t_fu - v.r_u;
        // A plate that stops short of the beam's lower edge ends the web weld at its own edge.
        // With h = 300, a plate length of 250 and 20 of overhang at the top, the weld ends 230
        // below y_0.
        if (plate && side.end_plate.l - side.end_plate_top + 0.1 < v.h)
            y2 = y_0 - side.end_plate_top + side.end_plate.l;
        // A given length is centred on the range found so far: from 20 to 280 with a length of 200
        // it becomes 50 to 250.
        if (side.weld_web.l >= 0.001) {
            const double m = (y1 + y2) / 2.0;
            y1 = m - side.weld_web.l / 2.0, y2 = m + side.weld_web.l / 2.0;
        }
        v.Band(x_c - v.s / 2.0 - w, y1, x_c - v.s / 2.0, y2);
        v.Band(x_c + v.s / 2.0, y1, x_c + v.s / 2.0 + w, y2);
    }
}

void Ribs(const View& v) {
    const Joint_Connection& c = *v.c;
    const Joint_Side& side = *v.side;
    const Beam_Member& b = side.beam;
    // Ribs are shown only on straight, level beams without a haunch, and not where a frame corner
    // of variant 2 or 3 takes their place in the view.
    if (!side.rib || side.connection_kind == kConnection_Flange_Angles || b.has_haunch ||
        b.inclined || Is_Variant(c, kJoint_Frame_Corner, 2) ||
        Is_Variant(c, kJoint_Frame_Corner, 3))
        return;
    const double t_R = side.rib_plate.t, l_R = side.rib_plate.l, a_R = side.rib_weld;
    const Joint_Drawing_Styles& st = v.D->styles;
    // Draws one rib standing on a flange at y: dir = -1 lets it rise above the beam, +1 hang below
    // it. The two quadrant numbers turn the weld corners at its foot to match, so they have to
    // change along with dir.
    auto rib = [&](double y, double dir, double a_flange, int q_left, int q_right) {
        // Without a given cope the rib's own welds start 1.5 legs of the flange weld away from the
        // flange: a throat of 5 gives 10.6.
        const double cope = side.rib_cope >= 0.1 ? side.rib_cope : 1.5 * kJD_Sqrt2 * a_flange;
        if (a_R > 0.1) {
            const double leg = kJD_Sqrt2 * a_R;
            Plot_Quarter_Sector(v.x_c - t_R / 2.0, y, leg, q_left, st.weld_style.row, 1, 0);
            Plot_Quarter_Sector(v.x_c + t_R / 2.0, y, leg, q_right, st.weld_style.row, 1, 0);
            v.Band(v.x_c - t_R / 2.0 - leg, y + dir * cope, v.x_c - t_R / 2.0, y + dir * l_R);
            v.Band(v.x_c + t_R / 2.0, y + dir * cope, v.x_c + t_R / 2.0 + leg, y + dir * l_R);
        }
        Plot_Rectangle(v.x_c - t_R / 2.0, y, v.x_c + t_R / 2.0, y + dir * l_R,
                       st.stiffener_style.row, st.stiffener_style.pattern, 2, 0);
    };
    // Only this joint type gets a rib above the beam as well; the one below is drawn for every
    // joint that passed the test at the top.
    if (c.joint_type == kJoint_Beam_Column) rib(v.y_0, -1.0, side.weld_flange_top.a, 1, 0);
    double y = v.y_0 + v.h;
    // With an end plate between beam and column head, the lower rib starts under the plate instead
    // of at the flange.
    if (Is_Variant(c, kJoint_T_Joint, 2) && side.connection_kind == kConnection_End_Plate &&
        side.end_plate_bottom > 0.1)
        y += side.end_plate.t;
    rib(y, 1.0, side.weld_flange_bottom.a, 2, 3);
}

// Plates of a frame corner of variant 1 seen edge-on: the plate under a
// welded beam and the head plate on the column.
void Corner_Plates(const View& v) {
    const Joint_Connection& c = *v.c;
    if (!Is_Variant(c, kJoint_Frame_Corner, 1)) return;
    const Joint_Side& side = *v.side;
    const Joint_Drawing_Style& st = v.D->styles.flange_style;
    const double cb = v.S->c_f;
    Joint_Drawing_Plot_Layer_Pen(v.D, 0, 2);
    if (side.connection_kind == kConnection_Welded) {
        int present = 0;
        Plate plate{};
        Joint_Get_Side_Plate(&c, v.S->s, 0, &present, nullptr, nullptr, nullptr, &plate);
        if (!present || plate.t <= 0.1) return;
        // Between the beam and the column's upper end.
        const double y_col = Strip_Top(v);
        // Strip_Top has already moved the column down by the same t / c_f, so the plate's upper
        // edge lands on y_0. With y_0 = 200 and a value of 10 the column starts at 210 and the
        // plate fills 200 to 210.
        Plot_Rectangle(v.x_c - plate.b / 2.0, y_col - plate.t / cb, v.x_c + plate.b / 2.0, y_col,
                       st.row, st.pattern, 2, 0);
    } else if (side.connection_kind == kConnection_End_Plate && c.head_plate_thickness > 0.1) {
        const double t = c.head_plate_thickness / cb, b = c.column.profile.d3;
        // Reference edge of the head plate: the end plate's upper edge, moved by half the height
        // the slope takes up over d6. With a tension plate the head plate lies above this edge,
        // otherwise below it, which is also the only case where Strip_Top lowers the column for
        // it.
        const double y_e = v.y_0 - side.end_plate_top + c.column.profile.d6 * v.S->tau_f / 2.0;
        const double y_1 = c.has_tension_plate ? y_e - t : y_e;
        Plot_Rectangle(v.x_c - b / 2.0, y_1, v.x_c + b / 2.0, y_1 + t, st.row, st.pattern, 2, 0);
    }
}

// A welded side's plates in front view: the tension plate of a frame corner
// of variant 2 and the intermediate plate with its length and width.
void Welded_Plates(const View& v) {
    const Joint_Connection& c = *v.c;
    const Joint_Side& side = *v.side;
    if (side.connection_kind != kConnection_Welded) return;
    const Joint_Drawing_Styles& st = v.D->styles;
    Joint_Drawing_Plot_Layer_Pen(v.D, 0, 2);
    if (Is_Variant(c, kJoint_Frame_Corner, 2)) {
        int present = 0;
        Plate plate{};
        Joint_Get_Side_Plate(&c, v.S->s, 0, &present, nullptr, nullptr, nullptr, &plate);
        // Starts under the upper flange and ends at the beam's lower edge, so the beam's section,
        // drawn later, lies in front of it.
        if (present && plate.t > 0.1)
            Plot_Rectangle(v.x_c - plate.b / 2.0, v.y_0 + v.t_fo, v.x_c + plate.b / 2.0,
                           v.y_0 + v.h, st.web_style.row, st.flange_style.pattern, 2, 0);
    }
    if (!Intermediate_Plate_Shown(c, side)) return;
    const double b = c.intermediate_plate.b, l = c.intermediate_plate.l;
    const double y_1 = v.y_0 - c.intermediate_plate_top;
    double xs[4] = {v.x_c - b / 2.0, v.x_c + b / 2.0, v.x_c + b / 2.0, v.x_c - b / 2.0};
    double ys[4] = {y_1, y_1, y_1 + l, y_1 + l};
    // Record 4 is raised for this outline alone and put back to 1 right after it.
    Fprintf_If_Open(Oli_Grafic.out, " 4 %d\n", 2);
    Joint_Drawing_Fill_Outline(4, xs, ys, st.plate_style);
    Fprintf_If_Open(Oli_Grafic.out, " 4 %d\n", 1);
    Plot_Set_Style_Color(0);
    // The plate's length is dimensioned on its left, as the chains of the beam stand on the right
    // side of the view.
    const double x_d = v.x_c - b / 2.0 - 0.3 * v.R;
    v.Dim(x_d, y_1, x_d, y_1 + l, 0);
    v.Dim(v.x_c + b / 2.0, y_1 + l + 0.6 * v.R, v.x_c - b / 2.0, y_1 + l + 0.6 * v.R, 0);
}

// The inclined web of a beam resting on the column head, seen between its
// flanges; on a frame corner a head plate at the beam's far end closes it.
void Web_On_The_Head(const View& v) {
    const Joint_Connection& c = *v.c;
    const Joint_Side& side = *v.side;
    if (!Column_Under_Beam(c) || !side.beam.inclined || side.beam.beam_angle <= 0.1) return;
    const Joint_Drawing_Styles& st = v.D->styles;
    const double x1 = v.x_c - v.b_o / 2.0, x2 = v.x_c + v.b_o / 2.0;
    double y_end = v.y_0 + v.h - v.t_fu;
    const bool head = c.joint_type == kJoint_Frame_Corner &&
                      side.connection_kind == kConnection_End_Plate && c.head_plate_thickness > 0.1;
    // The web gives up the thickness of the head plate at its lower end, and the strip drawn below
    // takes that place.
    if (head) y_end -= c.head_plate_thickness / v.S->c_f;
    Joint_Drawing_Plot_Layer_Pen(v.D, 0, 2);
    Plot_Rectangle(x1, v.y_0 + v.t_fo, x2, y_end, st.web_style.row, st.flange_style.pattern, 2, 0);
    // Runs on to the middle of the lower flange rather than stopping at its inner face; the
    // section drawn afterwards covers the overlap, so no gap shows.
    if (head)
        Plot_Rectangle(x1, y_end, x2, v.y_0 + v.h - v.t_fu / 2.0, st.stiffener_style.row,
                       st.stiffener_style.pattern, 1, 0);
}

// Bolts and plates in front of the section by connection kind.
void Connection_Parts(const View& v) {
    const Joint_Connection& c = *v.c;
    const Joint_Side& side = *v.side;
    const Joint_Drawing_Styles& st = v.D->styles;
    const int kind = side.connection_kind;
    if (kind == kConnection_End_Plate && Column_Under_Beam(c)) {
        // The plate under the beam on the column head, bolted through the lower flange.
        const double b_p = side.end_plate.b, t = side.end_plate.t / v.S->c_f;
        const double y_1 = v.y_0 + v.h;
        double xs[4] = {v.x_c - b_p / 2.0, v.x_c + b_p / 2.0, v.x_c + b_p / 2.0, v.x_c - b_p / 2.0};
        double ys[4] = {y_1, y_1, y_1 + t, y_1 + t};
        Joint_Drawing_Plot_Layer_Pen(v.D, 0, 2);
        Joint_Drawing_Fill_Outline(4, xs, ys, st.plate_style);
        const Joint_Drawing_Bolt b = Joint_Drawing_Bolt_Of(side.bolt);
        const double t_pack = side.has_packing ? side.packing_plate.t : 0.0;
        for (double sg : {-1.0, 1.0}) {
            // The bolts sit at the edge distance from both sides of the plate: b_p = 200 and
            // edge_e2 = 40 put them 60 left and right of the axis.
            const double x = v.x_c + sg * (b_p - 2.0 * side.edge_e2) / 2.0;
            // The grip starts on the inner face of the lower flange. A packing plate lies on that
            // face, centred on the bolt, and moves the start up by its thickness, so that the bolt
            // spans packing, flange and end plate.
            double y_top = y_1 - v.t_fu;
            if (t_pack > 0.1) {
                const double w = side.packing_plate.b / 2.0;
                Plot_Rectangle(x - w, y_top - t_pack, x + w, y_top, st.weld_style.row,
                               st.bolt_style.pattern, 1, 0);
                y_top -= t_pack;
            }
            Plot_Bolt_Side_View(x, y_top, x, y_1 + t, b.rs, b.rh, b.hh, b.hn, b.t1, b.t2, b.rw, 3,
                                st.bolt_style.row, st.bolt_style.pattern, 1);
        }
    } else if (kind == kConnection_End_Plate && Is_Variant(c, kJoint_Frame_Corner, 1) &&
               c.has_tension_plate) {
        // One bolt of the tension plate on each side of the web, and their edge distances.
        const double b_z = c.tension_plate_width, e_z2 = c.tension_plate_edge;
        const Joint_Drawing_Bolt b = Joint_Drawing_Bolt_Of(c.tension_plate_bolt);
        // A tension plate 220 wide with an edge distance of 45 puts the bolts 65 from the axis.
        const double x_l = v.x_c - (b_z / 2.0 - e_z2), x_r = v.x_c + (b_z / 2.0 - e_z2);
        // These bolts clamp the head plate to the upper flange, hence the grip from above y_0 to
        // the flange's inner face.
        for (double x : {x_l, x_r})
            Plot_Bolt_Side_View(x, v.y_0 - c.head_plate_thickness, x, v.y_0 + v.t_fo, b.rs, b.rh,
                                b.hh, b.hn, b.t1, b.t2, b.rw, 1, st.bolt_style.row,
                                st.bolt_style.pattern, 1);
        Joint_Drawing_Plot_Layer_Pen(v.D, 2, 0);
        Plot_Set_Style_Color(0);
        const double y = v.y_0 - 0.6 * v.R;
        v.Dim(v.x_c + b_z / 2.0, y, x_r, y, -2);
        v.Dim(x_l, y, v.x_c - b_z / 2.0, y, 2);
        // Ribs comes next and chooses no layer itself, so the one for parts has to be active again
        // when this function ends.
        Joint_Drawing_Plot_Layer_Pen(v.D, 0, 2);
    } else if (kind == kConnection_Flange_Angles) {
        const Joint_Drawing_Style& ps = st.plate_style;
        Plot_Detail_Section(ps.row, ps.pattern, &c, v.x_c, v.y_0, v.R, v.S->s, nullptr,
                            kDetail_Front_View);
        // The same detail at the beam's lower edge, mirrored so that the lower angle hangs down as
        // the upper one stands up.
        Plot_Detail_Section(ps.row, ps.pattern, &c, v.x_c, v.y_0 + v.h, v.R, v.S->s, nullptr,
                            kDetail_Front_View | kDetail_Mirror_Y);
    }
}

// The face section of a diagonal frame corner: the beam cut along the
// inclined end plate, its depth and flanges grown by 1 / sin(alpha_b +
// alpha_p).  It stays the side's face profile for the part views; the
// drawing puts the saved one back before it returns.
void Turn_Face_Profile(Joint_Drawing* D, int s) {
    // This changes the joint itself, not a copy. Side 0 is the right one, any other value the
    // left.
    Joint_Side& side = s == 0 ? D->joint->connection.right : D->joint->connection.left;
    const Beam_Member& b = side.beam;
    // A beam that is not inclined counts with angle 0, whatever its angle field holds. With an end
    // plate at 45° the divisor is 0.7071, and a depth of 300 becomes 424.
    const double k =
        std::sin((b.inclined ? b.beam_angle : 0.0) * kJD_Deg + side.end_plate_angle * kJD_Deg);
    // A cut almost along the beam would give endless depths; the face profile then stays as it
    // was.
    if (std::fabs(k) < 0.01) return;
    Steel_Profile p;
    Init_Profile(&p);
    // Starts from the beam's own profile and not from the face profile, so a second call gives the
    // same result instead of stretching it again.
    Copy_Profile(&b.profile, &p);
    // Only the depth and the flange thicknesses lie in the direction of the cut; widths and web
    // thickness keep their size. The section values are then computed anew, as the copied ones
    // belong to the uncut profile.
    p.d1 /= k, p.d4 /= k, p.d6 /= k;
    p.source = kProfile_Parametrised;
    Compute_Profile_Values(&p, nullptr, 0, "");
    Copy_Profile(&p, &side.beam.face_profile);
}

// Dimension rows under the drawing and the chains right of the view.
void Chains(const View& v) {
    const Joint_Connection& c = *v.c;
    const Joint_Side& side = *v.side;
    const int kind = side.connection_kind;
    const double x_c = v.x_c, y_0 = v.y_0, R = v.R, H = v.D->H;
    const double row1 = H + 0.6 * R, row2 = H + 1.2 * R;
    Joint_Drawing_Plot_Layer_Pen(v.D, 2, 0);
    Plot_Set_Style_Color(0);
    const double b_p = side.end_plate.b, b_a = side.angle_length;
    const double narrow = kind == kConnection_End_Plate       ? b_p
                          : kind == kConnection_Flange_Angles ? b_a
                                                              : 0.0;
    // A column flange wider than the connected part gets a chain of three: b_c = 300 and a plate
    // of 200 read 50, 200, 50. Otherwise the row shows the web thickness, and the row below gives
    // the full width.
    if (narrow > 0.0 && v.b_c > narrow) {
        v.Dim(x_c - narrow / 2.0, row1, x_c - v.b_c / 2.0, row1, 2);
        v.Dim(x_c + narrow / 2.0, row1, x_c - narrow / 2.0, row1, 0);
        v.Dim(x_c + v.b_c / 2.0, row1, x_c + narrow / 2.0, row1, -2);
    } else {
        v.Dim(x_c + v.t_wc / 2.0, row1, x_c - v.t_wc / 2.0, row1, -2);
    }
    if (!Is_Variant(c, kJoint_Frame_Corner, 3))
        v.Dim(x_c + v.b_c / 2.0, row2, x_c - v.b_c / 2.0, row2, -2);

    const double h = v.h, t_fo = v.t_fo, t_fu = v.t_fu;
    const bool plate = kind == kConnection_End_Plate && !Column_Under_Beam(c);
    // The right edge of the widest part drawn. All vertical dimensions start from here, so none of
    // them crosses the view.
    const double edge = x_c + std::max({v.b_o, v.b_u, v.b_c, plate ? side.end_plate.b : 0.0}) / 2.0;
    double x = edge + 0.6 * R;
    const double h_po = side.end_plate_top, h_pu = side.end_plate_bottom;
    const double y_p = y_0 - h_po;
    // Keeps the index within the row arrays whatever count the joint holds; 0 leaves out both the
    // chain and the row numbers.
    const int n = std::clamp(side.row_count, 0, kJoint_Max_Rows);
    if (plate && n > 0) {
        Vertical_Chain chain(R);
        const double e_o = side.first_row_edge, e_u = side.last_row_edge;
        double y = y_p + e_o;  // the current row
        int next = 0;          // index of the next pitch
        // The first row lies in the overhang above the beam. With an overhang of 80, an edge
        // distance of 40 and a flange of 15 the links read 40, 40, 15.
        if (e_o < h_po) {
            chain.Add(y_p, y, -2);
            chain.Add(y, y_0, 0);
            chain.Add(y_0, y_0 + t_fo, 0);
            // If the second row lies within the beam's depth, the link runs from the flange's
            // inner face to it, not from row to row. In the example above a pitch of 120 leaves
            // 120 - 40 - 15 = 65. Setting next to 1 marks this pitch as used.
            if (n > 1 && e_o + side.row_pitches[0] < h + h_po) {
                chain.Add(y_0 + t_fo, y + side.row_pitches[0], 0);
                y += side.row_pitches[0];
                next = 1;
            }
        } else {
            // The first row lies below the beam's upper edge. The flange and the distance from it
            // are given only if the row is clear of the flange: 60 below the edge with a flange of
            // 15 reads 15, 45.
            const double dd = e_o - h_po;
            if (dd > t_fo) {
                chain.Add(y_0, y_0 + t_fo, -2);
                chain.Add(y_0 + t_fo, y_0 + dd, 0);
            }
        }
        // Stops before the last pitch, because the end of the chain decides its fate: a last row
        // under the beam has the lower flange in between, and the pitch is split there.
        for (; next < n - 2; ++next) {
            chain.Add(y, y + side.row_pitches[next], 0);
            y += side.row_pitches[next];
        }
        // The last row lies in the overhang below the beam. The chain goes from the last inner row
        // to the flange, through it, on to the bolt row and to the plate's edge, so the last pitch
        // appears only in parts.
        if (e_u < h_pu) {
            chain.Add(y, y_0 + h - t_fu, 0);
            chain.Add(y_0 + h - t_fu, y_0 + h, 0);
            chain.Add(y_0 + h, y_0 + h + h_pu - e_u, 0);
            chain.Add(y_0 + h + h_pu - e_u, y_0 + h + h_pu, 2);
        } else if (n > 1) {
            // With two rows the upper branch may have used the only pitch already; without this
            // test it would be added twice.
            if (next < n - 1) {
                chain.Add(y, y + side.row_pitches[next], 0);
                y += side.row_pitches[next];
            }
            if (t_fu < e_u - h_pu) {
                chain.Add(y, y_0 + h - t_fu, 0);
                chain.Add(y_0 + h - t_fu, y_0 + h, 2);
            }
        }
        // Layout has to come before Draw, as it yields how far from the view the chain must stand.
        // Further dimensions follow 0.6 R to the right of it.
        x = edge + Vertical_Chain::Offset_Cm(chain.Layout()) * R;
        chain.Draw(x);
        x += 0.6 * R;
    }
    if (kind != kConnection_Cover_Plates && !Is_Variant(c, kJoint_Frame_Corner, 3))
        v.Dim(x, y_0, x, y_0 + h, -2);
    if (kind == kConnection_Flange_Angles) {
        const double b_L = side.angle_profile.d3;
        v.Dim(x, y_0 - b_L, x, y_0, -2);
        v.Dim(x, y_0 + h, x, y_0 + h + b_L, 2);
        if (side.column_end_e1 > 0.1) {
            // The same first bolt row that Strip_Top measures the column's end from, so the
            // dimension ends exactly on the drawn edge.
            const double y_r = y_0 - b_L + side.first_row_edge;
            v.Dim(x + 0.6 * R, y_r - side.column_end_e1, x + 0.6 * R, y_r, -2);
        }
    }
    if (plate && (std::fabs(h_po) > 0.1 || std::fabs(h_pu) > 0.1)) {
        if (h_po > 0.1) v.Dim(x, y_p, x, y_0, -2);
        if (h_pu > 0.1) v.Dim(x, y_0 + h, x, y_p + side.end_plate.l, 2);
        // A plate that stops inside the beam's depth gets a line of its own further right, as its
        // pieces would overlap the depth h. A plate of 240 set back 20 above and 40 below on a
        // beam of 300 reads 20, 240, 40.
        if (h_po < -0.1 || h_pu < -0.1) {
            const double x2 = x + 0.6 * R;
            if (h_po < -0.1) v.Dim(x2, y_0, x2, y_p, -2);
            v.Dim(x2, y_p, x2, y_p + side.end_plate.l, 0);
            if (h_pu < -0.1) v.Dim(x2, y_p + side.end_plate.l, x2, y_0 + h, 2);
        }
    }
    // Numbers of the bolt rows left of the plate.
    if (plate) {
        double y = y_p + side.first_row_edge;
        for (int i = 0; i < n; ++i) {
            // A row without bolts gets no number but still counts, so the numbers agree with the
            // positions in the row arrays.
            if (side.row_bolts[i] != 0)
                Oli_Text_Printf(x_c - (0.2 * R + b_p / 2.0), y, 4, 4, "%d", i + 1);
            // The last row has no pitch after it to read, and a zero pitch ends the list early;
            // otherwise several numbers would be printed on one spot.
            if (i == n - 1 || side.row_pitches[i] < 0.001) break;
            y += side.row_pitches[i];
        }
    }
}

}  // namespace

// The section of a rolled beam with a haunch: the rolled profile (in the
// joint plane) and the haunch as a tee under it, or one over and one under
// it for a haunch on both flanges.
bool Joint_Drawing_Rolled_Haunch_Section(const Joint_Connection* connection, const Joint_Side* side,
                                         double y_0, double h, const Profile_Plot_Params* base) {
    // False always means that nothing was drawn, so the caller can go on to draw the plain
    // section. Beams on a column head are left to the caller too.
    if (!connection || !side || !base) return false;
    const Joint_Connection& c = *connection;
    const Beam_Member& b = side->beam;
    if (!b.has_haunch || !b.profile.rolled || Column_Under_Beam(c)) return false;
    const double cb = std::cos(b.inclined ? b.beam_angle * kJD_Deg : 0.0);
    Steel_Profile beam;
    Init_Profile(&beam);
    Copy_Profile(&b.profile, &beam);
    // The cut is vertical, so an inclined beam shows its depth and flanges longer by 1 / cos: a
    // depth of 300 at 30° becomes 346. A cosine near zero leaves the sizes alone.
    if (b.inclined && std::fabs(cb) > 1e-9) beam.d1 /= cb, beam.d4 /= cb, beam.d6 /= cb;
    beam.source = kProfile_Parametrised;
    beam.name[0] = '\0';
    // The outlines and welds are drawn from the completed dimensions and
    // throats; no section value of the two is read.
    Complete_Profile_Dimensions(&beam, nullptr, 0, "");
    const double h_v =
        Joint_Haunch_Height(b.haunch_length, b.inclined ? b.beam_angle : 0.0, b.haunch_angle);
    const double c_face = std::cos(b.face_angle * kJD_Deg);
    Steel_Profile tee;
    Init_Profile(&tee);
    tee.source = kProfile_Parametrised;
    tee.type = kType_T;
    tee.d1 = h_v;
    tee.d2 = b.haunch_web_thickness;
    tee.d3 = b.haunch_flange_width;
    // The haunch flange has its own slope, so its thickness is stretched by the face angle and not
    // by the beam's.
    tee.d4 = b.haunch_flange_thickness / (std::fabs(c_face) > 1e-9 ? c_face : 1.0);
    tee.rolled = b.haunch_radius > 0.001;
    tee.r = b.haunch_radius;
    tee.a_o = tee.a_u = b.haunch_weld;
    Complete_Profile_Dimensions(&tee, nullptr, 0, "");
    Profile_Plot_Params p = *base;
    p.profile = &beam;
    // With two haunches y_0 is the upper edge of the upper one, and the rolled section starts
    // below it by the haunch height.
    p.y = y_0 + (b.haunch_both_flanges ? h_v : 0.0);
    Plot_Profile(&p, nullptr, 0, 0, 0);
    p = *base;
    p.profile = &tee;
    // Mirrored and set on the lower edge, the tee stands upside down with its flange at the bottom
    // and its web running up to the beam.
    p.y = y_0 + h;
    p.mirror_y = 1;
    Plot_Profile(&p, nullptr, 0, 0, 0);
    if (b.haunch_both_flanges) {
        // The second haunch reuses the same tee at the upper edge; the mirror flag has to be
        // cleared first, or it would be drawn upward out of the view.
        p.y = y_0;
        p.mirror_y = 0;
        Plot_Profile(&p, nullptr, 0, 0, 0);
    }
    return true;
}

// Draws the view from back to front: column, corner plates, end plate, welds, beam section, bolts,
// ribs, and the dimensions last. The values in View must be complete before the first helper is
// called.
void Joint_Drawing_End_View(Joint_Drawing* D, const Joint_Drawing_Side* S) {
    const Joint_Connection& c = *D->c;
    const Joint_Side& side = *S->side;
    if (side.connection_kind == kConnection_Cover_Plates) {
        Joint_Drawing_Cover_End_Views(D, S);
        return;
    }
    View v{};
    v.D = D;
    v.S = S;
    v.c = &c;
    v.side = &side;
    v.R = D->R;
    const double w_E = D->view_width[S->s];
    // The right view stands beyond the elevation, its reach and a gap; the left one starts at x =
    // 0, so a width of 300 puts its axis at 150.
    v.x_c = S->s == 0 ? D->x_R + D->reach[0] + D->gap[0] + w_E / 2.0 : w_E / 2.0;
    v.y_0 = S->y_of;
    // Has to run before the face section is picked below, or the view would show the beam cut
    // square instead of along the diagonal.
    if (Is_Variant(c, kJoint_Frame_Corner, 3)) Turn_Face_Profile(D, S->s);
    // A face profile without depth counts as not set, and the beam's own profile takes its place.
    const Steel_Profile& f =
        side.beam.face_profile.d1 > 0.001 ? side.beam.face_profile : side.beam.profile;
    v.h = f.d1, v.s = f.d2, v.b_o = f.d3, v.t_fo = f.d4, v.b_u = f.d5, v.t_fu = f.d6;
    v.r_o = f.rolled ? f.r : kJD_Sqrt2 * f.a_o;
    v.r_u = f.rolled ? f.r : kJD_Sqrt2 * f.a_u;
    const bool column = Joint_Drawing_Has_Column(&c);
    v.b_c = column ? c.column.profile.d5 : f.d5;
    v.t_wc = column ? c.column.profile.d2 : f.d2;
    const double R = D->R;

    if (Joint_Drawing_Cut_Named(c)) {
        Plot_Set_Style_Color(0);
        Oli_Text_Printf(v.x_c, -0.4 * R, 0, 4, "%s",
                        Joint_Drawing_Cut_B(c, S->s) ? "Schnitt B-B" : "Schnitt A-A");
    }
    if (column && !Is_Variant(c, kJoint_Frame_Corner, 3)) Column_Strip(v);
    Corner_Plates(v);
    if (side.connection_kind == kConnection_End_Plate && !Column_Under_Beam(c))
        Plot_Column_Beam_Details(D->styles.plate_style.row, D->styles.plate_style.pattern, &c,
                                 v.x_c, v.y_0, R, S->s, nullptr, nullptr, kDetails_Front_View,
                                 D->plot_open);
    Welded_Plates(v);
    // The bands are left out only for a built-up beam with a haunch welded on directly, without a
    // shown intermediate plate.
    if (side.connection_kind != kConnection_Welded || !side.beam.has_haunch ||
        side.beam.profile.rolled || Intermediate_Plate_Shown(c, side))
        Weld_Bands(v);
    Web_On_The_Head(v);

    Profile_Plot_Params params;
    Init_Profile_Plot_Params(&params);
    params.x = v.x_c;
    params.y = v.y_0;
    params.scale = R;
    params.fill_row = D->styles.flange_style.row;
    params.outline_row = 0;
    params.pen = 2;
    params.profile = &f;
    Joint_Drawing_Plot_Layer_Pen(D, 0, 2);
    if (!Joint_Drawing_Rolled_Haunch_Section(&c, &side, v.y_0, v.h, &params)) {
        if (Column_Under_Beam(c)) {
            const Beam_Member& b = side.beam;
            // Stiffeners go before web plates: a beam that has both is shown with the stiffeners
            // alone.
            if (b.stiffeners) {
                params.stiffener = 1;
                params.stiffener_plate = &b.stiffener_plate;
                params.stiffener_cut = b.stiffener_cope;
            } else if (b.web_plate_count > 0) {
                params.doubler_sides = b.web_plate_count;
                params.doubler_plate = &b.web_plate;
            }
            if (c.joint_type == kJoint_T_Joint && b.has_haunch) params.profile = &b.profile;
        }
        Plot_Profile(&params, nullptr, 0, 0, 0);
    }

    Connection_Parts(v);
    Ribs(v);
    Chains(v);
    Plot_Set_Style_Color(0);
}
