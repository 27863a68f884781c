/*
 * Small process helpers for the tests. findProgram looks a name up in PATH, and runProgram starts
 * a program directly with posix_spawn, with its standard output and error going into one file.
 * readText reads such a file back. The LibreOffice functions build a helper command line and run
 * it with a log file beside the document; they return the log only on failure, so an empty string
 * means success. TemporaryFolder makes a unique folder when built and deletes it, with its
 * contents, when destroyed.
 */
#include "tests/support/ExternalPrograms.h"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fg::testing {

namespace fs = std::filesystem;

// Splits PATH at colons and returns the first folder whose entry this process may execute. Empty
// folders are skipped, and an unset PATH gives an empty result.
std::string findProgram(const char* name) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':'))
        if (!folder.empty() && ::access((fs::path(folder) / name).c_str(), X_OK) == 0) return fs::path(folder) / name;
    return {};
}

int runProgram(const std::vector<std::string>& arguments, const fs::path& output) {
    std::vector<char*> argv;
    // posix_spawn wants a null-terminated array of mutable char pointers. The strings stay owned
    // by `arguments`, which outlives the call.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output is opened on the file first, and only then is standard error duplicated from
    // it, so both streams land in the same file.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    int status = -1;
    // posix_spawn does not search PATH, so the first argument must be a path to the program, such
    // as findProgram returns. When spawning fails, status stays -1.
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    // A child that exits with 3 gives 3. A failed spawn or a child ended by a signal gives -1.
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "fg-test-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place. On failure path_ stays empty, and the destructor then
    // removes nothing.
    if (::mkdtemp(pattern.data())) path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
}

namespace {

// Runs the tests' LibreOffice helper (FG_LIBREOFFICE_HELPER) with the
// arguments, by `python`; its log when it fails, else nothing.
std::string runLibreOfficeHelper(const std::string& python, const std::vector<std::string>& arguments,
                                 const fs::path& log) {
    const char* helper = std::getenv("FG_LIBREOFFICE_HELPER");
    if (!helper) return "FG_LIBREOFFICE_HELPER does not name the tests' LibreOffice helper";
    if (python.empty()) return "no python3 on PATH";
    std::vector<std::string> command{python, helper};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // A helper that ran but did not exit with 0 yields its log, prefixed so the failure reads
    // clearly.
    return runProgram(command, log) == 0 ? std::string() : "LibreOffice's helper failed:\n" + readText(log);
}

}  // namespace

std::string convertWithLibreOffice(const fs::path& document, const char* format, const fs::path& profile) {
    const fs::path folder = document.parent_path();
    // The output goes into the document's own folder, and the log is named after the format, so
    // "pdf" gives <folder>/pdf.log.
    return runLibreOfficeHelper(findProgram("python3"),
                                {"convert", "--to", format, "--outdir", folder.string(), "--profile", profile.string(),
                                 document.string()},
                                folder / (std::string(format) + ".log"));
}

std::string drawSlidesWithLibreOffice(const fs::path& document, const std::vector<int>& slides, int width,
                                      const fs::path& folder, const fs::path& profile) {
    std::string numbers;
    // Slides {1, 3, 4} become "1,3,4".
    for (int slide : slides) numbers += (numbers.empty() ? "" : ",") + std::to_string(slide);
    // Debian's Python, which carries python3-uno (another python3 may come first on PATH).
    return runLibreOfficeHelper("/usr/bin/python3",
                                {"pages", "--pages", numbers, "--width", std::to_string(width), "--outdir",
                                 folder.string(), "--profile", profile.string(), document.string()},
                                document.parent_path() / "pages.log");
}

}  // namespace fg::testing
