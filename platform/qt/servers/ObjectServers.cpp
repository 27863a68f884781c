/*
 * Starts the external programs that show or play embedded objects, handing each one a copy of the
 * object's document as a file. activate checks the verb, resolves candidate programs on the search
 * path and takes one of two paths. A detached server gets a per-object folder that is handed over
 * and kept after the server starts. Child servers share one private folder: each activation writes
 * a numbered copy, and a new activation stops the child already playing for that class. A failed
 * start falls through to the next candidate, and a child that exits with an error passes the same
 * file on from its exit callback.
 */
#include "platform/qt/servers/ObjectServers.h"

#include "platform/qt/servers/ExecutableSearch.h"
#include "platform/qt/servers/ProcessState.h"

#include <filesystem>

namespace fg::platform::qt {

using formats::Error;
using formats::Result;
using formats::Status;

namespace {

std::string howItEnded(const ChildExit& exit) {
    return exit.exited ? "ended with status " + std::to_string(exit.status) : std::string("was ended by a signal");
}

}  // namespace

ObjectServers::ObjectServers(Settings settings) : settings_(std::move(settings)) {
    // The temporary root is swept at construction as well as in releaseAll, both times with the
    // hand-over grace.
    PrivateFolder::removeStaleFolders(settings_.temporaryRoot, settings_.handOverGrace);
}

ObjectServers::~ObjectServers() {
    releaseAll();
}

std::string ObjectServers::searchPath() const {
    // A search path in the settings takes precedence; otherwise the process's PATH is read again
    // on each call.
    return settings_.searchPath ? *settings_.searchPath : currentSearchPath();
}

ServerEnvironment ObjectServers::environment(const ServerClass& serverClass) const {
    // Looked for at each start: a configuration that is not installed
    // leaves the server the system's fonts. fontconfig takes a relative
    // name as one in the system's configuration folder: the name is made whole.
    if (!serverClass.usesScreenFonts || settings_.serverFonts.empty()) return {};
    std::error_code error;
    const std::filesystem::path file = std::filesystem::absolute(settings_.serverFonts, error);
    // A filesystem error, or a path that is not a regular file, leaves the environment empty
    // instead of failing the start.
    if (error || !std::filesystem::is_regular_file(file, error)) return {};
    return {{"FONTCONFIG_FILE", file.string()}};
}

ObjectServers::Invocation ObjectServers::invocation(const ServerClass& serverClass, const ResolvedServer& server,
                                                    int verb, const std::string& path) const {
    const auto index = static_cast<std::size_t>(verb);
    const std::vector<std::string>& helpers = server.program->verbHelpers;
    // A helper is used only when the verb has a non-empty helper name and a helper folder is set.
    // It is looked for in that folder alone and receives the server's executable and the file as
    // its two arguments.
    if (index < helpers.size() && !helpers[index].empty() && !settings_.helperFolder.empty()) {
        if (auto helper = findExecutable(helpers[index], settings_.helperFolder)) {
            return {*helper, {server.executable, path}, environment(serverClass)};
        }
    }
    // Otherwise the verb's own argument list is copied and the file path is appended last; at()
    // throws std::out_of_range if the program lists fewer verbs than the index.
    std::vector<std::string> arguments = server.program->verbArguments.at(index);
    arguments.push_back(path);
    return {server.executable, std::move(arguments), environment(serverClass)};
}

Result<const ServerClass*> ObjectServers::serverFor(std::string_view objectClass) const {
    const ServerClass* serverClass = settings_.registry.find(objectClass);
    if (!serverClass) return Error{unknownClassMessage(objectClass)};
    return serverClass;
}

Status ObjectServers::activate(const ServerClass& serverClass, ObjectKey object, int verb, formats::Bytes document) {
    // The verb must index the class's verb list; a negative or too-large value is refused before
    // any program is looked for.
    if (verb < 0 || static_cast<std::size_t>(verb) >= serverClass.verbs.size()) {
        return Error{unknownVerbMessage(serverClass.objectClass, verb)};
    }
    std::vector<ResolvedServer> servers = ServerRegistry::resolve(serverClass, searchPath());
    if (servers.empty()) return Error{noServerMessage(serverClass.texts)};
    if (serverClass.lifetime == ServerLifetime::Detached) {
        return startDetached(serverClass, object, verb, servers, document);
    }

    // Activating a playing object plays it again from the start.
    if (auto playing = playing_.find(serverClass.objectClass); playing != playing_.end()) {
        launcher_.stop(playing->second.pid);
    }
    std::string fileName;
    // Each child activation gets a freshly numbered copy, so a stopped child's exit callback,
    // which removes its own file, cannot delete the new one.
    auto written = writeCopy(serverClass, document, fileName);
    if (!written) return Error{fileNotWrittenMessage(serverClass.texts, written.error().what)};
    return startChild(serverClass, verb, servers, 0, fileName, *written);
}

Status ObjectServers::startDetached(const ServerClass& serverClass, ObjectKey object, int verb,
                                    const std::vector<ResolvedServer>& servers, formats::Bytes document) {
    // One copy is reused per object across activations. When the same verb's server was started
    // less than the start time ago and still runs, nothing new is started.
    const Clock::time_point now = Clock::now();
    if (auto found = handed_.find(object); found != handed_.end()) {
        // The server asked for a moment ago shows the object when it is up.
        auto start = found->second.starts.find(verb);
        if (start != found->second.starts.end() && now - start->second.at < settings_.serverStartTime &&
            processRuns(start->second.server)) {
            return formats::success();
        }
    }
    auto copy = handedCopy(serverClass, object, document);
    if (!copy) return Error{fileNotWrittenMessage(serverClass.texts, copy.error().what)};
    HandedCopy& handed = **copy;

    std::optional<Error> firstFailure;
    for (const ResolvedServer& server : servers) {
        const Invocation run = invocation(serverClass, server, verb, handed.path);
        // The first program that launches ends the loop; later programs are tried only after an
        // earlier launch fails.
        auto started = ServerLauncher::launchDetached(run.executable, run.arguments, run.environment);
        if (started) {
            // Without the record the folder is still kept for the grace time.
            (void)handed.folder.recordServer(*started);
            // The start time is kept per verb so that a repeated activation can be recognised
            // above.
            handed.starts[verb] = {now, *started};
            return formats::success();
        }
        if (!firstFailure) {
            firstFailure = Error{serverNotStartedMessage(serverClass.texts, run.executable, started.error().what)};
        }
    }
    // A copy that no server ever got is not kept.
    if (handed.starts.empty()) {
        handed.folder.remove();
        handed_.erase(object);
    }
    // firstFailure is set at this point: activate only calls here with at least one server, and
    // every launch failed.
    return *firstFailure;
}

Result<ObjectServers::HandedCopy*> ObjectServers::handedCopy(const ServerClass& serverClass, ObjectKey object,
                                                             formats::Bytes document) {
    // An object keeps its folder and file while the file is still there, and each reuse hands the
    // folder over again.
    if (auto found = handed_.find(object); found != handed_.end()) {
        HandedCopy& handed = found->second;
        if (handed.folder.holds(handed.fileName)) {
            FG_CHECK(handed.folder.handOver());
            return &handed;
        }
        // Removed by a sweep or by hand since: the next copy starts afresh.
        handed_.erase(found);
    }
    FG_TRY(PrivateFolder folder, PrivateFolder::create(settings_.temporaryRoot));
    FG_CHECK(folder.handOver());
    // The handed copy carries no number, because each object's folder holds its one file.
    const std::string fileName = serverClass.fileStem + serverClass.fileSuffix;
    auto path = folder.writeFile(fileName, document);
    if (!path) {
        // A folder whose file could not be written is removed so that it is not left behind.
        folder.remove();
        return path.error();
    }
    // try_emplace always inserts here, because any earlier entry for the object was erased above.
    auto [added, inserted] = handed_.try_emplace(object, HandedCopy{std::move(folder), fileName, *path, {}});
    return &added->second;
}

Result<std::string> ObjectServers::writeCopy(const ServerClass& serverClass, formats::Bytes document,
                                             std::string& fileName) {
    // The shared folder is created on first use and kept until releaseAll.
    if (!folder_) {
        auto created = PrivateFolder::create(settings_.temporaryRoot);
        if (!created) return created.error();
        folder_.emplace(std::move(created).value());
    }
    // The counter keeps names unique: with stem "clip", suffix ".wav" and the counter at 2 before
    // the call, the copy is "clip-3.wav".
    fileName = serverClass.fileStem + "-" + std::to_string(++copies_) + serverClass.fileSuffix;
    return folder_->writeFile(fileName, document);
}

Status ObjectServers::startChild(const ServerClass& serverClass, int verb, std::vector<ResolvedServer> servers,
                                 std::size_t first, const std::string& fileName, const std::string& path) {
    std::optional<Error> firstFailure;
    for (std::size_t i = first; i < servers.size(); ++i) {
        const ResolvedServer& server = servers[i];
        // When the child fails by itself (a player with no sound system to
        // talk to), the next program of the class gets the same file.
        auto onExit = [this, &serverClass, verb, servers, i, fileName, path](const ChildExit& exit) {
            // Only the entry for this file is dropped; a newer activation of the class may already
            // have replaced it with another file name.
            if (auto playing = playing_.find(serverClass.objectClass);
                playing != playing_.end() && playing->second.fileName == fileName) {
                playing_.erase(playing);
            }
            // A child stopped on purpose, or one that exited with status 0, has not failed; a
            // signal or a non-zero status counts as failure.
            const bool failed = !exit.stopped && !(exit.exited && exit.status == 0);
            // folder_ is empty after releaseAll, and then there is no retry, no report and no file
            // removal.
            if (failed && folder_) {
                if (i + 1 < servers.size()) {
                    Status next = startChild(serverClass, verb, servers, i + 1, fileName, path);
                    if (!next && settings_.reportLater) settings_.reportLater(next.error().what);
                    // A retry keeps the file; it is removed only once the last child in the chain
                    // ends.
                    return;
                }
                if (settings_.reportLater) {
                    settings_.reportLater(serverFailedMessage(serverClass.texts, servers[i].executable, howItEnded(exit)));
                }
            }
            if (folder_) folder_->removeFile(fileName);
        };
        const Invocation run = invocation(serverClass, server, verb, path);
        auto started = launcher_.launchChild(run.executable, run.arguments, std::move(onExit), run.environment);
        if (started) {
            // The record lets a later activation stop this child and lets the exit callback
            // recognise its own entry.
            playing_[serverClass.objectClass] = {*started, fileName};
            return formats::success();
        }
        if (!firstFailure) {
            firstFailure = Error{serverNotStartedMessage(serverClass.texts, run.executable, started.error().what)};
        }
    }
    // When no program started, no exit callback will ever run, so the copy is removed here.
    if (folder_) folder_->removeFile(fileName);
    return *firstFailure;
}

void ObjectServers::releaseAll() {
    // Children are stopped first, then the records and both kinds of folder are dropped, and the
    // temporary root is swept once more.
    launcher_.stopAll();
    playing_.clear();
    folder_.reset();
    handed_.clear();
    PrivateFolder::removeStaleFolders(settings_.temporaryRoot, settings_.handOverGrace);
}

}  // namespace fg::platform::qt
