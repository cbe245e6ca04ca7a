// The viewer's picture: the joint file read silently, the sketch inside the
// rulers, and the same picture as a PNG file.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "joint/joint_file.h"
#include "joint/joint_record.h"
#include "platform/px_graphics.h"
#include "platform/px_recording.h"
#include "screen/joint_sketch.h"
#include "viewer/viewer.h"
#include "viewer_fixture.h"

namespace {

using namespace viewer_test;

struct Png {
    int width = 0, height = 0;
    std::map<std::uint32_t, int> colours;  // 0xRRGGBB -> pixel count
};

Png Read_Png(const fs::path& path) {
    Png png;
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        png.width = cairo_image_surface_get_width(s);
        png.height = cairo_image_surface_get_height(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        for (int y = 0; y < png.height; ++y)
            for (int x = 0; x < png.width; ++x)
                ++png.colours[reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] &
                              0xFFFFFFu];
    }
    cairo_surface_destroy(s);
    return png;
}

std::string Tag(int colour) {
    int r = 0, g = 0, b = 0;
    pxQCR(colour, &r, &g, &b);
    return " c=" + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
}

struct Joint {
    Joint_Record record{};
    ~Joint() { Joint_Release(&record); }
};

class ViewerPicture : public Viewer_Test {};

TEST_F(ViewerPicture, PngOfTheEndPlateExampleHasItsSizeAndTheJointInIt) {
    const fs::path example = Example("153-end-plate");
    const std::string before = Slurp(example);
    struct Case {
        int width, height;
    };
    for (const Case k : {Case{800, 600}, Case{640, 480}, Case{1200, 300}}) {
        const fs::path out = dir_ / "joint.png";
        ASSERT_EQ(Viewer_Write_Png(out.c_str(), example.c_str(), k.width, k.height), 0);
        const Png png = Read_Png(out);
        EXPECT_EQ(png.width, k.width);
        EXPECT_EQ(png.height, k.height);
        // Not blank: the end plate's and the bolts' fills cover real areas,
        // and no colour but the background fills the picture.
        const auto count = [&](int r, int g, int b) {
            const auto it = png.colours.find(std::uint32_t(r << 16 | g << 8 | b));
            return it == png.colours.end() ? 0 : it->second;
        };
        EXPECT_GT(count(192, 192, 214), 200) << k.width;
        EXPECT_GT(count(219, 232, 219), 20) << k.width;
        EXPECT_GT(count(0, 128, 0), 0) << k.width;  // row numbers
        EXPECT_GT(png.colours.size(), 8u);
    }
    // --png never deletes or changes the file it reads.
    EXPECT_EQ(Slurp(example), before);
}

TEST_F(ViewerPicture, TwoRunsWriteTheSameBytes) {
    const fs::path a = dir_ / "a.png", b = dir_ / "b.png";
    ASSERT_EQ(Viewer_Write_Png(a.c_str(), Example("153-end-plate").c_str(), 800, 600), 0);
    ASSERT_EQ(Viewer_Write_Png(b.c_str(), Example("153-end-plate").c_str(), 800, 600), 0);
    const std::string first = Slurp(a);
    EXPECT_GT(first.size(), 1000u);
    EXPECT_TRUE(first == Slurp(b));
}

// The same call on the recording canvas: the background under the sketch,
// the numbered bolt rows, and rulers in mm from the joint's node.
TEST_F(ViewerPicture, RecordedPictureHoldsBackgroundRowNumbersAndRulers) {
    Joint joint;
    ASSERT_EQ(Viewer_Read_File(Example("153-end-plate").c_str(), &joint.record), kViewer_Read_Ok);
    Px_Recording_Canvas log;
    Px_Canvas* old = Px_Set_Canvas(&log);
    Px_Reset_State();
    Viewer_Paint(&joint.record, 0, 0, 799, 599);
    const Joint_Sketch_Placement node = Joint_Sketch_Last_Placement();
    Px_Set_Canvas(old);
    const std::vector<std::string>& lines = log.Lines();

    const std::string background = Tag(GetWRXColor(WRX_Color_Panel));
    const auto has = [&](const std::string& text) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    // The whole window cleared, then the sketch's own background, fitted
    // to the room inside the rulers (17 to 799, 17 to 599): it fills the
    // room in one direction and stands in the middle of the other.
    EXPECT_TRUE(has("pxRect 0 0 799 599" + background));
    std::vector<int> sketch;
    for (const std::string& l : lines)
        if (l.rfind("pxRect ", 0) == 0 && l.rfind("pxRect 0 0 ", 0) != 0) {
            std::istringstream in(l.substr(7));
            sketch.assign(4, 0);
            in >> sketch[0] >> sketch[1] >> sketch[2] >> sketch[3];
            break;
        }
    ASSERT_EQ(sketch.size(), 4u);
    EXPECT_TRUE((sketch[0] == 17 && sketch[2] >= 798) || (sketch[1] == 17 && sketch[3] >= 598));
    EXPECT_NEAR(sketch[0] - 17, 799 - sketch[2], 1);
    EXPECT_NEAR(sketch[1] - 17, 599 - sketch[3], 1);
    std::vector<std::string> rows;
    for (const std::string& l : lines)
        if (l.find(" c=0,128,0") != std::string::npos && l.find('"') != std::string::npos)
            rows.push_back(l.substr(l.find('"') + 1, l.rfind('"') - l.find('"') - 1));
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    EXPECT_EQ(rows, (std::vector<std::string>{"1", "2", "3", "4"}));

    // Zero of both rulers at the joint's node; 200 mm lie scale * 200
    // pixels to the right of it and below it.
    ASSERT_EQ(node.drawn, 1);
    ASSERT_GT(node.scale, 0.1);
    const int d = int(node.scale * 200 + 0.5);
    const auto label = [](int x, int y, const char* v) {
        return "pxRTxt " + std::to_string(x) + " " + std::to_string(y) + " \"" + v + "\"";
    };
    EXPECT_TRUE(has(label(node.x_node + 2, 1, "0")));
    EXPECT_TRUE(has(label(1, node.y_node + 2, "0")));
    EXPECT_TRUE(has(label(node.x_node + d + 2, 1, "200")));
    EXPECT_TRUE(has(label(1, node.y_node + d + 2, "200")));
}

// Files that give no picture: the reader tells the end line from a fault,
// and --png writes nothing for either.
TEST_F(ViewerPicture, UnreadableFilesGiveNoPicture) {
    Write(dir_ / "end.tmp", " 9999\n");
    Write(dir_ / "text.tmp", "Stirnblech 20 mm\n");
    Write(dir_ / "cut.tmp", Slurp(Example("153-end-plate")).substr(0, 400));
    struct Case {
        const char* file;
        int read;
    };
    for (const Case k :
         {Case{"missing.tmp", kViewer_Read_Failed}, Case{"end.tmp", kViewer_Read_End_Line},
          Case{"text.tmp", kViewer_Read_Failed}, Case{"cut.tmp", kViewer_Read_Failed}}) {
        const fs::path file = dir_ / k.file, out = dir_ / "joint.png";
        Joint joint;
        EXPECT_EQ(Viewer_Read_File(file.c_str(), &joint.record), k.read) << k.file;
        EXPECT_EQ(Viewer_Write_Png(out.c_str(), file.c_str(), 800, 600), kViewer_Exit_Failed)
            << k.file;
        EXPECT_FALSE(fs::exists(out)) << k.file;
    }
    // A PNG that cannot be written is told apart from a file that cannot be read.
    const fs::path nowhere = dir_ / "no" / "such" / "joint.png";
    EXPECT_EQ(Viewer_Write_Png(nowhere.c_str(), Example("153-end-plate").c_str(), 800, 600),
              kViewer_Exit_Unwritable);
}

// A column web plate of open length on the bolted side of the 153-end-plate
// example: its reach only the design program's computation gives (from
// 148.36 mm above the beam's top edge to 545.66 mm below it), in the line
// after the joint of the viewer file.  Read with it, the reach is the
// column's and the picture has no note; an input file read alone, or a
// line out of bounds, leaves the reach open: the plate is drawn at its
// clear length, and the note under the sketch says so.
TEST_F(ViewerPicture, WebPlateReachFromTheFileOrTheClearLengthNote) {
    Joint source;
    ASSERT_EQ(Viewer_Read_File(Example("153-end-plate").c_str(), &source.record), kViewer_Read_Ok);
    EXPECT_FALSE(Viewer_Clear_Length_Note(&source.record)) << "no web plate";
    Column_Member& column = source.record.connection.column;
    column.web_plate_count = 1;
    column.web_plate.t = 11.0;
    column.web_plate.l = 0.0;
    column.web_plate_weld = 8.0;
    const fs::path file = dir_ / "joint.tmp";
    FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Joint_Write(f, &source.record), 0);
    std::fclose(f);
    const std::string joint_text = Slurp(file);
    Joint joint;  // one record for every file, as in the window
    struct Case {
        const char* after;  // the line after the joint
        double top, bottom;
    };
    for (const Case k :
         {Case{" web_plate_reach -148.360000 545.660000\n", -148.36, 545.66}, Case{"", 0.0, 0.0},
          Case{" web_plate_reach 545.66 -148.36\n", 0.0, 0.0},
          Case{" web_plate_reach -1e9 545.66\n", 0.0, 0.0},
          Case{" web_plate_reach nan 545.66\n", 0.0, 0.0}, Case{" web_plate_reach 100\n", 0.0, 0.0},
          Case{" plate_reach -148.36 545.66\n", 0.0, 0.0}}) {
        SCOPED_TRACE(k.after);
        Write(file, joint_text + k.after);
        ASSERT_EQ(Viewer_Read_File(file.c_str(), &joint.record), kViewer_Read_Ok);
        const Column_Member& read = joint.record.connection.column;
        EXPECT_DOUBLE_EQ(read.web_plate_reach_top, k.top);
        EXPECT_DOUBLE_EQ(read.web_plate_reach_bottom, k.bottom);
        const bool open = k.bottom == 0.0;
        EXPECT_EQ(Viewer_Clear_Length_Note(&joint.record), open);
        Px_Recording_Canvas log;
        Px_Canvas* old = Px_Set_Canvas(&log);
        Px_Reset_State();
        Viewer_Paint(&joint.record, 0, 0, 799, 599);
        Px_Set_Canvas(old);
        int notes = 0, sketch_bottom = -1;
        for (const std::string& l : log.Lines()) {
            notes += l.find(kViewer_Clear_Length_Note) != std::string::npos;
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            if (sketch_bottom < 0 && l.rfind("pxRect 0 0 ", 0) != 0 &&
                std::sscanf(l.c_str(), "pxRect %d %d %d %d", &x1, &y1, &x2, &y2) == 4)
                sketch_bottom = y2;
        }
        EXPECT_EQ(notes, open ? 1 : 0);
        // The sketch keeps clear of the note's line (20 pixels at the bottom).
        EXPECT_LE(sketch_bottom, open ? 579 : 599);
    }
}

}  // namespace
