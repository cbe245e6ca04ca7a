// The programs' side of the cairo drawing: the image canvas and the PDF and
// SVG renderers are a module (libjd_draw.so) loaded on the first picture,
// preview or plot, so that a refresh run maps no drawing library (cairo,
// pixman, fontconfig, freetype, libpng, the X client libraries).  The calls
// are those of the direct implementation (platform/cairo/px_cairo.cpp,
// oli_pdf.cpp, spf_render.cpp), which the tests, oliview and the benchmarks
// link instead.
#include <dlfcn.h>

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "oliview/oli_pdf.h"
#include "oliview/spf_render.h"
#include "platform/px_canvas.h"
#include "platform/wrx_module.h"

namespace {

struct Draw_Module {
    Px_Image_Canvas* (*new_canvas)(int, int) = nullptr;
    int (*list_pdf)(const char*, std::size_t, const char*, const char*, std::string*,
                    Oliview_Report*) = nullptr;
    int (*list_file_pdf)(const char*, const char*, const char*, std::string*,
                         Oliview_Report*) = nullptr;
    int (*plot)(const char*, std::size_t, const char*, int, std::string*, Spf_Report*) = nullptr;
    int (*plot_file)(const char*, const char*, int, std::string*, Spf_Report*) = nullptr;
};

Draw_Module the_module;
bool loaded = false;
std::string load_fault;  // why the module is not there

// Loads the module once; false when it is not there (why in load_fault).
bool Load() {
    if (loaded) return the_module.new_canvas != nullptr;
    loaded = true;
    void* h = Wrx_Open_Module("libjd_draw.so", JD_MODULE_PATH);
    Draw_Module m;
    if (h && (!Wrx_Module_Entry(h, "Jd_Draw_New_Canvas", &m.new_canvas) ||
              !Wrx_Module_Entry(h, "Jd_Draw_List_Pdf", &m.list_pdf) ||
              !Wrx_Module_Entry(h, "Jd_Draw_List_File_Pdf", &m.list_file_pdf) ||
              !Wrx_Module_Entry(h, "Jd_Draw_Plot", &m.plot) ||
              !Wrx_Module_Entry(h, "Jd_Draw_Plot_File", &m.plot_file)))
        h = nullptr;
    if (!h) {
        const char* why = dlerror();
        load_fault = std::string("Die Zeichenbibliothek kann nicht geladen werden: ") +
                     (why ? why : "libjd_draw.so");
        return false;
    }
    the_module = m;
    return true;
}

// The status of a call that cannot reach the module.
int Not_Loaded(std::string* message) {
    if (message) *message = load_fault;
    return kOliview_Unwritable;
}

}  // namespace

std::unique_ptr<Px_Image_Canvas> Px_New_Image_Canvas(int width, int height) {
    if (!Load()) {
        std::fprintf(stderr, "%s\n", load_fault.c_str());
        return nullptr;
    }
    return std::unique_ptr<Px_Image_Canvas>(the_module.new_canvas(width, height));
}

int Oliview_Print_List_To_Pdf(const char* list_path, const char* pdf_path, const char* title,
                              std::string* message, Oliview_Report* report) {
    if (!Load()) return Not_Loaded(message);
    return the_module.list_file_pdf(list_path, pdf_path, title, message, report);
}

int Oliview_Print_List_Text_To_Pdf(std::string_view list, const char* pdf_path, const char* title,
                                   std::string* message, Oliview_Report* report) {
    if (!Load()) return Not_Loaded(message);
    return the_module.list_pdf(list.data(), list.size(), pdf_path, title, message, report);
}

int Spf_Text_Render(std::string_view plot, const char* out_path, Spf_Format format,
                    std::string* message, Spf_Report* report) {
    if (!Load()) return Not_Loaded(message);
    return the_module.plot(plot.data(), plot.size(), out_path, format == Spf_Format::Svg, message,
                           report);
}

int Spf_Render(const char* plot_path, const char* out_path, Spf_Format format, std::string* message,
               Spf_Report* report) {
    if (!Load()) return Not_Loaded(message);
    return the_module.plot_file(plot_path, out_path, format == Spf_Format::Svg, message, report);
}
