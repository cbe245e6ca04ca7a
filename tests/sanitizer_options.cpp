// Linked into the test programs of a sanitizer build (JD_SANITIZE).  An
// allocation the heap cannot serve returns null, as the C library's does:
// the tests of failed allocations ask for more than any heap holds and
// expect null, where the address sanitizer would otherwise abort.
extern "C" const char* __asan_default_options() {
    return "allocator_may_return_null=1";
}

// Leaks the leak sanitizer reports in system libraries, not in our code:
// fontconfig keeps its configuration and font caches for the life of the
// process (every test that measures or draws text through cairo).  The
// list of tests/lsan_suppressions.txt, built in.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libpango\n"
           "leak:libgtk-3.so\n"
           "leak:libgdk-3.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libgobject-2.0.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
