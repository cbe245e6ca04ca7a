// jointdesign: design and check of one joint position to EN 1993-1-8.
//
//   jointdesign <component id> <icon id> <file id> <position id> [-refresh]
//
// The component identifier is the path prefix of every position file; the
// program needs the environment variables EXEC and DATA.  In refresh mode it
// reads the position's input file, computes the joint into a new print list
// (and the plot file, as the print options ask), removes the backup of the
// import log and ends with code 1.  Without "-refresh" and with a display it
// opens the window of the position; the exit code is 1 when the user saved.
#include "app/jointdesign.h"
#include "platform/gtk/wrx_gtk.h"

int main(int argc, char** argv) {
    const int windowed = Wrx_Gtk_Start(&argc, &argv);
    const int code = Jointdesign_Main(argc, argv);
    if (windowed) Wrx_Gtk_Stop();
    return code;
}
