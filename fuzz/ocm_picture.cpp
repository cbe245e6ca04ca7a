// The pictures of the font folder: the input read as a picture file and,
// when sound, drawn as the print-list viewer draws it, into a small image.
#include "platform/ocm_picture.h"

#include <cairo.h>

#include <cstddef>
#include <cstdint>

#include "oliview/ocm_render.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Ocm_Picture picture;
    if (Ocm_Read(data, size, &picture) != kOcm_Ok) return 0;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 64, 64);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, 16.0, 16.0);  // 4 by 4 cm
    oliview::Ocm_Draw(cr, picture, 0.0, 0.0, 4.0, 4.0);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return 0;
}
