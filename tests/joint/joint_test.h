// Surroundings of the joint-record tests: the application number of the
// environment and a joint record that frees what it owns.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "components/joint_model/joint_records.h"
#include "joint/joint_record.h"

class Application {
  public:
    explicit Application(int number) {
        ::setenv("WRX_APPLICATION_NUMBER", std::to_string(number).c_str(), 1);
    }
    ~Application() { ::unsetenv("WRX_APPLICATION_NUMBER"); }
};

struct Joint {
    Joint_Record r{};
    Joint() { Joint_Init(&r); }
    ~Joint() { Joint_Release(&r); }
    Joint_Record* operator->() { return &r; }
};
