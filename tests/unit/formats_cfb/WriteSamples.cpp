// Writes compound files in the layouts of the program's documents, for the
// independent reader's check: listening.cfb, wishes.cfb, sound.cfb and
// tree.cfb (40 streams) in the folder given.
#include "tests/unit/formats_cfb/SampleDocuments.h"

#include <fstream>
#include <iostream>

using namespace fg::formats::cfb;

namespace {

// Prints the writer's error and returns false when the contents are refused; otherwise it reports
// whether the output stream stayed good after writing.
bool write(const std::string& path, const CompoundFileContents& contents) {
    auto bytes = writeCompoundFile(contents);
    if (!bytes.ok()) {
        std::cerr << path << ": " << bytes.error().describe() << "\n";
        return false;
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    return out.good();
}

}  // namespace

// Exits with 2 on wrong usage, 1 if any file fails, else 0; the && chain stops at the first
// failure.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: formats_cfb_write_samples FOLDER\n";
        return 2;
    }
    std::string folder = argv[1];
    std::vector<samples::NamedSize> many;
    // Names are "Stream " plus a letter and a digit, 0 or 1, for i / 26. Stream i has i * 300
    // bytes, from 0 to 11,700, on both sides of 4096.
    for (int i = 0; i < 40; ++i) many.push_back({u"Stream " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) +
                                                     static_cast<char16_t>(u'0' + i / 26), static_cast<std::size_t>(i * 300)});
    auto tree = samples::makeSample(samples::kSoundRecClsid, FileTime{}, many, {});
    bool ok = write(folder + "/listening.cfb", samples::presentation(false)->contents) &&
              write(folder + "/wishes.cfb", samples::presentation(true)->contents) &&
              write(folder + "/sound.cfb", samples::soundDocument()->contents) && write(folder + "/tree.cfb", tree->contents);
    return ok ? 0 : 1;
}
