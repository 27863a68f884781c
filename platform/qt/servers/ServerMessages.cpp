/*
 * Builds the sentences the user reads about outside servers by splicing the words of a ServerTexts
 * into fixed wording. The two texts functions give the words for the presentation and sound
 * servers, and the message functions place those fields in set positions. For example,
 * noServerMessage(presentationServerTexts()) gives "No presentation program was found. Install
 * LibreOffice Impress (Debian package libreoffice-impress) to open the presentations."
 */
#include "platform/qt/servers/ServerMessages.h"

namespace fg::platform::qt {

ServerTexts presentationServerTexts() {
    // The braces fill the fields in declaration order (document, done, server, installHint,
    // purpose), so reordering the struct's fields would change every message.
    return {"presentation", "shown", "presentation program", "LibreOffice Impress (Debian package libreoffice-impress)",
            "open the presentations"};
}

ServerTexts soundServerTexts() {
    return {"recording", "played", "sound player",
            "a sound player: PipeWire, PulseAudio or ALSA utilities (Debian package pipewire-bin, "
            "pulseaudio-utils or alsa-utils)",
            "hear the recording"};
}

std::string unknownClassMessage(std::string_view objectClass) {
    return "No program is registered to open objects of the class \"" + std::string(objectClass) + "\".";
}

// The verb is printed in decimal: verb 3 reads "command number 3".
std::string unknownVerbMessage(std::string_view objectClass, int verb) {
    return "Objects of the class \"" + std::string(objectClass) + "\" have no command number " +
           std::to_string(verb) + ".";
}

std::string noServerMessage(const ServerTexts& texts) {
    return "No " + texts.server + " was found. Install " + texts.installHint + " to " + texts.purpose + ".";
}

std::string fileNotWrittenMessage(const ServerTexts& texts, std::string_view reason) {
    return "The " + texts.document + " could not be handed to the " + texts.server +
           ": its temporary file could not be written (" + std::string(reason) + ").";
}

std::string serverNotStartedMessage(const ServerTexts& texts, std::string_view executable, std::string_view reason) {
    return "The " + texts.server + " " + std::string(executable) + " could not be started (" +
           std::string(reason) + "). Reinstall " + texts.installHint + " to " + texts.purpose + ".";
}

// `how` goes between the executable and the final full stop, so it must complete the sentence by
// itself.
std::string serverFailedMessage(const ServerTexts& texts, std::string_view executable, std::string_view how) {
    return "The " + texts.document + " could not be " + texts.done + ": the " + texts.server + " " + std::string(executable) +
           " " + std::string(how) + ".";
}

}  // namespace fg::platform::qt
