// fg_fuzz_seeds FUZZ_DIR: writes the seed inputs that the program's own
// writers make into the corpus folders below FUZZ_DIR (tests/fuzz): bitmaps
// and icons, metafiles with and without placeable header, version records,
// and a presentation with sounds, transitions and a notes page.
// The pictures are small patterns in the standard palette, so every input is
// the same on every run.

#include "app/ProgramInfo.h"
#include "formats/image/Bmp.h"
#include "formats/image/Dib.h"
#include "formats/image/Ico.h"
#include "formats/image/WindowsPalette.h"
#include "formats/resource/VersionInfo.h"
#include "formats/wmf/CachedPictures.h"
#include "formats/wmf/MetafileWriter.h"
#include "formats/wmf/PlaceableHeader.h"
#include "tests/unit/formats_ppt/SampleDocuments.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace fg::formats;
namespace fs = std::filesystem;

// A pattern of the palette's first `colours` colours; a transparent corner
// when `withHole` (for icons).
Image pattern(int width, int height, std::size_t colours, bool withHole = false) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The palette index runs diagonally as x / 2 + y, wrapped by the colour count: with 16
            // colours, x = 3, y = 1 gives index 2; with 2 colours it gives 0.
            image.at(x, y) = kWindowsPalette16[static_cast<std::size_t>(x / 2 + y) % colours];
            // Clears the top byte of the top-left quarter's pixels to make the transparent corner;
            // in a 32 by 32 icon that is x and y below 8.
            if (withHole && x < width / 4 && y < height / 4) image.at(x, y) &= 0x00FFFFFFu;
        }
    return image;
}

// Writes seed files below the root and remembers any failure without stopping, so every seed is
// still tried and main can report failure at the end.
class Corpus {
public:
    explicit Corpus(fs::path root) : root_(std::move(root)) {}

    // Creates the folder as needed and truncates an existing file, so a rerun replaces the old
    // seeds.
    void write(const std::string& folder, const std::string& name, Bytes bytes) {
        const fs::path dir = root_ / folder;
        fs::create_directories(dir);
        std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) failed_ = true;
    }
    // Takes a writer's result: on error it prints the seed's name and the error, marks the run
    // failed and writes nothing.
    template <typename T, typename E>
    void write(const std::string& folder, const std::string& name, const Result<T, E>& made) {
        if (!made.ok()) {
            std::fprintf(stderr, "fg_fuzz_seeds: %s: %s\n", name.c_str(), made.error().describe().c_str());
            failed_ = true;
            return;
        }
        write(folder, name, Bytes(*made));
    }
    bool failed() const { return failed_; }

private:
    fs::path root_;
    bool failed_ = false;
};

void writeImages(Corpus& corpus) {
    const std::string folder = "formats_image/corpus";
    const Image small = pattern(7, 5, 16);
    // The 1-bit DIB gets a two-colour pattern with the palette's first two colours, so every index
    // fits one bit; the 24-bit one takes no palette.
    corpus.write(folder, "dib-1bit.dib", writeDib(pattern(9, 3, 2), 1, std::span(kWindowsPalette16).first(2)));
    corpus.write(folder, "dib-4bit.dib", writeDib(small, 4, kWindowsPalette16));
    corpus.write(folder, "dib-8bit.dib", writeDib(small, 8, kWindowsPalette16));
    corpus.write(folder, "dib-24bit.dib", writeDib(small, 24));
    corpus.write(folder, "picture.bmp", writeBmp(small));
    corpus.write(folder, "two-images.ico", writeIco({pattern(32, 32, 16, true), pattern(16, 16, 16, true)}));
}

// Every record the writer makes, in the states the player distinguishes.
Made<ByteVector> everyRecordMetafile() {
    using namespace fg::formats::wmf;
    // If this DIB fails to build, the two bitmap records are left out and the metafile is still
    // written.
    auto dib = writeDib(pattern(4, 4, 16), 4, kWindowsPalette16);
    MetafileWriter w;
    // The window spans -10,-10 to 190,90, the same bounds that writeMetafiles later gives this
    // metafile's placeable header.
    w.setMapMode(MM_ANISOTROPIC).setWindowOrg(-10, -10).setWindowExt(200, 100);
    const std::uint16_t pen = w.createPenIndirect(PS_INSIDEFRAME, 3, 0x000000FF);
    const std::uint16_t brush = w.createBrushIndirect(BS_SOLID, 0x00C0C0C0);
    LogFont font;
    font.height = -12;
    font.weight = 700;
    font.italic = 1;
    font.charSet = RUSSIAN_CHARSET;
    font.faceName = "Tahoma";
    // Each create call returns the object's slot, which the select and delete calls below then
    // name.
    const std::uint16_t fontSlot = w.createFontIndirect(font);
    w.selectObject(pen).selectObject(brush).selectObject(fontSlot);
    w.rectangle({0, 0, 50, 40});
    w.setTextColor(0x00008000).setBkColor(0x00FFFF00).setBkMode(OPAQUE).setTextAlign(TA_BASELINE | TA_RIGHT);
    w.textOut(20, 30, "\xcf\xf0\xe8\xe2\xe5\xf2");  // "Привет"
    // With TA_UPDATECP, the extTextOut at 0,0 draws from the current position set by moveTo(5,60).
    w.moveTo(5, 60).setTextAlign(TA_UPDATECP);
    // One advance per character of "abc".
    const std::int16_t dx[] = {5, 6, 7};
    w.extTextOut(0, 0, ETO_OPAQUE | ETO_CLIPPED, Rect16{0, 50, 80, 70}, "abc", dx);
    w.deleteObject(pen);
    // Created after the pen's deletion, so this pen meets a freed slot.
    w.createPenIndirect(PS_NULL, 0, 0);
    if (dib.ok()) {
        w.dibStretchBlt(SRCCOPY, {0, 0, 4, 4}, {100, 0, 40, 40}, *dib);
        w.stretchDib(SRCINVERT, {1, 1, 2, 2}, {150, 0, 20, 20}, *dib);
    }
    w.escape(MFCOMMENT, asBytes("comment"));
    return std::move(w).finish();
}

void writeMetafiles(Corpus& corpus) {
    using namespace fg::formats::wmf;
    auto iconAndLabel = buildIconAndLabelMetafile(pattern(32, 32, 16, true), u"Презентация", "C:\\icon.ico");
    auto stretched = buildStretchedBitmapMetafile(pattern(6, 4, 16), 2540);
    auto everyRecord = everyRecordMetafile();

    const std::string metafiles = "formats_wmf/corpus/metafile";
    corpus.write(metafiles, "icon-and-label.wmf", iconAndLabel);
    corpus.write(metafiles, "stretched-bitmap.wmf", stretched);
    corpus.write(metafiles, "every-record.wmf", everyRecord);

    const std::string pictures = "formats_wmf/corpus/picture";
    // Wrapped only when the metafile was built; a failure was already reported by the raw write
    // above.
    if (iconAndLabel.ok())
        corpus.write(pictures, "icon-and-label.wmf", writePlaceableMetafile({0, 0, 96, 75, 96}, *iconAndLabel));
    if (stretched.ok())
        corpus.write(pictures, "stretched-bitmap.wmf", writePlaceableMetafile({0, 0, 2540, 2540, 2540}, *stretched));
    if (everyRecord.ok())
        corpus.write(pictures, "every-record.wmf", writePlaceableMetafile({-10, -10, 190, 90, 1440}, *everyRecord));
}

void writeVersionRecords(Corpus& corpus) {
    const std::string folder = "formats_resource/corpus";
    corpus.write(folder, "program.bin", fg::app::versionRecord());
    VersionInfo other;
    other.fixed.fileVersionMS = 0x00020003;
    other.fixed.fileFlags = 1;
    other.stringTable = u"041904E3";
    other.strings = {{u"Comments", u""}, {u"FileDescription", u"Приветствие"}};
    other.translations = {0x04E30419, 0x04B00409};
    corpus.write(folder, "two-translations.bin", writeVersionInfo(other));
}

// A presentation with sounds, transitions and a notes page, its streams
// framed as the presentation reader's fuzz target takes them: the lengths of
// `Current User`, `Pictures` and the document summary, those streams, then
// `PowerPoint Document`.
Result<ByteVector> framedPresentation() {
    fg::formats::ppt::model::Presentation document = fg::tests::ppt::seasonalFeatures();
    // Short sounds keep the seed small for the fuzzer's mutations.
    for (auto& sound : document.sounds) sound.wave = fg::tests::ppt::waveFile(24);
    // A writer error returns early and reaches the corpus as a reported failure.
    FG_TRY(const fg::formats::ppt::PresentationStreams streams, fg::formats::ppt::PresentationWriter::write(document));
    ByteWriter out;
    // The same framing that the presentation reader's fuzz target splits apart: three u32 lengths,
    // the three streams, then the document stream to the end.
    out.u32(static_cast<std::uint32_t>(streams.currentUser.size()))
        .u32(static_cast<std::uint32_t>(streams.pictures.size()))
        .u32(static_cast<std::uint32_t>(streams.documentSummaryInformation.size()));
    out.bytes(streams.currentUser).bytes(streams.pictures).bytes(streams.documentSummaryInformation);
    out.bytes(streams.powerPointDocument);
    return std::move(out).finish();
}

}  // namespace

// Exits 2 on bad usage, 1 if any seed failed, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fg_fuzz_seeds FUZZ_DIR\n");
        return 2;
    }
    Corpus corpus(argv[1]);
    writeImages(corpus);
    writeMetafiles(corpus);
    writeVersionRecords(corpus);
    corpus.write("ppt_reader/corpus", "writer-sounds-notes-transitions.bin", framedPresentation());
    return corpus.failed() ? 1 : 0;
}
