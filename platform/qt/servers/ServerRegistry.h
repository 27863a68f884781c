#pragma once
// The servers registered for the classes of embedded objects: for each class
// the programs that can serve it, in order of preference, and the verbs they
// offer. The document always goes last on the command line.

#include "platform/qt/servers/ServerMessages.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fg::platform::qt {

// A program that can serve a class: its name on the search path and, for
// each verb of the class, the arguments that come before the document.
struct ServerProgram {
    std::string name;
    std::vector<std::vector<std::string>> verbArguments;
    // By verb, the name of a helper shipped with this program that starts
    // the server for the verb in its stead: it gets the server's path and
    // the document, and the verb's arguments are used only when the helper
    // is not installed. Empty or missing: the server is started directly.
    std::vector<std::string> verbHelpers = {};
};

enum class ServerLifetime {
    Detached,  // runs on its own, may outlive the program (a slide show)
    Child,     // the program's child, stopped when the object is released (a player)
};

struct ServerClass {
    std::string objectClass;
    std::vector<std::string> verbs;       // the verb menu; verb 0 is the primary verb
    std::vector<ServerProgram> programs;  // in order of preference
    ServerLifetime lifetime = ServerLifetime::Detached;
    std::string fileStem;                 // the program's own name for the handed-over file
    std::string fileSuffix;               // with its dot: the server tells formats by it
    // The server draws the document's texts: it is started with the fonts
    // the screens are drawn in (ObjectServersSettings::serverFonts).
    bool usesScreenFonts = false;
    ServerTexts texts;
};

// A program of a class, found on the search path.
struct ResolvedServer {
    std::string executable;  // absolute
    const ServerProgram* program = nullptr;
};

class ServerRegistry {
public:
    explicit ServerRegistry(std::vector<ServerClass> classes);

    // The classes this program's embedded objects need.
    static ServerRegistry standard();

    // Class names compare without regard to ASCII case, as class names do.
    const ServerClass* find(std::string_view objectClass) const;

    // Every program of the class found on the search path, in order of preference.
    static std::vector<ResolvedServer> resolve(const ServerClass& serverClass, std::string_view searchPath);

private:
    std::vector<ServerClass> classes_;
};

}  // namespace fg::platform::qt
