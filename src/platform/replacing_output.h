// Output files that replace their earlier version only when they are whole.
//
// The print list and the plot file of a position hold the result an engineer
// signs: a full disk, a write error or a kill in the middle of a refresh must
// never leave a cut file where the earlier result was.  Such a file is
// written into a file beside its final name ("<name>.XXXXXX" in the same
// folder, six letters or digits); when it is complete its data are synced to
// the disk (fdatasync) and it is renamed over the earlier file in one step.
// A failed write or sync removes the partial file and leaves the earlier one
// as it was.  The folder is not synced after the rename: that would only make
// the new name itself survive a power cut, and either pair is whole.
//
// Files that belong together (a print list and the plot file drawn with it)
// are replaced together: between Replacing_Hold_Start and
// Replacing_Hold_Put_In_Place a commit writes its file whole beside its name,
// starts its writeback to the disk and leaves the earlier file in place; at
// the end all of them are synced, then renamed one right after the other in
// the order of their commits, or none is.
//
// A file beside its name stays locked (flock) while it is written and held,
// so that Replacing_Remove_Leftovers of another run leaves it alone; the
// signals of Replacing_Remove_On_Signals remove it.  Only a run killed
// otherwise (SIGKILL, a power cut) leaves it, and the next run of the same
// name removes it.
//
// A name that is no regular file (a device such as /dev/null, a pipe) cannot
// be replaced by a rename: it is written in place, with its write errors
// reported alike.  A symbolic link keeps its place: the file it names is
// replaced.
#pragma once

#include <sys/stat.h>

#include <cstdio>

// Opens the output for the file at path (a native path).  None when the file
// beside it cannot be created; Replacing_Last_Error() then says why.  `own`,
// where given with a mode, is the status of the name as lstat gave it just
// before (WRX_Native_Path_Status): it is not asked again.
FILE* Replacing_Open(const char* path, const struct stat* own = nullptr);
// Flushes, syncs and closes the file, then puts it in place of the earlier
// one.  0 when the new file is in place; otherwise the partial file is
// removed, the earlier file is left as it was, Replacing_Last_Error() says
// why, and 1 is returned.  A file not opened by Replacing_Open is closed as
// it is: 1 when a write to it failed or its close did.  During a hold a file
// beside its name is written whole and left there, its writeback started: 0
// then means that it waits for Replacing_Hold_Put_In_Place.
int Replacing_Commit(FILE* file);
// Closes the file and removes the partial file: the earlier file stays.
void Replacing_Abandon(FILE* file);
// Whether the file is an open output of Replacing_Open.
bool Replacing_Is_Open(FILE* file);
// The error number (errno) of the last failed open or commit, 0 for none.
int Replacing_Last_Error();

// Starts holding the commits (one hold at a time; files an earlier hold
// still held are removed).
void Replacing_Hold_Start();
// Whether an output could not be opened or written since the hold started.
bool Replacing_Hold_Failed();
// Ends the hold: 0 when every file it held is synced and in place, renamed
// one right after the other in the order of their commits, with SIGTERM,
// SIGINT and SIGHUP held back until the last rename.  1 when the hold
// failed, a sync did (before any rename: every earlier file stays) or a
// rename did: the files whose rename was still to come are removed and
// their earlier files stay (those renamed before stay new);
// Replacing_Last_Error() says why.  Without a hold: 0.
int Replacing_Hold_Put_In_Place();
// Ends the hold and removes the files it held: every earlier file stays.
void Replacing_Hold_Drop();

// A file looked for while Replacing_Remove_Leftovers reads the folders:
// `read` tells whether the folder of `path` was among them (the folder of a
// name without "/" is the working directory), `found` whether it then held
// an entry of that name, in any case (as WRX_Same_Name matches names).
struct Leftover_Watch {
    const char* path = nullptr;
    bool read = false;
    bool found = false;
};

// Removes the files that a killed run left beside the given paths: a
// regular file named exactly "<name>.XXXXXX" (the six letters or digits of
// the file beside it) in the folder of <name>, unless a live writer holds
// its lock.  Each folder is read once; `watch` (where given) is answered
// from the same reading.  `own` (where given) holds for each path its status
// as for Replacing_Open, or NULL.  The number removed.
int Replacing_Remove_Leftovers(const char* const* paths, int count, Leftover_Watch* watch = nullptr,
                               const struct stat* const* own = nullptr);
// From now on SIGTERM, SIGINT and SIGHUP remove the files beside their names
// (open or held) and end the process with the signal's usual status (the
// default action raised again).  A signal that is ignored stays ignored.
void Replacing_Remove_On_Signals();

// The German reason for an error number of a file operation ("kein Platz
// mehr auf dem Datenträger"), in code page 850; a static text.
const char* File_Error_Text(int error);
