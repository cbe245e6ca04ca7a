/*
 * Turns the text of a plot file into a one-page PDF or an SVG picture. Spf_Render loads the file
 * and passes its text to Spf_Text_Render, which parses it through Read_Plot into a Plot and only
 * then draws, into a ".part" file that Put_Output is given last. Both drawers take their geometry,
 * line widths, colours and font sizes from the same helpers, with the page mapping of Fit as the
 * common base. Tables are read before the elements, which refer to them by number; a number
 * without a table row falls back to a default when it is drawn. Parsing reports trouble by
 * exception, drawing by return code.
 */
#include "oliview/spf_render.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "oliview/oli_pdf.h"
#include "oliview/render_common.h"
#include "platform/cp850.h"

namespace oliview {
namespace {

constexpr double kMargin = 1.2;      // cm around the drawing
constexpr double kTitle_Band = 1.0;  // cm above it for the title
// The heading begins 2 cm from the sheet's left edge, where a printed or
// filed sheet keeps its text clear of the binding; it ends at the margin.
constexpr double kHeading_Left = 2.0;
constexpr double kMax_Coord = 1.0e9;  // plot coordinates
// Also the upper limit handed to Parse_Int for pen, colour, font and similar numbers, so that the
// casts to int after it lose nothing.
constexpr long kMax_Count = 1000000;  // entries of a table, edges of a contour
// Layer numbers run from 0 to 99. This bounds the resize of the layer table and of the report's
// counters, and the number of passes Draw_Svg makes over the entities.
constexpr int kMax_Layers = 100;

// Parts run from 0 to 1, as cairo takes them. The default, black, is what an unknown colour number
// yields.
struct Rgb {
    double r = 0, g = 0, b = 0;
};
struct Pen {
    double width_mm = 0.25;
    int colour = 0;
};
// The defaults stand in for a filling number that has no table row: the spacing 0.01 is under the
// 0.05 both drawers test for, so such an area is filled solid in the colour of pen 0.
struct Filling {
    double angle = 0;
    double spacing = 0.01;  // below kSolid: a solid fill
    int pen = 0;
};
struct Layer {
    std::string name;
    bool visible = true;
};

struct Vertex {
    double x = 0, y = 0;
    double radius = 0;  // > 0: an arc from this point to the next
};

// The shape of contours depends on the kind. A Text holds one contour with its reference point, an
// Area the outer contour followed by its holes. The drawers index contours[0][0] and, for a Line,
// contours[0][1] without a check, so a Line may enter the plot only once both its points are
// known.
struct Entity {
    enum Kind { Line, Area, Text } kind = Line;
    int layer = 0;
    int pen = 0;
    int line_type = 0;
    int filling = 0;
    int font = 0;
    // 1 to 9, split by Align_Offsets into column and row. 7 gives column 0 and row 2: the text
    // starts at the point, with its baseline on it.
    int align = 7;
    double angle = 0;
    std::vector<std::vector<Vertex>> contours;  // Line: one contour of two points
    std::string text;                           // UTF-8
    long line = 0;
};

struct Plot {
    std::string title;
    std::map<int, Rgb> colours;
    std::map<int, Pen> pens;
    std::map<int, double> font_heights;
    std::map<int, Filling> fillings;
    std::vector<Layer> layers;
    // Dash and gap lengths of each line type (mm on paper); none: solid.
    std::map<int, std::vector<double>> line_types;
    // 1:100 makes one plot unit one centimetre on paper. Text_Size_Cm uses this value even when
    // the file states no scale.
    double scale_denominator = 100;
    bool scale_given = false;  // the head states the plot's scale
    std::vector<Entity> entities;
};

// Token reader over the lines of the entity section.
class Reader {
  public:
    // The lines are views into the caller's text, as are the tokens handed out, so that text must
    // outlive the reader. Whatever goes into the Plot is converted or copied.
    explicit Reader(std::string_view text) : lines_(Split_Lines(text)) {}
    bool At_End() const { return at_ >= lines_.size() && pos_ >= cur_.size(); }
    // at_ already points past the current line, which makes it the 1-based number of that line.
    long Line() const { return long(at_); }
    // Leaves pos_ at the line's end, so the line counts as used up and a Token call after it moves
    // on to the next one. Token and Text, which want to read inside the line, set pos_ back to 0
    // themselves. The code relies on Fault not returning: past the last line, lines_[at_++] would
    // be out of range.
    std::string_view Next_Line(const char* where) {
        if (at_ >= lines_.size())
            Fault(long(lines_.size()), std::string("Die Plotdatei endet mitten in ") + where);
        cur_ = lines_[at_++];
        pos_ = cur_.size();
        return cur_;
    }
    // Fetches lines until one has something left besides blanks. An element may therefore break
    // across lines between any two tokens, and empty lines in between do not matter.
    std::string_view Token(const char* where) {
        while (!Skip_Separators(cur_, &pos_, " \t")) {
            Next_Line(where);
            pos_ = 0;
        }
        return Take_Token(cur_, &pos_, " \t");
    }
    void Expect(std::string_view what, const char* where) {
        const std::string_view t = Token(where);
        if (t != what)
            Fault(Line(), std::string(where) + ": \"" + std::string(what) + "\" erwartet");
    }
    // The token is read before its line is asked for: it may stand on the
    // next line.
    double Real(const char* what) {
        const std::string_view t = Token(what);
        return Parse_Real(t, Line(), kMax_Coord, what);
    }
    long Int(long lo, long hi, const char* what) {
        const std::string_view t = Token(what);
        return Parse_Int(t, Line(), lo, hi, what);
    }
    // "@n" or "#n": the number after the sign.
    long Number(char sign, const char* what) {
        const std::string_view t = Token(what);
        // "@12" gives 12 for the sign '@'. The size test refuses a lone "@", and a bare "12" fails
        // on the sign.
        if (t.size() < 2 || t[0] != sign)
            Fault(Line(), std::string(what) + ": " + sign + "Nummer erwartet");
        return Parse_Int(t.substr(1), Line(), 0, 0x7FFFFFFF, what);
    }
    // The text between « and » on the current line (or the next one).
    std::string_view Text(const char* what) {
        // 0xAE and 0xAF are « and » in code page 850. If the rest of the current line has no «,
        // exactly one more line is tried; the text itself cannot run over a line end.
        std::size_t open = cur_.find('\xAE', pos_);
        if (open == std::string_view::npos) {
            Next_Line(what);
            pos_ = 0;
            open = cur_.find('\xAE');
        }
        // Searching from the opening mark keeps an earlier » on the line from matching. With « at
        // 5 and » at 8 the text is the two bytes at 6 and 7.
        const std::size_t close = cur_.find('\xAF', open == std::string_view::npos ? 0 : open);
        if (open == std::string_view::npos || close == std::string_view::npos)
            Fault(Line(), std::string(what) + ": Text in « » erwartet"_cp);
        pos_ = close + 1;
        return cur_.substr(open + 1, close - open - 1);
    }
    std::string_view Rest() { return Take_Rest(cur_, &pos_); }

  private:
    std::vector<std::string_view> lines_;
    std::size_t at_ = 0;
    std::string_view cur_;
    std::size_t pos_ = 0;
};

// Each table is a head "-name count" followed by that many rows, until "*EOT". Rows of a table
// whose name matches no branch are counted off and dropped, so an unknown table does not stop the
// reading. Where a number occurs twice in a table, the later row replaces the earlier one.
void Read_Tables(Reader& in, Plot* plot) {
    for (long guard = 0;; ++guard) {
        const std::string_view line = in.Next_Line("den Tabellen");
        const std::vector<std::string_view> t = Split_Blanks(line);
        if (t.empty()) continue;
        if (t[0] == "*EOT") return;
        if (t[0].empty() || t[0][0] != '-' || t.size() < 2)
            Fault(in.Line(), "Plotdatei: Tabellenkopf erwartet");
        const std::string_view name = t[0];
        const long n = Parse_Int(t[1], in.Line(), 0, kMax_Count, "Tabellengröße"_cp);
        for (long i = 0; i < n; ++i) {
            std::string_view row;
            // Blank lines between rows do not count towards n.
            do row = in.Next_Line("den Tabellen");
            while (row.find_first_not_of(" \t") == std::string_view::npos);
            const std::vector<std::string_view> v = Split_Blanks(row);
            const long no = in.Line();
            // Has to run before the row's columns are indexed, since v holds only as many words as
            // the row has. It reports the row's own line, not that of the table head.
            auto need = [&](std::size_t k) {
                if (v.size() < k) Fault(no, std::string(name) + ": Zeile unvollständig"_cp);
            };
            if (name == "-colors") {
                need(4);
                const int id = int(Parse_Int(v[0], no, 0, kMax_Count, "Farbe"));
                Rgb c;
                // Values outside 0 to 255 are pulled in rather than refused: 300 becomes 255 and
                // so 1.0. Colour_Text relies on parts between 0 and 1 for its two hex digits each.
                c.r = std::clamp(Parse_Real(v[1], no, 1e6, "Farbe"), 0.0, 255.0) / 255;
                c.g = std::clamp(Parse_Real(v[2], no, 1e6, "Farbe"), 0.0, 255.0) / 255;
                c.b = std::clamp(Parse_Real(v[3], no, 1e6, "Farbe"), 0.0, 255.0) / 255;
                plot->colours[id] = c;
            } else if (name == "-pens") {
                need(3);
                const int id = int(Parse_Int(v[0], no, 0, kMax_Count, "Stift"));
                Pen p;
                p.width_mm = std::clamp(Parse_Real(v[1], no, 1e6, "Stiftbreite"), 0.0, 10.0);
                p.colour = int(Parse_Int(v[2], no, 0, kMax_Count, "Stiftfarbe"));
                plot->pens[id] = p;
            } else if (name == "-fonts") {
                // " i «name» 0 column height 0.7 3.0 slant 1"
                const std::size_t close = row.find('\xAF');
                // A font name may contain blanks, which would shift the word count, so the height
                // is counted from the closing » and is the third word after it. The font's number
                // stands before the name and can be taken from v.
                const std::vector<std::string_view> after =
                    Split_Blanks(close == std::string_view::npos ? row : row.substr(close + 1));
                need(1);
                if (after.size() < 3) Fault(no, "-fonts: Zeile unvollständig"_cp);
                const int id = int(Parse_Int(v[0], no, 0, kMax_Count, "Schrift"));
                plot->font_heights[id] =
                    std::clamp(Parse_Real(after[2], no, 1e6, "Schrifthöhe"_cp), 0.0, 1000.0);
            } else if (name == "-fillings") {
                // Columns 0, 1, 4 and 5 are used; the two between angle and spacing are not read.
                need(6);
                const int id = int(Parse_Int(v[0], no, 0, kMax_Count, "Füllung"_cp));
                Filling f;
                f.angle = Parse_Real(v[1], no, 1e6, "Schraffurwinkel");
                f.spacing = std::fabs(Parse_Real(v[4], no, 1e9, "Schraffurabstand"));
                f.pen = int(Parse_Int(v[5], no, 0, kMax_Count, "Schraffurstift"));
                plot->fillings[id] = f;
            } else if (name == "-layers") {
                need(1);
                const int id = int(Parse_Int(v[0], no, 0, kMax_Layers - 1, "Folie"));
                const std::size_t open = row.find('\xAE'), close = row.find('\xAF');
                Layer layer;
                if (open != std::string_view::npos && close != std::string_view::npos &&
                    close > open) {
                    layer.name = Plain_Utf8(row.substr(open + 1, close - open - 1));
                    const std::vector<std::string_view> flags = Split_Blanks(row.substr(close + 1));
                    // Only a flag that is exactly "0" hides the layer. Without a flag, or without
                    // a complete « » name in the row, it stays visible.
                    if (!flags.empty() && flags[0] == "0") layer.visible = false;
                    const std::size_t open2 = row.find('\xAE', close);
                    const std::size_t close2 = row.find('\xAF', close + 1);
                    if (open2 != std::string_view::npos && close2 != std::string_view::npos)
                        layer.name += " " + Plain_Utf8(row.substr(open2 + 1, close2 - open2 - 1));
                }
                // Rows may come in any order and leave gaps. Rows 0 and 3 alone give four entries,
                // of which 1 and 2 are nameless and visible.
                if (int(plot->layers.size()) <= id) plot->layers.resize(id + 1);
                plot->layers[id] = layer;
            } else if (name == "-coordinates") {
                need(3);
                const double m = Parse_Real(v[2], no, 1e12, "Maßstab"_cp);
                // A zero or negative scale leaves the default in place and scale_given unset, so
                // Fit then fits the drawing to the page and never divides by it.
                if (m > 0) plot->scale_denominator = m, plot->scale_given = true;
            } else if (name == "-linetypes") {
                // " i n flag l1 g1 ... ln gn": n dash and gap pairs, mm on paper.
                need(3);
                const int id = int(Parse_Int(v[0], no, 0, kMax_Count, "Linientyp"));
                const long pairs = Parse_Int(v[1], no, 0, 16, "Strichzahl");
                // Three leading columns plus two lengths per pair: with 2 pairs the row needs 7
                // words, and the lengths are v[3] to v[6].
                if (v.size() < std::size_t(3 + 2 * pairs))
                    Fault(no, "-linetypes: Zeile unvollständig"_cp);
                std::vector<double> dashes;
                for (long k = 0; k < 2 * pairs; ++k)
                    dashes.push_back(std::fabs(Parse_Real(v[3 + k], no, 1000.0, "Strichlänge"_cp)));
                double sum = 0;
                for (double d : dashes) sum += d;
                // cairo puts the context into an error state for a dash array that is all zeros or
                // has a negative length, and nothing would be drawn after that. Hence the absolute
                // values above and the empty, solid pattern here.
                if (sum <= 0) dashes.clear();  // no pattern: solid
                plot->line_types[id] = dashes;
            }
        }
        if (guard > kMax_Count) Fault(in.Line(), "Plotdatei: zu viele Tabellen");
    }
}

// One edge " 0 ( @e ( @p x y ) #q pen a b radius )".
Vertex Read_Edge(Reader& in, int* pen) {
    // The edge kind, the edge and point numbers and the two values after the pen are read only to
    // keep in step with the format. What stays is the start point, the radius and the pen; the
    // edge's end is the start of the next edge.
    in.Token("einer Fläche"_cp);  // the edge kind
    in.Expect("(", "Flächenkante"_cp);
    in.Number('@', "Kantennummer");
    in.Expect("(", "Flächenkante"_cp);
    in.Number('@', "Punktnummer");
    Vertex v;
    v.x = in.Real("Punkt");
    v.y = in.Real("Punkt");
    in.Expect(")", "Flächenkante"_cp);
    in.Number('#', "Folgepunkt");
    *pen = int(in.Int(0, kMax_Count, "Stift"));
    in.Token("einer Fläche"_cp);
    in.Token("einer Fläche"_cp);
    // The sign is dropped, since Outline turns every arc clockwise and treats a radius of 0 as a
    // straight edge.
    v.radius = std::fabs(in.Real("Radius"));
    in.Expect(")", "Flächenkante"_cp);
    return v;
}

// Reads elements until "*EOI", carrying state from one to the next. "-setlayer" holds for all
// elements after it until it is set again, and a "-line" brings only its start point and the
// number of its end point, so it waits in line until a "-point" follows.
void Read_Entities(Reader& in, Plot* plot) {
    int layer = 0;
    bool pending = false;
    long pending_point = 0;
    Entity line;
    for (;;) {
        const std::string_view key = in.Token("den Elementen");
        const long no = in.Line();
        if (key == "*EOI") return;
        if (key == "-setcoorsys") {
            in.Int(0, kMax_Count, "Koordinatensystem");
        } else if (key == "-setlayer") {
            layer = int(in.Int(0, kMax_Layers - 1, "Folie"));
        } else if (key == "-opengroup" || key == "-closegroup") {
        } else if (key == "-line") {
            line = Entity{};
            line.kind = Entity::Line;
            line.layer = layer;
            line.line = no;
            in.Number('@', "Linie");
            in.Expect("(", "Linie");
            in.Number('@', "Linie");
            Vertex a;
            a.x = in.Real("Linie");
            a.y = in.Real("Linie");
            in.Expect(")", "Linie");
            pending_point = in.Number('#', "Linie");
            line.pen = int(in.Int(0, kMax_Count, "Stift"));
            line.line_type = int(in.Int(0, kMax_Count, "Linientyp"));
            in.Token("Linie");
            in.Token("Linie");
            line.contours.push_back({a});
            pending = true;
        } else if (key == "-point") {
            const long number = in.Number('@', "Punkt");
            Vertex b;
            b.x = in.Real("Punkt");
            b.y = in.Real("Punkt");
            // The line is completed only by the point it named: after "-line ... #7" a "-point @7"
            // adds it to the plot, while "-point @8" drops it. Either way nothing is pending
            // afterwards, so a further point has no effect.
            if (pending && number == pending_point) {
                line.contours[0].push_back(b);
                plot->entities.push_back(line);
            }
            pending = false;
        } else if (key == "-area") {
            in.Expect("/", "Fläche"_cp);
            Entity area;
            area.kind = Entity::Area;
            area.layer = layer;
            area.line = no;
            const long holes = in.Int(0, kMax_Count, "Zahl der Löcher"_cp);
            // -1 means no filling. Neither drawer paints such an area, but it still counts in Fit
            // and in the report.
            area.filling = int(in.Int(-1, kMax_Count, "Füllung"_cp));
            // The outer contour is not part of the hole count, hence <=: an area with 2 holes has
            // 3 contours, one with 0 holes has 1.
            for (long c = 0; c <= holes; ++c) {
                const long n = in.Int(1, kMax_Count, "Zahl der Kanten");
                std::vector<Vertex> contour;
                // Each edge overwrites area.pen, so the last edge's pen remains. The drawers paint
                // an area in its filling's pen, not in this one.
                for (long i = 0; i < n; ++i) contour.push_back(Read_Edge(in, &area.pen));
                area.contours.push_back(std::move(contour));
            }
            plot->entities.push_back(std::move(area));
        } else if (key == "-text") {
            in.Expect("/", "Text");
            Entity text;
            text.kind = Entity::Text;
            text.layer = layer;
            text.line = no;
            in.Token("Text");
            in.Int(0, kMax_Count, "Textlänge"_cp);
            text.font = int(in.Int(0, kMax_Count, "Schrift"));
            in.Token("Text");
            in.Token("Text");
            // The range 1 to 9 is what the column and row arithmetic in Align_Offsets and Draw_Svg
            // depends on.
            text.align = int(in.Int(1, 9, "Textausrichtung"));
            Vertex p;
            p.x = in.Real("Text");
            p.y = in.Real("Text");
            text.contours.push_back({p});
            // Read as a token because Real would apply the coordinate limit instead of 1e6. It is
            // taken before Line() is asked, as the angle may stand on a later line.
            const std::string_view angle = in.Token("Text");
            text.angle = Parse_Real(angle, in.Line(), 1e6, "Textwinkel");
            // The returned text is not needed; the call is there to use up what is left of the
            // angle's line before Text looks for «.
            in.Rest();
            text.text = Plain_Utf8(in.Text("Text"));
            plot->entities.push_back(std::move(text));
        } else {
            // Unlike a table, an element carries no length by which it could be skipped, so an
            // unknown one ends the reading of the whole plot.
            Fault(no, "Plotdatei: unbekanntes Element " + std::string(key.substr(0, 40)));
        }
    }
}

// The order is fixed: magic line, title, size, "*TABLES" with the tables, "*ENTITIES" with the
// elements. Lines after "*EOI" are not looked at. A fault anywhere leaves by exception, so a
// caller gets a whole Plot or none.
Plot Read_Plot(std::string_view text) {
    Reader in(text);
    Plot plot;
    const std::string_view magic = in.Next_Line("dem Kopf");
    // rfind with position 0 tests for a prefix, so more text may follow the magic on its line.
    if (magic.rfind(kSpf_Magic, 0) != 0)
        Fault(1, "keine Plotdatei (die erste Zeile ist nicht \"zyra-Planschau (1.0)A\")");
    // The title line is plain text of the plan tool's format, without the
    // print list's markup: a byte 0xCE or a « » of the title is its own.
    plot.title = To_Utf8(in.Next_Line("dem Kopf"));
    const std::vector<std::string_view> size = Split_Blanks(in.Next_Line("dem Kopf"));
    if (size.size() < 2) Fault(in.Line(), "Plotdatei: Breite und Höhe fehlen"_cp);
    // Width and height are parsed only to refuse a malformed head. The drawing's extent comes from
    // the entities, in Fit.
    Parse_Real(size[0], in.Line(), kMax_Coord, "Breite");
    Parse_Real(size[1], in.Line(), kMax_Coord, "Höhe"_cp);
    for (;;) {
        const std::vector<std::string_view> t = Split_Blanks(in.Next_Line("dem Kopf"));
        // Before "*TABLES", blank lines and lines whose first word is "0" are passed over.
        if (t.empty() || t[0] == "0") continue;
        if (t[0] == "*TABLES") break;
        Fault(in.Line(), "Plotdatei: *TABLES erwartet");
    }
    Read_Tables(in, &plot);
    for (;;) {
        const std::vector<std::string_view> t = Split_Blanks(in.Next_Line("dem Kopf"));
        if (t.empty()) continue;
        if (t[0] == "*ENTITIES") break;
        Fault(in.Line(), "Plotdatei: *ENTITIES erwartet");
    }
    Read_Entities(in, &plot);
    return plot;
}

// ---- Drawing ----------------------------------------------------------------

// Points of a contour on the page, arcs as short chords.
std::vector<std::pair<double, double>> Outline(const std::vector<Vertex>& contour) {
    // The points are still in plot units; the drawers map them with Px and Py. Each vertex gives
    // one point and each arc 23 more between its ends. The first point is not repeated, as the
    // drawers close the path.
    std::vector<std::pair<double, double>> out;
    const std::size_t n = contour.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vertex& a = contour[i];
        out.emplace_back(a.x, a.y);
        if (a.radius <= 0 || n < 2) continue;
        const Vertex& b = contour[(i + 1) % n];
        // The arc turns clockwise from a to b: a circle of two edges (top
        // to bottom, bottom to top) is whole.
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double chord = std::hypot(dx, dy);
        // Two equal end points give no direction for the arc, and the centre below divides by
        // chord.
        if (chord <= 0) continue;
        // A circle smaller than half the chord cannot reach both ends, so the radius is raised to
        // a half circle. Chord 10 with radius 3 gives r = 5 and h = 0, with the centre midway
        // between the points.
        const double r = std::max(a.radius, chord / 2);
        const double h = std::sqrt(std::max(0.0, r * r - chord * chord / 4));
        const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
        // Centre to the right of a->b for a clockwise short arc.
        const double cx = mx + h * dy / chord, cy = my - h * dx / chord;
        // Example: a (0,0), b (0,2), radius 1.4142. Then h = 1 and the centre is (1,1), t0 is -135
        // and t1 135 degrees. As t1 must not exceed t0 for a clockwise turn, it becomes -225, a
        // sweep of -90 degrees that bulges to the left at (-0.414, 1).
        double t0 = std::atan2(a.y - cy, a.x - cx);
        double t1 = std::atan2(b.y - cy, b.x - cx);
        while (t1 > t0) t1 -= 2 * M_PI;
        const int steps = 24;
        // k leaves out 0 and steps: the start was added above, and the end is the next vertex's
        // own point.
        for (int k = 1; k < steps; ++k) {
            const double t = t0 + (t1 - t0) * k / steps;
            out.emplace_back(cx + r * std::cos(t), cy + r * std::sin(t));
        }
    }
    return out;
}

// Maps plot units to centimetres on the page. y is flipped because it grows upwards in the plot
// and downwards on the page. With k = 0.1, x0 = 1.2 and min_x = 50, an x of 70 lands at 3.2 cm.
struct Frame {
    double k = 1;           // cm per plot unit
    bool to_scale = false;  // k is the scale the plot file states
    double x0 = 0, y0 = 0;  // page point of the plot's (min x, max y)
    double min_x = 0, max_y = 0;
    double page_w = kPage_W, page_h = kPage_H;
    double Px(double x) const { return x0 + (x - min_x) * k; }
    double Py(double y) const { return y0 + (max_y - y) * k; }
};

// Measures every entity, those of hidden layers and unfilled areas too, so hiding a layer does not
// move or rescale the rest. A text counts only with its reference point, since its width is not
// known here.
Frame Fit(const Plot& plot) {
    double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
    for (const Entity& e : plot.entities)
        for (const auto& c : e.contours)
            for (const Vertex& v : c) {
                // The radius is an allowance for an arc's bulge, not its exact extent. A circle of
                // two edges between (0,5) and (0,-5) is taken as reaching from -10 to 10 in y, and
                // so gets extra room.
                x1 = std::min(x1, v.x - v.radius), x2 = std::max(x2, v.x + v.radius);
                y1 = std::min(y1, v.y - v.radius), y2 = std::max(y2, v.y + v.radius);
            }
    Frame f;
    // With no entities the start values are still crossed; they collapse to one point at the
    // origin. The lower bound of 1e-9 below then keeps the divisions by w and h defined, as it
    // does for a lone text or a level line.
    if (x1 > x2) x1 = x2 = y1 = y2 = 0;
    const double w = std::max(x2 - x1, 1e-9), h = std::max(y2 - y1, 1e-9);
    if (w > h) f.page_w = kPage_H, f.page_h = kPage_W;  // landscape
    const double aw = f.page_w - 2 * kMargin, ah = f.page_h - 2 * kMargin - kTitle_Band;
    f.k = std::min(aw / w, ah / h);
    // A plot that states its scale (1:M with M = 100 / k, k the paper cm per
    // plot unit of its writer) is drawn at that scale when it fits the
    // page: a scale written in the drawing then holds on the paper.
    // Otherwise it is fitted, and the heading says it is not to scale.
    if (plot.scale_given && plot.scale_denominator > 0) {
        const double k = 100.0 / plot.scale_denominator;
        // The small tolerance keeps a plot that fills the room exactly from being rejected by
        // rounding. A scale of 1:50 gives k = 2 cm per unit.
        if (w * k <= aw * (1 + 1e-9) && h * k <= ah * (1 + 1e-9)) f.k = k, f.to_scale = true;
    }
    f.min_x = x1, f.max_y = y2;
    // Half of the spare room goes to each side, which centres the drawing. This has to follow the
    // final choice of k.
    f.x0 = kMargin + (aw - w * f.k) / 2;
    f.y0 = kMargin + kTitle_Band + (ah - h * f.k) / 2;
    return f;
}

// Two lookups, each with its own default: an unknown pen uses colour 0 of the table, and only a
// colour missing there gives black.
Rgb Pen_Colour(const Plot& plot, int pen) {
    const auto p = plot.pens.find(pen);
    const int colour = p == plot.pens.end() ? 0 : p->second.colour;
    const auto c = plot.colours.find(colour);
    return c == plot.colours.end() ? Rgb{} : c->second;
}
// The dash pattern of a line type in cm on the page; empty: solid.
std::vector<double> Dashes_Cm(const Plot& plot, int line_type) {
    std::vector<double> out;
    const auto t = plot.line_types.find(line_type);
    if (t == plot.line_types.end()) return out;
    for (double mm : t->second) out.push_back(mm / 10.0);
    return out;
}
// The heading above the drawing: the plot's title, and that it is not to
// scale when it was fitted to the page.
std::string Heading(const Plot& plot, const Frame& f) {
    return f.to_scale ? plot.title : plot.title + Plain_Utf8("  (nicht maßstäblich)"_cp);
}
// The heading's font size in cm: 0.4, or smaller where the heading at 0.4
// would be wider than the room between the margins.
double Heading_Size_Cm(const std::string& heading, double room) {
    constexpr double kSize = 0.4;
    // Measured as the PDF sets it: in points, the advances unhinted.
    cairo_surface_t* s = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    // The surface has no bounds and is used only for measuring. The scale makes the advance come
    // out in centimetres, the unit of room.
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, kPoints_Per_Cm, kPoints_Per_Cm);
    cairo_font_options_t* o = cairo_font_options_create();
    // With hinted metrics the advances would be rounded to whole device units and no longer grow
    // in proportion to the size, which the calculation at the end assumes.
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, kSize);
    cairo_text_extents_t e;
    cairo_text_extents(cr, heading.c_str(), &e);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    // A heading 20 cm wide at size 0.4 with 16 cm of room is set at 0.4 * 16 / 20 = 0.32.
    return e.x_advance > room ? kSize * room / e.x_advance : kSize;
}
double Pen_Width_Cm(const Plot& plot, int pen) {
    const auto p = plot.pens.find(pen);
    const double mm = p == plot.pens.end() ? 0.25 : p->second.width_mm;
    // The limits are 0.05 mm and 2 mm, so a pen of width 0 still draws a thin line. The usual 0.25
    // mm gives 0.025 cm.
    return std::clamp(mm / 10.0, 0.005, 0.2);
}
bool Visible(const Plot& plot, int layer) {
    // A layer number past the end of the table counts as visible; the test on the left also guards
    // the index on the right.
    return layer >= int(plot.layers.size()) || plot.layers[layer].visible;
}
double Text_Size_Cm(const Plot& plot, const Frame& f, int font) {
    const auto h = plot.font_heights.find(font);
    const double height = h == plot.font_heights.end() ? 3.5 : h->second;
    // Font heights are millimetres on the plot at its scale 1:M, whose plot
    // unit is 100 / M per drawing unit (foundation/plotfile.cpp).
    const double drawing_units = height / 10.0 * plot.scale_denominator / 100.0;
    // A height of 3.5 at 1:50 is 0.175 units, and at k = 2 that is 0.35 cm, the stated height
    // again. When the drawing is fitted instead, text shrinks or grows with it, within 0.08 to 1.5
    // cm.
    return std::clamp(drawing_units * f.k, 0.08, 1.5);
}
// Offsets of the reference point 1 to 9 (rows bottom, middle, top; columns
// left, centre, right, as the plot writer numbers them from the print list's
// alignments: 1-3 above the point, 4-6 centred on it, 7-9 below... read as
// the text's corner at the point).
void Align_Offsets(int align, double width, double size, double* dx, double* dy) {
    // Offsets are in page direction, y downwards, and the caller applies them after rotating. 1
    // gives (0, 0.76 size), the text hanging under the point; 5 gives (-width/2, 0.36 size),
    // centred on it; 9 gives (-width, 0), ending at it on the baseline.
    const int col = (align - 1) % 3, row = (align - 1) / 3;
    *dx = col == 0 ? 0.0 : col == 1 ? -width / 2 : -width;
    *dy = row == 0 ? size * 0.76 : row == 1 ? size * 0.36 : 0.0;
}

// Widens the drawn extent in page centimetres. The drawers call it only for what they paint, and a
// null report is accepted so that they need no test of their own.
void Grow(Spf_Report* r, double x, double y) {
    if (!r) return;
    r->x1 = std::min(r->x1, x), r->x2 = std::max(r->x2, x);
    r->y1 = std::min(r->y1, y), r->y2 = std::max(r->y2, y);
}

// Paints entities in file order, so later ones cover earlier ones across layers; Draw_Svg instead
// goes layer by layer. Once the context is scaled, all positions, line widths and font sizes are
// in centimetres.
int Draw_Pdf(const Plot& plot, const char* path, Spf_Report* report) {
    const Frame f = Fit(plot);
    cairo_surface_t* surface =
        cairo_pdf_surface_create(path, f.page_w * kPoints_Per_Cm, f.page_h * kPoints_Per_Cm);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return kOliview_Unwritable;
    }
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, plot.title.c_str());
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, kPoints_Per_Cm, kPoints_Per_Cm);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    // The heading keeps within the margins: a longer title is set smaller.
    const std::string heading = Heading(plot, f);
    cairo_set_font_size(cr, Heading_Size_Cm(heading, f.page_w - kHeading_Left - kMargin));
    cairo_move_to(cr, kHeading_Left, kMargin + 0.4);
    cairo_show_text(cr, heading.c_str());
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const Entity& e : plot.entities) {
        if (!Visible(plot, e.layer)) continue;
        const Rgb c = Pen_Colour(plot, e.pen);
        switch (e.kind) {
            case Entity::Line: {
                const Vertex& a = e.contours[0][0];
                const Vertex& b = e.contours[0][1];
                cairo_move_to(cr, f.Px(a.x), f.Py(a.y));
                cairo_line_to(cr, f.Px(b.x), f.Py(b.y));
                cairo_set_source_rgb(cr, c.r, c.g, c.b);
                cairo_set_line_width(cr, Pen_Width_Cm(plot, e.pen));
                const std::vector<double> dashes = Dashes_Cm(plot, e.line_type);
                cairo_set_dash(cr, dashes.data(), int(dashes.size()), 0.0);
                cairo_stroke(cr);
                // The dash pattern belongs to the context. Left set, it would also break up the
                // hatch lines of the next area.
                cairo_set_dash(cr, nullptr, 0, 0.0);
                Grow(report, f.Px(a.x), f.Py(a.y));
                Grow(report, f.Px(b.x), f.Py(b.y));
                break;
            }
            case Entity::Area: {
                if (e.filling < 0) break;
                for (const auto& contour : e.contours) {
                    const auto pts = Outline(contour);
                    for (std::size_t i = 0; i < pts.size(); ++i) {
                        const double x = f.Px(pts[i].first), y = f.Py(pts[i].second);
                        if (i == 0)
                            cairo_move_to(cr, x, y);
                        else
                            cairo_line_to(cr, x, y);
                        Grow(report, x, y);
                    }
                    cairo_close_path(cr);
                }
                // All contours are in one path, and the even-odd rule cuts the holes out of it
                // whichever way round they were written.
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                const auto fill = plot.fillings.find(e.filling);
                const Filling fl = fill == plot.fillings.end() ? Filling{} : fill->second;
                const Rgb fc = Pen_Colour(plot, fl.pen);
                if (fl.spacing < 0.05) {
                    cairo_set_source_rgb(cr, fc.r, fc.g, fc.b);
                    cairo_fill(cr);
                } else {
                    // A hatch of thin lines 0.15 cm apart at the filling's angle.
                    double x1, y1, x2, y2;
                    // The extents have to be taken before cairo_clip, which uses up the path. The
                    // save and restore around it confine the clip to this area.
                    cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
                    cairo_save(cr);
                    cairo_clip(cr);
                    // The angle is negated because y runs downwards on the page. The hatch is laid
                    // out from the centre of the area's box.
                    const double a = -fl.angle * M_PI / 180, cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
                    // Half the box's diagonal reaches its corners at any angle. For a box of 3 by
                    // 4 cm half is 2.6, lines is 35, and s runs from -2.6 to 2.65, so the hatch
                    // covers the whole box and the clip trims it.
                    const double half = std::hypot(x2 - x1, y2 - y1) / 2 + 0.1;
                    const int lines = std::min(4000, int(2 * half / 0.15) + 1);
                    for (int i = 0; i <= lines; ++i) {
                        const double s = -half + i * 0.15;
                        const double px = cx - std::sin(a) * s, py = cy + std::cos(a) * s;
                        cairo_move_to(cr, px - std::cos(a) * half, py - std::sin(a) * half);
                        cairo_line_to(cr, px + std::cos(a) * half, py + std::sin(a) * half);
                    }
                    cairo_set_source_rgb(cr, fc.r, fc.g, fc.b);
                    cairo_set_line_width(cr, 0.01);
                    cairo_stroke(cr);
                    cairo_restore(cr);
                }
                cairo_new_path(cr);
                break;
            }
            case Entity::Text: {
                const double size = Text_Size_Cm(plot, f, e.font);
                cairo_set_font_size(cr, size);
                cairo_text_extents_t ext;
                // Measured at the size just set, as the alignment needs the width of this very
                // text.
                cairo_text_extents(cr, e.text.c_str(), &ext);
                double dx, dy;
                Align_Offsets(e.align, ext.x_advance, size, &dx, &dy);
                const Vertex& p = e.contours[0][0];
                cairo_save(cr);
                // The origin moves to the reference point before the rotation, so the text turns
                // about that point and the alignment offsets turn with it.
                cairo_translate(cr, f.Px(p.x), f.Py(p.y));
                cairo_rotate(cr, -e.angle * M_PI / 180);
                cairo_move_to(cr, dx, dy);
                cairo_set_source_rgb(cr, c.r, c.g, c.b);
                cairo_show_text(cr, e.text.c_str());
                cairo_restore(cr);
                Grow(report, f.Px(p.x), f.Py(p.y));
                break;
            }
        }
    }
    cairo_show_page(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    // Finishing writes out the rest of the file, so a write error may show only now. The status
    // must be read before the surface is destroyed.
    const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (report) report->page_w = f.page_w, report->page_h = f.page_h;
    return ok ? kOliview_Done : kOliview_Unwritable;
}

// Fits element content and attributes in double quotes; the single quote is left as it is. Bytes
// of multi-byte UTF-8 characters pass through unchanged, as none of them equals an ASCII sign.
std::string Xml(std::string_view utf8) {
    std::string out;
    for (char c : utf8) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out.push_back(c);
        }
    }
    return out;
}

std::string Colour_Text(const Rgb& c) {
    char s[16];
    // Adding 0.5 rounds to the nearest step, so a table value of 128 returns as "80" despite the
    // division by 255.
    std::snprintf(s, sizeof s, "#%02x%02x%02x", int(c.r * 255 + 0.5), int(c.g * 255 + 0.5),
                  int(c.b * 255 + 0.5));
    return s;
}

// The SVG picture: one group per layer, in the page's centimetres.
int Draw_Svg(const Plot& plot, const char* path, Spf_Report* report) {
    const Frame f = Fit(plot);
    std::FILE* out = std::fopen(path, "wb");
    if (!out) return kOliview_Unwritable;
    // The heading within the margins as in the PDF: set smaller where it is
    // long, and then held to the room between the margins whatever font
    // the picture's reader substitutes.
    const std::string heading = Heading(plot, f);
    const double room = f.page_w - kHeading_Left - kMargin, size = Heading_Size_Cm(heading, room);
    char bound[96] = "";
    // The length is fixed only for a heading that was made smaller; a short one would otherwise be
    // stretched across the whole room.
    if (size < 0.4)
        std::snprintf(bound, sizeof bound, " textLength=\"%.4f\" lengthAdjust=\"spacingAndGlyphs\"",
                      room);
    std::fprintf(out,
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.2fcm\" height=\"%.2fcm\" "
                 "viewBox=\"0 0 %.4f %.4f\">\n<title>%s</title>\n"
                 "<text x=\"%.3f\" y=\"%.3f\" font-family=\"DejaVu Sans\" "
                 "font-size=\"%.4f\"%s>%s</text>\n",
                 f.page_w, f.page_h, f.page_w, f.page_h, Xml(plot.title).c_str(), kHeading_Left,
                 kMargin + 0.4, size, bound, Xml(heading).c_str());
    int layers = int(plot.layers.size());
    // Layers that entities use but the table does not list get a group as well, with their number
    // as the name. Without this their entities would be missing from the picture.
    for (const Entity& e : plot.entities) layers = std::max(layers, e.layer + 1);
    for (int layer = 0; layer < layers; ++layer) {
        if (!Visible(plot, layer)) continue;
        const std::string name =
            layer < int(plot.layers.size()) ? plot.layers[layer].name : std::to_string(layer);
        std::fprintf(out, "<g id=\"layer%d\" class=\"layer\" data-name=\"%s\">\n", layer,
                     Xml(name).c_str());
        for (const Entity& e : plot.entities) {
            if (e.layer != layer) continue;
            const Rgb c = Pen_Colour(plot, e.pen);
            if (e.kind == Entity::Line) {
                const Vertex& a = e.contours[0][0];
                const Vertex& b = e.contours[0][1];
                std::string dash;
                for (double d : Dashes_Cm(plot, e.line_type)) {
                    char n[24];
                    std::snprintf(n, sizeof n, "%s%.4f", dash.empty() ? "" : " ", d);
                    dash += n;
                }
                if (!dash.empty()) dash = " stroke-dasharray=\"" + dash + "\"";
                std::fprintf(out,
                             "<line x1=\"%.4f\" y1=\"%.4f\" x2=\"%.4f\" y2=\"%.4f\" stroke=\"%s\" "
                             "stroke-width=\"%.4f\" stroke-linecap=\"round\"%s/>\n",
                             f.Px(a.x), f.Py(a.y), f.Px(b.x), f.Py(b.y), Colour_Text(c).c_str(),
                             Pen_Width_Cm(plot, e.pen), dash.c_str());
                Grow(report, f.Px(a.x), f.Py(a.y));
                Grow(report, f.Px(b.x), f.Py(b.y));
            } else if (e.kind == Entity::Area) {
                if (e.filling < 0) continue;
                const auto fill = plot.fillings.find(e.filling);
                const Filling fl = fill == plot.fillings.end() ? Filling{} : fill->second;
                const Rgb fc = Pen_Colour(plot, fl.pen);
                // The SVG draws no hatch lines: an area the PDF would hatch becomes an even fill
                // at 35 percent opacity.
                std::fprintf(out, "<path fill-rule=\"evenodd\" fill=\"%s\"%s d=\"",
                             Colour_Text(fc).c_str(),
                             fl.spacing < 0.05 ? "" : " fill-opacity=\"0.35\"");
                for (const auto& contour : e.contours) {
                    const auto pts = Outline(contour);
                    for (std::size_t i = 0; i < pts.size(); ++i) {
                        const double x = f.Px(pts[i].first), y = f.Py(pts[i].second);
                        std::fprintf(out, "%s%.4f %.4f ", i == 0 ? "M" : "L", x, y);
                        Grow(report, x, y);
                    }
                    std::fputs("Z ", out);
                }
                std::fputs("\"/>\n", out);
            } else {
                const double size = Text_Size_Cm(plot, f, e.font);
                // The same column and row split as in Align_Offsets, but expressed as anchor and
                // baseline. The viewer then aligns by the font it really uses, and no text width
                // has to be measured here.
                const int col = (e.align - 1) % 3, row = (e.align - 1) / 3;
                const Vertex& p = e.contours[0][0];
                std::fprintf(out,
                             "<text x=\"0\" y=\"0\" transform=\"translate(%.4f %.4f) "
                             "rotate(%.3f)\" font-family=\"DejaVu Sans\" font-size=\"%.4f\" "
                             "fill=\"%s\" text-anchor=\"%s\" dominant-baseline=\"%s\">%s</text>\n",
                             f.Px(p.x), f.Py(p.y), -e.angle, size, Colour_Text(c).c_str(),
                             col == 0   ? "start"
                             : col == 1 ? "middle"
                                        : "end",
                             row == 0   ? "hanging"
                             : row == 1 ? "central"
                                        : "alphabetic",
                             Xml(e.text).c_str());
                Grow(report, f.Px(p.x), f.Py(p.y));
            }
        }
        std::fputs("</g>\n", out);
    }
    std::fputs("</svg>\n", out);
    const bool ok = !std::ferror(out);
    // fclose stands first so that the file is closed even when an earlier write failed. Its own
    // result counts too, as buffered data may reach the disk only then.
    if (std::fclose(out) != 0 || !ok) return kOliview_Unwritable;
    if (report) report->page_w = f.page_w, report->page_h = f.page_h;
    return kOliview_Done;
}

}  // namespace
}  // namespace oliview

using namespace oliview;

// Parses everything before the output is opened, so a damaged plot creates no file. message and
// report may both be null; message is emptied at the start and filled on failure.
int Spf_Text_Render(std::string_view text, const char* out_path, Spf_Format format,
                    std::string* message, Spf_Report* report) {
    std::string dummy;
    std::string& m = message ? *message : dummy;
    m.clear();
    // The drawers and the counting below only add to the report, so values from an earlier call
    // have to go first.
    if (report) *report = Spf_Report{};
    if (!out_path || !*out_path) {
        m = "Kein Name der Ausgabedatei";
        return kOliview_Unwritable;
    }
    Plot plot;
    try {
        plot = Read_Plot(text);
    } catch (const Render_Fault& f) {
        m = Fault_Message(f);
        return kOliview_Damaged;
    } catch (const std::bad_alloc&) {
        m = "Zu wenig Speicher";
        return kOliview_Damaged;
    }
    if (report) {
        // Counts all entities, including those on hidden layers and areas without a filling,
        // before anything is drawn.
        for (const Entity& e : plot.entities) {
            if (int(report->entities_per_layer.size()) <= e.layer)
                report->entities_per_layer.resize(e.layer + 1);
            ++report->entities_per_layer[e.layer];
            (e.kind == Entity::Line   ? report->lines
             : e.kind == Entity::Area ? report->areas
                                      : report->texts)++;
        }
    }
    const std::string part = std::string(out_path) + ".part";
    int result = format == Spf_Format::Pdf ? Draw_Pdf(plot, part.c_str(), report)
                                           : Draw_Svg(plot, part.c_str(), report);
    // Put_Output is told whether the drawing worked. If it returns false, an error from the
    // drawing is kept, and a drawing that had worked is reported as unwritable.
    if (Put_Output(part, out_path, result == kOliview_Done)) return result;
    m = std::string("Die Ausgabedatei kann nicht geschrieben werden: ") + out_path;
    return result == kOliview_Done ? kOliview_Unwritable : result;
}

// A plot file that cannot be read returns the same code as one that cannot be parsed. The text
// stays here until rendering is done, because the parser works on views into it.
int Spf_Render(const char* plot_path, const char* out_path, Spf_Format format, std::string* message,
               Spf_Report* report) {
    std::string text;
    if (!Read_Input(plot_path, &text, message)) return kOliview_Damaged;
    return Spf_Text_Render(text, out_path, format, message, report);
}
