// The modules as the programs load them: the GTK window system
// (libjd_gtk.so), opened by the loader only when a display is there and the
// run is no refresh, and the cairo drawing (libjd_draw.so), opened by the
// first picture or PDF.  A refresh maps neither, nor cairo and the
// libraries it brings.  Under the sanitizers the modules must load and
// unload without an ODR or leak report of ours.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "../temp_dir.h"
#include "jd_test_paths.h"
#include "oliview/oli_pdf.h"
#include "oliview/spf_render.h"
#include "platform/gtk/wrx_gtk.h"
#include "platform/px_canvas.h"
#include "platform/px_graphics.h"
#include "platform/wrx_colours.h"

namespace {

// Whether a shared object whose path contains `name` is mapped.
bool Mapped(const char* name) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(name) != std::string::npos) return true;
    return false;
}

int Start(std::initializer_list<const char*> args) {
    static char* argv[8];
    int argc = 0;
    for (const char* a : args) argv[argc++] = const_cast<char*>(a);
    argv[argc] = nullptr;
    char** v = argv;
    return Wrx_Gtk_Start(&argc, &v);
}

// The drawing module through the programs' calls: a canvas that paints, a
// print list and a plot file of the 153 end-plate example as PDF and SVG
// with their reports, and a damaged list refused with the line named.
void Draw_Through_The_Module() {
    const std::unique_ptr<Px_Image_Canvas> canvas = Px_New_Image_Canvas(20, 10);
    ASSERT_NE(canvas, nullptr);
    Px_Canvas* before = Px_Set_Canvas(canvas.get());
    Px_Reset_State();
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxRect(2, 3, 5, 6);
    Px_Set_Canvas(before);
    EXPECT_EQ(canvas->Width(), 20);
    EXPECT_EQ(canvas->Pixel(2, 3), 0xFF0000u);
    EXPECT_EQ(canvas->Pixel(5, 6), 0xFF0000u);
    EXPECT_NE(canvas->Pixel(6, 6), 0xFF0000u);

    const Temp_Dir dir;
    const std::string example = std::string(JD_SOURCE_DIR) + "/examples/153-end-plate/";
    std::string message;
    Oliview_Report report;
    ASSERT_EQ(
        Oliview_Print_List_To_Pdf((example + "P001_01.OLI").c_str(), (dir / "list.pdf").c_str(),
                                  "Position 1", &message, &report),
        kOliview_Done)
        << message;
    EXPECT_GT(report.pages, 1);
    EXPECT_FALSE(report.outline.empty());
    EXPECT_EQ(Temp_Dir::Read(dir / "list.pdf").rfind("%PDF-", 0), 0u);
    EXPECT_EQ(Oliview_Print_List_Text_To_Pdf("#NO_SUCH_COMMAND\n", (dir / "bad.pdf").c_str(),
                                             nullptr, &message, nullptr),
              kOliview_Damaged);
    EXPECT_NE(message.find("Zeile 1"), std::string::npos) << message;

    const std::string plot = "zyra-Planschau\n";
    Spf_Report spf;
    EXPECT_EQ(Spf_Text_Render(plot, (dir / "plot.svg").c_str(), Spf_Format::Svg, &message, &spf),
              kOliview_Damaged);
    EXPECT_FALSE(message.empty());
}

}  // namespace

TEST(Modules, EachLibraryIsMappedWhenFirstNeeded) {
    // A refresh: headless, with or without a display, nothing loaded.
    EXPECT_EQ(Start({"jointdesign", "P001", "0", "1", "1", "-refresh"}), 0);
    for (const char* library : {"libjd_gtk.so", "libgtk-3", "libjd_draw.so", "libcairo",
                                "libpixman", "libfontconfig", "libX11"})
        EXPECT_FALSE(Mapped(library)) << library;
    // A picture or a PDF: the drawing module and cairo, no window library.
    Draw_Through_The_Module();
    EXPECT_TRUE(Mapped("libjd_draw.so"));
    EXPECT_TRUE(Mapped("libcairo"));
    EXPECT_FALSE(Mapped("libgtk-3"));
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    // A window: the module and GTK are loaded, its entry points answer.
    ASSERT_EQ(Start({"jointdesign", "P001", "0", "1", "1"}), 1);
    EXPECT_TRUE(Mapped("libjd_gtk.so"));
    EXPECT_TRUE(Mapped("libgtk-3"));
    Wrx_Gtk_Process(10);
    EXPECT_EQ(Wrx_Gtk_Widget(999, 0), nullptr);  // no such sheet
    Wrx_Gtk_Stop();
}
