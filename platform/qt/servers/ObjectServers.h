#pragma once
// What the hosts of embedded objects call: look up the server registered for
// an object's class, activate a verb by handing the object's document to
// that server, and release everything when the program ends.
//
// A detached server (a presentation program) gets the object's copy in a
// folder of its own that outlives the program while the server may still
// read it (PrivateFolder::handOver). An object has one copy per run, written
// as stored at its first activation and handed to every later one (with
// whatever the server changed in it); an activation while the object's
// server for the same verb is still starting is not repeated.
//
// A player (a child server) gets a fresh copy in the program's own private
// folder; activating its class again restarts it, and release stops it and
// removes the folder.

#include "formats/core/ByteReader.h"
#include "formats/core/Result.h"
#include "platform/qt/servers/PrivateFolder.h"
#include "platform/qt/servers/ServerLauncher.h"
#include "platform/qt/servers/ServerRegistry.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fg::platform::qt {

// Names an embedded object for the run; activations of the same object share
// its copy. Any address that stays with the object will do.
using ObjectKey = const void*;

struct ObjectServersSettings {
    ServerRegistry registry = ServerRegistry::standard();
    std::string temporaryRoot = PrivateFolder::defaultRoot();
    // The search path for servers; unset: the process's PATH at each activation.
    std::optional<std::string> searchPath;
    // The folder of the helpers shipped with the program (see
    // ServerProgram::verbHelpers); empty: every server is started directly.
    std::string helperFolder;
    // A fontconfig configuration that adds the faces the screens are drawn
    // in to the system's; the servers of classes that use them get it in
    // FONTCONFIG_FILE. Empty, or no such file: they see the system's fonts.
    std::string serverFonts;
    // Receives the message when a child server fails after it started,
    // after every other program of its class has been tried too.
    std::function<void(const std::string& message)> reportLater;
    // How long a detached server counts as starting: the time a presentation
    // takes to come up, which the greeting screen asks the user to wait.
    std::chrono::milliseconds serverStartTime = std::chrono::seconds(20);
    // See PrivateFolder::kHandOverGrace.
    std::chrono::seconds handOverGrace = PrivateFolder::kHandOverGrace;
};

class ObjectServers {
public:
    using Settings = ObjectServersSettings;

    // Removes the folders that earlier runs left and no longer need.
    explicit ObjectServers(Settings settings = {});
    ObjectServers(const ObjectServers&) = delete;
    ObjectServers& operator=(const ObjectServers&) = delete;
    ~ObjectServers();  // releaseAll()

    // The class registered for `objectClass` (its verb menu among it), or a
    // message for the user when there is none.
    formats::Result<const ServerClass*> serverFor(std::string_view objectClass) const;

    // Runs verb `verb` (0: the primary verb) of `object`, of the class
    // `serverClass` that serverFor gave, whose document is `document`. On
    // failure the error's `what` is a message for the user; nothing has
    // been started then.
    formats::Status activate(const ServerClass& serverClass, ObjectKey object, int verb, formats::Bytes document);

    // Stops every player and removes the private folder with their copies;
    // lets the copies of detached servers go, and removes those (of this run
    // or an earlier one) that no server needs any more.
    void releaseAll();

    // The private folder of the players' copies, once made; empty before.
    std::string folderPath() const { return folder_ ? folder_->path() : std::string(); }
    std::size_t runningChildren() const { return launcher_.runningCount(); }

private:
    using Clock = std::chrono::steady_clock;

    struct Playing {
        qint64 pid = 0;
        std::string fileName;
    };
    // The latest start of a detached server for one verb of an object.
    struct Start {
        Clock::time_point at;
        pid_t server = 0;
    };
    // An object's copy for detached servers, in a handed-over folder of its own.
    struct HandedCopy {
        PrivateFolder folder;
        std::string fileName;
        std::string path;
        std::map<int, Start> starts;  // by verb
    };

    // The program, arguments and environment that run a verb of a server on a file.
    struct Invocation {
        std::string executable;
        std::vector<std::string> arguments;
        ServerEnvironment environment;
    };

    std::string searchPath() const;
    Invocation invocation(const ServerClass& serverClass, const ResolvedServer& server, int verb,
                          const std::string& path) const;
    ServerEnvironment environment(const ServerClass& serverClass) const;
    formats::Status startDetached(const ServerClass& serverClass, ObjectKey object, int verb,
                                  const std::vector<ResolvedServer>& servers, formats::Bytes document);
    // The object's copy, still in place, or a new one.
    formats::Result<HandedCopy*> handedCopy(const ServerClass& serverClass, ObjectKey object, formats::Bytes document);
    formats::Result<std::string> writeCopy(const ServerClass& serverClass, formats::Bytes document,
                                           std::string& fileName);
    formats::Status startChild(const ServerClass& serverClass, int verb, std::vector<ResolvedServer> servers,
                               std::size_t first, const std::string& fileName, const std::string& path);

    Settings settings_;
    std::optional<PrivateFolder> folder_;
    ServerLauncher launcher_;
    std::map<std::string, Playing> playing_;  // by class name
    std::map<ObjectKey, HandedCopy> handed_;
    unsigned copies_ = 0;
};

}  // namespace fg::platform::qt
