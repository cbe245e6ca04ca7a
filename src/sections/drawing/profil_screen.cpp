/*
 * Fits a section model or a bar outline into a pixel rectangle and paints it, filled polygon first
 * and edges on top. A drawing measures the section, stores scale and origin in the file-wide ruler
 * transform through Place_And_Rule, and then converts its points with To_Pixel, which reads that
 * same transform. The transform therefore has to be set before the first point is converted, even
 * with the ruler switched off. Colours and the ruler switch come from one shared style that stays
 * in force until it is set again.
 */
#include "sections/drawing/profil_screen.h"

#include <algorithm>
#include <vector>

#include "dialogs/files/profile_outline.h"
#include "platform/lineal.h"
#include "platform/px_canvas.h"
#include "platform/px_graphics.h"
#include "sections/drawing/profil_line_model.h"

namespace {

struct Screen_Style {
    int fill, line, ruler, ruler_1, ruler_2;
};
int Default_Fill() {
    return Nearest_RGB_Color(129, 157, 186);
}
int Default_Line() {
    return Nearest_RGB_Color(0, 0, 0);
}
int Default_Ruler_1() {
    return Nearest_RGB_Color(237, 228, 203);
}
int Default_Ruler_2() {
    return Nearest_RGB_Color(168, 137, 57);
}

// Built on the first call, so Nearest_RGB_Color is not asked for colours during static
// initialisation.
Screen_Style& Style() {
    static Screen_Style style{Default_Fill(), 0, 1, Default_Ruler_1(), Default_Ruler_2()};
    return style;
}

// Read by the ruler callbacks while the ruler is drawn.
struct Ruler_Transform {
    float s = 1;      // pixels per section unit
    float ref_y = 0;  // section y at the left edge (y grows to the left)
    float ref_z = 0;  // section z at the top edge
    int left = 0, top = 0;
} ruler;

// Sets the ruler transform and draws the ruler around the section's box.
void Place_And_Rule(double s, double y_min, double y_max, double z_min, double z_max, int left,
                    int top) {
    // The largest y becomes the left edge because y grows to the left. The assignment stands
    // before the switch is tested since To_Pixel needs the transform either way.
    ruler = {float(s), float(y_max), float(z_min), left, top};
    if (!Style().ruler) return;
    Set_Lineal_Type(15);
    Set_Lineal_Color(Style().ruler_1, Style().ruler_2, 4);
    // The edges follow the scaled section, not the rectangle handed in: 10 units at scale 20 from
    // left 30 end at pixel 230, and the margin makes it 250.
    const int right_edge = int(ruler.s * (ruler.ref_y - y_min)) + left + 20;
    const int bottom_edge = int(ruler.s * (z_max - ruler.ref_z)) + top + 20;
    Set_Lineal_Viewport(17, left - 20, top - 20, right_edge, bottom_edge);
    Set_Lineal_Transform(Ruler_Y_To_Pixel, Ruler_Z_To_Pixel, Ruler_Pixel_To_Y, Ruler_Pixel_To_Z);
    Draw_Lineal();
}

// Screen pixel of a section point under the ruler transform, truncated.
Px_Point To_Pixel(double y, double z) {
    // With scale 20, ref_y 5 and left 10, y = 5 lands on pixel 10 and y = -5 on pixel 210.
    return {int(ruler.left + double(ruler.s) * (double(ruler.ref_y) - y)),
            int(ruler.top + double(ruler.s) * (z - double(ruler.ref_z)))};
}

// Leaves the line colour selected; the pxLine calls that follow rely on it.
void Fill_Polygon(const std::vector<int>& xs, const std::vector<int>& ys) {
    pxFgc(Style().fill);
    pxFill(int(xs.size()), xs.data(), ys.data());
    pxFgc(Style().line);
}

}  // namespace

void Set_Line_Model_Screen_Style(int fill_colour, int line_colour, int ruler_switch,
                                 int ruler_colour_1, int ruler_colour_2) {
    // The defaults are passed as functions so that a colour lookup runs only where the marker asks
    // for it.
    auto pick = [](int colour, int (*fallback)()) {
        return colour == SCREEN_STYLE_DEFAULT ? fallback() : colour;
    };
    Style() = {pick(fill_colour, Default_Fill), pick(line_colour, Default_Line), ruler_switch,
               pick(ruler_colour_1, Default_Ruler_1), pick(ruler_colour_2, Default_Ruler_2)};
}

int Ruler_Y_To_Pixel(float y) {
    return int((ruler.ref_y - y) * ruler.s + float(ruler.left));
}
int Ruler_Z_To_Pixel(float z) {
    return int((z - ruler.ref_z) * ruler.s + float(ruler.top));
}
double Ruler_Pixel_To_Y(int x) {
    return ruler.ref_y - double(x - ruler.left) / ruler.s;
}
double Ruler_Pixel_To_Z(int y) {
    return double(y - ruler.top) / ruler.s + ruler.ref_z;
}

void Draw_Line_Model_Screen(Line_Model* model, int left, int top, int right, int bottom) {
    if (!model) return;
    Build_Line_Model_Outline(model);
    const double w = model->y_max - model->y_min, h = model->z_max - model->z_min;
    // The negated comparisons turn away a NaN extent as well as zero, before the divisions below.
    if (!(w > 0) || !(h > 0)) return;
    // The smaller ratio fits both directions: 20 by 10 units in 400 by 300 pixels give min(20, 30)
    // = 20.
    const double s = std::min((right - left) / w, (bottom - top) / h);
    Place_And_Rule(s, model->y_min, model->y_max, model->z_min, model->z_max, left, top);
    for (int i = 0; i < model->line_count; ++i) {
        const Line_Model_Line& l = *model->lines[i];
        if (l.outline_count < 2) continue;
        std::vector<int> xs(l.outline_count), ys(l.outline_count);
        for (int j = 0; j < l.outline_count; ++j) {
            const Px_Point p = To_Pixel(l.outline_y[j], l.outline_z[j]);
            xs[j] = p.x, ys[j] = p.y;
        }
        // Filled before its edges are drawn, otherwise the fill would cover them.
        Fill_Polygon(xs, ys);
        for (int j = 0; j < l.outline_count; ++j) {
            const int k = (j + 1) % l.outline_count;
            // One end at a shared node is enough to drop the edge.
            if (!Outline_Point_At_Junction(model, l, j) && !Outline_Point_At_Junction(model, l, k))
                pxLine(xs[j], ys[j], xs[k], ys[k]);
        }
    }
}

void Draw_Bar_Profile_Screen(const ProfilData_Record* profile, int left, int top, int right,
                             int bottom) {
    Bar_Outline bar;
    if (!Build_Bar_Outline(profile, &bar)) return;
    const double s = std::min((right - left) / bar.width, (bottom - top) / bar.height);
    Place_And_Rule(s, bar.y_min, bar.y_min + bar.width, bar.z_min, bar.z_min + bar.height, left,
                   top);
    std::vector<int> xs(bar.y.size()), ys(bar.y.size());
    for (size_t j = 0; j < bar.y.size(); ++j) {
        const Px_Point p = To_Pixel(bar.y[j], bar.z[j]);
        xs[j] = p.x, ys[j] = p.y;
    }
    Fill_Polygon(xs, ys);
    for (size_t j = 0; j < xs.size(); ++j) {
        const size_t k = (j + 1) % xs.size();
        pxLine(xs[j], ys[j], xs[k], ys[k]);
    }
}

void Draw_Profile_Screen(const char* name, int left, int top, int right, int bottom) {
    const ProfilData_Record* profile = Find_Profile(name);
    if (!profile) return;
    // The model built here is owned by this function and freed once drawn.
    if (Line_Model* model = Build_Profile_Outline(profile)) {
        Draw_Line_Model_Screen(model, left, top, right, bottom);
        Free_Line_Model(model);
    } else if (profile->family == 'O') {
        Draw_Bar_Profile_Screen(profile, left, top, right, bottom);
    }
}
