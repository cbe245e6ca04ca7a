#include "printlist/oli_shapes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/constants.h"
#include "foundation/numeric.h"
#include "foundation/plane.h"
#include "foundation/plotfile.h"
#include "foundation/ubase.h"
#include "platform/cp850.h"
#include "platform/fast_printf.h"
#include "printlist/oli_colours.h"
#include "printlist/oli_graphic.h"

namespace {

Oli_Grafic_State& G = Oli_Grafic;

constexpr double kStep = kPi / 16.0;  // angular step of round polygons

const char* Text_Or_Empty(const char* text) {
    return text ? text : "";
}

// " x y" of one point on paper (" %lf %lf").
void Put_Point(Fast_Line& line, double x, double y) {
    line.Text(" ").Fixed(x * G.scale_x).Text(" ").Fixed(y * G.scale_y);
}

// head, the four numbers as " %lf" each and a line end: the " 1" line of
// a segment and the " 24" line of a rectangle, the print list's most
// frequent lines.
void Write_Four_In_Full(std::string_view head, double a, double b, double c, double d) {
    Fast_Line(G.out)
        .Text(head)
        .Fixed(a)
        .Text(" ")
        .Fixed(b)
        .Text(" ")
        .Fixed(c)
        .Text(" ")
        .Fixed(d)
        .Text("\n")
        .Write();
}

// Write_Four of numbers with short texts built in place and handed to the
// file in one write (a number without one: the full form).
void Write_Four(std::string_view head, double a, double b, double c, double d) {
    if (!G.out) return;
    constexpr std::size_t kHead = 8;
    char line[kHead + 4 * (Fast_Fixed_Room + 1)];
    if (head.size() > kHead) return Write_Four_In_Full(head, a, b, c, d);
    Fast_Copy(line, head.data(), head.size());
    char* o = line + head.size();
    if (!(o = Fast_Put_Short_Fixed(o, a))) return Write_Four_In_Full(head, a, b, c, d);
    *o = ' ';
    if (!(o = Fast_Put_Short_Fixed(o + 1, b))) return Write_Four_In_Full(head, a, b, c, d);
    *o = ' ';
    if (!(o = Fast_Put_Short_Fixed(o + 1, c))) return Write_Four_In_Full(head, a, b, c, d);
    *o = ' ';
    if (!(o = Fast_Put_Short_Fixed(o + 1, d))) return Write_Four_In_Full(head, a, b, c, d);
    *o++ = '\n';
    static_cast<void>(Fast_Write(G.out, line, std::size_t(o - line)));
}

// The polygon written last in short texts, kept for the outline drawn
// round it next (a filled shape and its edges): the numbers of its points
// as written (its x values, then its y values), its line and where in the
// line each point's " x y" starts (the line readable kSliceRoom bytes
// beyond the last point).
constexpr int kPolygonMost = 64;
constexpr std::size_t kSliceRoom = 64;
struct Kept_Polygon {
    int n = 0;  // none kept
    double values[2 * kPolygonMost];
    std::uint32_t at[kPolygonMost + 1];
    char line[8 + Fast_Int_Room + kPolygonMost * (2 + 2 * Fast_Fixed_Room) + kSliceRoom];
};

// The texts of the x and of the y values of the chains and circles
// written last (a circle has 32 points, an arc up to 33; a longer chain
// is written in the full form).
constexpr int kColumnMost = 34;
using Columns = Fast_Column_Texts<kColumnMost, 4>;

// The column texts and the polygon kept, in one block on the heap (its
// first pages are populated at the start), not in the program's zero
// pages, which a read first and a write after fault twice.
struct Kept_Shape_Texts {
    Columns columns;
    Kept_Polygon polygon;
};

Kept_Shape_Texts& Kept_Columns() {
    static Kept_Shape_Texts* const columns = new Kept_Shape_Texts;
    return *columns;
}

Columns& Column_Texts() {
    return Kept_Columns().columns;
}

Kept_Polygon& Last_Polygon() {
    return Kept_Columns().polygon;
}

// " 18 n", the turned points and " \n" of a polygon of up to 64 points
// whose numbers have short texts, built in place and kept (Kept_Polygon);
// false for any other.
bool Write_Short_Polygon_Line(int n, const double* xs, const double* ys) {
    if (n > kPolygonMost) return false;
    Kept_Polygon& p = Last_Polygon();
    p.n = 0;
    char* const line = p.line;
    std::memcpy(line, " 18 ", 4);
    char* o = Fast_Put_Int(line + 4, n);
    const double sx = G.scale_x, sy = G.scale_y;
    for (int i = 0; i < n; ++i) {
        const double x = xs[i] * sx, y = ys[i] * sy;
        p.values[i] = x;
        p.values[n + i] = y;
        p.at[i] = std::uint32_t(o - line);
        *o++ = ' ';
        if (!(o = Fast_Put_Short_Fixed(o, x))) return false;
        *o++ = ' ';
        if (!(o = Fast_Put_Short_Fixed(o, y))) return false;
    }
    p.at[n] = std::uint32_t(o - line);
    std::memcpy(o, " \n", 2);
    static_cast<void>(Fast_Write(G.out, line, std::size_t(o + 2 - line)));
    p.n = n;
    return true;
}

// " 18 n", the turned points and " \n".
void Write_Polygon_Line(int n, const double* xs, const double* ys) {
    if (G.out && Write_Short_Polygon_Line(n, xs, ys)) return;
    Fast_Line line(G.out);
    line.Text(" 18 ").Int(n);
    for (int i = 0; i < n; ++i) Put_Point(line, xs[i], ys[i]);
    line.Text(" \n").Write();
}

// Grows the bounding box by the smallest and largest x and y of the points.
void Grow_By_Extremes(int n, const double* xs, const double* ys) {
    Oli_Grow_Bounding_Box(xs[Index_Of_Extreme(n, xs, 0)], ys[Index_Of_Extreme(n, ys, 0)]);
    Oli_Grow_Bounding_Box(xs[Index_Of_Extreme(n, xs, 1)], ys[Index_Of_Extreme(n, ys, 1)]);
}

// Grows the bounding box by every point in turn (Oli_Grow_Bounding_Box of
// each), the box in locals for the loop and stored once.
void Grow_By_Points(int n, const double* xs, const double* ys) {
    double min_x = G.bbox_min_x, min_y = G.bbox_min_y, max_x = G.bbox_max_x, max_y = G.bbox_max_y;
    for (int i = 0; i < n; ++i) {
        min_x = std::min(min_x, xs[i]);
        min_y = std::min(min_y, ys[i]);
        max_x = std::max(max_x, xs[i]);
        max_y = std::max(max_y, ys[i]);
    }
    G.bbox_min_x = min_x, G.bbox_min_y = min_y, G.bbox_max_x = max_x, G.bbox_max_y = max_y;
}

// One contour of a plot area with its y values mirrored as the window asks.
void Plot_Contour(int n, const double* xs, const double* ys, Plot_Edge form, double radius = 0.0) {
    if (!Plot_Is_Open() || n < 1) return;
    std::vector<double> plot_y(ys, ys + n);
    for (double& y : plot_y) y = Oli_Plot_Y(y);
    Plot_Area_Contour(n, xs, plot_y.data(), form, radius);
}

// The two arc edges of a circle about a turned, unmirrored centre.
void Plot_Circle_Contour(double cx, double cy, double r) {
    if (!Plot_Is_Open()) return;
    const double my = Oli_Plot_Y(cy);
    const double xs[2] = {cx, cx};
    const double ys[2] = {my + r, my - r};
    Plot_Area_Contour(2, xs, ys, Plot_Edge::Arc, r);
}

// ---- Texts ------------------------------------------------------------------

double Text_Angle_Degrees() {
    return (G.rotation + G.text_angle) / kRadians_Per_Degree;
}

void Write_Angle_Line() {
    if (G.out)
        Fast_Line(G.out)
            .Text(" 14 ")
            .Fixed((G.text_angle - G.rotation) / kRadians_Per_Degree)
            .Text(" 0\n")
            .Write();
}

// head, the position on paper and the text in guillemets: what
// head "%lf %lf «%s»\n" writes (the codes 2 and 3).
void Write_Text_Line(std::string_view head, double x, double y, const char* text) {
    if (G.out)
        Fast_Line(G.out)
            .Text(head)
            .Fixed(x * G.scale_x)
            .Text(" ")
            .Fixed(y * G.scale_y)
            .Text(" «"_cpv)
            .Text(text)
            .Text("»\n"_cpv)
            .Write();
}

// head, the position on paper twice, the alignment code and the text:
// what head "%lf %lf %lf %lf %d «%s»\n" writes (the codes 9 and 10).
void Write_Aligned_Text_Line(std::string_view head, double x, double y, int code,
                             const char* text) {
    if (!G.out) return;
    const double px = x * G.scale_x, py = y * G.scale_y;
    Fast_Line(G.out)
        .Text(head)
        .Fixed(px)
        .Text(" ")
        .Fixed(py)
        .Text(" ")
        .Fixed(px)
        .Text(" ")
        .Fixed(py)
        .Text(" ")
        .Int(code)
        .Text(" «"_cpv)
        .Text(text)
        .Text("»\n"_cpv)
        .Write();
}

// Code 10 at the turned position with the text angle.
void Rotated_Text(double x, double y, const char* text, Oli_Alignment alignment) {
    text = Text_Or_Empty(text);
    Oli_Turn_Point(&x, &y);
    Write_Angle_Line();
    Write_Aligned_Text_Line(" 10 ", x, y, alignment.code, text);
    Plot_Write_Text(text, alignment.plot, x, Oli_Plot_Y(y), Text_Angle_Degrees());
}

// Code 9 at the position as given.
void Aligned_Text(double x, double y, const char* text, int code) {
    Write_Aligned_Text_Line(" 9 ", x, y, code, Text_Or_Empty(text));
}

void Aligned_Text_Fixed(double x, double y, const char* text, Oli_Alignment alignment,
                        Plot_Text_Direction direction) {
    Aligned_Text(x, y, text, alignment.code);
    Plot_Write_Text_Fixed(Text_Or_Empty(text), alignment.plot, x, Oli_Plot_Y(y), direction);
}

// ---- Rectangles -------------------------------------------------------------

struct Box {
    double x1, y1, x2, y2;
};

// Grows the bounding box, turns the corners, orders them in the window's
// directions and writes the " 24" line.
Box Write_Rectangle(double x1, double y1, double x2, double y2) {
    Oli_Grow_Bounding_Box(x1, y1);
    Oli_Grow_Bounding_Box(x2, y2);
    Oli_Turn_Point(&x1, &y1);
    Oli_Turn_Point(&x2, &y2);
    if ((x1 > x2 && G.x_direction == 1) || (x1 < x2 && G.x_direction == 3)) std::swap(x1, x2);
    if ((y1 > y2 && G.y_mode == 0) || (y1 < y2 && G.y_mode == 2)) std::swap(y1, y2);
    Write_Four(" 24  ", x1 * G.scale_x, y2 * G.scale_y, x2 * G.scale_x, y1 * G.scale_y);
    return {x1, y1, x2, y2};
}

void Plot_Box(const Box& b, Plot_Edge form) {
    const double xs[4] = {b.x1, b.x1, b.x2, b.x2};
    const double ys[4] = {b.y1, b.y2, b.y2, b.y1};
    Plot_Contour(4, xs, ys, form);
}

// ---- Round shapes -----------------------------------------------------------

struct Arc_Range {
    double s, e;
};

// Start in [0, 2 pi) for a negative start, end beyond the start.
Arc_Range Normalise_Arc(double start, double sweep) {
    double s = start * kRadians_Per_Degree, e = (start + sweep) * kRadians_Per_Degree;
    if (s < 0.0) {
        double before;
        do {
            before = s;
            s += kTwoPi;
        } while (before < -kTwoPi);
    }
    while (s > e) e += kTwoPi;
    return {s, e};
}

// Calls chord(a, b) for the chords of an arc: through the multiples of the
// step (the angle accumulated step by step) inside (s, e], then on to e.
template <typename Chord>
void Arc_Chords(double start, double sweep, Chord chord) {
    const double step = sweep <= 180.0 ? kPi / 32.0 : kStep;
    const Arc_Range a = Normalise_Arc(start, sweep);
    double previous = a.s;
    for (double t = 0.0;; t += step) {
        if (t > a.s && t <= a.e) {
            chord(previous, t);
            previous = t;
        }
        if (Round_To_Decimals(t - a.e, 5) >= 0.0 || t + step >= 2.0 * kTwoPi) break;
    }
    chord(previous, a.e);
}

// cos and sin of the angle at an end of a chord.
struct Arc_End {
    double angle, cos, sin;
    explicit Arc_End(double a) : angle(a), cos(std::cos(a)), sin(std::sin(a)) {}
};

// Arc_Chords with the ends' cos and sin: the end of one chord is the start
// of the next and is not computed again.
template <typename Chord>
void Arc_Chord_Ends(double start, double sweep, Chord chord) {
    std::optional<Arc_End> last;
    Arc_Chords(start, sweep, [&](double a, double b) {
        const Arc_End first =
            last && std::bit_cast<std::uint64_t>(last->angle) == std::bit_cast<std::uint64_t>(a)
                ? *last
                : Arc_End(a);
        last.emplace(b);
        chord(first, *last);
    });
}

// The chord ends of the arc drawn last, kept for the next arc of the same
// start and sweep (the dots of a dimension chain are full circles all).
const std::vector<Arc_End>& Arc_Ends_Of(double start, double sweep) {
    struct Kept {
        std::uint64_t start = 0, sweep = 0;
        bool valid = false;
        std::vector<Arc_End> ends;
    };
    static Kept kept;
    const auto s = std::bit_cast<std::uint64_t>(start), w = std::bit_cast<std::uint64_t>(sweep);
    if (!kept.valid || kept.start != s || kept.sweep != w) {
        kept.ends.clear();
        Arc_Chord_Ends(start, sweep, [&](const Arc_End& a, const Arc_End& b) {
            if (kept.ends.empty()) kept.ends.push_back(a);
            kept.ends.push_back(b);
        });
        kept.start = s;
        kept.sweep = w;
        kept.valid = true;
    }
    return kept.ends;
}

// n numbers on the stack where they fit (the chains of a drawing: up to 65
// points), else on the heap.
class Numbers {
  public:
    explicit Numbers(std::size_t n) : data_(n <= kSmall ? small_ : (big_.resize(n), big_.data())) {}
    Numbers(const Numbers&) = delete;
    Numbers& operator=(const Numbers&) = delete;
    double* data() { return data_; }
    double& operator[](std::size_t i) { return data_[i]; }

  private:
    static constexpr std::size_t kSmall = 80;
    double small_[kSmall];
    std::vector<double> big_;
    double* data_;
};

// The text written last from a list of numbers (the x values of the
// points as written, then their y values), kept with the numbers' bits: a
// dimension chain draws the dot at the point that two of its dimension
// lines share twice, the same numbers to the same text, which is then
// written again as it is.
struct Kept_Text {
    std::vector<double> values;
    std::vector<char> text;
    std::size_t length = 0;  // none kept

    bool Holds(const std::vector<double>& v) const {
        return length > 0 && v.size() == values.size() &&
               std::memcmp(v.data(), values.data(), v.size() * sizeof(double)) == 0;
    }
    void Write() const { static_cast<void>(Fast_Write(G.out, text.data(), length)); }
};

constexpr std::size_t kPointRoom = 2 + 2 * Fast_Fixed_Room;

// The " 1" lines of a chain of turned points in the full form.
void Write_Chain_Lines_In_Full(int n, const double* tx, const double* ty) {
    Fast_Line line(G.out);
    for (int i = 0; i + 1 < n; ++i) {
        line.Text(" 1  ").Fixed(tx[i] * G.scale_x).Text(" ").Fixed(ty[i] * G.scale_y);
        Put_Point(line, tx[i + 1], ty[i + 1]);
        line.Text("\n");
    }
    line.Write();
}

// The texts of the points of a shape, " x y" each, one after the other:
// point i from at[i] to at[i + 1] of text, which is readable kSliceRoom
// bytes beyond the last point.
struct Point_Texts {
    const char* text;
    const std::uint32_t* at;
};

// " 1 ", the texts of the points i and i + 1 and a line end at o (room
// for 4 + 2 kPointRoom bytes), the two points copied as one block of
// kSliceRoom bytes where they fit (they mostly do); the end.
[[gnu::always_inline]] inline char* Put_Segment_Line(char* o, Point_Texts p, int i) {
    const std::uint32_t from = p.at[i];
    const std::size_t n = p.at[i + 2] - from;
    std::memcpy(o, " 1 ", 3);
    if (n <= kSliceRoom)
        std::memcpy(o + 3, p.text + from, kSliceRoom);
    else
        std::memcpy(o + 3, p.text + from, n);
    o[3 + n] = '\n';
    return o + 4 + n;
}

// The " 1" lines of a chain through the points of the polygon written
// last, each of the same bits (the outline of a filled shape), from the
// polygon's texts at o (room for n - 1 lines of 4 + 2 kPointRoom bytes);
// null for any other chain.  values as in Write_Chain_Lines.
char* Put_Lines_Of_Last_Polygon(char* o, int n, const std::vector<double>& values) {
    const Kept_Polygon& p = Last_Polygon();
    if (p.n != n || std::memcmp(values.data(), p.values, 2 * std::size_t(n) * sizeof(double)) != 0)
        return nullptr;
    const Point_Texts points{p.line, p.at};
    for (int i = 0; i + 1 < n; ++i) o = Put_Segment_Line(o, points, i);
    return o;
}

// The " 1" lines of a chain of n points (n > 1) from the texts of their
// columns at o (room for n - 1 lines of 4 + 2 kPointRoom bytes): the start
// point of each line after the first copied as one block from the end of
// the line before, only its end point put together from the columns.
char* Put_Chain_Of_Columns(char* o, int n, const Columns::Column& xs, const Columns::Column& ys) {
    std::memcpy(o, " 1 ", 3);
    char* point = Columns::Put_Point(o + 3, xs, ys, 0);  // the end point of the line
    o = Columns::Put_Point(point, xs, ys, 1);
    for (int i = 2; i < n; ++i) {
        const std::size_t length = std::size_t(o - point);
        std::memcpy(o, "\n 1 ", 4);
        // The block (a point's text has at most 2 + 2 x 21 bytes) reaches
        // into the line it is copied to: read whole before it is written.
        char block[48];
        std::memcpy(block, point, sizeof block);
        std::memcpy(o + 4, block, sizeof block);
        point = o + 4 + length;
        o = Columns::Put_Point(point, xs, ys, i);
    }
    *o++ = '\n';
    return o;
}

// The " 1" lines of a chain of turned points: the outline of the polygon
// written last from the polygon's texts, any other from the texts of the
// x and of the y values taken as columns (see Columns), each point's
// written at the end of one line and the start of the next; the text of
// the chain drawn last written again for the same numbers (a number
// without a short text or a longer chain: the full form).
void Write_Chain_Lines(int n, const double* tx, const double* ty) {
    static Kept_Text kept;
    static std::vector<double> values;
    values.resize(2 * std::size_t(n));
    const double sx = G.scale_x, sy = G.scale_y;  // not read again after each store
    for (int i = 0; i < n; ++i) {
        values[std::size_t(i)] = tx[i] * sx;
        values[std::size_t(n + i)] = ty[i] * sy;
    }
    if (!kept.Holds(values)) {
        kept.length = 0;
        const std::size_t room = std::size_t(n) * (4 + 2 * kPointRoom);
        if (kept.text.size() < room) kept.text.resize(room);
        if (char* e = Put_Lines_Of_Last_Polygon(kept.text.data(), n, values)) {
            kept.length = std::size_t(e - kept.text.data());
            kept.values.swap(values);
            kept.Write();
            return;
        }
        const Columns::Column* xs =
            n <= kColumnMost ? Column_Texts().Texts(values.data(), n) : nullptr;
        const Columns::Column* ys = xs ? Column_Texts().Texts(values.data() + n, n) : nullptr;
        if (!ys) {
            Write_Chain_Lines_In_Full(n, tx, ty);
            return;
        }
        kept.length =
            std::size_t(Put_Chain_Of_Columns(kept.text.data(), n, *xs, *ys) - kept.text.data());
        kept.values.swap(values);
    }
    kept.Write();
}

// Oli_Line from each point of a chain to the next (n points, n - 1 lines),
// every point turned once: the box grown by every point (once: a point
// grown again leaves it as it is), the " 1" lines in one buffer, the plot
// file's lines in one call.
void Line_Chain(int n, const double* xs, const double* ys) {
    if (n < 2) return;
    Numbers tx{std::size_t(n)}, ty{std::size_t(n)};
    if (const double a = G.rotation; a == 0.0) {
        // The turn by no angle in line, the sums of Oli_Turn_Points.
        for (int i = 0; i < n; ++i) {
            const double x = xs[i], y = ys[i];
            tx[std::size_t(i)] = x + a * y;
            ty[std::size_t(i)] = y - a * x;
        }
    } else {
        std::copy(xs, xs + n, tx.data());
        std::copy(ys, ys + n, ty.data());
        Oli_Turn_Points(tx.data(), ty.data(), n);
    }
    Grow_By_Points(n, xs, ys);
    if (G.out) Write_Chain_Lines(n, tx.data(), ty.data());
    if (Plot_Is_Open()) {
        for (int i = 0; i < n; ++i) ty[std::size_t(i)] = Oli_Plot_Y(ty[std::size_t(i)]);
        Plot_Write_Line_Chain(n, tx.data(), ty.data());
    }
}

void Grow_Square(double x, double y, double d) {
    Oli_Grow_Bounding_Box(x - d, y - d);
    Oli_Grow_Bounding_Box(x + d, y + d);
}

// cos and sin of k pi/16 for k = 0 to 32: the angles of the round polygons.
struct Circle_Steps {
    double cos[33], sin[33];
    Circle_Steps() {
        for (int k = 0; k <= 32; ++k) {
            cos[k] = std::cos(k * kStep);
            sin[k] = std::sin(k * kStep);
        }
    }
};

const Circle_Steps& Steps() {
    static const Circle_Steps steps;
    return steps;
}

// count points (at most 33) of a circle about a turned centre at k pi/16
// from k = 0.
void Put_Circle_Points(Fast_Line& line, double cx, double cy, double r, int count,
                       bool true_shape) {
    const Circle_Steps& t = Steps();
    for (int k = 0; k < count; ++k) {
        const double y = true_shape ? cy * G.scale_y + r * t.sin[k] * G.scale_x
                                    : (cy + r * t.sin[k]) * G.scale_y;
        line.Text(" ").Fixed((cx + r * t.cos[k]) * G.scale_x).Text(" ").Fixed(y);
    }
}

// " 18 32" and the 32 points of a circle about a turned centre, the texts
// of the x and of the y values taken as columns (see Columns); the text
// of the circle written last written again for the same numbers (a dot of
// a dimension chain drawn twice).
void Write_Circle_Line(double cx, double cy, double r, bool true_shape) {
    if (!G.out) return;
    static Kept_Text kept;
    static std::vector<double> values(64);
    const Circle_Steps& t = Steps();
    const double sx = G.scale_x, sy = G.scale_y;  // not read again after each store
    for (int k = 0; k < 32; ++k) {
        values[std::size_t(k)] = (cx + r * t.cos[k]) * sx;
        values[std::size_t(32 + k)] =
            true_shape ? cy * sy + r * t.sin[k] * sx : (cy + r * t.sin[k]) * sy;
    }
    if (!kept.Holds(values)) {
        kept.length = 0;
        const Columns::Column* xs = Column_Texts().Texts(values.data(), 32);
        const Columns::Column* ys = xs ? Column_Texts().Texts(values.data() + 32, 32) : nullptr;
        if (!ys) {
            Fast_Line line(G.out);
            line.Text(" 18 32");
            Put_Circle_Points(line, cx, cy, r, 32, true_shape);
            line.Text("\n").Write();
            return;
        }
        kept.text.resize(8 + 32 * kPointRoom);
        char* o = kept.text.data();
        std::memcpy(o, " 18 32", 6);
        o += 6;
        for (int k = 0; k < 32; ++k) o = Columns::Put_Point(o, *xs, *ys, k);
        *o++ = '\n';
        kept.length = std::size_t(o - kept.text.data());
        kept.values.swap(values);
        values.resize(64);
    }
    kept.Write();
}

void Filled_Circle(double x, double y, double d, bool true_shape) {
    Grow_Square(x, y, d);
    Oli_Turn_Point(&x, &y);
    Write_Circle_Line(x, y, d / 2.0, true_shape);
    Plot_Write_Circle_Area(x, Oli_Plot_Y(y), d / 2.0);
}

// The 17 points of a half circle about (cx, cy) from the angle a0.
void Half_Circle(double cx, double cy, double r, double a0, double* xs, double* ys) {
    for (int k = 0; k <= 16; ++k) {
        xs[k] = cx + r * std::cos(a0 + k * kStep);
        ys[k] = cy + r * std::sin(a0 + k * kStep);
    }
}

// The two half circles of an oblong, in drawing order.
void Oblong_Ends(double x, double y, double length, double width, double* xs, double* ys) {
    if (length > width) {
        const double r = width / 2.0, a = length / 2.0 - r;
        Half_Circle(x - a, y, r, kHalfPi, xs, ys);
        Half_Circle(x + a, y, r, -kHalfPi, xs + 17, ys + 17);
    } else {
        const double r = length / 2.0, a = width / 2.0 - r;
        Half_Circle(x, y + a, r, 0.0, xs, ys);
        Half_Circle(x, y - a, r, kPi, xs + 17, ys + 17);
    }
}

int Compare(double a, double b) {
    return a > b ? -1 : a < b ? 1 : 0;
}

}  // namespace

// ---- Lines --------------------------------------------------------------------

void Oli_Line(double x1, double y1, double x2, double y2) {
    Oli_Grow_Bounding_Box(x1, y1);
    Oli_Grow_Bounding_Box(x2, y2);
    Oli_Turn_Point(&x1, &y1);
    Oli_Turn_Point(&x2, &y2);
    Write_Four(" 1  ", x1 * G.scale_x, y1 * G.scale_y, x2 * G.scale_x, y2 * G.scale_y);
    Plot_Write_Line(x1, Oli_Plot_Y(y1), x2, Oli_Plot_Y(y2));
}

void Oli_Line_Anchored(double x1, double y1, double x2, double y2, double ax, double ay) {
    Oli_Grow_Bounding_Box(x1 + ax, y1 + ay);
    Oli_Grow_Bounding_Box(x2 + ax, y2 + ay);
    Oli_Turn_Point(&x1, &y1);
    Oli_Turn_Point(&x2, &y2);
    Oli_Turn_Point(&ax, &ay);
    Write_Four(" 1  ", (x1 + ax) * G.scale_x, y1 * G.scale_x + ay * G.scale_y,
               (x2 + ax) * G.scale_x, y2 * G.scale_x + ay * G.scale_y);
}

void Oli_Polyline(int n, const double* xs, const double* ys) {
    const int m = std::abs(n);
    if (m < 2) return;
    Line_Chain(m, xs, ys);
    if (n > 0) Oli_Line(xs[0], ys[0], xs[m - 1], ys[m - 1]);
}

void Oli_Arrow_Line(double x1, double y1, double x2, double y2, double head_length,
                    double head_width) {
    Oli_Scope_Begin();
    const double d = std::hypot(x2 - x1, y2 - y1);
    const double a = std::atan2(y2 - y1, x2 - x1) + kPi;
    double xs[4] = {0.0, -head_length, -head_length, -d};
    double ys[4] = {0.0, -head_width / 2.0, head_width / 2.0, 0.0};
    Plane_Points_To_Global(xs, ys, 4, 0.0, 0.0, a, 1.0);
    Plane_Points_To_Global(xs, ys, 4, x1, y1, 0.0, 1.0);
    Oli_Line(xs[0], ys[0], xs[3], ys[3]);
    Oli_Line(xs[0], ys[0], xs[1], ys[1]);
    Oli_Line(xs[0], ys[0], xs[2], ys[2]);
    Oli_Scope_End();
}

void Oli_Thick_Line(double x1, double y1, double x2, double y2, double width, int outline) {
    const double a = Plane_Line_Angle_Full(x1, y1, x2, y2);
    // Half the width to the right of the direction from point 1 to point 2.
    const double rx = width / 2.0 * std::sin(a), ry = -width / 2.0 * std::cos(a);
    double xs[4] = {x1 + rx, x2 + rx, x2 - rx, x1 - rx};
    double ys[4] = {y1 + ry, y2 + ry, y2 - ry, y1 - ry};
    if (G.filling_on) Oli_Quadrilateral(xs, ys);
    if (outline) Oli_Polyline(4, xs, ys);
}

// ---- Filled polygons and rectangles ------------------------------------------

void Oli_Polygon(int n, double* xs, double* ys) {
    if (n < 1) return;
    Grow_By_Extremes(n, xs, ys);
    Oli_Turn_Points(xs, ys, n);
    Write_Polygon_Line(n, xs, ys);
    if (Plot_Area_Begin(0, n) == 0) Plot_Contour(n, xs, ys, Plot_Edge::Polygon);
    Oli_Turn_Points_Back(xs, ys, n);
}

void Oli_Triangle(double* xs, double* ys) {
    Oli_Polygon(3, xs, ys);
}

void Oli_Quadrilateral(double* xs, double* ys) {
    Oli_Polygon(4, xs, ys);
}

void Oli_Fill_Polygon(int n, double* xs, double* ys) {
    if (G.filling_on) Oli_Polygon(n, xs, ys);
}

void Oli_Rectangle(double x1, double y1, double x2, double y2) {
    const Box b = Write_Rectangle(x1, y1, x2, y2);
    if (Plot_Area_Begin(0, 4) == 0) Plot_Box(b, Plot_Edge::Rectangle);
}

void Oli_Rectangle_Outline(double x1, double y1, double x2, double y2) {
    Oli_Line(x1, y1, x1, y2);
    Oli_Line(x1, y2, x2, y2);
    Oli_Line(x2, y2, x2, y1);
    Oli_Line(x2, y1, x1, y1);
}

void Oli_Rectangle_Centred(double x, double y, double width, double height) {
    Oli_Rectangle(x - width / 2.0, y - height / 2.0, x + width / 2.0, y + height / 2.0);
}

void Oli_Rectangle_Outline_Centred(double x, double y, double width, double height) {
    Oli_Rectangle_Outline(x - width / 2.0, y - height / 2.0, x + width / 2.0, y + height / 2.0);
}

void Oli_Rectangle_With_Hole(double x1, double y1, double x2, double y2, double hx1, double hy1,
                             double hx2, double hy2) {
    const Box outer = Write_Rectangle(x1, y1, x2, y2);
    Fprintf_If_Open(G.out, " 20  0\n");
    Oli_Turn_Point(&hx1, &hy1);
    Oli_Turn_Point(&hx2, &hy2);
    const Box hole = {std::min(hx1, hx2), std::min(hy1, hy2), std::max(hx1, hx2),
                      std::max(hy1, hy2)};
    const bool inside =
        std::min(outer.x1, outer.x2) < hole.x1 && hole.x2 < std::max(outer.x1, outer.x2) &&
        std::min(outer.y1, outer.y2) < hole.y1 && hole.y2 < std::max(outer.y1, outer.y2);
    if (inside)
        Write_Four(" 24  ", hole.x1 * G.scale_x, hole.y2 * G.scale_y, hole.x2 * G.scale_x,
                   hole.y1 * G.scale_y);
    if (Plot_Area_Begin(inside ? 1 : 0, 4) != 0) return;
    Plot_Box(outer, Plot_Edge::Rectangle);
    if (inside) {
        Plot_Area_Hole(4);
        Plot_Box(hole, Plot_Edge::Outline);
    }
}

// ---- Texts --------------------------------------------------------------------

void Oli_Text_Angled(double x, double y, const char* text) {
    text = Text_Or_Empty(text);
    Oli_Turn_Point(&x, &y);
    Write_Angle_Line();
    Write_Text_Line(" 3 ", x, y, text);
    Plot_Write_Text(text, 7, x, Oli_Plot_Y(y), Text_Angle_Degrees());
}

void Oli_Text_Rotated(double x, double y, const char* text) {
    Rotated_Text(x, y, text, {210, 5});
}

void Oli_Text_Rotated_Printf_V(double x, double y, int vertical_kind, int horizontal_kind,
                               const char* format, std::va_list args) {
    char text[Oli_Grafic_Text_Max + 1] = "";
    Fast_Vsnprintf(text, sizeof text, format, args);
    Rotated_Text(x, y, text, Oli_Text_Alignment(vertical_kind, horizontal_kind));
}

void Oli_Text_At(double x, double y, const char* text) {
    text = Text_Or_Empty(text);
    Write_Text_Line(" 2 ", x, y, text);
    Plot_Write_Text_Fixed(text, 7, x, Oli_Plot_Y(y), Plot_Text_Direction::Level);
}

void Oli_Text_Right(double x, double y, const char* text) {
    Aligned_Text_Fixed(x, y, text, {212, 6}, Plot_Text_Direction::Level);
}

void Oli_Text_Centred(double x, double y, const char* text) {
    Aligned_Text_Fixed(x, y, text, {210, 5}, Plot_Text_Direction::Level);
}

void Oli_Text_Vertical(double x, double y, const char* text) {
    Aligned_Text_Fixed(x, y, text, {466, 5}, Plot_Text_Direction::Vertical);
}

void Oli_Text_Align_226(double x, double y, const char* text) {
    Aligned_Text_Fixed(x, y, text, {226, 8}, Plot_Text_Direction::Level);
}

void Oli_Text_Align_202(double x, double y, const char* text) {
    Aligned_Text_Fixed(x, y, text, {202, 2}, Plot_Text_Direction::Level);
}

void Oli_Text_Printf_V(double x, double y, int vertical_kind, int horizontal_kind,
                       const char* format, std::va_list args) {
    char text[Oli_Grafic_Text_Max + 1] = "";
    Fast_Vsnprintf(text, sizeof text, format, args);
    Oli_Text_Aligned(x, y, vertical_kind, horizontal_kind, text);
}

void Oli_Text_Aligned(double x, double y, int vertical_kind, int horizontal_kind,
                      const char* text) {
    text = Text_Or_Empty(text);
    const Oli_Alignment alignment = Oli_Text_Alignment(vertical_kind, horizontal_kind);
    Aligned_Text(x, y, text, alignment.code);
    Plot_Write_Text(text, alignment.plot, x, Oli_Plot_Y(y), Text_Angle_Degrees());
}

// ---- Labels in a box ------------------------------------------------------------

void Oli_Boxed_Label(const char* text, double x, double y, double height, double y_scale) {
    text = Text_Or_Empty(text);
    Oli_Scope_Begin();
    Fprintf_If_Open(G.out, " 20  0\n");
    const int n = int(std::strlen(text));
    const double f = height / y_scale * 0.8;
    const double g = n < 2 ? n * f : 0.8 * n * f;
    Oli_Rectangle(x - g, y - f, x + g, y + f);
    Oli_Line(x - g, y - f, x - g, y + f);
    Oli_Line(x - g, y + f, x + g, y + f);
    Oli_Line(x + g, y + f, x + g, y - f);
    Oli_Line(x + g, y - f, x - g, y - f);
    Oli_Text_Rotated(x, y, text);
    Oli_Scope_End();
}

void Oli_Boxed_Label_Pen(double x, double y, double height, double y_scale, const char* text) {
    Fprintf_If_Open(G.out, " 4 %d\n", 2);
    Oli_Boxed_Label(text, x, y, height, y_scale);
}

void Oli_Symbol_Size(double x, double y, double height, const char* text) {
    Fprintf_If_Open(G.out, " 13 %lf\n", height);
    Oli_Boxed_Label(text, x, y, height, G.scale_y);
}

void Oli_Boxed_Number(double x, double y, double height, int number) {
    char text[16];
    Fast_Snprintf(text, sizeof text, "%d", number);
    Oli_Symbol_Size(x, y, height, text);
}

// ---- Round shapes -----------------------------------------------------------------

void Oli_Arc(double x, double y, double diameter, double start, double sweep) {
    const double r = diameter / 2.0;
    const std::vector<Arc_End>& ends = Arc_Ends_Of(start, sweep);
    const int n = int(ends.size());
    Numbers xs(ends.size()), ys(ends.size());
    for (int i = 0; i < n; ++i) {
        xs[i] = x + r * ends[i].cos;
        ys[i] = y + r * ends[i].sin;
    }
    Plot_Open_Group();
    Line_Chain(n, xs.data(), ys.data());
    Plot_Close_Group();
}

void Oli_Arc_True_Shape(double x, double y, double diameter, double start, double sweep) {
    const double r = diameter / 2.0;
    Plot_Open_Group();
    Arc_Chord_Ends(start, sweep, [&](const Arc_End& a, const Arc_End& b) {
        Oli_Line_Anchored(r * a.cos, r * a.sin, r * b.cos, r * b.sin, x, y);
    });
    Plot_Close_Group();
}

void Oli_Filled_Sector(double x, double y, double diameter, double start, double sweep) {
    const double r = diameter / 2.0;
    Grow_Square(x, y, diameter);
    const Arc_Range a = Normalise_Arc(start, sweep);
    std::vector<double> between;
    for (int k = 1; k <= 64; ++k) {
        const double t = k * kStep;
        if (t > a.s && t <= a.e) between.push_back(t);
    }
    Plot_Open_Group();
    Fast_Line line(G.out);
    line.Text(" 18 ").Int(3 + int(between.size()));
    Put_Point(line, x, y);
    Put_Point(line, x + r * std::cos(a.s), y + r * std::sin(a.s));
    for (double t : between) Put_Point(line, x + r * std::cos(t), y + r * std::sin(t));
    Put_Point(line, x + r * std::cos(a.e), y + r * std::sin(a.e));
    line.Text("\n").Write();
    Plot_Close_Group();
}

void Oli_Filled_Circle(double x, double y, double diameter) {
    Filled_Circle(x, y, diameter, false);
}

void Oli_Filled_Circle_True_Shape(double x, double y, double diameter) {
    Filled_Circle(x, y, diameter, true);
}

void Oli_Filled_Ring(double x, double y, double outer_diameter, double inner_diameter) {
    Grow_Square(x, y, outer_diameter);
    Oli_Turn_Point(&x, &y);
    Fast_Line line(G.out);
    line.Text(" 18 66");
    Put_Circle_Points(line, x, y, outer_diameter / 2.0, 33, false);
    Put_Circle_Points(line, x, y, inner_diameter / 2.0, 33, false);
    line.Text("\n").Write();
    Plot_Write_Circle_Area(x, Oli_Plot_Y(y), outer_diameter / 2.0, inner_diameter / 2.0);
}

void Oli_Oblong_Outline(double x, double y, double length, double width) {
    if (length > width) {
        const double r = width / 2.0, a = length / 2.0 - r;
        Oli_Line(x - a, y + r, x + a, y + r);
        Oli_Line(x + a, y - r, x - a, y - r);
    } else {
        const double r = length / 2.0, a = width / 2.0 - r;
        Oli_Line(x - r, y - a, x - r, y + a);
        Oli_Line(x + r, y - a, x + r, y + a);
    }
    double xs[34], ys[34];
    Oblong_Ends(x, y, length, width, xs, ys);
    Line_Chain(17, xs, ys);
    Line_Chain(17, xs + 17, ys + 17);
}

void Oli_Filled_Oblong(double x, double y, double length, double width) {
    // Grows the bounding box as its outline would.
    Oli_Grow_Bounding_Box(x - length / 2.0, y - width / 2.0);
    Oli_Grow_Bounding_Box(x + length / 2.0, y + width / 2.0);
    double xs[34], ys[34];
    Oblong_Ends(x, y, length, width, xs, ys);
    Fast_Line line(G.out);
    line.Text(" 18 34");
    for (int i = 0; i < 34; ++i) Put_Point(line, xs[i], ys[i]);
    line.Text("\n").Write();
}

void Oli_Polygon_With_Holes(int n, double* xs, double* ys, int hole_count, const int* hole_sizes,
                            double* hole_xs, double* hole_ys, int circle_count,
                            const double* circle_xs, const double* circle_ys,
                            const double* circle_areas) {
    if (n < 1) return;
    Grow_By_Extremes(n, xs, ys);
    Oli_Turn_Points(xs, ys, n);
    Write_Polygon_Line(n, xs, ys);
    const bool area = Plot_Area_Begin(hole_count + circle_count, n) == 0;
    if (area) Plot_Contour(n, xs, ys, Plot_Edge::Outline);
    Oli_Turn_Points_Back(xs, ys, n);

    Fprintf_If_Open(G.out, " 20  0\n");

    int first = 0;
    for (int h = 0; h < hole_count; ++h) {
        const int m = hole_sizes[h];
        double* hx = hole_xs + first;
        double* hy = hole_ys + first;
        first += m;
        if (m < 1) continue;
        Oli_Turn_Points(hx, hy, m);
        Write_Polygon_Line(m, hx, hy);
        if (area) {
            Plot_Area_Hole(m);
            Plot_Contour(m, hx, hy, Plot_Edge::Outline);
        }
        Oli_Turn_Points_Back(hx, hy, m);
    }

    for (int c = 0; c < circle_count; ++c) {
        const double r = std::sqrt(circle_areas[c] / kPi);
        double cx = circle_xs[c], cy = circle_ys[c];
        Oli_Turn_Point(&cx, &cy);
        Write_Circle_Line(cx, cy, r, false);
        if (area) {
            Plot_Area_Hole(2);
            Plot_Circle_Contour(cx, cy, r);
        }
    }
}

void Oli_Circled_Label(double x, double y, double height, double y_scale, const char* text) {
    text = Text_Or_Empty(text);
    Oli_Scope_Begin();
    Oli_Dash_Pattern(0);
    Fprintf_If_Open(G.out, " 20  0\n");
    Fprintf_If_Open(G.out, " 4 %d\n", 2);
    const int n = int(std::strlen(text));
    double d = n * (height / y_scale) * 1.52;
    if (n <= 1) d *= 1.5;
    Oli_Filled_Circle(x, y, d);
    Oli_Arc(x, y, d, 0.0, 360.0);
    Oli_Text_Rotated(x, y, text);
    Oli_Scope_End();
}

void Oli_Circled_Number(double x, double y, double height, double y_scale, int number) {
    char text[16];
    Fast_Snprintf(text, sizeof text, "%d", number);
    Oli_Circled_Label(x, y, height, y_scale, text);
}

// ---- Sort comparisons ---------------------------------------------------------------

int Oli_Compare_Descending(const void* a, const void* b) {
    return Compare(*static_cast<const double*>(a), *static_cast<const double*>(b));
}

int Oli_Compare_Ascending(const void* a, const void* b) {
    return -Oli_Compare_Descending(a, b);
}

int Oli_Compare_Second_Descending(const void* a, const void* b) {
    return Compare(static_cast<const double*>(a)[1], static_cast<const double*>(b)[1]);
}

int Oli_Compare_Second_Ascending(const void* a, const void* b) {
    return -Oli_Compare_Second_Descending(a, b);
}
