#include "oliview/render/pdf_fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <mutex>
#include <string>

namespace {

// Where the DejaVu fonts stand (Debian's fonts-dejavu-core and -extra).
constexpr const char* kFont_Folder = "/usr/share/fonts/truetype/dejavu/";

struct Font_Style {
    const char* family;
    const char* file;
    cairo_font_slant_t slant;
    cairo_font_weight_t weight;
};

// In the order of Pdf_Font_Face's index.
constexpr Font_Style kStyles[6] = {
    {"DejaVu Sans", "DejaVuSans.ttf", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL},
    {"DejaVu Sans", "DejaVuSans-Bold.ttf", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD},
    {"DejaVu Sans", "DejaVuSans-Oblique.ttf", CAIRO_FONT_SLANT_OBLIQUE, CAIRO_FONT_WEIGHT_NORMAL},
    {"DejaVu Sans", "DejaVuSans-BoldOblique.ttf", CAIRO_FONT_SLANT_OBLIQUE, CAIRO_FONT_WEIGHT_BOLD},
    {"DejaVu Sans Mono", "DejaVuSansMono.ttf", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL},
    {"DejaVu Sans Mono", "DejaVuSansMono-Bold.ttf", CAIRO_FONT_SLANT_NORMAL,
     CAIRO_FONT_WEIGHT_BOLD}};

std::mutex g_mutex;
FT_Library g_library = nullptr;
bool g_library_tried = false;
cairo_font_face_t* g_faces[6] = {};

// The face of the style's file in the font folder; NULL where it is not
// there or cannot be read.  The FreeType face lives as long as the process,
// like the cairo face made of it.
cairo_font_face_t* Open_Font_File(const Font_Style& style) {
    if (!g_library_tried) {
        g_library_tried = true;
        if (FT_Init_FreeType(&g_library) != 0) g_library = nullptr;
    }
    if (!g_library) return nullptr;
    const std::string path = std::string(kFont_Folder) + style.file;
    FT_Face face = nullptr;
    if (FT_New_Face(g_library, path.c_str(), 0, &face) != 0) return nullptr;
    cairo_font_face_t* cairo_face = cairo_ft_font_face_create_for_ft_face(face, 0);
    if (cairo_font_face_status(cairo_face) == CAIRO_STATUS_SUCCESS) return cairo_face;
    cairo_font_face_destroy(cairo_face);
    FT_Done_Face(face);
    return nullptr;
}

}  // namespace

cairo_font_face_t* Pdf_Font_Face(bool bold, bool italic, bool mono) {
    const int index = mono ? 4 + (bold ? 1 : 0) : (bold ? 1 : 0) + (italic ? 2 : 0);
    const std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_faces[index]) {
        const Font_Style& style = kStyles[index];
        g_faces[index] = Open_Font_File(style);
        if (!g_faces[index])
            g_faces[index] = cairo_toy_font_face_create(style.family, style.slant, style.weight);
    }
    return g_faces[index];
}
