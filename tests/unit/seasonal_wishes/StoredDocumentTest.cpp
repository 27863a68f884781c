// The seasonal wishes as the greeting screen's object stores them, read back
// through the presentation reader alone: the two embedded sounds with the
// formats of their files, the notes pages of the photo slides, and every
// slide's transition, advance and sound.

#include "formats/ppt/reader/PresentationReader.h"
#include "tests/support/GreetingObject.h"
#include "tests/support/RiffWave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace fg::testing {
namespace {

namespace pptreader = formats::ppt::reader;
using Info = formats::ppt::SlideShowSlideInfoAtom;

// Slide numbers count from 1; the photos run from 16 to 28 inclusive, thirteen slides.
constexpr std::size_t kFirstPhoto = 16;
constexpr std::size_t kLastPhoto = 28;

const pptreader::Presentation& stored() {
    // The file is opened once, on first use; if opening throws, the static stays uninitialized and
    // the next call tries again, so each test that needs it fails on its own.
    static const pptreader::PresentationFile file = [] {
        auto opened = pptreader::PresentationFile::open(greetingObjectFile("seasonal-wishes.obj"));
        if (!opened.ok()) throw std::runtime_error(opened.error().describe());
        return std::move(opened).value();
    }();
    // The returned reference lives as long as the static file.
    return file.presentation();
}

// Each row gives a sound's id and its wave header values; bitsPerSample is present only for the
// PCM sound, and its presence picks the data-size check instead of the fact-chunk check.
TEST(SeasonalWishesStored, TwoEmbeddedSoundsTheSongAndTheApplause) {
    struct Expected {
        std::uint32_t number;
        std::optional<std::u16string> name;  // the song's is the builder's choice
        std::uint16_t formatTag;
        std::uint32_t samplesPerSecond;
        std::uint32_t bytesPerSecond;
        std::optional<std::uint16_t> bitsPerSample;  // PCM only
        std::uint32_t samples;
    };
    // The first row is the song and the second the applause.
    const Expected sounds[] = {
        {2, std::nullopt, 0x0055, 11025, 2500, std::nullopt, 2601051},
        {5, u"applause.wav", 0x0001, 8000, 8000, 8, 28015},
    };
    const pptreader::Presentation& doc = stored();
    ASSERT_EQ(doc.sounds.size(), std::size(sounds));
    for (const Expected& expected : sounds) {
        SCOPED_TRACE("sound " + std::to_string(expected.number));
        // Sounds are matched by soundId, not by position, so the reader's order does not matter.
        const auto found = std::find_if(doc.sounds.begin(), doc.sounds.end(), [&](const pptreader::EmbeddedSound& s) {
            return s.soundId == expected.number;
        });
        ASSERT_NE(found, doc.sounds.end());
        // The song's name is only required to be non-empty, since the builder chooses it.
        if (expected.name) {
            EXPECT_EQ(found->name, *expected.name);
        }
        EXPECT_FALSE(found->name.empty());
        EXPECT_EQ(found->extension, u".WAV");
        // The embedded bytes must parse as a RIFF wave, and both sounds are mono.
        auto header = readRiffWave(found->data);
        ASSERT_TRUE(header.ok()) << header.error().describe();
        EXPECT_EQ(header->formatTag, expected.formatTag);
        EXPECT_EQ(header->channels, 1);
        EXPECT_EQ(header->samplesPerSecond, expected.samplesPerSecond);
        EXPECT_EQ(header->bytesPerSecond, expected.bytesPerSecond);
        if (expected.bitsPerSample) {
            // For the applause, 28015 samples of 8 bits give 28015 data bytes.
            EXPECT_EQ(header->bitsPerSample, *expected.bitsPerSample);
            // Mono: a sample's bytes for each sample.
            EXPECT_EQ(header->data.size(), std::size_t{expected.samples} * *expected.bitsPerSample / 8);
        } else {
            // Compressed audio counts its samples in a fact chunk.
            EXPECT_EQ(header->factSamples, expected.samples);
        }
    }
}

TEST(SeasonalWishesStored, ThirteenNotesPagesForThePhotoSlides) {
    const pptreader::Presentation& doc = stored();
    // 28 - 16 + 1 = 13 notes pages, one for each photo slide and none for any other, checked by
    // looking up each slide's notes by its slideId.
    EXPECT_EQ(doc.notesPages.size(), kLastPhoto - kFirstPhoto + 1);
    std::vector<std::size_t> withNotes, expected;
    for (std::size_t i = 0; i < doc.slides.size(); ++i)
        if (doc.notesPageOf(doc.slides[i].slideId())) withNotes.push_back(i + 1);
    for (std::size_t number = kFirstPhoto; number <= kLastPhoto; ++number) expected.push_back(number);
    EXPECT_EQ(withNotes, expected);
}

// Each slide's transition and how the show leaves it by itself; slide 16's
// transition starts the song, once, and no photo slide stops it.
TEST(SeasonalWishesStored, EverySlidesTransitionAdvanceAndSound) {
    // Every slide is expected to have either a box-out or a random transition.
    enum class Effect { BoxOut, Random };
    struct Expected {
        bool shown;
        Effect effect;
        std::uint8_t speed;
        unsigned leavesAfter;  // seconds; 0: not by itself
    };
    // Every slide changes slowly except slide 16, which changes at medium speed.
    constexpr std::uint8_t kSlow = Info::kSpeedSlow, kMedium = Info::kSpeedMedium;
    const Expected slides[] = {
        {true, Effect::BoxOut, kSlow, 1},    // 1 title
        {true, Effect::BoxOut, kSlow, 0},    // 2 menu
        {false, Effect::BoxOut, kSlow, 0},   // 3 introduction
        {false, Effect::BoxOut, kSlow, 11},  // 4 to 15 the wishes
        {false, Effect::BoxOut, kSlow, 21},
        {false, Effect::BoxOut, kSlow, 19},
        {false, Effect::BoxOut, kSlow, 17},
        {false, Effect::BoxOut, kSlow, 27},
        {false, Effect::BoxOut, kSlow, 27},
        {false, Effect::BoxOut, kSlow, 13},
        {false, Effect::BoxOut, kSlow, 21},
        {false, Effect::BoxOut, kSlow, 19},
        {false, Effect::BoxOut, kSlow, 29},
        {false, Effect::BoxOut, kSlow, 21},
        {false, Effect::BoxOut, kSlow, 13},
        {false, Effect::Random, kMedium, 7},  // 16 to 28 the photos
        {false, Effect::Random, kSlow, 17},
        {false, Effect::Random, kSlow, 15},
        {false, Effect::Random, kSlow, 13},
        {false, Effect::Random, kSlow, 20},
        {false, Effect::Random, kSlow, 18},
        {false, Effect::Random, kSlow, 12},
        {false, Effect::Random, kSlow, 18},
        {false, Effect::Random, kSlow, 16},
        {false, Effect::Random, kSlow, 19},
        {false, Effect::Random, kSlow, 17},
        {false, Effect::Random, kSlow, 12},
        {false, Effect::Random, kSlow, 0},
        {true, Effect::BoxOut, kSlow, 0},   // 29 end
        {false, Effect::BoxOut, kSlow, 0},  // 30 sound-folder advert
    };
    const pptreader::Presentation& doc = stored();
    // ASSERT stops the test when the counts differ, so the rows are never read past their end.
    ASSERT_EQ(doc.slides.size(), std::size(slides));
    for (std::size_t i = 0; i < doc.slides.size(); ++i) {
        const std::size_t number = i + 1;
        SCOPED_TRACE("slide " + std::to_string(number));
        const pptreader::Slide& slide = doc.slides[i];
        const Expected& expected = slides[i];
        // Only slides 1, 2 and 29 are shown.
        EXPECT_EQ(slide.hidden(), !expected.shown);
        if (expected.effect == Effect::BoxOut) {
            EXPECT_EQ(slide.show.effectType, Info::kEffectBox);
            EXPECT_EQ(slide.show.effectDirection, 0) << "out, not in";
        } else {
            EXPECT_EQ(slide.show.effectType, Info::kEffectRandom);
        }
        EXPECT_EQ(slide.show.speed, expected.speed);
        // A leavesAfter of 0 means the slide waits for a click; otherwise its slideTime is checked
        // in milliseconds, so 11 seconds on slide 4 must be 11000.
        EXPECT_EQ(slide.autoAdvance(), expected.leavesAfter != 0);
        if (expected.leavesAfter != 0) {
            EXPECT_EQ(slide.show.slideTime, static_cast<std::int32_t>(expected.leavesAfter * 1000));
        }

        // Only slide 16's transition has a sound, the song with id 2, and its loop flag must be
        // clear so the song plays once; every other slide neither names a sound nor plays one.
        const pptreader::EmbeddedSound* sound = doc.transitionSound(slide);
        if (number == kFirstPhoto) {
            ASSERT_NE(sound, nullptr);
            EXPECT_EQ(sound->soundId, 2u) << "the song";
            EXPECT_EQ(slide.show.flags & Info::fLoopSound, 0) << "played once";
        } else {
            EXPECT_EQ(sound, nullptr);
            EXPECT_FALSE(slide.playsSound());
        }
        // The stop-sound flag is clear on all thirteen photo slides, so the song started on slide
        // 16 carries on across them.
        if (number >= kFirstPhoto && number <= kLastPhoto) {
            EXPECT_EQ(slide.show.flags & Info::fStopSound, 0);
        }
    }
}

}  // namespace
}  // namespace fg::testing
