/*
 * Draws leader texts, hatched bands and dimension chains into the open graphic block. The leader
 * and band functions put their settings and strokes between a scope begin and a scope end, and
 * read the scale and the direction of y from the shared graphic state. Where a plot file is open,
 * they also set its pens or write strokes to it directly. Chains work in two stages: points are
 * collected one by one in a list of the caller, then a draw call sorts them, measures each
 * neighbouring pair and frees them.
 */
#include "printlist/oli_annotations.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/memory.h"
#include "foundation/plane.h"
#include "foundation/plotfile.h"
#include "foundation/ptrarr.h"
#include "foundation/ubase.h"
#include "platform/fast_printf.h"
#include "printlist/oli_codes.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_dimension.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_shapes.h"

namespace {

Oli_Grafic_State& G = Oli_Grafic;

constexpr int kLeaderTextMax = 255;

// The formatted text, cut to 255 bytes, without its trailing blanks.
struct Leader_Text {
    char text[kLeaderTextMax + 1] = "";
    int n = 0;
    // n is the byte count after trimming. The callers compute the length of the reference line
    // from it, so trailing blanks would make that line too long. A null format gives an empty text
    // with n = 0.
    Leader_Text(const char* format, std::va_list args) {
        if (format) Fast_Vsnprintf(text, sizeof text, format, args);
        n = static_cast<int>(std::strlen(text));
        while (n > 0 && text[n - 1] == ' ') text[--n] = '\0';
    }
};

// The text of a leader, its scope begun with the solid thin pen.
Leader_Text Leader_Start(const char* format, std::va_list args) {
    Leader_Text t(format, args);
    // The scope stays open on return; the caller has to end it after its last stroke.
    Oli_Scope_Begin();
    Oli_Pen_Code(1);
    Oli_Dash_Pattern(0);
    return t;
}

// Leader to the nearer end of the reference line and the line itself; true
// when the leader went to its far end xe.
bool Leader_Lines(double x1, double y1, double x2, double y2, double xe) {
    // Squared distances are enough for a comparison. From (10, 0) with the knee at (0, 2) and xe =
    // 6 they are 104 and 20, so the leader goes to (6, 2). At equal distance the knee wins.
    const double d1 = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    const double d2 = (xe - x1) * (xe - x1) + (y2 - y1) * (y2 - y1);
    const bool far = d1 > d2;
    Oli_Line(x1, y1, far ? xe : x2, y2);
    Oli_Line(x2, y2, xe, y2);
    return far;
}

}  // namespace

void Oli_Leader_Text(double x1, double y1, double x2, double y2, double text_height,
                     const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    const Leader_Text t = Leader_Start(format, args);
    va_end(args);
    const double sy = G.scale_y;
    // Paper lengths become drawing units by division by the scale. Ten characters of height 0.25
    // at scale 0.5 give a line of 0.25 * 11 / 0.5 = 5.5 units.
    const double xe = x2 + text_height * (t.n + 1) / sy;
    if (Plot_Is_Open()) {
        Plot_Set_Linetype(0);
        Plot_Set_Pen(0);
        Plot_Set_Filling(5);
        Plot_Set_Font(4);
    }
    const bool far = Leader_Lines(x1, y1, x2, y2, xe);
    // The gap of 0.2 text heights changes its sign with the direction of y, so the text stays on
    // the upper side of the line.
    const double yt = y2 + (G.y_down == 1 ? -0.2 : 0.2) * text_height / sy;
    // The text is anchored 0.6 text heights inside the end that the leader meets, with a different
    // alignment code for each end. It is passed through "%s" because it is already formatted; a
    // percent sign in it must not be read again.
    if (far) {
        Oli_Text_Rotated_Printf(xe - 0.6 * text_height / sy, yt, 2, 1, "%s", t.text);
    } else {
        Oli_Text_Rotated_Printf(x2 + 0.6 * text_height / sy, yt, 2, 3, "%s", t.text);
    }
    Oli_Scope_End();
}

void Oli_Leader_Text_Mark(double x1, double y1, double x2, double y2, int kind, double text_height,
                          const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    const Leader_Text t = Leader_Start(format, args);
    va_end(args);
    Oli_Text_Height(text_height);
    const double sy = G.scale_y;
    // The line is laid out for the text and the triangle together. With four characters of height
    // 0.25 at scale 1 it is 1.23 long, and the triangle reaches from 0.96 to 1.21.
    const double xe = x2 + 0.82 * text_height * (t.n + 2) / sy;
    // The result is not needed here: the text starts at the knee whichever end the leader meets.
    Leader_Lines(x1, y1, x2, y2, xe);
    // The signed height turns both the gap under the text and the triangle with the direction of
    // y.
    const double h = G.y_down == 1 ? -text_height : text_height;
    const double yt = y2 + 0.2 * h / sy;
    Oli_Text_Rotated_Printf(x2 + 0.1 * text_height / sy, yt, 2, 3, "%s", t.text);
    Oli_Fill_Pattern(1);
    if (Plot_Is_Open()) Plot_Set_Filling(0);
    const double xa = x2 + 0.96 * t.n * text_height / sy;
    // The right angle sits at (xa, yt); one leg runs along the reference line, the other up one
    // text height.
    double xs[3] = {xa, xa + text_height / sy, xa};
    double ys[3] = {yt, yt, yt + h / sy};
    if (kind == 0) Oli_Fill_Polygon(3, xs, ys);
    Oli_Pen_Code(2);
    if (kind == 0) {
        Oli_Line(xs[0], ys[0], xs[1], ys[1]);
        Oli_Line(xs[1], ys[1], xs[2], ys[2]);
        Oli_Line(xs[0], ys[0], xs[2], ys[2]);
    }
    Oli_Scope_End();
}

void Oli_Hatched_Band(double x1, double y1, double x2, double y2, double width, int side) {
    const double a = Plane_Line_Angle(x1, y1, x2, y2);
    const double t = width;
    const double sa = std::sin(a), ca = std::cos(a);
    const double sm = std::sin(a - 0.25 * kPi), cm = std::cos(a - 0.25 * kPi);
    const double sp = std::sin(a + 0.25 * kPi), cp = std::cos(a + 0.25 * kPi);
    // (sx, sy) leads from the line to the far edge of the band, (hx, hy) along one stroke. An
    // unknown side leaves all four at zero.
    double sx = 0.0, sy = 0.0, hx = 0.0, hy = 0.0;
    switch (side) {
        case 0:
            // The strokes run from the far edge into the band, as on the
            // other sides.
            sx = -t * sa, sy = -t * ca;
            hx = 1.41 * t * sm, hy = 1.41 * t * cm;
            break;
        case 1:
            // For a line along +x and width 2 the edge offset is (0, 2) and the stroke about
            // (-1.99, 1.99). The factor 1.41 is slightly below the root of 2, so the stroke ends
            // just short of the edge and passes the strict vmax test in the loop.
            sx = t * sa, sy = t * ca;
            hx = 1.41 * t * sm, hy = 1.41 * t * cm;
            break;
        case 2:
            sx = t * sa, sy = -t * ca;
            hx = 1.41 * t * sp, hy = 1.41 * t * cp;
            break;
        case 3:
            sx = -t * sa, sy = t * ca;
            hx = 1.41 * t * sm, hy = 1.41 * t * cm;
            break;
        default:
            break;
    }
    double p1x = x1 + sx, p1y = y1 + sy, p2x = x2 + sx, p2y = y2 + sy;
    Oli_Scope_Begin();
    Oli_Size_Code(0.0);
    Fprintf_If_Open(G.out, " 38 %d %s %d\n", 2, "0.01 0.55", 0);
    Oli_Fill_Pattern(45);
    // The stroke loop climbs towards x1 and ey1, so these have to be the larger ends. The far edge
    // is swapped along with the line to keep its corners matched.
    if (x1 <= x2) {
        std::swap(x1, x2);
        std::swap(p1x, p2x);
    }
    // In y_mode 2 the plot mirrors y, so there y1 has to be the smaller one: with y1 = 2, y2 = 8
    // and a mirror sum of 10, ey1 becomes 8 and ey2 becomes 2.
    if ((G.y_mode == 0 && y1 < y2) || (G.y_mode == 2 && y1 > y2)) {
        std::swap(y1, y2);
        std::swap(p1y, p2y);
    }
    // Successive strokes start one band width apart along the line. The absolute values keep the
    // steps from being negative, which the loop needs to come to its end.
    const double du = std::fabs(t * ca), dv = std::fabs(t * sa);
    // A band without width or side has no step: no strokes.
    if (Plot_Is_Open() && du + dv > 0.0 && hx * hx + hy * hy > 0.0) {
        Plot_Set_Linetype(0);
        Plot_Set_Pen(0);
        double ey1 = y1, ey2 = y2, ep1y = p1y;
        if (G.y_mode == 2) {
            ey1 = G.y_mirror_sum - ey1;
            ey2 = G.y_mirror_sum - ey2;
            ep1y = G.y_mirror_sum - ep1y;
        }
        const double umin = std::min(x2, p1x), umax = std::max(x2, p1x);
        const double vmin = std::min(ey2, ep1y), vmax = std::max(ey2, ep1y);
        if (!(x1 < umin || ey1 < vmin)) {
            for (double u = umin, v = vmin; u <= x1 && v <= ey1; u += du, v += dv) {
                // A stroke that would end on or beyond the upper bounds is left out whole, not
                // shortened.
                if (u + hx < umax && v + hy < vmax) Plot_Write_Line(u, v, u + hx, v + hy);
            }
        }
    }
    if (G.filling_on) {
        // The corners go round the band, along the line and back along the far edge, so the
        // outline does not cross itself.
        double xs[4] = {x2, x1, p1x, p2x};
        double ys[4] = {y2, y1, p1y, p2y};
        // The plot gets the strokes, not an area.
        std::FILE* plot = Plot_Suspend();
        Oli_Quadrilateral(xs, ys);
        Plot_Resume(plot);
    }
    Oli_Scope_End();
}

// ---- Dimension chains ---------------------------------------------------------

int Oli_Chain_Add_Point(Ptr_Array* list, double x, double y) {
    auto* p = static_cast<Chain_Point*>(std::malloc(sizeof(Chain_Point)));
    if (!p) return 0;
    p->x = x;
    p->y = y;
    // On success the list holds the point until a draw call frees it. On failure nothing else
    // refers to it, so it is freed here.
    if (!PtrArr_Insert(list, PtrArr_Count(list), p)) {
        std::free(p);
        return 0;
    }
    return 1;
}

namespace {

void Free_Point(void* p) {
    Mem_Free("utools/uoliplot", __LINE__, "null", p);
}

// One dimension of the chain's unit between a and b.
double Measure(const char* unit, const Chain_Point& a, const Chain_Point& b, double size,
               double divisor, int placement) {
    // The comparison is case-sensitive: "CM", like a null unit, falls through to the last call,
    // which uses neither divisor nor placement.
    if (unit && std::strcmp(unit, "cm") == 0) {
        if (divisor > -0.00001 && divisor < 0.00001) return 0.0;
        return Oli_Dimension_Line_Div(placement, a.x, a.y, b.x, b.y, size, divisor);
    }
    if (unit && std::strcmp(unit, "mm") == 0) {
        return Oli_Dimension_Line_Mm(a.x, a.y, b.x, b.y, size, placement);
    }
    return Oli_Dimension_Line_M(a.x, a.y, b.x, b.y, size);
}

// Measures neighbour after neighbour, frees every point and empties the
// list.  project(a, b) fixes the pair onto the chain line and says whether it
// is measured.
template <typename Project>
double Measure_And_Free(Ptr_Array* list, const char* unit, double size, double divisor,
                        int placement, Project project) {
    // Starting from 0 means that a negative lift is not returned.
    double result = 0.0;
    const int m = PtrArr_Count(list);
    for (int i = 0; i + 1 < m; ++i) {
        auto* a = static_cast<Chain_Point*>(PtrArr_Get(list, i));
        auto* b = static_cast<Chain_Point*>(PtrArr_Get(list, i + 1));
        if (project(*a, *b))
            result = std::max(result, Measure(unit, *a, *b, size, divisor, placement));
        // Point b is the a of the next round, so just a may go now. With points A, B and C the
        // loop measures AB and BC and frees A and B.
        Free_Point(a);
        // Cleared so that the list keeps no pointer to freed memory.
        PtrArr_Set(list, i, nullptr);
    }
    // The last point is never an a and is left over from the loop. This needs at least one point
    // in the list; both callers insist on two.
    Free_Point(PtrArr_Get(list, m - 1));
    PtrArr_Free_Items(list);
    return result;
}

// Keeps points that coincide within 0.00001 from producing a dimension of no length.
bool Apart(double d) {
    return !(d > -0.00001 && d < 0.00001);
}

}  // namespace

double Oli_Chain_Draw(Ptr_Array* list, const char* unit, int kind, double c, double size,
                      double divisor, int placement) {
    // The check on kind also guards the index into kOrder below.
    if (!list || PtrArr_Count(list) < 2 || kind < 0 || kind > 3) return 0.0;
    static const PtrArr_Compare kOrder[4] = {Oli_Compare_Descending, Oli_Compare_Second_Descending,
                                             Oli_Compare_Ascending, Oli_Compare_Second_Ascending};
    PtrArr_Sort(list, kOrder[kind]);
    const bool along_x = kind == 0 || kind == 2;
    // Each pair is moved onto the chain line before it is measured. For kind 0 and x values 0, 4,
    // 4, 9 the pairs are 9 to 4, 4 to 4 and 4 to 0; the middle one is skipped.
    return Measure_And_Free(list, unit, size, divisor, placement,
                            [&](Chain_Point& a, Chain_Point& b) {
                                if (along_x) {
                                    a.y = b.y = c;
                                    return Apart(b.x - a.x);
                                }
                                a.x = b.x = c;
                                return Apart(b.y - a.y);
                            });
}

double Oli_Chain_Draw_Along(Ptr_Array* list, const char* unit, double xr, double yr, double angle,
                            double size, double divisor, int placement) {
    if (!list || PtrArr_Count(list) < 2) return 0.0;
    double rx = xr, ry = yr;
    // In axes turned by the angle, the chain line has one constant y, which is ry. Giving that y
    // to a point and turning it back projects it at right angles onto the line: for angle 0 and yr
    // = 3, (5, 7) becomes (5, 3).
    Plane_Points_To_Local(&rx, &ry, 1, 0.0, 0.0, angle, 1.0);
    for (int i = 0; i < PtrArr_Count(list); ++i) {
        auto* p = static_cast<Chain_Point*>(PtrArr_Get(list, i));
        Plane_Points_To_Local(&p->x, &p->y, 1, 0.0, 0.0, angle, 1.0);
        p->y = ry;
        Plane_Points_To_Global(&p->x, &p->y, 1, 0.0, 0.0, angle, 1.0);
        PtrArr_Set(list, i, p);
    }
    // Sorted after the projection, because projecting can change the order in x.
    PtrArr_Sort(list, Oli_Compare_Ascending);
    // The points already lie on the line, so the pair stays as it is and is measured even if both
    // coincide.
    return Measure_And_Free(list, unit, size, divisor, placement,
                            [](Chain_Point&, Chain_Point&) { return true; });
}
