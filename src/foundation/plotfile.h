// Plot file of the plan tool ("zyra-Planschau (1.0)A", the position's .SPF).
//
// One plot is open at a time.  Opening writes the head with its tables
// (colours, pens, line types, fonts, fillings, coordinate system, layers) and
// opens the entities section; the print-list graphics writer then mirrors its
// lines, areas and texts into the file through the entity writers below, which
// use the current style (pen, filling, line type, font) and hand out the
// running entity and point numbers.  This module is the only owner of those
// numbers: every header starts them at 1 and every entity writer advances them.
//
// Coordinates given to the entity writers are plot coordinates in drawing
// units (turned and mirrored by the caller as its drawing demands); the scale
// of the coordinate system row turns them into plot units.
#pragma once

#include <cstdio>

// The one plot state of the program.
struct Plot_State {
    std::FILE* file = nullptr;  // the plot file; NULL while no plot is open
    double scale_factor = 0.0;  // plot units per drawing unit, given at opening
    int colour_count = 5;       // n
    int pen = 0;                // 0 .. 7(n+1)-1
    int filling = 0;            // -1 (none: no areas) .. last declared filling
    int line_type = 0;          // 0 .. 3
    int font = 0;               // 0 .. 11
    int next_entity = 1;        // number of the next line or edge
    int next_point = 1;         // number of the next point
    int filling_count = 18;     // fillings declared by the header in use
};

// Current style, as the attribute scopes of the graphics writer save it.
struct Plot_Style {
    int pen = 0;
    int filling = 0;
    int line_type = 0;
    int font = 0;
};

// Writer of the tables of a plot head (items 1 to 10 of the head): file,
// title, x and y offset of the drawing's origin, width and height of the plot
// in plot units.
using Plot_Header_Writer = void (*)(std::FILE* file, const char* title, double x_offset,
                                    double y_offset, double width, double height);

// ---- Opening and closing ---------------------------------------------------

// Opens the plot on an open file (NULL: the plot stays closed, nothing is
// written) for the drawing area (x1, y1)-(x2, y2) in drawing units, the scale
// factor (plot units per drawing unit) and the rotation angle (radians).
// Writes the head with the colour (grey) tables, "*ENTITIES", the coordinate
// system and layer 0, and resets pen, filling, line type and font to 0.
// Returns 0 when a plot was opened, 1 when no file was given.
[[gnu::format(printf, 8, 9)]] int Plot_Open_Colour(std::FILE* file, double x1, double y1, double x2,
                                                   double y2, double scale_factor, double angle,
                                                   const char* title_format, ...);
[[gnu::format(printf, 8, 9)]] int Plot_Open_Grey(std::FILE* file, double x1, double y1, double x2,
                                                 double y2, double scale_factor, double angle,
                                                 const char* title_format, ...);
// As Plot_Open_Colour with the tables written by the caller's header writer.
int Plot_Open_Plain(std::FILE* file, double x1, double y1, double x2, double y2,
                    double scale_factor, double angle, const char* title,
                    Plot_Header_Writer header_writer);

// Head items 1 to 10 with the colour (grey) tables; both start the entity and
// point numbers at 1.  The coordinate system row uses the scale factor of the
// plot state.
void Plot_Write_Header_Colour(std::FILE* file, const char* title, double x_offset, double y_offset,
                              double width, double height);
void Plot_Write_Header_Grey(std::FILE* file, const char* title, double x_offset, double y_offset,
                            double width, double height);

// Writes "*EOI" and an empty line, closes the file and forgets it.  0 when the
// file was written whole (and when no plot is open); 1 when a write or the
// close failed (Replacing_Last_Error says why).  A file of Replacing_Open is
// put in place of the earlier one only when it is whole.
int Plot_Close();

// ---- Style -----------------------------------------------------------------

int Plot_Set_Pen(int pen);             // clamped to 0 .. 7(n+1)-1
int Plot_Set_Filling(int filling);     // negative: -1 (no areas); clamped to the declared fillings
int Plot_Set_Linetype(int line_type);  // clamped to 0 .. 3
int Plot_Set_Font(int font);           // clamped to 0 .. 11
int Plot_Set_Layer(int layer);         // writes "-setlayer" with 0 .. 4; returns the layer

Plot_Style Plot_Get_Style();
void Plot_Restore_Style(const Plot_Style& style);

// ---- State -----------------------------------------------------------------

bool Plot_Is_Open();
const Plot_State& Plot_Current_State();

// Switches the open plot off for a drawing call that must not reach it and
// back on; numbers and style stay as they are.  Plot_Suspend returns the file
// to hand to Plot_Resume (NULL when no plot was open).
std::FILE* Plot_Suspend();
void Plot_Resume(std::FILE* file);

// ---- Entities (written only while a plot is open) ----------------------------

// A line from (x1, y1) to (x2, y2) with the current pen and line type: one
// entity number, two point numbers.
void Plot_Write_Line(double x1, double y1, double x2, double y2);

// The n - 1 lines from (x[i], y[i]) to (x[i + 1], y[i + 1]): the bytes and
// numbers of Plot_Write_Line called for each in turn.
void Plot_Write_Line_Chain(int n, const double* x, const double* y);

// Edge forms of an area contour.
enum class Plot_Edge {
    Polygon,    // " 0 ( @e ( @p x y ) #q pen 0 1 0.0 )"
    Outline,    // the same with "0 0 0.0" (rectangles, polygons with holes)
    Rectangle,  // Outline, the last edge with four decimals
    Arc,        // "0 0 radius": an arc from this point to the next
};

// Starts an area with the current filling: "-area / holes filling\n outer".
// Returns 0 when the area head was written; 1 when no plot is open or the
// filling is negative, in which case the caller writes no contour either.
int Plot_Area_Begin(int holes, int outer_edges);
// Starts the next hole contour: " edges".
void Plot_Area_Hole(int edges);
// The n edges of one contour, each from its own new point to the next point,
// the last one back to the contour's first point; one entity and one point
// number per edge.
void Plot_Area_Contour(int n, const double x[], const double y[], Plot_Edge form,
                       double radius = 0.0);
// A circle as a contour of two arc edges: from its top point (cx, cy + r) to
// its bottom point and back (an outer contour or a circular hole).
void Plot_Area_Circle_Contour(double cx, double cy, double r);
// A filled circle about (cx, cy) with radius r as a group of one area of two
// arcs (top point, bottom point); with 0 < r_inner a ring with that inner
// radius.  Nothing when no plot is open or the filling is negative.
void Plot_Write_Circle_Area(double cx, double cy, double r, double r_inner = 0.0);

// Texts: alignment 1 to 9 (reference point), the current font, the direction
// in degrees.  The level and vertical forms write the angle as "0." or "90.".
void Plot_Write_Text(const char* text, int alignment, double x, double y, double angle_degrees);
enum class Plot_Text_Direction { Level, Vertical };
void Plot_Write_Text_Fixed(const char* text, int alignment, double x, double y,
                           Plot_Text_Direction direction);

// Brackets entities that belong together.
void Plot_Open_Group();
void Plot_Close_Group();
