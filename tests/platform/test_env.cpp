/*
 * Checks what the program reads from environment variables and from the user settings file. The
 * environment belongs to the whole process, so each test changes it through Env_Var guards, which
 * put the former state back when they go out of scope. The settings tests write a file into a
 * Temp_Dir and lead the reader to it, either by WRX_USER_SETTINGS or by the directory in DRAM.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "capture.h"
#include "fresh_process.h"
#include "platform/wrx_env.h"
#include "temp_dir.h"

namespace {

// Sets (or with NULL removes) an environment variable for one test.
class Env_Var {
  public:
    Env_Var(const char* name, const char* value) : name_(name) {
        // The old text is copied because the setenv below may invalidate the pointer from getenv;
        // had_ keeps a variable that was set but empty apart from one that was not set.
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Env_Var() { had_ ? setenv(name_.c_str(), old_.c_str(), 1) : unsetenv(name_.c_str()); }

  private:
    std::string name_, old_;
    bool had_ = false;
};

TEST(Environment, VariablesAreBoundedOutsideInput) {
    Env_Var exec("EXEC", "/opt/wrx/exec");
    Env_Var none("WRX_TEST_UNSET", nullptr);
    // The limit is inclusive: a text of exactly WRX_MAX_ENV_TEXT characters comes back whole, one
    // more gives null and not a cut text.
    std::string longest(WRX_MAX_ENV_TEXT, 'x');
    Env_Var fits("WRX_TEST_FITS", longest.c_str());
    Env_Var too_long("WRX_TEST_LONG", (longest + "x").c_str());
    EXPECT_STREQ(WRXGetEnv("EXEC"), "/opt/wrx/exec");
    EXPECT_EQ(WRXGetEnv("WRX_TEST_UNSET"), nullptr);
    EXPECT_EQ(WRXGetEnv(nullptr), nullptr);
    EXPECT_EQ(WRXGetEnv("WRX_TEST_FITS"), longest);
    EXPECT_EQ(WRXGetEnv("WRX_TEST_LONG"), nullptr);
}

TEST(Environment, ApplicationNumberDefaultsTo153) {
    struct Case {
        const char* value;
        int want;
    };
    // The whole text must be a positive number in range: "15x" has a tail, 99999999999 exceeds a
    // 32-bit int, and both give 153. The order matters: "" must stay the first wrong value, as the
    // message expected below quotes it.
    const Case cases[] = {
        {nullptr, 153}, {"154", 154}, {"161", 161},  {"165", 165},         {"", 153},
        {"15x", 153},   {"0", 153},   {"-154", 153}, {"99999999999", 153},
    };
    // A wrong value is reported once a run: seen in a run of its own.
    Run_In_Fresh_Process([&] {
        Message_Capture capture;
        for (const auto& c : cases) {
            // Made anew in each pass, so the variable is restored before the next case sets it.
            Env_Var app("WRX_APPLICATION_NUMBER", c.value);
            EXPECT_EQ(CurOb_Application_Number(), c.want) << (c.value ? c.value : "(unset)");
        }
        EXPECT_EQ(capture.Text(),
                  "WRX_APPLICATION_NUMBER \"\" ist keine Anwendungsnummer; es gilt 153.\n");
    });
}

TEST(Environment, CurrentObjectTexts) {
    Env_Var basic("WRX_BASICNAME", "POS0001");
    Env_Var filer("WRX_FILERNAME", nullptr);
    Env_Var id("WRX_OBJECT_ID", "42");
    Env_Var exec("EXEC", "/opt/wrx/exec");
    // Has to be unset, or the fallback on EXEC checked below would not be reached.
    Env_Var programpath("WRX_PROGRAMPATH", nullptr);
    Env_Var dram("DRAM", "/home/user/dram");
    Env_Var datapath("WRX_PRIVAT_DATAPATH", "/srv/private");
    EXPECT_STREQ(CurOb_Basicname(), "POS0001");
    EXPECT_EQ(CurOb_Filername(), nullptr);
    EXPECT_EQ(CurOb_Object_Id(), 42);
    EXPECT_STREQ(CurOb_Programpath(), "/opt/wrx/exec");  // falls back on EXEC
    EXPECT_STREQ(CurOb_Privat_Datapath(), "/srv/private");
}

TEST(Environment, UserSettingsFromTheSettingsFile) {
    Temp_Dir dir;
    // The line after this one in the file must still be found (315), which shows that reading
    // resumes at the next line end.
    std::string too_long = "UseSheetHelpShortKey=" + std::string(2000, '9') + "\n";
    std::string file = dir.Write("wrxuser.ini",
                                 "# Tasten\n"
                                 "; alte Form\n"
                                 "UseSheetBreakShortKey = 27\r\n"
                                 "useSHEETokshortkey=13\n"
                                 "kein Gleichheitszeichen\n" +
                                     too_long +
                                     "UseSheetJumpShortKey=  315  \n"
                                     "UseSheetJumpShortKey=999\n"
                                     "Leer=\n"
                                     "Lang=123456789012345678901\n"
                                     "Letzte=ohne Zeilenende");
    Env_Var settings("WRX_USER_SETTINGS", file.c_str());
    struct Case {
        const char* name;
        int size;
        int want;
        const char* text;
    };
    // A result of 0 means found and 1 means not delivered. The size counts the closing NUL, so the
    // 21 characters of "Lang" need 22 bytes.
    const Case cases[] = {
        {"UseSheetBreakShortKey", 21, 0, "27"},
        {"UseSheetOkShortKey", 21, 0, "13"},     // names without regard to case
        {"UseSheetHelpShortKey", 21, 1, ""},     // its line is too long: skipped
        {"UseSheetJumpShortKey", 21, 0, "315"},  // the first line counts
        {"Leer", 21, 0, ""},
        {"Lang", 21, 1, ""},  // 21 characters do not fit in 21 bytes
        {"Lang", 22, 0, "123456789012345678901"},
        {"Letzte", 21, 0, "ohne Zeilenende"},
        {"Fehlt", 21, 1, ""},
    };
    for (const auto& c : cases) {
        // The old text shows that a failed call empties the buffer and does not leave it
        // untouched.
        char buffer[64] = "alt";
        EXPECT_EQ(WRXGetUserString(c.name, buffer, c.size), c.want) << c.name;
        EXPECT_STREQ(buffer, c.text) << c.name;
    }
    char buffer[4];
    EXPECT_EQ(WRXGetUserString(nullptr, buffer, 4), 1);
    // "Leer" is in the file, so the 1 can only come from the null buffer.
    EXPECT_EQ(WRXGetUserString("Leer", nullptr, 4), 1);
}

TEST(Environment, SettingsFileDefaultsToTheUserDataDirectory) {
    Temp_Dir dir;
    dir.Write("wrxuser.ini", "UseSheetOkShortKey=13\n");
    // Without this variable the reader looks for wrxuser.ini in the directory DRAM names.
    Env_Var settings("WRX_USER_SETTINGS", nullptr);
    Env_Var dram("DRAM", dir.Path().c_str());
    char buffer[21];
    EXPECT_EQ(WRXGetUserString("UseSheetOkShortKey", buffer, 21), 0);
    EXPECT_STREQ(buffer, "13");
    // A second guard on the same variable: guards go in reverse order, so this one puts back the
    // test directory and the earlier one then the original value.
    Env_Var no_dram("DRAM", nullptr);
    EXPECT_EQ(WRXGetUserString("UseSheetOkShortKey", buffer, 21), 1);
}

}  // namespace
