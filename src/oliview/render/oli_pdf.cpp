#include "oliview/oli_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "oliview/ocm_render.h"
#include "oliview/render/pdf_fonts.h"
#include "oliview/render_common.h"
#include "platform/cp850.h"

namespace oliview {
namespace {

// Page layout (cm from the page's top left corner).
constexpr double kText_Left = 2.5;     // left edge of the text area
constexpr double kText_Width = 17.0;   // the print list's page width
constexpr double kTop = 2.3;           // first line of a page
constexpr double kBottom = 27.9;       // nothing below this
constexpr double kRight_Limit = 20.3;  // drawings may reach out to here
constexpr double kLeft_Limit = 0.8;
constexpr double kHeader_Base = 1.35;  // baseline of the header line
constexpr double kChar = 0.2;          // one character of a position in characters
constexpr int kMax_Pages = 5000;
constexpr int kMax_Slots = 100;
constexpr int kMax_Stack = 1000;
constexpr double kMax_Cm = 1000.0;     // lengths of layout commands
constexpr double kMax_Coord = 1.0e5;   // graphic coordinates (paper units)
constexpr long kMax_Points = 1000000;  // points of one polygon

constexpr double Pt(double cm) {
    return cm * kPoints_Per_Cm;
}

// Inline markup state of a text run.
struct Run_Style {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool small = false;
    int shift = 0;  // -1 subscript, 1 superscript
    double r = 0, g = 0, b = 0;
    bool head = false;  // a heading's text (emphasis and verdicts are bold too)
};

struct Para_Props {
    int style = 4;
    double indent_left = 0;
    double indent_right = 0;
    std::vector<double> tabs;  // cm from the paragraph's left edge
};

struct Grafic_Attrs {
    double r = 0, g = 0, b = 0;
    double line_width = 0.018;   // cm
    std::vector<double> dashes;  // cm
    int pattern = 0;
    double text_height = 0.25;  // paper units
    double text_angle = 0;      // degrees, for the next codes 3 and 10
};

// Glyphs of text runs in one scaled font and colour, shown together.
struct Text_Batch {
    cairo_scaled_font_t* font = nullptr;  // referenced while it holds glyphs
    double r = 0, g = 0, b = 0;
    std::string utf8;
    std::vector<cairo_glyph_t> glyphs;
    std::vector<cairo_text_cluster_t> clusters;
};

struct Stored_Y {
    int page = 0;
    double y = 0;
    double floor = 0;  // where drawings stopped when it was stored
};

// Printed length of a row: its characters without the markup.
std::size_t Printed_Length(std::string_view text) {
    return Printed_Bytes(text).size();
}

// What stands on the page: a text line's ink or a drawing's window.
struct Page_Box {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool drawing = false;
};

struct Piece;
struct Cell_Char;
struct Cell_Token;

// The one-line layout commands (docs/print-list-format.md).
bool Is_Layout_Command(std::string_view line) {
    static const char* const kCommands[] = {
        "#MARGINS_CM",         "#MARGINS_CHAR",     "#PUSH_MARGINS",  "#POP_MARGINS",
        "#RESET_MAX_MARGIN",   "#RESERVE_SPACE_CM", "#Y_POSITION_CM", "#STORE_Y_POSITION",
        "#RESTORE_Y_POSITION", "#BOOKMARK",         "#FLAGS",         "#LAYOUT",
        "#CONVERSION_FLAGS"};
    const std::string_view key = line.substr(0, line.find(' '));
    for (const char* c : kCommands)
        if (key == c) return true;
    return false;
}

class Renderer {
  public:
    Renderer(std::string_view list, Oliview_Report* report)
        : lines_(Split_Lines(list)), report_(report) {}
    ~Renderer() {
        if (batch_.font) cairo_scaled_font_destroy(batch_.font);
        if (cr_) cairo_destroy(cr_);
        if (surface_) cairo_surface_destroy(surface_);
    }
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // 0 done; throws Render_Fault for a damaged list; 3 when cairo fails.
    int Run(const char* pdf_path, const std::string& title_utf8);

  private:
    // ---- Lines -------------------------------------------------------------
    bool At_End() const { return at_ >= lines_.size(); }
    long Line_No() const { return long(at_); }  // of the line read last
    std::string_view Next(const char* what) {
        if (At_End()) Fault(long(lines_.size()), std::string("Die Liste endet mitten in ") + what);
        return lines_[at_++];
    }

    // ---- Pages -------------------------------------------------------------
    void Ensure_Page() {
        if (page_ == 0) New_Page();
    }
    void New_Page();
    bool Page_Fresh() const { return page_ > 0 && max_y_ <= kTop + 1e-9 && y_ <= kTop + 1e-9; }
    void Need(double height) {
        Ensure_Page();
        if (y_ + height > kBottom && !Page_Fresh()) New_Page();
    }
    void Grow(double bottom) { max_y_ = std::max(max_y_, bottom); }
    // The first top from top down where a box from x1 to x2 of height h
    // lies over no text (and no drawing unless only_text): text never
    // stands over text or a drawing.
    double Free_Top(double x1, double x2, double top, double h, bool only_text) const;
    // The right edge of a text line at top beside a drawing further right.
    double Flow_Right(double left, double right, double top, double h) const;
    // The top of a text line's box from x1 to x2 placed at top or below it
    // (Free_Top); a new page's top where it does not fit the page.
    double Place(double x1, double x2, double top, double h);
    // Height of what follows line index from (the next text line, table
    // head or drawing), and of the whole rest of the list when it is short
    // (else a page and more).
    double Next_Height(std::size_t from, int depth = 0) const;
    double Rest_Height(std::size_t from) const;
    double Left() const { return kText_Left + margin_left_; }
    double Right() const { return kText_Left + kText_Width - margin_right_; }

    // ---- Fonts -------------------------------------------------------------
    void Set_Font(bool bold, bool italic, bool mono, double size_cm);
    void Show_Run(const char* utf8, const Run_Style& s, double x, double base, double width);
    // The runs of a line or table row in one font, size and colour are
    // shown in one cairo call (Show_Gathered, before anything else is
    // drawn and at the end of the line): the glyphs and the PDF are those
    // of one call per run, the page's operations far fewer.
    void Gather_Text(const char* utf8, const Run_Style& s, double x, double base);
    void Show_Gathered();

    // ---- Blocks ------------------------------------------------------------
    void Command(std::string_view line);
    void Paragraph();
    void Read_Props(Para_Props* p);
    std::vector<double> Column_Tabs(const Para_Props& p);
    void Text_Line(std::string_view text, const Para_Props& p, long line_no);
    void Measure(std::vector<Piece>* pieces, double size, bool heading);
    void Draw_Pieces(const std::vector<Piece>& pieces, std::size_t from, std::size_t to,
                     const std::vector<double>& xs, double top, double size, bool heading,
                     double width);
    void Table();
    void Table_Row(const std::vector<Cell_Char>& chars, const std::vector<Cell_Token>& tokens,
                   const std::vector<double>& x, double cell, bool header, long line_no);
    void Grafic();
    void Grafic_Codes(double wx1, double wx2, double wy1, double wy2, double fx0, double fy0,
                      double kx, double ky, double scale);
    // Consecutive lines in the same pen make one path, stroked once: the
    // page's operations (and the PDF's) stay few in drawings of thousands
    // of short lines.  Each line stays a subpath of its own (its own caps,
    // its dash pattern from its start); any other code strokes the lines
    // gathered before it (Stroke_Lines), so nothing is drawn out of order.
    void Gather_Line(const Grafic_Attrs& a, double scale, double x1, double y1, double x2,
                     double y2);
    void Stroke_Lines(double scale);
    void Grafic_Stroke(const Grafic_Attrs& a, double scale);
    void Grafic_Fill(const Grafic_Attrs& a);
    void Grafic_Text(const Grafic_Attrs& a, double px, double py, int align, double angle,
                     std::string_view t, double scale);
    void Font_Picture(std::string_view name, double fx0, double fy0, double w, double h);
    void Stream_Picture(std::string_view name, double fx0, double fy0);
    void Picture_Outline(const std::string& caption_utf8, double x, double y, bool italic,
                         double size);
    void Bookmark(std::string_view line, long line_no);
    void Record_Text(double x1, double y1, double x2, double y2, long line_no,
                     bool heading = false);

    std::vector<std::string_view> lines_;
    std::size_t at_ = 0;
    Oliview_Report* report_;
    Ocm_Cache font_pictures_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    std::string title_;

    int page_ = 0;
    double y_ = kTop;
    double max_y_ = kTop;
    double floor_ = kTop;          // bottom of the last drawing or table: drawings stop there
    std::vector<Page_Box> boxes_;  // of this page
    double margin_left_ = 0, margin_right_ = 0;
    std::vector<std::pair<double, double>> margin_stack_;
    Stored_Y slots_[kMax_Slots];
    std::vector<int> outline_parents_;
    bool lines_gathered_ = false;  // Gather_Line
    Grafic_Attrs pen_;
    Text_Batch batch_;  // Gather_Text
};

void Renderer::Set_Font(bool bold, bool italic, bool mono, double size_cm) {
    cairo_set_font_face(cr_, Pdf_Font_Face(bold, italic && !mono, mono));
    cairo_set_font_size(cr_, size_cm);
}

void Renderer::Record_Text(double x1, double y1, double x2, double y2, long line_no, bool heading) {
    if (x2 > x1) boxes_.push_back({x1, y1, x2, y2, false});
    if (!report_) return;
    Oliview_Item item;
    item.kind = Oliview_Item::Text;
    item.heading = heading;
    item.page = page_;
    item.x1 = x1, item.y1 = y1, item.x2 = x2, item.y2 = y2;
    item.line = line_no;
    report_->items.push_back(item);
}

double Renderer::Free_Top(double x1, double x2, double top, double h, bool only_text) const {
    for (std::size_t round = 0; round <= boxes_.size(); ++round) {
        double push = top;
        for (const Page_Box& b : boxes_) {
            if (only_text && b.drawing) continue;
            if (b.x1 < x2 - 0.01 && x1 < b.x2 - 0.01 && b.y1 < top + h - 0.01 && top < b.y2 - 0.01)
                push = std::max(push, b.y2);
        }
        if (push == top) break;
        top = push;
    }
    return top;
}

double Renderer::Flow_Right(double left, double right, double top, double h) const {
    double r = right;
    for (const Page_Box& b : boxes_)
        if (b.drawing && b.y1 < top + h - 0.01 && top < b.y2 - 0.01 && b.x1 > left + 3.0 &&
            b.x1 < r + 0.25)
            r = std::min(r, b.x1 - 0.25);
    return r;
}

double Renderer::Place(double x1, double x2, double top, double h) {
    const double free = Free_Top(x1, x2, top, h, false);
    if (free + h > kBottom + 1e-9 && !Page_Fresh()) {
        New_Page();
        return y_;
    }
    return free;
}

// What a line of the list adds to the page, roughly: a text line, the head
// of a table, a drawing's window; 0 for the lines of the blocks' heads.
struct Line_Scan {
    const std::vector<std::string_view>& lines;
    std::size_t at;
    double Window_Height() {
        // The head of a graphic: caption flags and lines, "-1", the window.
        for (int k = 0; k < 12 && at < lines.size(); ++k) {
            const std::string_view l = lines[at++];
            if (l.rfind("-1", 0) != 0 && l.rfind("-999", 0) != 0) continue;
            if (at >= lines.size()) return 0;
            const std::vector<std::string_view> w = Split_Blanks(lines[at]);
            if (w.size() < 4) return 0;
            char buffer[4][32] = {};
            double v[4];
            for (int i = 0; i < 4; ++i) {
                std::memcpy(buffer[i], w[i].data(), std::min<std::size_t>(w[i].size(), 31));
                v[i] = std::atof(buffer[i]);
            }
            return std::min(std::fabs(v[2] - v[3]), kBottom - kTop);
        }
        return 0;
    }
    // Skips the codes of a graphic up to its closing "-1".
    void Skip_Codes() {
        for (; at < lines.size(); ++at) {
            const std::string_view l = lines[at];
            if (!l.empty() && l[0] == '#') return;
            if (Split_Blanks(l).size() == 1 && Split_Blanks(l)[0] == "-1") {
                ++at;
                return;
            }
        }
    }
};

double Renderer::Next_Height(std::size_t from, int depth) const {
    Line_Scan scan{lines_, from};
    double reserved = 0;  // what the writer reserves for it
    for (int k = 0; k < 400 && scan.at < lines_.size(); ++k) {
        const std::string_view l = lines_[scan.at++];
        const std::size_t text = l.find_first_not_of(' ');
        if (l.size() > 1 && l[0] == ' ' && text != std::string_view::npos) {
            if (l.rfind(" #NEWPAGE", 0) == 0) return 0.0;
            // A heading that follows brings what follows it.
            const std::string_view head = l.substr(text, 2);
            const bool heading = head == "\xCEH" || head == "\xCE@";
            return std::max(reserved,
                            0.45 + (heading && depth < 3 ? Next_Height(scan.at, depth + 1) : 0));
        }
        if (l.empty() || l[0] != '#') continue;
        const std::vector<std::string_view> t = Split_Blanks(l);
        if (t[0] == "#SHOWGRAFIC") return std::max(reserved, scan.Window_Height());
        if (t[0] == "#SHOWTABLE") return std::max(reserved, 1.2);
        if (t[0] == "#NEWPAGE") return 0.0;
        if (t[0] == "#CONTENTS") ++scan.at;
        if (t[0] == "#RESERVE_SPACE_CM" && t.size() > 1) {
            char buffer[32] = {};
            std::memcpy(buffer, t[1].data(), std::min<std::size_t>(t[1].size(), 31));
            reserved = std::max(reserved, std::clamp(std::atof(buffer), 0.0, kBottom - kTop));
        }
    }
    return 0.0;
}

double Renderer::Rest_Height(std::size_t from) const {
    Line_Scan scan{lines_, from};
    double h = 0;
    for (int k = 0; k < 600; ++k) {
        if (scan.at >= lines_.size()) return h;
        const std::string_view l = lines_[scan.at++];
        if (l.size() > 1 && l[0] == ' ') {
            // A text line, with the lines it wraps into.
            if (l.rfind(" #NEWPAGE", 0) == 0) return kBottom;
            h += 0.45 * (1.0 + std::floor(double(Printed_Length(l)) * 0.18 / kText_Width));
        } else if (l.rfind("#SHOWGRAFIC", 0) == 0) {
            h += scan.Window_Height();
            scan.Skip_Codes();
        } else if (l.rfind("#NEWPAGE", 0) == 0) {
            return kBottom;
        }
        if (h > kBottom) return h;
    }
    return kBottom;
}

void Renderer::New_Page() {
    if (page_ > 0) cairo_show_page(cr_);
    if (++page_ > kMax_Pages)
        Fault(Line_No(), "Die Liste ergibt mehr als 5000 Seiten; sie ist beschädigt"_cp);
    y_ = kTop;
    max_y_ = kTop;
    floor_ = kTop;
    boxes_.clear();
    // Header: the list's name on the left, the page number on the right, a
    // rule below.
    cairo_save(cr_);
    cairo_set_source_rgb(cr_, 0.3, 0.3, 0.3);
    Set_Font(false, false, false, 0.28);
    cairo_move_to(cr_, kText_Left, kHeader_Base);
    cairo_show_text(cr_, title_.c_str());
    char number[32];
    std::snprintf(number, sizeof number, "Seite %d", page_);
    cairo_text_extents_t e;
    cairo_text_extents(cr_, number, &e);
    const double right = kText_Left + kText_Width;
    cairo_move_to(cr_, right - e.x_advance, kHeader_Base);
    cairo_show_text(cr_, number);
    cairo_set_line_width(cr_, 0.01);
    cairo_move_to(cr_, kText_Left, kHeader_Base + 0.2);
    cairo_line_to(cr_, right, kHeader_Base + 0.2);
    cairo_stroke(cr_);
    cairo_restore(cr_);
    Record_Text(kText_Left, kHeader_Base - 0.3, right, kHeader_Base + 0.1, 0);
}

int Renderer::Run(const char* pdf_path, const std::string& title_utf8) {
    title_ = title_utf8;
    surface_ = cairo_pdf_surface_create(pdf_path, Pt(kPage_W), Pt(kPage_H));
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) return kOliview_Unwritable;
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, title_.c_str());
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "oliview");
    cr_ = cairo_create(surface_);
    cairo_scale(cr_, kPoints_Per_Cm, kPoints_Per_Cm);  // user units: cm
    cairo_set_source_rgb(cr_, 0, 0, 0);
    outline_parents_.push_back(CAIRO_PDF_OUTLINE_ROOT);

    while (!At_End()) {
        const std::string_view line = Next("einem Block");
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
        if (line[0] != '#')
            Fault(Line_No(), "Zeile außerhalb eines Blocks (ein Befehl beginnt mit #)"_cp);
        Command(line);
    }
    Ensure_Page();
    if (report_) report_->pages = page_;
    cairo_show_page(cr_);
    cairo_destroy(cr_);
    cr_ = nullptr;
    cairo_surface_finish(surface_);
    const bool ok = cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS;
    return ok ? kOliview_Done : kOliview_Unwritable;
}

// ---- Layout commands and block dispatch --------------------------------------

void Renderer::Command(std::string_view line) {
    const long no = Line_No();
    const std::vector<std::string_view> t = Split_Blanks(line);
    const std::string_view key = t[0];
    auto need = [&](std::size_t n) {
        if (t.size() < n) Fault(no, std::string(key) + ": zu wenige Werte"_cp);
    };
    if (key == "#SHOWPARA") {
        Paragraph();
    } else if (key == "#SHOWTABLE") {
        Table();
    } else if (key == "#SHOWGRAFIC") {
        Grafic();
    } else if (key == "#NEWPAGE") {
        if (!Page_Fresh()) New_Page();
    } else if (key == "#CONTENTS") {
        Next("einem Inhaltseintrag");  // the outline lists the headings
    } else if (key == "#MARGINS_CM" || key == "#MARGINS_CHAR") {
        const bool chars = key == "#MARGINS_CHAR";
        need(chars ? 6 : 4);
        const unsigned long mode = Parse_Word(t[1], no, "Randmodus");
        const double unit = chars || (mode & 0x80000) ? kChar : 1.0;
        const double left = Parse_Real(t[2], no, kMax_Cm, "linker Rand") * unit;
        const double right = Parse_Real(t[chars ? 4 : 3], no, kMax_Cm, "rechter Rand") * unit;
        // A negative margin is none: text keeps to the page's margins (the
        // sketch frame writes -8 to return to the full width).
        margin_left_ = std::clamp(left, 0.0, kText_Width - 1.0);
        margin_right_ = std::clamp(right, 0.0, kText_Width - 1.0 - margin_left_);
    } else if (key == "#SETMARGINS") {
        const std::vector<std::string_view> v = Split_Blanks(Next("#SETMARGINS"));
        if (v.size() < 2) Fault(Line_No(), "#SETMARGINS: zu wenige Werte");
        Parse_Int(v[0], Line_No(), -0x7FFFFFFF, 0x7FFFFFFF, "Randmodus");
        margin_left_ =
            std::clamp(Parse_Real(v[1], Line_No(), kMax_Cm, "linker Rand"), 0.0, kText_Width - 1.0);
        margin_right_ = std::min(margin_right_, kText_Width - 1.0 - margin_left_);
    } else if (key == "#PUSH_MARGINS") {
        if (margin_stack_.size() >= std::size_t(kMax_Stack))
            Fault(no, "#PUSH_MARGINS: zu tief geschachtelt");
        margin_stack_.emplace_back(margin_left_, margin_right_);
    } else if (key == "#POP_MARGINS") {
        if (!margin_stack_.empty()) {
            margin_left_ = margin_stack_.back().first;
            margin_right_ = margin_stack_.back().second;
            margin_stack_.pop_back();
        }
    } else if (key == "#RESET_MAX_MARGIN" || key == "#FLAGS" || key == "#LAYOUT" ||
               key == "#CONVERSION_FLAGS") {
        // Switches of the environment's viewer that change nothing here.
    } else if (key == "#SETFLAGS") {
        const std::vector<std::string_view> v = Split_Blanks(Next("#SETFLAGS"));
        if (v.empty()) Fault(Line_No(), "#SETFLAGS: der Wert fehlt");
        Parse_Word(v[0], Line_No(), "#SETFLAGS");
        if (!At_End() && lines_[at_].find_first_not_of(" \t\r") == std::string_view::npos) ++at_;
    } else if (key == "#RESERVE_SPACE_CM") {
        need(2);
        const double cm = Parse_Real(t[1], no, kMax_Cm, "#RESERVE_SPACE_CM");
        Ensure_Page();
        // The space is kept for what follows; a short rest of the list that
        // fits the page as it is stays on it.
        if (cm > 0 && y_ + cm > kBottom && !Page_Fresh() && y_ + Rest_Height(at_) > kBottom)
            New_Page();
    } else if (key == "#Y_POSITION_CM" || key == "#SETYPOS") {
        long mode = 1;
        double cm = 0;
        if (key == "#SETYPOS") {
            const std::vector<std::string_view> v = Split_Blanks(Next("#SETYPOS"));
            if (v.size() < 2) Fault(Line_No(), "#SETYPOS: zu wenige Werte");
            mode = Parse_Int(v[0], Line_No(), -0x7FFFFFFF, 0x7FFFFFFF, "Modus");
            cm = Parse_Real(v[1], Line_No(), kMax_Cm, "Lage");
        } else {
            need(3);
            mode = Parse_Int(t[1], no, -0x7FFFFFFF, 0x7FFFFFFF, "Modus");
            cm = Parse_Real(t[2], no, kMax_Cm, "Lage");
        }
        Ensure_Page();
        switch (mode & 0xFF) {
            case 0:
                y_ = kTop + cm;
                break;
            case 4:
                y_ = max_y_ + cm;
                break;
            default:
                // Text placed after a move up keeps clear of what stands
                // there (Free_Top), a drawing stops at the last one's bottom.
                y_ += cm;
                break;
        }
        y_ = std::max(y_, kTop);
        if (y_ > kBottom) New_Page();
    } else if (key == "#STORE_Y_POSITION" || key == "#RESTORE_Y_POSITION") {
        need(2);
        const long slot = Parse_Int(t[1], no, 0, kMax_Slots - 1, "Speicherplatz");
        Ensure_Page();
        if (key == "#STORE_Y_POSITION") {
            slots_[slot] = {page_, y_, floor_};
        } else if (slots_[slot].page == page_) {
            // A column beside a drawing: a drawing there starts where one
            // placed at the stored position would have, so that a row of
            // views stored above the bottom of the drawing before them
            // stands at one level.
            const Stored_Y& at = slots_[slot];
            y_ = at.y;
            floor_ = std::min(floor_, std::max(at.y, at.floor));
        }
    } else if (key == "#BOOKMARK") {
        Bookmark(line, no);
    } else if (key == "#END_OF_TEXT") {
        Fault(no, "#END_OF_TEXT ohne offenen Block");
    } else {
        std::string name(key.substr(0, 40));
        Fault(no, "unbekannter Befehl " + name);
    }
}

void Renderer::Bookmark(std::string_view line, long no) {
    const std::vector<std::string_view> t = Split_Blanks(line);
    if (t.size() < 2) Fault(no, "#BOOKMARK: die Art fehlt");
    const long kind = Parse_Int(t[1], no, 0, 1000, "Art des Lesezeichens");
    std::string text;
    const std::size_t open = line.find('\xAE');
    if (open != std::string_view::npos) {
        std::size_t close = line.rfind('\xAF');
        if (close == std::string_view::npos || close < open) close = line.size();
        text = Plain_Utf8(line.substr(open + 1, close - open - 1));
    }
    Ensure_Page();
    const bool has_text = text.find_first_not_of(' ') != std::string::npos;
    if (kind == 17) {  // closes a group
        if (outline_parents_.size() > 1) outline_parents_.pop_back();
        return;
    }
    if (kind != 16 && kind != 0) return;  // marks of the environment's viewer
    int id = outline_parents_.back();
    if (has_text) {
        char link[96];
        std::snprintf(link, sizeof link, "page=%d pos=[%.1f %.1f]", page_, Pt(kText_Left),
                      Pt(std::max(kTop, y_ - 0.3)));
        id = cairo_pdf_surface_add_outline(surface_, outline_parents_.back(), text.c_str(), link,
                                           CAIRO_PDF_OUTLINE_FLAG_OPEN);
        if (report_) report_->outline.push_back(text);
    }
    if (kind == 16) {
        if (outline_parents_.size() >= std::size_t(kMax_Stack))
            Fault(no, "#BOOKMARK: zu tief geschachtelt");
        outline_parents_.push_back(id);
    }
}

// ---- Paragraphs ----------------------------------------------------------------

void Renderer::Read_Props(Para_Props* p) {
    const std::vector<std::string_view> head = Split_Blanks(Next("einem Absatz"));
    if (head.empty()) Fault(Line_No(), "Absatz: das Merkmalswort fehlt");
    const unsigned long flags = Parse_Word(head[0], Line_No(), "Absatzmerkmale");
    if (flags & 0x1) Next("einem Absatz");  // lines of the environment's hooks
    if (flags & 0x2) Next("einem Absatz");
    auto values = [&](std::size_t n, const char* what) {
        std::vector<std::string_view> v = Split_Blanks(Next("einem Absatz"));
        if (v.size() < n) Fault(Line_No(), std::string(what) + ": zu wenige Werte"_cp);
        return v;
    };
    p->style = int(Parse_Int(values(1, "Textstil")[0], Line_No(), 0, 99, "Textstil"));
    if (flags & 0x10) {
        const auto v = values(2, "Abstand");
        const double cm = Parse_Real(v[1], Line_No(), kMax_Cm, "Abstand");
        Ensure_Page();
        if (!Page_Fresh()) y_ += std::max(0.0, cm);
    }
    if (flags & 0x20) {
        const auto v = values(4, "Einzug");
        p->indent_left = std::clamp(Parse_Real(v[1], Line_No(), kMax_Cm, "Einzug"), 0.0, 15.0);
        p->indent_right = std::clamp(Parse_Real(v[3], Line_No(), kMax_Cm, "Einzug"), 0.0, 15.0);
    }
    if (flags & 0x40) {
        const auto head = values(1, "Tabulatoren");
        const unsigned long form = Parse_Word(head[0], Line_No(), "Tabulatoren");
        long n = 1;
        if (form != 0x2) {
            if (head.size() < 2) Fault(Line_No(), "Tabulatoren: die Anzahl fehlt");
            n = Parse_Int(head[1], Line_No(), 0, 200, "Anzahl der Tabulatoren");
        }
        p->tabs.clear();
        for (long i = 0; i < n; ++i) {
            const auto v = values(2, "Tabulator");
            const long kind = Parse_Int(v[0], Line_No(), -1000, 1000, "Art des Tabulators");
            const double pos = Parse_Real(v[1], Line_No(), kMax_Cm, "Tabulator");
            p->tabs.push_back(kind == 2 ? pos * kChar : pos);
        }
        std::sort(p->tabs.begin(), p->tabs.end());
    }
    if (flags & 0x400) Parse_Real(values(1, "Faktor")[0], Line_No(), 1e6, "Faktor");
    if (flags & 0x800) values(2, "Zusatzlänge"_cp);
    if (flags & 0x200) values(2, "Absatzwerte");
    const auto end = Split_Blanks(Next("einem Absatz"));
    if (end.empty() || end[0] != "-1")
        Fault(Line_No(), "Absatz: nach den Merkmalen fehlt die Zeile -1");
}

void Renderer::Paragraph() {
    Para_Props p;
    for (int run = 0;; ++run) {
        Read_Props(&p);
        Para_Props block = p;
        block.tabs = Column_Tabs(p);
        for (;;) {
            const std::string_view line = Next("einem Absatz (#END_OF_TEXT fehlt)");
            const long no = Line_No();
            if (line.rfind("#END_OF_TEXT", 0) == 0) break;
            if (!line.empty() && line[0] == '#') {
                // Layout commands written into an open paragraph take effect
                // where they stand; a new block means the paragraph was cut.
                if (!Is_Layout_Command(line))
                    Fault(no, "Absatz ohne #END_OF_TEXT vor dem nächsten Befehl"_cp);
                Command(line);
                continue;
            }
            const std::string_view text = line.empty() ? line : line.substr(1);
            if (text.rfind("#NEWPAGE", 0) == 0) {
                Ensure_Page();
                if (!Page_Fresh()) New_Page();
                continue;
            }
            Text_Line(text, block, no);
        }
        const auto word_line = Split_Blanks(Next("einem Absatz"));
        if (word_line.empty()) Fault(Line_No(), "Absatz: das Textmerkmal fehlt");
        const unsigned long word = Parse_Word(word_line[0], Line_No(), "Textmerkmal");
        if (word & 0x1000) {
            const auto v = Split_Blanks(Next("einem Absatz"));
            if (v.size() < 2) Fault(Line_No(), "Absatz: Abstand unvollständig"_cp);
            const double cm = Parse_Real(v[1], Line_No(), kMax_Cm, "Abstand");
            y_ += std::max(0.0, cm);
        }
        if (!(word & 0x4)) break;
        if (run > 100000) Fault(Line_No(), "Absatz: zu viele Abschnitte");
    }
    const auto end = Split_Blanks(Next("einem Absatz"));
    if (end.empty() || end[0] != "-1") Fault(Line_No(), "Absatz: die Schlusszeile -1 fehlt");
}

double Style_Size(int style) {
    switch (style) {
        case 3:
            return 0.27;  // small (7.7 pt)
        case 5:
            return 0.37;  // headings (10.5 pt)
        default:
            return 0.32;  // normal (9 pt)
    }
}

// Applies one markup code; returns false for the tab code.
void Apply_Markup(char code, Run_Style* s) {
    switch (code) {
        case 'r':
            *s = Run_Style{false, false, false, false, 0, s->r, s->g, s->b};
            break;
        case '\\':
            s->shift = -1;
            break;
        case '/':
            s->shift = 1;
            break;
        case 'H':
            s->bold = true;
            s->head = true;
            break;
        case 'B':
        case 'b':
            s->bold = true;
            break;
        case 'u':
        case '_':
            s->bold = true;
            s->underline = true;
            break;
        case 'S':
            s->small = true;
            s->italic = true;
            break;
        default:
            break;  // "╬@" (heading number) and codes of other viewers
    }
}

// "C n r g b" sets the colour, "C n" (768) ends it; other brace commands
// belong to the table writer and change nothing here.
void Apply_Brace(std::string_view command, Run_Style* s) {
    const std::vector<std::string_view> t = Split_Blanks(command);
    if (t.empty() || t[0] != "C") return;
    if (t.size() >= 5) {
        int rgb[3];
        for (int i = 0; i < 3; ++i) {
            char buffer[16] = {};
            std::memcpy(buffer, t[2 + i].data(), std::min<std::size_t>(t[2 + i].size(), 15));
            rgb[i] = std::clamp(std::atoi(buffer), 0, 255);
        }
        s->r = rgb[0] / 255.0, s->g = rgb[1] / 255.0, s->b = rgb[2] / 255.0;
    } else {
        s->r = s->g = s->b = 0;
    }
}

struct Piece {
    std::string utf8;
    Run_Style style;
    bool tab = false;
    bool space = false;      // a blank between words
    double advance = 0;      // cm, in the line's font (Renderer::Measure)
    bool may_break = false;  // the first blank of a run where a line may end
};

// Splits a text line into words, blanks and tabs with their styles.
std::vector<Piece> Pieces(std::string_view text) {
    std::vector<Piece> out;
    Run_Style s;
    Piece cur;
    auto flush = [&] {
        if (!cur.utf8.empty()) out.push_back(cur);
        cur = Piece{};
        cur.style = s;
    };
    cur.style = s;
    Walk_Markup(
        text,
        [&](char code) {
            flush();
            if (code == 't') {
                Piece tab;
                tab.tab = true;
                tab.style = s;
                out.push_back(tab);
            } else {
                Apply_Markup(code, &s);
            }
            cur.style = s;
        },
        [&](std::string_view command) {
            flush();
            Apply_Brace(command, &s);
            cur.style = s;
        },
        [&](unsigned char c) {
            if (c != ' ') {
                Append_Char_Utf8(&cur.utf8, c);
                return;
            }
            flush();
            Piece blank;
            blank.space = true;
            blank.utf8 = " ";
            blank.style = s;
            out.push_back(blank);
            cur.style = s;
        });
    flush();
    return out;
}

double Run_Size(const Run_Style& s, double size) {
    return (s.small ? 0.85 : 1.0) * (s.shift ? 0.7 : 1.0) * size;
}

// The printed words around each run of blanks decide where a line may end
// (Break_Allowed); the pieces of a word (a symbol and its index) stay on
// one line.
void Mark_Breaks(std::vector<Piece>* pieces) {
    std::vector<Piece>& v = *pieces;
    auto word_at = [&](std::size_t i, int step) {
        std::string w;
        for (long k = long(i); k >= 0 && k < long(v.size()); k += step) {
            if (v[k].space || v[k].tab) break;
            w = step > 0 ? w + v[k].utf8 : v[k].utf8 + w;
        }
        return w;
    };
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].space || (i > 0 && v[i - 1].space)) continue;
        std::size_t after = i;
        while (after < v.size() && v[after].space) ++after;
        if (i == 0 || after >= v.size() || v[i - 1].tab || v[after].tab) continue;
        v[i].may_break = Break_Allowed(word_at(i - 1, -1), word_at(after, 1));
    }
}

// A line all in a heading's bold ("Berechnungsquerschnitt:"; not a
// verdict "Nachweis erbracht" in emphasis).
bool Heading_Line(const std::vector<Piece>& pieces) {
    bool any = false;
    for (const Piece& p : pieces) {
        if (p.space || p.tab) continue;
        if (!p.style.head || p.style.underline) return false;
        any = true;
    }
    return any;
}

double Tab_Stop(const std::vector<double>& tabs, double left, double x) {
    for (double t : tabs)
        if (left + t > x + 0.05) return left + t;
    return left + (std::floor((x - left) / 1.25 + 1e-9) + 1) * 1.25;
}

// The pieces from, to, ... of one line: x of each from left (*xs, indexed
// like pieces), the index where the line ends and where the next begins.
// A line ends at the last blank that allows it (else at any blank, else
// before the word that does not fit) or at a tab stop beyond the right
// edge.
struct Line_Fit {
    std::size_t end = 0, next = 0;
    double ink_x1 = 0, ink_x2 = 0;  // ink_x2 <= ink_x1: nothing to show
    bool at_tab = false;            // the line ends at a tab
};

Line_Fit Fit_Line(const std::vector<Piece>& v, std::size_t from, double left, double right,
                  const std::vector<double>& tabs, std::vector<double>* xs, double x0) {
    const std::size_t none = std::string_view::npos;
    std::size_t allowed = none, any = none, word = from;
    double x = x0;
    bool content = false;
    std::size_t end = v.size(), next = v.size();
    for (std::size_t i = from; i < v.size(); ++i) {
        (*xs)[i] = x;
        const Piece& p = v[i];
        if (p.tab) {
            const double stop = Tab_Stop(tabs, left, x);
            if (stop > right && content) {
                end = i, next = i + 1;
                break;
            }
            if (content) allowed = i;
            x = std::min(stop, right);
            word = i + 1;
            continue;
        }
        if (p.space) {
            if (content && (i == from || !v[i - 1].space)) {
                if (p.may_break) allowed = i;
                any = i;
            }
            x += p.advance;
            word = i + 1;
            continue;
        }
        const double advance = std::min(p.advance, right - left);
        if (x + advance > right + 1e-6 && content) {
            const std::size_t at = allowed != none ? allowed : any != none ? any : word;
            if (at > from) {
                end = at, next = at;
                if (v[next].tab) ++next;
                while (next < v.size() && v[next].space) ++next;
                break;
            }
        }
        x += advance;
        content = true;
    }
    Line_Fit f;
    f.end = end, f.next = next;
    f.at_tab = end < v.size() && v[end].tab;
    f.ink_x1 = right, f.ink_x2 = left;
    for (std::size_t i = from; i < end; ++i) {
        if (v[i].space || v[i].tab) continue;
        f.ink_x1 = std::min(f.ink_x1, (*xs)[i]);
        f.ink_x2 = std::max(f.ink_x2, (*xs)[i] + std::min(v[i].advance, right - left));
    }
    return f;
}

// The tab stops of a block whose lines with tabs all have as many tabs
// (a table set in tabs, as the point stresses "Pkt. 1: y = ... z = ..."):
// a stop moves right past the widest cell before it, so that a value
// that overruns its stop moves its whole column instead of sending that
// one line's rest to the next stop. Kept as written where the moved
// columns would not fit the line.
std::vector<double> Renderer::Column_Tabs(const Para_Props& p) {
    std::vector<double> tabs = p.tabs;
    if (tabs.empty()) return tabs;
    const double size = Style_Size(p.style);
    std::vector<std::vector<double>> rows;  // per line the width of each cell before a tab
    std::vector<double> last;               // per line the width after its last tab
    for (std::size_t i = at_; i < lines_.size() && rows.size() < 2000; ++i) {
        const std::string_view line = lines_[i];
        if (!line.empty() && line[0] == '#') break;
        const std::string_view text = line.empty() ? line : line.substr(1);
        if (text.rfind("#NEWPAGE", 0) == 0) continue;
        std::vector<Piece> pieces = Pieces(text);
        if (std::none_of(pieces.begin(), pieces.end(), [](const Piece& x) { return x.tab; }))
            continue;
        Measure(&pieces, size, p.style == 5);
        std::vector<double> cells(1, 0.0);
        for (const Piece& x : pieces) {
            if (x.tab)
                cells.push_back(0.0);
            else
                cells.back() += x.advance;
        }
        last.push_back(cells.back());
        cells.pop_back();
        if (!rows.empty() && cells.size() != rows[0].size()) return tabs;
        rows.push_back(cells);
    }
    if (rows.size() < 2 || rows[0].size() > tabs.size()) return tabs;
    std::vector<double> fitted = tabs;
    double start = 0;
    for (std::size_t j = 0; j < rows[0].size(); ++j) {
        double end = 0;
        for (const auto& cells : rows) end = std::max(end, start + cells[j]);
        // Tab_Stop takes the first stop more than 0.05 cm beyond the text.
        fitted[j] = std::max(fitted[j], end + 0.1);
        for (std::size_t k = j + 1; k < fitted.size(); ++k)
            fitted[k] = std::max(fitted[k], fitted[k - 1] + 0.1);
        start = fitted[j];
    }
    const double width = std::max(1.0, Right() - p.indent_right - Left() - p.indent_left);
    for (double w : last)
        if (start + w > width) return tabs;
    return fitted;
}

void Renderer::Measure(std::vector<Piece>* pieces, double size, bool heading) {
    for (Piece& p : *pieces) {
        if (p.tab) continue;
        const Run_Style& s = p.style;
        Set_Font(s.bold || heading, s.italic, false, Run_Size(s, size));
        cairo_text_extents_t e;
        cairo_text_extents(cr_, p.utf8.c_str(), &e);
        p.advance = e.x_advance;
    }
}

// Shows the pieces from, to of a line at the x of xs; a word wider than
// the whole line (width) is shrunk to fit it; the blanks between
// underlined words are underlined too.
void Renderer::Draw_Pieces(const std::vector<Piece>& v, std::size_t from, std::size_t to,
                           const std::vector<double>& xs, double top, double size, bool heading,
                           double width) {
    for (std::size_t i = from; i < to; ++i) {
        const Piece& p = v[i];
        const Run_Style& s = p.style;
        if (p.tab) continue;
        if (p.space) {
            const bool joined = s.underline && i > from && i + 1 < to && v[i - 1].style.underline &&
                                v[i + 1].style.underline && !v[i + 1].tab;
            if (joined) {
                const double base = top + size * 0.95;
                Run_Style line = s;
                Show_Run("", line, xs[i], base, xs[i + 1] - xs[i]);
            }
            continue;
        }
        const double run_size = Run_Size(s, size);
        const double shrink = p.advance > width ? width / p.advance : 1.0;
        Set_Font(s.bold || heading, s.italic, false, run_size * shrink);
        double base = top + size * 0.95;
        if (s.shift < 0) base += size * 0.22;
        if (s.shift > 0) base -= size * 0.38;
        Show_Run(p.utf8.c_str(), s, xs[i], base, p.advance * shrink);
    }
    Show_Gathered();
    cairo_set_source_rgb(cr_, 0, 0, 0);
}

void Renderer::Text_Line(std::string_view text, const Para_Props& p, long no) {
    const double size = Style_Size(p.style);
    const double line_h = size * 1.25;
    const double left = Left() + p.indent_left;
    const double right = std::max(left + 1.0, Right() - p.indent_right);
    std::vector<Piece> pieces = Pieces(text);
    const bool heading = p.style == 5 || Heading_Line(pieces);
    Measure(&pieces, size, p.style == 5);
    Mark_Breaks(&pieces);
    Ensure_Page();
    // A heading stays with what follows it, measured from where it comes
    // to stand: below what it keeps clear of after a move up beside a
    // drawing, not at the raised position.
    if (heading && !Page_Fresh() &&
        Free_Top(left, right, y_, line_h, false) + line_h +
                std::min(Next_Height(at_), kBottom - kTop - line_h) >
            kBottom)
        New_Page();
    Need(line_h);
    std::vector<double> xs(pieces.size() + 1, left);
    // A line set in tabs that is a little too long for its columns is
    // shrunk to fit them rather than broken; so is any other line a few
    // per cent too long for its room (beside a drawing: the room left of
    // it), which would leave a formula alone on the next line
    // ("γ_M2 = 1.25" under its sentence).
    double k = 1.0;
    const double need = Fit_Line(pieces, 0, left, 1e6, p.tabs, &xs, left).ink_x2 - left;
    if (std::any_of(pieces.begin(), pieces.end(), [](const Piece& x) { return x.tab; })) {
        if (need > right - left && need <= (right - left) * 1.15) k = (right - left) / need;
    } else {
        const double room = std::max(left + 1.0, Flow_Right(left, right, y_, line_h)) - left;
        if (need > room && need <= room * 1.06) k = room / need;
    }
    auto scaled = [&](double x) { return left + (x - left) * k; };
    std::size_t from = 0;
    double x0 = left;
    do {
        double top = y_;
        Line_Fit f;
        for (int tries = 0;; ++tries) {
            const double r = std::max(left + 1.0, Flow_Right(left, right, top, line_h));
            f = Fit_Line(pieces, from, left, left + (r - left) / k, p.tabs, &xs, x0);
            if (f.ink_x2 <= f.ink_x1 || tries > 100) break;
            const double free = Place(scaled(f.ink_x1), scaled(f.ink_x2), top, line_h);
            if (free == top) break;
            top = free;
        }
        xs[f.end] = f.ink_x2;
        cairo_save(cr_);
        cairo_translate(cr_, left, top);
        cairo_scale(cr_, k, k);
        cairo_translate(cr_, -left, -top);
        Draw_Pieces(pieces, from, f.end, xs, top, size, p.style == 5, (right - left) / k);
        cairo_restore(cr_);
        if (f.ink_x2 > f.ink_x1)
            Record_Text(scaled(f.ink_x1), top, scaled(f.ink_x2), top + line_h, no, heading);
        else
            Record_Text(left, top, left, top + line_h, no);
        y_ = top + line_h;
        Grow(y_);
        from = f.next;
        // The rest of a line broken at a tab keeps to the last tab stop
        // where it fits.
        x0 = left;
        if (f.at_tab && from < pieces.size()) {
            const double rest = Fit_Line(pieces, from, left, 1e6, p.tabs, &xs, left).ink_x2 - left;
            for (double t : p.tabs)
                if (left + t + rest <= right) x0 = std::max(x0, left + t);
        }
        if (from < pieces.size()) Need(line_h);
    } while (from < pieces.size());
}

// A run of text with its baseline at (x, base) in the style's colour,
// underlined over its width where the style says so.
void Renderer::Show_Run(const char* utf8, const Run_Style& s, double x, double base, double width) {
    Gather_Text(utf8, s, x, base);
    if (s.underline) {
        Show_Gathered();
        cairo_set_source_rgb(cr_, s.r, s.g, s.b);
        cairo_set_line_width(cr_, 0.015);
        cairo_move_to(cr_, x, base + 0.05);
        cairo_line_to(cr_, x + width, base + 0.05);
        cairo_stroke(cr_);
    }
}

void Renderer::Gather_Text(const char* utf8, const Run_Style& s, double x, double base) {
    cairo_scaled_font_t* font = cairo_get_scaled_font(cr_);
    Text_Batch& b = batch_;
    if (b.font && (b.font != font || b.r != s.r || b.g != s.g || b.b != s.b)) Show_Gathered();
    // The glyphs stand where cairo_show_text would put them: from the
    // current point, which the path keeps in fixed point, and the current
    // point is left where it leaves it.
    cairo_move_to(cr_, x, base);
    double cx = 0, cy = 0;
    cairo_get_current_point(cr_, &cx, &cy);
    cairo_glyph_t* glyphs = nullptr;
    cairo_text_cluster_t* clusters = nullptr;
    int glyph_count = 0, cluster_count = 0;
    cairo_text_cluster_flags_t flags = cairo_text_cluster_flags_t(0);
    const int bytes = int(std::strlen(utf8));
    if (cairo_scaled_font_text_to_glyphs(font, cx, cy, utf8, bytes, &glyphs, &glyph_count,
                                         &clusters, &cluster_count,
                                         &flags) != CAIRO_STATUS_SUCCESS ||
        flags != 0) {
        // Not expected for the texts of a list: shown alone, as they come.
        Show_Gathered();
        cairo_set_source_rgb(cr_, s.r, s.g, s.b);
        cairo_show_text(cr_, utf8);
    } else if (glyph_count > 0) {
        if (!b.font) {
            b.font = cairo_scaled_font_reference(font);
            b.r = s.r, b.g = s.g, b.b = s.b;
        }
        b.utf8.append(utf8, std::size_t(bytes));
        b.glyphs.insert(b.glyphs.end(), glyphs, glyphs + glyph_count);
        b.clusters.insert(b.clusters.end(), clusters, clusters + cluster_count);
        // The current point after the run, as cairo_show_text leaves it
        // (the extents measured next start from it).
        const cairo_glyph_t& last = glyphs[glyph_count - 1];
        cairo_text_extents_t e;
        cairo_glyph_extents(cr_, &last, 1, &e);
        cairo_move_to(cr_, last.x + e.x_advance, last.y + e.y_advance);
    }
    cairo_glyph_free(glyphs);
    cairo_text_cluster_free(clusters);
}

void Renderer::Show_Gathered() {
    Text_Batch& b = batch_;
    if (!b.font) return;
    // In the font and colour gathered; the state as it was after.
    cairo_save(cr_);
    cairo_set_source_rgb(cr_, b.r, b.g, b.b);
    cairo_set_scaled_font(cr_, b.font);
    cairo_show_text_glyphs(cr_, b.utf8.data(), int(b.utf8.size()), b.glyphs.data(),
                           int(b.glyphs.size()), b.clusters.data(), int(b.clusters.size()),
                           cairo_text_cluster_flags_t(0));
    cairo_restore(cr_);
    cairo_scaled_font_destroy(b.font);
    b.font = nullptr;
    b.utf8.clear();
    b.glyphs.clear();
    b.clusters.clear();
}

// ---- Tables ----------------------------------------------------------------------

// One printed character of a table row in its cell (col) of the row's grid.
struct Cell_Char {
    unsigned char byte = ' ';
    Run_Style style;
    int col = 0;
};

// A run of characters without a blank: cols c0 to c1, its characters
// [first, last) of the row, drawn from x.
struct Cell_Token {
    int c0 = 0, c1 = 0;
    std::size_t first = 0, last = 0;
    bool numeric = false;
    double width = 0;  // cm, indices narrower than a cell
};

std::vector<Cell_Char> Row_Chars(std::string_view text) {
    std::vector<Cell_Char> out;
    Run_Style s;
    int col = 0;
    const auto code = [&](char c) {
        if (c == 't')
            ++col;
        else
            Apply_Markup(c, &s);
    };
    const auto brace = [&](std::string_view command) { Apply_Brace(command, &s); };
    Walk_Markup(text, code, brace, [&](unsigned char c) {
        if (c != ' ') out.push_back({c, s, col});
        ++col;
    });
    return out;
}

// An index or exponent of a table stands in a smaller font and takes the
// room of its characters only, not a whole cell each.
double Char_Advance(const Cell_Char& c, double cell) {
    return c.style.shift ? cell * 0.75 : cell;
}

std::vector<Cell_Token> Row_Tokens(const std::vector<Cell_Char>& chars, double cell) {
    std::vector<Cell_Token> tokens;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (tokens.empty() || chars[i].col != chars[i - 1].col + 1) {
            Cell_Token t;
            t.c0 = chars[i].col;
            t.first = i;
            tokens.push_back(t);
        }
        Cell_Token& t = tokens.back();
        t.c1 = chars[i].col;
        t.last = i + 1;
        t.width += Char_Advance(chars[i], cell);
    }
    for (Cell_Token& t : tokens) {
        std::string plain;
        for (std::size_t i = t.first; i < t.last; ++i) plain.push_back(char(chars[i].byte));
        t.numeric = Numeric_Token(plain);
    }
    return tokens;
}

// A header token over a column of numbers is centred over them: the
// numbers' cells, not the header's own blanks, give the column.
void Centre_Headers(std::vector<Cell_Token>* header,
                    const std::vector<std::vector<Cell_Token>>& rows, double left, double cell,
                    std::vector<double>* x) {
    for (std::size_t k = 0; k < header->size(); ++k) {
        const Cell_Token& h = (*header)[k];
        int u0 = h.c0, u1 = h.c1;
        bool numbers = false, other = false;
        for (const std::vector<Cell_Token>& row : rows)
            for (const Cell_Token& t : row) {
                if (t.c1 < h.c0 || t.c0 > h.c1) continue;
                (t.numeric ? numbers : other) = true;
                u0 = std::min(u0, t.c0), u1 = std::max(u1, t.c1);
            }
        if (!numbers || other) continue;
        const double span = (u1 - u0 + 1) * cell;
        if (span <= h.width + 1e-9) continue;
        (*x)[k] = left + u0 * cell + (span - h.width) / 2;
    }
}

// Draws a row's tokens, each from its x; the box of its ink on the page.
void Renderer::Table_Row(const std::vector<Cell_Char>& chars, const std::vector<Cell_Token>& tokens,
                         const std::vector<double>& x, double cell, bool header, long no) {
    const double size = cell / 0.602;  // DejaVu Sans Mono advances 0.602 em
    const double line_h = size * 1.25;
    Need(line_h);
    const double left = Left();
    double x1 = left, x2 = left;
    if (!tokens.empty()) {
        x1 = x.front();
        x2 = x.back() + tokens.back().width;
        for (std::size_t k = 0; k < tokens.size(); ++k) {
            x1 = std::min(x1, x[k]);
            x2 = std::max(x2, x[k] + tokens[k].width);
        }
        y_ = Place(x1, x2, y_, line_h);
    }
    std::string one;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        double at = x[k];
        for (std::size_t i = tokens[k].first; i < tokens[k].last; ++i) {
            const Cell_Char& c = chars[i];
            one.clear();
            Append_Char_Utf8(&one, c.byte);
            Set_Font(c.style.bold || header, false, true, c.style.shift ? size * 0.75 : size);
            double base = y_ + size * 0.95;
            if (c.style.shift < 0) base += size * 0.2;
            if (c.style.shift > 0) base -= size * 0.35;
            Show_Run(one.c_str(), c.style, at, base, Char_Advance(c, cell));
            at += Char_Advance(c, cell);
        }
    }
    Show_Gathered();
    cairo_set_source_rgb(cr_, 0, 0, 0);
    Record_Text(x1, y_, x2, y_ + line_h, no);
    y_ += line_h;
    Grow(y_);
}

void Renderer::Table() {
    const long head_no = Line_No();
    auto values = [&](const char* what) {
        std::vector<std::string_view> v = Split_Blanks(Next(what));
        return v;
    };
    const auto counts = values("einer Tabelle");
    if (counts.size() < 3) Fault(Line_No(), "Tabelle: die drei Zahlen der Überschriften fehlen"_cp);
    long captions = 0;
    for (int i = 0; i < 3; ++i)
        captions += Parse_Int(counts[i], Line_No(), 0, 100, "Zahl der Überschriftszeilen"_cp);
    Para_Props caption_props;
    for (long i = 0; i < captions; ++i) {
        const std::string_view line = Next("einer Tabelle");
        if (!line.empty() && line[0] == '#') Fault(Line_No(), "Tabelle: Überschrift fehlt"_cp);
        Text_Line(line.empty() ? line : line.substr(1), caption_props, Line_No());
    }
    const auto shape = values("einer Tabelle");
    if (shape.size() < 4) Fault(Line_No(), "Tabelle: die Tabellenzeile ist unvollständig"_cp);
    const long titles = Parse_Int(shape[0], Line_No(), 0, 1000, "Zahl der Titelzeilen");
    const long units = Parse_Int(shape[1], Line_No(), 0, 1000, "Zahl der Einheitenzeilen");
    Parse_Int(shape[2], Line_No(), -1, 1000000, "Tabellenwert");
    Parse_Int(shape[3], Line_No(), -1, 1000000, "Tabellenwert");
    if (shape[2] != "-1") return;  // captions only: no rows follow
    if (shape.size() >= 5) {
        const long n = Parse_Int(shape[4], Line_No(), 0, 1000, "Zahl der Spalten");
        if (n > 0) {
            const auto positions = values("einer Tabelle");
            if (long(positions.size()) < n) Fault(Line_No(), "Tabelle: Spaltenpositionen fehlen");
            for (long i = 0; i < n; ++i)
                Parse_Real(positions[i], Line_No(), 1e6, "Spaltenposition");
        }
    }
    // The rows, measured first so that the widest one fits the text area.
    const std::size_t first = at_;
    std::size_t widest = 1;
    std::size_t end = first;
    for (;; ++end) {
        if (end >= lines_.size())
            Fault(long(lines_.size()),
                  "Tabelle ab Zeile " + std::to_string(head_no) + " ohne #END_OF_TEXT");
        const std::string_view line = lines_[end];
        if (line.rfind("#END_OF_TEXT", 0) == 0) break;
        if (!line.empty() && line[0] == '#')
            Fault(long(end) + 1, "Tabelle ohne #END_OF_TEXT vor dem nächsten Befehl"_cp);
        widest = std::max(widest, Printed_Length(line.empty() ? line : line.substr(1)));
    }
    const double width = Right() - Left();
    const double cell = std::min(0.19, width / double(widest));
    const double left = Left();
    std::vector<std::vector<Cell_Char>> chars;
    std::vector<std::vector<Cell_Token>> tokens, body;
    std::vector<std::vector<double>> x;
    for (std::size_t i = first; i < end; ++i) {
        const std::string_view line = lines_[i];
        chars.push_back(Row_Chars(line.empty() ? line : line.substr(1)));
        tokens.push_back(Row_Tokens(chars.back(), cell));
        x.emplace_back();
        for (const Cell_Token& t : tokens.back()) x.back().push_back(left + t.c0 * cell);
        if (long(i - first) >= titles + units) body.push_back(tokens.back());
    }
    const std::size_t heads = std::min(chars.size(), std::size_t(titles + units));
    for (std::size_t r = 0; r < heads; ++r) Centre_Headers(&tokens[r], body, left, cell, &x[r]);
    for (std::size_t r = 0; r < chars.size(); ++r) {
        at_ = first + r + 1;
        Table_Row(chars[r], tokens[r], x[r], cell, r < heads, long(first + r) + 1);
    }
    at_ = end + 1;
    floor_ = y_;  // a move up after a table stops at its last row
}

// ---- Graphics ----------------------------------------------------------------------

// Tokens of a graphic block across lines; texts between « and ».
class Code_Reader {
  public:
    Code_Reader(const std::vector<std::string_view>& lines, std::size_t* at)
        : lines_(lines), at_(at) {}

    long Line() const { return line_no_; }
    // The next token; a line beginning with '#' or the end of the list
    // means the block was cut.
    std::string_view Token() {
        while (!Skip_Separators(cur_, &pos_, kBlanks)) Next_Line();
        return Take_Token(cur_, &pos_, kBlanks);
    }
    // A text «...» on the current line.
    std::string_view Text() {
        const std::size_t open = cur_.find('\xAE', pos_);
        if (open == std::string_view::npos) Fault(line_no_, "Grafik: der Text in « » fehlt"_cp);
        std::size_t close = cur_.rfind('\xAF');
        if (close == std::string_view::npos || close < open)
            Fault(line_no_, "Grafik: der Text endet nicht mit »"_cp);
        pos_ = close + 1;
        return cur_.substr(open + 1, close - open - 1);
    }
    // The rest of the current line.
    std::string_view Rest() { return Take_Rest(cur_, &pos_); }
    bool Line_Done() const {
        return cur_.find_first_not_of(kBlanks, pos_) == std::string_view::npos;
    }
    void Next_Line() {
        if (*at_ >= lines_.size())
            Fault(long(lines_.size()), "Die Liste endet mitten in einem Grafikblock");
        cur_ = lines_[(*at_)++];
        line_no_ = long(*at_);
        pos_ = 0;
        if (!cur_.empty() && cur_[0] == '#')
            Fault(line_no_, "Grafikblock ohne Schlusszeile -1 vor dem nächsten Befehl"_cp);
    }

  private:
    static constexpr std::string_view kBlanks = " \t\r";
    const std::vector<std::string_view>& lines_;
    std::size_t* at_;
    std::string_view cur_;
    std::size_t pos_ = 0;
    long line_no_ = 0;
};

void Renderer::Grafic() {
    const long head_no = Line_No();
    // Captions: a flag line for lines 1 to 3, the present lines, the same
    // for lines 4 to 6.
    std::vector<std::string_view> above, below;
    for (int half = 0; half < 2; ++half) {
        const auto flags = Split_Blanks(Next("einem Grafikblock"));
        if (flags.size() < 3)
            Fault(Line_No(), "Grafik: die Zeile der Beschriftungen ist unvollständig"_cp);
        for (int i = 0; i < 3; ++i)
            if (Parse_Int(flags[i], Line_No(), 0, 1, "Beschriftung") == 1) {
                const std::string_view line = Next("einem Grafikblock");
                if (!line.empty() && line[0] == '#') Fault(Line_No(), "Grafik: Beschriftung fehlt");
                (half ? below : above).push_back(line.empty() ? line : line.substr(1));
            }
    }
    const auto kind_line = Split_Blanks(Next("einem Grafikblock"));
    if (kind_line.empty()) Fault(Line_No(), "Grafik: die Zeile -1 fehlt");
    unsigned long flags = 0;
    std::size_t k = 0;
    if (kind_line[0] == "-999") {
        if (kind_line.size() < 3) Fault(Line_No(), "Grafik: Bildkopf unvollständig"_cp);
        flags = Parse_Word(kind_line[1], Line_No(), "Bildkopf");
        k = 2;
    }
    const long kind = Parse_Int(kind_line[k], Line_No(), -1, 1000, "Art der Grafik");
    auto window_line = [&](double* w) {
        const auto v = Split_Blanks(Next("einem Grafikblock"));
        if (v.size() < 4) Fault(Line_No(), "Grafik: die Fensterzeile ist unvollständig"_cp);
        for (int i = 0; i < 4; ++i) w[i] = Parse_Real(v[i], Line_No(), kMax_Coord, "Fenster");
    };
    double w[4];
    if (flags & 0x10000) window_line(w);  // the second window comes first
    window_line(w);
    const long window_no = Line_No();
    if (kind == 3) {
        const auto v = Split_Blanks(Next("einem Grafikblock"));
        if (v.empty()) Fault(Line_No(), "Grafik: der Bildwert fehlt");
        Parse_Real(v[0], Line_No(), 1e9, "Bildwert");
    }
    const double wx1 = w[0], wx2 = w[1], wy1 = w[2], wy2 = w[3];
    const double width = std::fabs(wx2 - wx1), height = std::fabs(wy1 - wy2);

    Para_Props caption;
    for (std::string_view c : above) Text_Line(c, caption, head_no);
    // The drawing keeps its size; it is shrunk only where a page cannot hold
    // it.  Its left edge stands at the left margin.
    Ensure_Page();
    double fx0 = std::max(Left(), kLeft_Limit);
    double scale = 1.0;
    if (width > 0 && fx0 + width > kRight_Limit) {
        fx0 = std::max(kLeft_Limit, std::min(fx0, kRight_Limit - width));
        if (fx0 + width > kRight_Limit) scale = (kRight_Limit - fx0) / width;
    }
    if (height * scale > kBottom - kTop) scale = (kBottom - kTop) / height;
    // Below the last drawing unless a column beside it was begun, and clear
    // of the text that stands there.
    double fy0 = Free_Top(fx0, fx0 + width * scale, std::max(y_, floor_), height * scale, true);
    if (fy0 + height * scale > kBottom && !Page_Fresh()) {
        New_Page();
        fy0 = y_;
    }
    boxes_.push_back({fx0, fy0, fx0 + width * scale, fy0 + height * scale, true});
    const double kx = wx2 != wx1 ? width * scale / (wx2 - wx1) : 0.0;
    const double ky = wy1 != wy2 ? height * scale / (wy1 - wy2) : 0.0;
    if (report_) {
        Oliview_Item item;
        item.kind = Oliview_Item::Drawing;
        item.page = page_;
        item.x1 = fx0, item.y1 = fy0;
        item.x2 = fx0 + width * scale, item.y2 = fy0 + height * scale;
        item.window_w = width, item.window_h = height;
        item.scale = scale;
        item.line = window_no;
        report_->items.push_back(item);
    }
    cairo_save(cr_);
    cairo_rectangle(cr_, fx0, fy0, width * scale, height * scale);
    cairo_clip(cr_);
    Grafic_Codes(wx1, wx2, wy1, wy2, fx0, fy0, kx, ky, scale);
    cairo_restore(cr_);
    cairo_set_source_rgb(cr_, 0, 0, 0);
    y_ = fy0 + height * scale;
    floor_ = y_;
    Grow(y_);
    for (std::string_view c : below) Text_Line(c, caption, head_no);
}

// The next real or integer of a graphic block, the token first: it may
// stand on the next line, which names the fault.
double Read_Real(Code_Reader& in, const char* what) {
    const std::string_view t = in.Token();
    return Parse_Real(t, in.Line(), kMax_Coord, what);
}
long Read_Int(Code_Reader& in, long lo, long hi, const char* what) {
    const std::string_view t = in.Token();
    return Parse_Int(t, in.Line(), lo, hi, what);
}

// A code that sets an attribute of the drawing (or is read and left
// aside); false for any other code.
bool Grafic_Attribute(long code, Code_Reader& in, Grafic_Attrs& a, std::vector<Grafic_Attrs>& stack,
                      double scale) {
    switch (code) {
        case 4: {
            const long pen = Read_Int(in, 0, 1000, "Stift");
            static const double kPens[] = {0.01, 0.018, 0.035, 0.05, 0.07, 0.1};
            a.line_width = pen < 6 ? kPens[pen] : 0.025;
            break;
        }
        case 6:
            a.line_width = std::clamp(Read_Real(in, "Strichstärke"_cp), 0.0, 1.0);
            break;
        case 7:
        case 8:
        case 16:
        case 21:
        case 62:
            Read_Real(in, "Grafikwert");
            break;
        case 13: {
            const double h = Read_Real(in, "Texthöhe"_cp);
            if (h < 0 || h > 100) Fault(in.Line(), "Grafik: Texthöhe außerhalb des Bereichs"_cp);
            a.text_height = h;
            break;
        }
        case 14:
            a.text_angle = Read_Real(in, "Textwinkel");
            Read_Real(in, "Textwinkel");
            break;
        case 20:
            a.pattern = int(Read_Int(in, 0, 1000, "Füllmuster"_cp));
            break;
        case 23:
            Read_Real(in, "Grafikwert"), Read_Real(in, "Grafikwert");
            break;
        case 30:
            if (stack.size() >= std::size_t(kMax_Stack))
                Fault(in.Line(), "Grafik: Attributbereiche zu tief geschachtelt");
            stack.push_back(a);
            break;
        case 31:
            if (!stack.empty()) {
                a = stack.back();
                stack.pop_back();
            }
            break;
        case 34:
            Read_Real(in, "Marke"), Read_Real(in, "Marke");
            in.Token();
            break;
        case 38: {
            const long n = Read_Int(in, 0, 64, "Strichmuster");
            a.dashes.clear();
            for (long i = 0; i < n; ++i)
                a.dashes.push_back(std::clamp(Read_Real(in, "Strichmuster"), 0.001, 100.0) * scale);
            if (n % 2 == 1) a.dashes.push_back(a.dashes.back());
            in.Token();  // the closing value
            break;
        }
        case 50:
        case 51: {
            double rgb[3];
            for (double& c : rgb) c = std::clamp(Read_Real(in, "Farbe"), 0.0, 255.0) / 255.0;
            if (code == 50) a.r = rgb[0], a.g = rgb[1], a.b = rgb[2];
            break;
        }
        case 52:
        case 53:
        case 59:
        case 60:
        case 61:
            break;
        case -999:
            in.Token();
            break;
        default:
            return false;
    }
    return true;
}

// The codes of a graphic block that draw, other than the line (1): the
// lines gathered before them are stroked first.  The others set attributes.
bool Draws(long code) {
    switch (code) {
        case 2:
        case 3:
        case 9:
        case 10:
        case 18:
        case 24:
        case 27:
        case 75:
            return true;
        default:
            return false;
    }
}

// Two states that stroke a line alike (colour, width, dashes).
bool Same_Pen(const Grafic_Attrs& a, const Grafic_Attrs& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.line_width == b.line_width &&
           a.dashes == b.dashes;
}

void Renderer::Gather_Line(const Grafic_Attrs& a, double scale, double x1, double y1, double x2,
                           double y2) {
    if (lines_gathered_ && !Same_Pen(pen_, a)) Stroke_Lines(scale);
    if (!lines_gathered_) pen_ = a;
    lines_gathered_ = true;
    cairo_move_to(cr_, x1, y1);
    cairo_line_to(cr_, x2, y2);
}

void Renderer::Stroke_Lines(double scale) {
    if (lines_gathered_) Grafic_Stroke(pen_, scale);
    lines_gathered_ = false;
}

void Renderer::Grafic_Stroke(const Grafic_Attrs& a, double scale) {
    cairo_set_source_rgb(cr_, a.r, a.g, a.b);
    cairo_set_line_width(cr_, std::max(0.005, a.line_width * std::min(1.0, scale * 2)));
    if (a.dashes.empty()) {
        cairo_set_dash(cr_, nullptr, 0, 0);
    } else {
        cairo_set_dash(cr_, a.dashes.data(), int(a.dashes.size()), 0);
    }
    cairo_stroke(cr_);
}

// Pattern 0 is the plain background of labels; the hatch patterns
// show as a light tint of the colour, 64 as the full colour.
void Renderer::Grafic_Fill(const Grafic_Attrs& a) {
    if (a.pattern == 0)
        cairo_set_source_rgb(cr_, 1, 1, 1);
    else if (a.pattern == 64)
        cairo_set_source_rgb(cr_, a.r, a.g, a.b);
    else
        cairo_set_source_rgba(cr_, a.r, a.g, a.b, 0.45);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr_);
}

// A text at the paper point px, py: alignment 200 + h + v (h 1 left, 2 centre,
// 4 right; v 0 below the point, 8 centred on it, 24 above it), +256 for
// upright text; the angle in degrees, anticlockwise on the paper.
void Renderer::Grafic_Text(const Grafic_Attrs& a, double px, double py, int align, double angle,
                           std::string_view t, double scale) {
    if (align >= 256) {
        align -= 256;
        angle = 90;
    }
    const int code = align - 200;
    const int h = code & 7;
    const int v = code & ~7;
    const std::string utf8 = To_Utf8(t);
    const double size = std::clamp(a.text_height * scale, 0.05, 5.0);
    Set_Font(false, false, false, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr_, utf8.c_str(), &e);
    double dx = h == 2 ? -e.x_advance / 2 : h == 4 ? -e.x_advance : 0.0;
    double dy = v == 8 ? size * 0.36 : v == 0 ? size * 0.76 : 0.0;
    // Upside-down text is turned to be read from the bottom or the right.
    angle = std::fmod(angle, 360.0);
    if (angle < 0) angle += 360.0;
    if (angle > 90.0 + 1e-6 && angle <= 270.0 + 1e-6) {
        angle -= 180.0;
        dx = -e.x_advance - dx;
        dy = v == 8 ? dy : v == 0 ? 0.0 : size * 0.76;
    }
    cairo_save(cr_);
    cairo_translate(cr_, px, py);
    cairo_rotate(cr_, -angle * M_PI / 180.0);
    cairo_set_source_rgb(cr_, a.r, a.g, a.b);
    cairo_move_to(cr_, dx, dy);
    cairo_show_text(cr_, utf8.c_str());
    cairo_restore(cr_);
}

// A picture of the font folder in its place (w by h from fx0, fy0); one
// that is missing or malformed shows as a grey frame with its name.
void Renderer::Font_Picture(std::string_view name, double fx0, double fy0, double w, double h) {
    if (const Ocm_Picture* picture = font_pictures_.Find(name)) {
        Ocm_Draw(cr_, *picture, fx0, fy0, w, h);
        return;
    }
    cairo_rectangle(cr_, fx0 + 0.02, fy0 + 0.02, std::max(0.0, w - 0.04), std::max(0.0, h - 0.04));
    cairo_set_source_rgb(cr_, 0.94, 0.94, 0.94);
    cairo_fill_preserve(cr_);
    Picture_Outline("Bild " + Plain_Utf8(name), fx0 + 0.1, fy0 + 0.3, true, 0.22);
}

// A picture of the paragraph stream: its frame and name.
void Renderer::Stream_Picture(std::string_view name, double fx0, double fy0) {
    cairo_rectangle(cr_, fx0 + 0.05, fy0 + 0.05, 2.0, 0.6);
    Picture_Outline(Plain_Utf8(name), fx0 + 0.15, fy0 + 0.45, false, 0.25);
}

// The grey outline (the current path) of a picture not drawn here and its
// caption at (x, y) in the size given.
void Renderer::Picture_Outline(const std::string& caption_utf8, double x, double y, bool italic,
                               double size) {
    cairo_set_source_rgb(cr_, 0.6, 0.6, 0.6);
    cairo_set_line_width(cr_, 0.01);
    cairo_set_dash(cr_, nullptr, 0, 0);
    cairo_stroke(cr_);
    Set_Font(false, italic, false, size);
    cairo_move_to(cr_, x, y);
    cairo_show_text(cr_, caption_utf8.c_str());
}

void Renderer::Grafic_Codes(double wx1, double wx2, double wy1, double wy2, double fx0, double fy0,
                            double kx, double ky, double scale) {
    Code_Reader in(lines_, &at_);
    Grafic_Attrs a;
    std::vector<Grafic_Attrs> stack;
    auto P = [&](double x, double y, double* px, double* py) {
        *px = fx0 + (x - wx1) * kx;
        *py = fy0 + (y - wy2) * ky;
    };
    auto real = [&](const char* what) { return Read_Real(in, what); };
    auto integer = [&](long lo, long hi, const char* what) { return Read_Int(in, lo, hi, what); };
    auto fill = [&] { Grafic_Fill(a); };
    auto text = [&](double x, double y, int align, double angle, std::string_view t) {
        double px, py;
        P(x, y, &px, &py);
        Grafic_Text(a, px, py, align, angle, t, scale);
    };

    for (;;) {
        const std::string_view code_token = in.Token();
        if (code_token == "-1") {
            Stroke_Lines(scale);
            break;
        }
        const long code = Parse_Int(code_token, in.Line(), -999, 999, "Grafikcode");  // read first
        if (Draws(code)) Stroke_Lines(scale);
        switch (code) {
            case 1: {
                double x1 = real("Linie"), y1 = real("Linie"), x2 = real("Linie"),
                       y2 = real("Linie");
                P(x1, y1, &x1, &y1);
                P(x2, y2, &x2, &y2);
                Gather_Line(a, scale, x1, y1, x2, y2);
                break;
            }
            case 2:
            case 3: {
                const double x = real("Text"), y = real("Text");
                const std::string_view t = in.Text();
                text(x, y, 225, code == 3 ? a.text_angle : 0.0, t);
                break;
            }
            case 9:
            case 10: {
                const double x = real("Text"), y = real("Text");
                real("Text"), real("Text");
                const int align = int(integer(0, 100000, "Ausrichtung"));
                const std::string_view t = in.Text();
                text(x, y, align, code == 10 ? a.text_angle : 0.0, t);
                break;
            }
            case 18: {
                const long n = integer(1, kMax_Points, "Zahl der Punkte");
                for (long i = 0; i < n; ++i) {
                    double x = real("Vieleck"), y = real("Vieleck");
                    P(x, y, &x, &y);
                    if (i == 0)
                        cairo_move_to(cr_, x, y);
                    else
                        cairo_line_to(cr_, x, y);
                }
                cairo_close_path(cr_);
                fill();
                break;
            }
            case 24: {
                double x1 = real("Rechteck"), y1 = real("Rechteck"), x2 = real("Rechteck"),
                       y2 = real("Rechteck");
                P(x1, y1, &x1, &y1);
                P(x2, y2, &x2, &y2);
                cairo_rectangle(cr_, std::min(x1, x2), std::min(y1, y2), std::fabs(x2 - x1),
                                std::fabs(y2 - y1));
                fill();
                break;
            }
            case 27: {
                // A picture of the font folder over the window.
                real("Bild"), real("Bild");
                std::string_view name = in.Rest();
                const std::size_t slash = name.find_last_of("\\/");
                if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
                Font_Picture(name, fx0, fy0, std::fabs(kx * (wx2 - wx1)),
                             std::fabs(ky * (wy1 - wy2)));
                break;
            }
            case 75: {
                // A picture of the paragraph stream: its frame and name.
                const std::string_view word = in.Token();
                const unsigned long f = Parse_Word(word, in.Line(), "Bild");
                real("Bild"), real("Bild");
                if (f & 0x30) in.Token();
                if (f & 0x1) real("Bild"), real("Bild");
                if (f & 0xE) real("Bild"), real("Bild");
                const std::string_view name = in.Text();
                if (f & 0x1000) {
                    // The picture's bytes follow in braces.
                    for (long i = 0;; ++i) {
                        in.Next_Line();
                        const std::string_view r = in.Rest();
                        if (r.find('}') != std::string_view::npos) break;
                        if (i > 10000000) Fault(in.Line(), "Grafik: Bilddaten ohne }");
                    }
                }
                Stream_Picture(name, fx0, fy0);
                break;
            }
            default:
                if (!Grafic_Attribute(code, in, a, stack, scale))
                    Fault(in.Line(), "unbekannter Grafikcode " + std::to_string(code));
        }
    }
}

// The position a print list names in its first contents entry
// ("POS. 1.01: Dachträger an Stütze"), in UTF-8; empty when it names none.
std::string List_Position(std::string_view list) {
    const std::vector<std::string_view> lines = Split_Lines(list);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].substr(0, lines[i].find(' ')) != "#CONTENTS") continue;
        std::string_view entry = lines[i + 1];
        if (!entry.empty() && entry[0] == '#') return "";
        entry = entry.substr(0, 200);
        std::string text = Plain_Utf8(entry);
        const std::size_t first = text.find_first_not_of(' ');
        if (first == std::string::npos) return "";
        text.erase(0, first);
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
    return "";
}

std::string Base_Name(const char* path) {
    std::string s = path ? path : "";
    const std::size_t slash = s.find_last_of('/');
    return slash == std::string::npos ? s : s.substr(slash + 1);
}

}  // namespace
}  // namespace oliview

using namespace oliview;

int Oliview_Print_List_Text_To_Pdf(std::string_view list, const char* pdf_path, const char* title,
                                   std::string* message, Oliview_Report* report) {
    std::string dummy;
    std::string& m = message ? *message : dummy;
    m.clear();
    if (report) *report = Oliview_Report{};
    if (!pdf_path || !*pdf_path) {
        m = "Kein Name der PDF-Datei";
        return kOliview_Unwritable;
    }
    // Written beside the target and renamed when complete: a damaged list
    // leaves no cut PDF and keeps an earlier one.
    const std::string part = std::string(pdf_path) + ".part";
    int result = kOliview_Done;
    try {
        // One header for every caller: the position the list names, else
        // the title given.
        std::string header = List_Position(list);
        if (header.empty()) header = Plain_Utf8(title ? title : "");
        Renderer r(list, report);
        result = r.Run(part.c_str(), header);
    } catch (const Render_Fault& f) {
        std::remove(part.c_str());
        m = Fault_Message(f);
        if (report) report->pages = 0;
        return kOliview_Damaged;
    } catch (const std::bad_alloc&) {
        std::remove(part.c_str());
        m = "Zu wenig Speicher";
        return kOliview_Damaged;
    }
    if (Put_Output(part, pdf_path, result == kOliview_Done)) return result;
    m = std::string("Die PDF-Datei kann nicht geschrieben werden: ") + pdf_path;
    return result == kOliview_Done ? kOliview_Unwritable : result;
}

int Oliview_Print_List_To_Pdf(const char* list_path, const char* pdf_path, const char* title,
                              std::string* message, Oliview_Report* report) {
    std::string text;
    if (!Read_Input(list_path, &text, message)) return kOliview_Damaged;
    const std::string name = Base_Name(list_path);
    return Oliview_Print_List_Text_To_Pdf(text, pdf_path, title ? title : name.c_str(), message,
                                          report);
}
