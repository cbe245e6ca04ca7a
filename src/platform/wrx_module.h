// Modules the programs load on first use, so that a run that does not need
// them maps none of their libraries: the GTK window system (libjd_gtk.so)
// and the cairo drawing (libjd_draw.so).  A module takes the platform's
// symbols from the program, which exports them.
#pragma once

// Opens the module file_name, looked for beside the program, then at
// build_path (where the build put it; may be NULL), and gives it the
// program's new handler (its entry Jd_Module_Set_New_Handler): a program
// linked with its own libstdc++ and a module with the shared one end the
// same way when memory runs out.  The handle; NULL when it cannot be
// opened, with dlerror() telling why.
void* Wrx_Open_Module(const char* file_name, const char* build_path);

// The address of an entry point of a module; NULL when it is missing.
void* Wrx_Module_Symbol(void* handle, const char* name);

// The entry point `name` into *f; false when it is missing.
template <typename F>
bool Wrx_Module_Entry(void* handle, const char* name, F* f) {
    *f = reinterpret_cast<F>(Wrx_Module_Symbol(handle, name));
    return *f != nullptr;
}
