/*
 * Reads the whole input file into memory, tells a plot from a print list by its first bytes and
 * hands those bytes to the matching renderer. Oliview_Main checks the arguments and prints the
 * message; Oliview_Render does the work, and its status becomes the exit code.
 */
#include "oliview/oliview.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "oliview/oli_pdf.h"
#include "oliview/render_common.h"
#include "oliview/spf_render.h"
#include "platform/wrx_messages.h"

namespace {

void Usage(const char* program) {
    std::printf(
        "usage: %s --pdf Liste.OLI Ausgabe.pdf\n"
        "       %s --pdf Plot.SPF Ausgabe.pdf\n"
        "       %s --svg Plot.SPF Ausgabe.svg\n",
        program, program, program);
}

}  // namespace

int Oliview_Render(const char* in_path, const char* out_path, bool svg, std::string* message) {
    std::string text, why;
    if (!oliview::Read_File(in_path, &text, &why)) {
        *message = std::string(in_path) + ": " + why;
        return kOliview_Damaged;
    }
    // rfind with start 0 can match only at the very beginning, so this is a prefix test that does
    // not search the rest.
    const bool plot = text.rfind(kSpf_Magic, 0) == 0;
    int result;
    if (plot) {
        result = Spf_Text_Render(text, out_path, svg ? Spf_Format::Svg : Spf_Format::Pdf, message);
    } else if (svg) {
        *message = std::string(in_path) + ": als SVG wird nur eine Plotdatei geschrieben";
        return kOliview_Usage;
    } else {
        std::string title = in_path;
        const std::size_t slash = title.find_last_of('/');
        // "a/b.OLI" has its slash at 1, so two characters go and "b.OLI" stays.
        if (slash != std::string::npos) title.erase(0, slash + 1);
        result = Oliview_Print_List_Text_To_Pdf(text, out_path, title.c_str(), message, nullptr);
    }
    // The failed read above has already returned with its path in front, so the path is not added
    // twice.
    if (result == kOliview_Damaged) *message = std::string(in_path) + ": " + *message;
    return result;
}

int Oliview_Main(int argc, char** argv) {
    const char* program = argc > 0 && argv[0] ? argv[0] : "oliview";
    const bool pdf = argc == 4 && std::strcmp(argv[1], "--pdf") == 0;
    const bool svg = argc == 4 && std::strcmp(argv[1], "--svg") == 0;
    if (!pdf && !svg) {
        Usage(program);
        return kOliview_Usage;
    }
    std::string message;
    const int result = Oliview_Render(argv[2], argv[3], svg, &message);
    if (result != kOliview_Done) PrintMessage("%s", message.c_str());
    return result;
}
