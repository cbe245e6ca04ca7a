/*
 * Writes small drawing steps into the graphic that is open in Oli_Grafic, for the component
 * sketches to build on. Line type, colour and pen are state of that graphic: a call that changes
 * them affects what is drawn afterwards, so Dashed needs a later Solid, and Force_Colour a later
 * Black. Profile drawings start with Make_Profile, whose result goes through Profile_Params into
 * the plot parameters. The arrow and bolt helpers combine these steps with the shared primitives.
 */
#include "sketches/sketch_draw.h"

#include "foundation/ubase.h"
#include "parts/steel_profile.h"
#include "parts/steel_profile_values.h"
#include "printlist/oli_arrows.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_dimension.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_shapes.h"
#include "printlist/oli_styled.h"
#include "sketches/plot_primitives.h"

namespace sketch {

void Dashed() {
    Fprintf_If_Open(Oli_Grafic.out, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
}

void Solid() {
    Fprintf_If_Open(Oli_Grafic.out, " 38 %d %s %d\n", 0, " ", 0);
}

void Pen(int pen) {
    Fprintf_If_Open(Oli_Grafic.out, " 4 %d\n", pen);
}

void Edge(double x1, double y1, double x2, double y2) {
    Plot_Line_Styled(x1, y1, x2, y2, Style_Black, 1);
}

void Fill(double x1, double y1, double x2, double y2, const Sketch_Part_Style& style) {
    Plot_Rectangle(x1, y1, x2, y2, style.row, style.pattern, -1, -1);
}

void Fill(double x1, double y1, double x2, double y2, int row, int pattern) {
    Plot_Rectangle(x1, y1, x2, y2, row, pattern, -1, -1);
}

void Fill_Polygon(int n, double* xs, double* ys, int row, int pattern) {
    Oli_Fill_Pattern(pattern);
    Plot_Set_Style_Color(row);
    Oli_Fill_Polygon(n, xs, ys);
    // Fill_Polygon must not leave its fill colour behind, because callers draw their outlines
    // straight after it.
    Plot_Set_Style_Color(Style_Black);
}

void Dim(double x1, double y1, double x2, double y2, int placement) {
    Oli_Dimension_Line_Mm(x1, y1, x2, y2, 0.1, placement);
}

void Force_Colour(int row) {
    Plot_Set_Style_Color(row);
    Pen(3);
}

// Resets the colour only; the pen chosen by Force_Colour is not touched here.
void Black() {
    Plot_Set_Style_Color(Style_Black);
}

Profile_Plot_Params Profile_Params(const Steel_Profile* p, double x, double y, double S,
                                   int fill_row) {
    Profile_Plot_Params params;
    // Initialise first: the fields not assigned below keep the values set here. The profile is
    // stored as a pointer, so it must outlive the returned parameters.
    Init_Profile_Plot_Params(&params);
    params.x = x;
    params.y = y;
    params.scale = S;
    params.fill_row = fill_row;
    params.pen = 1;
    params.outline_row = Style_Black;
    params.profile = p;
    return params;
}

void Make_Profile(Steel_Profile* p, int type, double d1, double d2, double d3, double d4,
                  double r) {
    Init_Profile(p);
    p->source = kProfile_Parametrised;
    p->type = type;
    p->d1 = d1;
    p->d2 = d2;
    p->d3 = d3;
    p->d4 = d4;
    if (type == kType_I) {
        p->d5 = d3;
        p->d6 = d4;
    }
    p->rolled = 1;
    p->r = r;
    // Must come last, since the section values are derived from the fields set above.
    Compute_Profile_Values(p, nullptr, 0, "");
}

}  // namespace sketch

namespace sketch {

void Arrow_X_Labelled(double x, double y, double L, double S, const char* label) {
    Oli_Arrow_Label_X(x, y, L, "");
    // The zero-length second call carries only the label. Its offset follows the sign of L: with S
    // = 10 the label stands at x - 2 for a negative L and at x + 2 otherwise, zero included.
    Oli_Arrow_Label_X(x + (L < 0.0 ? -0.2 : 0.2) * S, y, 0.0, label);
}

void Tension_Arrows(double x_left, double x_right, double y, double L, double S,
                    const char* label) {
    Force_Colour(Style_Red);
    Arrow_X_Labelled(x_left, y, -L, S, label);
    Arrow_X_Labelled(x_right, y, L, S, label);
    Black();
}

double Head_Washer(const Bolt& bolt) {
    return bolt.large_wrench ? bolt.t_p : 0.0;
}

void Bolt_Side(const Bolt& bolt, double x1, double x2, double y) {
    // The diameters are passed as halves. The head side takes its washer thickness from
    // Head_Washer and may get 0, while the nut side gets t_p in either case.
    Plot_Bolt_Side_View(x1, y, x2, y, bolt.d / 2.0, bolt.e / 2.0, bolt.t_k, bolt.t_m,
                        Head_Washer(bolt), bolt.t_p, bolt.d_p / 2.0, 0, Style_Green, 59, 1);
}

void Bolt_Size_Label(const Bolt& bolt, double x, double y, int vertical, int horizontal) {
    if (bolt.user_dimensions) return;
    Oli_Text_Printf(x, y, vertical, horizontal, "%s", Bolt_Size_Text(bolt.size));
}

}  // namespace sketch
