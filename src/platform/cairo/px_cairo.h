// The cairo canvas: the pixel calls rasterised into an image surface.
//
// Shapes are drawn without anti-aliasing on pixel centres, so that a pixel
// is either painted or not: mode 3 inverts exactly the pixels a shape
// covers and drawing twice restores them.  Outlines of one pixel include
// both end points; a filled polygon includes its edges.  Texts are drawn in
// DejaVu Sans (Debian fonts-dejavu-core), each glyph at the fixed advance of
// the landed metrics (narrowed where the glyph is wider).  Pictures are
// loaded from their PNG files once and kept; a missing one is drawn as a
// light grey placeholder with a grey frame over the target.
//
// Linked by the tests, oliview and the modules; the programs take it from
// the drawing module (Px_New_Image_Canvas, platform/px_canvas.h).
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/px_canvas.h"

// cairo's own types, so that including this header does not need cairo's.
typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

class Px_Cairo_Canvas : public Px_Image_Canvas {
  public:
    // A surface of width x height pixels (1 to 16384 each; others give 1)
    // in the window background colour.
    Px_Cairo_Canvas(int width, int height);
    ~Px_Cairo_Canvas() override;
    Px_Cairo_Canvas(const Px_Cairo_Canvas&) = delete;
    Px_Cairo_Canvas& operator=(const Px_Cairo_Canvas&) = delete;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    std::uint32_t Pixel(int x, int y) const override;
    int Write_PNG(const char* path) const override;
    cairo_surface_t* Surface() const { return surface_; }

    void Fill_Rect(const Px_State& s, int x1, int y1, int x2, int y2) override;
    void Fill_Polygon(const Px_State& s, std::span<const Px_Point> points) override;
    void Stroke_Line(const Px_State& s, Px_Point a, Px_Point b, int width) override;
    void Stroke_Arc(const Px_State& s, Px_Point c, int rx, int ry, double start,
                    double sweep) override;
    void Draw_Glyphs(const Px_State& s, const Px_Glyph_Run& run) override;
    void Draw_Picture(const Px_State& s, const Px_Picture& picture) override;
    void Read_Pixels(int x, int y, int w, int h, std::uint32_t* out) override;
    void Write_Pixels(int x, int y, int w, int h, const std::uint32_t* in) override;

  private:
    template <typename Draw>
    void Paint(const Px_State& s, Draw&& draw);
    cairo_surface_t* Picture(const std::string& path);
    std::uint32_t* Row(int y) const;

    int width_ = 1;
    int height_ = 1;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    std::map<std::string, cairo_surface_t*> pictures_;  // nullptr: missing
};
