// oliview: print lists and plot files as PDF (and plot files as SVG).
#include "oliview/oliview.h"

int main(int argc, char** argv) {
    return Oliview_Main(argc, argv);
}
