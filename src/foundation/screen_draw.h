// Drawing in world coordinates on the screen, on top of the pixel calls of
// platform/px_graphics.h.
//
// One transform takes world coordinates (for instance millimetres of a cross
// section) to screen pixels: origin (x0, y0), angle a (radians) and scales
// sx, sy in pixels per world unit:
//   X = sx (cos a (x - x0) + sin a (y - y0)),  Y = sy (cos a (y - y0) - sin a (x - x0)).
// The primitives transform every world point, round each screen coordinate
// half away from zero and draw in the current foreground colour.  Lines use
// the current line width (0: no lines; fills are drawn all the same) and line
// style.  State at start: origin 0, angle 0, scales 1, width 1, style 0.
//
// Annotations (axes, dimension lines after German drawing practice, texts at
// world points) follow below the primitives.
#pragma once

// Transform.
void Screen_Transform_Set(double x0, double y0, double angle, double sx, double sy);
double Screen_Scale_X(void);
double Screen_Scale_Y(void);
// With both pointers the full transform in place; with only x (y) the scale
// alone: X = x sx (Y = y sy).
void World_To_Screen(double* x, double* y);
void Screen_To_World(double* x, double* y);
// Distance in pixels of the two transformed world points.
double Screen_Distance(double x1, double y1, double x2, double y2);

// Line state, fill patterns, small tools.
void Draw_Set_Line_Width(int width);
void Draw_Set_Line_Style(int style);  // also pxSLn(style)
int Draw_Line_Style(void);
// 16-row user fill patterns installed with pxSUFA.
void Fill_Pattern_Dots(void);   // rows 0x5555 and 0 alternating
void Fill_Pattern_Rings(void);  // 0x0810 0x0660 0x9189 0x6006 four times
void Fill_Pattern_Hatch(void);  // 0x1111 in every row
// Pixel width of the text in the font (bold flag ignored) plus 3, plus 2
// more for a bold font.
int Font_Text_Width(const char* text, int font);

// A row of bits: `bits` holds (bit_count + 7) / 8 zero bytes of the counted
// allocator; the caller frees it.
struct Bit_Array {
    int bit_count;
    int value;
    int reserved;  // always 0
    unsigned char* bits;
};
int Bit_Array_Init(Bit_Array* record, int bit_count, int value);  // 0

// Primitives in world coordinates.
void World_Dot(double x, double y);  // radius width/2: one pixel up to 1, else a 72-gon
void World_Line(double x1, double y1, double x2, double y2);
// The rectangle of world width `width` about the segment, filled; with a
// pattern (16 rows) filled in it and the solid fill restored after.
void World_Thick_Segment(double x1, double y1, double x2, double y2, double width,
                         const unsigned short* pattern);
void World_Rect(double x1, double y1, double x2, double y2);
void World_Rect_Centred(double xc, double yc, double w, double h);
void World_Rect_Fill(double x1, double y1, double x2, double y2);
void World_Rect_Fill_Centred(double xc, double yc, double w, double h);
void World_Rect_Clear(double x1, double y1, double x2, double y2);  // colour -1
void World_Circle(double xc, double yc, double r);                  // 72 chords
void World_Disc(double xc, double yc, double r);
void World_Polygon(int n, const double* xs, const double* ys);  // closed outline
void World_Polygon_Fill(int n, const double* xs, const double* ys);
// Shaft from (x1, y1) to the tip (x2, y2); head no longer than the arrow and
// no wider than long; kind 1 a filled head, else two barbs.
void World_Arrow(double x1, double y1, double x2, double y2, double head_length, double head_width,
                 int kind);

// Annotations.
//
// Two axes at (x0, y0), turned by `angle`, as arrows with filled heads of
// lengths lx / scale and ly / scale, labelled at their tips in font 4096.
void Draw_World_Axes(double x0, double y0, const char* label_1, const char* label_2, double lx,
                     double ly, double angle, double scale);
// The same; `unused` is not read.
void Draw_World_Axes_Ex(double x0, double y0, const char* label_1, const char* label_2,
                        double unused, double lx, double ly, double angle, double scale);
// Dimension line between two points, extension lines d pixels long, the text
// centred above the line and the small text raised after it.  Kind 0: y1 and
// y2 are pixels (converted with Screen_To_World); kind 1: x1 and x2 are; any
// other kind: world coordinates.  Leaves expansion 0.7, spacing 0.1,
// character height 8.4 and the line's orientation set.
void Dimension_Line(int kind, double x1, double y1, double x2, double y2, const char* text,
                    const char* small_text, double d);
// The distance in centimetres below 1 m ("37" with a raised "5" for 0.375),
// in metres with two decimals from 1 m ("2.34" with a raised "5" for 2.345);
// below 0.01 nothing.
void Dimension_Metres(int kind, double x1, double y1, double x2, double y2, double d);
// Texts at world points; `bold` != 0 draws again one pixel to the right.
void World_Text(double x, double y, const char* text, int font, int bold);
void World_Text_Plain(double x, double y, const char* text, int font);
void World_Text_Bold(double x, double y, const char* text, int font);
// Ends at the point.
void World_Text_Right(double x, double y, const char* text, int font);
// Placed in the 10-pixel box about the point: vertical 0 top, 4 centred,
// other on the baseline; horizontal 1 ending, 4 centred, other starting there.
void World_Text_Aligned(double x, double y, const char* text, int font, int vertical,
                        int horizontal);
