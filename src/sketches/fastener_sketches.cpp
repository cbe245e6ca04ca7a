// Sketches of the fastener and weld components: bolts in tension (10),
// bolts in shear (11) and welds (19).  The fastener and the weld are drawn
// by their detail plots; these sketches place them and add the force
// arrows or the weld length.
#include <algorithm>
#include <cmath>

#include "parts/weld_seam.h"
#include "printlist/oli_arrows.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_shapes.h"
#include "sketches/component_sketch.h"
#include "sketches/fastener_plot.h"
#include "sketches/sketch_draw.h"
#include "sketches/weld_detail.h"

using namespace sketch;

// Both plates are given the thickness d, as the component has none of its own to show. Views other
// than 1 still run Sketch_Start but draw nothing.
void Sketch_Draw_BoltsTension(const Gk10_Sketch* r, FILE* file, double S, double x0, double y0,
                              double e, double f, int view) {
    Sketch_Start();
    if (view != 1) return;
    const Bolt& b = r->bolt;
    const double d = b.d;
    Plot_Fastener(file, S, x0, y0 + 2.0 * d + b.t_k + b.t_p, &b, d, d, 0.0, 0.0, 1);
    Force_Colour(Style_Red);
    const double L = std::max(0.8 * d, 0.6 * S);
    // y0 + length - d is the tip of a through bolt with its nut: for d = 20, t_k = 13, t_m = 16
    // and t_p = 3, length is 124.5 and the tip lies at y0 + 104.5. The upper arrow starts 0.5 S
    // above it.
    const double length = std::max(4.15 * d + 2.0 * b.t_p + 1.5 * b.t_k + b.t_m, 0.0);
    Oli_Arrow_Label_Y(x0, y0 + d - 0.8 * S - L, -L, "Ft");
    Oli_Arrow_Label_Y(x0, y0 + length + 0.5 * S + L - d, L, "Ft");
    Black();
}

void Sketch_Draw_BoltsShear(const Gk11_Sketch* r, FILE* file, double S, double x0, double y0,
                            double e, double f, int view) {
    Sketch_Start();
    if (view != 1) return;
    const Bolt& b = r->bolt;
    const double d = b.d;
    // With washers on both sides this puts the underside of the head at y0.
    const double y_s = y0 + b.t_p + d + b.t_k;  // the shear plane
    Plot_Fastener(file, S, x0, y_s, &b, d, d, 0.0, 0.0, r->options & 4);
    Force_Colour(Style_Red);
    const double L = std::max(2.0 * d, 0.6 * S);
    // The arrows are centred on the bolt axis and act in opposite directions, 0.2 d below the
    // shear plane in plate 1 and 0.2 d above it in plate 2.
    Oli_Arrow_Label_X(x0 + L / 2.0, y_s - 0.2 * d, L, "Fv");
    Oli_Arrow_Label_X(x0 - L / 2.0, y_s + 0.2 * d, -L, "Fv");
    Black();
}

void Sketch_Draw_WeldComponent(const Gk19_Sketch* r, FILE* file, double S, double x0, double y0,
                               double e, double f, int view) {
    Sketch_Start();
    if (view != 1) return;
    const Weld_Seam& w = r->seam;
    const double t_1 = r->plate1.t, t_2 = r->plate2.t;
    const bool in_line = w.kind == kWeld_Butt && w.angle < 0.001;
    const double t_pack = w.kind == kWeld_Fillet && r->packing ? r->t_p : 0.0;
    double t_a = t_1, t_b = t_2;
    int number_a = 1, number_b = 2;
    // For plates in line the thicker one becomes plate a, and the numbers move along: t_1 = 8 and
    // t_2 = 12 give t_a = 12 as number 2 and t_b = 8 as number 1.
    if (in_line && t_1 < t_2) {
        std::swap(t_a, t_b);
        std::swap(number_a, number_b);
    }
    double W = 0.0, H = 0.0;
    Sketch_Size_WeldComponent(r, &W, nullptr, &H);
    // Places the upper face of plate a at y0 + H; the plates and the weld must share this y_r to
    // meet.
    const double y_r = y0 + std::max(H, 0.0) - t_a;
    Plot_Weld_Joint_Plates(file, S, x0, y_r, &w, r->sides, t_pack, t_a, t_b, number_a, number_b,
                           x0 + e * S - W / 2.0, y0 - f * S, x0 + e * S + W / 2.0);
    Plot_Weld_Detail(file, S, x0, y_r, &w, r->sides, t_pack, t_b, 0);
    if (w.l_w > 0.1) Oli_Text_Printf(x0, y_r + t_a + 0.2 * f * S, 0, 4, "lw = %.1lf mm", w.l_w);
    Black();
}
