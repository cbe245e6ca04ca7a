#include "printlist/oli_stream.h"

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstring>
#include <string>
#include <string_view>

#include "foundation/textfields.h"
#include "platform/fast_printf.h"
#include "platform/wrx_sheets.h"
#include "platform/wrx_stdio.h"

const OLI_Para_Props OLI_Para_Defaults = {
    /*flags*/ 0,
    /*lead_hook*/ nullptr,
    /*style_hook*/ nullptr,
    /*text_style*/ 4,
    /*space_before*/ 0.0,
    /*extra_length*/ 0.0,
    /*space_before_kind*/ 2,
    /*extra_length_kind*/ 2,
    /*left_indent*/ 0.0,
    /*right_indent*/ 0.0,
    /*left_indent_kind*/ 2,
    /*right_indent_kind*/ 2,
    /*factor*/ 1.0,
    /*extra_int1*/ 0,
    /*extra_int2*/ 0,
    /*tab_hook*/ nullptr,
    /*hook_data*/ nullptr,
};

bool OLI_Para_Props_Equal(const OLI_Para_Props& a, const OLI_Para_Props& b) {
    return a.flags == b.flags && a.lead_hook == b.lead_hook && a.style_hook == b.style_hook &&
           a.text_style == b.text_style && a.space_before == b.space_before &&
           a.extra_length == b.extra_length && a.space_before_kind == b.space_before_kind &&
           a.extra_length_kind == b.extra_length_kind && a.left_indent == b.left_indent &&
           a.right_indent == b.right_indent && a.left_indent_kind == b.left_indent_kind &&
           a.right_indent_kind == b.right_indent_kind && a.factor == b.factor &&
           a.extra_int1 == b.extra_int1 && a.extra_int2 == b.extra_int2 &&
           a.tab_hook == b.tab_hook && a.hook_data == b.hook_data;
}

int Kind_Code(int kind) {
    if (kind & 2) return 2;
    if (kind & 1) return 1;
    return 4;
}

namespace {

enum Stream_Phase { kInitial = 0, kNoBlock = 1, kLineComplete = 2, kLineOpen = 3 };

// The text of the stream's tab list as last written, with the stops it
// was built from: a table or a heading sets the same stops for block
// after block.  Kept for lists of at most four stops, whose lines a
// Block_Line holds whole.
constexpr int kKept_Tabs = 4;
struct Kept_Tab_Text {
    bool valid = false;
    int count = 0;
    int kinds[kKept_Tabs] = {};
    double positions[kKept_Tabs] = {};
    char text[128] = {};
    std::size_t size = 0;

    // Whether it is the text of count stops with these kinds and
    // positions (the same bits, so the same text).
    bool Holds(int n, const int* k, const double* p) const {
        return valid && count == n && std::memcmp(kinds, k, sizeof(int) * std::size_t(n)) == 0 &&
               std::memcmp(positions, p, sizeof(double) * std::size_t(n)) == 0;
    }
};

// The one stream state of the program (one print list is written at a time).
struct OLI_Stream_State {
    int state = kInitial;
    OLI_Para_Props current = OLI_Para_Defaults;
    OLI_Para_Props written = OLI_Para_Defaults;
    int generation = 0;
    int written_generation = 0;
    // The properties for the next text are known to equal those last
    // written: a text need not compare them field by field.  Every change
    // of either record (through Next and Written) clears it.
    bool settled = false;
    int tab_count = 0;  // 0 none, -1 one tab set by OLI_Set_Tab, 1..100 tabs
    int tab_kinds[OLI_Tabs_Max] = {};
    double tab_positions[OLI_Tabs_Max] = {};
    Kept_Tab_Text kept_tabs;
};

OLI_Stream_State S;

// The properties for the next text and those last written, to change.
OLI_Para_Props& Next() {
    S.settled = false;
    return S.current;
}
OLI_Para_Props& Written() {
    S.settled = false;
    return S.written;
}

int Tab_Hook(FILE* file, void*) {
    return OLI_Write_Tabs(file);
}

void Clear_Tab_Table() {
    S.tab_count = 0;
}

// Leaves the initial state: both property records the defaults, no tabs.
void Leave_Initial_State() {
    if (S.state != kInitial) return;
    Next() = Written() = OLI_Para_Defaults;
    Clear_Tab_Table();
    S.generation = S.written_generation = 0;
    S.state = kNoBlock;
}

// Current properties back to the defaults after a block or a new text.
void Reset_Current() {
    Next() = OLI_Para_Defaults;
    Clear_Tab_Table();
    ++S.generation;
}

// The text word that closes a run: the caller's bit, the pending space
// before and the forced mark.  Consumes the space before.
OLI_Text_Word Take_Text_Word() {
    OLI_Text_Word w;
    if ((S.current.flags & 0x80) && (S.written.flags & 0x80)) w.word = OLI_WORD_CALLER_BIT;
    if (S.current.space_before != 0.0) {
        w.word += OLI_WORD_VALUE;
        w.value = S.current.space_before;
    }
    if (S.written.flags & OLI_PARA_FORCED) w.word += OLI_WORD_FORCED;
    Next().space_before = 0.0;
    return w;
}

void Tabs_Changed() {
    ++S.generation;
    Next().tab_hook = Tab_Hook;
}

// A finished text or a fixed line to the stream, as OLI_Fprintf(file, "%s",
// text) writes it (without formatting it into a copy first): the size
// bytes at text, a zero after them.
int Put_Text(FILE* file, const char* text, std::size_t size) {
    if (!file) return 0;
    return WRX_Stdio_Put_Text(file, text, size);
}
// A fixed line (a literal).
template <std::size_t N>
int Put_Line(FILE* file, const char (&line)[N]) {
    return Put_Text(file, line, N - 1);
}

// The fixed lines of a block ("0x%x\n", "%d %.6g\n", ...) built piece by
// piece, without a format to read, and handed on in one write: Hex(v)
// writes what "%x" writes, Int(i) what "%d" writes, G6(v) what "%.6g"
// writes.  Put writes what was built and starts anew (nothing for none).
class Block_Line {
  public:
    // Room for the longest block of fixed lines (a paragraph block: the
    // head, the flags, the style, the space before, the indents, the
    // factor, the extra length and numbers, under 160 bytes) with the room
    // a number's text takes while it is written.
    static constexpr std::size_t kSize = 256;
    static constexpr std::size_t kLine = 64;  // the longest line and its number's room

    Block_Line& Text(std::string_view text) {
        std::memcpy(at_, text.data(), text.size());
        at_ += text.size();
        return *this;
    }
    // The flags and words of a block are mostly one hex digit, the style
    // and kind codes a small number: those without a call.
    Block_Line& Hex(unsigned value) {
        if (value < 16)
            *at_++ = "0123456789abcdef"[value];
        else
            at_ = std::to_chars(at_, at_ + 8, value, 16).ptr;
        return *this;
    }
    Block_Line& Int(int value) {
        static_assert(kLine >= Fast_Int_Room);
        at_ = Fast_Put_Int(at_, value);
        return *this;
    }
    Block_Line& G6(double value) {
        at_ = Fast_Put_General(at_, value, 6);
        return *this;
    }
    // "<kind code> <value %.6g>\n": a distance with its unit kind.
    Block_Line& Kind_Value(int kind, double value) {
        return Int(Kind_Code(kind)).Text(" ").G6(value).Text("\n");
    }
    bool Full() const { return std::size_t(at_ - buffer_) > kSize - kLine; }
    std::string_view View() const { return {buffer_, std::size_t(at_ - buffer_)}; }
    int Put(FILE* file) {
        if (at_ == buffer_) return 0;
        *at_ = '\0';
        const auto size = std::size_t(at_ - buffer_);
        at_ = buffer_;
        return Put_Text(file, buffer_, size);
    }

  private:
    char buffer_[kSize];
    char* at_ = buffer_;
};

}  // namespace

// ---- Output ------------------------------------------------------------------

int OLI_Fprintf_V(FILE* file, const char* format, va_list args) {
    if (!file) return 0;
    // A finished text ("%s") is handed on as it is.
    if (Fast_Is_Text_Format(format)) {
        va_list copy;
        va_copy(copy, args);
        const char* text = va_arg(copy, const char*);
        va_end(copy);
        if (text) return Put_Text(file, text, std::strlen(text));
    }
    char buf[OLI_Text_Max + 1];
    va_list ap;
    va_copy(ap, args);
    int n = Fast_Vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    if (n < 0) return n;
    // The text up to its first zero, as "%s" of it writes it.
    if (n < int(sizeof buf)) return Put_Text(file, buf, std::strlen(buf));
    std::string big(std::size_t(n) + 1, '\0');
    Fast_Vsnprintf(big.data(), big.size(), format, args);
    return Put_Text(file, big.c_str(), std::strlen(big.c_str()));
}

void Init_WRX_Stdio() {
    Set_WRX_Stdio_Table();
    Set_MouseWheel_Activity(1);
}

void OLI_Reset_Stream() {
    S = OLI_Stream_State{};
}

// ---- Block writers -----------------------------------------------------------

int OLI_Write_Para_Block(FILE* file, const OLI_Para_Props* props, int header) {
    if (!file) return -1;
    const OLI_Para_Props& p = props ? *props : OLI_Para_Defaults;
    uint32_t flags =
        p.flags & ~uint32_t(OLI_PARA_LEAD_HOOK | OLI_PARA_STYLE_HOOK | OLI_PARA_SPACE_BEFORE |
                            OLI_PARA_INDENTS | OLI_PARA_TABS | OLI_PARA_EXTRA_INTS |
                            OLI_PARA_FACTOR | OLI_PARA_EXTRA_LENGTH);
    if (p.lead_hook) flags |= OLI_PARA_LEAD_HOOK;
    if (p.style_hook) flags |= OLI_PARA_STYLE_HOOK;
    if (p.space_before != 0.0) flags |= OLI_PARA_SPACE_BEFORE;
    if (p.left_indent != 0.0 || p.right_indent != 0.0) flags |= OLI_PARA_INDENTS;
    if (p.tab_hook) flags |= OLI_PARA_TABS;
    if (p.extra_int1 != 0 || p.extra_int2 != 0) flags |= OLI_PARA_EXTRA_INTS;
    if (p.factor != 1.0) flags |= OLI_PARA_FACTOR;
    if (p.extra_length != 0.0) flags |= OLI_PARA_EXTRA_LENGTH;

    // The lines in one write, handed on before a hook writes its own.
    Block_Line out;
    if (header) out.Text("\n#SHOWPARA\n");
    out.Text("0x").Hex(flags).Text("\n");
    if ((p.lead_hook || p.style_hook) && out.Put(file) < 0) return -1;
    if (p.lead_hook && !p.lead_hook(file, p.hook_data)) return -1;
    if (p.style_hook && !p.style_hook(file, p.hook_data)) return -1;
    out.Int(p.text_style).Text("\n");
    if (flags & OLI_PARA_SPACE_BEFORE) out.Kind_Value(p.space_before_kind, p.space_before);
    if (flags & OLI_PARA_INDENTS)
        out.Int(Kind_Code(p.left_indent_kind))
            .Text(" ")
            .G6(p.left_indent)
            .Text(" ")
            .Int(Kind_Code(p.right_indent_kind))
            .Text(" ")
            .G6(p.right_indent)
            .Text("\n");
    if (p.tab_hook && (out.Put(file) < 0 || !p.tab_hook(file, p.hook_data))) return -1;
    if (flags & OLI_PARA_FACTOR) out.G6(p.factor).Text("\n");
    if (flags & OLI_PARA_EXTRA_LENGTH) out.Kind_Value(p.extra_length_kind, p.extra_length);
    if (flags & OLI_PARA_EXTRA_INTS) out.Int(p.extra_int1).Text(" ").Int(p.extra_int2).Text("\n");
    return out.Put(file) < 0 ? -1 : 0;
}

int OLI_Write_Para_Start(FILE* file, const OLI_Para_Props* props) {
    return OLI_Write_Para_Block(file, props, 1);
}

int OLI_Write_Text_Word(FILE* file, const OLI_Text_Word* word, int closing) {
    if (!file) return -1;
    const OLI_Text_Word w = word ? *word : OLI_Text_Word{};
    int bits = w.word & ~(OLI_WORD_VALUE | OLI_WORD_GOES_ON);
    if (w.value != 0.0) bits |= OLI_WORD_VALUE;
    if (!closing) bits |= OLI_WORD_GOES_ON;
    Block_Line out;
    out.Text("0x").Hex(unsigned(bits)).Text("\n");
    if (bits & OLI_WORD_VALUE) out.Kind_Value(w.kind, w.value);
    if (closing) out.Text("-1\n");
    return out.Put(file) < 0 ? -1 : 0;
}

int OLI_Write_Text_Start(FILE* file, const OLI_Text_Word* word, const OLI_Para_Props* props) {
    if (OLI_Write_Text_Word(file, word, 0) < 0) return -1;
    return OLI_Write_Para_Block(file, props, 0);
}

int OLI_Write_Text_Close(FILE* file, const OLI_Text_Word* word) {
    return OLI_Write_Text_Word(file, word, 1);
}

int OLI_Write_Block_End(FILE* file) {
    return file && Put_Line(file, "-1\n") >= 0 ? 0 : -1;
}

int OLI_Write_End_Of_Text(FILE* file) {
    return file && Put_Line(file, "#END_OF_TEXT\n") >= 0 ? 0 : -1;
}

namespace {

// The lines of a tab list of n stops (n >= 0) built in out, handed on to
// the file where out fills; false on a write error.
bool Tab_List_Lines(Block_Line& out, FILE* file, int kind, const int* kinds,
                    const double* positions, int n) {
    out.Text("0x0 ").Int(n).Text("\n");
    for (int i = 0; i < n; ++i) {
        if (out.Full() && out.Put(file) < 0) return false;
        out.Kind_Value(kinds ? kinds[i] : kind, positions[i]);
    }
    return true;
}

}  // namespace

int OLI_Write_Tab_List(FILE* file, int kind, const int* kinds, const double* positions, int n) {
    if (!file) return 0;
    Block_Line out;
    if (!Tab_List_Lines(out, file, kind, kinds, positions, std::max(n, 0))) return 0;
    return out.Put(file) < 0 ? 0 : 1;
}

int OLI_Write_Single_Tab(FILE* file, int kind, double position) {
    if (!file) return 0;
    Block_Line out;
    out.Text("0x2\n").Kind_Value(kind, position);
    return out.Put(file) < 0 ? 0 : 1;
}

int OLI_Write_Tabs(FILE* file) {
    if (S.tab_count < 0) return OLI_Write_Single_Tab(file, S.tab_kinds[0], S.tab_positions[0]);
    if (!file || S.tab_count > kKept_Tabs)
        return OLI_Write_Tab_List(file, 0, S.tab_kinds, S.tab_positions, S.tab_count);
    Kept_Tab_Text& t = S.kept_tabs;
    const int n = S.tab_count;
    if (!t.Holds(n, S.tab_kinds, S.tab_positions)) {
        Block_Line out;  // holds the lines of four stops whole: nothing is handed on here
        Tab_List_Lines(out, file, 0, S.tab_kinds, S.tab_positions, n);
        const std::string_view text = out.View();
        // "0x0 n\n" and per stop its kind code, a blank, the %g text (at
        // most 24 bytes) and the line end.
        static_assert(sizeof t.text > 6 + kKept_Tabs * (3 + 24));
        std::memcpy(t.text, text.data(), text.size());
        t.text[text.size()] = '\0';
        t.size = text.size();
        t.count = n;
        std::copy_n(S.tab_kinds, n, t.kinds);
        std::copy_n(S.tab_positions, n, t.positions);
        t.valid = true;
    }
    return Put_Text(file, t.text, t.size) < 0 ? 0 : 1;
}

// ---- Writing text ------------------------------------------------------------

namespace {

// Opens the paragraph block, or a new run of it when the properties of the
// next text changed, for a text of OLI_Printf_V; 0, or -1 on a write error
// or in no state for text.
int Open_Run(FILE* file) {
    Leave_Initial_State();
    if (S.state == kNoBlock) {
        if (OLI_Write_Para_Start(file, &S.current) < 0 || OLI_Write_Block_End(file) < 0) return -1;
        S.current.space_before = 0.0;
        S.written = S.current;
        S.settled = true;
        S.state = kLineComplete;
        S.generation = S.written_generation = 0;
    } else if (S.state == kLineComplete || S.state == kLineOpen) {
        if (!S.settled && OLI_Para_Props_Equal(S.written, S.current)) S.settled = true;
        if (!S.settled || S.generation != S.written_generation) {
            if (S.state == kLineOpen) {
                if (Put_Line(file, "\n") < 0) return -1;
                S.state = kLineComplete;
            }
            const OLI_Text_Word word = Take_Text_Word();
            if (OLI_Write_End_Of_Text(file) < 0 ||
                OLI_Write_Text_Start(file, &word, &S.current) < 0 || OLI_Write_Block_End(file) < 0)
                return -1;
            S.written = S.current;
            S.settled = true;
            S.written_generation = S.generation;
        }
    } else {
        return -1;
    }
    return 0;
}

// Room for a text's lines: a blank and a line end at most per byte of the
// text, and the zero after them.
constexpr std::size_t kLines_Room = 2 * (OLI_Text_Max + 1) + 1;

// The lines of a text [text, text_end) with a line end before its last
// byte: built in one buffer and handed on at once.
[[gnu::noinline]] int Put_Text_Lines(FILE* file, const char* text, const char* text_end) {
    char lines[kLines_Room];
    char* o = lines;
    const char* piece = text;
    while (piece < text_end) {
        const auto* end =
            static_cast<const char*>(std::memchr(piece, '\n', std::size_t(text_end - piece)));
        if (S.state != kLineOpen) {
            *o++ = ' ';
            S.state = kLineOpen;
        }
        const char* const stop = end ? end : text_end;
        std::memcpy(o, piece, std::size_t(stop - piece));
        o += stop - piece;
        if (!end) break;
        *o++ = '\n';
        S.state = kLineComplete;
        piece = end + 1;
    }
    *o = '\0';
    return Put_Text(file, lines, std::size_t(o - lines)) >= 0 ? 0 : -1;
}

// One text line per line of the text, each opened by a blank; a text
// without a final line end leaves its line open for the next call.  The
// text is formatted behind the room for the blank, so that a text of one
// line (nearly every one) is handed on from where it was formatted.
int Print_Text_Planned(FILE* file, const char* format, std::uint64_t plan, va_list args) {
    if (!file) return -1;
    char line[1 + OLI_Text_Max + 1];
    char* const text = line + 1;
    const int n = Fast_Vsnprintf_Planned(text, OLI_Text_Max + 1, format, plan, args);
    if (n < 0 || n > OLI_Text_Max || Open_Run(file) < 0) return -1;

    // The text up to a zero a %c may have put; a planned format has none.
    const std::size_t size = plan & printf_format::kPlanned ? std::size_t(n) : std::strlen(text);
    if (size == 0) return 0;
    const char* const text_end = text + size;
    const auto* end = static_cast<const char*>(std::memchr(text, '\n', size));
    if (end && end != text_end - 1) return Put_Text_Lines(file, text, text_end);
    char* from = text;
    if (S.state != kLineOpen) *--from = ' ';
    S.state = end ? kLineComplete : kLineOpen;
    return Put_Text(file, from, std::size_t(text_end - from)) >= 0 ? 0 : -1;
}

}  // namespace

int OLI_Printf_V(FILE* file, const char* format, va_list args) {
    return Print_Text_Planned(file, format, 0, args);
}

int OLI_Printf_Listed(FILE* file, const char* format, std::uint64_t plan, ...) {
    va_list args;
    va_start(args, plan);
    const int r = Print_Text_Planned(file, format, plan, args);
    va_end(args);
    return r;
}

int OLI_End_Text(FILE* file) {
    if (S.state == kInitial) {
        Written() = Next() = OLI_Para_Defaults;
        Clear_Tab_Table();
        S.written_generation = 0;
        S.generation = 1;
        S.state = kNoBlock;
        return -1;
    }
    if (S.state == kNoBlock || !file) {
        Reset_Current();
        S.state = kNoBlock;
        return -1;
    }
    int rc = 0;
    if (S.state == kLineOpen && Put_Line(file, "\n") < 0) rc = -1;
    if (rc == 0) {
        const OLI_Text_Word word = Take_Text_Word();
        if (OLI_Write_End_Of_Text(file) < 0 || OLI_Write_Text_Close(file, &word) < 0) rc = -1;
    }
    Reset_Current();
    S.state = kNoBlock;
    return rc;
}

bool OLI_Block_Open() {
    return S.state == kLineComplete || S.state == kLineOpen;
}

void OLI_Close_Block(FILE* file) {
    if (file && OLI_Block_Open()) OLI_End_Text(file);
}

// ---- Properties of the next text ---------------------------------------------

void OLI_New_Text() {
    if (S.state == kInitial) {
        Leave_Initial_State();
        S.generation = 1;
        return;
    }
    Reset_Current();
}

int OLI_Set_Text_Style(int style) {
    Leave_Initial_State();
    Next().text_style = style;
    return style;
}

void OLI_Add_Space_Before(double cm) {
    Leave_Initial_State();
    Next().space_before += cm;
}

void OLI_Force_Para_Output() {
    Leave_Initial_State();
    Written().flags |= OLI_PARA_FORCED;
}

void OLI_Set_Extra_Length(double x) {
    Leave_Initial_State();
    Next().extra_length = x;
}

void OLI_Set_Factor(double x) {
    Leave_Initial_State();
    Next().factor = x;
}

void OLI_Set_Left_Indent(double cm) {
    Leave_Initial_State();
    Next().left_indent = cm;
}

void OLI_Set_Right_Indent(double cm) {
    Leave_Initial_State();
    Next().right_indent = cm;
}

int OLI_Get_Text_Style() {
    Leave_Initial_State();
    return S.current.text_style;
}

double OLI_Get_Extra_Length() {
    Leave_Initial_State();
    return S.current.extra_length;
}

double OLI_Get_Factor() {
    Leave_Initial_State();
    return S.current.factor;
}

double OLI_Get_Left_Indent() {
    Leave_Initial_State();
    return S.current.left_indent;
}

double OLI_Get_Right_Indent() {
    Leave_Initial_State();
    return S.current.right_indent;
}

void OLI_Set_Para_Flags(uint32_t word) {
    Leave_Initial_State();
    Next().flags =
        (S.current.flags & ~uint32_t(OLI_PARA_CALLER_BITS)) | (word & OLI_PARA_CALLER_BITS);
}

void OLI_Clear_Tabs() {
    if (S.tab_count == 0) return;
    S.tab_count = 0;
    Tabs_Changed();
}

void OLI_Set_Tabs(int kind, const int* kinds, const double* positions, int n) {
    if (n < 1 || !positions) {
        OLI_Clear_Tabs();
        return;
    }
    S.tab_count = std::min(n, OLI_Tabs_Max);
    for (int i = 0; i < S.tab_count; ++i) {
        S.tab_positions[i] = positions[i];
        S.tab_kinds[i] = kinds ? kinds[i] : kind;
    }
    Tabs_Changed();
}

void OLI_Set_Tab(int kind, double position) {
    if (!(position > 0.0)) {
        OLI_Clear_Tabs();
        return;
    }
    S.tab_count = -1;
    S.tab_kinds[0] = kind;
    S.tab_positions[0] = position;
    Tabs_Changed();
}
