// The faces the print-list PDF is set in: DejaVu Sans (book, bold, oblique,
// bold oblique) and DejaVu Sans Mono (book, bold) for the tables.
#pragma once

#include <cairo.h>

// The face of the style, kept for the whole process (the caller neither
// references nor destroys it).  Where the font file stands in the system's
// DejaVu folder it is opened there with FreeType once, without matching
// through fontconfig (whose set-up and substitution cost more than the
// rest of a short list); else the face is the one fontconfig matches for
// the family and style, as cairo's own selection gives it.
cairo_font_face_t* Pdf_Font_Face(bool bold, bool italic, bool mono);
