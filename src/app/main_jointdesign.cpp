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
#include <cstdio>
#include <cstdlib>

#include "app/jointdesign.h"
#include "platform/gtk/wrx_gtk.h"

int main(int argc, char** argv) {
    const int windowed = Wrx_Gtk_Start(&argc, &argv);
    const int code = Jointdesign_Main(argc, argv);
    if (windowed) {
        Wrx_Gtk_Stop();
        return code;
    }
    // A run without window (a refresh) ends without destroying the program's
    // static records: they hold memory only, which the system takes back,
    // and destroying them touched some twenty pages that nothing else did.
    // The streams are flushed; the handlers registered for this end (the
    // private working folder's removal) run.
    std::fflush(nullptr);
    std::quick_exit(code);
}
