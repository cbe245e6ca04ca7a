// Entry points of the drawing module (libjd_draw.so) under unmangled names
// for the programs' loader (draw_loader.cpp).  The module is linked with
// -Bsymbolic, so these reach the module's own renderers and canvas and not
// the loader's functions of the same names in the program.
#include <cstddef>
#include <new>
#include <string>
#include <string_view>

#include "oliview/oli_pdf.h"
#include "oliview/spf_render.h"
#include "platform/px_canvas.h"

extern "C" {

// The program's new handler (platform/wrx_module.h).
__attribute__((visibility("default"))) void Jd_Module_Set_New_Handler(std::new_handler handler) {
    // The runtime this module is bound to calls the handler when operator new finds no memory.
    std::set_new_handler(handler);
}

// A plain pointer crosses the C interface, so release() hands the canvas to the caller, and the
// loader puts it into a unique_ptr again. A null result stays null.
__attribute__((visibility("default"))) Px_Image_Canvas* Jd_Draw_New_Canvas(int width, int height) {
    return Px_New_Image_Canvas(width, height).release();
}
// An unmangled name carries no parameter types: a signature changed here but not in the loader's
// Draw_Module would still be found and then be called with the wrong arguments.
__attribute__((visibility("default"))) int Jd_Draw_List_Pdf(const char* list, std::size_t size,
                                                            const char* pdf_path, const char* title,
                                                            std::string* message,
                                                            Oliview_Report* report) {
    // Pointer and size form the view again, so the list needs no closing zero byte; the bytes stay
    // the caller's and must last until the call returns.
    return Oliview_Print_List_Text_To_Pdf(std::string_view(list, size), pdf_path, title, message,
                                          report);
}
__attribute__((visibility("default"))) int Jd_Draw_List_File_Pdf(const char* list_path,
                                                                 const char* pdf_path,
                                                                 const char* title,
                                                                 std::string* message,
                                                                 Oliview_Report* report) {
    // A null title becomes the list's file name here, while Jd_Draw_List_Pdf has no path to take
    // one from.
    return Oliview_Print_List_To_Pdf(list_path, pdf_path, title, message, report);
}
__attribute__((visibility("default"))) int Jd_Draw_Plot(const char* plot, std::size_t size,
                                                        const char* out_path, int svg,
                                                        std::string* message, Spf_Report* report) {
    // The loader sends 1 for SVG and 0 for PDF; a third format would need a wider code on both
    // sides.
    return Spf_Text_Render(std::string_view(plot, size), out_path,
                           svg ? Spf_Format::Svg : Spf_Format::Pdf, message, report);
}
__attribute__((visibility("default"))) int Jd_Draw_Plot_File(const char* plot_path,
                                                             const char* out_path, int svg,
                                                             std::string* message,
                                                             Spf_Report* report) {
    return Spf_Render(plot_path, out_path, svg ? Spf_Format::Svg : Spf_Format::Pdf, message,
                      report);
}
}
