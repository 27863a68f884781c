#pragma once
// A temporary folder that only this process's user can enter, holding the
// files handed to outside servers. Its name carries the process id, so that
// a later start can recognise and remove the folders of a run that crashed.

#include "formats/core/ByteReader.h"
#include "formats/core/Result.h"

#include <string>
#include <string_view>

namespace fg::platform::qt {

class PrivateFolder {
public:
    // Folders are named <kPrefix><pid>-XXXXXX.
    static constexpr std::string_view kPrefix = "frostgleam-";

    // Creates a folder of mode 0700 under root (by default $TMPDIR, or /tmp).
    static formats::Result<PrivateFolder> create(const std::string& root = defaultRoot());

    PrivateFolder(PrivateFolder&& other) noexcept;
    PrivateFolder& operator=(PrivateFolder&& other) noexcept;
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    // Removes the folder with everything in it, whoever put it there.
    ~PrivateFolder();

    const std::string& path() const { return path_; }

    // Writes a new file of mode 0600 and returns its absolute path. The name
    // is the program's own choice (never taken from data): no slash, no
    // leading dot. An existing file or link of that name is never opened;
    // a file that cannot be written whole is removed.
    formats::Result<std::string> writeFile(std::string_view chosenName, formats::Bytes bytes);

    // Removes one file written here, if it is still there.
    void removeFile(std::string_view chosenName);

    // Removes every folder under root named with kPrefix whose process no
    // longer runs and which belongs to this user; links are never followed.
    // Returns the number of folders removed.
    static std::size_t removeStaleFolders(const std::string& root = defaultRoot());

    // $TMPDIR when it is an absolute path, else /tmp.
    static std::string defaultRoot();

private:
    PrivateFolder(std::string root, std::string name);
    void remove();

    std::string root_;
    std::string name_;
    std::string path_;
};

}  // namespace fg::platform::qt
