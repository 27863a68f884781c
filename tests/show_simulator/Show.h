#pragma once
// Plays a written presentation the way a presentation server shows it, for
// tests: the document is read back through the presentation reader only,
// and played by these rules:
//  1. One slide at a time; a clip that starts with its slide starts when the
//     slide comes up and stops when it is left.
//  2. Advance is the next slide of the slide list: from a shown slide the
//     next shown one (hidden ones skipped), from a hidden slide the very
//     next one. Advancing past the last slide ends the show.
//  3. A slide with automatic advance moves on by rule 2 once its time has
//     passed; a key, or a click where no shape takes it, advances at once.
//  4. A click runs the action of the topmost shape under it that has one.
//     A shape without an action takes the click (and so the slide
//     advances) when it is filled, hit-tested although unfilled, or a
//     picture; an unfilled shape that is not hit-tested lets it through.
//     Actions: a slide named by identifier (the `_PID_HLINKS` location
//     "id,number,title" first, the number only when no slide has the id),
//     the first, next, previous or last slide, a web page (the show stays),
//     the shape's clip (the show stays).
// Positions are master units: 5,760 x 4,320 on a slide of the on-screen
// show size. Slides are numbered from 1 in the slide list's order.

#include "formats/ppt/reader/PresentationReader.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace fg::testing {

namespace pptreader = formats::ppt::reader;

// A document the show cannot play, or a test step that makes no sense on
// the slide shown (no such text, the show has ended).
class ShowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What one event on a slide leads to.
struct ShowStep {
    enum class Kind { GoTo, Advance, End, OpenAddress, PlayClip };
    Kind kind = Kind::Advance;
    std::size_t slide = 0;     // GoTo: index from 0
    std::u16string text;       // OpenAddress: the address; PlayClip: the path
    bool loop = false;         // PlayClip
};

class Show {
public:
    static constexpr std::int32_t kWidth = 5760;
    static constexpr std::int32_t kHeight = 4320;

    // Reads the compound file; throws ShowError with the reader's error.
    explicit Show(formats::Bytes compoundFile);
    // Object data of a container: its 24-byte header, then the compound file.
    static Show fromObjectData(formats::Bytes objectData);

    const pptreader::Presentation& presentation() const { return file_.presentation(); }
    std::size_t slideCount() const { return presentation().slides.size(); }
    const pptreader::Slide& slide(std::size_t number) const;

    // The slide on screen, from 1; 0 once the show has ended.
    std::size_t current() const { return ended_ ? 0 : current_ + 1; }
    bool ended() const { return ended_; }
    // Milliseconds since the current slide came up.
    std::uint32_t elapsed() const { return elapsed_; }

    void click(std::int32_t x, std::int32_t y);
    // Clicks the middle of the topmost shape whose text holds `text` (a shape
    // whose whole text is `text` comes first); fails when there is none or
    // a shape above it takes the click there.
    void clickShapeWithText(std::u16string_view text);
    // Clicks the middle of a shape of that type (action buttons: 189 blank,
    // 190 home, 193 forward, 194 back, 197 return); `which` counts the
    // shapes of the type from the back, from 0. Fails as above.
    void clickShapeOfType(std::uint16_t shapeType, std::size_t which = 0);
    void advanceKey();
    void wait(std::uint32_t milliseconds);
    // Brings up slide `number` as a link to it would.
    void goTo(std::size_t number);

    // The path of the clip playing, if any.
    std::optional<std::u16string> playingClip() const;
    bool playingClipLoops() const { return playing_ && playing_->loop; }
    // Clips started since the show began, by their slides or by clicks.
    std::size_t clipStarts() const { return clipStarts_; }
    // Web addresses opened, in order.
    const std::vector<std::u16string>& openedAddresses() const { return opened_; }

    // Where events on slide `number` lead, as slide numbers (0: the show
    // ends): a click at any point of a grid over the slide, the advance key,
    // and the automatic advance when the slide has it.
    std::vector<std::size_t> clickDestinations(std::size_t number) const;
    std::size_t keyDestination(std::size_t number) const;
    std::optional<std::size_t> timingDestination(std::size_t number) const;

    // The slides that clicks and timings reach from slide `number`, itself
    // included, in slide order.
    std::vector<std::size_t> reachableFrom(std::size_t number) const;

    // What a click at a point of slide `number` does, without doing it.
    ShowStep stepAt(std::size_t number, std::int32_t x, std::int32_t y) const;

private:
    explicit Show(pptreader::PresentationFile file);

    const pptreader::Slide& currentSlide() const;
    void clickMiddleOf(std::size_t shape, const std::string& description);
    std::optional<std::size_t> nextByRule(std::size_t index) const;
    std::optional<std::size_t> destination(std::size_t index, const ShowStep& step) const;
    // The shape that takes a click at the point, or -1 when none does.
    int shapeTakingClick(const pptreader::Slide& slide, std::int32_t x, std::int32_t y) const;
    ShowStep stepOf(std::size_t index, const pptreader::Shape& shape) const;
    ShowStep linkStep(std::size_t index, const pptreader::Shape& shape) const;
    void apply(const ShowStep& step);
    void enter(std::size_t index);
    void advance();
    void end();

    pptreader::PresentationFile file_;
    std::size_t current_ = 0;
    bool ended_ = false;
    std::uint32_t elapsed_ = 0;
    struct Clip {
        std::u16string path;
        bool loop = false;
    };
    std::optional<Clip> playing_;
    std::size_t clipStarts_ = 0;
    std::vector<std::u16string> opened_;
    std::unordered_map<std::uint32_t, std::size_t> slideIndex_;      // slide id to index
    std::unordered_map<std::uint32_t, std::size_t> hyperlinkIndex_;  // hyperlink id to record position
};

}  // namespace fg::testing
