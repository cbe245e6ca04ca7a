#include "printlist/wrap_text.h"

#include <string>

#include "foundation/text_services.h"
#include "platform/text_metrics.h"
#include "printlist/markup.h"
#include "printlist/oli_stream.h"

void Wrap_Text_Line(FILE* file, const char* text) {
    if (!file || !text) return;
    std::string clean = text;
    OLI_Clean_User_Text(clean.data());
    clean.resize(std::char_traits<char>::length(clean.c_str()));

    const char* p = clean.c_str();
    while (*p) {
        if (*p == '\n') {  // an empty line
            OLI_Printf(file, "%s", " \n");
            ++p;
            continue;
        }
        const int n = Wrap_Next_Line_Length(p, Wrap_Line_Width, pxQTxX);
        std::string line(p, std::size_t(n));
        OLI_Clean_User_Text(line.data());  // a "#" that a break put at the line start
        OLI_Printf(file, "%s\n", line.c_str());
        p += n;
        if (*p == '\n') ++p;  // the line feed that ends this line
    }
}
