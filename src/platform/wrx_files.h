// File functions of the environment on this file system.
//
// Paths are written as the environment writes them, with "\\" between the
// parts ("%s\\NAD\\%s.NAD").  `WRX_Native_Path` turns such a path into a
// path of this file system: every "\\" becomes "/", and each part that does
// not exist as written is matched without regard to case (as the
// environment's file system did) against the names in its directory.  A
// program "name.exe" that exists only without its extension is found as
// "name".  Every function below maps its paths this way.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <functional>

inline constexpr int WRX_MAX_PATH = 260;

// The native form of `path` in `out` (`size` bytes, terminator included).
// Returns `out`, or NULL when an argument is missing or the result does not
// fit (then `out` holds the empty text when size > 0).
char* WRX_Native_Path(const char* path, char* out, std::size_t size);
// As WRX_Native_Path; `own` (where given) receives the status of the path
// found as lstat gives it where the path exists as written and is no
// symbolic link, else its st_mode is 0: a writer that must know what the
// name is (Replacing_Open) need not ask again.
char* WRX_Native_Path_Status(const char* path, char* out, std::size_t size, struct stat* own);
// The path that WRX_Native_Path gives where every part exists as written:
// each "\\" a "/", a run of separators one (no file asked).  A reader may
// open that path first and map the path only when it does not open: where
// it opens, the mapping would have found it so.  `out` and the result as
// for WRX_Native_Path.
char* WRX_Spelt_Path(const char* path, char* out, std::size_t size);
// As WRX_Native_Path, and NULL (the empty text in `out`) also when no entry
// of that name exists, as spelt or in another case: a reader that would
// only fail to open the file need not try.  A path with a closing "/" is
// found only as spelt.
char* WRX_Native_Existing_Path(const char* path, char* out, std::size_t size);

// 1 when the folder (mapped as above) holds a regular file (as
// DOSFindFirstFile of "<folder>\\*.*" finds one), else 0.  The entries'
// types come from the listing; only an entry of no told type is asked.
int WRX_Folder_Holds_File(const char* folder);

// A folder's listing is taken once and kept while the folder's change
// time says nothing was created, removed or renamed in it (a listing taken
// within two seconds of a change is not kept).  The cold start of a
// benchmark forgets the kept listings, as a new process has none.
void WRX_Forget_Folder_Listings();

// A run that holds the folder listings (a position read, computed and
// written) reads each folder at or below the given roots once: the listing
// it first takes of such a folder answers every later mapping of a path in
// it, without asking for the folder or its entries again, until the hold
// ends.  What the installation folders (EXEC, DATA) hold does not change
// while a position is computed; the next run reads them anew.  Only
// absolute roots are held, and none at, above or below `own_folder` (the
// absolute folder the run writes into).  Holds nest.
void WRX_Hold_Folder_Listings(const char* const* roots, int count, const char* own_folder);
void WRX_Release_Folder_Listings();
// The process created, removed or renamed an entry beside `path` (a native
// path): a held listing of its folder is read again when next asked.
void WRX_Folder_Written(const char* path);

// Hands each entry of the open folder `folder` (not "." and "..") to
// `each(name, type)`, `type` its d_type (DT_UNKNOWN where the file system
// does not tell), reading the entries straight from the system, 32 kB at a
// time: a stream of the C library (opendir) would first ask the folder's
// status.  False when a read failed.
bool WRX_For_Folder_Entries(int folder,
                            const std::function<void(const char*, unsigned char)>& each);

// Removes the file; `flag` is not used.  0 when removed, 1 when not.
int WRXRemoveFile(const char* name, int flag);

// Copies the file `from` to `to`; with `fail_if_exists` non-zero an
// existing `to` is left alone and the copy fails.  The copy is written next
// to `to` and renamed onto it at the end, so a failed copy leaves `to` as
// it was.  Non-zero when copied, 0 when not.
int WRXCopyFile(const char* from, const char* to, int fail_if_exists);

// Directory search.  The pattern is a directory (mapped as above) and a
// last part with the wildcards "*" (any run of characters) and "?" (one
// character), matched without regard to case; a pattern ending in ".*" also
// matches names without a dot ("*.*" matches every name).  Matches come in
// name order (without regard to case); "." and ".." are never reported.
struct DOS_Find_Record {
    char name[WRX_MAX_PATH + 1];  // found name (without directory)
    int is_directory;             // 1 for a directory
    long long size;               // bytes of a file
    void* search;                 // the search in progress; NULL when none
};

// First file (regular file) or directory matching `pattern`.  0 when one is
// found and stored in `record`, 1 when none (also on a missing argument).
// Every search, found or not, is ended with DOSFindClose.
int DOSFindFirstFile(const char* pattern, DOS_Find_Record* record);
int DOSFindFirstDirectory(const char* pattern, DOS_Find_Record* record);
// Next match: 0 when found, 1 when there is no further match.
int DOSFindNext(DOS_Find_Record* record);
void DOSFindClose(DOS_Find_Record* record);

// 1 when the two names are the same without regard to case, as the mapping
// above matches the parts of a path, else 0.
int WRX_Same_Name(const char* a, const char* b);

// 1 when `name` matches the wildcard `pattern` as the directory search
// matches, else 0.
int DOS_Wildcard_Match(const char* pattern, const char* name);
