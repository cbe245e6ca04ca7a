// Entry points of the GTK module (libjd_gtk.so) under unmangled names for the
// programs' loader (wrx_gtk_loader.cpp).  The module is linked with
// -Bsymbolic, so these reach the module's own window system and not the
// loader's functions of the same names in the program.
#include <new>

#include "platform/gtk/wrx_gtk.h"

extern "C" {

// The program's new handler (platform/wrx_module.h).
__attribute__((visibility("default"))) void Jd_Module_Set_New_Handler(std::new_handler handler) {
    std::set_new_handler(handler);
}

__attribute__((visibility("default"))) int Jd_Gtk_Start(int* argc, char*** argv) {
    return Wrx_Gtk_Start(argc, argv);
}
__attribute__((visibility("default"))) void Jd_Gtk_Stop(void) {
    Wrx_Gtk_Stop();
}
__attribute__((visibility("default"))) void Jd_Gtk_Process(int ms) {
    Wrx_Gtk_Process(ms);
}
__attribute__((visibility("default"))) void* Jd_Gtk_Widget(int sheet, int member) {
    return Wrx_Gtk_Widget(sheet, member);
}
__attribute__((visibility("default"))) int Jd_Gtk_Screenshot(int sheet, const char* path,
                                                             int* width, int* height) {
    return Wrx_Gtk_Screenshot(sheet, path, width, height);
}
}
