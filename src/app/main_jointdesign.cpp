// jointdesign: design and check of one joint position to EN 1993-1-8.
//
//   jointdesign <component id> <icon id> <file id> <position id> [-refresh]
//
// The component identifier is the path prefix of every position file; the
// program needs the environment variables EXEC and DATA.  In refresh mode it
// reads the position's input file, computes the joint into a new print list
// (and the plot file, as the print options ask), removes the backup of the
// import log and ends with code 1.
#include "app/jointdesign.h"

int main(int argc, char** argv) {
    return Jointdesign_Main(argc, argv);
}
