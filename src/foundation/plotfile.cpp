#include "foundation/plotfile.h"

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "foundation/numeric.h"
#include "foundation/plane.h"
#include "platform/cp850.h"
#include "platform/fast_printf.h"
#include "platform/printf_format.h"
#include "platform/replacing_output.h"
#include "platform/wrx_stdio.h"

namespace {

Plot_State g_plot;

constexpr int kTitleMax = 255;
constexpr int kColourFillings = 3;  // fillings per colour of the colour header
constexpr int kPensPerColour = 7;
constexpr int kGreyFillings = 8;

int Pen_Count() {
    return kPensPerColour * (g_plot.colour_count + 1);
}
int Colour_Filling_Count() {
    return kColourFillings * (g_plot.colour_count + 1);
}

void Write_Head(std::FILE* f, const char* title, double width, double height) {
    Fast_Fprintf(f, "zyra-Planschau (1.0)A\n%s\n%lf %lf\n0\n\n", title, width, height);
    std::fputs("*TABLES\n", f);
}

void Write_Colour_Pens(std::FILE* f) {
    static const char* const kWidths[kPensPerColour] = {
        "0.180000", "0.200000", "0.350000", "0.500000", "0.750000", "1.000000", "0.020000"};
    // " %d  %s %d\n": the pen's number, its width in mm and its colour.
    Fast_Line line(f);
    for (int c = 0; c <= g_plot.colour_count; ++c)
        for (int w = 0; w < kPensPerColour; ++w)
            line.Text(" ")
                .Int(kPensPerColour * c + w)
                .Text("  ")
                .Text(kWidths[w])
                .Text(" ")
                .Int(c)
                .Text("\n");
    line.Write();
}

// The twelve fonts; the grey header aligns the number and the height in
// columns and names font 11 "1.00".
void Write_Fonts(std::FILE* f, bool grey) {
    struct Font {
        const char* name;
        int column;
        double height;
        double slant;
    };
    static const Font kFonts[12] = {
        {"« 0.18  normal  »"_cp, 0, 1.8, 0.0},  {"« 0.18  kursiv  »"_cp, 0, 1.8, 15.0},
        {"« 0.20  normal  »"_cp, 0, 2.0, 0.0},  {"« 0.20  kursiv  »"_cp, 0, 2.0, 15.0},
        {"« 0.35  normal  »"_cp, 1, 3.5, 0.0},  {"« 0.35  kursiv  »"_cp, 1, 3.5, 15.0},
        {"« 0.50  normal  »"_cp, 0, 5.0, 0.0},  {"« 0.50  kursiv  »"_cp, 0, 5.0, 15.0},
        {"« 0.70  normal  »"_cp, 1, 7.0, 0.0},  {"« 0.70  kursiv  »"_cp, 1, 7.0, 15.0},
        {"« 1.0   normal  »"_cp, 1, 10.0, 0.0}, {"« 1.0   kursiv  »"_cp, 1, 10.0, 15.0},
    };
    std::fputs("-fonts 12\n", f);
    for (int i = 0; i < 12; ++i) {
        const char* name = kFonts[i].name;
        if (grey && i == 11) name = "« 1.00  kursiv  »"_cp;
        Fast_Fprintf(f,
                     grey ? "%3d %s 0 %d %9lf 0.700000 3.000000 %lf 1\n"
                          : " %d %s 0 %d %lf 0.700000 3.000000 %lf 1\n",
                     i, name, kFonts[i].column, kFonts[i].height, kFonts[i].slant);
    }
}

void Write_Coordinates_Layers(std::FILE* f, double x_offset, double y_offset) {
    const double s = g_plot.scale_factor;
    const double m = 100.0 / s;
    std::fputs("-coordinates 1\n", f);
    Checked_Fprintf(f, " 0 «1:%.0lf» %.0lf 0 %lf %lf 0 0.0 0.0 0 0.0 0.0\n"_cp, m, m, x_offset * s,
                    y_offset * s);
    std::fputs("-layers 5\n", f);
    std::fputs(" 0 «Folie 1» 1 1 «Schnitt»\n"_cp, f);
    std::fputs(" 1 «Folie 2» 1 1 «Bewehrung»\n"_cp, f);
    std::fputs(" 2 «Folie 3» 1 1 «Vermaßung»\n"_cp, f);
    std::fputs(" 3 «Folie 4» 1 1 «Schraffur»\n"_cp, f);
    std::fputs(" 4 «Folie 5» 1 1 «Texte»\n"_cp, f);
    std::fputs("*EOT\n\n", f);
}

void Start_Numbers() {
    g_plot.next_entity = 1;
    g_plot.next_point = 1;
}

// Opening steps shared by the three opening calls.
int Open(std::FILE* file, double x1, double y1, double x2, double y2, double scale_factor,
         double angle, const char* title, Plot_Header_Writer header_writer) {
    g_plot.file = file;
    g_plot.scale_factor = scale_factor;
    if (!file) return 1;
    g_plot.filling_count = Colour_Filling_Count();  // the grey head declares fewer
    Start_Numbers();

    double x[4] = {x1, x2, x1, x2};
    double y[4] = {y1, y1, y2, y2};
    Plane_Points_To_Local(x, y, 4, 0.0, 0.0, angle, 1.0);
    const double xmin = x[Index_Of_Extreme(4, x, 0)], xmax = x[Index_Of_Extreme(4, x, 1)];
    const double ymin = y[Index_Of_Extreme(4, y, 0)], ymax = y[Index_Of_Extreme(4, y, 1)];
    // 0 - v rather than -v: an origin at 0 is written as 0, not as -0.
    header_writer(file, title, 0.0 - xmin, 0.0 - ymin, (xmax - xmin) * scale_factor,
                  (ymax - ymin) * scale_factor);

    std::fputs("*ENTITIES\n-setcoorsys 0\n", file);
    Fast_Fprintf(file, "-setlayer %d\n", 0);
    g_plot.pen = g_plot.filling = g_plot.line_type = g_plot.font = 0;
    return 0;
}

int Open_Formatted(std::FILE* file, double x1, double y1, double x2, double y2, double scale_factor,
                   double angle, Plot_Header_Writer header_writer, const char* title_format,
                   std::va_list args) {
    char title[kTitleMax + 1] = "";
    if (title_format) std::vsnprintf(title, sizeof title, title_format, args);
    return Open(file, x1, y1, x2, y2, scale_factor, angle, title, header_writer);
}

int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : v > hi ? hi : v;
}

// Hands out the next entity and point numbers.
void Write_Edge(std::FILE* f, double x, double y, int next_point, Plot_Edge form, bool last,
                double radius) {
    const int e = g_plot.next_entity++, p = g_plot.next_point++;
    switch (form) {
        case Plot_Edge::Polygon:
            Fast_Fprintf(f, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 1 0.0 )\n", e, p, x, y, next_point,
                         g_plot.pen);
            break;
        case Plot_Edge::Rectangle:
            if (last) {
                Fast_Fprintf(f, " 0 ( @%d ( @%d %.4f %.4f ) #%d %d 0 0 0.0 )\n", e, p, x, y,
                             next_point, g_plot.pen);
                break;
            }
            [[fallthrough]];
        case Plot_Edge::Outline:
            Fast_Fprintf(f, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 0.0 )\n", e, p, x, y, next_point,
                         g_plot.pen);
            break;
        case Plot_Edge::Arc:
            Fast_Fprintf(f, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n", e, p, x, y, next_point,
                         g_plot.pen, radius);
            break;
    }
}

bool Area_Possible() {
    return g_plot.file && g_plot.filling >= 0;
}

}  // namespace

// ---- Opening and closing ---------------------------------------------------

int Plot_Open_Colour(std::FILE* file, double x1, double y1, double x2, double y2,
                     double scale_factor, double angle, const char* title_format, ...) {
    std::va_list args;
    va_start(args, title_format);
    const int r = Open_Formatted(file, x1, y1, x2, y2, scale_factor, angle,
                                 Plot_Write_Header_Colour, title_format, args);
    va_end(args);
    return r;
}

int Plot_Open_Grey(std::FILE* file, double x1, double y1, double x2, double y2, double scale_factor,
                   double angle, const char* title_format, ...) {
    std::va_list args;
    va_start(args, title_format);
    const int r = Open_Formatted(file, x1, y1, x2, y2, scale_factor, angle, Plot_Write_Header_Grey,
                                 title_format, args);
    va_end(args);
    return r;
}

int Plot_Open_Plain(std::FILE* file, double x1, double y1, double x2, double y2,
                    double scale_factor, double angle, const char* title,
                    Plot_Header_Writer header_writer) {
    char text[kTitleMax + 1] = "";
    if (title) std::snprintf(text, sizeof text, "%s", title);
    return Open(file, x1, y1, x2, y2, scale_factor, angle, text,
                header_writer ? header_writer : Plot_Write_Header_Colour);
}

void Plot_Write_Header_Colour(std::FILE* f, const char* title, double x_offset, double y_offset,
                              double width, double height) {
    Start_Numbers();
    if (!f) return;
    Write_Head(f, title ? title : "", width, height);

    const int n = g_plot.colour_count;
    Fast_Fprintf(f,
                 "-colors %d\n 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n"
                 " 5  255 255 0\n",
                 n);
    // "%d  %d %d %d\n": the greys of the colours beyond the five.
    Fast_Line greys(f);
    for (int i = 6; i <= n; ++i) {
        const int grey = 20 * (i - 5);
        greys.Int(i).Text("  ").Int(grey).Text(" ").Int(grey).Text(" ").Int(grey).Text("\n");
    }
    greys.Write();

    Fast_Fprintf(f, "-pens %d\n", Pen_Count());
    Write_Colour_Pens(f);
    std::fputs("-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n 3 1 0 1.0 2.0\n", f);
    Write_Fonts(f, false);

    Fast_Fprintf(f, "-fillings %d\n", Colour_Filling_Count());
    // Per colour: the hatch at -45 degrees, the cross hatch and the solid
    // filling, as " %d -45.000000 1   0 1.000000 %d 0\n",
    // " %d 45.000000 2   0 1.000000 %d 0    1 1.000000 %d 1 \n" and
    // " %d 0.000000 1   0 0.010000 %d 0\n".
    Fast_Line fillings(f);
    for (int c = 0; c <= n; ++c) {
        const int hatch_pen = kPensPerColour * c + 6;
        fillings.Text(" ").Int(3 * c).Text(" -45.000000 1   0 1.000000 ").Int(hatch_pen);
        fillings.Text(" 0\n ").Int(3 * c + 1).Text(" 45.000000 2   0 1.000000 ").Int(hatch_pen);
        fillings.Text(" 0    1 1.000000 ").Int(hatch_pen).Text(" 1 \n ").Int(3 * c + 2);
        fillings.Text(" 0.000000 1   0 0.010000 ").Int(kPensPerColour * c).Text(" 0\n");
    }
    fillings.Write();
    Write_Coordinates_Layers(f, x_offset, y_offset);
}

void Plot_Write_Header_Grey(std::FILE* f, const char* title, double x_offset, double y_offset,
                            double width, double height) {
    Start_Numbers();
    if (!f) return;
    Write_Head(f, title ? title : "", width, height);

    std::fputs(
        "-colors 5\n 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n 4  198 198 198\n"
        " 5  230 230 230\n",
        f);
    Fast_Fprintf(f, "-pens %d\n", Pen_Count() + 1);
    Write_Colour_Pens(f);
    Fast_Fprintf(f, " %d  0.0001 %d\n\n", Pen_Count(), 5);
    std::fputs(
        "-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n2 2 0 3.0 1.0 0.5 1.0\n3 1 0 1.0 2.0\n"
        "4 1 0 0.1 20.0\n",
        f);
    Write_Fonts(f, true);

    // Fillings beyond the declared ones would name patterns the file lacks.
    g_plot.filling_count = kGreyFillings;
    Fast_Fprintf(f, "-fillings %d\n", kGreyFillings);
    for (int j = 0; j <= 5; ++j)
        Fast_Fprintf(f, " %d 00.0 1 0 0.20000 %d 0\n", j, kPensPerColour * j + 2);
    Fast_Fprintf(f, " %d 0.000000 1   0 1.000000 1 0\n", 6);
    Fast_Fprintf(f, " %d 0.000000 1   0 10000.000000 1 4\n", 7);
    Write_Coordinates_Layers(f, x_offset, y_offset);
}

int Plot_Close() {
    if (!g_plot.file) return 0;
    std::fputs("*EOI\n\n", g_plot.file);
    // Every write error since the plot was opened counts, not only the last
    // flush's: a plot file cut by a full disk is no plot file.
    const int r = Replacing_Commit(g_plot.file);
    g_plot.file = nullptr;
    g_plot.filling_count = Colour_Filling_Count();
    return r;
}

// ---- Style -----------------------------------------------------------------

int Plot_Set_Pen(int pen) {
    return g_plot.pen = Clamp(pen, 0, Pen_Count() - 1);
}

int Plot_Set_Filling(int filling) {
    return g_plot.filling = filling < 0 ? -1 : Clamp(filling, 0, g_plot.filling_count - 1);
}

int Plot_Set_Linetype(int line_type) {
    return g_plot.line_type = Clamp(line_type, 0, 3);
}

int Plot_Set_Font(int font) {
    return g_plot.font = Clamp(font, 0, 11);
}

int Plot_Set_Layer(int layer) {
    layer = Clamp(layer, 0, 4);
    if (g_plot.file) Fast_Fprintf(g_plot.file, "-setlayer %d\n", layer);
    return layer;
}

Plot_Style Plot_Get_Style() {
    return {g_plot.pen, g_plot.filling, g_plot.line_type, g_plot.font};
}

void Plot_Restore_Style(const Plot_Style& style) {
    Plot_Set_Pen(style.pen);
    Plot_Set_Filling(style.filling);
    Plot_Set_Linetype(style.line_type);
    Plot_Set_Font(style.font);
}

bool Plot_Is_Open() {
    return g_plot.file != nullptr;
}

const Plot_State& Plot_Current_State() {
    return g_plot;
}

// ---- Entities --------------------------------------------------------------

std::FILE* Plot_Suspend() {
    std::FILE* f = g_plot.file;
    g_plot.file = nullptr;
    return f;
}

void Plot_Resume(std::FILE* file) {
    g_plot.file = file;
}

namespace {

// "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n-point @%d %lf %lf\n" in
// the full form (a number without a short text).
void Write_Line_In_Full(std::FILE* f, int e, int p, double x1, double y1, double x2, double y2) {
    Fast_Line(f)
        .Text("-line @")
        .Int(e)
        .Text(" ( @")
        .Int(p)
        .Text(" ")
        .Fixed(x1)
        .Text(" ")
        .Fixed(y1)
        .Text(" ) #")
        .Int(p + 1)
        .Text(" ")
        .Int(g_plot.pen)
        .Text(" ")
        .Int(g_plot.line_type)
        .Text(" 1 0.0\n-point @")
        .Int(p + 1)
        .Text(" ")
        .Fixed(x2)
        .Text(" ")
        .Fixed(y2)
        .Text("\n")
        .Write();
}

// " %d %d 1 0.0\n-point @" of the pen and the line type: the middle of
// every line.
struct Chain_Style {
    char text[48] = " ";
    std::size_t length = 0;

    void Build(int pen, int line_type) {
        char* at = std::to_chars(text + 1, text + 16, pen).ptr;
        *at++ = ' ';
        at = std::to_chars(at, at + 16, line_type).ptr;
        constexpr std::string_view kTail = " 1 0.0\n-point @";
        at = std::copy(kTail.begin(), kTail.end(), at);
        length = std::size_t(at - text);
    }
};

// The style of the pen and line type set now, built again only after
// either changed.
const Chain_Style& Current_Style() {
    struct Kept {
        int pen = 0, line_type = 0;
        Chain_Style style;
    };
    static constinit Kept kept;
    if (kept.style.length == 0 || kept.pen != g_plot.pen || kept.line_type != g_plot.line_type) {
        kept.pen = g_plot.pen;
        kept.line_type = g_plot.line_type;
        kept.style.Build(kept.pen, kept.line_type);
    }
    return kept.style;
}

// " x y" of a point with short texts at o (room for both); null where a
// number has none.
char* Put_Short_Point(char* o, double x, double y) {
    *o++ = ' ';
    if (!(o = Fast_Put_Short_Fixed(o, x))) return nullptr;
    *o++ = ' ';
    return Fast_Put_Short_Fixed(o, y);
}

}  // namespace

void Plot_Write_Line(double x1, double y1, double x2, double y2) {
    std::FILE* f = g_plot.file;
    if (!f) return;
    const int e = g_plot.next_entity++;
    const int p = g_plot.next_point;
    g_plot.next_point += 2;
    // The plot file's most frequent lines, built in place and handed to
    // the file in one write.
    constexpr std::size_t kNumber = Fast_Int_Room, kFixed = Fast_Fixed_Room;
    char line[7 + 4 * kNumber + 4 * (1 + kFixed) + 4 + sizeof(Chain_Style::text) + 1];
    char* o = line;
    std::memcpy(o, "-line @", 7);
    o = Fast_Put_Int(o + 7, e);
    std::memcpy(o, " ( @", 4);
    o = Fast_Put_Int(o + 4, p);
    if (!(o = Put_Short_Point(o, x1, y1))) return Write_Line_In_Full(f, e, p, x1, y1, x2, y2);
    char end_point[kNumber];
    const auto q = std::size_t(Fast_Put_Int(end_point, p + 1) - end_point);
    const Chain_Style& style = Current_Style();
    std::memcpy(o, " ) #", 4);
    o = Fast_Put_Block(o + 4, end_point, q);
    o = Fast_Put_Block(o, style.text, style.length);
    o = Fast_Put_Block(o, end_point, q);
    if (!(o = Put_Short_Point(o, x2, y2))) return Write_Line_In_Full(f, e, p, x1, y1, x2, y2);
    *o++ = '\n';
    static_cast<void>(Fast_Write(f, line, std::size_t(o - line)));
}

namespace {

// A text of at most N bytes at the start of its buffer of N bytes, at o
// (which has the room of the buffer) as one block.
template <std::size_t N>
char* Put_Block(char* o, const char (&block)[N], std::size_t length) {
    return Fast_Put_Block(o, block, length);
}

// The decimal text of a non-negative number, stepped on in place: the
// entity and point numbers of a chain's lines, one more and two more for
// each line.
class Counter_Text {
  public:
    explicit Counter_Text(int v) : length_(std::size_t(Fast_Put_Int(text_, v) - text_)) {}
    void Step(int k) {  // k from 1 to 9
        std::size_t i = length_ - 1;
        int d = text_[i] - '0' + k;
        while (d >= 10) {
            text_[i] = char('0' + d - 10);
            if (i == 0) {
                std::memmove(text_ + 1, text_, length_++);
                text_[0] = '1';
                return;
            }
            d = text_[--i] - '0' + 1;
        }
        text_[i] = char('0' + d);
    }
    // The text at o (room for Fast_Int_Room bytes) and its end.
    char* Put(char* o) const {
        std::memcpy(o, text_, sizeof text_);
        return o + length_;
    }

  private:
    static_assert(Fast_Int_Room >= 16);
    char text_[16] = {};
    std::size_t length_;
};

// The texts of the x and of the y values of the chains written last (an
// arc has up to 33 points; a longer chain is written in the full form).
constexpr int kColumnMost = 34;
using Columns = Fast_Column_Texts<kColumnMost, 4>;
// On the heap (its first pages are populated at the start), not in the
// program's zero pages, which a read first and a write after fault twice.
Columns& Kept_Columns() {
    static Columns* const columns = new Columns;
    return *columns;
}

// The lines of a chain whose points all have short texts, built in place
// and handed to the file a few kilobytes at a time; the entity and point
// numbers stepped on as texts (the numbers not negative).
void Write_Short_Chain(std::FILE* f, int n, const Columns::Column& xs, const Columns::Column& ys,
                       const Chain_Style& style) {
    constexpr std::size_t kNumber = Fast_Int_Room;  // an int's digits and sign, with room
    constexpr std::size_t kPoint = 2 + 2 * Fast_Fixed_Room;
    constexpr std::size_t kLine =
        7 + kNumber + 4 + kNumber + kPoint + 4 + kNumber + sizeof style.text + kNumber + kPoint + 1;
    Counter_Text entity(g_plot.next_entity), start(g_plot.next_point), end(g_plot.next_point + 1);
    g_plot.next_entity += n - 1;
    g_plot.next_point += 2 * (n - 1);
    char buffer[4096];
    char* o = buffer;
    for (int i = 0; i + 1 < n; ++i) {
        if (std::size_t(buffer + sizeof buffer - o) < kLine) {
            static_cast<void>(Fast_Write(f, buffer, std::size_t(o - buffer)));
            o = buffer;
        }
        std::memcpy(o, "-line @", 7);
        o = entity.Put(o + 7);
        std::memcpy(o, " ( @", 4);
        o = start.Put(o + 4);
        o = Columns::Put_Point(o, xs, ys, i);
        std::memcpy(o, " ) #", 4);
        o = end.Put(o + 4);
        o = Put_Block(o, style.text, style.length);
        o = end.Put(o);
        o = Columns::Put_Point(o, xs, ys, i + 1);
        *o++ = '\n';
        entity.Step(1);
        start.Step(2);
        end.Step(2);
    }
    static_cast<void>(Fast_Write(f, buffer, std::size_t(o - buffer)));
}

// The lines of a chain in the full form (a number without a short text).
void Write_Full_Chain(std::FILE* f, int n, const double* x, const double* y,
                      const Chain_Style& style) {
    const std::string_view pen_and_type(style.text, style.length);
    Fast_Line line(f);
    for (int i = 0; i + 1 < n; ++i) {
        const int e = g_plot.next_entity++;
        const int p = g_plot.next_point;
        g_plot.next_point += 2;
        line.Text("-line @")
            .Int(e)
            .Text(" ( @")
            .Int(p)
            .Text(" ")
            .Fixed(x[i])
            .Text(" ")
            .Fixed(y[i])
            .Text(" ) #")
            .Int(p + 1)
            .Text(pen_and_type)
            .Int(p + 1)
            .Text(" ")
            .Fixed(x[i + 1])
            .Text(" ")
            .Fixed(y[i + 1])
            .Text("\n");
    }
    line.Write();
}

}  // namespace

void Plot_Write_Line_Chain(int n, const double* x, const double* y) {
    std::FILE* f = g_plot.file;
    if (!f || n < 2) return;
    // The pen and line type of every line once, the lines in one buffer:
    // the round shapes of a drawing are chains of up to 32 lines.  The
    // texts of the x and of the y values taken as columns (see Columns),
    // each point's for the line it ends and the line it starts.
    const Chain_Style& style = Current_Style();
    const Columns::Column* xs = n <= kColumnMost ? Kept_Columns().Texts(x, n) : nullptr;
    const Columns::Column* ys = xs ? Kept_Columns().Texts(y, n) : nullptr;
    if (ys && g_plot.next_entity >= 0 && g_plot.next_point >= 0)
        Write_Short_Chain(f, n, *xs, *ys, style);
    else
        Write_Full_Chain(f, n, x, y, style);
}

int Plot_Area_Begin(int holes, int outer_edges) {
    if (!Area_Possible()) return 1;
    Fast_Fprintf(g_plot.file, "-area / %d %d\n %d", holes, g_plot.filling, outer_edges);
    return 0;
}

void Plot_Area_Hole(int edges) {
    if (g_plot.file) Fast_Fprintf(g_plot.file, " %d", edges);
}

void Plot_Area_Contour(int n, const double x[], const double y[], Plot_Edge form, double radius) {
    std::FILE* f = g_plot.file;
    if (!f || n < 1) return;
    const int first = g_plot.next_point;
    for (int i = 0; i < n; ++i) {
        const bool last = i == n - 1;
        Write_Edge(f, x[i], y[i], last ? first : g_plot.next_point + 1, form, last, radius);
    }
}

void Plot_Area_Circle_Contour(double cx, double cy, double r) {
    const double x[2] = {cx, cx};
    const double y[2] = {cy + r, cy - r};
    Plot_Area_Contour(2, x, y, Plot_Edge::Arc, r);
}

void Plot_Write_Circle_Area(double cx, double cy, double r, double r_inner) {
    if (!Area_Possible()) return;
    const bool ring = r_inner > 0.0;
    Plot_Open_Group();
    if (ring) {
        Fast_Fprintf(g_plot.file, "-area / 1 %d\n", g_plot.filling);
        Plot_Area_Hole(2);
    } else {
        Plot_Area_Begin(0, 2);
    }
    Plot_Area_Circle_Contour(cx, cy, r);
    if (ring) {
        Plot_Area_Hole(2);
        Plot_Area_Circle_Contour(cx, cy, r_inner);
    }
    Plot_Close_Group();
}

namespace {

// "-text / 1 %d %d 2 1 %d %lf %lf <angle> 1.2 0. 0.\n    «%s»\n": the
// text's length with its end, the font, the alignment, the position, the
// angle and the text, in one write; Head up to the angle, Tail after it.
void Text_Entity_Head(Fast_Line& line, std::string_view text, int alignment, double x, double y) {
    line.Text("-text / 1 ")
        .Int(static_cast<long long>(text.size()) + 1)
        .Text(" ")
        .Int(g_plot.font)
        .Text(" 2 1 ")
        .Int(alignment)
        .Text(" ")
        .Fixed(x)
        .Text(" ")
        .Fixed(y)
        .Text(" ");
}

void Text_Entity_Tail(Fast_Line& line, std::string_view text) {
    line.Text(" 1.2 0. 0.\n    «"_cpv).Text(text).Text("»\n"_cpv).Write();
}

}  // namespace

void Plot_Write_Text(const char* text, int alignment, double x, double y, double angle_degrees) {
    std::FILE* f = g_plot.file;
    if (!f) return;
    const std::string_view t = text ? text : "";
    Fast_Line line(f);
    Text_Entity_Head(line, t, alignment, x, y);
    line.Fixed(angle_degrees);
    Text_Entity_Tail(line, t);
}

void Plot_Write_Text_Fixed(const char* text, int alignment, double x, double y,
                           Plot_Text_Direction direction) {
    std::FILE* f = g_plot.file;
    if (!f) return;
    const std::string_view t = text ? text : "";
    Fast_Line line(f);
    Text_Entity_Head(line, t, alignment, x, y);
    line.Text(direction == Plot_Text_Direction::Vertical ? "90." : "0.");
    Text_Entity_Tail(line, t);
}

void Plot_Open_Group() {
    if (g_plot.file) std::fputs("-opengroup\n", g_plot.file);
}

void Plot_Close_Group() {
    if (g_plot.file) std::fputs("-closegroup\n", g_plot.file);
}
