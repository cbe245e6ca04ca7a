/*
 * Loads shared modules with dlopen and looks up their entry points by name. A module is tried in
 * the running program's own directory first and at the build path second, and the one that opens
 * receives the program's new handler, if it has the entry for it, before the caller gets the
 * handle.
 */
#include "platform/wrx_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <new>

namespace {

void* Open(const char* file_name, const char* build_path) {
    char path[PATH_MAX];
    // readlink writes no terminating zero, hence the byte kept free for the one added below.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n > 0) {
        path[n] = '\0';
        if (char* slash = std::strrchr(path, '/')) {
            const size_t size = std::strlen(file_name) + 1;
            if (static_cast<size_t>(slash + 1 - path) + size <= sizeof path) {
                std::memcpy(slash + 1, file_name, size);
                if (void* h = dlopen(path, RTLD_NOW | RTLD_LOCAL)) return h;
            }
        }
    }
    if (build_path)
        if (void* h = dlopen(build_path, RTLD_NOW | RTLD_LOCAL)) return h;
    return nullptr;
}

}  // namespace

void* Wrx_Open_Module(const char* file_name, const char* build_path) {
    void* h = Open(file_name, build_path);
    void (*set_new_handler)(std::new_handler) = nullptr;
    if (h && Wrx_Module_Entry(h, "Jd_Module_Set_New_Handler", &set_new_handler))
        set_new_handler(std::get_new_handler());
    return h;
}

void* Wrx_Module_Symbol(void* handle, const char* name) {
    return dlsym(handle, name);
}
