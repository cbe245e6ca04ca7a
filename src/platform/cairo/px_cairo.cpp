/*
 * Draws lines, fills, arcs, text and pictures into an in-memory cairo image, whose pixels can also
 * be read, overwritten or saved as PNG. Shapes and glyphs go through Paint, which limits them to
 * the viewport and picks between colouring and inverting, while the callback it receives builds
 * and paints the path. Pictures and pixel blocks bypass Paint and touch the image memory directly,
 * so they flush the surface before access and mark it dirty after writing. The canvas owns the
 * surface, its context and a cache of loaded pictures, and releases them together.
 */
#include "platform/cairo/px_cairo.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/px_graphics.h"
#include "platform/px_symbols.h"

namespace {

constexpr int kMaxSide = 16384;
constexpr std::uint32_t kPlaceholderFill = 0xE0E0E0, kPlaceholderFrame = 0xA0A0A0;

// A side outside 1 to 16384 becomes 1, so the surface is created with a positive, bounded size: 0,
// -5 and 20000 all give 1.
int Side(int v) {
    return v >= 1 && v <= kMaxSide ? v : 1;
}

// Takes 0xRRGGBB and ignores the top byte; cairo wants fractions, so a channel of 0xE0 becomes 224
// / 255, about 0.88.
void Set_Rgb(cairo_t* cr, std::uint32_t rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                         (rgb & 0xFF) / 255.0);
}

// Fills the current path, in the user fill pattern where one is selected.
void Fill_Path(cairo_t* cr, const Px_State& s) {
    if (s.fill_style == 0) {
        cairo_fill(cr);
        return;
    }
    // The 16 row words become a coverage tile, with bit 15 as the leftmost column. Only set bits
    // let the current source colour through; clear bits leave the background as it was.
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_A8, 16, 16);
    cairo_surface_flush(tile);
    unsigned char* data = cairo_image_surface_get_data(tile);
    int stride = cairo_image_surface_get_stride(tile);
    for (int row = 0; row < 16; ++row)
        for (int col = 0; col < 16; ++col)
            data[row * stride + col] = (s.fill_rows[row] & (0x8000u >> col)) ? 255 : 0;
    cairo_surface_mark_dirty(tile);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
    // The tile repeats from the user-space origin, not from the shape's corner, so neighbouring
    // fills continue one pattern. Paint's translated mask keeps that origin at canvas pixel (0,
    // 0).
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    cairo_save(cr);
    // Clipping consumes the path and limits the mask to the shape; the surrounding save and
    // restore drop this clip again.
    cairo_clip(cr);
    cairo_mask(cr, pattern);
    cairo_restore(cr);
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(tile);
}

// The line pattern as cairo dashes: runs of on and off pixels from bit 31.
void Set_Dashes(cairo_t* cr, std::uint32_t pattern) {
    if (pattern == 0xFFFFFFFFu) {
        cairo_set_dash(cr, nullptr, 0, 0);
        return;
    }
    int lead = 0;  // off bits before the first on bit
    while (lead < 32 && !(pattern & (0x80000000u >> lead))) ++lead;
    // Cairo's dash list must begin with an on run, so the pattern is rotated left until its first
    // on bit leads. The dash offset undoes the rotation: 0x0FFFFFFF has lead 4, gives runs 28 and
    // 4, and starts at offset 28, which is 4 pixels off and then 28 on.
    std::uint32_t p = lead ? (pattern << lead) | (pattern >> (32 - lead)) : pattern;
    std::vector<double> runs;
    bool on = true;
    int length = 0;
    for (int bit = 0; bit < 32; ++bit) {
        bool set = (p & (0x80000000u >> bit)) != 0;
        if (set != on) {
            runs.push_back(length);
            on = set;
            length = 0;
        }
        ++length;
    }
    runs.push_back(length);
    // Cairo repeats an odd list with on and off swapped. A closing off run of 0 prevents this:
    // 0xFFFF00FF gives 16, 8, 8 and becomes 16, 8, 8, 0, still 32 pixels per period.
    if (runs.size() % 2) runs.push_back(0);
    cairo_set_dash(cr, runs.data(), int(runs.size()), lead ? 32 - lead : 0);
}

void Stroke_Path(cairo_t* cr, const Px_State& s, int width) {
    cairo_set_line_width(cr, width);
    // A one-pixel line runs from pixel centre to pixel centre; the square cap adds the half pixel
    // at both ends that makes the end pixels part of the line.
    cairo_set_line_cap(cr, width == 1 ? CAIRO_LINE_CAP_SQUARE : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    Set_Dashes(cr, s.line_pattern);
    cairo_stroke(cr);
}

// Encodes one character of up to 16 bits in one to three bytes; 0x20AC becomes E2 82 AC.
std::string Utf8_Of(char32_t u) {
    std::string out;
    if (u < 0x80) {
        out += char(u);
    } else if (u < 0x800) {
        out += char(0xC0 | (u >> 6));
        out += char(0x80 | (u & 0x3F));
    } else {
        out += char(0xE0 | (u >> 12));
        out += char(0x80 | ((u >> 6) & 0x3F));
        out += char(0x80 | (u & 0x3F));
    }
    return out;
}

}  // namespace

Px_Cairo_Canvas::Px_Cairo_Canvas(int width, int height)
    : width_(Side(width)), height_(Side(height)) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_);
    cr_ = cairo_create(surface_);
    // Without antialiasing a shape's pixel is either fully painted or untouched. Cairo does not
    // apply this setting to text, whose smoothing follows the font options.
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
    int r, g, b;
    pxQCR(GetWRXColor(WRX_Color_Window), &r, &g, &b);
    Set_Rgb(cr_, std::uint32_t(r << 16 | g << 8 | b));
    cairo_paint(cr_);
}

Px_Cairo_Canvas::~Px_Cairo_Canvas() {
    // A path whose file could not be loaded is cached as null and has nothing to release.
    for (auto& [path, picture] : pictures_)
        if (picture) cairo_surface_destroy(picture);
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// Does no range check: y must lie within the surface. Callers test their coordinates first.
std::uint32_t* Px_Cairo_Canvas::Row(int y) const {
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_) +
                                            std::size_t(y) *
                                                cairo_image_surface_get_stride(surface_));
}

std::uint32_t Px_Cairo_Canvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    cairo_surface_flush(surface_);
    // The top byte of an RGB24 pixel is unused and undefined, so it is masked off.
    return Row(y)[x] & 0xFFFFFF;
}

int Px_Cairo_Canvas::Write_PNG(const char* path) const {
    if (!path) return 1;
    cairo_surface_flush(surface_);
    return cairo_surface_write_to_png(surface_, path) == CAIRO_STATUS_SUCCESS ? 0 : 1;
}

// Runs `draw` (which builds a path and paints it with the current source)
// inside the viewport: painting in the foreground colour, or in mode 3 into
// a mask whose covered pixels are then inverted.
template <typename Draw>
void Px_Cairo_Canvas::Paint(const Px_State& s, Draw&& draw) {
    // Viewport corners are inclusive, hence the + 1 in the sizes: 10 to 19 is 10 pixels. The
    // viewport is also cut to the surface, which keeps the direct row access below in range; an
    // empty intersection draws nothing.
    int x1 = std::max(s.view_x1, 0), y1 = std::max(s.view_y1, 0);
    int x2 = std::min(s.view_x2, width_ - 1), y2 = std::min(s.view_y2, height_ - 1);
    if (x1 > x2 || y1 > y2) return;
    if (s.mode != PX_MODE_XOR) {
        cairo_save(cr_);
        cairo_rectangle(cr_, x1, y1, x2 - x1 + 1, y2 - y1 + 1);
        cairo_clip(cr_);
        Set_Rgb(cr_, s.rgb);
        draw(cr_);
        cairo_restore(cr_);
        return;
    }
    int w = x2 - x1 + 1, h = y2 - y1 + 1;
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* m = cairo_create(mask);
    cairo_set_antialias(m, CAIRO_ANTIALIAS_NONE);
    // The mask covers just the viewport, and the shift lets the callback keep using canvas
    // coordinates. The callback must therefore draw on the context it is given, not on the
    // canvas's own.
    cairo_translate(m, -x1, -y1);
    cairo_set_source_rgba(m, 0, 0, 0, 1);
    draw(m);
    cairo_destroy(m);
    cairo_surface_flush(mask);
    cairo_surface_flush(surface_);
    const unsigned char* bits = cairo_image_surface_get_data(mask);
    int stride = cairo_image_surface_get_stride(mask);
    // Inverting ignores the foreground colour and undoes itself when the same shape is drawn
    // again: 0xFF0000 turns to 0x00FFFF and back. A pixel flips once per call even where the path
    // overlaps itself. The threshold settles partly covered pixels, such as smoothed glyph edges.
    for (int j = 0; j < h; ++j) {
        std::uint32_t* row = Row(y1 + j);
        for (int i = 0; i < w; ++i)
            if (bits[j * stride + i] >= 128) row[x1 + i] ^= 0xFFFFFF;
    }
    cairo_surface_mark_dirty(surface_);
    cairo_surface_destroy(mask);
}

// Both corners belong to the rectangle: x1 = 2 and x2 = 5 fill 4 columns.
void Px_Cairo_Canvas::Fill_Rect(const Px_State& s, int x1, int y1, int x2, int y2) {
    Paint(s, [&](cairo_t* cr) {
        cairo_rectangle(cr, x1, y1, x2 - x1 + 1.0, y2 - y1 + 1.0);
        Fill_Path(cr, s);
    });
}

void Px_Cairo_Canvas::Fill_Polygon(const Px_State& s, std::span<const Px_Point> points) {
    if (points.empty()) return;
    Paint(s, [&](cairo_t* cr) {
        for (const auto& p : points) cairo_line_to(cr, p.x + 0.5, p.y + 0.5);
        cairo_close_path(cr);
        if (s.fill_style == 0) {
            // The edges belong to the polygon.
            cairo_fill_preserve(cr);
            // The points are pixel centres, so the plain fill can miss border pixels; a one-pixel
            // outline adds them. It is kept solid whatever the line pattern is.
            cairo_set_line_width(cr, 1);
            cairo_set_dash(cr, nullptr, 0, 0);
            cairo_stroke(cr);
        } else {
            Fill_Path(cr, s);
        }
    });
}

void Px_Cairo_Canvas::Stroke_Line(const Px_State& s, Px_Point a, Px_Point b, int width) {
    Paint(s, [&](cairo_t* cr) {
        // Odd widths are centred on a pixel, even widths on a pixel boundary, so that whole pixels
        // are covered: at y = 10, width 1 covers row 10, width 2 rows 9 and 10, and width 3 rows 9
        // to 11.
        double o = width % 2 ? 0.5 : 0.0;
        cairo_move_to(cr, a.x + o, a.y + o);
        cairo_line_to(cr, b.x + o, b.y + o);
        Stroke_Path(cr, s, width);
    });
}

// Angles are in radians, counter-clockwise from the right: start 0 with sweep pi/2 runs from the
// rightmost point to the top. Zero radii must be handled first, because scaling by 0 would put the
// cairo context into a lasting error state. They degenerate to a point or a full straight line,
// whatever the angles.
void Px_Cairo_Canvas::Stroke_Arc(const Px_State& s, Px_Point c, int rx, int ry, double start,
                                 double sweep) {
    if (rx == 0 && ry == 0) {
        Fill_Rect(s, c.x, c.y, c.x, c.y);
        return;
    }
    if (rx == 0 || ry == 0) {
        Stroke_Line(s, {c.x - rx, c.y - ry}, {c.x + rx, c.y + ry}, 1);
        return;
    }
    Paint(s, [&](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, c.x + 0.5, c.y + 0.5);
        cairo_scale(cr, rx, ry);
        // Counter-clockwise on paper is clockwise in cairo's y-down frame.
        if (sweep >= 0)
            cairo_arc_negative(cr, 0, 0, 1, -start, -(start + sweep));
        else
            cairo_arc(cr, 0, 0, 1, -start, -(start + sweep));
        // The path keeps its elliptical shape, but the scale must be gone before stroking, or the
        // pen width would be stretched by rx and ry.
        cairo_restore(cr);
        Stroke_Path(cr, s, 1);
    });
}

// Places glyphs by the advances of the run rather than those of the font, so the text keeps the
// length the caller laid out. A size that is not finite or not positive draws nothing.
void Px_Cairo_Canvas::Draw_Glyphs(const Px_State& s, const Px_Glyph_Run& run) {
    if (run.glyphs.empty() || !std::isfinite(run.size) || run.size <= 0) return;
    Paint(s, [&](cairo_t* cr) {
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                               CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, run.size);
        cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
        double c = std::cos(run.angle), sn = std::sin(run.angle), along = 0;
        for (const Px_Glyph& g : run.glyphs) {
            char32_t u = Px_Screen_Char(g.byte);
            double x = run.x + along * c, y = run.y - along * sn;
            // Advanced before the skip below, so that blanks and control characters still take up
            // their space.
            along += g.advance;
            if (u <= 0x20 || g.advance <= 0) continue;
            std::string utf8 = Utf8_Of(u);
            cairo_glyph_t* glyphs = nullptr;
            int count = 0;
            if (cairo_scaled_font_text_to_glyphs(font, 0, 0, utf8.data(), int(utf8.size()), &glyphs,
                                                 &count, nullptr, nullptr,
                                                 nullptr) != CAIRO_STATUS_SUCCESS ||
                count < 1) {
                cairo_glyph_free(glyphs);
                continue;
            }
            cairo_text_extents_t e;
            cairo_scaled_font_glyph_extents(font, glyphs, 1, &e);
            double sx = run.x_scale;
            // A glyph wider than its cell is squeezed to fit: font advance 12 in a cell of 9 with
            // x_scale 1 gives 0.75. Narrower glyphs are not widened.
            if (e.x_advance * sx > g.advance && e.x_advance > 0) sx = g.advance / e.x_advance;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, -run.angle);
            cairo_scale(cr, sx, 1);
            glyphs[0].x = 0;
            glyphs[0].y = 0;
            cairo_show_glyphs(cr, glyphs, 1);
            cairo_restore(cr);
            cairo_glyph_free(glyphs);
        }
    });
}

// The returned surface stays owned by the cache. Failures are cached too, so a missing file is
// tried once per canvas, and a file changed later is not read again.
cairo_surface_t* Px_Cairo_Canvas::Picture(const std::string& path) {
    if (path.empty()) return nullptr;
    auto it = pictures_.find(path);
    if (it != pictures_.end()) return it->second;
    cairo_surface_t* picture = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(picture);
        picture = nullptr;
    } else {
        cairo_surface_flush(picture);
    }
    pictures_[path] = picture;
    return picture;
}

// Copies pixels one to one, without scaling, and ignores the drawing mode.
void Px_Cairo_Canvas::Draw_Picture(const Px_State& s, const Px_Picture& p) {
    int x1 = std::max(s.view_x1, 0), y1 = std::max(s.view_y1, 0);
    int x2 = std::min(s.view_x2, width_ - 1), y2 = std::min(s.view_y2, height_ - 1);
    auto inside = [&](int x, int y) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; };
    cairo_surface_flush(surface_);
    cairo_surface_t* picture = Picture(p.path);
    if (!picture) {
        // A picture that cannot be loaded is shown as a grey box of the requested size with a
        // one-pixel frame.
        for (int j = 0; j < p.h; ++j)
            for (int i = 0; i < p.w; ++i) {
                int x = p.tx + i, y = p.ty + j;
                if (!inside(x, y)) continue;
                bool edge = i == 0 || j == 0 || i == p.w - 1 || j == p.h - 1;
                Row(y)[x] = edge ? kPlaceholderFrame : kPlaceholderFill;
            }
        cairo_surface_mark_dirty(surface_);
        return;
    }
    int pw = cairo_image_surface_get_width(picture), ph = cairo_image_surface_get_height(picture);
    bool alpha = cairo_image_surface_get_format(picture) == CAIRO_FORMAT_ARGB32;
    const unsigned char* data = cairo_image_surface_get_data(picture);
    int stride = cairo_image_surface_get_stride(picture);
    for (int j = 0; j < p.h; ++j) {
        int sy = p.sy + j, y = p.ty + j;
        // Source coordinates only grow, so past the picture's edge the rest can be dropped; the
        // target there stays unchanged.
        if (sy >= ph) break;
        auto* src = reinterpret_cast<const std::uint32_t*>(data + std::size_t(sy) * stride);
        for (int i = 0; i < p.w; ++i) {
            int sx = p.sx + i, x = p.tx + i;
            if (sx >= pw) break;
            if (!inside(x, y)) continue;
            std::uint32_t v = src[sx];
            if (alpha && (v >> 24) < 128) continue;
            v &= 0xFFFFFF;
            // A negative key means no transparent colour. The comparison works only because the
            // top byte was cleared just before.
            if (p.key >= 0 && v == std::uint32_t(p.key)) continue;
            Row(y)[x] = v;
        }
    }
    cairo_surface_mark_dirty(surface_);
}

// The buffer must hold w * h pixels, row by row. Positions outside the canvas are stored as 0,
// which keeps the rows aligned; the viewport does not matter here.
void Px_Cairo_Canvas::Read_Pixels(int x, int y, int w, int h, std::uint32_t* out) {
    cairo_surface_flush(surface_);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            int px = x + i, py = y + j;
            bool in = px >= 0 && py >= 0 && px < width_ && py < height_;
            out[std::size_t(j) * w + i] = in ? Row(py)[px] & 0xFFFFFF : 0;
        }
}

// Counterpart of Read_Pixels with the same layout: writing a block back at its old place restores
// it, and the parts outside the canvas are skipped.
void Px_Cairo_Canvas::Write_Pixels(int x, int y, int w, int h, const std::uint32_t* in) {
    cairo_surface_flush(surface_);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            int px = x + i, py = y + j;
            if (px >= 0 && py >= 0 && px < width_ && py < height_)
                Row(py)[px] = in[std::size_t(j) * w + i] & 0xFFFFFF;
        }
    cairo_surface_mark_dirty(surface_);
}

std::unique_ptr<Px_Image_Canvas> Px_New_Image_Canvas(int width, int height) {
    return std::make_unique<Px_Cairo_Canvas>(width, height);
}
