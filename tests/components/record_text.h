// A record written into a temporary file and read back from a text.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

template <class R>
std::string Record_Text(const R& r, int (*write)(FILE*, const R*)) {
    std::FILE* f = std::tmpfile();
    EXPECT_EQ(write(f, &r), 0);
    std::fflush(f);
    std::rewind(f);
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s += char(c);
    std::fclose(f);
    return s;
}

template <class R>
int Record_From_Text(const std::string& text, R* r, int (*read)(FILE*, R*)) {
    std::FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    const int rc = read(f, r);
    std::fclose(f);
    return rc;
}
