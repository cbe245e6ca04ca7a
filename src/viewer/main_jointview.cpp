// jointview: the joint drawing beside the design program.
//
//   jointview <viewer file> <title with '~' for blanks>
//   jointview --png <picture.png> <viewer or input file> [width height]
//
// The window needs a display and the environment variables EXEC, DRAM, TEMP
// and DATA; --png draws without one and needs DATA only.
#include <cstring>

#include "platform/gtk/wrx_gtk.h"
#include "viewer/viewer.h"

int main(int argc, char** argv) {
    const bool png = argc > 1 && std::strcmp(argv[1], "--png") == 0;
    const bool gtk = !png && Wrx_Gtk_Start(&argc, &argv) == 1;
    const int code = Jointview_Main(argc, argv);
    if (gtk) Wrx_Gtk_Stop();
    return code;
}
