// Sketches of the column web components: web panel in shear (1), web in
// transverse compression (2) and in transverse tension (3).  View 1 is the
// column's cross-section with its stiffeners and web plates, view 2 the
// elevation at the connection with the beam coming in from the right.
#include <algorithm>
#include <cmath>

#include "parts/steel_profile.h"
#include "platform/cp850.h"
#include "printlist/oli_arrows.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_shapes.h"
#include "printlist/oli_styled.h"
#include "sketches/component_sketch.h"
#include "sketches/plot_primitives.h"
#include "sketches/profile_plot.h"
#include "sketches/sketch_draw.h"

using namespace sketch;

namespace {

// What the three cross-sections (view 1) share.
struct Web_Section {
    // When set, this profile wins over the dimensions below, which are then not used for drawing
    // the outline; only a null pointer has an I-section built from them.
    const Steel_Profile* given;  // the column profile, or null
    double h_c, t_wc, b, t_fc, r;
    int web_plates;
    const Plate* web_plate;
    double a_s;
    int stiffeners;
    const Plate* stiffener;
    double c_st;
    int stiffener_flange;
};

// The section of a column-web record with the profile dimensions given.
template <class R>
Web_Section Section_Of(const R* r, double h_c, double b, double fillet, double c_st,
                       int stiffener_flange) {
    // The values fill Web_Section by position, so their order must follow the member order. Both
    // plate pointers refer into *r, so the record has to outlive the returned section.
    return {r->column_profile,
            h_c,
            r->t_wc,
            b,
            r->t_fc,
            fillet,
            r->web_plates,
            &r->web_plate,
            r->a_s,
            r->stiffeners,
            &r->stiffener,
            c_st,
            stiffener_flange};
}

// Draws the profile and its label; the profile drawn is left in *p.
void Web_Section_Plot(const Web_Section& w, FILE* file, double S, double x0, double y0, double f,
                      Steel_Profile* p) {
    // The two branches can give different sizes, so callers take h, t_w and b from *p after this
    // call and not from the values they passed in.
    if (w.given)
        Copy_Profile(w.given, p);
    else
        Make_Profile(p, kType_I, w.h_c, w.t_wc, w.b, w.t_fc, w.r);
    // The plates and stiffeners are not drawn separately in view 1; they go into the profile
    // parameters and come out with the profile itself.
    Profile_Plot_Params params = Profile_Params(p, x0, y0, S, Sketch_Part_Styles[7].row);
    params.doubler_sides = w.web_plates;
    params.doubler_plate = w.web_plate;
    params.doubler_weld_kind = 0;
    params.doubler_weld = w.a_s;
    params.stiffener = w.stiffeners;
    params.stiffener_plate = w.stiffener;
    params.stiffener_cut = w.c_st;
    params.stiffener_flange = w.stiffener_flange;
    params.angle = 0.0;
    Plot_Profile(&params, file, 0, 0, 0);
    Oli_Text_Printf(x0, y0 - 0.2 * f * S, 2, 4, "%s", "Stützenprofil"_cp);
    Black();
}

// Web-plate dimensions of view 1.
void Web_Plate_Dims(const Web_Section& w, double x0, double y0, double b, double t_w, double h) {
    // Without web plates the record's plate dimensions are ignored, whatever they hold.
    if (w.web_plates <= 0) return;
    const double t_s = w.web_plate->t, b_s = w.web_plate->b;
    // The thickness is measured outwards from the left face of the web: with t_w = 10 and t_s = 8
    // it runs from x0 - 5 to x0 - 13.
    Dim(x0 - t_w / 2.0, y0 + h / 2.0, x0 - t_w / 2.0 - t_s, y0 + h / 2.0, 2);
    // In the cross-section the plate's width runs along the web, so b_s appears vertically,
    // centred on h / 2.
    Dim(x0 + b / 2.0, y0 + h / 2.0 - b_s / 2.0, x0 + b / 2.0, y0 + h / 2.0 + b_s / 2.0, 2);
}

// The stiffener widths above the web on both sides.
void Stiffener_Width_Dims(double x0, double y, double t_w, double b_st) {
    Dim(x0 + t_w / 2.0 + b_st, y, x0 + t_w / 2.0, y, -2);
    Dim(x0 - t_w / 2.0, y, x0 - t_w / 2.0 - b_st, y, 2);
}

// View 1 of components 2 and 3: the section, the web thickness above (with
// the stiffener widths when asked), and t_fc, s_c and the web depth d at the
// right, s_c with the given placement.
void Flange_Web_Section(const Web_Section& w, FILE* file, double S, double x0, double y0, double e,
                        double f, bool widths, double b_st, double d, int s_placement) {
    Steel_Profile p;
    Web_Section_Plot(w, file, S, x0, y0, f, &p);
    // Height, width and web thickness are read back from the profile just drawn, so the dimensions
    // fit a given profile too; t_fc and s_c come from the section record.
    const double b = p.d3, t_w = p.d2, h = p.d1, t_fc = w.t_fc, s_c = w.r;
    const double x_R = x0 + b / 2.0 + e * S, y_top = y0 + h + f * S;
    Dim(x0 - t_w / 2.0, y_top, x0 + t_w / 2.0, y_top, widths ? 0 : -2);
    if (widths) Stiffener_Width_Dims(x0, y_top, t_w, b_st);
    // Three dimensions stacked on one line, each starting where the last one ends: flange, then
    // s_c, then the web depth d.
    Dim(x_R, y0, x_R, y0 + t_fc, -2);
    Dim(x_R, y0 + t_fc, x_R, y0 + t_fc + s_c, s_placement);
    Dim(x_R, y0 + t_fc + s_c, x_R, y0 + t_fc + s_c + d, 2);
    Web_Plate_Dims(w, x0, y0, b, t_w, h);
}

// The column of view 2: near flange at the face x_f, web zone d + 2 s,
// far flange, over the height H.
struct Column_Block {
    // x_f is the outer face of the near flange and x_w its inner face; the column extends to the
    // left of them. With x_f = 0, t_fc = 15, s = 20 and d = 200, x_w is -15 and x_m() gives -135,
    // the middle of the 270 deep column.
    double x_f, x_w, d, s, t_fc;
    double x_m() const { return x_w - s - d / 2.0; }
};

// Draws the column leftwards from x_f and returns its geometry, from which the callers place
// plates, stiffeners, beam and arrows. s_dimension is false where the caller does not want s
// dimensioned.
Column_Block Column_Elevation(double x_f, double t_fc, double d, double s, double y0, double H,
                              double f, double S, bool s_dimension) {
    const Column_Block c{x_f, x_f - t_fc, d, s, t_fc};
    const double x_in = c.x_w - d - 2.0 * s;
    Fill(c.x_w, y0, x_f, y0 + H, Sketch_Part_Styles[2]);
    Fill(x_in, y0, c.x_w, y0 + H, Sketch_Part_Styles[1]);
    Fill(x_in - t_fc, y0, x_in, y0 + H, Sketch_Part_Styles[2]);
    for (const double x : {x_f, c.x_w, x_in, x_in - t_fc}) Edge(x, y0, x, y0 + H);
    // The dashed lines bound the depth d, each lying s inside a flange. Solid and Black must
    // follow, or the dimensions below would be drawn in the dashed style.
    Dashed();
    Plot_Line_Styled(c.x_w - s, y0, c.x_w - s, y0 + H, Style_Blue, 1);
    Plot_Line_Styled(c.x_w - s - d, y0, c.x_w - s - d, y0 + H, Style_Blue, 1);
    Solid();
    Black();
    const double y = y0 + H + f * S;
    Dim(x_f, y, c.x_w, y, -2);
    if (s_dimension) Dim(c.x_w, y, c.x_w - s, y, 0);
    Dim(c.x_w - s, y, c.x_w - s - d, y, 2);
    return c;
}

// One web plate centred on the web from y_p1 to y_p2; its width is
// dimensioned at y_dim.
void Web_Plate_Elevation(const Column_Block& c, const Plate& plate, double a_s, double y_p1,
                         double y_p2, double y_dim, double S) {
    const double x_m = c.x_m(), b_s = plate.b;
    // The weld rim is a larger rectangle, wider by g = sqrt(2) a_s on every side, for example 7.07
    // for a_s = 5. It has to be plotted before the plate, which then covers its middle. Once a_s
    // reaches the plate thickness, less the 0.001 tolerance, both rim and leader are left out.
    if (a_s < plate.t - 0.001) {
        const double g = kSqrt2 * a_s;
        Plot_Rectangle(x_m - b_s / 2.0 - g, y_p1 - g, x_m + b_s / 2.0 + g, y_p2 + g, Style_Grey, 64,
                       -1, -1);
        Plot_Weld_Leader1(x_m, y_p2, a_s, 0, S, -1, 1, Style_Black);
    }
    const Sketch_Part_Style& st = Sketch_Part_Styles[6];
    Plot_Rectangle(x_m - b_s / 2.0, y_p1, x_m + b_s / 2.0, y_p2, st.row, st.pattern, 1, Style_Grey);
    Black();
    Dim(x_m + b_s / 2.0, y_dim, x_m - b_s / 2.0, y_dim, 2);
}

// Length of the stiffeners drawn from the column flange into the web zone.
double Stiffener_Length(double l_st, double limit, double full) {
    // Lengths up to 0.1 count as not given, and lengths from the limit upwards are capped. With
    // limit and full both 240, an l_st of 120 stays 120, while 0 and 300 both give 240.
    return l_st > 0.1 && l_st < limit ? l_st : full;
}

// A stiffener plate of thickness t centred on y_c, from x_w leftwards by L.
void Stiffener_Elevation(double x_w, double L, double y_c, double t) {
    const Sketch_Part_Style& st = Sketch_Part_Styles[6];
    Plot_Rectangle(x_w - L, y_c - t / 2.0, x_w, y_c + t / 2.0, st.row, st.pattern, 1, Style_Grey);
    Edge(x_w, y_c - t / 2.0, x_w, y_c + t / 2.0);
    Edge(x_w - L, y_c - t / 2.0, x_w - L, y_c + t / 2.0);
}

// The beam from x_b to x1 with flanges of thickness t about y_lo and y_up.
void Beam_Elevation(double x_b, double x1, double y_lo, double y_up, double t) {
    // y_lo and y_up are the centre lines of the flanges, so the beam's overall depth is y_up -
    // y_lo + t and the web fills the space between the inner flange faces.
    Fill(x_b, y_up - t / 2.0, x1, y_up + t / 2.0, Sketch_Part_Styles[2]);
    Fill(x_b, y_lo - t / 2.0, x1, y_lo + t / 2.0, Sketch_Part_Styles[2]);
    Fill(x_b, y_lo + t / 2.0, x1, y_up - t / 2.0, Sketch_Part_Styles[1]);
    for (const double y : {y_lo - t / 2.0, y_lo + t / 2.0, y_up - t / 2.0, y_up + t / 2.0})
        Edge(x_b, y, x1, y);
    // Only the end at x_b gets a closing edge; the end at x1 stays open, as the beam runs on
    // beyond the sketch.
    Edge(x_b, y_lo - t / 2.0, x_b, y_up + t / 2.0);
}

// Fillet welds of a flange of thickness t about y at the face x_b.
void Flange_Weld_Sectors(double x_b, double y, double t, double a) {
    // The radius sqrt(2) a is the leg length of a fillet weld with throat a, so a = 5 gives 7.07.
    // Quadrant 0 serves the lower face of the flange and quadrant 3 the upper one.
    Plot_Quarter_Sector(x_b, y - t / 2.0, kSqrt2 * a, 0, Style_Grey, 1, Style_Black);
    Plot_Quarter_Sector(x_b, y + t / 2.0, kSqrt2 * a, 3, Style_Grey, 1, Style_Black);
}

}  // namespace

// View 1 draws the cross-section and view 2 the elevation with stiffeners, plate, beam stub and
// shear arrows. Any other view returns after Sketch_Start with nothing drawn.
void Sketch_Draw_ColumnWebShear(const Gk01_Sketch* r, FILE* file, double S, double x0, double y0,
                                double e, double f, int view) {
    Sketch_Start();
    const double t_st = r->stiffener.t, d_c = r->d_c;
    if (view == 1) {
        // The overall depth is rebuilt from the web depth: d_c = 200, s = 20 and t_fc = 15 give
        // 270. It matters only when the record has no column profile.
        const double h_c = d_c + 2.0 * (r->s + r->t_fc);
        const Web_Section w = Section_Of(r, h_c, r->b_fc, r->s, 0.0, 1);
        Steel_Profile p;
        Web_Section_Plot(w, file, S, x0, y0, f, &p);
        const double b = p.d3, t_w = p.d2, h = p.d1, t_f = p.d4, d = p.d_w;
        const double x_R = x0 + b / 2.0 + e * S;
        Dim(x0 - b / 2.0, y0 - f * S, x0 + b / 2.0, y0 - f * S, 2);
        Dim(x0 - t_w / 2.0, y0 + h + f * S, x0 + t_w / 2.0, y0 + h + f * S, 2);
        Dim(x_R, y0, x_R, y0 + t_f, -2);
        // The web depth and the stiffener length share the line at x_R, so the web depth is shown
        // only when there are no stiffeners.
        if (!r->stiffeners) Dim(x_R, y0 + h - d, x_R, y0 + h, 2);
        Web_Plate_Dims(w, x0, y0, b, t_w, h);
        if (r->stiffeners) {
            // A length or width of 0.1 or less counts as not given and gets no dimension.
            if (r->stiffener.l > 0.1) Dim(x_R, y0 + t_f, x_R, y0 + t_f + r->stiffener.l, 2);
            if (r->stiffener.b > 0.1)
                Dim(x0 + t_w / 2.0 + r->stiffener.b, y0 + h + f * S, x0 + t_w / 2.0, y0 + h + f * S,
                    -2);
        }
        return;
    }
    if (view != 2) return;
    double H = 0.0;
    // The height is asked from the sizing function instead of being worked out here, so the
    // drawing follows any change to the sizing rule.
    Sketch_Size_ColumnWebShear(r, nullptr, nullptr, &H);
    // Placing the near flange 0.6 d_c left of x0 leaves that width for the beam stub, which ends
    // at x0.
    const Column_Block c = Column_Elevation(x0 - 0.6 * d_c, r->t_fc, d_c, r->s, y0, H, f, S, false);
    // base is the bottom edge of the lower stiffener, and d_st the distance between the two
    // stiffeners, measured between like points.
    const double base = y0 + 0.2 * d_c;
    double y_p1 = y0 + 0.1 * H, y_p2 = y0 + 0.9 * H, y_dim = y0 - f * S;
    if (r->stiffeners) {
        // The plate keeps half a stiffener thickness clear at both ends. With t_st = 10 and d_st =
        // 200, the stiffeners occupy 0 to 10 and 200 to 210 above base, the plate 15 to 195. Its
        // width dimension moves to mid-height, at 105, which frees the line below the column for
        // the stiffener length.
        y_p1 = base + 1.5 * t_st;
        y_p2 = base + r->d_st - 0.5 * t_st;
        y_dim = base + (r->d_st + t_st) / 2.0;
    }
    if (r->web_plates > 0) Web_Plate_Elevation(c, r->web_plate, r->a_s, y_p1, y_p2, y_dim, S);
    const double c1 = base + t_st / 2.0, c2 = base + r->d_st + t_st / 2.0;
    if (r->stiffeners) {
        // Limit and full length are equal here, so a stiffener is never drawn past the far
        // flange's inner face.
        const double L_st = Stiffener_Length(r->stiffener.l, d_c + 2.0 * r->s, d_c + 2.0 * r->s);
        Stiffener_Elevation(c.x_w, L_st, c1, t_st);
        Stiffener_Elevation(c.x_w, L_st, c2, t_st);
        Black();
        Dim(x0 + e * S, base, x0 + e * S, base + t_st, -2);
        Dim(x0 + e * S, base + r->d_st, x0 + e * S, base + r->d_st + t_st, 2);
        Dim(x0 + 2.0 * e * S, c1, x0 + 2.0 * e * S, c2, 2);
        Dim(c.x_w, y0 - f * S, c.x_w - L_st, y0 - f * S, 2);
    }
    // Beam stub.
    double y_b1 = y0 + 0.2 * H, y_b2 = y0 + 0.8 * H;
    // The stub's flanges are 0.03 H thick, so the offset of 0.015 H centres each of them on its
    // stiffener.
    if (r->stiffeners) {
        y_b1 = c1 - 0.015 * H;
        y_b2 = c2 + 0.015 * H;
    }
    Fill(c.x_f, y_b1, x0, y_b2, Sketch_Part_Styles[1]);
    Edge(c.x_f, y_b1, c.x_f, y_b2);
    for (const double y : {y_b1, y_b2, y_b1 + 0.03 * H, y_b2 - 0.03 * H})
        Plot_Line_Styled(c.x_f, y, x0, y, Style_Grey, 1);
    // Shear arrows at two corners of the panel or the web plate.
    const double A = std::max(0.25 * d_c, 0.6 * S);
    // Without web plates the arrows sit at the edges of the web depth d_c. The heights 0.215 H and
    // 0.785 H are the centre lines of the default stub flanges, 0.2 H + 0.015 H and 0.8 H - 0.015
    // H.
    double x_R = c.x_w - r->s, x_L = c.x_w - r->s - d_c;
    double y_1 = y0 + 0.215 * H, y_2 = y0 + 0.785 * H;
    if (r->web_plates > 0) {
        x_R = c.x_m() + r->web_plate.b / 2.0;
        x_L = c.x_m() - r->web_plate.b / 2.0;
        // With web plates the corners are those of the plate, and half an arrow length keeps the
        // vertical arrows within its ends.
        y_1 = y_p1 + A / 2.0;
        y_2 = y_p2 - A / 2.0;
    }
    Force_Colour(Style_Red);
    // The lower right and upper left corners get the same pair of arrows with opposite signs,
    // which shows the shear as two opposed pairs. The calls with zero length only place the label,
    // 0.2 S away from the arrow.
    Oli_Arrow_Label_X(x_R - A / 2.0, y_1, A, "");
    Oli_Arrow_Label_Y(x_R - A / 2.0, y_1 + A / 2.0, -A, "");
    Oli_Arrow_Label_Y(x_R - A / 2.0, y_1 + A / 2.0 - 0.2 * S, 0.0, "Vwp");
    Oli_Arrow_Label_X(x_L + A / 2.0, y_2, -A, "");
    Oli_Arrow_Label_Y(x_L + A / 2.0, y_2 - A / 2.0, A, "");
    Oli_Arrow_Label_Y(x_L + A / 2.0, y_2 - A / 2.0 + 0.2 * S, 0.0, "Vwp");
    Black();
}

// The kind r->kind selects how the beam meets the column: 0 directly, 1 through an end plate, 2
// through angles. The column, plates, stiffeners and force arrows are common to all of them.
void Sketch_Draw_ColumnWebCompression(const Gk02_Sketch* r, FILE* file, double S, double x0,
                                      double y0, double e, double f, int view) {
    Sketch_Start();
    const double d_wc = r->d_wc, t_fc = r->t_fc, s_c = r->s_c, t_st = r->stiffener.t;
    const double h_c = d_wc + 2.0 * (t_fc + s_c);
    // Stiffeners flagged but with no usable width are treated as absent wherever this flag is
    // tested.
    const bool effective = r->stiffeners && r->stiffener.b > 0.1;
    if (view == 1) {
        // The substitute flange is 5 wider than web and stiffeners together: b = 80 and t_wc = 10
        // give 175. A given column profile overrides it.
        const double b = effective ? 2.0 * r->stiffener.b + r->t_wc + 5.0 : d_wc;
        Flange_Web_Section(Section_Of(r, h_c, b, s_c, r->c_st, 1), file, S, x0, y0, e, f, effective,
                           r->stiffener.b, d_wc, 0);
        return;
    }
    if (view != 2) return;
    double W2 = 0.0, H = 0.0;
    Sketch_Size_ColumnWebCompression(r, nullptr, &W2, &H);
    // The column is h_c deep, so this x_f puts its far outer face exactly at x0 - W2, the left
    // edge of the sketch.
    const Column_Block c = Column_Elevation(x0 - W2 + h_c, t_fc, d_wc, s_c, y0, H, f, S, true);
    const int k = r->kind;
    const double t_a = r->t_fb, a = r->a;
    // alpha is the distance of the beam flange centre lines from the column's ends. With
    // stiffeners it is chosen so that the flanges lie d_st apart: H = 600 and d_st = 400 give
    // alpha = 100, hence flanges at 100 and 500.
    double alpha = 0.3 * d_wc;
    if (k == 2)
        alpha = (t_a + 1.4 * d_wc) / 2.0;
    else if (effective)
        alpha = (H - r->d_st) / 2.0;
    const double y_l = y0 + alpha, y_c = y0 + H - alpha;
    if (r->web_plates > 0) {
        // P is the plate height, centred on the column. Stiffeners take precedence over the kind,
        // because the plate must then fit between them.
        double P = h_c + 0.3 * d_wc;
        if (effective)
            P = r->d_st - 2.0 * t_st;
        else if (k == 2)
            P = h_c + (t_a + 1.4 * d_wc) / 2.0;
        const double y_m = y0 + H / 2.0;
        Web_Plate_Elevation(c, r->web_plate, r->a_s, y_m - P / 2.0, y_m + P / 2.0, y0 - f * S, S);
    }
    if (effective) {
        const double L_st =
            Stiffener_Length(r->stiffener.l, d_wc + 2.0 * s_c - 0.1, d_wc + 2.0 * s_c);
        // With angles the stiffeners line up with the angle legs lying outside the beam flanges,
        // one t_a further out than the flange centres.
        const double y_up = k == 2 ? y_c + t_a : y_c, y_lo = k == 2 ? y_l - t_a : y_l;
        Stiffener_Elevation(c.x_w, L_st, y_up, t_st);
        Stiffener_Elevation(c.x_w, L_st, y_lo, t_st);
        Black();
        const double x_t = c.x_w - 0.75 * (d_wc + 2.0 * s_c) - t_fc / 2.0;
        Dim(x_t, y_up - t_st / 2.0, x_t, y_up + t_st / 2.0, -2);
        Dim(x0 + 2.0 * e * S, y_lo, x0 + 2.0 * e * S, y_lo + r->d_st, 2);
    }
    const double x_e = x0 + e * S;
    if (k == 0 || k == 1) {
        // An end plate 1.2 t_fc thick pushes the beam's end away from the column face.
        const double x_b = k == 0 ? c.x_f : c.x_f + 1.2 * t_fc;
        Beam_Elevation(x_b, x0, y_l, y_c, r->t_fb);
        // g leads to the middle of the weld's sloping face: for a = 5 the legs are 7.07 and the
        // point lies 3.54 from both, a distance of a from the corner.
        const double half = r->t_fb / 2.0, g = a / kSqrt2;
        if (a > 0.1) {
            Flange_Weld_Sectors(x_b, y_c, r->t_fb, a);
            Plot_Weld_Leader1(x_b + g, y_c - half - g, a, 0, S, -1, 1, Style_Black);
            Plot_Weld_Leader1(x_b + g, y_c + half + g, a, 3, S, -1, 1, Style_Black);
        }
        Black();
        Dim(x_e, y_c - half, x_e, y_c + half, 2);
        if (k == 1) {
            // The plate's top must reach the outer end of the dashed line drawn below. With a = 5
            // and s_p = 20 that is 17.07 above the flange, more than the minimum of 2 a = 10.
            const double top = y_c + half + std::max(kSqrt2 * a + r->s_p / 2.0, 2.0 * a);
            const Sketch_Part_Style& st = Sketch_Part_Styles[5];
            Plot_Rectangle(c.x_f, y_l - half - 2.0 * a, x_b, top, st.row, st.pattern, 1,
                           Style_Black);
            Dashed();
            const double w = kSqrt2 * a;
            // The dashed lines show the load spreading through the end plate, from the weld toe at
            // x_b to s_p / 2 further out at the column face.
            Plot_Line_Styled(c.x_f, y_c + half + w + r->s_p / 2.0, x_b, y_c + half + w, Style_Black,
                             2);
            Plot_Line_Styled(c.x_f, y_c - half - w - r->s_p / 2.0, x_b, y_c - half - w, Style_Black,
                             2);
            Solid();
            Black();
            Dim(x_e, y_c - half - w - r->s_p / 2.0, x_e, y_c - half, -2);
        }
    } else if (k == 2) {
        const double x_b = x0 - 0.8 * d_wc, r_a = a;
        // These are the outer faces of the beam flanges, on which the angles rest.
        const double y_uf = y_c + t_a / 2.0, y_lf = y_l - t_a / 2.0;
        Fill(x_b, y_uf - t_a, x0, y_uf, Sketch_Part_Styles[2]);
        Fill(x_b, y_lf, x0, y_lf + t_a, Sketch_Part_Styles[2]);
        Fill(x_b, y_lf + t_a, x0, y_uf - t_a, Sketch_Part_Styles[1]);
        for (const double y : {y_uf - t_a, y_uf, y_lf, y_lf + t_a}) Edge(x_b, y, x0, y);
        Steel_Profile angle;
        // The angles take the beam's flange thickness t_fb, and a serves as their root radius in
        // this kind.
        Make_Profile(&angle, kType_Angle, 0.6 * d_wc, t_a, 0.6 * d_wc, t_a, r_a);
        Profile_Plot_Params params =
            Profile_Params(&angle, c.x_f, y_uf, S, Sketch_Part_Styles[5].row);
        // One parameter set draws both angles, so y and mirror_y must both be changed before the
        // second call.
        params.mirror_y = 1;
        Plot_Profile(&params, file, 0, 0, 0);
        params.y = y_lf;
        params.mirror_y = 0;
        Plot_Profile(&params, file, 0, 0, 0);
        Plot_Weld_Leader1(x_b + t_a / 2.0 + r_a / 4.0, y_c + t_a / 2.0 + t_a + r_a / 4.0, a, 3, S,
                          -1, 1, Style_Black);
        Black();
        Dim(x_e, y_uf, x_e, y_uf + t_a, 2);
    }
    const double L = std::max(0.2 * d_wc, 0.6 * S);
    // With angles the force acts at mid-thickness of the angle leg, t_a above the flange centre,
    // and its arrow starts further right to clear the angle's root.
    const double y = k == 2 ? y_c + t_a : y_c;
    const double x_tip = x0 - 0.8 * d_wc + (k == 2 ? t_a / 2.0 + a : 0.0);
    Force_Colour(Style_Red);
    Oli_Arrow_Label_X(x_tip, y, -L, "Fc");
    Oli_Arrow_Label_X(c.x_w - s_c, y, L, "Fc");
    Black();
}

// The tension flange is the lower one here, at y_t; its stiffener, weld leader, dimensions and
// force arrows all hang on that height.
void Sketch_Draw_ColumnWebTension(const Gk03_Sketch* r, FILE* file, double S, double x0, double y0,
                                  double e, double f, int view) {
    Sketch_Start();
    const double d_c = r->d_c, t_fc = r->t_fc, s_c = r->s_c, t_st = r->stiffener.t;
    const double h_c = d_c + 2.0 * (t_fc + s_c);
    const double b_st = r->stiffener.b;
    if (view == 1) {
        const double b = r->stiffeners ? 2.0 * b_st + r->t_wc + 5.0 : 1.3 * d_c;
        Flange_Web_Section(Section_Of(r, h_c, b, s_c, 0.0, 0), file, S, x0, y0, e, f,
                           r->stiffeners && b_st > 0.1, b_st, d_c, 2);
        return;
    }
    if (view != 2) return;
    double W2 = 0.0, H = 0.0;
    Sketch_Size_ColumnWebTension(r, nullptr, &W2, &H);
    const Column_Block c = Column_Elevation(x0 - W2 + h_c, t_fc, d_c, s_c, y0, H, f, S, true);
    // The tension flange is centred in a strip of height B at the column's foot, so for a bolted
    // joint the b_eff_t dimension from y0 upwards lies evenly about the flange.
    const double B = r->bolted ? r->b_eff_t : 0.6 * d_c;
    const double t_fb = r->t_fb, a_b = r->a_b;
    // The beam is drawn as deep as the column: with h_c = 270 and t_fb = 10 the flange centres are
    // 260 apart and the outer faces 270.
    const double y_t = y0 + B / 2.0, y_u = y_t + h_c - t_fb;
    if (r->web_plates > 0) {
        double y_p1 = y0 + 0.2 * d_c, y_p2 = y_t + h_c + 0.2 * d_c;
        if (r->stiffeners) {
            // Half of t_st lies within the stiffener, so the plate starts a_b + t_st / 2 clear of
            // its face.
            y_p1 = y_t + a_b + t_st;
            y_p2 = y_u - a_b - t_st;
        }
        Web_Plate_Elevation(c, r->web_plate, r->a_s, y_p1, y_p2, y0 - f * S, S);
    }
    if (r->stiffeners) {
        const double L_st =
            Stiffener_Length(r->stiffener.l, d_c + 2.0 * s_c - 0.1, d_c + 2.0 * s_c);
        Stiffener_Elevation(c.x_w, L_st, y_u, t_st);
        Stiffener_Elevation(c.x_w, L_st, y_t, t_st);
        Black();
        const double x_t = c.x_w - s_c - d_c / 2.0;
        Dim(x_t, y_t - t_st / 2.0, x_t, y_t + t_st / 2.0, -2);
    }
    const double x_b = r->bolted ? c.x_f + 1.2 * t_fc : c.x_f;
    Beam_Elevation(x_b, x0, y_t, y_u, t_fb);
    // Only the tension flange gets its welds drawn.
    Flange_Weld_Sectors(x_b, y_t, t_fb, a_b);
    const double g = a_b / kSqrt2;
    Plot_Weld_Leader2(x_b + g, y_t + t_fb / 2.0 + g, a_b, 3, S, -1, 1, Style_Black);
    Black();
    Dim(x0 + e * S, y_t - t_fb / 2.0, x0 + e * S, y_t + t_fb / 2.0, -2);
    if (r->bolted) {
        Dim(x0 + 2.0 * e * S, y0, x0 + 2.0 * e * S, y0 + r->b_eff_t, -2);
        const Sketch_Part_Style& st = Sketch_Part_Styles[5];
        // The end plate fills the gap left between column face and beam, and extends 2 a_b past
        // both flanges.
        Plot_Rectangle(c.x_f, y_t - t_fb / 2.0 - 2.0 * a_b, x_b, y_u + t_fb / 2.0 + 2.0 * a_b,
                       st.row, st.pattern, 1, Style_Black);
    }
    const double L = std::max(0.2 * d_c, 0.6 * S);
    Tension_Arrows(c.x_w - s_c - L, x_b + t_fb + L, y_t, L, S, "Ft");
}
