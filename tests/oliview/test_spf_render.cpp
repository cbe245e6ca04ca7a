// The plan tool: a plot file written by the design program's own writer
// drawn as a PDF and an SVG picture with its layers; damaged plot files
// name their line; the command line's exit codes.
#include <gtest/gtest.h>

#include <cstdio>

#include "foundation/plotfile.h"
#include "oliview/oli_pdf.h"
#include "oliview/oliview.h"
#include "oliview/spf_render.h"
#include "oliview_fixture.h"
#include "platform/cp850.h"

namespace {

using namespace oliview_test;

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

size_t Count_Of(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// A plot of a plate 200 x 100 with a bolt hole ring, a section line on the
// dimension layer and a title text on the text layer.
std::string Write_Plot(const fs::path& path) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    EXPECT_NE(f, nullptr);
    EXPECT_EQ(Plot_Open_Colour(f, 0, 0, 200, 100, 1.0, 0.0, "Position %d", 1), 0);
    Plot_Set_Pen(3);
    Plot_Set_Filling(2);
    const double xs[4] = {0, 200, 200, 0}, ys[4] = {0, 0, 100, 100};
    EXPECT_EQ(Plot_Area_Begin(0, 4), 0);
    Plot_Area_Contour(4, xs, ys, Plot_Edge::Polygon);
    Plot_Write_Circle_Area(50, 50, 13, 6.5);
    Plot_Write_Line(0, 0, 200, 100);
    Plot_Set_Layer(2);
    Plot_Write_Line(0, 50, 200, 50);
    Plot_Set_Layer(4);
    Plot_Set_Font(4);
    Plot_Write_Text("Stirnblech t = 20 mm", 5, 100, 80, 0.0);
    Plot_Close();
    return Slurp(path);
}

TEST_F(Oliview_Test, PlotFileAsPdfAndSvg) {
    const fs::path spf = dir_ / "P0010001.SPF";
    Write_Plot(spf);
    std::string message;
    Spf_Report report;
    ASSERT_EQ(
        Spf_Render(spf.c_str(), (dir_ / "plan.pdf").c_str(), Spf_Format::Pdf, &message, &report),
        kOliview_Done)
        << message;
    EXPECT_EQ(report.lines, 2);
    EXPECT_EQ(report.areas, 2);
    EXPECT_EQ(report.texts, 1);
    ASSERT_EQ(report.entities_per_layer.size(), 5u);
    EXPECT_EQ(report.entities_per_layer[0], 3);
    EXPECT_EQ(report.entities_per_layer[2], 1);
    EXPECT_EQ(report.entities_per_layer[4], 1);
    // Landscape (the plate is wider than high), the drawing inside the margins.
    EXPECT_DOUBLE_EQ(report.page_w, 29.7);
    EXPECT_DOUBLE_EQ(report.page_h, 21.0);
    EXPECT_GE(report.x1, 1.2 - 1e-9);
    EXPECT_LE(report.x2, 29.7 - 1.2 + 1e-9);
    EXPECT_GE(report.y1, 2.2 - 1e-9);
    EXPECT_LE(report.y2, 21.0 - 1.2 + 1e-9);
    // 200 x 100 fitted into 27.3 x 17.6 cm: the width governs.
    EXPECT_NEAR(report.x2 - report.x1, 27.3, 1e-9);
    EXPECT_NEAR(report.y2 - report.y1, 13.65, 1e-9);

    ASSERT_EQ(
        Spf_Render(spf.c_str(), (dir_ / "plan.svg").c_str(), Spf_Format::Svg, &message, nullptr),
        kOliview_Done)
        << message;
    const std::string svg = Slurp(dir_ / "plan.svg");
    EXPECT_NE(svg.find("<g id=\"layer0\" class=\"layer\" data-name=\"Folie 1 Schnitt\">"),
              std::string::npos);
    EXPECT_NE(svg.find("data-name=\"Folie 3 Vermaßung\""), std::string::npos);
    EXPECT_NE(svg.find(">Stirnblech t = 20 mm</text>"), std::string::npos);
    EXPECT_NE(svg.find(">Position 1</title>"), std::string::npos);

    if (!Have_Pdftotext()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    const std::string text = Pdf_Text(dir_ / "plan.pdf");
    EXPECT_NE(text.find("Position 1"), std::string::npos) << text;
    EXPECT_NE(text.find("Stirnblech t = 20 mm"), std::string::npos) << text;
}

// A plot that fits the page at the scale its head states is drawn at that
// scale: written at 0.05 cm per mm (1:20 of a drawing in mm, the head's
// 1:2000), the plate of 200 x 100 is 10 x 5 cm on the paper, and the
// heading makes no claim; the plot of the first test (1 cm per mm) is
// fitted and says that it is not to scale.  Each line is drawn in the line
// type the plot gives it: the section line dash-dotted (3, 1, 1, 1 mm),
// the hidden edge dashed (2, 1 mm), the outline solid.
TEST_F(Oliview_Test, PlotFileAtItsScaleWithItsLineTypes) {
    const fs::path spf = dir_ / "P0010002.SPF";
    std::FILE* f = std::fopen(spf.c_str(), "w");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Plot_Open_Colour(f, 0, 0, 200, 100, 0.05, 0.0, "Position %d", 2), 0);
    Plot_Set_Pen(2);
    Plot_Write_Line(0, 0, 200, 0);
    Plot_Write_Line(0, 100, 200, 100);
    Plot_Set_Linetype(2);
    Plot_Write_Line(0, 50, 200, 50);
    Plot_Set_Linetype(1);
    Plot_Write_Line(100, 0, 100, 100);
    Plot_Close();
    std::string message;
    Spf_Report report;
    ASSERT_EQ(
        Spf_Render(spf.c_str(), (dir_ / "scale.pdf").c_str(), Spf_Format::Pdf, &message, &report),
        kOliview_Done)
        << message;
    EXPECT_NEAR(report.x2 - report.x1, 10.0, 1e-9);
    EXPECT_NEAR(report.y2 - report.y1, 5.0, 1e-9);
    ASSERT_EQ(
        Spf_Render(spf.c_str(), (dir_ / "scale.svg").c_str(), Spf_Format::Svg, &message, nullptr),
        kOliview_Done)
        << message;
    const std::string svg = Slurp(dir_ / "scale.svg");
    EXPECT_EQ(Count_Of(svg, "stroke-dasharray=\"0.3000 0.1000 0.1000 0.1000\""), 1u);
    EXPECT_EQ(Count_Of(svg, "stroke-dasharray=\"0.2000 0.1000\""), 1u);
    EXPECT_EQ(Count_Of(svg, "stroke-dasharray"), 2u);
    EXPECT_EQ(Count_Of(svg, "nicht maßstäblich"), 0u);

    const fs::path fitted = dir_ / "P0010001.SPF";
    Write_Plot(fitted);
    ASSERT_EQ(Spf_Render(fitted.c_str(), (dir_ / "fitted.svg").c_str(), Spf_Format::Svg, &message,
                         nullptr),
              kOliview_Done)
        << message;
    EXPECT_EQ(Count_Of(Slurp(dir_ / "fitted.svg"), "Position 1  (nicht maßstäblich)</text>"), 1u);
}

TEST_F(Oliview_Test, DamagedPlotFileNamesTheLine) {
    const std::string good = Write_Plot(dir_ / "good.SPF");
    const std::size_t entities = good.find("*ENTITIES");
    ASSERT_NE(entities, std::string::npos);
    const long entity_line =
        long(std::count(good.begin(), good.begin() + long(entities), '\n')) + 1;
    struct Case {
        const char* name;
        std::string plot;
        long line;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"no plot file", "Position 1\n", 1, "keine Plotdatei"},
        {"cut in the head", good.substr(0, good.find("-fonts")), 0, "endet mitten"},
        {"cut in the entities", good.substr(0, good.find("-text")), 0, "endet mitten"},
        {"unknown element", good.substr(0, entities) + "*ENTITIES\n-spline 3\n*EOI\n",
         entity_line + 1, "unbekanntes Element -spline"},
        {"area with a letter",
         good.substr(0, entities) + "*ENTITIES\n-area / 0 2\n 1 0 ( @1 ( @1 x", entity_line + 2,
         "keine Zahl"},
        {"too many edges", good.substr(0, entities) + "*ENTITIES\n-area / 0 2\n 99999999\n*EOI\n",
         entity_line + 2, "Zahl der Kanten"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string message;
        const fs::path out = dir_ / "plan.pdf";
        EXPECT_EQ(Spf_Text_Render(c.plot, out.c_str(), Spf_Format::Pdf, &message),
                  kOliview_Damaged);
        const std::string utf8 = cp850::To_Utf8(message);
        if (c.line > 0) {
            EXPECT_EQ(utf8.rfind("Zeile " + std::to_string(c.line) + ": ", 0), 0u) << utf8;
        }
        EXPECT_NE(utf8.find(c.says), std::string::npos) << utf8;
        EXPECT_FALSE(fs::exists(out));
    }
}

// oliview's command line: exit codes as jointview --png gives them.
TEST_F(Oliview_Test, CommandLineExitCodes) {
    Write_Plot(dir_ / "P0010001.SPF");
    Write(dir_ / "P001_01.OLI",
          "#FLAGS 0x380\n\n#SHOWPARA\n0x0\n4\n-1\n Nachweis erbracht\n"
          "#END_OF_TEXT\n0x0\n-1\n");
    Write(dir_ / "bad.OLI", "#FLAGS 0x380\n#WHAT\n");
    const std::string list = (dir_ / "P001_01.OLI").string(),
                      plot = (dir_ / "P0010001.SPF").string(), bad = (dir_ / "bad.OLI").string(),
                      pdf = (dir_ / "out.pdf").string(), svg = (dir_ / "out.svg").string(),
                      nowhere = (dir_ / "no/out.pdf").string();
    struct Case {
        std::vector<std::string> args;
        int code;
    };
    const std::vector<Case> cases = {
        {{"--pdf", list, pdf}, 0},
        {{"--pdf", plot, pdf}, 0},
        {{"--svg", plot, svg}, 0},
        {{"--svg", list, svg}, 2},
        {{"--pdf", list}, 2},
        {{"--png", list, pdf}, 2},
        {{}, 2},
        {{"--pdf", bad, pdf}, 1},
        {{"--pdf", (dir_ / "missing.OLI").string(), pdf}, 1},
        {{"--pdf", list, nowhere}, 3},
    };
    for (const Case& c : cases) {
        std::vector<char*> argv{const_cast<char*>("oliview")};
        for (const std::string& a : c.args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        EXPECT_EQ(Oliview_Main(int(argv.size()) - 1, argv.data()), c.code)
            << (c.args.empty() ? "" : c.args[0]) << " " << (c.args.size() > 1 ? c.args[1] : "");
    }
    EXPECT_EQ(Slurp(pdf).rfind("%PDF", 0), 0u);
    EXPECT_EQ(Slurp(svg).rfind("<?xml", 0), 0u);
}

// A plot's heading stays within the sheet's margins, 2 cm on the left (clear
// of a binding) and 1.2 cm on the right: a title of 120 characters, about
// 26 cm at the heading's size of 0.4 cm, is set smaller on the portrait
// sheet (21 cm, 17.8 cm between the margins) rather than running past its
// right margin.
TEST_F(Oliview_Test, LongPlotTitleKeepsWithinTheMargins) {
    const fs::path spf = dir_ / "P0010003.SPF";
    std::FILE* f = std::fopen(spf.c_str(), "w");
    ASSERT_NE(f, nullptr);
    const std::string title(120, 'W');
    ASSERT_EQ(Plot_Open_Colour(f, 0, 0, 100, 200, 1.0, 0.0, "%s", title.c_str()), 0);
    Plot_Write_Line(0, 0, 100, 200);
    Plot_Close();
    std::string message;
    ASSERT_EQ(
        Spf_Render(spf.c_str(), (dir_ / "long.pdf").c_str(), Spf_Format::Pdf, &message, nullptr),
        kOliview_Done)
        << message;
    if (!Have_Pdftotext()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    const double pt = 72 / 2.54;
    int found = 0;
    for (const Pdf_Line& l : Pdf_Lines(dir_ / "long.pdf")) {
        if (l.text.find("WWWW") == std::string::npos) continue;
        ++found;
        EXPECT_GE(l.x1, 2.0 * pt - 0.5);
        EXPECT_LE(l.x2, (21.0 - 1.2) * pt + 0.5) << l.text;
    }
    EXPECT_EQ(found, 1);
}

// The plot file's title line is plain text: the design program writes the
// title's bytes as they are, and a 0xCE ("╬", the print list's markup
// byte) or « » in it is read back as that character, not as markup.
TEST_F(Oliview_Test, TitleReadAsPlainText) {
    const fs::path spf = dir_ / "P0010005.SPF";
    std::FILE* f = std::fopen(spf.c_str(), "w");
    ASSERT_NE(f, nullptr);
    const std::string title = "P1: Träger ╬B «HEA 200» ╬{x}"_cp;
    ASSERT_EQ(Plot_Open_Colour(f, 0, 0, 100, 200, 1.0, 0.0, "%s", title.c_str()), 0);
    Plot_Write_Line(0, 0, 100, 200);
    Plot_Close();
    EXPECT_TRUE(Slurp(spf).starts_with("zyra-Planschau (1.0)A\n" + title + "\n"));
    std::string message;
    ASSERT_EQ(
        Spf_Render(spf.c_str(), (dir_ / "title.svg").c_str(), Spf_Format::Svg, &message, nullptr),
        kOliview_Done)
        << message;
    EXPECT_TRUE(Has(Slurp(dir_ / "title.svg"), "<title>P1: Träger ╬B «HEA 200» ╬{x}</title>"));
}

// The SVG picture's heading keeps within the margins as the PDF's does.
// DejaVu Sans advances "W" by 2024/2048 em: 120 of them at 0.4 cm take
// 120 * 0.98828 * 0.4 = 47.44 cm, so in the 17.8 cm between the margins the
// heading is set at 0.4 * 17.8 / 47.44 = 0.1501 cm and held to that length
// in any reader's font; a short title keeps 0.4 cm and its own length.
TEST_F(Oliview_Test, SvgHeadingKeepsWithinTheMargins) {
    struct Case {
        std::string title;
        double size;    // cm
        double length;  // cm held between the margins, 0: none
    };
    for (const Case& c : {Case{std::string(120, 'W'), 0.1501, 17.8}, Case{"Position 1", 0.4, 0}}) {
        SCOPED_TRACE(c.title);
        const fs::path spf = dir_ / "P0010004.SPF";
        std::FILE* f = std::fopen(spf.c_str(), "w");
        ASSERT_NE(f, nullptr);
        // At its scale: the heading is the title alone.
        ASSERT_EQ(Plot_Open_Colour(f, 0, 0, 100, 200, 0.05, 0.0, "%s", c.title.c_str()), 0);
        Plot_Write_Line(0, 0, 100, 200);
        Plot_Close();
        std::string message;
        ASSERT_EQ(Spf_Render(spf.c_str(), (dir_ / "heading.svg").c_str(), Spf_Format::Svg, &message,
                             nullptr),
                  kOliview_Done)
            << message;
        const std::string svg = Slurp(dir_ / "heading.svg");
        const size_t at = svg.find("<text x=\"2.000\"");
        ASSERT_NE(at, std::string::npos);
        const std::string heading = svg.substr(at, svg.find("</text>", at) - at);
        ASSERT_TRUE(heading.ends_with(">" + c.title)) << heading;
        auto value = [&](const std::string& name) {
            const size_t v = heading.find(" " + name + "=\"");
            return v == std::string::npos ? 0.0 : std::stod(heading.substr(v + name.size() + 3));
        };
        EXPECT_NEAR(value("font-size"), c.size, 0.0005) << heading;
        EXPECT_NEAR(value("textLength"), c.length, 1e-9) << heading;
        EXPECT_EQ(Has(heading, "lengthAdjust=\"spacingAndGlyphs\""), c.length > 0) << heading;
    }
}

}  // namespace
