/*
 * Turns a picture's lines, arcs, polygons and labels into cairo calls and keeps the pictures
 * already read. Ocm_Draw works out one factor k from picture units to centimetres, clips to the
 * box and draws the elements in their order, so later ones cover earlier ones. Set_Pen and
 * Draw_Text use the same k for widths, dashes and text sizes and leave their settings in the cairo
 * state, which Ocm_Draw saves and restores around them.
 */
#include "oliview/ocm_render.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "oliview/render/pdf_fonts.h"
#include "oliview/render_common.h"

namespace oliview {
namespace {

constexpr double kColours[4][3] = {
    {0.0, 0.0, 0.0}, {0.8, 0.0, 0.0}, {0.0, 0.25, 0.75}, {0.55, 0.55, 0.55}};

void Set_Pen(cairo_t* cr, const Ocm_Element& e, double k) {
    // A colour outside the table takes its nearest end: -1 draws as 0 and 7 as 3.
    const double* c = kColours[std::clamp(e.colour, 0, 3)];
    cairo_set_source_rgb(cr, c[0], c[1], c[2]);
    static const double widths[5] = {0.0, 0.15, 0.3, 0.6, 0.15};  // mm of each style
    // Times 10 turns mm into picture units: style 2 at k = 0.01 gives 0.03 cm. The lower limit
    // keeps lines of a much reduced picture from vanishing.
    cairo_set_line_width(cr, std::max(0.005, widths[std::clamp(e.style, 1, 4)] * 10.0 * k));
    if (e.style == 4) {
        const double dash[4] = {20.0 * k, 6.0 * k, 3.0 * k, 6.0 * k};  // mm 2, 0.6, 0.3, 0.6
        cairo_set_dash(cr, dash, 4, 0);
    } else {
        // The dash pattern stays in the cairo state, so a solid line after a dashed one must clear
        // it.
        cairo_set_dash(cr, nullptr, 0, 0);
    }
}

// A label: the text and its subscript, lowered and smaller, aligned as a
// whole about the point.
void Draw_Text(cairo_t* cr, const Ocm_Element& e, double px, double py, double k) {
    const double size = e.height * k, sub_size = size * 0.7;
    const std::string text = To_Utf8(e.text), sub = To_Utf8(e.subscript);
    cairo_set_font_face(cr, Pdf_Font_Face(false, false, false));
    cairo_set_font_size(cr, size);
    // The zeroed extents let a label without a subscript add nothing to the width.
    cairo_text_extents_t main_extents, sub_extents{};
    cairo_text_extents(cr, text.c_str(), &main_extents);
    if (!sub.empty()) {
        cairo_set_font_size(cr, sub_size);
        cairo_text_extents(cr, sub.c_str(), &sub_extents);
    }
    const double width = main_extents.x_advance + sub_extents.x_advance;
    // Column and row of a three by three grid: 5 gives h = 2 and v = 1, the text ending at the
    // point and centred on its height.
    const int h = e.align % 3, v = e.align / 3;
    const double x = px - (h == 1 ? width / 2 : h == 2 ? width : 0.0);
    const double y = py + (v == 1 ? size * 0.36 : v == 2 ? size * 0.76 : 0.0);
    const double* c = kColours[std::clamp(e.colour, 0, 3)];
    cairo_set_source_rgb(cr, c[0], c[1], c[2]);
    // Measuring the subscript may have left the smaller size set.
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
    if (!sub.empty()) {
        cairo_set_font_size(cr, sub_size);
        cairo_move_to(cr, x + main_extents.x_advance, y + size * 0.25);
        cairo_show_text(cr, sub.c_str());
    }
}

}  // namespace

void Ocm_Draw(cairo_t* cr, const Ocm_Picture& p, double x0, double y0, double w, double h) {
    // Also keeps the divisions for k from a zero width or height.
    if (p.width <= 0 || p.height <= 0 || w <= 0 || h <= 0) return;
    // Picture units are 0.1 mm, that is 0.01 cm of paper at 1:1.
    const double k = std::min({0.01, w / p.width, h / p.height});
    auto X = [&](int x) { return x0 + x * k; };
    // The picture's y runs upwards: its height lands on y0 and its 0 at the drawing's lower edge.
    auto Y = [&](int y) { return y0 + (p.height - y) * k; };
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, w, h);
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const Ocm_Element& e : p.elements) {
        // The reader gives each kind its points; a picture built otherwise
        // with fewer is skipped element by element.
        const std::size_t need = e.kind == kOcm_Line ? 4 : e.kind == kOcm_Polygon ? 6 : 2;
        if (e.xy.size() < need) continue;
        switch (e.kind) {
            case kOcm_Line:
                Set_Pen(cr, e, k);
                cairo_move_to(cr, X(e.xy[0]), Y(e.xy[1]));
                cairo_line_to(cr, X(e.xy[2]), Y(e.xy[3]));
                cairo_stroke(cr);
                break;
            case kOcm_Arc:
                // Anticlockwise on the paper, whose y runs downwards.
                Set_Pen(cr, e, k);
                // Without a new subpath cairo would join an existing current point to the arc's
                // start with a line.
                cairo_new_sub_path(cr);
                // The angles are negated for the downward y: 0 to 90 runs from 0 to -90, from the
                // right up to the top.
                cairo_arc_negative(cr, X(e.xy[0]), Y(e.xy[1]), e.r * k, -e.a0 * M_PI / 180.0,
                                   -e.a1 * M_PI / 180.0);
                cairo_stroke(cr);
                break;
            case kOcm_Polygon: {
                const double* c = kColours[std::clamp(e.colour, 0, 3)];
                cairo_set_source_rgb(cr, c[0], c[1], c[2]);
                cairo_new_path(cr);
                // Steps by pairs; an odd last value is left out.
                for (std::size_t i = 0; i + 1 < e.xy.size(); i += 2)
                    cairo_line_to(cr, X(e.xy[i]), Y(e.xy[i + 1]));
                cairo_close_path(cr);
                cairo_fill(cr);
                break;
            }
            case kOcm_Text:
                Draw_Text(cr, e, X(e.xy[0]), Y(e.xy[1]), k);
                break;
            default:
                break;
        }
    }
    cairo_restore(cr);
}

const Ocm_Picture* Ocm_Cache::Find(std::string_view name) {
    auto known = known_.find(name);
    if (known == known_.end()) {
        Ocm_Picture picture;
        const std::string path = Ocm_Font_Path(std::string(name).c_str());
        const bool ok = !path.empty() && Ocm_Read_File(path.c_str(), &picture) == kOcm_Ok;
        // Failures are entered too, so a missing file is not tried again.
        known = known_.emplace(std::string(name), ok).first;
        if (ok) pictures_.emplace(std::string(name), std::move(picture));
    }
    if (!known->second) return nullptr;
    // A name known as readable has its entry in pictures_, and map nodes do not move, so the
    // pointer holds as long as the cache.
    return &pictures_.find(name)->second;
}

}  // namespace oliview
