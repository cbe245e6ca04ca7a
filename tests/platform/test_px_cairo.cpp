/*
 * Draws on an in-memory cairo canvas through the px functions and checks single pixels or whole
 * snapshots. The px functions work on a current canvas and on global state for colour, viewport
 * and raster mode, so a test installs its canvas, resets that state, draws, and puts the former
 * canvas back before its own is destroyed. Pictures are looked up below the DATA environment
 * variable, which those tests replace and restore. Corners are inclusive throughout, which
 * explains the many "+ 1" sizes in the expected numbers.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "jd_test_paths.h"
#include "platform/cairo/px_cairo.h"
#include "platform/cp850.h"
#include "platform/px_graphics.h"
#include "platform/px_pictures.h"
#include "temp_dir.h"

namespace {

const int kRed = Nearest_RGB_Color(255, 0, 0);
const int kBlue = Nearest_RGB_Color(0, 0, 255);

// Gives each test a canvas of 64 x 48 and a fresh drawing state. Snapshots come from Pixels, and
// the pixel at (x, y) is found at index y * 64 + x.
class PxCairo : public ::testing::Test {
  protected:
    void SetUp() override {
        old_ = Px_Set_Canvas(&canvas_);
        Px_Reset_State();
    }
    void TearDown() override {
        // Reset while the fixture's canvas is still installed, then hand back the old one; canvas_
        // goes away with the fixture, so it must not stay current.
        Px_Reset_State();
        Px_Set_Canvas(old_);
    }
    std::vector<std::uint32_t> Pixels() {
        // The cast widens the product before the multiplication; 64 x 48 gives 3072 pixels, row by
        // row.
        std::vector<std::uint32_t> p(std::size_t(canvas_.Width()) * canvas_.Height());
        canvas_.Read_Pixels(0, 0, canvas_.Width(), canvas_.Height(), p.data());
        return p;
    }
    // Some of everything, so that restoring has something to restore.
    void Draw_Scene() {
        pxFgc(kBlue);
        pxRect(0, 0, 30, 20);
        pxFgc(kRed);
        pxLine(0, 40, 63, 0);
        pxCrcl(40, 30, 9);
        pxText(2, 45, "Kopf", 4);
    }
    // The loops in the tests spell out 64 and 48, so a different size has to be changed there too.
    Px_Cairo_Canvas canvas_{64, 48};
    Px_Canvas* old_ = nullptr;
};

// Named drawing calls shared by the clipping and the exclusive-or test. All of them stay right of
// x = 32, which the clipping test depends on, so a new shape has to keep to that. The coordinate
// arrays are static because the lambdas capture nothing and run after this function has returned.
const std::vector<std::pair<const char*, std::function<void()>>>& Shapes() {
    static const int xs[] = {34, 60, 44}, ys[] = {2, 10, 30};
    static const unsigned char disc[] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
    static const int leaf = TREE_IMAGE_CHECK_SET;
    static const std::vector<std::pair<const char*, std::function<void()>>> shapes = {
        {"pxRect", [] { pxRect(36, 4, 60, 40); }},
        {"pxFill", [] { pxFill(3, xs, ys); }},
        {"pxLine", [] { pxLine(33, 1, 62, 44); }},
        {"pxTkLn dashed", [] { pxSLn(5), pxTkLn(34, 40, 62, 3, 3), pxSLn(0); }},
        {"pxCrcl", [] { pxCrcl(48, 20, 10); }},
        {"pxArc", [] { pxArc(48, 20, 12, 7, 0.3, 4.0); }},
        {"pxTri", [] { pxTri(35, 40, 60, 40, 47, 5); }},
        {"pxDot", [] { pxDot(50, 30); }},
        {"pxMask", [] { pxMask(45, 20, 49, 24, disc, 1); }},
        {"pxText", [] { pxText(34, 30, "WM", 2); }},
        {"pxBTxt turned", [] { pxBTxt(40, 40, 40, 40, "Lv", 2, 256); }},
        {"framed area", [] { Draw_Funny_Area_to_PS(4, 34, 2, 62, 44, 0); }},
        {"tree image", [] { Draw_TreeViewImage(&leaf, 50, 24, 0); }},
        {"missing picture", [] { pxDrawDIB("Missing.bmp", 36, 2, 60, 40, 0, 0); }},
    };
    return shapes;
}

TEST_F(PxCairo, NothingOutsideTheViewportChanges) {
    Draw_Scene();
    pxView(0, 0, 31, 47);  // the shapes all lie right of x = 32
    for (const auto& [what, draw] : Shapes()) {
        // Taken anew for each shape, so that a failure names the shape that caused it.
        auto before = Pixels();
        draw();
        EXPECT_EQ(Pixels(), before) << what;
    }
    // A rectangle across the edge paints up to it and no further.
    pxFgc(kRed);
    pxRect(25, 10, 40, 12);
    // The view ends at x = 31 inclusive, so the rectangle from 25 to 40 paints column 31 and
    // leaves column 32.
    EXPECT_EQ(canvas_.Pixel(31, 11), 0xFF0000u);
    EXPECT_NE(canvas_.Pixel(32, 11), 0xFF0000u);
}

TEST_F(PxCairo, DrawingTwiceInExclusiveOrRestoresTheSurface) {
    Draw_Scene();
    pxSBop(PX_MODE_XOR);
    pxFgc(1);  // whatever the colour
    for (const auto& [what, draw] : Shapes()) {
        if (std::string(what) == "missing picture") continue;  // pictures copy
        auto before = Pixels();
        draw();
        // Without this check a shape that draws nothing would pass the comparison below.
        EXPECT_NE(Pixels(), before) << what << " drew nothing";
        draw();
        EXPECT_EQ(Pixels(), before) << what;
    }
}

TEST_F(PxCairo, ASavedRectangleGivesThePixelsBack) {
    Draw_Scene();
    auto before = Pixels();
    // The corners come in reversed x order and start at -5; the part on the canvas is x 0 to 60
    // and y 10 to 40.
    ASSERT_EQ(Save_Screen_Rectangle(60, 40, -5, 10), 0);  // reaching beyond the canvas
    int bytes = pxQSvR(10, 5, 40, 30);
    // Both ends count: x 10 to 40 is 31 columns, y 5 to 30 is 26 rows, at 4 bytes a pixel 3224
    // bytes.
    ASSERT_EQ(bytes, 31 * 26 * 4);
    std::vector<std::uint32_t> buffer(bytes / 4);
    pxSvRc(10, 5, 40, 30, buffer.data());
    pxFgc(kRed);
    pxRect(0, 0, 63, 47);
    pxStRc(10, 5, 40, 30, buffer.data());
    // The pixel (20, 10) lies inside the buffer's rectangle, so it shows the scene again although
    // red was painted over it.
    EXPECT_EQ(canvas_.Pixel(20, 10), before[10 * 64 + 20]);
    EXPECT_EQ(canvas_.Pixel(5, 5), 0xFF0000u);  // outside the buffer's rectangle
    pxView(0, 0, 1, 1);                         // a restore is not clipped
    EXPECT_EQ(Restore_Screen_Rectangle(60, 40, -5, 10), 0);
    auto after = Pixels();
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            // Pixels outside the saved part are skipped, since they may still be red.
            if (y >= 10 && y <= 40 && x <= 60) {
                EXPECT_EQ(after[y * 64 + x], before[y * 64 + x]) << x << "," << y;
            }
        }
    // The first restore used up the saved copy, so the second finds none and returns 1.
    EXPECT_EQ(Restore_Screen_Rectangle(60, 40, -5, 10), 1);  // given back once
}

TEST_F(PxCairo, TextInkStaysWithinItsMeasuredWidth) {
    for (const char* text : {"MMMM", "Wall", "ill"}) {
        // Fills the canvas with the background first, so that any pixel other than 0xF0F0F0 is
        // ink.
        pxFgc(GetWRXColor(-1));
        pxRect(0, 0, 63, 47);
        pxFgc(0);
        pxText(10, 20, text, 4);
        // Start values beyond both edges: the first ink found replaces them, and a last of -1
        // means that there was none.
        int first = 64, last = -1;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                if (canvas_.Pixel(x, y) != 0xF0F0F0u)
                    first = std::min(first, x), last = std::max(last, x);
        ASSERT_GE(last, 0) << text;
        EXPECT_GE(first, 10) << text;
        EXPECT_LT(last, 10 + pxQTxX(text, -1)) << text;
        // The text must also fill its width. If "ill" measures 9, then 9 * 3 / 4 = 6, so the last
        // ink column has to be 17 or 18.
        EXPECT_GT(last, 10 + pxQTxX(text, -1) * 3 / 4) << text;
    }
}

TEST_F(PxCairo, FramesOfAreasAreOneOrTwoPixelsWideInsideTheirRectangle) {
    const struct {
        // Styles tried, each with the number of rings it may change, counted from the outer edge
        // inwards.
        int style;
        int width;  // rings of the rectangle that change
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {7, 2}};
    for (const auto& c : cases) {
        pxFgc(kBlue);
        pxRect(0, 0, 63, 47);
        Draw_Funny_Area_to_PS(c.style, 10, 10, 40, 30, 0);
        // Four rings are walked although the widest frame has two, so the inner ones prove that
        // nothing spreads inwards.
        for (int ring = 0; ring < 4; ++ring) {
            // Every pixel of the ring, walked along its four sides.
            int changed = 0, count = 0;
            for (int x = 10 + ring; x <= 40 - ring; ++x)
                for (int y = 10 + ring; y <= 30 - ring; ++y) {
                    // Skips the pixels inside the ring. Ring 0 of 31 x 21 pixels leaves 2 * 31 + 2
                    // * 19 = 100.
                    if (x != 10 + ring && x != 40 - ring && y != 10 + ring && y != 30 - ring)
                        continue;
                    ++count;
                    changed += canvas_.Pixel(x, y) != 0x0000FFu;
                }
            // A ring has to change completely or not at all; a gap in the frame fails as well.
            EXPECT_EQ(changed, ring < c.width ? count : 0) << c.style << " ring " << ring;
        }
        EXPECT_EQ(canvas_.Pixel(9, 20), 0x0000FFu) << c.style;  // nothing outside
    }
}

TEST_F(PxCairo, MasksPaintTheirSetBitsHighBitLeftmost) {
    pxFgc(kRed);
    // The top five bits of a byte are columns 8 to 12: 0x70 is 01110000 and sets columns 9 to 11.
    const unsigned char disc[] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};  // one byte a row
    pxMask(8, 8, 12, 12, disc, 1);
    // 0x8001 sets the first and the last of 16 columns, x = 30 and 45; 0xC000 sets x = 30 and 31
    // in the third row.
    const unsigned short corner[] = {0x8001, 0x0000, 0xC000};  // 16-bit rows (mode 2)
    pxMask(30, 30, 45, 32, corner, 2);
    std::vector<std::string> rows;
    // Reads one pixel more on each side than the mask covers, so that stray paint would show.
    for (int y = 7; y <= 13; ++y) {
        std::string row;
        for (int x = 7; x <= 13; ++x) row += canvas_.Pixel(x, y) == 0xFF0000u ? '#' : '.';
        rows.push_back(row);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{".......", "..###..", ".#####.", ".#####.", ".#####.",
                                              "..###..", "......."}));
    EXPECT_EQ(canvas_.Pixel(30, 30), 0xFF0000u);
    EXPECT_EQ(canvas_.Pixel(45, 30), 0xFF0000u);
    EXPECT_NE(canvas_.Pixel(31, 30), 0xFF0000u);
    EXPECT_NE(canvas_.Pixel(30, 31), 0xFF0000u);
    EXPECT_EQ(canvas_.Pixel(31, 32), 0xFF0000u);
    EXPECT_NE(canvas_.Pixel(32, 32), 0xFF0000u);
}

TEST(PxCairoPictures, APartialPictureDrawsItsCellAndAMissingOneAPlaceholder) {
    Temp_Dir data;
    // The directory and the file are lower case and the file is a PNG, while the calls below ask
    // for names such as NAD\Cells.BMP.
    std::filesystem::create_directories(data / "pictures/nad");
    {
        // Two cells of 10 x 10: red on the left, blue on the right, each with
        // a key-coloured pixel at its centre.
        Px_Cairo_Canvas cells(20, 10);
        Px_Canvas* old = Px_Set_Canvas(&cells);
        Px_Reset_State();
        pxFgc(kRed);
        pxRect(0, 0, 9, 9);
        pxFgc(kBlue);
        pxRect(10, 0, 19, 9);
        pxFgc(Nearest_RGB_Color(255, 251, 240));
        pxDot(5, 5);
        pxDot(15, 5);
        // Has to happen before the block ends, because cells is destroyed there.
        Px_Set_Canvas(old);
        ASSERT_EQ(cells.Write_PNG((data / "pictures/nad/cells.png").c_str()), 0);
    }
    const char* kept = std::getenv("DATA");
    std::string old_data = kept ? kept : "";
    setenv("DATA", data.Path().c_str(), 1);

    Px_Cairo_Canvas canvas(40, 30);
    Px_Canvas* old = Px_Set_Canvas(&canvas);
    Px_Reset_State();
    // Copies the blue cell from (10, 0) to (2, 3), a shift of -8 and +3, so the key-coloured pixel
    // at (15, 5) falls on (7, 8) and is left out.
    pxDrawPartialTransparentDIB("NAD\\Cells.BMP", 10, 0, 19, 9, 2, 3, 11, 12, 201, -1, 255, 251,
                                240);
    EXPECT_EQ(canvas.Pixel(2, 3), 0x0000FFu);
    EXPECT_EQ(canvas.Pixel(11, 12), 0x0000FFu);
    EXPECT_EQ(canvas.Pixel(7, 8), 0xF0F0F0u);  // transparent: the background stays
    EXPECT_EQ(canvas.Pixel(12, 12), 0xF0F0F0u);
    // A source corner below the first one is a size; the target bounds the copy.
    pxDrawPartialTransparentDIB("nad/cells.bmp", 3, 2, 2, 1, 20, 3, 39, 29, 0, 0, -1, -1, -1);
    EXPECT_EQ(canvas.Pixel(21, 3), 0xFF0000u);  // 2 x 1 pixels
    EXPECT_EQ(canvas.Pixel(22, 3), 0xF0F0F0u);
    EXPECT_EQ(canvas.Pixel(21, 4), 0xF0F0F0u);

    // No such file exists, so the target rectangle is filled light grey with a darker edge one
    // pixel wide.
    pxDrawDIB("NAD\\Nothing.bmp", 30, 20, 35, 24, 0, 0);
    // The loops reach one pixel beyond the target on all sides to see that the background there is
    // untouched.
    for (int y = 19; y <= 25; ++y)
        for (int x = 29; x <= 36; ++x) {
            bool inside = x >= 30 && x <= 35 && y >= 20 && y <= 24;
            bool edge = x == 30 || x == 35 || y == 20 || y == 24;
            std::uint32_t want = !inside ? 0xF0F0F0u : edge ? 0xA0A0A0u : 0xE0E0E0u;
            EXPECT_EQ(canvas.Pixel(x, y), want) << x << "," << y;
        }
    Px_Set_Canvas(old);
    if (kept)
        setenv("DATA", old_data.c_str(), 1);
    else
        unsetenv("DATA");
}

TEST(PxCairoPng, TheCanvasWritesAPngOfItsSizeThatIsNotBlank) {
    Temp_Dir dir;
    Px_Cairo_Canvas canvas(120, 80);
    Px_Canvas* old = Px_Set_Canvas(&canvas);
    Px_Reset_State();
    pxFgc(Nearest_RGB_Color(196, 196, 255));
    pxRect(10, 10, 60, 50);
    pxFgc(0);
    pxBTxt(0, 60, 119, 79, "└ ú ║ î ▓"_cp, 9, 192);
    Px_Set_Canvas(old);
    std::string file = dir / "canvas.png";
    ASSERT_EQ(canvas.Write_PNG(file.c_str()), 0);
    cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
    // On failure cairo returns a surface in an error state and not a null pointer, so the status
    // has to be asked before the size or the data.
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 120);
    EXPECT_EQ(cairo_image_surface_get_height(png), 80);
    // Cairo asks for a flush before the pixel memory is read directly.
    cairo_surface_flush(png);
    auto* data = cairo_image_surface_get_data(png);
    int stride = cairo_image_surface_get_stride(png);
    int dark = 0;
    for (int y = 60; y < 80; ++y)
        for (int x = 0; x < 120; ++x) {
            // Rows are reached by the stride, which cairo may make longer than 4 bytes times the
            // width.
            std::uint32_t v = *reinterpret_cast<std::uint32_t*>(data + y * stride + 4 * x);
            // The low byte of a 32-bit pixel is its blue part; below 100 it belongs to the black
            // symbols and not to the light background.
            if ((v & 0xFF) < 100) ++dark;
        }
    EXPECT_GT(dark, 20);  // the symbols were drawn
    EXPECT_EQ(canvas.Pixel(30, 30), 0xC4C4FFu);
    // The data pointer belongs to the surface and ends with it, so this comes after the last read.
    cairo_surface_destroy(png);
}

}  // namespace

namespace {

// The pictures the build draws keep the cell geometry of their callers.
TEST(PxCairoPictures, TheBuiltPicturesHaveTheirCallersGeometry) {
    const char* kept = std::getenv("DATA");
    std::string old_data = kept ? kept : "";
    // Points DATA at the pictures of the build, where Px_Picture_Path then finds the names in the
    // table.
    setenv("DATA", JD_DATA_DIR, 1);
    // Callers cut cells out of these pictures by fixed coordinates, so a picture of another size
    // would give shifted or missing cells.
    const struct {
        const char* name;
        int width, height;
    } pictures[] = {
        {"Buttons.bmp", 345, 202},        // 42 x 37 cells down to y = 165
        {"NAD\\Buttons.bmp", 168, 639},   // rows to 598 + 41, 4 x 42 wide
        {"NAD\\EuroFlags.bmp", 26, 380},  // 20 flags of 26 x 19
        {"NAD\\EC5VelmoNads.bmp", 376, 1049},
        {"NAD\\NAD_bridge_bahn_psi.bmp", 382, 895},
        {"NAD\\NAD-Kbws.bmp", 520, 1501},
        {"Glory3.bmp", 144, 108},
        {"SniGrImportButton.bmp", 204, 112},
        {"deskbuts.bmp", 152, 288},
        {"act_but.bmp", 14, 14},
        {"updown_but.bmp", 16, 18},
        {"Anima1.bmp", 18 * 63, 63},
        {"Anima2.bmp", 1 + 12 * 85, 86},
        {"animsandclock.bmp", 11 * 31 + 32, 62},
        {"tools\\bemop_fcd.bmp", 221, 193},
        {"TextButtonBgInaktive_ro.bmp", 200, 24},
    };
    for (const auto& p : pictures) {
        cairo_surface_t* png = cairo_image_surface_create_from_png(Px_Picture_Path(p.name).c_str());
        ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << p.name;
        EXPECT_EQ(cairo_image_surface_get_width(png), p.width) << p.name;
        EXPECT_EQ(cairo_image_surface_get_height(png), p.height) << p.name;
        cairo_surface_destroy(png);
    }
    // The flag of Deutschland (index 18) as the annex pages draw it.
    Px_Cairo_Canvas canvas(40, 30);
    Px_Canvas* old = Px_Set_Canvas(&canvas);
    Px_Reset_State();
    // Flags are stacked 19 rows apart, so index 18 starts at row 342 and ends at 360. The target
    // also has 19 rows, 5 to 23, and the height is not scaled.
    pxDrawPartialTransparentDIB((std::string(JD_DATA_DIR) + "\\NAD\\EuroFlags.bmp").c_str(), 0,
                                19 * 18, 25, 19 * 18 + 18, 5, 5, 29, 23, 201, -1, 255, 251, 240);
    Px_Set_Canvas(old);
    // Rows 6, 13 and 20 are rows 1, 8 and 15 of the flag, one in each of its three bands: black,
    // red and gold.
    EXPECT_EQ(canvas.Pixel(10, 6), 0x000000u);
    EXPECT_EQ(canvas.Pixel(10, 13), 0xDD0000u);
    EXPECT_EQ(canvas.Pixel(10, 20), 0xFFCE00u);
    if (kept)
        setenv("DATA", old_data.c_str(), 1);
    else
        unsetenv("DATA");
}

}  // namespace
