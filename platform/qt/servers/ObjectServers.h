#pragma once
// What the hosts of embedded objects call: activate an object's verb by
// handing its document to the server registered for its class, list the
// verbs for the verb menu, and release everything when the program ends.
//
// Each activation writes a fresh copy of the document, as stored, into the
// program's private folder and starts the server on it; nothing is ever read
// back. A player (a child server) is restarted by a second activation of
// its class and stopped at release; a presentation server runs detached.

#include "formats/core/ByteReader.h"
#include "formats/core/Result.h"
#include "platform/qt/servers/PrivateFolder.h"
#include "platform/qt/servers/ServerLauncher.h"
#include "platform/qt/servers/ServerRegistry.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fg::platform::qt {

struct ObjectServersSettings {
    ServerRegistry registry = ServerRegistry::standard();
    std::string temporaryRoot = PrivateFolder::defaultRoot();
    // The search path for servers; unset: the process's PATH at each activation.
    std::optional<std::string> searchPath;
    // Receives the message when a child server fails after it started,
    // after every other program of its class has been tried too.
    std::function<void(const std::string& message)> reportLater;
};

class ObjectServers {
public:
    using Settings = ObjectServersSettings;

    // Removes the folders that crashed runs left under the temporary root.
    explicit ObjectServers(Settings settings = {});
    ObjectServers(const ObjectServers&) = delete;
    ObjectServers& operator=(const ObjectServers&) = delete;
    ~ObjectServers();  // releaseAll()

    // Runs verb `verb` (0: the primary verb) of an object of `objectClass`
    // whose document is `document`. On failure the error's `what` is a
    // message for the user; nothing has been started then.
    formats::Status activate(std::string_view objectClass, int verb, formats::Bytes document);

    // The verb menu of the class: empty when no server is registered.
    std::vector<std::string> verbs(std::string_view objectClass) const;

    // Stops every player and removes the private folder with the copies.
    void releaseAll();

    // The private folder, once an activation has made it; empty before.
    std::string folderPath() const { return folder_ ? folder_->path() : std::string(); }
    std::size_t runningChildren() const { return launcher_.runningCount(); }

private:
    struct Playing {
        qint64 pid = 0;
        std::string fileName;
    };

    std::string searchPath() const;
    formats::Result<std::string> writeCopy(const ServerClass& serverClass, formats::Bytes document,
                                           std::string& fileName);
    formats::Status startChild(const ServerClass& serverClass, int verb, std::vector<ResolvedServer> servers,
                               std::size_t first, const std::string& fileName, const std::string& path);

    Settings settings_;
    std::optional<PrivateFolder> folder_;
    ServerLauncher launcher_;
    std::map<std::string, Playing> playing_;  // by class name
    unsigned copies_ = 0;
};

}  // namespace fg::platform::qt
