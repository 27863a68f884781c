// Restore time of the two presentation objects at the sizes of the stored
// documents (1.7 and 2.8 MB): it should not grow with the document's large
// streams, which restore never copies. Then each screen's own description
// read with its objects restored, as its load does: the greeting screen's
// with its two presentations against the wrong-code screen's with its sound.
#include "formats/ole/ObjectDataHeader.h"
#include "formats/ole/EmbeddedObject.h"
#include "screens/common/DescriptionReader.h"
#include "platform/qt/HostedObject.h"
#include "screens/greeting/GreetingScreen.h"
#include "screens/wrong_code/WrongCodeScreen.h"
#include "tests/unit/formats_cfb/SampleDocuments.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace fg::formats;

namespace {

// The presentation's compound file with real \1Ole, \1CompObj and
// \2OlePres000 streams and filler for the server's streams.
ByteVector presentationObjectData(bool upper) {
    auto sample = cfb::samples::presentation(upper);
    ByteVector ole = ole::OleStream{}.write();
    ole::CompObjStream c;
    c.clsid = sample->contents.rootClsid;
    c.userType = u"Presentation";
    c.clipboardFormat = ole::ClipboardFormat::named("MSPresentation");
    c.progId = "PowerPoint.Show.8";
    ByteVector compObj = c.write().value();
    ByteVector picture(upper ? 3762 : 3770, std::byte{1});
    ole::OlePresentationStream p;
    p.aspect = ole::DVASPECT_ICON;
    p.data = picture;
    ByteVector pres = p.write();
    std::get<cfb::StreamItem>(sample->contents.entries[0]).data = ole;
    std::get<cfb::StreamItem>(sample->contents.entries[1]).data = compObj;
    std::get<cfb::StreamItem>(sample->contents.entries[3]).data = pres;
    ByteVector file = cfb::writeCompoundFile(sample->contents).value();
    ByteWriter writer;
    if (!ole::writeContainerObjectData(writer, ole::ContainerObjectData{{}, file}).ok()) std::abort();
    return std::move(writer).finish();
}

void restore(benchmark::State& state) {
    ByteVector stored = presentationObjectData(state.range(0) != 0);
    for (auto _ : state) {
        ByteReader reader(stored);
        auto data = ole::readContainerObjectData(reader);
        auto object = ole::restoreEmbeddedObject(data->compoundFile);
        if (!object.ok()) state.SkipWithError(object.error().what.c_str());
        benchmark::DoNotOptimize(object);
    }
    state.counters["bytes"] = static_cast<double>(stored.size());
}

void loadDescription(benchmark::State& state, const fg::screens::ScreenClass& screenClass) {
    const auto stored = screenClass.description;
    for (auto _ : state) {
        auto screen = fg::screens::readDescription(stored);
        for (const auto& control : screen->controls) {
            if (control.objectData.empty()) continue;
            auto object = fg::platform::qt::HostedObject::restore(control.kind, control.objectData);
            if (!object.ok()) state.SkipWithError(object.error().what.c_str());
            benchmark::DoNotOptimize(object);
        }
    }
    state.counters["bytes"] = static_cast<double>(stored.size());
}

}  // namespace

BENCHMARK(restore)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(loadDescription, greeting, fg::greeting::greetingScreen())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(loadDescription, wrongCode, fg::wrong_code::wrongCodeScreen())->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
