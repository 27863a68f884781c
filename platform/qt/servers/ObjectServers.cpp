#include "platform/qt/servers/ObjectServers.h"

#include "platform/qt/servers/ExecutableSearch.h"

namespace fg::platform::qt {

using formats::Error;
using formats::Result;
using formats::Status;

namespace {

std::vector<std::string> commandLine(const ResolvedServer& server, int verb, const std::string& path) {
    std::vector<std::string> arguments = server.program->verbArguments.at(static_cast<std::size_t>(verb));
    arguments.push_back(path);
    return arguments;
}

std::string howItEnded(const ChildExit& exit) {
    return exit.exited ? "ended with status " + std::to_string(exit.status) : std::string("was ended by a signal");
}

}  // namespace

ObjectServers::ObjectServers(Settings settings) : settings_(std::move(settings)) {
    PrivateFolder::removeStaleFolders(settings_.temporaryRoot);
}

ObjectServers::~ObjectServers() {
    releaseAll();
}

std::string ObjectServers::searchPath() const {
    return settings_.searchPath ? *settings_.searchPath : currentSearchPath();
}

std::vector<std::string> ObjectServers::verbs(std::string_view objectClass) const {
    const ServerClass* serverClass = settings_.registry.find(objectClass);
    return serverClass ? serverClass->verbs : std::vector<std::string>();
}

Status ObjectServers::activate(std::string_view objectClass, int verb, formats::Bytes document) {
    const ServerClass* serverClass = settings_.registry.find(objectClass);
    if (!serverClass) return Error{unknownClassMessage(objectClass)};
    if (verb < 0 || static_cast<std::size_t>(verb) >= serverClass->verbs.size()) {
        return Error{unknownVerbMessage(objectClass, verb)};
    }
    std::vector<ResolvedServer> servers = ServerRegistry::resolve(*serverClass, searchPath());
    if (servers.empty()) return Error{noServerMessage(serverClass->texts)};

    if (serverClass->lifetime == ServerLifetime::Child) {
        // Activating a playing object plays it again from the start.
        if (auto playing = playing_.find(serverClass->objectClass); playing != playing_.end()) {
            launcher_.stop(playing->second.pid);
        }
    }
    std::string fileName;
    auto written = writeCopy(*serverClass, document, fileName);
    if (!written) return Error{fileNotWrittenMessage(serverClass->texts, written.error().what)};
    const std::string& path = *written;

    if (serverClass->lifetime == ServerLifetime::Child) return startChild(*serverClass, verb, servers, 0, fileName, path);

    std::optional<Error> firstFailure;
    for (const ResolvedServer& server : servers) {
        Status started = ServerLauncher::launchDetached(server.executable, commandLine(server, verb, path));
        if (started) return formats::success();
        if (!firstFailure) {
            firstFailure = Error{serverNotStartedMessage(serverClass->texts, server.executable, started.error().what)};
        }
    }
    folder_->removeFile(fileName);
    return *firstFailure;
}

Result<std::string> ObjectServers::writeCopy(const ServerClass& serverClass, formats::Bytes document,
                                             std::string& fileName) {
    if (!folder_) {
        auto created = PrivateFolder::create(settings_.temporaryRoot);
        if (!created) return created.error();
        folder_.emplace(std::move(created).value());
    }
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
            if (auto playing = playing_.find(serverClass.objectClass);
                playing != playing_.end() && playing->second.fileName == fileName) {
                playing_.erase(playing);
            }
            const bool failed = !exit.stopped && !(exit.exited && exit.status == 0);
            if (failed && folder_) {
                if (i + 1 < servers.size()) {
                    Status next = startChild(serverClass, verb, servers, i + 1, fileName, path);
                    if (!next && settings_.reportLater) settings_.reportLater(next.error().what);
                    return;
                }
                if (settings_.reportLater) {
                    settings_.reportLater(serverFailedMessage(serverClass.texts, servers[i].executable, howItEnded(exit)));
                }
            }
            if (folder_) folder_->removeFile(fileName);
        };
        auto started = launcher_.launchChild(server.executable, commandLine(server, verb, path), std::move(onExit));
        if (started) {
            playing_[serverClass.objectClass] = {*started, fileName};
            return formats::success();
        }
        if (!firstFailure) {
            firstFailure = Error{serverNotStartedMessage(serverClass.texts, server.executable, started.error().what)};
        }
    }
    if (folder_) folder_->removeFile(fileName);
    return *firstFailure;
}

void ObjectServers::releaseAll() {
    launcher_.stopAll();
    playing_.clear();
    folder_.reset();
}

}  // namespace fg::platform::qt
