/*
 * Joins the value of an environment variable and a file name with a backslash, maps the result to
 * a native path and opens it; an empty path stands for any failure before the open.
 */
#include "dialogs/environment_file.h"

#include "platform/wrx_env.h"
#include "platform/wrx_files.h"

std::string Environment_File_Path(const char* variable, const char* name) {
    const char* root = WRXGetEnv(variable);
    if (!root || !*root || !name) return {};
    std::string path = std::string(root) + "\\" + name;
    char native[WRX_MAX_PATH + 1];
    if (!WRX_Native_Path(path.c_str(), native, sizeof native)) return {};
    return native;
}

FILE* Open_Environment_File(const char* variable, const char* name, const char* mode) {
    std::string path = Environment_File_Path(variable, name);
    return path.empty() ? nullptr : std::fopen(path.c_str(), mode);
}
