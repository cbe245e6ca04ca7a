#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/position.h"
#include "app/shell_services.h"
#include "foundation/wrxbase.h"
#include "printlist/print_header.h"
#include "printlist/text_utils.h"

namespace {

// Every hook of the start-up table is set once the shell has started, and
// the table names each hook once.
TEST(ShellServices, EveryStartupHookIsSetAfterStartUp) {
    Shell_Register_Services();
    std::set<std::string> names;
    for (const Startup_Hook& hook : Startup_Hooks()) {
        EXPECT_TRUE(hook.is_set()) << hook.name;
        EXPECT_TRUE(names.insert(hook.name).second) << hook.name;
    }
    EXPECT_EQ(names.size(), 12u);
}

// After start-up the print-list writer opens the position's own print list
// (prefix + "_%02d.OLI") and knows the refresh mode of the shell.
TEST(ShellServices, PrintListWriterUsesThePositionsNames) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "jd_shell_services";
    fs::create_directories(dir);
    // However the test ends: no base directory, no refresh mode, no files.
    struct Scope {
        fs::path dir;
        ~Scope() {
            Set_Base_Dir(nullptr);
            Refresh_Mode = 0;
            fs::remove_all(dir);
        }
    } scope{dir};
    char msg[200];
    ASSERT_EQ(Position_Set_Identity("P001", 3, 12, 1, msg, sizeof msg), 0) << msg;
    const std::string base = (dir / "P001").string();
    Set_Base_Dir(base.c_str());
    Shell_Register_Services();
    EXPECT_EQ(In_Refresh_Mode(), 1);

    FILE* f = Write_Print_List_Header("12", "Stoss", 0, 0.0, 0);
    ASSERT_NE(f, nullptr);
    Close_Print_List(f);
    std::ifstream in(dir / "P001_03.OLI", std::ios::binary);
    ASSERT_TRUE(in.good());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find(" POS. 12: Stoss"), std::string::npos);

    Refresh_Mode = 0;
    EXPECT_EQ(In_Refresh_Mode(), 0);
}

}  // namespace
