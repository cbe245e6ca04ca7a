/*
 * Writes the colour, fill-pattern and dash lines of the print-list drawings and keeps the table of
 * named colour rows that drawing code picks from. Init_Plot_Styles has to run first, as it fills
 * the table and gives the Style_ variables their row numbers. A row then goes through
 * Plot_Set_Style_Color and Oli_Colour_Rgb into the shared state Oli_Grafic, and its percentage is
 * applied as the line is written. The switches extended_codes_on and filling_on of that state
 * decide which lines come out. The sample sheet at the end runs the pattern codes through a
 * drawing of its own.
 */
#include "printlist/oli_colours.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include "foundation/ubase.h"
#include "foundation/wrxbase.h"
#include "platform/cp850.h"
#include "platform/fast_printf.h"
#include "platform/oli_layout.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_shapes.h"
#include "printlist/oli_stream.h"

// ---- Plot-style table ---------------------------------------------------------

int Plot_Style_Table[Plot_Style_Rows][3];

// Zero until Init_Plot_Styles has run: up to then each name means row 0, and the table's zero rows
// count as usable black.
int Style_Black, Style_White, Style_Grey, Style_Light_Red, Style_Red, Style_Light_Blue, Style_Blue,
    Style_Dark_Blue, Style_Light_Green, Style_Dark_Green, Style_Green, Style_Light_Yellow,
    Style_Yellow, Style_Brown, Style_Olive, Style_Light_Grey, Style_Slate, Style_Pale_Grey,
    Style_Near_White, Style_Purple, Style_Crimson;
int Style_Pattern_A, Style_Pattern_B, Style_Pattern_C, Style_Pattern_D;
int Style_Role_First, Style_Role_Second;

int Page_Field_Slots[Page_Field_Slot_Count];
int Page_Field_Index;

namespace {

// An alias of the global state, not a copy, so the state that Oli_Show_Fill_Patterns puts back is
// at once the one used here.
Oli_Grafic_State& G = Oli_Grafic;

// Init_Plot_Styles stores the row number through index, so the order of kNamedRows alone fixes the
// numbers.
struct Named_Row {
    int* index;
    int r, g, b;
};

// Rows 0 to 20 in row order.
const Named_Row kNamedRows[] = {
    {&Style_Black, 0, 0, 0},
    {&Style_White, 255, 255, 255},
    {&Style_Grey, 110, 110, 110},
    {&Style_Light_Red, 255, 100, 100},
    {&Style_Red, 255, 50, 50},
    {&Style_Light_Blue, 125, 125, 255},
    {&Style_Blue, 30, 30, 255},
    {&Style_Dark_Blue, 30, 30, 150},
    {&Style_Light_Green, 100, 255, 100},
    {&Style_Dark_Green, 0, 98, 0},
    {&Style_Green, 30, 150, 30},
    {&Style_Light_Yellow, 255, 255, 100},
    {&Style_Yellow, 255, 255, 50},
    {&Style_Brown, 128, 64, 0},
    {&Style_Olive, 128, 128, 0},
    {&Style_Light_Grey, 224, 224, 224},
    {&Style_Slate, 72, 69, 126},
    {&Style_Pale_Grey, 233, 233, 233},
    {&Style_Near_White, 250, 250, 250},
    {&Style_Purple, 165, 75, 165},
    {&Style_Crimson, 171, 12, 36},
};
constexpr int kLastSetRow = 28;  // rows after the named ones up to here: unset

// Tests the range before it touches the table, so callers can pass any int as a row.
bool Usable_Row(int row) {
    return row >= 0 && row < Plot_Style_Rows && Plot_Style_Table[row][0] >= 0 &&
           Plot_Style_Table[row][1] >= 0 && Plot_Style_Table[row][2] >= 0;
}

int Clamp_Byte(long v) {
    return int(std::clamp(v, 0L, 255L));
}

// The colour lines written last with the colour and code they stand for:
// a drawing sets the colour of its style before nearly every line, mostly
// the one it has (black, the dimension colour).
struct Recent_Colour_Lines {
    struct Line {
        int code = -1;  // none
        Oli_Colour colour;
        std::size_t length = 0;
        // The longest int has 11 characters with its sign, so four of them, 3 blanks and the line
        // end make 48. length, not a zero byte, marks the end, as a shorter line leaves the tail
        // of a longer one behind it.
        char text[4 * 12 + 1] = {};  // four numbers of an int, a line end
    };
    Line lines[4];
    int next = 0;

    // Compares percent bit by bit, so that even a NaN finds its own line again. Empty entries
    // carry code -1 and match neither 50 nor 51. The pointer is good until Add reuses the entry.
    const Line* Find(int code, const Oli_Colour& c) const {
        for (const Line& l : lines)
            if (l.code == code && l.colour.r == c.r && l.colour.g == c.g && l.colour.b == c.b &&
                std::memcmp(&l.colour.percent, &c.percent, sizeof c.percent) == 0)
                return &l;
        return nullptr;
    }
    // "code r g b\n" of the colour lightened by its own percentage.
    const Line& Add(int code, const Oli_Colour& c) {
        // A ring of four: the entry written longest ago is replaced. With four colours stored, a
        // fifth takes lines[0] and next becomes 1.
        Line& l = lines[next];
        next = (next + 1) % 4;
        int r, g, b;
        Oli_Lighten_Rgb(c.r, c.g, c.b, c.percent, &r, &g, &b);
        char* o = l.text;
        for (const int v : {code, r, g, b}) {
            if (o != l.text) *o++ = ' ';
            o = std::to_chars(o, l.text + sizeof l.text, v).ptr;
        }
        *o++ = '\n';
        l.code = code;
        l.colour = c;
        l.length = std::size_t(o - l.text);
        return l;
    }
};

// "50 r g b" or "51 r g b" of a colour lightened by its own percentage.
void Write_Colour(int code, const Oli_Colour& c) {
    if (!G.extended_codes_on || !G.out) return;
    // One store for both codes and every output: a line depends on nothing but code, colour and
    // percentage, so it stays valid from one drawing to the next.
    static Recent_Colour_Lines recent;
    const Recent_Colour_Lines::Line* line = recent.Find(code, c);
    if (!line) line = &recent.Add(code, c);
    static_cast<void>(Fast_Write(G.out, line->text, line->length));
}

// Leaves c.percent alone, so a new colour is lightened by the percentage set before it. The values
// are stored even when Write_Colour puts out nothing, so a later call still starts from the right
// colour.
void Store_And_Write(int code, Oli_Colour& c, int r, int g, int b) {
    c.r = r;
    c.g = g;
    c.b = b;
    Write_Colour(code, c);
}

// The title line of the sample sheet as a text block of the print list
// (text style 1; in the older format a table block of one line).
void Write_Sheet_Title(FILE* f, const char* text) {
    if (Oli_Get_Format_Version() > 334) {
        OLI_Set_Text_Style(1);
        OLI_Printf(f, "%s", text);
        OLI_Printf(f, "\n");
        OLI_End_Text(f);
    } else {
        Fprintf_If_Open(f, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n %s\n#END_OF_TEXT\n", text);
        OLI_setYPositionCM(f, 1, -0.6011333f);
    }
}

Oli_Viewer g_viewer = nullptr;

}  // namespace

void Init_Plot_Styles() {
    int row = 0;
    for (const Named_Row& n : kNamedRows) {
        *n.index = row;
        Plot_Style_Table[row][0] = n.r;
        Plot_Style_Table[row][1] = n.g;
        Plot_Style_Table[row][2] = n.b;
        ++row;
    }
    // row goes on from the end of kNamedRows, so a colour added there takes the first unset row
    // with no change here. kNamedRows may have at most Plot_Style_Rows entries.
    for (; row <= kLastSetRow; ++row)
        Plot_Style_Table[row][0] = Plot_Style_Table[row][1] = Plot_Style_Table[row][2] = -1;
    Style_Pattern_A = 34;
    Style_Pattern_B = 43;
    Style_Pattern_C = 26;
    Style_Pattern_D = 59;
    Style_Role_First = 1;
    Style_Role_Second = 0;
}

void Plot_Set_Default_Roles(int first, int second) {
    Style_Role_First = first;
    Style_Role_Second = second;
}

int Plot_Get_Style_Rgb(int row, int* r, int* g, int* b) {
    *r = *g = *b = 0;
    if (!Usable_Row(row)) return 1;
    *r = Plot_Style_Table[row][0];
    *g = Plot_Style_Table[row][1];
    *b = Plot_Style_Table[row][2];
    return 0;
}

void Plot_Set_Style_Color(int row) {
    if (Usable_Row(row))
        Oli_Colour_Rgb(Plot_Style_Table[row][0], Plot_Style_Table[row][1],
                       Plot_Style_Table[row][2]);
}

// Rounds the magnitude and puts the sign back, so x and -x give mirrored pixels. Adding 5/9
// instead of 1/2 rounds up from about 0.444: 2.45 becomes int(3.0056) = 3 and -2.45 becomes -3,
// while 2.44 gives int(2.9956) = 2.
int Round_To_Pixel(double x) {
    if (std::isnan(x)) return Pixel_Out_Of_Range;
    // This must come before the cast, since converting a double beyond the range of int is
    // undefined; infinities end here too.
    if (!(std::fabs(x) < Pixel_Out_Of_Range))
        return x < 0.0 ? -Pixel_Out_Of_Range : Pixel_Out_Of_Range;
    const int v = int(std::fabs(x) + 5.0 / 9.0);
    return x < 0.0 ? -v : v;
}

double Snap_Unit_Value(double x) {
    if (std::fabs(x) < 0.001) return 0.0;
    if (std::fabs(x - 1.0) < 0.001) return 1.0;
    if (std::fabs(x + 1.0) < 0.001) return -1.0;
    return x;
}

int Reset_Page_Fields() {
    std::fill(std::begin(Page_Field_Slots), std::end(Page_Field_Slots), 0);
    Page_Field_Index = -1;
    return 0;
}

// ---- Colours -----------------------------------------------------------------

// HSL lightening after Foley and van Dam (Fishkin's formulation).
void Oli_Lighten_Rgb(int r, int g, int b, double p, int* out_r, int* out_g, int* out_b) {
    // Goes to hue, saturation and lightness, scales the lightness by 1 + p/100 and comes back. Red
    // 255 0 0 by 50 percent: L = 0.5, S = 1, l = 0.75, v = 1, m = 0.5, which gives 255 128 128.
    const double R = r / 255.0, Gr = g / 255.0, B = b / 255.0;
    const double max = std::max({R, Gr, B}), min = std::min({R, Gr, B});
    const double L = (max + min) / 2.0;
    double H = 0.0, S = 0.0;
    // Black has L = 0, and a factor leaves it at 0, so a percentage cannot turn it grey.
    if (L > 0.0) {
        const double d = max - min;
        // Greys keep S = 0. This avoids a division by zero and makes v and m both equal l: 110 110
        // 110 by 50 percent becomes 165 165 165.
        if (d > 0.0) {
            S = max + min <= 1.0 ? d / (max + min) : d / (2.0 - max - min);
            const double rr = (max - R) / d, gg = (max - Gr) / d, bb = (max - B) / d;
            double h;
            // The exact comparisons work because max and min are copies of these very values. h
            // runs from 0 to 6, one unit for each sextant of the colour circle.
            if (R == max)
                h = Gr == min ? 5.0 + bb : 1.0 - gg;
            else if (Gr == max)
                h = B == min ? 1.0 + rr : 3.0 - bb;
            else
                h = R == min ? 3.0 + gg : 5.0 - rr;
            H = h / 6.0;
        }
    }
    const double l = L * (1.0 + p * 0.01);
    const double v = l <= 0.5 ? l * (1.0 + S) : l + S - l * S;
    double c[3] = {0.0, 0.0, 0.0};
    // At p = -100 or below v is 0 or less, and the result stays black.
    if (v > 0.0) {
        const double m = 2.0 * l - v, sv = (v - m) / v, h6 = 6.0 * H;
        int sextant = int(h6);
        const double fract = h6 - sextant;
        const double mid1 = m + v * sv * fract, mid2 = v - v * sv * fract;
        // Hue 6 is the same as hue 0. Red with equal green and blue reaches it as 5 + 1 and would
        // otherwise read past the table.
        if (sextant == 6) sextant = 0;
        const double table[6][3] = {{v, mid1, m}, {mid2, v, m}, {m, v, mid1},
                                    {m, mid2, v}, {mid1, m, v}, {v, m, mid2}};
        std::copy(table[sextant], table[sextant] + 3, c);
    }
    // A light colour lightened further can exceed white (white by 50 % gives
    // 383): the components are limited to the byte range.
    *out_r = Clamp_Byte(std::lround(c[0] * 255.0));
    *out_g = Clamp_Byte(std::lround(c[1] * 255.0));
    *out_b = Clamp_Byte(std::lround(c[2] * 255.0));
}

void Oli_Colour_Rgb(int r, int g, int b) {
    Store_And_Write(50, G.colour, r, g, b);
}

void Oli_Colour_Packed(int packed) {
    int r, g, b;
    Oli_Rgb_Unpack(packed, &r, &g, &b);
    Store_And_Write(50, G.colour, r, g, b);
}

// r, g and b stay as set and just the written line is lightened, so calls do not add up: 50 twice
// gives the same line twice, and 0 brings the plain colour back.
void Oli_Colour_Lighten(double p) {
    G.colour.percent = p;
    Write_Colour(50, G.colour);
}

void Oli_Second_Colour_Rgb(int r, int g, int b) {
    Store_And_Write(51, G.second_colour, r, g, b);
}

void Oli_Second_Colour_Packed(int packed) {
    int r, g, b;
    Oli_Rgb_Unpack(packed, &r, &g, &b);
    Store_And_Write(51, G.second_colour, r, g, b);
}

void Oli_Colour_From_Second(double p) {
    G.second_colour.percent = p;
    G.colour.r = G.second_colour.r;
    G.colour.g = G.second_colour.g;
    G.colour.b = G.second_colour.b;
    Write_Colour(50, G.colour);
}

// The limits keep a component from spilling into its neighbour's byte. 255, 100, 50 gives 255 +
// 25600 + 3276800 = 3302655, or 0x003264FF.
int Oli_Rgb_Pack(int r, int g, int b) {
    return Clamp_Byte(r) + 256 * Clamp_Byte(g) + 65536 * Clamp_Byte(b);
}

// A null target is skipped, so a caller can ask for single components; bits above 23 are ignored.
void Oli_Rgb_Unpack(int packed, int* r, int* g, int* b) {
    if (r) *r = packed & 0xFF;
    if (g) *g = (packed >> 8) & 0xFF;
    if (b) *b = (packed >> 16) & 0xFF;
}

// ---- Patterns ------------------------------------------------------------------

void Oli_Fill_Pattern(int n) {
    // With filling off the line is still written, but with pattern 0, so that an earlier pattern
    // does not stay in force.
    if (G.out) Fast_Line(G.out).Text(" 20  ").Int(G.filling_on ? n : 0).Text("\n").Write();
}

void Oli_Dash_Pattern(unsigned type) {
    // " 38 <count> <lengths> 0": the number of dash and gap lengths in cm
    // and the lengths.
    static constexpr std::string_view kDashes[5] = {
        " 38 0   0\n",         " 38 2 0.1 0.1 0\n",
        " 38 2 0.03 0.05 0\n", " 38 4 0.28 0.05 0.04 0.05 0\n",
        " 38 2 0.01 0.28 0\n",
    };
    // type is unsigned, so a negative argument arrives as a huge value and gives the solid line as
    // well.
    const std::string_view line = kDashes[type < 5 ? type : 0];
    if (G.out) static_cast<void>(Fast_Write(G.out, line.data(), line.size()));
}

void Oli_Code_61() {
    if (G.extended_codes_on) Fprintf_If_Open(G.out, "61\n");
}

void Oli_Code_59() {
    if (G.extended_codes_on) Fprintf_If_Open(G.out, "59\n");
}

void Oli_Code_60() {
    if (G.extended_codes_on) Fprintf_If_Open(G.out, "60\n");
}

void Oli_Pattern_Fill(int pattern, int fill) {
    if (!G.extended_codes_on) return;
    // Remembered even when filling is off and just pattern 0 is written.
    G.pattern_62 = pattern;
    if (!G.filling_on) {
        Fprintf_If_Open(G.out, "20 0\n");
        return;
    }
    Fprintf_If_Open(G.out, "61\n62 %d\n59\n 20  %d\n60\n", pattern, fill);
}

void Oli_Fill_Pattern_Sheet(FILE* f) {
    Write_Sheet_Title(f, "╬bAuswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:"_cp);
    Oli_Grafic_Begin(f, 0.0, 26.0, 15.0, 0.0, 1.0, 1.0, 0.0, nullptr);
    double x = 0.0, y = 0.0;
    // Six boxes of 2.5 by 2.0 to a row: the 65 patterns fill ten rows and five boxes of an
    // eleventh, up to y = 22.
    for (int n = 0; n <= 64; ++n) {
        Oli_Fill_Pattern(n);
        Oli_Rectangle(x, y, x + 2.5, y + 2.0);
        Oli_Rectangle_Outline(x, y, x + 2.5, y + 2.0);
        Oli_Fill_Pattern(0);
        Oli_Rectangle(x + 1.0, y + 0.75, x + 1.5, y + 1.25);
        char number[16];
        Fast_Snprintf(number, sizeof number, "%d", n);
        Oli_Text_Centred(x + 1.25, y + 1.0, number);
        // Multiples of 2.5 are exact in binary, so the sixth box meets 12.5 precisely.
        if (x >= 12.5) {
            x = 0.0;
            y += 2.0;
        } else {
            x += 2.5;
        }
    }
    Fprintf_If_Open(f, " -1\n");
}

void Oli_Set_Viewer(Oli_Viewer viewer) {
    g_viewer = viewer;
}

int Oli_Show_Fill_Patterns() {
    // A fresh private temporary file (never a fixed name that another file
    // or process could take over).
    char path[kMaxPath + 1];
    if (!Make_Temp_Name(path)) return 0;
    FILE* f = std::fopen(path, "w");
    if (!f) return 0;
    // The sheet is a drawing of its own: the caller's drawing state (output,
    // window, bounding box) is kept.
    const Oli_Grafic_State saved = Oli_Grafic;
    Oli_Fill_Pattern_Sheet(f);
    // Put back while f is still open, so that Oli_Grafic does not go on naming a closed file as
    // its output.
    Oli_Grafic = saved;
    // Closing flushes the buffered text; the viewer gets the path and could otherwise find the
    // sheet incomplete.
    std::fclose(f);
    return g_viewer ? g_viewer(Get_Base_Dir(), path) : 1;
}
