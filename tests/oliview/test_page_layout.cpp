// The print list's page as an engineer reads it: lines break between
// formulas, not inside one; text keeps to the margins and clear of what
// stands on the page; the symbol bytes show as the format names them; every
// page names the position.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <regex>

#include "oliview/oli_pdf.h"
#include "oliview/render_common.h"
#include "oliview_fixture.h"
#include "platform/cp850.h"
#include "platform/px_symbols.h"

namespace {

using namespace oliview_test;

struct Break_Case {
    const char* before;
    const char* after;
    bool allowed;
};

TEST(Oliview_Line_Breaks, AtTheBlanksBeforeAFormulaOnly) {
    const Break_Case cases[] = {
        // Between formulas and in prose.
        {"kN,", "A_eff", true},
        {"kN", "→", true},
        {"Schrauben", "im", true},
        {"Naht", "Pkt.", true},
        {"1,", "2", true},  // a list of numbers
        // Never inside a formula: at its signs, between value and unit,
        // before the verdict.
        {"U", "=", false},
        {"=", "0.487", false},
        {"0.487", "<", false},
        {"<", "1", false},
        {"1", "ok", false},
        {"→", "U", false},
        {"7.5", "kN", false},
        {"50.0", "mm,", false},
        {"5.72", "N/mm²", false},
        {"1544.05", "cm⁴", false},
        {"1.2", "·", false},
        {"Reihe", "1:", false},
        {"für", "4", false},
        {"", "kN", false},
    };
    for (const Break_Case& c : cases)
        EXPECT_EQ(oliview::Break_Allowed(c.before, c.after), c.allowed)
            << "\"" << c.before << "\" | \"" << c.after << "\"";
}

TEST(Oliview_Line_Breaks, NumbersOfATableCell) {
    for (const char* yes : {"0.629", "-12.5", ".5", "0.598*", "1.2!", "---", "7"})
        EXPECT_TRUE(oliview::Numeric_Token(yes)) << yes;
    for (const char* no : {"Lk", "U", "-", "kN", "Fehler", ""})
        EXPECT_FALSE(oliview::Numeric_Token(no)) << no;
}

// The numbers of a list read as strtod reads them in the C locale, to the
// last bit: the plain decimals of the graphic blocks (read the fast way)
// as much as the other forms strtod takes.
TEST(Oliview_Numbers, RealsAreTheValuesStrtodGives) {
    for (const char* t :
         {"0", "-0", "7", "12.5", "-0.000001", "0.1", "183.453", "-9.070866", "123456789.123456789",
          "0.30000000000000004441", "9007199254740993.0", "2.5000000000000000000000000000000000001",
          "+1.5", ".5", "1.", "1e3", "-2.5E-2"}) {
        const double v = oliview::Parse_Real(t, 1, 1e30, "Wert");
        const double expected = std::strtod(t, nullptr);
        EXPECT_EQ(std::memcmp(&v, &expected, sizeof v), 0) << t << ": " << v;
    }
    for (const char* t :
         {"", "-", "1.2.3", "1-", "--1", "1.5x", "0x", "1e", "nan", "inf", "1000.5", "-1000.0001"})
        EXPECT_THROW(oliview::Parse_Real(t, 1, 1000.0, "Wert"), oliview::Render_Fault) << t;
}

// docs/print-list-format.md names the symbol bytes in one table; the screen,
// the viewer and the plot renderer show exactly those (Px_Screen_Char), every
// other byte as its code page 850 character.
// "╬╬" is the markup byte as text (a title that holds the byte): it shows
// "╬" and opens no command; a lone "╬B" is the command it always was.
TEST(Oliview_Symbols, TheDoubledMarkupByteIsText) {
    EXPECT_EQ(oliview::Printed_Bytes("12: \xCE\xCE"
                                     "Bau"),
              "12: \xCE"
              "Bau");
    EXPECT_EQ(oliview::Plain_Utf8("12: \xCE\xCE"
                                  "Bau"),
              "12: \u256C"
              "Bau");
    EXPECT_EQ(oliview::Printed_Bytes("12: \xCE"
                                     "Bau"),
              "12: au");
    EXPECT_EQ(oliview::Printed_Bytes("\xCE\xCE\xCE\xCE"), "\xCE\xCE");
}

TEST(Oliview_Symbols, FormatTableIsTheTableShown) {
    const std::string doc = Slurp(fs::path(JD_SOURCE_DIR) / "docs" / "print-list-format.md");
    const std::regex row("\\| 0x([0-9A-F]{2}) \\| `([^`]+)` \\| ([^ |]+) ");
    char32_t shown[256] = {};
    int rows = 0;
    for (std::sregex_iterator it(doc.begin(), doc.end(), row), end; it != end; ++it) {
        const int byte = std::stoi((*it)[1], nullptr, 16);
        const std::string stored = (*it)[2], symbol = (*it)[3];
        EXPECT_EQ(cp850::To_Utf8(std::string(1, char(byte))), stored) << std::hex << byte;
        std::u32string u;
        for (std::size_t i = 0; i < symbol.size();) {
            const unsigned char c = symbol[i];
            const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            char32_t cp = n == 1 ? c : c & (0x7F >> n);
            for (int k = 1; k < n; ++k) cp = (cp << 6) | (symbol[i + k] & 0x3F);
            u.push_back(cp);
            i += n;
        }
        ASSERT_EQ(u.size(), 1u) << symbol;
        shown[byte] = u[0];
        ++rows;
    }
    EXPECT_GE(rows, 30);
    EXPECT_EQ(shown[0x87], U'\u22A5');  // ⊥ perpendicular
    EXPECT_EQ(shown[0xF7], U'\u2248');  // ≈ approximately equal
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t expected = shown[byte] ? shown[byte] : cp850::To_Unicode(byte);
        EXPECT_EQ(Px_Screen_Char(static_cast<unsigned char>(byte)), expected) << std::hex << byte;
    }
}

std::string Paragraph(const std::string& lines) {
    return "\n#SHOWPARA\n0x0\n4\n-1\n" + lines + "#END_OF_TEXT\n0x0\n-1\n";
}

// The sketch frame's note beside a sketch: up by the sketch's height, the
// note at a margin beside it, back to the stored place and to the full
// width with -8 (no margin); then the text of the report.
const std::string kSketch_With_Note =
    "#CONTENTS\n POS. 3.01: Balkonträger\n"_cp + Paragraph(" Erste Zeile\n") +
    "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5 4 0\n 1  0 0 5 4\n -1\n"
    "#Y_POSITION_CM 1 -0.5\n#STORE_Y_POSITION 1\n#Y_POSITION_CM 1 -4\n"
    "#MARGINS_CM 0x1 5.5 0\n" +
    Paragraph(" In der Skizze sind nur die wesentlichen Abmessungen\n angegeben.\n") +
    "#RESTORE_Y_POSITION 1\n#MARGINS_CM 0x1 -8 0\n" +
    Paragraph(" Die Berechnung erfolgt für Baulager.\n Das Berechnungsverfahren gilt ebenso.\n"_cp);

TEST_F(Oliview_Test, NoteBesideASketchAndTheTextBelowIt) {
    const fs::path pdf = dir_ / "note.pdf";
    std::string message;
    Oliview_Report report;
    ASSERT_EQ(Oliview_Print_List_Text_To_Pdf(kSketch_With_Note, pdf.c_str(), "P001_01.OLI",
                                             &message, &report),
              kOliview_Done)
        << message;
    std::vector<Oliview_Item> text;
    const Oliview_Item* drawing = nullptr;
    for (const Oliview_Item& item : report.items) {
        if (item.kind == Oliview_Item::Drawing) drawing = &item;
        if (item.kind == Oliview_Item::Text && item.line > 0) text.push_back(item);
    }
    ASSERT_TRUE(drawing);
    ASSERT_EQ(text.size(), 5u);
    // The note stands beside the sketch, 5.5 cm from the text's left edge.
    for (int i : {1, 2}) {
        EXPECT_DOUBLE_EQ(text[i].x1, 2.5 + 5.5);
        EXPECT_LT(text[i].y1, drawing->y2);
    }
    // -8 is no margin: the report goes on at the left edge of the text, below
    // the sketch, over nothing.
    for (int i : {3, 4}) {
        EXPECT_DOUBLE_EQ(text[i].x1, 2.5);
        EXPECT_GE(text[i].y1, drawing->y2 - 1e-9);
    }
    for (std::size_t i = 0; i < text.size(); ++i)
        for (std::size_t j = i + 1; j < text.size(); ++j)
            EXPECT_FALSE(std::min(text[i].y2, text[j].y2) > std::max(text[i].y1, text[j].y1) &&
                         std::min(text[i].x2, text[j].x2) > std::max(text[i].x1, text[j].x1))
                << i << " over " << j;
    if (!Have_Pdftotext()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    // The header names the position, not the file.
    const std::string page = Pdf_Text(pdf);
    EXPECT_NE(page.find("POS. 3.01: Balkonträger"), std::string::npos) << page;
    EXPECT_EQ(page.find("P001_01.OLI"), std::string::npos) << page;
}

// The plan views of a splice's plates after its drawing: below the
// drawing (mode 4) and 0.5 cm up into its window's margin, the place
// stored, then one view after the other beside each other, each brought
// back to the stored place.  The first view stops at the drawing's bottom;
// the others stand at the same level, not 0.5 cm higher over the drawing.
TEST_F(Oliview_Test, RowOfViewsAfterADrawingAtOneLevel) {
    const std::string block = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 3 5 0\n 1  0 0 5 3\n -1\n";
    std::string list =
        "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 4 16 0\n 1  0 0 16 4\n -1\n"
        "#Y_POSITION_CM 4 0\n#Y_POSITION_CM 1 -0.5\n#STORE_Y_POSITION 1\n"
        "#MARGINS_CM 0x1 0 0\n" +
        block;
    for (const char* x : {"5.5", "11"})
        list += "#RESTORE_Y_POSITION 1\n#MARGINS_CM 0x1 " + std::string(x) + " 0\n" + block;
    const fs::path pdf = dir_ / "views.pdf";
    std::string message;
    Oliview_Report report;
    ASSERT_EQ(Oliview_Print_List_Text_To_Pdf(list, pdf.c_str(), nullptr, &message, &report),
              kOliview_Done)
        << message;
    std::vector<Oliview_Item> drawings;
    for (const Oliview_Item& item : report.items)
        if (item.kind == Oliview_Item::Drawing) drawings.push_back(item);
    ASSERT_EQ(drawings.size(), 4u);
    for (int i : {1, 2, 3}) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(drawings[i].y1, drawings[0].y2, 1e-9) << "below the drawing";
        EXPECT_NEAR(drawings[i].x1, drawings[1].x1 + 5.5 * (i - 1), 1e-9);
    }
}

// A check line too long for its column (by more than the few per cent a
// line is set smaller for) breaks before the arrow that leads to the
// utilisation: the index, the unit and the verdict stay with their formula.
TEST_F(Oliview_Test, LongFormulaBreaksBetweenFormulas) {
    const std::string list =
        "#MARGINS_CM 0x1 7.7 0\n" +
        Paragraph(
            " F\xCE\\v,Ed\xCEr = F\xCE\\Ed\xCEr = 7.5 kN  <  F\xCE\\v,Rd\xCEr = 98.00 kN  "
            "\x88  U\xCE\\w\xCEr = 0.077  <  1  \xCE{C 1 40 140 255}\xCEHok\xCE{C 768}\n");
    const fs::path pdf = dir_ / "wrap.pdf";
    std::string message;
    Oliview_Report report;
    ASSERT_EQ(Oliview_Print_List_Text_To_Pdf(list, pdf.c_str(), nullptr, &message, &report),
              kOliview_Done)
        << message;
    int lines = 0;
    for (const Oliview_Item& item : report.items) lines += item.line > 0;
    EXPECT_EQ(lines, 2);
    if (!Have_Pdftotext()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    std::vector<std::string> texts;
    for (const Pdf_Line& l : Pdf_Lines(pdf))
        if (l.y1 > 2.3 * 72 / 2.54) texts.push_back(l.text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "F v,Ed = F Ed = 7.5 kN < F v,Rd = 98.00 kN");
    EXPECT_EQ(texts[1], "→ U w = 0.077 < 1 ok");
}

// A heading that would stand alone at the page's foot goes to the next page
// with what follows it.
TEST_F(Oliview_Test, HeadingGoesWithWhatFollowsIt) {
    std::string lines;
    for (int i = 0; i < 61; ++i) lines += " Zeile " + std::to_string(i) + "\n";
    const std::string list = Paragraph(lines) + Paragraph(" \xCEHBerechnungsquerschnitt:\n") +
                             "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5 4 0\n 1  0 0 5 4\n -1\n";
    const fs::path pdf = dir_ / "heading.pdf";
    std::string message;
    Oliview_Report report;
    ASSERT_EQ(Oliview_Print_List_Text_To_Pdf(list, pdf.c_str(), nullptr, &message, &report),
              kOliview_Done)
        << message;
    ASSERT_EQ(report.pages, 2);
    int headings = 0;
    for (const Oliview_Item& item : report.items)
        if (item.heading) {
            ++headings;
            EXPECT_EQ(item.page, 2);
        }
    EXPECT_EQ(headings, 1);
}

// The point stresses of a splice section, set in tabs at 6, 19 and 32
// characters: "z = 365.5 mm" overruns the stop at 32 characters (6.4 cm)
// in the proportional face. Each column stands at one x on every line (a
// value that overruns moves its column, not its line's rest to the next
// stop); a block whose lines have different numbers of tabs keeps its stops.
TEST_F(Oliview_Test, ColumnsSetInTabsStayAligned) {
    const std::string tabs = "\n#SHOWPARA\n0x40\n4\n0x0 3\n2 6\n2 19\n2 32\n-1\n";
    const std::string rows =
        " Pkt.  1: \xCEty = 0.0 mm  \xCEtz = 34.5 mm  \xCEts = -80.09 N/mm\n"
        " Pkt.  2: \xCEty = 0.0 mm  \xCEtz = 365.5 mm  \xCEts = 96.95 N/mm\n"
        " Pkt.  4: \xCEty = -90.0 mm  \xCEtz = 6.8 mm  \xCEts = -94.93 N/mm\n";
    const std::string list = tabs + rows + "#END_OF_TEXT\n0x0\n-1\n" + tabs +
                             " a \xCEtb\n a \xCEtb \xCEtc\n#END_OF_TEXT\n0x0\n-1\n";
    const fs::path pdf = dir_ / "tabs.pdf";
    std::string message;
    Oliview_Report report;
    ASSERT_EQ(Oliview_Print_List_Text_To_Pdf(list, pdf.c_str(), nullptr, &message, &report),
              kOliview_Done)
        << message;
    if (!Have_Pdftotext()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    const std::string html = Pdf_Text(pdf, true);
    const std::regex word_re("<word xMin=\"([-0-9.]+)\"[^>]*>([^<]*)</word>");
    std::map<std::string, std::vector<double>> x;  // the word "y", "z", "s", "b", "c"
    for (std::sregex_iterator it(html.begin(), html.end(), word_re), end; it != end; ++it)
        x[(*it)[2]].push_back(std::stod((*it)[1]) * 2.54 / 72);  // cm from the page's edge
    for (const char* column : {"y", "z", "s"}) {
        ASSERT_EQ(x[column].size(), 3u) << column;
        for (double at : x[column]) EXPECT_NEAR(at, x[column][0], 0.01) << column;
    }
    // The stops move right only: y at 6 characters (1.2 cm) at least, the
    // columns apart.
    EXPECT_GE(x["y"][0], 2.5 + 1.2 - 0.01);
    EXPECT_GT(x["z"][0], x["y"][0] + 2.0);
    EXPECT_GT(x["s"][0], x["z"][0] + 2.0);
    // One tab, then two: the stops as written (6 and 19 characters).
    ASSERT_EQ(x["b"].size(), 2u);
    for (double at : x["b"]) EXPECT_NEAR(at, 2.5 + 1.2, 0.01);
    ASSERT_EQ(x["c"].size(), 1u);
    EXPECT_NEAR(x["c"][0], 2.5 + 3.8, 0.01);
}

// A line a few per cent too long for its room is set a little smaller
// rather than broken (a broken one leaves "γ_M2 = 1.25" alone under its
// sentence); one much too long breaks before its formula as before.
TEST_F(Oliview_Test, LineALittleTooLongIsSetSmaller) {
    const std::string line =
        " Beanspruchbarkeit von Schrauben, Schwei\xE1n\x84hten, Blechen auf Lochleibung "
        "\xC0\xCE\\M2\xCEr = 1.25\n";
    auto render = [&](double right_margin, std::vector<Oliview_Item>* text) {
        const std::string list =
            "#MARGINS_CM 0x1 0 " + std::to_string(right_margin) + "\n" + Paragraph(line);
        const fs::path pdf = dir_ / "shrink.pdf";
        std::string message;
        Oliview_Report report;
        ASSERT_EQ(Oliview_Print_List_Text_To_Pdf(list, pdf.c_str(), nullptr, &message, &report),
                  kOliview_Done)
            << message;
        text->clear();
        for (const Oliview_Item& item : report.items)
            if (item.kind == Oliview_Item::Text && item.line > 0) text->push_back(item);
    };
    std::vector<Oliview_Item> text;
    render(0.0, &text);
    ASSERT_EQ(text.size(), 1u);
    const double width = text[0].x2 - text[0].x1;  // cm at the full size
    ASSERT_LT(width, 16.0);
    for (const double too_long : {1.03, 1.25}) {
        const double room = width / too_long;
        render(17.0 - room, &text);
        SCOPED_TRACE(too_long);
        ASSERT_EQ(text.size(), too_long < 1.06 ? 1u : 2u);
        for (const Oliview_Item& item : text) EXPECT_LE(item.x2, 2.5 + room + 1e-6);
    }
}

}  // namespace
