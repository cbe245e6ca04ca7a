#include "joint/exchange_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

#include "annex/nad_project.h"
#include "joint/joint_defaults.h"
#include "joint/joint_file.h"
#include "joint/joint_record.h"
#include "joint/loads.h"
#include "platform/cp850.h"
#include "platform/heap_pages.h"
#include "platform/wrx_env.h"
#include "platform/wrx_messages.h"
#include "printlist/text_utils.h"

namespace {

void Read_Error_Box() {
    if (In_Refresh_Mode()) return;
    Init_Message();
    Fill_Message("Lesefehler");
    Fill_Message("Die Daten können nicht gelesen werden!"_cp);
    Fill_Message("Der Datenzustand wird auf");
    Fill_Message("voreingestellte Werte gesetzt!");
    Draw_Message();
}

}  // namespace

FILE* Joint_Exchange_File_Open(int for_writing) {
    const char* temp = WRXGetEnv("TEMP");
    if (!temp || !*temp) return nullptr;
    const std::string path = std::string(temp) + "/" + kJoint_Exchange_File_Name;
    const int flags = for_writing ? O_WRONLY | O_CREAT | O_NOFOLLOW : O_RDONLY | O_NOFOLLOW;
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        (for_writing && ::ftruncate(fd, 0) != 0)) {
        ::close(fd);
        return nullptr;
    }
    FILE* file = ::fdopen(fd, for_writing ? "w" : "r");
    if (!file) ::close(fd);
    return file;
}

int Export_Joint_Data(Joint_Record* joint) {
    if (!joint) return 1;
    FILE* file = Joint_Exchange_File_Open(1);
    int result = 1;
    if (file) {
        result = Joint_Write(file, joint);
        if (result == 0) NAD_Save_To_Project(file);
        if (std::ferror(file)) result = 1;
        if (std::fclose(file) != 0) result = 1;
    }
    if (!In_Refresh_Mode())
        PrintMessage("%s", result == 0 ? "Die Daten wurden erfolgreich exportiert."
                                       : "Die Daten konnten nicht exportiert werden!");
    return result;
}

int Import_Joint_Data(Joint_Record* joint) {
    if (!joint) return 1;
    FILE* file = Joint_Exchange_File_Open(0);
    if (!file) {
        if (!In_Refresh_Mode())
            PrintMessage("%s", "Die Importdatei kann nicht geöffnet werden!"_cp);
        return 1;
    }
    Joint_File_Kind = kJoint_File_Exchange;
    const int result = Joint_Read(file, joint);
    if (result == 0 || result == 2) {
        NAD_Read_Project(file);
        std::fclose(file);
        return 0;
    }
    std::fclose(file);
    Read_Error_Box();
    Joint_Reset(joint);
    return 1;
}

namespace {

// The heap a refresh surely writes after its input file is open: every
// position reads, computes and prints with more than this (the smallest of
// the example positions, the flange angles, with some 184 kB, the welded
// joint with some 270 kB).
constexpr std::size_t kRefresh_Heap_Ahead = 184 * 1024;

}  // namespace

int Read_Input_File(const char* path, Joint_Record* joint) {
    if (!path || !joint) return 1;
    FILE* file = std::fopen(path, "r");
    // A refresh goes on to read the position, its profiles and annex, and to
    // compute and print it: more heap than the free top the start-up leaves
    // (some 128 kB), which that work would take page by page.
    if (file && In_Refresh_Mode()) Heap_Make_Present_Ahead(kRefresh_Heap_Ahead);
    // The joint is read, then the annex name is looked for from the start
    // again: a buffer that holds the input file whole (about 14 kB, at most
    // 64 kB) serves the second pass without reading the file again, once
    // the stream's place is known from the start (a seek inside the
    // buffer).  A larger file is read block after block as before.
    struct stat st;
    const std::size_t size = file && ::fstat(fileno(file), &st) == 0 && S_ISREG(st.st_mode)
                                 ? std::size_t(std::clamp<off_t>(st.st_size + 1, 4096, 65536))
                                 : 0;
    const std::unique_ptr<char[]> buffer(size ? new char[size] : nullptr);
    if (size && std::setvbuf(file, buffer.get(), _IOFBF, size) == 0)
        (void)std::fseek(file, 0, SEEK_SET);  // a stream that cannot seek reads on as it is
    if (!file) {
        if (errno == ENOENT) {
            Joint_Defaults(joint);
            return 3;
        }
    } else {
        Joint_File_Kind = kJoint_File_Input;
        const int result = Joint_Read(file, joint);
        if (result == 0 || result == 2) {
            NAD_Read_Project(file);
            std::fclose(file);
            Loads_Start_Position(&joint->loads, joint->connection.joint_type);
            return result;
        }
        std::fclose(file);
    }
    if (!In_Refresh_Mode()) {
        Read_Error_Box();
        Joint_Reset(joint);
    }
    return 1;
}
