/*
 * Draws a cross-section into a print stream as filled polygons with separately stroked edges,
 * fitted into the rectangle from (x0, y0) to (x1, y1). A named profile becomes a line model if
 * possible and otherwise, for family 'O', a single bar outline; both ways end in Write_Polygon.
 * Line models use the file-wide style, which keeps its last setting between calls, whereas bars
 * have fixed colours.
 */
#include "sections/drawing/profil_graphic.h"

#include <algorithm>
#include <vector>

#include "dialogs/files/profile_outline.h"
#include "sections/drawing/profil_line_model.h"

namespace {

struct Print_Style {
    int fill[3] = {79, 133, 162};
    int line[3] = {0, 0, 0};
    int pen = 2;
    int pattern = 0;
} style;

// One filled polygon: the fill block, the points, the line-colour block and
// every edge j -> j + 1 (the last to the first) that `keep` accepts.
template <class Keep>
void Write_Polygon(FILE* f, const int fill[3], const int line[3], const std::vector<double>& x,
                   const std::vector<double>& y, Keep keep) {
    const size_t n = x.size();
    std::fprintf(f, " 61\n 50 %d %d %d\n 59\n 20 33\n 60\n 18 %d\n", fill[0], fill[1], fill[2],
                 int(n));
    for (size_t j = 0; j < n; ++j) std::fprintf(f, " %f %f\n", x[j], y[j]);
    std::fprintf(f, " 61\n 50 %d %d %d\n 60\n", line[0], line[1], line[2]);
    // keep limits the strokes only; the points written above describe the whole polygon.
    for (size_t j = 0; j < n; ++j) {
        const size_t k = (j + 1) % n;
        if (!keep(j, k)) continue;
        std::fprintf(f, "1 %f %f", x[j], y[j]);
        std::fprintf(f, " %f %f\n", x[k], y[k]);
    }
}

}  // namespace

void Set_Line_Model_Print_Style(int fill_r, int fill_g, int fill_b, int line_r, int line_g,
                                int line_b, int pen, int fill_pattern) {
    style = {{fill_r, fill_g, fill_b}, {line_r, line_g, line_b}, pen, fill_pattern};
}

void Write_Line_Model_Graphic(FILE* file, Line_Model* model, double x0, double y0, double x1,
                              double y1) {
    if (!file || !model) return;
    Build_Line_Model_Outline(model);
    const double w = model->y_max - model->y_min, h = model->z_max - model->z_min;
    // Returns before the first output and before the division by w and h.
    if (w <= 0 || h <= 0) return;
    std::fprintf(file, "  4 %d\n 20 %d\n", style.pen, style.pattern);
    // The smaller ratio keeps the proportions: a section of 20 by 40 in a field of 100 by 100
    // gives min(5, 2.5) = 2.5 and covers 50 by 100, starting at (x0, y0).
    const double s = std::min((x1 - x0) / w, (y1 - y0) / h);
    for (int i = 0; i < model->line_count; ++i) {
        const Line_Model_Line& l = *model->lines[i];
        if (l.outline_count < 2) continue;
        std::vector<double> x(l.outline_count), y(l.outline_count);
        for (int j = 0; j < l.outline_count; ++j) {
            // Both axes are reversed: y_max lands on x0 and y_min on x0 + s * w, likewise z_max on
            // y0.
            x[j] = x0 + s * (model->y_max - l.outline_y[j]);
            y[j] = y0 + s * (model->z_max - l.outline_z[j]);
        }
        // An edge is stroked only if neither end lies at a junction, which leaves out dividing
        // strokes where lines join.
        Write_Polygon(file, style.fill, style.line, x, y, [&](size_t j, size_t k) {
            return !Outline_Point_At_Junction(model, l, int(j)) &&
                   !Outline_Point_At_Junction(model, l, int(k));
        });
    }
}

void Write_Bar_Profile_Graphic(FILE* file, const ProfilData_Record* profile, double x0, double y0,
                               double x1, double y1) {
    Bar_Outline bar;
    if (!file || !Build_Bar_Outline(profile, &bar)) return;
    const double s = std::min((x1 - x0) / bar.width, (y1 - y0) / bar.height);
    const double ref_y = bar.y_min + bar.width, ref_z = bar.z_min + bar.height;
    std::vector<double> x(bar.y.size()), y(bar.y.size());
    for (size_t j = 0; j < bar.y.size(); ++j) {
        x[j] = x0 + s * (ref_y - bar.y[j]);
        y[j] = y0 + s * (ref_z - bar.z[j]);
    }
    static const int kFill[3] = {79, 133, 162}, kLine[3] = {0, 0, 0};
    std::fprintf(file, " 4 2\n");
    Write_Polygon(file, kFill, kLine, x, y, [](size_t, size_t) { return true; });
}

void Write_Profile_Graphic(FILE* file, const char* name, double x0, double y0, double x1,
                           double y1) {
    const ProfilData_Record* profile = Find_Profile(name);
    if (!profile) return;
    // The line model is owned here and freed after drawing; the bar outline is tried only when
    // none was built.
    if (Line_Model* model = Build_Profile_Outline(profile)) {
        Write_Line_Model_Graphic(file, model, x0, y0, x1, y1);
        Free_Line_Model(model);
    } else if (profile->family == 'O') {
        Write_Bar_Profile_Graphic(file, profile, x0, y0, x1, y1);
    }
}
