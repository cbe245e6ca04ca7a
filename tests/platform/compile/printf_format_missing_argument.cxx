// Must not compile: a code page 850 format with one argument fewer than its
// conversions (the compiler's format attribute does not see this format).
#include "platform/cp850.h"
#include "platform/printf_format.h"
template <class... Args>
int Line(Printf_Format<const char*, Args...> format, Args...) {
    return format.text != nullptr;
}
int used = Line("%sl╬\\eff╬r = min(2%s╔%sm) = %.1lf mm\n"_cp, "x", 1.0);
