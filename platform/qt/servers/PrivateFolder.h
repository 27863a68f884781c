#pragma once
// A temporary folder that only this process's user can enter, holding the
// files handed to outside servers. Its name carries the process id, so that
// a later start can recognise and remove the folders of a run that crashed.
//
// The folder is held open from its creation on: every file is created and
// removed relative to that handle, so a folder put in its place under the
// same name is never written into.
//
// A folder handed over to a detached server outlives the program: it holds a
// record of its servers' process ids and is removed by a sweep (at the next
// start, or when the program ends) once none of them runs and a grace time
// has passed since the last was recorded.

#include "formats/core/ByteReader.h"
#include "formats/core/Result.h"

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>

namespace fg::platform::qt {

class PrivateFolder {
public:
    // Folders are named <kPrefix><pid>-XXXXXX.
    static constexpr std::string_view kPrefix = "frostgleam-";
    // In a handed-over folder: the process ids of its servers, one a line.
    static constexpr std::string_view kServersRecord = ".servers";
    // How long a handed-over folder stays after its last server was recorded,
    // even when none of its servers runs any more. A presentation program may
    // pass the file to an instance of its own that is already running and
    // end at once; that instance reads the file within the time a show takes
    // to load (10 to 20 seconds), and ten minutes leave room for a slow machine.
    static constexpr std::chrono::seconds kHandOverGrace{600};

    // Creates a folder of mode 0700 under root. Refuses a root that belongs
    // to another user (the superuser aside), or that other users may write
    // into and that is not sticky: there another user could move the folder
    // away and put his own in its place.
    static formats::Result<PrivateFolder> create(const std::string& root = defaultRoot());

    PrivateFolder(PrivateFolder&& other) noexcept;
    PrivateFolder& operator=(PrivateFolder&& other) noexcept;
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    // Removes the folder with everything in it, whoever put it there; a
    // handed-over folder is only let go.
    ~PrivateFolder();

    const std::string& path() const { return path_; }

    // Writes a new file of mode 0600 and returns its absolute path. The name
    // is the program's own choice (never taken from data): no slash, no
    // leading dot. An existing file or link of that name is never opened;
    // a file that cannot be written whole is removed.
    formats::Result<std::string> writeFile(std::string_view chosenName, formats::Bytes bytes);

    // Removes one file written here, if it is still there.
    void removeFile(std::string_view chosenName);

    // Whether the folder still stands under its name and holds a regular
    // file of that name (a sweep or the user may have removed either).
    bool holds(std::string_view chosenName) const;

    // Marks the folder as handed over, or renews the mark: from now on it
    // outlives this object. Call it before a server starts, so that a crash
    // before recordServer still leaves the grace time to the server.
    formats::Status handOver();
    // Adds a server's process id to the record; the folder is kept while it runs.
    formats::Status recordServer(pid_t server);
    bool handedOver() const { return handedOver_; }

    // Removes the folder now, handed over or not.
    void remove();

    // Removes every folder under root named with kPrefix that belongs to
    // this user and is no longer needed: a handed-over folder when none of
    // its servers runs and `grace` has passed since its last record, any
    // other when the process of its name has ended. Links are never
    // followed. Returns the number of folders removed.
    static std::size_t removeStaleFolders(const std::string& root = defaultRoot(),
                                          std::chrono::seconds grace = kHandOverGrace);

    // Where the folders go: $XDG_RUNTIME_DIR and $TMPDIR as this process has them.
    static std::string defaultRoot();
    // runtimeDir when it is an absolute path to a folder of this user that
    // nobody else may enter (the per-user runtime folder), else temporaryDir
    // when it is absolute, else /tmp. Either may be null (unset).
    static std::string chooseRoot(const char* runtimeDir, const char* temporaryDir);

private:
    PrivateFolder(std::string root, std::string name, int rootFd, int folderFd);
    void close();

    std::string root_;
    std::string name_;
    std::string path_;
    int rootFd_ = -1;
    int folderFd_ = -1;
    bool handedOver_ = false;
};

}  // namespace fg::platform::qt
