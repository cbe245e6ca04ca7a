/*
 * Evaluates the outline curves of each section line at evenly spaced parameters between -1 and 1
 * and either stores the points or draws them as line segments. Both entry points return early
 * without outline results, walk the global model's line list in order, look up the curves of each
 * line and skip the unused ones. They share the segment rule and the parameter rule, so a sampled
 * point is also a vertex of the drawn polyline before scaling.
 */
#include "jointchecks/section_line_values.h"

#include "foundation/ubase.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_shapes.h"
#include "sections/thinwalled/dwqb_model.h"
#include "sections/thinwalled/dwqb_outline.h"
#include "sections/thinwalled/dwqb_stress.h"

namespace {

constexpr int kCurves = 10;
constexpr int kLine_Style_Row = 13;  // brown
constexpr uint32_t kCurve_Subdivided = DWQB_EDGE_ARC;

bool Results_Available() {
    return (DWQB_Global_Section.flags & DWQB_FLAG_OUTLINE) || DWQB_Outline_Option;
}

// Segments of a curve: its count when subdivided (doubled for the curves 2
// and 7), else 1.
int Segments(const DWQB_Outline_Edge& e, int index) {
    if (!(e.flags & kCurve_Subdivided) || e.segments <= 1) return 1;
    return (index == 2 || index == 7) ? 2 * e.segments : e.segments;
}

// Parameter of point i (1 .. s) of a curve of s segments; the last exactly 1.
double Parameter(int i, int s) {
    // With s = 4 the points 1, 2 and 3 lie at -0.5, 0 and 0.5; point 4 returns the literal 1, so
    // rounding cannot miss the curve's end.
    return i == s ? 1.0 : i * (2.0 / s) - 1.0;
}

// Lines of the model's list, bounded by the list's size.
int Line_Count() {
    const int n = DWQB_Global_Section.line_count;
    return n < 0 ? 0 : (n > DWQB_MAX_ARRAY ? DWQB_MAX_ARRAY : n);
}

}  // namespace

int Section_Line_Values_Sample(double* x, double* y, int n, int capacity) {
    if (!x || !y || n <= 0 || capacity <= 0 || !Results_Available()) return 0;
    int total = 0;
    const int lines = Line_Count();
    for (int l = 0; l < lines && total < capacity; ++l) {
        const DWQB_Outline_Edge* curves = DWQB_Find_Line_Result(DWQB_Global_Section.line_id[l]);
        if (!curves) continue;
        // A line's points end at n, and all of them at the arrays' capacity.
        const int room = n < capacity - total ? n : capacity - total;
        // k runs on over the curves of one line, so n limits the whole line and not the single
        // curve.
        int k = 0;
        for (int c = 0; c < kCurves && k < room; ++c) {
            if (!DWQB_Edge_Used(curves[c])) continue;
            const int s = Segments(curves[c], c);
            for (int i = 1; i <= s && k < room; ++i, ++k)
                DWQB_Line_Value_At(Parameter(i, s), &curves[c], &x[total + k], &y[total + k]);
        }
        total += k;
    }
    return total;
}

void Section_Line_Values_Plot(double x0, double y0, double scale) {
    if (!Results_Available()) return;
    const int lines = Line_Count();
    for (int l = 0; l < lines; ++l) {
        const DWQB_Outline_Edge* curves = DWQB_Find_Line_Result(DWQB_Global_Section.line_id[l]);
        if (!curves) continue;
        // Opened after the lookup, so a line skipped for lack of results leaves no scope open.
        Oli_Scope_Begin();
        Plot_Set_Style_Color(kLine_Style_Row);
        Fprintf_If_Open(Oli_Grafic.out, " 4 %d\n", 2);
        for (int c = 0; c < kCurves; ++c) {
            if (!DWQB_Edge_Used(curves[c])) continue;
            const int s = Segments(curves[c], c);
            double px = 0.0, py = 0.0;
            // The start t = -1 has to be evaluated separately because Parameter is called from i =
            // 1; afterwards each end point serves as the next start.
            DWQB_Line_Value_At(-1.0, &curves[c], &px, &py);
            for (int i = 1; i <= s; ++i) {
                double qx = 0.0, qy = 0.0;
                DWQB_Line_Value_At(Parameter(i, s), &curves[c], &qx, &qy);
                Oli_Line(x0 + scale * px, y0 + scale * py, x0 + scale * qx, y0 + scale * qy);
                px = qx, py = qy;
            }
        }
        Oli_Scope_End();
    }
}
