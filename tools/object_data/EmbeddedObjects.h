#pragma once
// Builds the stored objects of the screens: the greeting screen's two
// presentation containers and the wrong-code screen's sound object, each a
// compound file laid out as the screens expect behind its own header.

#include "formats/cfb/FileTime.h"
#include "formats/core/ByteWriter.h"
#include "formats/image/Image.h"
#include "formats/ppt/model/Presentation.h"

#include <string>

namespace fg::tools {

struct PresentationObject {
    formats::ppt::model::Presentation document;
    formats::Image icon32;                 // the start screen's icon, for the cached picture
    std::string iconPath;                  // named in the cached picture's comment
    formats::cfb::FileTime objectSaved;    // the server's last save of the object
    formats::cfb::FileTime objectWritten;  // the container's last write; the root's modification time
};

// The object data of an OLE container: the 24-byte header and the compound file.
formats::Result<formats::ByteVector> buildPresentationObject(const PresentationObject& object);

struct SoundObject {
    formats::Bytes wave;              // the recording, a complete WAVE file
    formats::Image picture32;         // the loudspeaker, stretched over the control
    formats::cfb::FileTime modified;  // the root's modification time
};

// The stored state of the insertable sound object: tag, length, document.
formats::Result<formats::ByteVector> buildSoundObject(const SoundObject& object);

}  // namespace fg::tools
