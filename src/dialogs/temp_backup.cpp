/*
 * Keeps backup copies of a caller's data on disk and tells whether the data has changed since they
 * were written. One of the two init functions must run first: it stores the caller's read and
 * write callbacks and forms the paths that the other functions use. A change is found by writing
 * the current data to a scratch file through the write callback and comparing that byte by byte
 * with a stored file. The shared enabled flag gates most operations. Most status results are 0 for
 * success or "same", and a failure counts as 1, so data that cannot be checked is treated as
 * changed.
 */
#include "dialogs/temp_backup.h"

#include <unistd.h>

#include <cstdarg>
#include <cstring>

#include "foundation/memory.h"
#include "foundation/messages.h"
#include "foundation/wrxbase.h"
#include "platform/cp850.h"
#include "platform/wrx_messages.h"
#include "platform/wrx_sheets.h"

namespace {

Backup_Read_Function read_function = nullptr;
Backup_Write_Function write_function = nullptr;
char temp_path[kBackupPathSize] = "";
char calc_path[kBackupPathSize] = "";
char compare_path[kBackupPathSize] = "";
char first_path[kBackupPathSize] = "";
char second_path[kBackupPathSize] = "";
// Starts at 1 and is only ever cleared in this module; a later init call does not set it again.
int enabled = 1;
// Heap copies of the last pair of paths given to Copy_Base_File_Pair; they stay allocated until
// its next call.
char* remembered_target = nullptr;
char* remembered_source = nullptr;

// Formats a path; one that does not fit switches the backup off.
void Form_Path(char* path, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Form_Path(char* path, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(path, kBackupPathSize, format, args);
    va_end(args);
    // vsnprintf returns the full length without the terminator, so a result equal to
    // kBackupPathSize already means a cut path. The path is emptied so that a truncated name can
    // never reach another file.
    if (n < 0 || n >= kBackupPathSize) {
        path[0] = '\0';
        enabled = 0;
    }
}

// Passing NULL for a %s argument is undefined, so absent parts become empty text.
const char* Or_Empty(const char* text) {
    return text ? text : "";
}

void Form_Backup_Paths(Backup_Read_Function read, Backup_Write_Function write,
                       const char* directory, const char* name) {
    read_function = read;
    write_function = write;
    // Directory and name are joined without a separator, so the directory must end with one:
    // "/tmp/" and "a" give "/tmp/a.bak", while "/tmp" would give "/tmpa.bak".
    Form_Path(temp_path, "%s%s.bak", Or_Empty(directory), Or_Empty(name));
    Form_Path(calc_path, "%s%s.clcbak", Or_Empty(directory), Or_Empty(name));
    Form_Path(compare_path, "%s%s.cmp", Or_Empty(directory), Or_Empty(name));
}

int Read_Backup_With(const char* path, Backup_Read_Function function) {
    if (!enabled || !function || !File_Exists(path)) return 1;
    FILE* file = std::fopen(path, "r");
    return file ? function(file) : 1;
}

void Remove_If_Enabled(const char* path) {
    if (enabled && path[0]) std::remove(path);
}

}  // namespace

// Takes first_file and second_file as complete paths; Init_Temp_Backup_In_Dir puts the directory
// in front of them instead.
void Init_Temp_Backup(Backup_Read_Function read, Backup_Write_Function write, const char* directory,
                      const char* name, const char* first_file, const char* second_file) {
    Form_Backup_Paths(read, write, directory, name);
    Form_Path(first_path, "%s", Or_Empty(first_file));
    Form_Path(second_path, "%s", Or_Empty(second_file));
}

void Init_Temp_Backup_In_Dir(Backup_Read_Function read, Backup_Write_Function write,
                             const char* directory, const char* name, const char* first_file,
                             const char* second_file) {
    Form_Backup_Paths(read, write, directory, name);
    Form_Path(first_path, "%s%s", Or_Empty(directory), Or_Empty(first_file));
    Form_Path(second_path, "%s%s", Or_Empty(directory), Or_Empty(second_file));
}

void Disable_Temp_Backup() {
    enabled = 0;
}

void Switch_Off_Temp_Backup() {
    enabled = 0;
}

int File_Exists(const char* path) {
    // F_OK tests existence only, so a file that exists may still fail to open.
    return path && path[0] && access(path, F_OK) == 0 ? 1 : 0;
}

int Temp_Backup_Exists() {
    return File_Exists(temp_path);
}

// Replaces the file with the data the write callback produces. Returns the callback's own result,
// or 1 when backups are off, no callback or path is set, or the file cannot be opened or closed.
int Write_Backup_File(const char* path) {
    if (!enabled || !write_function || !path || !path[0]) return 1;
    FILE* file = std::fopen(path, "w");
    if (!file) return 1;
    const int result = write_function(file);
    // Buffered data may reach the disk only in fclose, so a full disk can show up here even after
    // the callback reported success.
    return std::fclose(file) == 0 ? result : 1;
}

int Write_Temp_Backup() {
    return Write_Backup_File(temp_path);
}

int Write_Calc_Backup() {
    return Write_Backup_File(calc_path);
}

FILE* Open_Temp_Backup() {
    return enabled && Temp_Backup_Exists() ? std::fopen(temp_path, "r") : nullptr;
}

int Read_File_With(Backup_Path_Reader function, const char* path) {
    if (!function || !File_Exists(path)) return 1;
    FILE* file = std::fopen(path, "r");
    return file ? function(file, path) : 1;
}

int Read_Temp_Backup_With(Backup_Read_Function function) {
    return Read_Backup_With(temp_path, function);
}

int Read_Calc_Backup_With(Backup_Read_Function function) {
    return Read_Backup_With(calc_path, function);
}

// Returns 0 only when both files open and have the same bytes and length; an unreadable file
// counts as different.
int Files_Differ(const char* path1, const char* path2) {
    if (!enabled || !path1 || !path2) return 1;
    FILE* a = std::fopen(path1, "rb");
    FILE* b = std::fopen(path2, "rb");
    int differ = 1;
    if (a && b) {
        int ca, cb;
        do {
            ca = std::fgetc(a);
            // Stops at the first mismatch or when both files end together. For "ab" and "abc" the
            // third read gives EOF and 'c', which differ, so a shorter file is never taken as
            // equal.
            cb = std::fgetc(b);
        } while (ca == cb && ca != EOF);
        differ = ca == cb ? 0 : 1;
    }
    if (a) std::fclose(a);
    if (b) std::fclose(b);
    return differ;
}

int Compare_Files(const char* path1, const char* path2) {
    return Files_Differ(path1, path2);
}

// Overwrites the compare file with the current data on each call, so the result reflects the
// moment of the call. The compare file stays on disk until Remove_Backup_Files or
// Offer_Temp_Backup deletes it.
int Data_Differs_From_File(const char* path) {
    if (!enabled || Write_Backup_File(compare_path) != 0) return 1;
    return Files_Differ(compare_path, path);
}

int Data_Differs_From_Temp_Backup() {
    return Data_Differs_From_File(temp_path);
}

int Data_Differs_From_First_File() {
    return Data_Differs_From_File(first_path);
}

int Calc_Backup_Outdated() {
    if (!enabled) return 1;
    // A second file that was named but is gone makes the calculation backup outdated whatever the
    // data says, and saves writing the compare file.
    if (second_path[0] && !File_Exists(second_path)) return 1;
    return Data_Differs_From_File(calc_path);
}

int Remove_Temp_Backup() {
    Remove_If_Enabled(temp_path);
    return 0;
}

int Remove_Calc_Backup() {
    Remove_If_Enabled(calc_path);
    return 0;
}

int Remove_Backup_Files() {
    Remove_If_Enabled(temp_path);
    Remove_If_Enabled(calc_path);
    Remove_If_Enabled(compare_path);
    return 0;
}

// Handles a temporary backup left on disk. If it matches the current data it is dropped without a
// question; otherwise the user chooses whether to load it through the read callback. Returns 1
// only when the user agreed and loading failed, else 0, also after a refusal.
int Offer_Temp_Backup() {
    if (!Temp_Backup_Exists()) return 0;
    int result = 0;
    if (!enabled || Data_Differs_From_Temp_Backup() != 0) {
        // A sheet of 1 x 1 pixels, shown and removed at once, brings the
        // program's window to the front before the question.
        if (Define_Prop_Sheet(0, 0, 1, 1, 0, 0, nullptr, 20, -2) > 0) {
            Activate_Prop_Sheet();
            Undefine_Prop_Sheet();
        }
        Init_Message();
        // Texts with umlauts or ß carry the _cp suffix; plain ASCII ones go without it.
        Fill_Message("Es existiert noch eine temporäre Sicherung, die während"_cp);
        Fill_Message("der letzten Bearbeitung der Position angelegt wurde.");
        Fill_Message("Dies läßt auf einen irregulären Abbruch schließen."_cp);
        Fill_Message("");
        Fill_Message("Soll die temporäre Sicherung anstelle der"_cp);
        Fill_Message("älteren regulären Sicherung geladen werden?"_cp);
        Set_Message_Symbol(3, 1, 0, 0);
        if (Answer_is_Yes(1)) {
            FILE* file = enabled ? std::fopen(temp_path, "r") : nullptr;
            if (!file || !read_function || read_function(file) != 0) {
                Message_Error("%s", "Datensatz der temporären Sicherung nicht lesbar!"_cp);
                result = 1;
            }
            if (file) std::fclose(file);
        }
    }
    // Must come after the read, since the backup may be the only copy of the user's last changes.
    // A refusal also leaves result at 0, so declining deletes the backup for good.
    if (result == 0) Remove_Temp_Backup();  // a backup that could not be read stays
    Remove_Calc_Backup();
    Remove_If_Enabled(compare_path);
    return result;
}

int Copy_File(const char* target, const char* source) {
    if (!target || !source) return 1;
    FILE* in = std::fopen(source, "r");
    if (!in) return 1;
    FILE* out = std::fopen(target, "w");
    if (!out) {
        std::fclose(in);
        return 1;
    }
    // The int type keeps EOF apart from a data byte of 255.
    for (int c; (c = std::fgetc(in)) != EOF;) std::fputc(c, out);
    std::fclose(in);
    return std::fclose(out) == 0 ? 0 : 1;
}

// Resolves both names to base paths and copies source over target. A name without a path leaves
// nothing to copy, and Copy_File then returns 1.
int Copy_Base_File_Pair(const char* target_name, const char* source_name) {
    Mem_Free_Null(&remembered_target);
    Mem_Free_Null(&remembered_source);
    const char* target = Make_Base_Path_Static(target_name);
    // The target path is duplicated before the next Make_Base_Path_Static call, so it stays valid
    // even if that call reuses its result buffer.
    if (target) remembered_target = Mem_Strdup_Counted(target);
    const char* source = Make_Base_Path_Static(source_name);
    if (source) remembered_source = Mem_Strdup_Counted(source);
    return Copy_File(remembered_target, remembered_source);
}

const char* Temp_Backup_Path() {
    return temp_path;
}
const char* Calc_Backup_Path() {
    return calc_path;
}
const char* Compare_File_Path() {
    return compare_path;
}
