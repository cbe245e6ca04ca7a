// The command line of jointview.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/cp850.h"
#include "platform/wrx_env.h"
#include "platform/wrx_messages.h"
#include "platform/wrx_window.h"
#include "viewer/viewer.h"

namespace {

void Usage(const char* program) {
    std::printf("usage: %s Datei Titel\n       %s --png Bild.png Datei [Breite Hoehe]\n", program,
                program);
}

// A picture size of the command line: digits only, within the bounds.
bool Parse_Size(const char* text, int* value) {
    // At most five characters, so the number cannot exceed 99999 and strtol cannot overflow. Null
    // and empty text are refused, and *value is written only on success.
    if (!text || !*text || std::strlen(text) > 5) return false;
    for (const char* p = text; *p; ++p)
        if (*p < '0' || *p > '9') return false;
    const int v = static_cast<int>(std::strtol(text, nullptr, 10));
    if (v < kViewer_Min_Size || v > kViewer_Max_Size) return false;
    *value = v;
    return true;
}

int Png_Main(const char* program, int argc, char** argv) {
    int width = kViewer_Default_Width, height = kViewer_Default_Height;
    // The argument count is tested first, so argv[4] and argv[5] are read only when they exist.
    // Four arguments keep the default size; a width without a height is refused.
    if ((argc != 4 && argc != 6) ||
        (argc == 6 && (!Parse_Size(argv[4], &width) || !Parse_Size(argv[5], &height)))) {
        Usage(program);
        std::printf("Breite und Hoehe: %d bis %d Bildpunkte\n", kViewer_Min_Size, kViewer_Max_Size);
        return kViewer_Exit_Usage;
    }
    // Writing a picture asks for DATA alone, while the window mode needs four variables.
    if (!WRXGetEnv("DATA")) {
        PrintMessage("%s", "Die Umgebungsvariable DATA muss gesetzt sein.");
        return kViewer_Exit_Usage;
    }
    const int result = Viewer_Write_Png(argv[2], argv[3], width, height);
    // Two results get a message here; whatever the result, it is returned unchanged as the exit
    // code.
    if (result == kViewer_Exit_Failed)
        PrintMessage("%s: %s %s", "Lesefehler", "Die Daten können nicht gelesen werden!"_cp,
                     argv[3]);
    else if (result == kViewer_Exit_Unwritable)
        PrintMessage("%s %s", "Das Bild kann nicht geschrieben werden:", argv[2]);
    return result;
}

}  // namespace

int Jointview_Main(int argc, char** argv) {
    const char* program = argc > 0 && argv[0] ? argv[0] : "jointview";
    // Tested before the count check below, which would refuse the four or six arguments of this
    // mode.
    if (argc > 1 && std::strcmp(argv[1], "--png") == 0) return Png_Main(program, argc, argv);
    if (argc < 2 || argc > 3) {
        Usage(program);
        return kViewer_Exit_Usage;
    }
    // The first missing variable ends the run; the message names all four, not the one that is
    // missing.
    for (const char* name : {"EXEC", "DRAM", "TEMP", "DATA"})
        if (!WRXGetEnv(name)) {
            PrintMessage("%s %s", "Die Umgebungsvariablen EXEC, DRAM, TEMP und DATA",
                         "müssen gesetzt sein."_cp);
            return kViewer_Exit_Usage;
        }
    // Without a display nothing could be shown, and the file stays for the
    // viewer that the design program starts next.
    if (Wrx_Headless() && Wrx_Script_Pending() == 0) {
        PrintMessage("%s",
                     "Ohne Bildschirm zeigt jointview nichts an; jointview --png schreibt "
                     "das Bild in eine Datei.");
        return kViewer_Exit_Ok;
    }
    // The title is optional and is passed as an empty string when absent.
    return Viewer_Run(argv[1], argc > 2 ? argv[2] : "");
}
