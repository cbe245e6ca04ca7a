// The whole refresh of a position (jointdesign ... -refresh) on a fuzzed
// input file: read, data check, every check of every combination, the print
// list and the plot file.  One target per application (JD_FUZZ_APP), seeded
// with the examples of that application; the catalogues and annex files are
// the build's own data (JD_FUZZ_DATA).  Besides crashes and sanitizer
// reports a finding is a print list that says "Nachweis erbracht" while it
// shows a check that is not ok or one left to the user, or that prints a
// number that is not finite.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "app/jointdesign.h"
#include "app/position.h"
#include "app/shell_services.h"
#include "foundation/wrxbase.h"
#include "fuzz_input.h"

namespace {

std::string Print_List() {
    std::ifstream in(Make_Base_Path_Static(Print_List_Name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Judge(const std::string& list) {
    static const std::regex non_finite("(^|[^A-Za-z])(-?nan|-?inf)([^A-Za-z]|$)");
    // A verdict passed within the final tolerance stands beside its "nicht ok".
    const bool passed = list.find("Nachweis erbracht") != std::string::npos &&
                        list.find("Toleranz)") == std::string::npos;
    const bool not_ok = list.find("nicht ok") != std::string::npos ||
                        list.find("Fehler in den Eingabedaten") != std::string::npos;
    if (passed && not_ok) {
        std::fprintf(stderr, "\"Nachweis erbracht\" below a check that is not ok\n");
        __builtin_trap();
    }
    for (const char* left :
         {"ist gesondert zu untersuchen", "sind gesondert nachzuweisen",
          "Nachweis der Stegsteifen erforderlich", "Beulnachweis erforderlich"}) {
        if (passed && list.find(left) != std::string::npos) {
            std::fprintf(stderr, "\"Nachweis erbracht\" below a check left to the user\n");
            __builtin_trap();
        }
    }
    if (std::regex_search(list, non_finite)) {
        std::fprintf(stderr, "the print list shows a number that is not finite\n");
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet_Messages();
    fuzz::Private_Place();
    static const bool identity = [] {
        setenv("DATA", JD_FUZZ_DATA, 1);
        setenv("WRX_APPLICATION_NUMBER", std::to_string(JD_FUZZ_APP).c_str(), 1);
        char message[160];
        Position_Set_Identity("P001", 1, 1, 1, message, sizeof message);
        Set_Base_Dir(Component_Id);
        Shell_Register_Services();
        return true;
    }();
    (void)identity;
    fuzz::Put_File(Make_Base_Path_Static(Input_File_Name()), data, size);
    std::remove(Make_Base_Path_Static(Print_List_Name));
    if (Jointdesign_Refresh() == kExit_Done) Judge(Print_List());
    return 0;
}
