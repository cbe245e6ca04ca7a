#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "oliview/ocm_render.h"
#include "oliview/oli_pdf.h"
#include "oliview_fixture.h"
#include "platform/ocm_picture.h"

using namespace oliview_test;

namespace {

// The explanatory pictures of the design forces: every code that the
// design-force block of the print list can name.
const char* const kForce_Pictures[] = {
    "1d", "1k", "1r", "1s", "1a1", "1a2", "12", "2d", "2k", "2r", "2s", "2a1", "2a2", "22",
    "3d", "3k", "3r", "3s", "3a1", "3a2", "32", "4d", "4r", "4s", "4a", "42",  "5r",  "52"};

// A graphic block of a picture of the font folder, as the print list
// writes it, in a window of 3.5 by 3.5 cm.
std::string Picture_List(const std::string& name) {
    return "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3.500000 0 3.500000\n27 0 3.500000 %FONT%\\" + name +
           ".ocm\n-1\n";
}

class Data_Dir {
  public:
    explicit Data_Dir(const std::string& dir) {
        if (const char* old = std::getenv("DATA")) kept_ = old, had_ = true;
        setenv("DATA", dir.c_str(), 1);
    }
    ~Data_Dir() {
        if (had_)
            setenv("DATA", kept_.c_str(), 1);
        else
            unsetenv("DATA");
    }

  private:
    std::string kept_;
    bool had_ = false;
};

}  // namespace

// The build ships every picture, sound, with at least one force (a red
// filled head) and its labels.
TEST(Ocm_Render, EveryForcePictureIsShipped) {
    const Data_Dir data(JD_DATA_DIR);
    for (const char* code : kForce_Pictures) {
        const std::string path =
            Ocm_Font_Path((std::string("schnittgroessen_") + code + ".ocm").c_str());
        Ocm_Picture p;
        ASSERT_EQ(Ocm_Read_File(path.c_str(), &p), kOcm_Ok) << path;
        int heads = 0, labels = 0;
        for (const Ocm_Element& e : p.elements) {
            heads += e.kind == kOcm_Polygon && e.colour == 1;
            labels += e.kind == kOcm_Text && e.colour == 1;
        }
        EXPECT_GE(heads, 2) << code;
        EXPECT_GE(labels, heads / 2) << code;
        // The row's window: 3.5 x 3.5 cm, the third row of the joints with
        // a column 4.5 wide, the haunch of a beam 3.0 wide.
        const std::string c = code;
        const int width = c == "3a1" || c == "3a2" || c == "32" ? 450 : c == "52" ? 300 : 350;
        EXPECT_EQ(p.width, width) << code;
        EXPECT_EQ(p.height, 350) << code;
    }
}

// The other pictures that the print list names, with the file name as it
// is written there, the window it is given (tenths of a mm) and the
// sections whose N, M and V it shows: the coordinate systems beside the load
// list (4.0 x 2.5 cm for frame corners of variants 1 and 2, T-joints and
// two-sided beam-to-column connections, else 3.0 x 2.5 cm), the legends of
// the load table (3.5 x 3.5 cm; the one of the faces serves both sign rules
// and shows no senses), the diameter sign and the logo of a user comment.
TEST(Ocm_Render, EveryOtherNamedPictureIsShipped) {
    struct Case {
        const char* file;
        int width, height;  // tenths of a mm
        int sections;
    };
    const Case cases[] = {
        {"kos_lasten1_0.ocm", 300, 250, 4},          {"kos_lasten1_1.ocm", 300, 250, 4},
        {"kos_lasten1a_0.ocm", 300, 250, 4},         {"kos_lasten1a_1.ocm", 300, 250, 4},
        {"kos_lasten1b_0.ocm", 400, 250, 4},         {"kos_lasten1b_1.ocm", 400, 250, 4},
        {"kos_lasten_0.ocm", 300, 250, 2},           {"kos_lasten_1.ocm", 300, 250, 2},
        {"kos_lasten2_0.ocm", 400, 250, 3},          {"kos_lasten2_1.ocm", 400, 250, 3},
        {"kos_lasten2a_0.ocm", 400, 250, 3},         {"kos_lasten2a_1.ocm", 400, 250, 3},
        {"kos_lasten3_0.ocm", 300, 250, 3},          {"kos_lasten3_1.ocm", 300, 250, 3},
        {"kos_lasten3a_0.ocm", 300, 250, 3},         {"kos_lasten3a_1.ocm", 300, 250, 3},
        {"schweissnaht_1.ocm", 350, 350, 4},         {"schweissnaht_2.ocm", 350, 350, 0},
        {"schweissnaht_3.ocm", 350, 350, 4},         {"%FONT%\\DURCHM.OCM", 25, 25, 0},
        {"%FONT%\\UserCommentLogo.ocm", 120, 120, 0}};
    const Data_Dir data(JD_DATA_DIR);
    for (const Case& c : cases) {
        const std::string path = Ocm_Font_Path(c.file);
        Ocm_Picture p;
        ASSERT_EQ(Ocm_Read_File(path.c_str(), &p), kOcm_Ok) << c.file << ": " << path;
        EXPECT_EQ(p.width, c.width) << c.file;
        EXPECT_EQ(p.height, c.height) << c.file;
        EXPECT_FALSE(p.elements.empty()) << c.file;
        int heads = 0, labels = 0;
        for (const Ocm_Element& e : p.elements) {
            heads += e.kind == kOcm_Polygon && e.colour == 1;
            labels += e.kind == kOcm_Text && e.colour == 1;
        }
        // One head and one label for each of N, M and V of every section.
        EXPECT_EQ(heads, 3 * c.sections) << c.file;
        EXPECT_EQ(labels, 3 * c.sections) << c.file;
    }
}

// In the print list the picture takes the place of the framed name; a
// missing or malformed file still gives the frame.
TEST_F(Oliview_Test, FontPictureReplacesThePlaceholder) {
    struct Case {
        const char* what;
        std::string data;  // the DATA folder
        bool drawn;
    };
    const std::string own = dir_.string();
    std::filesystem::create_directories(dir_ / "fonts");
    Write(dir_ / "fonts" / "schnittgroessen_3r.ocm", "OCM1\x5e\x01");  // cut after the width
    const Case cases[] = {{"shipped", JD_DATA_DIR, true},
                          {"malformed", own, false},
                          {"no folder", own + "/none", false}};
    if (!Have_Pdftotext()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    for (const Case& c : cases) {
        const Data_Dir data(c.data);
        const fs::path pdf = dir_ / "picture.pdf";
        std::string message;
        ASSERT_EQ(Oliview_Print_List_Text_To_Pdf(Picture_List("schnittgroessen_3r"), pdf.c_str(),
                                                 "Bild", &message, nullptr),
                  kOliview_Done)
            << c.what << ": " << message;
        const std::string text = Pdf_Text(pdf);
        EXPECT_EQ(text.find("Bild schnittgroessen_3r.ocm") == std::string::npos, c.drawn)
            << c.what << "\n"
            << text;
        // The labels of the drawing: the design forces at the plane.
        if (c.drawn) {
            for (const char* label : {"N", "M", "V"})
                EXPECT_NE(text.find(label), std::string::npos) << label << "\n" << text;
        }
    }
}
