// Paragraph stream of the print list (the calculation report, OLI format).
//
// The print list is a line-oriented code page 850 text file made of blocks,
// each opened by a keyword line:
//
//   "" + "#SHOWPARA"  paragraph block: property block, "-1", text lines,
//                     "#END_OF_TEXT", text word, then either the next
//                     property block and "-1" (the block goes on) or "-1"
//   "#NEWPAGE"        page break
//   "#CONTENTS"       the next line is an entry of the table of contents
//   "#SHOWTABLE"      table block (table_block.h)
//   "#SHOWGRAFIC"     graphic block
//
// Every text of the print list goes through OLI_Printf.  A text line of a
// paragraph block begins with one blank that is not part of the text.  The
// stream keeps one global state: the paragraph properties that the setters
// change for the next text, and those of the last written property block;
// when they differ, the next text closes the run and writes a new property
// block.  Writers of tables and graphics close the open block with
// OLI_End_Text first.  Every call with no file writes nothing.
#pragma once

#include <cstdint>
#include <cstdio>

#include "platform/printf_format.h"  // the checked formats of the print-line helpers

// A hook writes lines of its own into a property block; non-zero is success.
using OLI_Para_Hook = int (*)(FILE* file, void* hook_data);

// Flag bits of the property block's flags word.
enum : uint32_t {
    OLI_PARA_LEAD_HOOK = 0x1,       // computed: lead_hook set
    OLI_PARA_STYLE_HOOK = 0x2,      // computed: style_hook set
    OLI_PARA_SPACE_BEFORE = 0x10,   // computed: space_before not 0
    OLI_PARA_INDENTS = 0x20,        // computed: an indent not 0
    OLI_PARA_TABS = 0x40,           // computed: tab_hook set
    OLI_PARA_EXTRA_INTS = 0x200,    // computed: extra_int1 or extra_int2 not 0
    OLI_PARA_FACTOR = 0x400,        // computed: factor not 1
    OLI_PARA_EXTRA_LENGTH = 0x800,  // computed: extra_length not 0
    OLI_PARA_CALLER_BITS = 0x188,   // the caller's bits (OLI_Set_Para_Flags)
    OLI_PARA_FORCED = 0x2000,       // marked by OLI_Force_Para_Output
};

// Bits of the text property word written after "#END_OF_TEXT".
enum : int {
    OLI_WORD_CALLER_BIT = 0x100,  // caller's bit 0x80 in the new and the last properties
    OLI_WORD_GOES_ON = 0x4,       // a property block follows
    OLI_WORD_VALUE = 0x1000,      // a value line follows
    OLI_WORD_FORCED = 0x2000,     // the last properties were forced out
};

// Properties of a paragraph (lengths in cm).  Compared field by field.
struct OLI_Para_Props {
    uint32_t flags;
    OLI_Para_Hook lead_hook;
    OLI_Para_Hook style_hook;
    int text_style;
    double space_before;  // one-shot, summed by OLI_Add_Space_Before
    double extra_length;
    int space_before_kind;
    int extra_length_kind;
    double left_indent;
    double right_indent;
    int left_indent_kind;
    int right_indent_kind;
    double factor;
    int extra_int1;
    int extra_int2;
    OLI_Para_Hook tab_hook;
    void* hook_data;
};

// The defaults every paragraph starts from.
extern const OLI_Para_Props OLI_Para_Defaults;

bool OLI_Para_Props_Equal(const OLI_Para_Props& a, const OLI_Para_Props& b);

// The text property word: the space before (cm) of the text that follows
// travels in `value`.
struct OLI_Text_Word {
    int word = 0;
    double value = 0.0;
    int kind = 2;
};

// Kind code written for a stored length kind: 2 when bit 1 is set, else 1
// when bit 0 is set, else 4.
int Kind_Code(int kind);

// Largest formatted text of one OLI_Printf call (bytes, without the end).
inline constexpr int OLI_Text_Max = 999;
// Most tab stops of one paragraph.
inline constexpr int OLI_Tabs_Max = 100;

// ---- Writing -------------------------------------------------------------

// Formats the text (at most 999 bytes) and writes it into the open paragraph
// block, opening a block or a new run first when the properties changed.
// 0 on success; -1 with no file, on a formatting error, for a longer text
// (nothing written then) or on a write error.
int OLI_Printf_V(FILE* file, const char* format, std::va_list args)
    __attribute__((format(printf, 2, 0)));
// The arguments of a checked OLI_Printf as a C argument list, with the
// format's plan (printf_format::Plan_Of, 0 for none): for the template
// below only, whose format has been checked against exactly them (one
// function for every list of argument types).
int OLI_Printf_Listed(FILE* file, const char* format, std::uint64_t plan, ...);
template <class... Args>
int OLI_Printf(FILE* file, Printf_Planned<Args...> format, Args... args) {
    return OLI_Printf_Listed(file, format.text, format.plan, args...);
}

// Closes the open paragraph block.  0 when a block was closed; -1 when none
// was open, with no file or on a write error.  Afterwards the properties are
// the defaults and the tab stops are cleared.
int OLI_End_Text(FILE* file);
// Whether a paragraph block is open (text written and not yet closed).
bool OLI_Block_Open();
// Closes the open paragraph block, if there is one, so that a layout command
// can follow; the properties set for the next text stay when none is open.
void OLI_Close_Block(FILE* file);

// ---- Properties of the next text -----------------------------------------

void OLI_New_Text();
int OLI_Set_Text_Style(int style);
void OLI_Add_Space_Before(double cm);
void OLI_Force_Para_Output();
void OLI_Set_Extra_Length(double x);
void OLI_Set_Factor(double x);
void OLI_Set_Left_Indent(double cm);
void OLI_Set_Right_Indent(double cm);
int OLI_Get_Text_Style();
double OLI_Get_Extra_Length();
double OLI_Get_Factor();
double OLI_Get_Left_Indent();
double OLI_Get_Right_Indent();
// flags := (flags without 0x188) or (word and 0x188).
void OLI_Set_Para_Flags(uint32_t word);

void OLI_Clear_Tabs();
// Tab stops at positions[0..n) (cm), kinds from kinds[] or all `kind`;
// at most 100 are kept.  n < 1 or no positions clears the tab stops.
void OLI_Set_Tabs(int kind, const int* kinds, const double* positions, int n);
// One tab stop; a position of 0 or less clears the tab stops.
void OLI_Set_Tab(int kind, double position);

// ---- Block writers for code that builds blocks itself ---------------------
// 0 on success, -1 on failure or with no file.

// With header an empty line and "#SHOWPARA" first; then the property block
// of props (of the defaults when props is null).
int OLI_Write_Para_Block(FILE* file, const OLI_Para_Props* props, int header);
int OLI_Write_Para_Start(FILE* file, const OLI_Para_Props* props);
// The text word (bit 0x1000 and its value line exactly when the value is not
// 0; bit 0x4 unless closing); when closing, the line "-1".
int OLI_Write_Text_Word(FILE* file, const OLI_Text_Word* word, int closing);
int OLI_Write_Text_Start(FILE* file, const OLI_Text_Word* word, const OLI_Para_Props* props);
int OLI_Write_Text_Close(FILE* file, const OLI_Text_Word* word);
int OLI_Write_Block_End(FILE* file);
int OLI_Write_End_Of_Text(FILE* file);
// Tab writers (also used as tab hooks): 1 on success, 0 on failure.
int OLI_Write_Tab_List(FILE* file, int kind, const int* kinds, const double* positions, int n);
int OLI_Write_Tabs(FILE* file);
int OLI_Write_Single_Tab(FILE* file, int kind, double position);

// ---- Output --------------------------------------------------

// printf-style output of one piece of the print list through the fprintf
// slot of the environment's stdio table (the one stream shared with the
// layout library).  The result
// of the slot: negative on a write error.  No file: 0, nothing written.
int OLI_Fprintf_V(FILE* file, const char* format, std::va_list args)
    __attribute__((format(printf, 2, 0)));
template <class... Args>
int OLI_Fprintf(FILE* file, Printf_Format<Args...> format, Args... args) {
    return printf_format::Forward(
        [file](const char* f, std::va_list a) { return OLI_Fprintf_V(file, f, a); }, format,
        args...);
}

// Called once by the main function of both programs before any window or
// print list exists: hands the program's stdio table to the environment, so
// that the layout library and this stream share one run-time stream, and
// switches the mouse wheel on.
void Init_WRX_Stdio();

// The stream back to program start (state 0); for tests and new runs.
void OLI_Reset_Stream();
