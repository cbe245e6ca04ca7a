/*
 * Counts, bookmarks and writes the headings of the print list, and keeps the page margins that go
 * with them. The heading calls format their text and pass it to Heading, which closes the open
 * block, settles the bookmark groups and hands over to a paragraph writer or a graphic writer,
 * depending on the format version. Both writers advance the shared counters through Count and
 * leave the left margin for the text that follows. Oli_Heading_Config resets the numbering and
 * belongs before the first heading of a list.
 */
#include "printlist/oli_headings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "foundation/ubase.h"
#include "platform/cp850.h"
#include "platform/fast_printf.h"
#include "platform/oli_layout.h"
#include "printlist/oli_graphic.h"
#include "printlist/oli_stream.h"

Oli_Layout_State Oli_Layout;
Oli_Heading_State Oli_Headings;

namespace {

Oli_Heading_State& H = Oli_Headings;

// Bookmark kinds: a group opened with 16 is ended by a later 17, which carries no text; 0 is an
// entry without a group, and 15 follows the bookmark of a heading drawn as a graphic.
constexpr int kBookmarkGroupClose = 17;
constexpr int kBookmarkGroupOpen = 16;
constexpr int kBookmarkPlain = 0;
constexpr int kBookmarkGraficEnd = 15;
constexpr int kTabHeading = 17;

// 0xCE is the CP850 code of the sign ╬ that other literals here spell out. Numbered_Bookmark
// reserves two bytes for this mark.
constexpr const char* kNumberMark = "\xCE@";
constexpr const char* kNextTab = "\xCEt";

// How a heading is bookmarked.
enum class Marks { Groups, Kind, None };

// Brings a level into the range of the counters, which are used from index 1: 0 and negative
// levels address the first counter, levels that are too large the last.
int Clamp_Level(int level) {
    return std::clamp(level, 1, Oli_Heading_Levels);
}

double Spacing_Of(int flag) {
    return flag == 1 ? 0.28 : 0.48;
}

void Pass_Margins(FILE* file) {
    OLI_setMarginsCM(file, 1, Oli_Layout.left_margin, Oli_Layout.right_margin);
}

// The state is changed before the margins are passed on, because both margins are sent together
// from it.
void Set_Left(FILE* file, double cm) {
    Oli_Layout.left_margin = float(cm);
    Pass_Margins(file);
}

// The formatted heading text, cut at 255 characters.
struct Heading_Text {
    char text[Oli_Heading_Text_Max + 1] = "";
};
Heading_Text Format_Text(const char* format, std::va_list args) {
    Heading_Text t;
    if (format) Fast_Vsnprintf(t.text, sizeof t.text, format, args);
    return t;
}

// A numbered heading after counting: its level (1 to 6), number text
// ("1.2.", every counter of an int with its point) and the indent of the
// heading text.
struct Counted {
    int e;
    char number[Oli_Heading_Levels * 12 + 1];
    double indent;
};

// Expects a level of at least 1; Heading deals with level 0 itself. Counters 1, 2, 3 and a new
// heading of level 2 become 1, 3, 0 and the number "1.3.".
Counted Count(int level) {
    Counted c;
    c.e = std::min(level, Oli_Heading_Levels);
    // The depth only grows here. As the indent follows the depth and not the level, headings of
    // different levels start their text at the same place, which moves right once a deeper level
    // appears.
    H.depth = std::max({H.depth, 1, c.e});
    ++H.counters[c.e];
    for (int i = c.e + 1; i <= Oli_Heading_Levels; ++i) H.counters[i] = 0;
    char* o = c.number;
    for (int i = 1; i <= c.e; ++i) {
        // Eleven characters hold any 32-bit int including its sign; with the point this makes the
        // twelve per level that size the number buffer.
        o = std::to_chars(o, o + 11, H.counters[i]).ptr;
        *o++ = '.';
    }
    *o = '\0';
    Str_Copy_N(H.last_number, c.number, sizeof H.last_number);

    c.indent = 0.35;
    if (H.depth > 0) {
        c.indent = 0.0;
        // The number columns are summed and a gap is added: depth 3 with spacings of 0.48 gives
        // 1.44 + 0.3 = 1.74 cm, depth 2 with 0.28 gives 0.56 + 0.35 = 0.91 cm.
        for (int i = 1; i <= std::min(H.depth, Oli_Heading_Levels); ++i) c.indent += H.spacings[i];
        c.indent += H.depth == 3 ? 0.3 : H.depth == 4 ? 0.2 : 0.35;
    }
    return c;
}

// The bookmark of a numbered heading: the number mark, the number, a
// blank and the text, joined in place (a text of a heading's length).
void Numbered_Bookmark(FILE* file, int kind, const Counted& c, const char* text) {
    const std::size_t mark = std::strlen(kNumberMark), number = std::strlen(c.number),
                      size = std::strlen(text);
    // Texts from the heading calls fit the buffer below; the number writers can also be called
    // directly with a longer text, which is joined on the heap instead.
    if (size > Oli_Heading_Text_Max) {
        const std::string joined = kNumberMark + std::string(c.number) + " " + text;
        OLI_setBookmark(file, kind, joined.c_str());
        return;
    }
    char joined[2 + sizeof c.number + 1 + Oli_Heading_Text_Max + 1];
    char* o = joined;
    o = std::copy_n(kNumberMark, mark, o);
    o = std::copy_n(c.number, number, o);
    *o++ = ' ';
    o = std::copy_n(text, size, o);
    *o = '\0';
    OLI_setBookmark(file, kind, joined);
}

void Plain_Heading(FILE* file, const char* text) {
    // The text style in force is put back afterwards, unlike in Oli_Heading_Number_Text, which
    // leaves its heading style set.
    const int style = OLI_Get_Text_Style();
    OLI_setYPositionCM(file, 1, 0.114f);
    if (style != 4) OLI_Set_Text_Style(4);
    OLI_Printf(file, "╬H%s╬r\n"_cp, text);
    if (style != 4) OLI_Set_Text_Style(style);
    OLI_End_Text(file);
}

void Heading(FILE* file, int level, const char* text, Marks marks, int kind) {
    if (!file || level < 0) return;
    OLI_Close_Block(file);  // the layout commands below stand between blocks
    if (level == 0) {
        Plain_Heading(file, text);
        return;
    }
    bool bookmark = marks != Marks::None;
    if (marks == Marks::Groups) {
        kind = kBookmarkPlain;
        // The deepest bookmarked level opens no group, since nothing could stand below it. With
        // bookmark depth 3 and group depth 2, levels 1 and 2 open groups and level 3 gets a plain
        // bookmark.
        if (level <= std::min(H.bookmark_depth - 1, H.group_depth)) {
            // A new group first ends its predecessor on the same level and the groups nested in
            // it. After level 3 a heading of level 1 writes three closes, after level 2 one of
            // level 2 writes one, and a deeper level writes none. The count relies on levels being
            // entered one by one.
            const int closes = H.last_group_level == level  ? 1
                               : H.last_group_level > level ? H.last_group_level - level + 1
                                                            : 0;
            for (int i = 0; i < closes; ++i) OLI_setBookmark(file, kBookmarkGroupClose, nullptr);
            H.last_group_level = level;
            kind = kBookmarkGroupOpen;
        }
    }
    if (Oli_Get_Format_Version() > 334)
        Oli_Heading_Number_Text(file, level, text, bookmark, kind);
    else
        Oli_Heading_Number_Grafic(file, level, text, bookmark, kind);
    if (level == 1) OLI_setYPositionCM(file, 1, -0.19f);
}

}  // namespace

// ---- Configuration ---------------------------------------------------------

void Oli_Heading_Config(int levels, int spacing_flag, int mode) {
    H.depth = std::min(levels, Oli_Heading_Levels);
    for (int i = 1; i <= Oli_Heading_Levels; ++i) {
        H.counters[i] = 0;
        H.spacing_flags[i] = spacing_flag;
        H.spacings[i] = Spacing_Of(spacing_flag);
    }
    // Bit 1 of the mode selects the compact form, bit 2 leaves the numbers out; 3 sets both.
    H.compact = (mode & 1) != 0;
    H.unnumbered = (mode & 2) != 0;
    // -1 stands for no open group, so the next heading closes nothing. Groups still open have to
    // be closed before this call.
    H.last_group_level = -1;
}

void Oli_Set_Bookmark_Depth(int n) {
    H.bookmark_depth = n;
}

void Oli_Set_Group_Depth(int n) {
    H.group_depth = n;
}

// Reads one flag for each level in use, flags[0] being level 1. A null pointer keeps the flags and
// merely recomputes the spacings.
void Oli_Set_Heading_Spacings(const int* flags) {
    if (H.depth > 0 && flags)
        for (int i = 1; i <= std::min(H.depth, Oli_Heading_Levels); ++i)
            H.spacing_flags[i] = flags[i - 1];
    for (int i = 1; i <= Oli_Heading_Levels; ++i) H.spacings[i] = Spacing_Of(H.spacing_flags[i]);
}

int Oli_Get_Heading_Counter(int level) {
    return H.counters[Clamp_Level(level)];
}

void Oli_Set_Heading_Counter(int level, int value) {
    H.counters[Clamp_Level(level)] = value;
}

// Unlike a written heading, this leaves the counters of the deeper levels as they are.
void Oli_Count_Heading(int level) {
    ++H.counters[Clamp_Level(level)];
}

void Oli_Numbering_Off() {
    H.unnumbered = true;
}

void Oli_Numbering_On() {
    H.unnumbered = false;
}

// Points into the heading state: the next counted heading overwrites the text, so a caller who
// needs it longer must copy it.
const char* Oli_Last_Heading_Number() {
    return H.unnumbered ? nullptr : H.last_number;
}

// ---- Headings --------------------------------------------------------------

void Oli_Heading_V(FILE* file, int level, const char* format, std::va_list args) {
    if (!file || level < 0) return;
    const Heading_Text t = Format_Text(format, args);
    Heading(file, level, t.text, Marks::Groups, 0);
}

void Oli_Heading_Numbered_V(FILE* file, int level, int kind, const char* format,
                            std::va_list args) {
    if (!file || level < 0) return;
    const Heading_Text t = Format_Text(format, args);
    Heading(file, level, t.text, Marks::Kind, kind);
}

void Oli_Heading_Unmarked_V(FILE* file, int level, const char* format, std::va_list args) {
    if (!file || level < 0) return;
    const Heading_Text t = Format_Text(format, args);
    Heading(file, level, t.text, Marks::None, 0);
}

// With H.write off, Oli_Heading_Number_Text still counts and bookmarks but leaves out the line and
// the margins. The flag must be set again afterwards, or later headings would vanish too.
void Oli_Heading_Silent_V(FILE* file, int level, const char* format, std::va_list args) {
    const Heading_Text t = Format_Text(format, args);
    H.write = false;
    Heading(file, level, t.text, Marks::Groups, 0);
    H.write = true;
}

// The level is kept, so a further call would write the closes again; Oli_Heading_Config resets it.
// At -1 the loop does not run.
void Oli_Close_Bookmark_Groups(FILE* file) {
    OLI_Close_Block(file);
    for (int i = 0; i < H.last_group_level; ++i)
        OLI_setBookmark(file, kBookmarkGroupClose, nullptr);
}

void Oli_Heading_Number_Text(FILE* file, int level, const char* text, int bookmark, int kind) {
    // Counting comes before the test of the file, so the numbering advances even without an
    // output.
    const Counted c = Count(level);
    if (!file) return;
    if (!text) text = "";
    // Layout commands and bookmarks stand between blocks, never inside an
    // open text block.
    OLI_Close_Block(file);
    if (H.write) {
        // Takes back the indent that the previous heading left as margin, so that the number
        // starts at the edge. The compact form never indents and leaves the margin alone.
        if (!H.compact) Set_Left(file, 0.0);
        OLI_setYPositionCM(file, 1, 0.254f);
        OLI_reserveSpaceCM(file, 3.0f);
    }
    // The line: the number mark, the number and a blank (a tab where the
    // text stands at the indent) before the text, unless unnumbered.
    const bool tab = !H.unnumbered && !H.compact;
    const char* mark = H.unnumbered ? "" : kNumberMark;
    const char* number = H.unnumbered ? "" : c.number;
    const char* gap = H.unnumbered ? "" : tab ? kNextTab : " ";
    if (bookmark && c.e <= H.bookmark_depth) {
        if (H.unnumbered)
            OLI_setBookmark(file, kind, text);
        else
            Numbered_Bookmark(file, kind, c, text);
    }
    if (!H.write) return;

    OLI_Set_Text_Style(c.e == 1 ? 5 : 4);
    // The tab stop and the margin set at the end share the same indent, which lines up the
    // following text with the heading text.
    if (tab) OLI_Set_Tabs(kTabHeading, nullptr, &c.indent, 1);
    if (c.e == 1) {
        OLI_Printf(file, "%s%s%s%s\n", mark, number, gap, text);
        OLI_Add_Space_Before(0.1);
        OLI_End_Text(file);
        OLI_setYPositionCM(file, 1, 0.1f);
    } else {
        OLI_Printf(file, "╬H%s%s%s%s╬r\n"_cp, mark, number, gap, text);
        OLI_End_Text(file);
    }
    if (!H.compact) Set_Left(file, H.unnumbered ? 0.0 : c.indent);
}

void Oli_Heading_Number_Grafic(FILE* file, int level, const char* text, int bookmark, int kind) {
    const Counted c = Count(level);
    if (!file) return;
    if (!text) text = "";
    OLI_Close_Block(file);
    Set_Left(file, 0.0);
    OLI_reserveSpaceCM(file, 3.0f);

    struct Look {
        int size;
        double height, upper, lower;
        bool bold;
    };
    // Level 1 is larger and not bold, levels 2 and 3 are bold, and deeper levels are plain.
    const Look look = c.e == 1   ? Look{5, 0.8, 0.2, 0.21, false}
                      : c.e <= 3 ? Look{4, 0.7, 0.1, 0.11, true}
                                 : Look{4, 0.7, 0.1, 0.11, false};
    Fprintf_If_Open(file, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Fprintf_If_Open(file, "%d\n", -1);
    Fprintf_If_Open(file, " %lf %lf %lf %lf\n", 0.0, 17.0, 0.0, look.height);
    Fprintf_If_Open(file, " 7 %d\n", look.size);

    // A bold text is drawn four times, shifted by 0.01 and to the lower row.
    auto draw = [&](double x, const std::string& s) {
        Fprintf_If_Open(file, " 2 %lf %lf «%s»\n"_cp, x, look.upper, s.c_str());
        if (!look.bold) return;
        Fprintf_If_Open(file, " 2 %lf %lf «%s»\n"_cp, x + 0.01, look.upper, s.c_str());
        Fprintf_If_Open(file, " 2 %lf %lf «%s»\n"_cp, x, look.lower, s.c_str());
        Fprintf_If_Open(file, " 2 %lf %lf «%s»\n"_cp, x + 0.01, look.lower, s.c_str());
    };
    // Becomes the bookmark text as well: the compact form puts the number in front, the other
    // forms keep the text alone.
    std::string last = text;
    double text_x = 0.0;
    if (H.unnumbered) {
        draw(0.0, last);
    } else if (H.compact) {
        last = std::string(c.number) + " " + text;
        draw(0.0, last);
    } else {
        // Each counter gets its own column. "1.2.3." with spacings of 0.48 stands at 0, 0.48 and
        // 0.96, and at depth 3 the text follows at 1.74.
        for (int i = 0; i < c.e; ++i)
            draw(i * H.spacings[i + 1], std::to_string(H.counters[i + 1]) + ".");
        text_x = c.indent;
        draw(text_x, last);
    }
    Fprintf_If_Open(file, " -1\n");

    if (bookmark && c.e <= H.bookmark_depth) {
        OLI_setBookmark(file, kind, last.c_str());
        OLI_setBookmark(file, kBookmarkGraficEnd, "");
    }
    OLI_setYPositionCM(file, 1, -0.6f);
    // text_x is still 0 for an unnumbered heading, so only the form with number columns leaves an
    // indent.
    Set_Left(file, H.compact ? 0.0 : text_x);
}

// ---- Margins and page width -------------------------------------------------

void Oli_Set_Left_Margin(FILE* file, double cm) {
    Set_Left(file, cm);
}

void Oli_Set_Right_Margin(FILE* file, double cm) {
    Oli_Layout.right_margin = float(cm);
    Pass_Margins(file);
}

double Oli_Get_Left_Margin() {
    return Oli_Layout.left_margin;
}

double Oli_Get_Right_Margin() {
    return Oli_Layout.right_margin;
}

double Oli_Get_Page_Width() {
    return Oli_Layout.page_width;
}

void Oli_Set_Page_Width(double cm) {
    Oli_Layout.page_width = cm;
}

// The table holds the characters across the full page width for styles 0 to 10; other styles count
// as 96. The left margin reduces this in proportion, the right margin does not: style 0 on a width
// of 17 with a left margin of 1.7 gives 15.3 * 106 / 17 = 95.4, so 95. The page width must not be
// 0.
int Oli_Chars_Per_Line(int style) {
    static const int kAcross[] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
    const int across = style >= 0 && style <= 10 ? kAcross[style] : 96;
    const double w = Oli_Layout.page_width;
    return int(std::lround((w - Oli_Layout.left_margin) * across / w));
}
