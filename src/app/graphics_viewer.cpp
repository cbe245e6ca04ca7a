#include "app/graphics_viewer.h"

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/position.h"
#include "dialogs/files/environment_file.h"
#include "foundation/wrxbase.h"
#include "joint/joint_file.h"
#include "jointchecks/compute_joint.h"
#include "platform/cp850.h"
#include "platform/wrx_messages.h"
#include "platform/wrx_process.h"

namespace {

int viewer_process = -1;
bool told_write = false;
bool told_start = false;

const char* Viewer_Part_Name() {
    static char name[32];
    std::snprintf(name, sizeof name, "%s.tmp.new", Position_File_Suffix());
    return name;
}

// Writes the viewer file whole or not at all: the viewer polls for it and
// ends on a file it cannot read, so it must never see a half-written one.
// writer(file) gives 0 when written.
template <typename Writer>
int Write_Viewer_File(Writer writer) {
    char part[kMaxPath + 1];
    if (Make_Base_Path(part, Viewer_Part_Name(), sizeof part) == nullptr) return 1;
    FILE* file = std::fopen(part, "w");
    if (file == nullptr) return 1;
    int result = writer(file);
    if (std::ferror(file)) result = 1;
    if (std::fclose(file) != 0) result = 1;
    if (result == 0 && Rename_Base_File(Viewer_Part_Name(), Viewer_File_Name()) == 1) return 0;
    Remove_Base_File(Viewer_Part_Name());
    return 1;
}

bool Viewer_Running() {
    return viewer_process > 0 && CheckWRXProcess(viewer_process, nullptr) == 0;
}

int Start_Or_Raise_Viewer(const char* title) {
    if (Viewer_Running()) {
        ShowWRXProcessWindow(viewer_process, 1);
        return 0;
    }
    char file[kMaxPath + 1];
    char one_word[sizeof Position_Number + sizeof Position_Title + 16];
    Viewer_Title(title, one_word, sizeof one_word);
    const std::string program = Environment_File_Path("EXEC", kViewer_Program);
    int id = -1;
    if (!program.empty() && Make_Base_Path(file, Viewer_File_Name(), sizeof file) != nullptr &&
        ::access(program.c_str(), X_OK) == 0) {
        // An argument vector: the title reaches the viewer as one argument,
        // whatever it holds, and no command processor reads it.
        const char* argv[] = {program.c_str(), file, one_word, nullptr};
        id = WRXSpawnv(2, program.c_str(), argv);
    }
    viewer_process = id;
    if (id > 0) return 0;
    Remove_Base_File(Viewer_File_Name());  // no viewer reads it
    if (!told_start) {
        told_start = true;
        PrintMessage("%s %s", "Das Grafikfenster kann nicht gestartet werden:"_cp,
                     program.empty() ? kViewer_Program : program.c_str());
    }
    return 1;
}

}  // namespace

const char* Viewer_File_Name() {
    static char name[16];
    std::snprintf(name, sizeof name, "%s.tmp", Position_File_Suffix());
    return name;
}

void Viewer_Title(const char* text, char* title, std::size_t size) {
    if (title == nullptr || size == 0) return;
    std::size_t n = 0;
    for (const char* p = text ? text : ""; *p && n + 1 < size; ++p)
        title[n++] = *p == ' ' ? '~' : *p;
    title[n] = '\0';
}

int Update_Graphics_Viewer(Joint_Record* joint, const char* title) {
    if (joint == nullptr) return 1;
    if (!joint->separate_window) {
        End_Graphics_Viewer();
        return 0;
    }
    // A column web plate of open length is drawn as long as the list states
    // it; of a bolted side only the computation knows that reach, which the
    // viewer does not run: it follows the joint in the file.
    auto drawn = std::make_unique<Joint_Connection>(joint->connection);
    Joint_Column_Web_Plate_Reach_Set(joint, drawn.get());
    const auto write = [joint, &drawn](FILE* file) {
        return Joint_Write(file, joint) != 0 || Joint_Write_Viewer_Reach(file, drawn.get()) != 0;
    };
    if (Write_Viewer_File(write) != 0) {
        if (!told_write) {
            told_write = true;
            PrintMessage("%s %s%s",
                         "Die Datei des Grafikfensters kann nicht geschrieben werden:"_cp,
                         Get_Base_Dir(), Viewer_File_Name());
        }
        return 1;
    }
    return Start_Or_Raise_Viewer(title);
}

void End_Graphics_Viewer() {
    if (viewer_process <= 0) return;
    Write_Viewer_File([](FILE* file) { return std::fputs(kJoint_Viewer_End_Line, file) < 0; });
    viewer_process = -1;
}

int Graphics_Viewer_Process() {
    return viewer_process;
}

void Graphics_Viewer_Reset() {
    viewer_process = -1;
    told_write = told_start = false;
}
