// Tests that read the profile catalogue of the build's data directory.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "jd_test_paths.h"

class Catalogue_Test : public ::testing::Test {
  protected:
    void SetUp() override { setenv("DATA", JD_DATA_DIR, 1); }
    void TearDown() override { unsetenv("DATA"); }
};
