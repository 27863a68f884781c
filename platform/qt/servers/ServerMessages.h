#pragma once
// Every text the user reads about the outside servers: what each kind of
// server is called, what to install, and the messages built from them.

#include <string>
#include <string_view>

namespace fg::platform::qt {

// The words for one kind of server, used inside the messages below.
struct ServerTexts {
    std::string document;     // what is handed over: "presentation"
    std::string done;         // what the server does with it: "shown"
    std::string server;       // what opens it: "presentation program"
    std::string installHint;  // what to install, with the Debian package
    std::string purpose;      // what the server is for: "open the presentations"
};

ServerTexts presentationServerTexts();
ServerTexts soundServerTexts();

std::string unknownClassMessage(std::string_view objectClass);
std::string unknownVerbMessage(std::string_view objectClass, int verb);
std::string noServerMessage(const ServerTexts& texts);
std::string fileNotWrittenMessage(const ServerTexts& texts, std::string_view reason);
std::string serverNotStartedMessage(const ServerTexts& texts, std::string_view executable, std::string_view reason);
std::string serverFailedMessage(const ServerTexts& texts, std::string_view executable, std::string_view how);

}  // namespace fg::platform::qt
