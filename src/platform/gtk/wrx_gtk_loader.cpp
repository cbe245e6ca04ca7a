// The programs' side of the GTK 3 window system: the window system itself is
// a module (libjd_gtk.so) loaded only when a window is to be opened, so a
// refresh run and a picture drawn without a display load no window library
// at all.  The module is looked for beside the program, then where the
// build put it.  It resolves the platform's symbols from the program, which
// exports them.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/gtk/wrx_gtk.h"
#include "platform/wrx_module.h"

namespace {

struct Gtk_Module {
    int (*start)(int*, char***) = nullptr;
    void (*stop)() = nullptr;
    void (*process)(int) = nullptr;
    void* (*widget)(int, int) = nullptr;
    int (*screenshot)(int, const char*, int*, int*) = nullptr;
};

Gtk_Module the_module;
bool loaded = false;

void* Open_Module() {
    void* h = Wrx_Open_Module("libjd_gtk.so", JD_MODULE_PATH);
    if (!h) std::fprintf(stderr, "Das Fenstersystem kann nicht geladen werden: %s\n", dlerror());
    return h;
}

// Loads the module once; false when it is not there.
bool Load() {
    if (loaded) return the_module.start != nullptr;
    loaded = true;
    void* h = Open_Module();
    if (!h) return false;
    Gtk_Module m;
    if (!Wrx_Module_Entry(h, "Jd_Gtk_Start", &m.start) ||
        !Wrx_Module_Entry(h, "Jd_Gtk_Stop", &m.stop) ||
        !Wrx_Module_Entry(h, "Jd_Gtk_Process", &m.process) ||
        !Wrx_Module_Entry(h, "Jd_Gtk_Widget", &m.widget) ||
        !Wrx_Module_Entry(h, "Jd_Gtk_Screenshot", &m.screenshot)) {
        std::fprintf(stderr, "Dem Fenstersystem fehlt ein Einsprung: %s\n", dlerror());
        return false;
    }
    the_module = m;
    return true;
}

bool Has_Display() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display && *display) || (wayland && *wayland);
}

}  // namespace

int Wrx_Gtk_Start(int* argc, char*** argv) {
    // The same tests as the window system's own, made before anything is
    // loaded: a refresh run and a run without a display stay headless.
    if (argc && argv)
        for (int i = 1; i < *argc; ++i)
            if (std::strcmp((*argv)[i], "-refresh") == 0) return 0;
    if (!Has_Display() || !Load()) return 0;
    return the_module.start(argc, argv);
}

void Wrx_Gtk_Stop(void) {
    if (the_module.stop) the_module.stop();
}

void Wrx_Gtk_Process(int ms) {
    if (the_module.process) the_module.process(ms);
}

void* Wrx_Gtk_Widget(int sheet, int member) {
    return the_module.widget ? the_module.widget(sheet, member) : nullptr;
}

int Wrx_Gtk_Screenshot(int sheet, const char* path, int* width, int* height) {
    return the_module.screenshot ? the_module.screenshot(sheet, path, width, height) : 1;
}
