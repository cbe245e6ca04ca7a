// A position directory for the tests of imported sections: the working
// directory is a fresh directory, the base is "P001", the imported-section
// list is empty, and EXEC is not set unless a test installs the program.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "foundation/wrxbase.h"
#include "platform/temp_dir.h"
#include "sections/imported/qimport.h"

class Import_Test : public ::testing::Test {
  protected:
    void SetUp() override {
        old_dir_ = getcwd(nullptr, 0);
        ASSERT_EQ(chdir(dir_.Path().c_str()), 0);
        Set_Base_Dir("P001");
        unsetenv("EXEC");
        Free_All();
    }
    void TearDown() override {
        Free_All();
        unsetenv("EXEC");
        Set_Base_Dir(nullptr);
        EXPECT_EQ(chdir(old_dir_), 0);
        std::free(old_dir_);
    }
    static void Free_All() {
        while (QImport_Section_Count() > 0) QImport_Free_Section(QImport_Section_By_Number(1));
    }

    // The cross-section program's two files in EXEC\X7-SILOX; Q.EXE is the
    // given shell script, or an empty file that cannot be started.
    void Install_Program(const std::string& script = "") {
        std::string q = dir_.Write("exec/X7-SILOX/Q.EXE", script);
        dir_.Write("exec/X7-SILOX/Formblick.exe", "");
        if (!script.empty()) chmod(q.c_str(), 0755);
        setenv("EXEC", (dir_ / "exec").c_str(), 1);
    }

    // A new entry read from an exchange file with this text.
    Imported_Section* Section_From(const std::string& exchange_text) {
        dir_.Write("P001XPRT.TMP", exchange_text);
        Imported_Section* s = QImport_New_Section();
        QImport_Read_Exchange(s);
        return s;
    }

    std::string Read(const std::string& name) const { return Temp_Dir::Read(dir_ / name); }
    bool Exists(const std::string& name) const { return access((dir_ / name).c_str(), F_OK) == 0; }

    Temp_Dir dir_;

  private:
    char* old_dir_ = nullptr;
};

// An exchange file as the cross-section program returns it: an angle of two
// plates, 10 cm and 5 cm long, with its FEM values and section values.  The
// NEWLINES end angles are degrees from the square cut (0 = end face square
// to the plate, 90 would be a face along the plate): the long leg ends
// square at both ends, the short one (part 3) is cut at 45° at its tip.
inline std::string Angle_Exchange(const std::string& name24 = "Winkel 100x50           ") {
    return "\nOBJECT\n1 0 1\n\xAE" + name24 +
           "\xAF\n"
           "\nNODES 3\n1 0 0\n2 10 0\n3 0 5\n"
           "\nLINES 2\n1 1 2 1\n2 1 3 0.9\n"
           "\nNEWLINES\n"
           "1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n"
           "2 1 3 0 0 1 0.8 0 3 0.5 0.6 0.7 0.8 1 0 45 0\n"
           " -1\n"
           "FEMVALUES\n"
           "10 0.25 12.5 0 0 1.5 2.5 3.5 4.5 5.5 6.5\n"
           "VALUES\n.A__ 19.5\n.I11 210.25\n.IT_ 0.25\n";
}
