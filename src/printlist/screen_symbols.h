// Pixel symbols of the screen drawings: polygons, rings, boxes, sectors,
// quarter rounds, boxed texts, dimension dots, arrows and framed areas.
//
// Coordinates are int pixels, x to the right and y downward; colours are
// colour indexes of Screen_Colors.  A negative colour or width leaves out
// that part of a symbol.  Every symbol that sets the foreground colour gives
// back the colour it found.  A symbol with a point beyond the screen range
// (Screen_Coordinate_Limit) is not drawn at all.
#pragma once

// Most corners of a screen polygon.
inline constexpr int Screen_Max_Corners = 64;
// Largest pixel coordinate a screen shape may reach.
inline constexpr int Screen_Coordinate_Limit = 1000000;
// -10000 stands for "none" in the colour arguments of Draw_Framed_Area.
inline constexpr int Screen_No_Colour = -10000;

// Keeps the foreground colour found at construction and sets it back at the
// end of the scope, when it was changed through Set.
class Px_Colour_Keeper {
  public:
    Px_Colour_Keeper();
    ~Px_Colour_Keeper();
    Px_Colour_Keeper(const Px_Colour_Keeper&) = delete;
    Px_Colour_Keeper& operator=(const Px_Colour_Keeper&) = delete;
    void Set(int colour);

  private:
    int found_ = 0;
    bool changed_ = false;
};

// True when all n points lie within +-Screen_Coordinate_Limit.
bool Screen_Points_Drawable(int n, const int* xs, const int* ys);
// a + b limited to +-Pixel_Out_Of_Range, so that sums never overflow.
int Screen_Add(long long a, long long b);

// Fill of the n points in the fill colour (>= 0), then the n edges, the last
// back to the first, as lines of the width in the line colour (both >= 0).
// Nothing for n < 1, n > Screen_Max_Corners or a point out of range.
void Draw_Filled_Outlined(int n, const int* xs, const int* ys, int fill_colour, int width,
                          int line_colour);

// n corners (at most 64) on the circle, the first straight right of the centre.
void Draw_Circle_Polygon(int xc, int yc, int r, int n, int fill_colour, int width, int line_colour);
// The ring between radius r1 and r2 as one polygon of n outer corners and,
// when 0 < r2 < r1 or r1 < r2 < 0, its n inner corners backwards.
void Draw_Ring_Polygon(int xc, int yc, int r1, int r2, int n, int fill_colour, int width,
                       int line_colour);
void Draw_Filled_Box(int x1, int y1, int x2, int y2, int colour);
// The chord polygon of an arc from `start` over `sweep` degrees, corners every
// 11.25 degrees (at most 33); angle 0 points left, 90 down.
void Draw_Sector_Polygon(int xc, int yc, int r, double start, double sweep, int fill_colour,
                         int line_colour, int width);
// The quarter round at the corner (x, y) in quadrant 0 (right, up), 1 (left,
// up), 2 (left, down) or 3 (right, down); another kind draws nothing.
void Draw_Quarter_Round(int x, int y, int r, int kind, int fill_colour, int width);

// Text on its background box; alignment 1: it ends at x.  Size kind 1 small
// font, 2 font 4097, others the standard font.
void Draw_Boxed_Text(int x, int y, const char* text, int alignment, int colour, int size_kind);
// A black measure line with a dot at each end, and the text placed by
// placement 0 (centred above), 1 (right of the start) or 2 (beside the middle).
void Draw_Dimension_Dots(int x1, int y1, int x2, int y2, const char* text, int placement);
// Arrow of length L ending at (x, y) along angle a (radians, counter-clockwise
// as on paper); the text at its tail.
void Draw_Direction_Arrow(int x, int y, int L, const char* text, double a);
// Arrow of length L centred on (x, y) along a, its head at the end chosen by
// the direction flag (0: the end in direction a).
void Draw_Force_Arrow(int x, int y, int L, int flag, const char* text, double a);
// Arrowhead with its tip on (x, y) pointing along a, 15 pixels long, 10 wide.
void Draw_Arrow_Head(int x, int y, double a);
// Half-round moment arrow of size d about (x, y), square to a.
void Draw_Moment_Arrow(int x, int y, int d, int flag, const char* text, double a);
// Framed area with an optional fill and text; frame kind 1..2 one pixel,
// 3 and above two pixels wide, 0 or less no frame.
void Draw_Framed_Area(int x1, int y1, int x2, int y2, const char* text, int text_flags, int kind,
                      int font, int text_colour, int fill_colour);
