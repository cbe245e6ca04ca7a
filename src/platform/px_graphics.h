// Pixel graphics of the window library: the px calls, framed areas, pictures
// and tree images (design of the canvas: px_canvas.h).
//
// Coordinates are int pixels, x to the right and y downward; rectangles are
// given by two corners in any order and include both.  Every call draws in
// the foreground colour, clipped to the viewport.  Every call is total: a
// NULL array or text, a negative count, a coordinate beyond +-1000000 or a
// real that is not finite draws nothing (a state call keeps its state).
//
// Colours: a colour index (wrx_colours.h); a negative foreground is an
// environment colour number resolved with GetWRXColor, so -1 paints the
// window background.
//
// Line styles (pxSLn), one bit a pixel repeated along the line, bit 31 first:
//   0 solid               FFFFFFFF      3 dash dot       FFE0E000
//   1 dotted              AAAAAAAA      4 dashed         FF00FF00
//   2 short dashes        F0F0F0F0      5 long dash dot  FFFFF0C0
//   pxSULn(pattern) installs a pattern of the caller's (style 99).
//   Other numbers draw solid.
//
// Drawing mode (pxSBop): 3 exclusive or: the covered pixels are inverted
// (exclusive or with white) whatever the colour, so drawing twice restores
// the screen; any other mode paints.  Pictures are copied in every mode.
//
// Texts: (x, y) of pxText is the left end of the baseline.  The standard
// font (4096 and every code but 4098) has a line height of 16 pixels, ascent
// 12; the small font 4098 12 pixels, ascent 9 (text_metrics.h).  Every glyph
// advances by the fixed width of text_metrics, so a text is as wide as
// pxQTxX says.  Bold (0x10000) draws the text again one pixel further along
// it; shadow 0x20000 draws a white and 0x40000 a grey copy one pixel right
// and down first.  The symbol bytes are drawn as symbols (px_symbols.h).
//
// Placement of a text into the box (x1, y1)-(x2, y2) by the flag word of
// pxBTxt, pxRTxt (a box of one point) and pxGBTt:
//   horizontal bits   1 starts at x1        2 centred on (x1 + x2) / 2
//                     4 ends at x2          none: starts at x1
//   vertical bits     8 top at y1           16 centred on (y1 + y2) / 2
//                     32 baseline at y2     none: top at y1
//   (of two bits of a group the lowest counts)
//   128 without any of the bits above: the text fills the box: it is broken
//       into lines at blanks to fit the box width (a longer word stands
//       alone), each line centred, the block centred in the box (rotation 0)
//   64  no placement of its own
//   256, 512, 1024: the text turned by 90, 180, 270 degrees counter-clockwise
//       about its reference point
// The flag words of the callers:
//     10 centred, top at y1            17 from x1, centred vertically
//     18 centred on the box centre     34 centred, baseline at y2
//    192 fills the box (wrapped, centred)
//    201 from x1, top      202 centred, top      204 ends at x2, top
//    209 from x1, centred  210 centred, centred  212 ends at x2, centred
//    225 from x1, baseline 226 centred, baseline 228 ends at x2, baseline
//   0, 256, 512, 1024: from the point, top at it, turned
//
// Graphic texts (pxGBTt): character height h (pxChH), expansion e (pxExpF),
// spacing s (pxSpac), orientation (pxOrnt, radians counter-clockwise).  A
// character advances by its standard width x h / 12 x e + s x h; ascent h,
// descent h / 4.
#pragma once

#include "platform/text_metrics.h"
#include "platform/wrx_colours.h"

// Screen size in pixels; set by the window system, tests may set them.
extern int NPIXEL_X;
extern int NPIXEL_Y;

inline constexpr int PX_USER_LINE_STYLE = 99;
inline constexpr int PX_MODE_XOR = 3;

// Colour, viewport, state.
void pxFgc(int colour);
void pxQFgc(int* colour);
void pxBgc(int colour);  // background colour of pxCls
void pxCls(void);        // fills the whole screen with the background colour
void pxView(int x1, int y1, int x2, int y2);
void pxQVwp(int* x1, int* y1, int* x2, int* y2);
void pxSLn(int style);
void pxSULn(unsigned int pattern);
void pxSFA(int style);                    // 0 solid, 1 the user pattern
void pxSUFA(const unsigned short* rows);  // 16 rows, bit 15 leftmost; selects it
void pxSBop(int mode);
// Buffering: -1 switches it on; 0 off, 1 on; returns the previous state.
int pxBuff(int state);
void pxFlsh(void);

// Saved rectangles.  pxQSvR gives the bytes a buffer needs for the rectangle
// (4 a pixel; 0 for a rectangle above 4096 x 4096 pixels, which is not
// saved); pxSvRc copies the screen into it, pxStRc puts it back (the
// viewport does not clip them).  Save_Screen_Rectangle keeps the pixels
// itself; Restore_Screen_Rectangle of the same rectangle puts back the last
// save of it and forgets it; of more than 64 kept saves the oldest is
// dropped.  Both give 0, or 1 when there is nothing to do.
int pxQSvR(int x1, int y1, int x2, int y2);
void pxSvRc(int x1, int y1, int x2, int y2, void* buffer);
void pxStRc(int x1, int y1, int x2, int y2, const void* buffer);
int Save_Screen_Rectangle(int x1, int y1, int x2, int y2);
int Restore_Screen_Rectangle(int x1, int y1, int x2, int y2);

// Shapes.  pxRect and pxFill fill (in the fill pattern); the others outline.
void pxRect(int x1, int y1, int x2, int y2);
void pxFill(int n, const int* x, const int* y);  // n <= 100000 points
void pxLine(int x1, int y1, int x2, int y2);
void pxTkLn(int x1, int y1, int x2, int y2, int width);  // width 1..100
void pxDot(int x, int y);
void pxCrcl(int x, int y, int radius);
// Elliptic arc about (x, y) from `start` over `sweep` (radians, counter-
// clockwise as on paper).
void pxArc(int x, int y, int rx, int ry, double start, double sweep);
void pxTri(int x1, int y1, int x2, int y2, int x3, int y3);  // filled
// A bit mask over the box, high bit leftmost, set bits painted: mode 2 reads
// rows of 16-bit words, every other mode rows of bytes; at most 64 x 64.
void pxMask(int x1, int y1, int x2, int y2, const void* bits, int mode);
// Frame of an area, inside the rectangle: style 1 sunken and 2 raised one
// pixel wide; 3 sunken and 4 (and above) raised two pixels wide; style 0 or
// less nothing.  The last argument is kept for the callers.
void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int flags);

// Screen texts of `count` characters (never beyond the end of the text).
void pxSFnt(int font);  // makes a font word current without keeping the old one
void pxText(int x, int y, const char* text, int count);
void pxRTxt(int x, int y, const char* text, int count, int flags);
void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int count, int flags);

// Graphic texts.
void pxOrnt(double angle, double slant);  // slant is kept, not drawn
void pxChH(double height);
void pxExpF(double factor);
void pxSpac(double spacing);
// Extent of the text about its reference point at the current orientation.
void pxQGTX(const char* text, int count, int* x1, int* y1, int* x2, int* y2);
void pxGBTt(int x1, int y1, int x2, int y2, const char* text, int count, int flags);

// Pictures by name (px_pictures.h).  The source cell (sx1, sy1)-(sx2, sy2)
// is inclusive; a negative sx2 (sy2) takes the target's width (height), one
// below sx1 (sy1) counts as a width (height).  The cell is copied 1:1 into
// the target rectangle, as far as both reach.  The colour (r, g, b) is
// transparent when all three are 0..255.  Mode and colour word are kept for
// the callers.  A picture that is missing draws a neutral placeholder over
// the target.
void pxDrawDIB(const char* name, int x1, int y1, int x2, int y2, int mode, int colour);
void pxDrawTransparentDIB(const char* name, int x1, int y1, int x2, int y2, int mode, int colour,
                          int r, int g, int b);
void pxDrawPartialTransparentDIB(const char* name, int sx1, int sy1, int sx2, int sy2, int x1,
                                 int y1, int x2, int y2, int mode, int colour, int r, int g, int b);

// Tree images, 11 x 11 pixels centred on (x, y), outlined in `colour`; the
// image data is the caller's int:
//   1 collapsed (plus in a box)   2 expanded (minus in a box)
//   3 check box clear             4 check box ticked
//   5 radio button clear          6 radio button set
//   7 leaf (a dot)
//   8 a picture of the caller's: {8, width, height, then width x height
//     pixels row by row, each a colour index or -1 for transparent};
//     width and height 1..64, centred on (x, y) as (x - width / 2,
//     y - height / 2) at its top left; the colour argument is not used
//   other numbers, NULL: nothing
enum : int {
    TREE_IMAGE_COLLAPSED = 1,
    TREE_IMAGE_EXPANDED,
    TREE_IMAGE_CHECK_CLEAR,
    TREE_IMAGE_CHECK_SET,
    TREE_IMAGE_RADIO_CLEAR,
    TREE_IMAGE_RADIO_SET,
    TREE_IMAGE_LEAF,
    TREE_IMAGE_PICTURE,
};
void Draw_TreeViewImage(const int* image, int x, int y, int colour);
