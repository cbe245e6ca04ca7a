// The print-list viewer: a print list (.OLI, docs/print-list-format.md)
// laid out on A4 pages and written as a PDF with cairo.
//
// Paragraphs carry their markup (indices, exponents, emphasis, colours,
// tabs, the symbol bytes of the screen fonts); tables stand in a fixed-pitch
// font so that their columns stay aligned; graphic blocks are drawn to the
// size of their window (shrunk only where a page cannot hold them) and
// clipped to it, a picture of the font folder (oliview/ocm_render.h) in its
// window; headings with bookmarks become the PDF outline; every page
// carries a header with the position the list names and the page number.  A damaged
// list (unknown command, cut block, a number that is none or out of range)
// stops the rendering with a message that names the line; no input makes
// it run without end (the pages are bounded).
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Results of the renderers and the exit codes of oliview.
enum : int {
    kOliview_Done = 0,
    kOliview_Damaged = 1,    // the input cannot be read or is damaged
    kOliview_Usage = 2,      // the command line is refused (program only)
    kOliview_Unwritable = 3  // the output cannot be written
};

// One thing placed on a page, in centimetres from the page's top left
// corner (tests check that everything lies on the page).
struct Oliview_Item {
    enum Kind { Text, Drawing } kind = Text;
    int page = 0;  // 1-based
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double window_w = 0, window_h = 0;  // drawings: the window's size (cm)
    double scale = 1.0;                 // drawings: 1 unless shrunk to fit
    long line = 0;                      // line of the list it came from
    bool heading = false;               // text: a heading (style 5 or all in "╬H")
};

struct Oliview_Report {
    int pages = 0;
    std::vector<Oliview_Item> items;
    std::vector<std::string> outline;  // bookmark texts (UTF-8), in order
};

// Renders the print list at list_path into pdf_path.  Every page's header
// names the position of the list's first contents entry ("POS. 1.01:
// Dachträger an Stütze"), so that the program and the window's preview show
// the same header; title (code page 850; NULL: the file's name) stands
// there only for a list that names no position.  Returns a
// status above; *message (code page 850) says what went wrong; report may
// be NULL.
int Oliview_Print_List_To_Pdf(const char* list_path, const char* pdf_path, const char* title,
                              std::string* message, Oliview_Report* report);
// The same from the bytes of a print list in memory.
int Oliview_Print_List_Text_To_Pdf(std::string_view list, const char* pdf_path, const char* title,
                                   std::string* message, Oliview_Report* report);
