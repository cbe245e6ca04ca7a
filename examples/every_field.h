// The joint file in which every value has its own: the fixture
// tests/joint/data/every_field.INP, written by make_every_field and read
// back by the joint file's tests.
#pragma once

#include <string>
#include <vector>

namespace every_field {

// The values the fixture gives its n-th value (n counted from 1 over the
// numbers and names of the file, the version first): a real n + 0.25, or
// (n + 0.25) / 100 where the range is narrow (an angle); an integer of a
// wide range n + 100, else a flag or choice 2, else 1; else what the joint
// writes (a derived value, a count of the layout, the drawing scale).
inline double Real(int n) {
    return n + 0.25;
}
inline double Narrow_Real(int n) {
    return Real(n) / 100.0;
}
inline int Wide_Int(int n) {
    return n + 100;
}

// The fixture's text (application 153 in the environment): a joint of two
// flange-angle sides with several rows, web plates and two load
// combinations, written, and then each value in file order set to the
// first of its candidates that the reader takes and the writer gives back
// unchanged.
std::string Text();

// The values of a joint file's text in file order (numbers and names).
std::vector<std::string> Values(const std::string& text);

}  // namespace every_field
