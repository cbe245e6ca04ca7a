// The print-list viewer: every example print list as a PDF whose text
// reads in the report's order, whose drawings have their windows' sizes and
// where nothing lies off the page; damaged lists name their line.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>

#include "oliview/oli_pdf.h"
#include "oliview_fixture.h"
#include "platform/cp850.h"

namespace {

using namespace oliview_test;

constexpr double kPage_W = 21.0, kPage_H = 29.7;

std::string Collapse_Blanks(const std::string& text) {
    std::string out;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\t';
        if (blank && !out.empty() && out.back() == ' ') continue;
        out.push_back(blank ? ' ' : c);
    }
    return out;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// The page as the viewer laid it out: every text line within the margins
// of the text area (2.5 cm to 19.5 cm, 2.3 cm to 27.9 cm from the top), no
// two text lines over each other or over a drawing, and no heading as the
// last thing on a page that is followed by another.
void Expect_Clean_Pages(const Oliview_Report& report) {
    std::vector<const Oliview_Item*> last(report.pages + 1, nullptr);
    for (std::size_t i = 0; i < report.items.size(); ++i) {
        const Oliview_Item& a = report.items[i];
        if (a.line == 0) continue;  // the page's header
        if (!last[a.page] || a.y2 >= last[a.page]->y2) last[a.page] = &a;
        if (a.kind != Oliview_Item::Text || a.x2 <= a.x1) continue;
        EXPECT_GE(a.x1, 2.5 - 1e-9) << "line " << a.line;
        EXPECT_LE(a.x2, 19.5 + 1e-9) << "line " << a.line;
        EXPECT_GE(a.y1, 2.3 - 1e-9) << "line " << a.line;
        EXPECT_LE(a.y2, 27.9 + 1e-9) << "line " << a.line;
        for (std::size_t j = 0; j < report.items.size(); ++j) {
            const Oliview_Item& b = report.items[j];
            if (j == i || b.page != a.page || b.line == 0 || b.x2 <= b.x1) continue;
            const double over_x = std::min(a.x2, b.x2) - std::max(a.x1, b.x1);
            const double over_y = std::min(a.y2, b.y2) - std::max(a.y1, b.y1);
            EXPECT_FALSE(over_x > 0.01 && over_y > 0.01)
                << "line " << a.line << " over line " << b.line << " on page " << a.page;
        }
    }
    for (int page = 1; page < report.pages; ++page) {
        if (!last[page]) continue;
        EXPECT_FALSE(last[page]->heading)
            << "page " << page << " ends with line " << last[page]->line << ", a heading";
    }
}

// A sentence the writer ends at a line end and goes on with on the next
// line (in lower case) is not broken again by the viewer: that leaves a
// stump of a few words between two lines ("von der" alone).
void Expect_No_Sentence_Broken_Twice(const Oliview_Report& report,
                                     const std::vector<std::string>& lines) {
    std::map<long, int> parts;  // the list's line: its text lines on the page
    for (const Oliview_Item& item : report.items)
        if (item.kind == Oliview_Item::Text && item.line > 0) ++parts[item.line];
    for (const auto& [line, count] : parts) {
        if (count < 2 || line >= long(lines.size())) continue;
        const std::string& next = lines[std::size_t(line)];  // 0-based: the line after
        EXPECT_FALSE(next.size() > 1 && next[0] == ' ' &&
                     std::islower(static_cast<unsigned char>(next[1])))
            << "line " << line
            << " broken by the writer and again by the viewer: " << lines[std::size_t(line) - 1];
    }
}

// The text as pdftotext finds it (drawing labels included): on the paper
// within 0.8 cm of its edges, no line printed over another, every symbol
// byte shown as its symbol.
void Expect_Clean_Text(const std::vector<Pdf_Line>& lines) {
    ASSERT_FALSE(lines.empty());
    const double edge = 0.8 * 72 / 2.54, w = kPage_W * 72 / 2.54, h = kPage_H * 72 / 2.54;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Pdf_Line& a = lines[i];
        EXPECT_GE(a.x1, edge - 0.5) << a.text;
        EXPECT_LE(a.x2, w - edge + 0.5) << a.text;
        EXPECT_GE(a.y1, 0.0) << a.text;
        EXPECT_LE(a.y2, h) << a.text;
        EXPECT_EQ(a.text.find("ç"), std::string::npos) << a.text;
        EXPECT_EQ(a.text.find("¸"), std::string::npos) << a.text;
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            const Pdf_Line& b = lines[j];
            if (b.page != a.page || a.text.size() < 8 || b.text.size() < 8) continue;
            const double over_x = std::min(a.x2, b.x2) - std::max(a.x1, b.x1);
            const double over_y = std::min(a.y2, b.y2) - std::max(a.y1, b.y1);
            const double height = std::min(a.y2 - a.y1, b.y2 - b.y1);
            const double width = std::min(a.x2 - a.x1, b.x2 - b.x1);
            EXPECT_FALSE(over_y > 0.6 * height && over_x > 0.5 * width && width > 20)
                << "page " << a.page << ": \"" << a.text << "\" over \"" << b.text << "\"";
        }
    }
}

TEST_F(Oliview_Test, EveryExampleListRendersInOrderOnThePage) {
    const bool text_check = Have_Pdftotext();
    const std::vector<fs::path> lists = Example_Lists();
    ASSERT_GE(lists.size(), 6u);
    for (const fs::path& list : lists) {
        SCOPED_TRACE(list.string());
        const fs::path pdf = dir_ / (list.parent_path().filename().string() + ".pdf");
        std::string message;
        Oliview_Report report;
        ASSERT_EQ(Oliview_Print_List_To_Pdf(list.c_str(), pdf.c_str(), nullptr, &message, &report),
                  kOliview_Done)
            << message;
        EXPECT_TRUE(message.empty());
        EXPECT_GT(report.pages, 1);
        EXPECT_FALSE(fs::exists(pdf.string() + ".part"));

        // Nothing off the page; every drawing has its window's size (unless a
        // page cannot hold it, when it is shrunk as a whole and fills the
        // printable width or height).
        const std::string bytes = Slurp(list);
        const std::vector<std::string> lines = Lines(bytes);
        int drawings = 0;
        for (const Oliview_Item& item : report.items) {
            ASSERT_GE(item.page, 1);
            ASSERT_LE(item.page, report.pages);
            EXPECT_GE(item.x1, 0.5) << "line " << item.line;
            EXPECT_LE(item.x2, kPage_W - 0.5) << "line " << item.line;
            EXPECT_GE(item.y1, 0.5) << "line " << item.line;
            EXPECT_LE(item.y2, kPage_H - 1.0) << "line " << item.line;
            if (item.kind != Oliview_Item::Drawing) continue;
            ++drawings;
            ASSERT_GE(item.line, 1);
            ASSERT_LE(item.line, long(lines.size()));
            double x1, x2, y1, y2;
            ASSERT_EQ(
                std::sscanf(lines[item.line - 1].c_str(), "%lf %lf %lf %lf", &x1, &x2, &y1, &y2), 4)
                << lines[item.line - 1];
            EXPECT_NEAR(item.window_w, std::fabs(x2 - x1), 1e-9);
            EXPECT_NEAR(item.window_h, std::fabs(y1 - y2), 1e-9);
            EXPECT_LE(item.scale, 1.0);
            EXPECT_NEAR(item.x2 - item.x1, std::fabs(x2 - x1) * item.scale, 1e-9);
            EXPECT_NEAR(item.y2 - item.y1, std::fabs(y1 - y2) * item.scale, 1e-9);
        }
        Expect_Clean_Pages(report);
        Expect_No_Sentence_Broken_Twice(report, lines);
        int blocks = 0;
        for (const std::string& l : lines) blocks += l.rfind("#SHOWGRAFIC", 0) == 0;
        EXPECT_EQ(drawings, blocks);
        ASSERT_FALSE(report.outline.empty());
        EXPECT_EQ(report.outline[0], "1. Eingabeprotokoll");

        if (!text_check) continue;
        // The key lines in the report's order: the input log, the governing
        // utilisation of the joint, then the verdict its README states.
        const std::string text = Collapse_Blanks(Pdf_Text(pdf));
        ASSERT_FALSE(text.empty());
        std::smatch m;
        const std::string utf8 = cp850::To_Utf8(bytes);
        std::string governing;
        const std::regex max_u_line("max U = [0-9.]+");
        for (std::sregex_iterator it(utf8.begin(), utf8.end(), max_u_line), end; it != end; ++it)
            governing = it->str();
        ASSERT_FALSE(governing.empty());
        const std::string readme = Slurp(list.parent_path() / "README.md");
        ASSERT_TRUE(std::regex_search(readme, m, std::regex("Verdict: ([^\\n]*)")));
        const std::string verdict = m[1].str();
        const std::size_t input = text.find("Eingabeprotokoll");
        const std::size_t max_u = text.find(governing, input == std::string::npos ? 0 : input);
        const std::size_t said = text.find(verdict, max_u == std::string::npos ? 0 : max_u);
        EXPECT_NE(input, std::string::npos);
        EXPECT_NE(max_u, std::string::npos) << governing;
        EXPECT_NE(said, std::string::npos) << verdict;

        // Every word pdftotext finds lies on the page.
        const std::string boxes = Pdf_Text(pdf, true);
        const std::regex word(
            "xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
            "yMax=\"([-0-9.]+)\"");
        const double w = kPage_W * 72 / 2.54, h = kPage_H * 72 / 2.54;
        int words = 0;
        for (std::sregex_iterator it(boxes.begin(), boxes.end(), word), end; it != end; ++it) {
            ++words;
            EXPECT_GE(std::stod((*it)[1]), 0.0);
            EXPECT_GE(std::stod((*it)[2]), 0.0);
            EXPECT_LE(std::stod((*it)[3]), w);
            EXPECT_LE(std::stod((*it)[4]), h);
        }
        EXPECT_GT(words, 1000);
        Expect_Clean_Text(Pdf_Lines(pdf));
    }
}

// A small list of the writer's blocks: a heading with its bookmark, a
// paragraph with markup and tabs, a table and a drawing.
const char* const kSmall_List =
    "#FLAGS 0x380\n"
    "#BOOKMARK 16 \xAE\xCE@1. Eingabe\xAF\n"
    "\n#SHOWPARA\n0x40\n5\n0x0 1\n1 0.3\n-1\n \xCE@1.\xCEtEingabe\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n"
    "\n#SHOWPARA\n0x0\n4\n-1\n M\xCE\\y,Rd\xCEr = 12.5 kNm  \xCE{C 1 40 140 255}\xCEHok\xCE{C 768}\n"
    " \xCEtNaht 1\xCEta = 5 mm\n#END_OF_TEXT\n0x0\n-1\n"
    "#SHOWTABLE\n0 0 0\n1 1 -1 -1\n Lk    U\n --   ---\n 1    0.629\n#END_OF_TEXT\n"
    "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 10.000000 5.000000 0.000000\n"
    " 30\n 52\n 4 1\n 1  0.000000 0.000000 10.000000 5.000000\n 13 0.250000\n"
    " 9 5.000000 2.500000 5.000000 2.500000 210 \xAEMitte\xAF\n 31\n 53\n -1\n"
    "#BOOKMARK 17\n";

TEST_F(Oliview_Test, SmallListShowsTextTableDrawingAndOutline) {
    const fs::path pdf = dir_ / "small.pdf";
    std::string message;
    Oliview_Report report;
    ASSERT_EQ(
        Oliview_Print_List_Text_To_Pdf(kSmall_List, pdf.c_str(), "Position 1", &message, &report),
        kOliview_Done)
        << message;
    EXPECT_EQ(report.pages, 1);
    ASSERT_EQ(report.outline.size(), 1u);
    EXPECT_EQ(report.outline[0], "1. Eingabe");
    int drawings = 0;
    for (const Oliview_Item& item : report.items)
        if (item.kind == Oliview_Item::Drawing) {
            ++drawings;
            EXPECT_DOUBLE_EQ(item.x2 - item.x1, 10.0);
            EXPECT_DOUBLE_EQ(item.y2 - item.y1, 5.0);
        }
    EXPECT_EQ(drawings, 1);
    if (!Have_Pdftotext()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    const std::string text = Collapse_Blanks(Pdf_Text(pdf));
    for (const char* expected :
         {"Position 1", "Seite 1", "Eingabe", "12.5 kNm", "ok", "Naht 1", "0.629", "Mitte"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    EXPECT_LT(text.find("12.5"), text.find("0.629"));
    EXPECT_LT(text.find("0.629"), text.find("Mitte"));
}

// Long lists break into pages; repeated page breaks and reserves larger
// than a page give no empty pages and no endless loop.
TEST_F(Oliview_Test, PageBreaksAreBounded) {
    std::string list = "#NEWPAGE\n#NEWPAGE\n#RESERVE_SPACE_CM 100\n\n#SHOWPARA\n0x0\n4\n-1\n";
    for (int i = 0; i < 300; ++i) list += " Zeile " + std::to_string(i) + "\n";
    list += "#END_OF_TEXT\n0x0\n-1\n#Y_POSITION_CM 1 500\n#NEWPAGE\n#NEWPAGE\n";
    list += "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 80 0\n 1  0 0 10 80\n -1\n";
    const fs::path pdf = dir_ / "long.pdf";
    std::string message;
    Oliview_Report report;
    ASSERT_EQ(Oliview_Print_List_Text_To_Pdf(list, pdf.c_str(), nullptr, &message, &report),
              kOliview_Done)
        << message;
    // 300 lines of 0.4 cm on pages of 25.6 cm: 63 or 64 lines a page, five
    // pages; the drawing 80 cm high is shrunk onto the sixth.
    EXPECT_EQ(report.pages, 6);
    for (const Oliview_Item& item : report.items) {
        EXPECT_LE(item.y2, 27.9 + 1e-9);
        if (item.kind == Oliview_Item::Drawing) {
            EXPECT_EQ(item.page, 6);
            EXPECT_NEAR(item.scale, 25.6 / 80.0, 1e-12);
        }
    }
}

struct Damage {
    const char* name;
    std::string list;
    long line;         // the line the message names
    const char* says;  // part of the message
};

TEST_F(Oliview_Test, DamagedListNamesTheLine) {
    const std::string good = kSmall_List;
    const std::vector<Damage> cases = {
        {"unknown command", "#FLAGS 0x1\n#SHOWPICTURE 3\n", 2, "unbekannter Befehl #SHOWPICTURE"},
        {"text outside a block", "#FLAGS 0x1\nNachweis\n", 2, "außerhalb eines Blocks"},
        {"cut in a paragraph", good.substr(0, good.find("12.5")), 20, "endet mitten"},
        {"cut in a drawing", good.substr(0, good.find(" 31\n")), 0, "Grafikblock"},
        {"drawing without end",
         "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1 1 0\n 1  0 0 1 1\n#FLAGS 0x1\n", 7,
         "Schlusszeile -1"},
        {"word that is no number", "#Y_POSITION_CM 1 abc\n", 1, "keine Zahl"},
        {"number beyond its range", "#RESERVE_SPACE_CM 1e308\n", 1, "außerhalb des Bereichs"},
        {"overflowing count", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1 1 0\n 18 99999999999\n -1\n", 6,
         "Zahl der Punkte"},
        {"unknown graphic code", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1 1 0\n 77 1\n -1\n", 6,
         "unbekannter Grafikcode 77"},
        {"window with a letter", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1 x 0\n -1\n", 5, "Fenster"},
        // Layout commands inside a paragraph take effect (the heading writer
        // leaves its paragraph open before them); a block does not.
        {"block inside a paragraph",
         "\n#SHOWPARA\n0x0\n4\n-1\n Text\n#MARGINS_CM 0x1 0 0\n#SHOWTABLE\n", 8,
         "Absatz ohne #END_OF_TEXT"},
        {"paragraph without -1", "\n#SHOWPARA\n0x0\n4\n Text\n#END_OF_TEXT\n0x0\n-1\n", 5, "-1"},
        {"table without end", "#SHOWTABLE\n0 0 0\n1 0 -1 -1\n Lk\n 1\n", 5, "ohne #END_OF_TEXT"},
        {"empty flags word", "\n#SHOWPARA\n-5\n4\n-1\n Text\n#END_OF_TEXT\n0x0\n-1\n", 3,
         "Bitwort"},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path pdf = dir_ / "damaged.pdf";
        std::string message;
        EXPECT_EQ(Oliview_Print_List_Text_To_Pdf(c.list, pdf.c_str(), nullptr, &message, nullptr),
                  kOliview_Damaged);
        const std::string utf8 = cp850::To_Utf8(message);
        if (c.line > 0) {
            EXPECT_EQ(utf8.rfind("Zeile " + std::to_string(c.line) + ": ", 0), 0u) << utf8;
        }
        EXPECT_NE(utf8.find(c.says), std::string::npos) << utf8;
        EXPECT_FALSE(fs::exists(pdf));
        EXPECT_FALSE(fs::exists(pdf.string() + ".part"));
    }
}

// The output of a poppler tool (pdftoppm, pdffonts) run on a PDF; empty
// where it fails.
std::string Poppler(const char* tool, const std::vector<std::string>& args, const fs::path& out) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv{const_cast<char*>(tool)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (std::freopen(out.c_str(), "wb", stdout) == nullptr) _exit(126);
        execvp(tool, argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "";
    return Slurp(out);
}

// Page 1 of a PDF in pixels (pdftoppm, 100 dpi): the colour at a point in
// centimetres from the page's top left corner.
struct Page_Pixels {
    int width = 0, height = 0;
    std::string rgb;
    static constexpr double kDpi = 100;
    bool Read(const fs::path& pdf) {
        const std::string ppm =
            Poppler("pdftoppm", {"-r", "100", "-l", "1", pdf.string()}, pdf.string() + ".ppm");
        int max = 0, used = 0;
        if (std::sscanf(ppm.c_str(), "P6 %d %d %d%n", &width, &height, &max, &used) != 3)
            return false;
        rgb = ppm.substr(std::size_t(used) + 1);
        return max == 255 && rgb.size() == std::size_t(3 * width * height);
    }
    std::array<int, 3> At(double x_cm, double y_cm) const {
        const int x = int(x_cm / 2.54 * kDpi), y = int(y_cm / 2.54 * kDpi);
        const std::size_t at = 3 * (std::size_t(y) * std::size_t(width) + std::size_t(x));
        return {(unsigned char)rgb[at], (unsigned char)rgb[at + 1], (unsigned char)rgb[at + 2]};
    }
};

// The lines of a drawing are stroked in their own colours and in their
// order among the other codes: a fill covers the lines drawn before it, not
// those drawn after it.
TEST_F(Oliview_Test, LinesOfADrawingKeepTheirPenAndOrder) {
    const std::string list =
        "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 5 0\n"
        " 4 5\n 50 255 0 0\n 1 0.5 1 9.5 1\n 50 0 0 255\n 1 0.5 2 9.5 2\n"
        " 50 0 0 0\n 1 0.5 3 9.5 3\n 20 0\n 24 4 2.5 6 3.5\n 1 5 0.5 5 4.5\n -1\n";
    const fs::path pdf = dir_ / "lines.pdf";
    std::string message;
    Oliview_Report report;
    ASSERT_EQ(Oliview_Print_List_Text_To_Pdf(list, pdf.c_str(), "Linien", &message, &report),
              kOliview_Done)
        << message;
    const auto drawing = std::find_if(report.items.begin(), report.items.end(),
                                      [](auto& i) { return i.kind == Oliview_Item::Drawing; });
    ASSERT_NE(drawing, report.items.end());
    Page_Pixels page;
    if (!page.Read(pdf)) GTEST_SKIP() << "pdftoppm (poppler-utils) is missing";
    const double x0 = drawing->x1, y0 = drawing->y1;  // 1 cm of the window is 1 cm of paper
    using Rgb = std::array<int, 3>;
    EXPECT_EQ(page.At(x0 + 2, y0 + 1), (Rgb{255, 0, 0}));
    EXPECT_EQ(page.At(x0 + 2, y0 + 2), (Rgb{0, 0, 255}));
    EXPECT_EQ(page.At(x0 + 2, y0 + 3), (Rgb{0, 0, 0}));
    EXPECT_EQ(page.At(x0 + 4.5, y0 + 3), (Rgb{255, 255, 255}));  // under the fill
    EXPECT_EQ(page.At(x0 + 5, y0 + 3), (Rgb{0, 0, 0}));          // over the fill
    EXPECT_EQ(page.At(x0 + 5, y0 + 4), (Rgb{0, 0, 0}));
}

// Every style of a line and of a table stands in its own face: the runs
// of one line in regular and bold type, the table in mono and its head in
// bold mono; the line reads in its order.
TEST_F(Oliview_Test, EachStyleIsSetInItsFace) {
    const std::string list =
        "#SHOWPARA\n0x0\n4\n-1\n Wert \xCE"
        "Bfett\xCEr und \xCESklein\xCEr M\xCE\\y,Rd\xCEr = 12.5 kNm\n"
        "#END_OF_TEXT\n0x0\n-1\n"
        "#SHOWTABLE\n0 0 0\n1 0 -1 -1\n Lk    U\n 1    0.629\n#END_OF_TEXT\n";
    const fs::path pdf = dir_ / "faces.pdf";
    std::string message;
    ASSERT_EQ(Oliview_Print_List_Text_To_Pdf(list, pdf.c_str(), "Schriften", &message, nullptr),
              kOliview_Done)
        << message;
    const std::string fonts = Poppler("pdffonts", {pdf.string()}, pdf.string() + ".fonts");
    if (fonts.empty()) GTEST_SKIP() << "pdffonts (poppler-utils) is missing";
    // (The oblique face is a file of its own only where the DejaVu extras
    // are installed; else the regular one is slanted.)
    for (const char* face :
         {"DejaVuSans ", "DejaVuSans-Bold ", "DejaVuSansMono ", "DejaVuSansMono-Bold "})
        EXPECT_NE(fonts.find(std::string("+") + face), std::string::npos) << face << "\n" << fonts;
    const std::string text = Collapse_Blanks(Pdf_Text(pdf));
    EXPECT_NE(text.find("Wert fett und klein My,Rd = 12.5 kNm"), std::string::npos) << text;
}

// The captions over the pictures of the design forces stand in the text
// face of the report, not in the fixed-pitch face of a table: the example's
// words as pdftohtml finds them, each with its font.
TEST_F(Oliview_Test, PictureCaptionsStandInTheTextFace) {
    const fs::path list = fs::path(JD_SOURCE_DIR) / "examples/153-end-plate/P001_01.OLI";
    const fs::path pdf = dir_ / "captions.pdf";
    std::string message;
    ASSERT_EQ(Oliview_Print_List_To_Pdf(list.c_str(), pdf.c_str(), nullptr, &message, nullptr),
              kOliview_Done)
        << message;
    const std::string xml =
        Poppler("pdftohtml", {"-xml", "-i", "-q", "-stdout", pdf.string()}, pdf.string() + ".xml");
    if (xml.empty()) GTEST_SKIP() << "pdftohtml (poppler-utils) is missing";
    std::map<std::string, std::string> family;  // font id: family
    const std::regex font_re("<fontspec id=\"([0-9]+)\"[^>]*family=\"([^\"]*)\"");
    for (std::sregex_iterator it(xml.begin(), xml.end(), font_re), end; it != end; ++it)
        family[(*it)[1]] = (*it)[2];
    const std::regex text_re("<text [^>]*font=\"([0-9]+)\">([^<]*)</text>");
    int captions = 0;
    for (std::sregex_iterator it(xml.begin(), xml.end(), text_re), end; it != end; ++it) {
        const std::string text = (*it)[2];
        if (text.find("zur Anschlussebene") == std::string::npos &&
            text.find("Teilschnittgr") == std::string::npos)
            continue;
        ++captions;
        EXPECT_EQ(family[(*it)[1]].find("Mono"), std::string::npos) << text;
    }
    EXPECT_GE(captions, 2);
}

TEST_F(Oliview_Test, UnreadableListAndUnwritablePdf) {
    std::string message;
    EXPECT_EQ(Oliview_Print_List_To_Pdf((dir_ / "missing.OLI").c_str(), (dir_ / "a.pdf").c_str(),
                                        nullptr, &message, nullptr),
              kOliview_Damaged);
    EXPECT_NE(message.find("missing.OLI"), std::string::npos);
    EXPECT_EQ(Oliview_Print_List_Text_To_Pdf(kSmall_List, (dir_ / "no" / "a.pdf").c_str(), nullptr,
                                             &message, nullptr),
              kOliview_Unwritable);
    EXPECT_NE(message.find("no/a.pdf"), std::string::npos);
}

}  // namespace
