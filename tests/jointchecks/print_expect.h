// Expectations on the print list of a check run with and without a file.
#pragma once

#include <gtest/gtest.h>

#include <string>

// Without a file nothing is written; with one the text holds part, and a
// part of nullptr means that nothing is written either.
inline void Expect_Print(const std::string& text, bool with_file, const char* part,
                         const char* what) {
    if (!with_file || !part)
        EXPECT_TRUE(text.empty()) << what << "\n" << text;
    else
        EXPECT_NE(text.find(part), std::string::npos) << what << "\n" << text;
}
