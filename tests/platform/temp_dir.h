// A fresh directory for one test, removed with everything in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// Owns one directory for as long as the object lives: Write fills it and hands out full paths, and
// the destructor deletes the whole tree, so no path may be used after that.
class Temp_Dir {
  public:
    Temp_Dir() {
        // mkdtemp overwrites the six X's in place, hence a writable string and not a literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "wrxtestXXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~Temp_Dir() { std::filesystem::remove_all(path_); }
    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    // Writes a file below the directory (parents created).
    std::string Write(const std::string& name, const std::string& text) const {
        std::filesystem::path p = *this / name;
        std::filesystem::create_directories(p.parent_path());
        // The unnamed stream closes at the end of this statement, so the text is in the file
        // before the path is returned.
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }
    static std::string Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

  private:
    std::string path_;
};
