/*
 * Packs two kinds of stored objects as compound files. buildPresentationObject writes the
 * presentation's streams and draws an icon-and-label metafile as the cached picture. It then adds
 * Ole and CompObj streams and wraps the file in a container header carrying the saved and written
 * times. buildSoundObject checks the WAVE data, stores it in a native stream beside CompObj and a
 * stretched loudspeaker picture, and wraps that file in the insertable-object state. Every
 * fallible step goes through FG_TRY, so the first error is returned.
 */
#include "tools/object_data/EmbeddedObjects.h"

#include "formats/cfb/CompoundFileWriter.h"
#include "formats/ole/CompObjStream.h"
#include "formats/ole/InsertableObjectState.h"
#include "formats/ole/ObjectDataHeader.h"
#include "formats/ole/OleNativeStream.h"
#include "formats/ole/OlePresentationStream.h"
#include "formats/ole/OleStream.h"
#include "formats/ppt/PresentationWriter.h"
#include "formats/wave/WaveReader.h"
#include "formats/wmf/CachedPictures.h"

namespace fg::tools {

using namespace formats;

namespace {

// The sound file's root entry carries kSoundRootClass, while its CompObj stream names
// kSoundObjectClass; the two differ only in their first field.
constexpr cfb::ClassId kSoundRootClass =
    cfb::ClassId::fromFields(0x00020C01, 0, 0, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46});
constexpr cfb::ClassId kSoundObjectClass =
    cfb::ClassId::fromFields(0x0003000D, 0, 0, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46});

// The cached icon picture: 2,540 x 1,984 HIMETRIC, the size of the 96 x 75
// unit icon-and-label metafile at 96 dots per inch.
constexpr std::uint32_t kIconPictureWidth = 2540;
// Worked numbers: 2,540 HIMETRIC is one inch. So 75 units at 96 per inch give 75 / 96 x 2,540 =
// 1,984.4, kept as 1,984, and 32 pixels give 846.7, kept as 846.
constexpr std::uint32_t kIconPictureHeight = 1984;
// The loudspeaker: 846 HIMETRIC square, 32 pixels at 96 dots per inch.
constexpr std::uint32_t kSoundPictureExtent = 846;

// Serializes a CompObj stream naming the class, user type, clipboard format and program
// identifier. Unlike the picture stream, writing it can fail.
Result<ByteVector> compObj(cfb::ClassId classId, std::u16string userType, ole::ClipboardFormat format,
                          std::string progId) {
    ole::CompObjStream stream;
    stream.clsid = classId;
    stream.userType = std::move(userType);
    stream.clipboardFormat = std::move(format);
    stream.progId = std::move(progId);
    return stream.write();
}

// Serializes the cached picture stream: its aspect and advise flags, its extent in HIMETRIC, and
// the metafile bytes.
ByteVector presentationStream(std::uint32_t aspect, std::uint32_t advf, std::uint32_t width, std::uint32_t height,
                              Bytes metafile) {
    ole::OlePresentationStream stream;
    stream.aspect = aspect;
    stream.advf = advf;
    stream.width = width;
    stream.height = height;
    stream.data = metafile;
    return stream.write();
}

}  // namespace

// Every fallible step (writing the presentation, drawing the icon, building CompObj) runs before
// the compound file is assembled, so an error leaves nothing half built.
Result<ByteVector> buildPresentationObject(const PresentationObject& object) {
    FG_TRY(ppt::PresentationStreams presentation, ppt::writePresentation(object.document));
    FG_TRY(ByteVector iconPicture, wmf::buildIconAndLabelMetafile(object.icon32, u"Презентация", object.iconPath));
    const ByteVector oleStream = ole::OleStream{}.write();
    FG_TRY(ByteVector compObjStream, compObj(ppt::CLSID_PowerPointShow8, u"Презентация Microsoft PowerPoint",
                                             ole::ClipboardFormat::named("MSPresentation"), "PowerPoint.Show.8"));
    // The presentation object shows as an icon, hence the icon aspect, ADVF_NODATA and the
    // icon-and-label extent.
    const ByteVector pictureStream =
        presentationStream(ole::DVASPECT_ICON, ole::ADVF_NODATA, kIconPictureWidth, kIconPictureHeight, iconPicture);

    // The directory order of the stored presentations: the host's streams
    // among the server's, the two before the picture store, the cached
    // picture after it.
    cfb::CompoundFileContents spec =
        ppt::presentationFileContents(presentation, ppt::DocumentClass::Show, object.objectWritten);
    // Insert order matters: the picture goes in at index 1 first, and the front insert then shifts
    // it. From [e0, e1, ...] the result is [Ole, CompObj, e0, picture, e1, ...]. Doing the front
    // insert first would put the picture between Ole and CompObj.
    spec.entries.insert(spec.entries.begin() + 1,
                        cfb::StreamItem{std::u16string(ole::OlePresentationStream::kStreamName), pictureStream});
    spec.entries.insert(spec.entries.begin(),
                        {cfb::StreamItem{std::u16string(ole::OleStream::kStreamName), oleStream},
                         cfb::StreamItem{std::u16string(ole::CompObjStream::kStreamName), compObjStream}});
    FG_TRY(ByteVector compoundFile, cfb::writeCompoundFile(spec));

    // The header pairs the server's save time with the container's write time, which is also the
    // root's modification time passed above. wireSize sizes the writer before writing.
    ole::ContainerObjectData data{{object.objectSaved, object.objectWritten}, compoundFile};
    ByteWriter out(data.wireSize());
    FG_CHECK(ole::writeContainerObjectData(out, data));
    return std::move(out).finish();
}

Result<ByteVector> buildSoundObject(const SoundObject& object) {
    FG_TRY(WaveFile wave, readWave(object.wave));
    (void)wave;  // only a valid PCM recording is stored
    // The native stream is built from the complete WAVE file bytes as passed in, not from the
    // parsed `wave`.
    const ByteVector oleStream = ole::OleStream{}.write();
    const ByteVector nativeStream = ole::OleNativeStream{object.wave}.write();
    // The sound object's CompObj names no clipboard format.
    FG_TRY(ByteVector compObjStream,
           compObj(kSoundObjectClass, u"Звукозапись", ole::ClipboardFormat::none(), "SoundRec"));
    // Unlike the icon, the loudspeaker is the object's content: a bitmap stretched over an
    // 846-unit square and cached with ADVF_PRIMEFIRST.
    FG_TRY(ByteVector picture, wmf::buildStretchedBitmapMetafile(object.picture32, kSoundPictureExtent));
    const ByteVector pictureStream = presentationStream(ole::DVASPECT_CONTENT, ole::ADVF_PRIMEFIRST,
                                                        kSoundPictureExtent, kSoundPictureExtent, picture);

    // Built by hand rather than through presentationFileContents. The root class and time are set
    // here, and the entries follow the listed order, ending with a free entry.
    cfb::CompoundFileContents spec;
    spec.rootClsid = kSoundRootClass;
    spec.rootModifiedTime = object.modified;
    spec.entries = {
        cfb::StreamItem{std::u16string(ole::OleStream::kStreamName), oleStream},
        cfb::StreamItem{std::u16string(ole::OleNativeStream::kStreamName), nativeStream},
        cfb::StreamItem{std::u16string(ole::CompObjStream::kStreamName), compObjStream},
        cfb::StreamItem{std::u16string(ole::OlePresentationStream::kStreamName), pictureStream},
        // A stream removed before the object was stored leaves its name in a free entry.
        cfb::FreeItem{std::u16string(ole::OleStream::kStreamName)},
    };
    FG_TRY(ByteVector document, cfb::writeCompoundFile(spec));

    // The finished compound file becomes the state's document, and the writer is sized from
    // wireSize before writing.
    ole::InsertableObjectState state{document};
    ByteWriter out(state.wireSize());
    FG_CHECK(ole::writeInsertableObjectState(out, state));
    return std::move(out).finish();
}

}  // namespace fg::tools
