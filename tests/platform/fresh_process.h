// Runs a test body in a process of its own: the test binary started afresh
// with only the current test, so that state the program keeps once per run
// (a note shown once, a first answer kept) is as at the start of a run,
// whatever ran before in this process.  The body's failures are reported
// through the child's output.
#pragma once

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

template <class Body>
void Run_In_Fresh_Process(Body body) {
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // re-executes the binary
    EXPECT_EXIT(
        {
            testing::TestPartResultArray failures;
            {
                testing::ScopedFakeTestPartResultReporter reporter(&failures);
                body();
            }
            for (int i = 0; i < failures.size(); ++i) {
                const testing::TestPartResult& r = failures.GetTestPartResult(i);
                std::fprintf(stderr, "%s:%d: %s\n", r.file_name() ? r.file_name() : "?",
                             r.line_number(), r.message());
            }
            std::fflush(nullptr);
            std::_Exit(failures.size() == 0 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}
