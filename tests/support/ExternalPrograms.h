#pragma once
// Running the outside programs that tests read our files with (LibreOffice
// through the tests' helper, poppler's tools): found on PATH, started
// without a shell, their output kept in a file.

#include <filesystem>
#include <string>
#include <vector>

namespace fg::testing {

// The program's full path, or empty when PATH has none.
std::string findProgram(const char* name);

// Runs the program with its output (and errors) into a file; returns its
// exit status, or -1 when it could not run or did not exit.
int runProgram(const std::vector<std::string>& arguments, const std::filesystem::path& output);

std::string readText(const std::filesystem::path& path);

// A folder of its own under the temporary folder, removed with everything
// in it; an empty path when it could not be made.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Converts `document` into its folder by the tests' LibreOffice helper
// (named by FG_LIBREOFFICE_HELPER), with a private profile in `profile` and
// the fonts the program gives the presentation programs it starts;
// returns LibreOffice's log when the conversion fails, else nothing.
std::string convertWithLibreOffice(const std::filesystem::path& document, const char* format,
                                   const std::filesystem::path& profile);

// Draws the given slides (numbered from 1, hidden ones too) of the
// presentation `document` by LibreOffice's own rendering, through the same
// helper and its UNO bridge, into `folder`/slide-NN.png, `width` pixels wide
// at the slides' proportions; returns LibreOffice's log when it fails, else
// nothing.
std::string drawSlidesWithLibreOffice(const std::filesystem::path& document, const std::vector<int>& slides, int width,
                                      const std::filesystem::path& folder, const std::filesystem::path& profile);

}  // namespace fg::testing
