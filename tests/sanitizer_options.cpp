// Linked into the test programs of a sanitizer build (JD_SANITIZE).  An
// allocation the heap cannot serve returns null, as the C library's does:
// the tests of failed allocations ask for more than any heap holds and
// expect null, where the address sanitizer would otherwise abort.
extern "C" const char* __asan_default_options() {
    return "allocator_may_return_null=1";
}
