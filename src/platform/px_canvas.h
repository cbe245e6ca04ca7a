// The pixel canvas under the window library's px calls.
//
// Our window environment has three layers, each with a headless backend for
// tests and a real one for users; the public calls keep the shapes in which
// the dialogs, the screen sketches and the programs call them:
//
//  1. Pixel canvas (px_graphics.h, this header): the px calls, the framed
//     areas, the pictures and the tree images.  px_graphics.cpp keeps the
//     drawing state (colour, viewport, line style, fill pattern, drawing
//     mode, buffering, fonts), checks every call and resolves it into the
//     few primitives of the interface below.  Backends:
//       - Px_Recording_Canvas (px_recording.h): a log of every call that
//         draws or changes state, with its integer coordinates, colour,
//         font, style and text; tests compare logs line for line;
//       - Px_Cairo_Canvas (cairo/px_cairo.h): rasterises into an image
//         surface, without anti-aliasing, and writes PNG files.  The
//         programs do not link cairo: they make the canvas through
//         Px_New_Image_Canvas, which loads it from the drawing module
//         libjd_draw.so (oliview/render/draw_loader.cpp) on first use, so
//         that a refresh run maps no drawing library.
//  2. Window system (windows, property sheets, events, message boxes,
//     clipboard, timers): headless and scripted, or GTK 3 drawing through
//     the cairo canvas.  At start-up a display without "-refresh" selects
//     GTK with the cairo canvas; everything else runs headless.
//  3. Pictures (px_pictures.h): the environment's bitmap files do not exist;
//     the build draws our own pictures from readable sources and writes them
//     as PNG files under DATA/pictures, where picture names resolve.
//
// With no canvas installed the calls keep their state and draw nothing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct Px_Point {
    int x = 0;
    int y = 0;
};

// Drawing state as the backends see it, resolved by the front.
struct Px_State {
    int colour = 0;         // foreground colour index as set (pxFgc)
    std::uint32_t rgb = 0;  // its value 0xRRGGBB
    int view_x1 = 0;        // viewport, inclusive and ordered (pxView)
    int view_y1 = 0;
    int view_x2 = -1;
    int view_y2 = -1;
    int line_style = 0;                        // pxSLn; PX_USER_LINE_STYLE after pxSULn
    std::uint32_t line_pattern = 0xFFFFFFFFu;  // one bit a pixel, bit 31 first
    int fill_style = 0;                        // 0 solid, 1 the user pattern (pxSFA, pxSUFA)
    std::uint16_t fill_rows[16] = {};          // user pattern, bit 15 leftmost
    int mode = 0;                              // pxSBop: 3 exclusive or, else paint
    int font = 0;                              // font word current at the call
};

// One public call as logged: its name, its arguments in call order and which
// parts of the state it draws with.
enum : unsigned {
    PX_SHOW_COLOUR = 1,
    PX_SHOW_LINE = 2,
    PX_SHOW_FILL = 4,
    PX_SHOW_FONT = 8,
};
struct Px_Call {
    const char* name = "";
    std::string args;  // formatted: ints, reals, quoted texts, blank separated
    unsigned show = 0;
};

// A run of glyphs on one baseline, placed by the landed fixed widths.
struct Px_Glyph {
    unsigned char byte = 0;  // code page 850
    double advance = 0;      // pixels along the baseline
};
struct Px_Glyph_Run {
    double x = 0;  // start of the baseline
    double y = 0;
    double angle = 0;    // radians, counter-clockwise as on paper
    double size = 12;    // em size in pixels
    double x_scale = 1;  // widening of the glyph shapes (graphic texts)
    std::vector<Px_Glyph> glyphs;
};

// A picture copied 1:1: the source cell (sx, sy, w, h) to (tx, ty).
struct Px_Picture {
    std::string path;  // the PNG file; empty when the name did not resolve
    int sx = 0, sy = 0;
    int w = 0, h = 0;
    int tx = 0, ty = 0;
    std::int32_t key = -1;  // transparent colour 0xRRGGBB, -1 none
};

class Px_Canvas {
  public:
    virtual ~Px_Canvas() = default;

    // Every call that draws or changes state, before its primitives.
    virtual void Call(const Px_Call& call, const Px_State& state) {}

    // Primitives; all are clipped to the state's viewport and follow its mode.
    virtual void Fill_Rect(const Px_State& s, int x1, int y1, int x2, int y2) {}  // inclusive
    virtual void Fill_Polygon(const Px_State& s, std::span<const Px_Point> points) {}
    virtual void Stroke_Line(const Px_State& s, Px_Point a, Px_Point b, int width) {}
    // Outline of an ellipse arc about c; angles in radians, counter-clockwise.
    virtual void Stroke_Arc(const Px_State& s, Px_Point c, int rx, int ry, double start,
                            double sweep) {}
    virtual void Draw_Glyphs(const Px_State& s, const Px_Glyph_Run& run) {}
    virtual void Draw_Picture(const Px_State& s, const Px_Picture& picture) {}

    // Pixels 0xRRGGBB of a w x h rectangle, row by row, not clipped to the
    // viewport; outside the canvas reads 0 and writes nothing.
    virtual void Read_Pixels(int x, int y, int w, int h, std::uint32_t* out) {
        std::fill(out, out + std::size_t(w) * std::size_t(h), 0u);
    }
    virtual void Write_Pixels(int x, int y, int w, int h, const std::uint32_t* in) {}

    // Shows what was drawn (pxFlsh).
    virtual void Flush() {}
};

// A canvas that rasterises into an image.
class Px_Image_Canvas : public Px_Canvas {
  public:
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // The pixel 0xRRGGBB at (x, y); 0 outside.
    virtual std::uint32_t Pixel(int x, int y) const = 0;
    // Writes the image as a PNG file; 0 done, 1 failed.
    virtual int Write_PNG(const char* path) const = 0;
};

// A new cairo canvas (Px_Cairo_Canvas) of width x height pixels; nullptr
// when the drawing module cannot be loaded (the message is on stderr).
std::unique_ptr<Px_Image_Canvas> Px_New_Image_Canvas(int width, int height);

// Installs `canvas` (nullptr: none) and returns the one it replaces.
Px_Canvas* Px_Set_Canvas(Px_Canvas* canvas);
Px_Canvas* Px_Current_Canvas(void);

// Back to the state at start: colour 0, background GetWRXColor(-1), the whole
// screen as viewport, solid lines and fills, paint mode, no buffering, no
// saved rectangles, graphic text height 12, factor 1, spacing 0, orientation 0.
void Px_Reset_State(void);
