// The plan tool: a plot file (.SPF, foundation/plotfile.h) drawn on an A4
// page as a PDF, or as an SVG picture with one group per layer.
//
// The head's tables give the colours, pens (width and colour), fonts
// (height), fillings (hatch angle and spacing, or solid) and layers (name
// and visibility) and the dash patterns of the line types; the entities are
// lines, areas with holes and arc edges, and texts.  The drawing stands at
// the scale the head states when it fits the page, else it is fitted to the
// page and its title says "nicht maßstäblich" (landscape when it is wider
// than high), the title above it; y runs upwards as in the plot file.
// Layers that the head marks hidden are left out.  A damaged file stops
// with a message that names the line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// First bytes of every plot file.
inline constexpr const char* kSpf_Magic = "zyra-Planschau";

enum class Spf_Format { Pdf, Svg };

struct Spf_Report {
    int lines = 0;
    int areas = 0;
    int texts = 0;
    std::vector<int> entities_per_layer;  // index: layer number
    double page_w = 0, page_h = 0;        // cm
    // Everything drawn, in cm from the page's top left corner (empty when
    // nothing was drawn: x1 > x2).
    double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
};

// Status as Oliview_Print_List_To_Pdf (oli_pdf.h); message in code page 850.
int Spf_Text_Render(std::string_view plot, const char* out_path, Spf_Format format,
                    std::string* message, Spf_Report* report = nullptr);
int Spf_Render(const char* plot_path, const char* out_path, Spf_Format format, std::string* message,
               Spf_Report* report = nullptr);
