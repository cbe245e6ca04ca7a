/*
 * Turns the px calls into primitives of the installed canvas: filled rectangles, lines, arcs,
 * polygons, glyph runs, pictures and pixel copies. Settings collect in one shared record, and a
 * drawing call checks its arguments, reports itself to the canvas through Log, then draws with the
 * state that S() completes at that moment. The public calls lock one recursive mutex for their
 * whole duration, so settings, log and drawing of a call stay together between threads. Without a
 * canvas the setters still take effect and the drawing calls paint nothing. Text passes through
 * Place, which turns a box and flag word into a baseline start, before it becomes a run of glyphs
 * with fixed advances.
 */
#include "platform/px_graphics.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "platform/px_canvas.h"
#include "platform/px_pictures.h"

// Read afresh at each use: a new size reaches the default viewport and pxCls with the next call,
// but leaves a viewport set by pxView alone.
int NPIXEL_X = 1280;
int NPIXEL_Y = 1024;

namespace {

// Keeps later int arithmetic far from overflow: the widest span is 2000001 pixels and the largest
// corner sum 2000000.
constexpr int kMaxCoordinate = 1000000;
constexpr int kMaxPoints = 100000;
// Limit for each side of a saved rectangle; 4096 x 4096 x 4 = 67108864 bytes still fits the int
// that pxQSvR returns.
constexpr int kMaxSaved = 4096;
constexpr int kMaxMask = 64;
constexpr std::size_t kMaxSavedRectangles = 64;

// Corners are stored as Save_Box sorted them, both inclusive, so a later restore can compare them
// directly.
struct Saved_Rectangle {
    int x1, y1, x2, y2;
    std::vector<std::uint32_t> pixels;
};

struct Front {
    // Borrowed, not owned: whoever installs a canvas keeps it alive until another one or NULL
    // replaces it.
    Px_Canvas* canvas = nullptr;
    Px_State state;
    // While false, S() makes the viewport follow the screen size.
    bool view_set = false;
    // While false, pxCls clears with WRX_Color_Window instead of the number below.
    bool background_set = false;
    int background = 0;
    int buffering = 0;
    // Kept apart from the line pattern in the state, so that pxSLn(99) can bring it back after
    // another style was used.
    std::uint32_t user_line = 0xFFFFFFFFu;
    std::vector<Saved_Rectangle> saved;
    double char_height = 12;
    double expansion = 1;
    double spacing = 0;
    double orientation = 0;
    double slant = 0;
};

// Built on first use, so it is ready even when a call comes during static initialisation
// elsewhere.
Front& F() {
    static Front front;
    return front;
}

// The wait animation draws from a thread of its own: one call at a time.
std::recursive_mutex& Px_Mutex() {
    // Recursive, so a thread that already holds it can enter another px call without blocking
    // itself.
    static std::recursive_mutex mutex;
    return mutex;
}
// Declared as the first local of a public call; its destructor frees the mutex on every return
// path.
struct Hold {
    std::lock_guard<std::recursive_mutex> lock{Px_Mutex()};
};

// Packs the components as 0x00RRGGBB: 212, 208, 200 become 0xD4D0C8. A negative number is first
// turned into an index by GetWRXColor.
std::uint32_t Rgb_Of(int colour) {
    int index = colour < 0 ? GetWRXColor(colour) : colour;
    int r, g, b;
    pxQCR(index, &r, &g, &b);
    return std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b);
}

// The state as the backends see it at this moment.
const Px_State& S() {
    // The result refers to the shared state, not to a snapshot. Code that needs another colour or
    // viewport for one primitive has to copy it first, as Solid does.
    Front& f = F();
    Px_State& s = f.state;
    // Resolved on each call rather than in pxFgc, so the colour follows whatever the colour
    // lookups give at the time of drawing.
    s.rgb = Rgb_Of(s.colour);
    if (!f.view_set) {
        s.view_x1 = 0;
        s.view_y1 = 0;
        s.view_x2 = NPIXEL_X - 1;
        s.view_y2 = NPIXEL_Y - 1;
    }
    s.font = Current_RFont();
    return s;
}

bool In_Range(int v) {
    return v >= -kMaxCoordinate && v <= kMaxCoordinate;
}

// Peels off one value at a time; the last one goes to the plain overload above, and the first
// value out of range ends the test.
template <typename... T>
bool In_Range(int v, T... more) {
    return In_Range(v) && In_Range(more...);
}

// Argument formatting of the log.
struct Quoted {
    std::string_view text;
};

void Append(std::string& out, int v) {
    out += std::to_string(v);
}
// Unsigned values are bit patterns here, hence eight hex digits: 255 is written as 0x000000FF.
void Append(std::string& out, unsigned v) {
    char b[16];
    std::snprintf(b, sizeof b, "0x%08X", v);
    out += b;
}
void Append(std::string& out, double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    out += b;
}
// Keeps a logged text on one line and its end recognisable: quotes and backslashes get a
// backslash, control bytes become hex, so a line feed is written as \x0A.
void Append(std::string& out, Quoted q) {
    out += '"';
    for (char c : q.text) {
        // Without the cast, bytes from 0x80 up could be negative and pass for control characters;
        // they are copied unchanged.
        auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u == 0x7F) {
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02X", u);
            out += b;
        } else {
            out += c;
        }
    }
    out += '"';
}

template <typename... T>
std::string Args(T... v) {
    // The fold appends the values from left to right with a blank before all but the first: 5, -1
    // and the text ab give 5 -1 "ab". The test for an empty string works because each Append
    // writes at least one character.
    std::string out;
    ((out.empty() ? void() : void(out += ' '), Append(out, v)), ...);
    return out;
}

void Log(const char* name, std::string args, unsigned show) {
    // Reports the call with the state as S() sees it now, so a setter has to store its new value
    // before it logs. With no canvas nothing is recorded.
    Front& f = F();
    if (f.canvas) f.canvas->Call(Px_Call{name, std::move(args), show}, S());
}

Px_Canvas* C() {
    return F().canvas;
}

// The first `count` characters of `text`; nullopt-like empty view with ok
// false for a NULL text or a negative count.
bool Text_Of(const char* text, int count, std::string_view& out) {
    if (!text || count < 0) return false;
    // Stops at the terminator or at count, whichever comes first: "abc" with count 10 gives three
    // characters, with count 2 gives two. The view points into the caller's text and must not
    // outlive the call.
    out = std::string_view(text, strnlen(text, std::size_t(count)));
    return true;
}

// --- Text placement ---------------------------------------------------------

constexpr int kAlignH = 1 | 2 | 4;
constexpr int kAlignV = 8 | 16 | 32;
constexpr int kFillBox = 128;

// The number of counter-clockwise quarter turns, 0 to 3; with several flags set the smallest one
// decides, so 256 | 512 gives 1.
int Quarter_Turns(int flags) {
    if (flags & 256) return 1;
    if (flags & 512) return 2;
    if (flags & 1024) return 3;
    return 0;
}

// In two's complement this isolates the lowest set bit: 6 gives 2, and 0 stays 0, which Place
// treats like left or top.
int Lowest_Bit(int bits) {
    return bits & -bits;
}

// Extents in pixels, both positive: ascent above the baseline, descent below it.
struct Metrics {
    double width;
    double ascent;
    double descent;
};

// Start of the baseline of a text placed into the box by the flag word, in
// a frame turned by `angle`.
void Place(int x1, int y1, int x2, int y2, int flags, const Metrics& m, double angle, double& bx,
           double& by) {
    // Works in two steps: pick a reference point (rx, ry) on the box, then an offset from it in
    // the text's own directions. Box (10, 10)-(50, 30), flags 18, width 25, ascent 12, descent 4:
    // the point is (30, 20), along is -12 and down is 12 - 8 = 4, so unturned text starts at (18,
    // 24).
    int h = Lowest_Bit(flags & kAlignH);
    int v = Lowest_Bit(flags & kAlignV);
    if ((flags & (kAlignH | kAlignV)) == 0 && (flags & kFillBox)) h = 2, v = 16;
    double rx = x1, along = 0;
    // The half width is rounded down to whole pixels, so unturned centred text starts on a pixel
    // and not between two.
    if (h == 2) rx = (x1 + x2) / 2, along = -std::floor(m.width / 2);
    if (h == 4) rx = x2, along = -m.width;
    double ry = y1, down = m.ascent;
    if (v == 16) ry = (y1 + y2) / 2, down = m.ascent - std::floor((m.ascent + m.descent) / 2);
    if (v == 32) ry = y2, down = 0;
    // Only the offsets are turned, so the reference point stays fixed. In the example above a
    // quarter turn gives (34, 32), and the text then runs up the screen.
    double c = std::cos(angle), s = std::sin(angle);
    // Along the text (c, -s), down its glyphs (s, c) on the screen.
    bx = rx + along * c + down * s;
    by = ry - along * s + down * c;
}

// Three quarters of the line height, the rest being descent: 16 gives 12, 12 gives 9.
int Font_Ascent() {
    return RFont_Height() * 3 / 4;
}

// Pairs each byte with its width from the font table as its advance, so the length of the run does
// not depend on how wide the canvas draws a glyph.
Px_Glyph_Run Screen_Run(double x, double y, std::string_view text, int quarter) {
    Px_Glyph_Run run;
    run.x = x;
    run.y = y;
    run.angle = quarter * std::numbers::pi / 2;
    int font = Current_RFont();
    // The mask removes style bits such as bold (0x10000) before the font code is compared.
    run.size = (font & 0xFFFF) == RFONT_SMALL ? 9 : 12;
    for (char c : text) {
        auto b = static_cast<unsigned char>(c);
        run.glyphs.push_back({b, double(RFont_Char_Width(font, b))});
    }
    return run;
}

// A screen text from the start of its baseline, with shadow and bold copies.
void Draw_Screen_Line(double x, double y, std::string_view text, int quarter) {
    // Copies are painted from back to front: shadows, then the text, then the bold copy. Quarter
    // must be 0 to 3, as it indexes the bold offsets.
    Px_Canvas* canvas = C();
    if (!canvas || text.empty()) return;
    const Px_State& s = S();
    int font = Current_RFont();
    Px_Glyph_Run run = Screen_Run(x, y, text, quarter);
    for (int shadow : {RFONT_SHADOW_1, RFONT_SHADOW_2}) {
        if (!(font & shadow)) continue;
        // A copy, because s refers to the shared state and the shadow colour must not stay behind
        // for later calls.
        Px_State copy = s;
        copy.rgb = shadow == RFONT_SHADOW_1 ? 0xFFFFFFu : 0x808080u;
        Px_Glyph_Run r = run;
        r.x += 1;
        r.y += 1;
        canvas->Draw_Glyphs(copy, r);
    }
    canvas->Draw_Glyphs(s, run);
    if (font & RFONT_BOLD) {
        // One pixel along the text for each quarter turn: right, up, left, down.
        static constexpr int dx[] = {1, 0, -1, 0}, dy[] = {0, -1, 0, 1};
        run.x += dx[quarter];
        run.y += dy[quarter];
        canvas->Draw_Glyphs(s, run);
    }
}

// Lines of a text broken at blanks to fit `width` pixels.
std::vector<std::string_view> Break_Lines(std::string_view text, int width) {
    // Greedy filling: a line grows word by word while it fits, and fit remembers the end of the
    // last accepted word. With glyphs 8 pixels wide and a width of 40, "ab cd ef" breaks into "ab
    // cd" (exactly 40) and "ef". The views point into the given text.
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        while (start < text.size() && text[start] == ' ') ++start;
        // Only blanks were left; they make no line, so a text of blanks gives an empty list.
        if (start >= text.size()) break;
        std::size_t end = start, fit = std::string_view::npos;
        while (end <= text.size()) {
            std::size_t next = text.find(' ', end);
            if (next == std::string_view::npos) next = text.size();
            std::string_view candidate = text.substr(start, next - start);
            // The first word of a line is accepted without measuring. That lets a word wider than
            // the box stand alone, and it guarantees progress, since fit always ends up beyond
            // start. The string copy supplies the terminator that the measuring call needs with
            // count -1.
            if (fit != std::string_view::npos && pxQTxX(std::string(candidate).c_str(), -1) > width)
                break;
            fit = next;
            end = next + 1;
        }
        lines.push_back(text.substr(start, fit - start));
        start = fit;
    }
    return lines;
}

void Draw_Box_Text(int x1, int y1, int x2, int y2, std::string_view text, int flags) {
    // Sorted here because the box widths below, and the left and right meaning of the flags, rely
    // on x1 <= x2 and y1 <= y2.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    int quarter = Quarter_Turns(flags);
    std::string t(text);
    Metrics m{double(pxQTxX(t.c_str(), -1)), double(Font_Ascent()),
              double(RFont_Height() - Font_Ascent())};
    bool fill = (flags & (kAlignH | kAlignV)) == 0 && (flags & kFillBox);
    // Wrapping is done only for unturned text; with a turn flag the text stays on one line and
    // Place centres it.
    if (fill && quarter == 0) {
        auto lines = Break_Lines(text, x2 - x1 + 1);
        int lh = RFont_Height();
        // Centres the block of lines: three lines of 16 in a box 100 pixels high start 26 below
        // y1. A block higher than the box sticks out above and below.
        int top = y1 + (y2 - y1 + 1 - int(lines.size()) * lh) / 2;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            int w = pxQTxX(std::string(lines[k]).c_str(), -1);
            // Draw_Screen_Line wants the baseline, hence the ascent added to the top of the line.
            Draw_Screen_Line(x1 + (x2 - x1 + 1 - w) / 2, top + int(k) * lh + Font_Ascent(),
                             lines[k], 0);
        }
        return;
    }
    double bx, by;
    Place(x1, y1, x2, y2, flags, m, quarter * std::numbers::pi / 2, bx, by);
    Draw_Screen_Line(bx, by, text, quarter);
}

double Graphic_Advance(unsigned char c) {
    // Uses the widths of the standard font whatever font is current. Width 8, height 24, expansion
    // 1 and spacing 0.1 give 16 + 2.4 = 18.4 pixels; at height 12 the table width applies
    // unscaled.
    Front& f = F();
    return RFont_Char_Width(RFONT_STANDARD, c) * f.char_height / 12 * f.expansion +
           f.spacing * f.char_height;
}

double Graphic_Width(std::string_view text) {
    // Sums the same advances that pxGBTt puts into its glyph run, so alignment by this width
    // matches what is drawn.
    double w = 0;
    for (char c : text) w += Graphic_Advance(static_cast<unsigned char>(c));
    return w;
}

// --- Shapes through the primitives -------------------------------------------

void Line_In(const Px_State& s, int x1, int y1, int x2, int y2) {
    // Does not test the canvas; callers must have checked that C() is not NULL.
    C()->Stroke_Line(s, {x1, y1}, {x2, y2}, 1);
}

// A copy of the current state for plain shapes in a given colour. Viewport and drawing mode are
// kept, so such shapes are still clipped, and the caller's patterns remain as they were.
Px_State Solid(std::uint32_t rgb) {
    Px_State s = S();
    s.rgb = rgb;
    s.line_style = 0;
    s.line_pattern = 0xFFFFFFFFu;
    s.fill_style = 0;
    return s;
}

// A frame line pair: top and left in `light`, bottom and right in `dark`.
void Frame_Ring(int x1, int y1, int x2, int y2, std::uint32_t light, std::uint32_t dark) {
    // The dark lines come last, so when painting they win the two corners shared with light lines,
    // top right and bottom left.
    Px_State l = Solid(light), d = Solid(dark);
    Line_In(l, x1, y1, x2, y1);
    Line_In(l, x1, y1, x1, y2);
    Line_In(d, x1, y2, x2, y2);
    Line_In(d, x2, y1, x2, y2);
}

// A polygon with a corner every 15 degrees, rounded to pixels: with r = 5 the point at 45 degrees
// lies at 3.54, rounded to 4, in both directions.
std::vector<Px_Point> Circle_Points(int x, int y, double r) {
    std::vector<Px_Point> p;
    for (int k = 0; k < 24; ++k) {
        double a = k * std::numbers::pi / 12;
        p.push_back({x + int(std::lround(r * std::cos(a))), y + int(std::lround(r * std::sin(a)))});
    }
    return p;
}

void Draw_Picture(const char* name, int sx1, int sy1, int sx2, int sy2, int x1, int y1, int x2,
                  int y2, int r, int g, int b) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    Px_Picture p;
    p.path = Px_Picture_Path(name);
    p.tx = x1;
    p.ty = y1;
    int tw = x2 - x1 + 1, th = y2 - y1 + 1;
    // Length of the source cell on one axis. With a target of 20 pixels, 16 to 31 gives 16, a
    // start of 32 with end 16 also gives 16, read as a size, and an end of -1 gives 20.
    auto extent = [](int a1, int a2, int target) {
        if (a2 < 0) return target;
        if (a2 < a1) return a2;  // given as a size
        return a2 - a1 + 1;
    };
    p.sx = std::max(sx1, 0);
    p.sy = std::max(sy1, 0);
    // A cell larger than the target is cut to it, so the copy stays inside the target rectangle; a
    // smaller one is not stretched.
    p.w = std::min(extent(sx1, sx2, tw), tw);
    p.h = std::min(extent(sy1, sy2, th), th);
    bool keyed = r >= 0 && r <= 255 && g >= 0 && g <= 255 && b >= 0 && b <= 255;
    // A packed colour is never negative, so -1 can stand for no transparent colour. One component
    // outside 0..255 is enough to switch transparency off.
    p.key = keyed ? std::int32_t(r << 16 | g << 8 | b) : -1;
    // An end of 0 with a start above 0 counts as size 0 and draws nothing.
    if (p.w > 0 && p.h > 0 && C()) C()->Draw_Picture(S(), p);
}

}  // namespace

// --- Canvas -----------------------------------------------------------------

Px_Canvas* Px_Set_Canvas(Px_Canvas* canvas) {
    // Returns the previous canvas so that the caller can reinstall it later. NULL is allowed and
    // turns drawing off.
    const Hold hold;
    Px_Canvas* old = F().canvas;
    F().canvas = canvas;
    return old;
}

Px_Canvas* Px_Current_Canvas(void) {
    const Hold hold;
    return F().canvas;
}

void Px_Reset_State(void) {
    const Hold hold;
    // Carried over the reset, which drops everything else in the record, the saved rectangles
    // included. The current font is kept elsewhere and does not change.
    Px_Canvas* canvas = F().canvas;
    F() = Front{};
    F().canvas = canvas;
}

// --- State ------------------------------------------------------------------

void pxFgc(int colour) {
    const Hold hold;
    F().state.colour = colour;
    Log("pxFgc", Args(colour), 0);
}

void pxQFgc(int* colour) {
    const Hold hold;
    // Gives back the number as pxFgc stored it, so a negative colour comes back negative and can
    // be set again unchanged.
    if (colour) *colour = F().state.colour;
}

void pxBgc(int colour) {
    const Hold hold;
    F().background = colour;
    F().background_set = true;
    Log("pxBgc", Args(colour), 0);
}

void pxCls(void) {
    const Hold hold;
    Log("pxCls", "", 0);
    if (!C()) return;
    Front& f = F();
    Px_State s = Solid(Rgb_Of(f.background_set ? f.background : WRX_Color_Window));
    // Changes only the local copy: the clear covers the whole screen despite a smaller viewport,
    // and mode 0 makes it paint even while exclusive or is set.
    s.view_x1 = s.view_y1 = 0;
    s.view_x2 = NPIXEL_X - 1;
    s.view_y2 = NPIXEL_Y - 1;
    s.mode = 0;
    C()->Fill_Rect(s, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
}

void pxView(int x1, int y1, int x2, int y2) {
    const Hold hold;
    // A corner out of range leaves the previous viewport in force.
    if (!In_Range(x1, y1, x2, y2)) return;
    Px_State& s = F().state;
    s.view_x1 = std::min(x1, x2);
    s.view_x2 = std::max(x1, x2);
    s.view_y1 = std::min(y1, y2);
    s.view_y2 = std::max(y1, y2);
    // Must come before Log: that calls S(), which would overwrite the new corners with the full
    // screen while this flag is false.
    F().view_set = true;
    Log("pxView", Args(x1, y1, x2, y2), 0);
}

void pxQVwp(int* x1, int* y1, int* x2, int* y2) {
    const Hold hold;
    // Going through S() fills in the full screen if no viewport was set.
    const Px_State& s = S();
    if (x1) *x1 = s.view_x1;
    if (y1) *y1 = s.view_y1;
    if (x2) *x2 = s.view_x2;
    if (y2) *y2 = s.view_y2;
}

void pxSLn(int style) {
    const Hold hold;
    static constexpr std::uint32_t patterns[] = {0xFFFFFFFFu, 0xAAAAAAAAu, 0xF0F0F0F0u,
                                                 0xFFE0E000u, 0xFF00FF00u, 0xFFFFF0C0u};
    Px_State& s = F().state;
    s.line_style = style;
    // Style 99 takes up the last pattern given to pxSULn, or solid if there was none.
    if (style == PX_USER_LINE_STYLE)
        s.line_pattern = F().user_line;
    else
        s.line_pattern = style >= 0 && style < 6 ? patterns[style] : 0xFFFFFFFFu;
    Log("pxSLn", Args(style), 0);
}

void pxSULn(unsigned int pattern) {
    const Hold hold;
    // Stored twice: here for a later return to style 99, and in the state for immediate use.
    F().user_line = pattern;
    Px_State& s = F().state;
    s.line_style = PX_USER_LINE_STYLE;
    s.line_pattern = pattern;
    Log("pxSULn", Args(pattern), 0);
}

void pxSFA(int style) {
    const Hold hold;
    // Only 1 selects the pattern; other numbers fall back to solid. The rows stay stored, so the
    // pattern can be selected again without pxSUFA.
    F().state.fill_style = style == 1 ? 1 : 0;
    Log("pxSFA", Args(style), 0);
}

void pxSUFA(const unsigned short* rows) {
    const Hold hold;
    if (!rows) return;
    Px_State& s = F().state;
    std::string args;
    // Reads exactly 16 values from the caller's array and logs each as four hex digits.
    for (int i = 0; i < 16; ++i) {
        s.fill_rows[i] = rows[i];
        char b[8];
        std::snprintf(b, sizeof b, "%s%04X", i ? " " : "", rows[i]);
        args += b;
    }
    s.fill_style = 1;
    Log("pxSUFA", args, 0);
}

void pxSBop(int mode) {
    const Hold hold;
    F().state.mode = mode;
    Log("pxSBop", Args(mode), 0);
}

int pxBuff(int state) {
    const Hold hold;
    int old = F().buffering;
    // Anything but 0 counts as on, so the value returned is 0 or 1 and can be passed back to
    // restore the earlier setting.
    F().buffering = state == -1 ? 1 : state == 0 ? 0 : 1;
    Log("pxBuff", Args(state), 0);
    return old;
}

void pxFlsh(void) {
    const Hold hold;
    Log("pxFlsh", "", 0);
    if (C()) C()->Flush();
}

// --- Saved rectangles -------------------------------------------------------

namespace {

// Sorts the caller's corners in place and gives the inclusive size: 10 to 19 is 10 wide. As the
// save and restore calls all pass through here, the same rectangle matches whichever corners it
// was given by. On false, w and h may be unset.
bool Save_Box(int& x1, int& y1, int& x2, int& y2, int& w, int& h) {
    if (!In_Range(x1, y1, x2, y2)) return false;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    w = x2 - x1 + 1;
    h = y2 - y1 + 1;
    return w <= kMaxSaved && h <= kMaxSaved;
}

}  // namespace

int pxQSvR(int x1, int y1, int x2, int y2) {
    const Hold hold;
    int w, h;
    // Ten by five pixels need 200 bytes.
    return Save_Box(x1, y1, x2, y2, w, h) ? w * h * 4 : 0;
}

void pxSvRc(int x1, int y1, int x2, int y2, void* buffer) {
    const Hold hold;
    int w, h;
    if (!buffer || !Save_Box(x1, y1, x2, y2, w, h)) return;
    Log("pxSvRc", Args(x1, y1, x2, y2), 0);
    // The buffer has to be aligned for 32-bit words and hold w x h of them, the size that pxQSvR
    // reports.
    auto* out = static_cast<std::uint32_t*>(buffer);
    if (C())
        C()->Read_Pixels(x1, y1, w, h, out);
    else
        std::fill(out, out + std::size_t(w) * std::size_t(h), 0u);
}

void pxStRc(int x1, int y1, int x2, int y2, const void* buffer) {
    const Hold hold;
    int w, h;
    if (!buffer || !Save_Box(x1, y1, x2, y2, w, h)) return;
    Log("pxStRc", Args(x1, y1, x2, y2), 0);
    if (C()) C()->Write_Pixels(x1, y1, w, h, static_cast<const std::uint32_t*>(buffer));
}

int Save_Screen_Rectangle(int x1, int y1, int x2, int y2) {
    const Hold hold;
    int w, h;
    if (!Save_Box(x1, y1, x2, y2, w, h)) return 1;
    Log("Save_Screen_Rectangle", Args(x1, y1, x2, y2), 0);
    // The vector starts out as zeros, which is what stays in it when there is no canvas to read
    // from.
    Saved_Rectangle r{x1, y1, x2, y2, std::vector<std::uint32_t>(std::size_t(w) * h)};
    if (C()) C()->Read_Pixels(x1, y1, w, h, r.pixels.data());
    auto& saved = F().saved;
    // Removed before the new one is added, so the list never exceeds the limit. New saves go to
    // the end, which keeps it in order of age.
    if (saved.size() >= kMaxSavedRectangles) saved.erase(saved.begin());  // the oldest goes
    saved.push_back(std::move(r));
    return 0;
}

int Restore_Screen_Rectangle(int x1, int y1, int x2, int y2) {
    const Hold hold;
    int w, h;
    if (!Save_Box(x1, y1, x2, y2, w, h)) return 1;
    auto& saved = F().saved;
    // Searches from the newest save backwards, so repeated saves of one rectangle come back last
    // in, first out.
    for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
        if (it->x1 != x1 || it->y1 != y1 || it->x2 != x2 || it->y2 != y2) continue;
        Log("Restore_Screen_Rectangle", Args(x1, y1, x2, y2), 0);
        if (C()) C()->Write_Pixels(x1, y1, w, h, it->pixels.data());
        // The base of a reverse iterator lies one element further on, hence the step before
        // converting. Erasing invalidates the iterators, so the loop must be left right here.
        saved.erase(std::next(it).base());
        return 0;
    }
    return 1;
}

// --- Shapes -----------------------------------------------------------------

void pxRect(int x1, int y1, int x2, int y2) {
    const Hold hold;
    if (!In_Range(x1, y1, x2, y2)) return;
    Log("pxRect", Args(x1, y1, x2, y2), PX_SHOW_COLOUR | PX_SHOW_FILL);
    if (C())
        C()->Fill_Rect(S(), std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

void pxFill(int n, const int* x, const int* y) {
    const Hold hold;
    if (!x || !y || n <= 0 || n > kMaxPoints) return;
    std::vector<Px_Point> points;
    std::string args = Args(n);
    for (int i = 0; i < n; ++i) {
        // A single point out of range drops the whole polygon, and since Log comes after the loop
        // the call is not recorded either.
        if (!In_Range(x[i], y[i])) return;
        points.push_back({x[i], y[i]});
        args += ' ' + Args(x[i], y[i]);
    }
    Log("pxFill", args, PX_SHOW_COLOUR | PX_SHOW_FILL);
    if (C()) C()->Fill_Polygon(S(), points);
}

void pxLine(int x1, int y1, int x2, int y2) {
    const Hold hold;
    if (!In_Range(x1, y1, x2, y2)) return;
    Log("pxLine", Args(x1, y1, x2, y2), PX_SHOW_COLOUR | PX_SHOW_LINE);
    if (C()) C()->Stroke_Line(S(), {x1, y1}, {x2, y2}, 1);
}

void pxTkLn(int x1, int y1, int x2, int y2, int width) {
    const Hold hold;
    // A width outside the limits is rejected, not clamped.
    if (!In_Range(x1, y1, x2, y2) || width < 1 || width > 100) return;
    Log("pxTkLn", Args(x1, y1, x2, y2, width), PX_SHOW_COLOUR | PX_SHOW_LINE);
    if (C()) C()->Stroke_Line(S(), {x1, y1}, {x2, y2}, width);
}

void pxDot(int x, int y) {
    const Hold hold;
    if (!In_Range(x, y)) return;
    Log("pxDot", Args(x, y), PX_SHOW_COLOUR);
    if (C()) C()->Fill_Rect(S(), x, y, x, y);
}

void pxCrcl(int x, int y, int radius) {
    const Hold hold;
    // In_Range lets negative values through, so the radius needs its own test.
    if (!In_Range(x, y, radius) || radius < 0) return;
    Log("pxCrcl", Args(x, y, radius), PX_SHOW_COLOUR | PX_SHOW_LINE);
    if (C()) C()->Stroke_Arc(S(), {x, y}, radius, radius, 0, 2 * std::numbers::pi);
}

void pxArc(int x, int y, int rx, int ry, double start, double sweep) {
    const Hold hold;
    if (!In_Range(x, y, rx, ry) || rx < 0 || ry < 0 || !std::isfinite(start) ||
        !std::isfinite(sweep))
        return;
    Log("pxArc", Args(x, y, rx, ry, start, sweep), PX_SHOW_COLOUR | PX_SHOW_LINE);
    if (C()) C()->Stroke_Arc(S(), {x, y}, rx, ry, start, sweep);
}

void pxTri(int x1, int y1, int x2, int y2, int x3, int y3) {
    const Hold hold;
    if (!In_Range(x1, y1, x2, y2) || !In_Range(x3, y3)) return;
    Log("pxTri", Args(x1, y1, x2, y2, x3, y3), PX_SHOW_COLOUR | PX_SHOW_FILL);
    const Px_Point p[] = {{x1, y1}, {x2, y2}, {x3, y3}};
    if (C()) C()->Fill_Polygon(S(), p);
}

void pxMask(int x1, int y1, int x2, int y2, const void* bits, int mode) {
    const Hold hold;
    if (!bits || !In_Range(x1, y1, x2, y2)) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    int w = x2 - x1 + 1, h = y2 - y1 + 1;
    // The limit applies to each side; a larger mask is ignored, and neither logged nor cut down.
    if (w > kMaxMask || h > kMaxMask) return;
    Log("pxMask", Args(x1, y1, x2, y2, mode), PX_SHOW_COLOUR);
    if (!C()) return;
    const Px_State& s = S();
    // Each row begins at a fresh word or byte. A mask 10 wide takes one word a row in mode 2 and
    // two bytes a row otherwise; column 9 is then bit 0x0040 of the word, or 0x40 of the second
    // byte.
    auto set = [&](int row, int col) {
        if (mode == 2) {
            auto* words = static_cast<const unsigned short*>(bits);
            return (words[row * ((w + 15) / 16) + col / 16] & (0x8000u >> (col % 16))) != 0;
        }
        auto* bytes = static_cast<const unsigned char*>(bits);
        return (bytes[row * ((w + 7) / 8) + col / 8] & (0x80u >> (col % 8))) != 0;
    };
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w;) {
            if (!set(row, col)) {
                ++col;
                continue;
            }
            // Joins neighbouring set bits into one rectangle: a row of 11011 needs two fills,
            // columns 0 to 1 and 3 to 4.
            int end = col;
            while (end + 1 < w && set(row, end + 1)) ++end;
            C()->Fill_Rect(s, x1 + col, y1 + row, x1 + end, y1 + row);
            col = end + 1;
        }
    }
}

void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int flags) {
    const Hold hold;
    if (!In_Range(x1, y1, x2, y2)) return;
    Log("Draw_Funny_Area_to_PS", Args(style, x1, y1, x2, y2, flags), 0);
    if (!C() || style <= 0) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    constexpr std::uint32_t white = 0xFFFFFF, shadow = 0x808080, dark = 0x404040, face = 0xD4D0C8;
    // Frame_Ring takes the top left colour first. The darker colour there makes the area look
    // sunken, the lighter one raised; the second ring lies one pixel further in.
    switch (style) {
        case 1:
            Frame_Ring(x1, y1, x2, y2, shadow, white);
            break;
        case 2:
            Frame_Ring(x1, y1, x2, y2, white, shadow);
            break;
        case 3:
            Frame_Ring(x1, y1, x2, y2, shadow, white);
            Frame_Ring(x1 + 1, y1 + 1, x2 - 1, y2 - 1, dark, face);
            break;
        default:
            Frame_Ring(x1, y1, x2, y2, white, dark);
            Frame_Ring(x1 + 1, y1 + 1, x2 - 1, y2 - 1, face, shadow);
            break;
    }
}

// --- Texts ------------------------------------------------------------------

void pxSFnt(int font) {
    const Hold hold;
    // Set before logging, because the logged state takes its font from Current_RFont.
    Set_RFont(font);
    Log("pxSFnt", Args(font), 0);
}

void pxText(int x, int y, const char* text, int count) {
    const Hold hold;
    std::string_view t;
    if (!Text_Of(text, count, t) || !In_Range(x, y)) return;
    Log("pxText", Args(x, y, Quoted{t}, count), PX_SHOW_COLOUR | PX_SHOW_FONT);
    Draw_Screen_Line(x, y, t, 0);
}

void pxRTxt(int x, int y, const char* text, int count, int flags) {
    const Hold hold;
    std::string_view t;
    if (!Text_Of(text, count, t) || !In_Range(x, y)) return;
    Log("pxRTxt", Args(x, y, Quoted{t}, count, flags), PX_SHOW_COLOUR | PX_SHOW_FONT);
    // Both corners are the same point, so every alignment refers to that point.
    Draw_Box_Text(x, y, x, y, t, flags);
}

void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int count, int flags) {
    const Hold hold;
    std::string_view t;
    if (!Text_Of(text, count, t) || !In_Range(x1, y1, x2, y2)) return;
    Log("pxBTxt", Args(x1, y1, x2, y2, Quoted{t}, count, flags), PX_SHOW_COLOUR | PX_SHOW_FONT);
    Draw_Box_Text(x1, y1, x2, y2, t, flags);
}

void pxOrnt(double angle, double slant) {
    const Hold hold;
    if (!std::isfinite(angle) || !std::isfinite(slant)) return;
    F().orientation = angle;
    F().slant = slant;
    Log("pxOrnt", Args(angle, slant), 0);
}

void pxChH(double height) {
    const Hold hold;
    // Height 0 is accepted and makes all advances 0; a rejected value leaves the previous height.
    if (!std::isfinite(height) || height < 0 || height > 1000) return;
    F().char_height = height;
    Log("pxChH", Args(height), 0);
}

void pxExpF(double factor) {
    const Hold hold;
    if (!std::isfinite(factor) || factor < 0 || factor > 100) return;
    F().expansion = factor;
    Log("pxExpF", Args(factor), 0);
}

void pxSpac(double spacing) {
    const Hold hold;
    // Negative spacing is allowed and draws the characters closer together; the value is a
    // fraction of the character height.
    if (!std::isfinite(spacing) || std::fabs(spacing) > 100) return;
    F().spacing = spacing;
    Log("pxSpac", Args(spacing), 0);
}

void pxQGTX(const char* text, int count, int* x1, int* y1, int* x2, int* y2) {
    const Hold hold;
    std::string_view t;
    // A missing text is measured as an empty one, so the results are still set, to a box of width
    // 0.
    if (!Text_Of(text, count, t)) t = {};
    double w = Graphic_Width(t), a = F().char_height, d = F().char_height / 4;
    double c = std::cos(F().orientation), s = std::sin(F().orientation);
    // Corners of the text box about the start of its baseline, on the screen.
    double xs[4], ys[4];
    const double along[] = {0, w, w, 0}, down[] = {-a, -a, d, d};
    // Same rotation as in Place. Height 12 and width 40 unturned give (0, -12)-(40, 3); turned by
    // a quarter they give (-12, -40)-(3, 0).
    for (int k = 0; k < 4; ++k) {
        xs[k] = along[k] * c + down[k] * s;
        ys[k] = -along[k] * s + down[k] * c;
    }
    // The small tolerance absorbs rounding noise of sine and cosine: without it a corner computed
    // a hair above 3 would be rounded up to 4.
    if (x1) *x1 = int(std::floor(std::min({xs[0], xs[1], xs[2], xs[3]}) + 1e-9));
    if (y1) *y1 = int(std::floor(std::min({ys[0], ys[1], ys[2], ys[3]}) + 1e-9));
    if (x2) *x2 = int(std::ceil(std::max({xs[0], xs[1], xs[2], xs[3]}) - 1e-9));
    if (y2) *y2 = int(std::ceil(std::max({ys[0], ys[1], ys[2], ys[3]}) - 1e-9));
}

void pxGBTt(int x1, int y1, int x2, int y2, const char* text, int count, int flags) {
    const Hold hold;
    std::string_view t;
    if (!Text_Of(text, count, t) || !In_Range(x1, y1, x2, y2)) return;
    Log("pxGBTt", Args(x1, y1, x2, y2, Quoted{t}, count, flags), PX_SHOW_COLOUR);
    if (!C() || t.empty()) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    Front& f = F();
    // The quarter turns from the flags come on top of the orientation set by pxOrnt.
    double angle = f.orientation + Quarter_Turns(flags) * std::numbers::pi / 2;
    Metrics m{Graphic_Width(t), f.char_height, f.char_height / 4};
    Px_Glyph_Run run;
    Place(x1, y1, x2, y2, flags, m, angle, run.x, run.y);
    run.angle = angle;
    run.size = f.char_height / 0.73;  // capitals as high as the character height
    run.x_scale = f.expansion;
    for (char c : t) {
        auto b = static_cast<unsigned char>(c);
        // The advance already includes expansion and spacing; x_scale above carries the expansion
        // to the canvas separately.
        run.glyphs.push_back({b, Graphic_Advance(b)});
    }
    C()->Draw_Glyphs(S(), run);
}

// --- Pictures ---------------------------------------------------------------

void pxDrawDIB(const char* name, int x1, int y1, int x2, int y2, int mode, int colour) {
    const Hold hold;
    if (!name || !In_Range(x1, y1, x2, y2)) return;
    Log("pxDrawDIB", Args(Quoted{name}, x1, y1, x2, y2, mode, colour), 0);
    // The source starts at the picture's top left corner and takes the size of the target; the
    // three -1 at the end mean no transparent colour.
    Draw_Picture(name, 0, 0, -1, -1, x1, y1, x2, y2, -1, -1, -1);
}

void pxDrawTransparentDIB(const char* name, int x1, int y1, int x2, int y2, int mode, int colour,
                          int r, int g, int b) {
    const Hold hold;
    if (!name || !In_Range(x1, y1, x2, y2)) return;
    Log("pxDrawTransparentDIB", Args(Quoted{name}, x1, y1, x2, y2, mode, colour, r, g, b), 0);
    Draw_Picture(name, 0, 0, -1, -1, x1, y1, x2, y2, r, g, b);
}

void pxDrawPartialTransparentDIB(const char* name, int sx1, int sy1, int sx2, int sy2, int x1,
                                 int y1, int x2, int y2, int mode, int colour, int r, int g,
                                 int b) {
    const Hold hold;
    if (!name || !In_Range(sx1, sy1, sx2, sy2) || !In_Range(x1, y1, x2, y2)) return;
    Log("pxDrawPartialTransparentDIB",
        Args(Quoted{name}, sx1, sy1, sx2, sy2, x1, y1, x2, y2, mode, colour, r, g, b), 0);
    Draw_Picture(name, sx1, sy1, sx2, sy2, x1, y1, x2, y2, r, g, b);
}

void Draw_TreeViewImage(const int* image, int x, int y, int colour) {
    const Hold hold;
    if (!image || !In_Range(x, y)) return;
    // For all kinds but the picture only this first int is read, so a pointer to a single int is
    // enough.
    int kind = *image;
    Log("Draw_TreeViewImage", Args(kind, x, y, colour), 0);
    if (!C() || kind < TREE_IMAGE_COLLAPSED || kind > TREE_IMAGE_PICTURE) return;
    if (kind == TREE_IMAGE_PICTURE) {
        // The array must hold 3 + w x h ints. The size is checked before any pixel is read.
        const int w = image[1], h = image[2];
        if (w < 1 || w > 64 || h < 1 || h > 64) return;
        // Halves are rounded down: 16 wide around x = 100 covers 92 to 107, 11 wide covers 95 to
        // 105.
        const int left = x - w / 2, top = y - h / 2;
        for (int r = 0; r < h; ++r)
            for (int k = 0; k < w; ++k) {
                const int colour = image[3 + r * w + k];
                // Any negative value is transparent here, so environment colours cannot be used
                // inside a picture.
                if (colour >= 0)
                    C()->Fill_Rect(Solid(Rgb_Of(colour)), left + k, top + r, left + k, top + r);
            }
        return;
    }
    Px_State ink = Solid(Rgb_Of(colour)), paper = Solid(0xFFFFFF);
    Px_Canvas* c = C();
    switch (kind) {
        case TREE_IMAGE_COLLAPSED:
        case TREE_IMAGE_EXPANDED:
        case TREE_IMAGE_CHECK_CLEAR:
        case TREE_IMAGE_CHECK_SET: {
            // Relies on the order of the enum, with the check boxes after the two tree boxes.
            // Reach 5 gives 11 x 11 pixels, reach 4 gives 9 x 9.
            bool check = kind >= TREE_IMAGE_CHECK_CLEAR;
            int r = check ? 5 : 4;
            c->Fill_Rect(paper, x - r, y - r, x + r, y + r);
            Frame_Ring(x - r, y - r, x + r, y + r, ink.rgb, ink.rgb);
            if (!check) {
                c->Stroke_Line(ink, {x - 2, y}, {x + 2, y}, 1);
                // The plus is the minus with a vertical stroke added, so only the collapsed box
                // gets this line.
                if (kind == TREE_IMAGE_COLLAPSED) c->Stroke_Line(ink, {x, y - 2}, {x, y + 2}, 1);
            } else if (kind == TREE_IMAGE_CHECK_SET) {
                c->Stroke_Line(ink, {x - 3, y}, {x - 1, y + 2}, 2);
                c->Stroke_Line(ink, {x - 1, y + 2}, {x + 3, y - 2}, 2);
            }
            break;
        }
        case TREE_IMAGE_RADIO_CLEAR:
        case TREE_IMAGE_RADIO_SET: {
            auto rim = Circle_Points(x, y, 5);
            // The paper goes first, so that the rim drawn next is not covered by it.
            c->Fill_Polygon(paper, rim);
            c->Stroke_Arc(ink, {x, y}, 5, 5, 0, 2 * std::numbers::pi);
            if (kind == TREE_IMAGE_RADIO_SET) c->Fill_Polygon(ink, Circle_Points(x, y, 2.5));
            break;
        }
        case TREE_IMAGE_LEAF:
            c->Fill_Polygon(ink, Circle_Points(x, y, 2));
            break;
    }
}
