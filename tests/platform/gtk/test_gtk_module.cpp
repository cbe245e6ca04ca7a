// The GTK window system as the programs load it: the module libjd_gtk.so,
// opened by the loader only when a display is there and the run is no
// refresh.  Under the sanitizers the module must load and unload without an
// ODR or leak report of ours.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/gtk/wrx_gtk.h"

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

}  // namespace

TEST(GtkModule, ARefreshLoadsNoWindowLibraryAWindowLoadsTheModule) {
    // A refresh: headless, with or without a display, nothing loaded.
    EXPECT_EQ(Start({"jointdesign", "P001", "0", "1", "1", "-refresh"}), 0);
    EXPECT_FALSE(Mapped("libjd_gtk.so"));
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
