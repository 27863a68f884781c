/*
 * Plays a read presentation without drawing it: clicks, key presses and elapsed time move a
 * current slide index, start clips and collect opened addresses. A click goes from a point in
 * master units to the topmost shape that takes it, then through stepOf or linkStep to a ShowStep,
 * which apply carries out through enter, advance or end. destination gives where the same step
 * leads without changing any state. Public calls take slide numbers from 1 while the state keeps
 * indices from 0, and destinations report 0 for the end of the show. The const queries sample
 * clicks on a grid and walk click and timing destinations breadth first; anything that cannot be
 * played raises ShowError.
 */
#include "tests/show_simulator/Show.h"

#include "formats/core/Cp1251.h"
#include "formats/ole/ObjectDataHeader.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <set>

namespace fg::testing {
namespace {

using formats::ppt::ClientAnchor;
using formats::ppt::InteractiveInfoAtom;
using pptreader::Shape;

// Jumps the writer does not use, as the format numbers them.
constexpr std::uint8_t kJumpPreviousSlide = 2;
constexpr std::uint8_t kJumpLastSlide = 4;
constexpr std::uint8_t kJumpEndShow = 6;

// Clicks sampled on a grid of cells 120 master units wide: finer than any
// button of the documents played.
constexpr std::int32_t kGridStep = 120;

// Converts text for the ShowError messages, which are narrow strings.
std::string utf8(std::u16string_view text) { return formats::utf16ToUtf8(text); }

// A reader failure becomes a ShowError that carries the reader's own description.
pptreader::PresentationFile openFile(formats::Bytes compoundFile) {
    auto file = pptreader::PresentationFile::open(compoundFile);
    if (!file.ok()) throw ShowError("the presentation cannot be read: " + file.error().describe());
    return std::move(file).value();
}

// Half-open box: left and top are inside, right and bottom are not. With left 0 and right 120, x =
// 119 hits and x = 120 misses.
bool contains(const ClientAnchor& box, std::int32_t x, std::int32_t y) {
    return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
}

// A filled, hit-tested or picture shape stops a click from reaching shapes below it even with no
// action of its own; stepAt then treats such a click as a plain advance.
bool takesClickWithoutAction(const Shape& shape) {
    return shape.filled() || shape.hitTestedUnfilled() || shape.pictureIndex().has_value();
}

// A link's location "id,number,title": the target slide's identifier, its
// number when the link was made, and a title.
struct Location {
    long long slideId = 0;
    long long number = 0;
    std::u16string title;
};

// Any unit above 0x7F fails, and from_chars must consume every character. So "-1" gives -1, while
// "12a", an empty string, or one with a leading space or plus gives nullopt.
std::optional<long long> decimal(std::u16string_view digits) {
    std::string ascii;
    for (char16_t c : digits) {
        if (c > 0x7F) return std::nullopt;
        ascii.push_back(static_cast<char>(c));
    }
    long long value = 0;
    auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error != std::errc() || end != ascii.data() + ascii.size()) return std::nullopt;
    return value;
}

// Needs two commas. The title is everything after the second comma, commas included, so
// "-1,-1,NEXT" gives {-1, -1, "NEXT"} and "5,2" gives nullopt.
std::optional<Location> parseLocation(std::u16string_view text) {
    const std::size_t first = text.find(u',');
    const std::size_t second = first == std::u16string_view::npos ? first : text.find(u',', first + 1);
    if (second == std::u16string_view::npos) return std::nullopt;
    auto slideId = decimal(text.substr(0, first));
    auto number = decimal(text.substr(first + 1, second - first - 1));
    if (!slideId || !number) return std::nullopt;
    return Location{*slideId, *number, std::u16string(text.substr(second + 1))};
}

}  // namespace

Show::Show(formats::Bytes compoundFile) : Show(openFile(compoundFile)) {}

// The empty check comes before any indexing. try_emplace keeps the first index for a repeated
// slide or hyperlink identifier. The show always starts on the first slide, even when it is
// hidden.
Show::Show(pptreader::PresentationFile file) : file_(std::move(file)) {
    if (presentation().slides.empty()) throw ShowError("the presentation has no slides");
    const pptreader::Presentation& doc = presentation();
    for (std::size_t i = 0; i < doc.slides.size(); ++i) slideIndex_.try_emplace(doc.slides[i].slideId(), i);
    for (std::size_t i = 0; i < doc.objects.hyperlinks.size(); ++i)
        hyperlinkIndex_.try_emplace(doc.objects.hyperlinks[i].atom.exHyperlinkId, i);
    enter(0);
}

// Reads the container's object data header first, then opens the compound file embedded after it.
Show Show::fromObjectData(formats::Bytes objectData) {
    formats::ByteReader in(objectData);
    auto data = formats::ole::readContainerObjectData(in);
    if (!data.ok()) throw ShowError("no object data: " + data.error().describe());
    return Show(openFile(data->compoundFile));
}

// Takes a number from 1; 0 or anything past the last slide throws, which also makes this the range
// check for the callers that ignore its result.
const pptreader::Slide& Show::slide(std::size_t number) const {
    if (number == 0 || number > slideCount()) throw ShowError("no slide " + std::to_string(number));
    return presentation().slides[number - 1];
}

// Throws once the show has ended; click and advanceKey call it only as this guard.
const pptreader::Slide& Show::currentSlide() const {
    if (ended_) throw ShowError("the show has ended");
    return presentation().slides[current_];
}

// From a hidden slide, the following slide comes next even if it is hidden too; from a shown
// slide, hidden ones are skipped. For slides [A, B hidden, C], both A and B lead to C. nullopt
// means the show ends.
std::optional<std::size_t> Show::nextByRule(std::size_t index) const {
    const auto& slides = presentation().slides;
    if (slides[index].hidden()) {
        if (index + 1 < slides.size()) return index + 1;
        return std::nullopt;
    }
    for (std::size_t next = index + 1; next < slides.size(); ++next)
        if (!slides[next].hidden()) return next;
    return std::nullopt;
}

// Finds the record's position by its identifier, then prefers the summary list's strings at that
// position. A URL link or an empty location opens the address. Otherwise the location names a
// special jump or a slide: "300,4,Title" with no slide of id 300 among five slides goes to index
// 3.
ShowStep Show::linkStep(std::size_t index, const Shape& shape) const {
    const pptreader::Presentation& doc = presentation();
    const std::uint32_t id = shape.click->exHyperlinkIdRef;
    const auto found = hyperlinkIndex_.find(id);
    if (found == hyperlinkIndex_.end())
        throw ShowError("slide " + std::to_string(index + 1) + ": no hyperlink record " + std::to_string(id));
    const std::size_t position = found->second;
    // The document summary's list goes with the records in their order; a
    // record without its entry is followed by its own strings.
    std::u16string address;
    std::u16string location;
    if (position < doc.hyperlinkList.size()) {
        address = doc.hyperlinkList[position].address;
        location = doc.hyperlinkList[position].location;
    } else {
        address = doc.objects.hyperlinks[position].target;
        location = doc.objects.hyperlinks[position].location;
    }
    if (shape.click->hyperlinkType == InteractiveInfoAtom::LT_Url || location.empty())
        return {ShowStep::Kind::OpenAddress, index, address, false};

    const auto parsed = parseLocation(location);
    if (!parsed)
        throw ShowError("slide " + std::to_string(index + 1) + ": link location \"" + utf8(location) + "\" unreadable");
    const auto& [slideId, number, title] = *parsed;
    if (slideId == -1) {
        if (title == u"FIRST") return {ShowStep::Kind::GoTo, 0, {}, false};
        if (title == u"NEXT") return {ShowStep::Kind::Advance, index, {}, false};
        if (title == u"LAST") return {ShowStep::Kind::GoTo, doc.slides.size() - 1, {}, false};
        // PREV on the first slide matches nothing here and falls through to the unknown-location
        // error.
        if (title == u"PREV" && index > 0) return {ShowStep::Kind::GoTo, index - 1, {}, false};
        throw ShowError("slide " + std::to_string(index + 1) + ": link location \"" + utf8(location) + "\" unknown");
    }
    // The sign check keeps negative identifiers other than -1 away from the unsigned cast, so only
    // the number fallback can resolve them.
    if (slideId >= 0)
        if (auto byId = slideIndex_.find(static_cast<std::uint32_t>(slideId)); byId != slideIndex_.end())
            return {ShowStep::Kind::GoTo, byId->second, {}, false};
    // The identifier decides; the number beside it, often stale, names the
    // slide only when no slide has the identifier.
    if (number >= 1 && static_cast<std::size_t>(number) <= doc.slides.size())
        return {ShowStep::Kind::GoTo, static_cast<std::size_t>(number - 1), {}, false};
    throw ShowError("slide " + std::to_string(index + 1) + ": link to slide id " + std::to_string(slideId) +
                    " and number " + std::to_string(number) + ", neither of which exists");
}

// Translates the clicked shape's action into a step at slide index `index`. A previous-slide jump
// on the first slide stays there, and a media action needs the shape's object reference to name a
// known clip, whose path and looping go into the step.
ShowStep Show::stepOf(std::size_t index, const Shape& shape) const {
    const InteractiveInfoAtom& click = *shape.click;
    const std::size_t last = presentation().slides.size() - 1;
    switch (click.action) {
        case InteractiveInfoAtom::II_JumpAction:
            switch (click.jump) {
                case InteractiveInfoAtom::II_NextSlide:
                    return {ShowStep::Kind::Advance, index, {}, false};
                case kJumpPreviousSlide:
                    return {ShowStep::Kind::GoTo, index == 0 ? 0 : index - 1, {}, false};
                case InteractiveInfoAtom::II_FirstSlide:
                    return {ShowStep::Kind::GoTo, 0, {}, false};
                case kJumpLastSlide:
                    return {ShowStep::Kind::GoTo, last, {}, false};
                case kJumpEndShow:
                    return {ShowStep::Kind::End, index, {}, false};
                default:
                    throw ShowError("slide " + std::to_string(index + 1) + ": jump " + std::to_string(click.jump) +
                                    " is not played");
            }
        case InteractiveInfoAtom::II_HyperlinkAction:
            return linkStep(index, shape);
        case InteractiveInfoAtom::II_MediaAction: {
            const pptreader::MediaClip* clip =
                shape.exObjIdRef ? presentation().objects.clip(*shape.exObjIdRef) : nullptr;
            if (!clip) throw ShowError("slide " + std::to_string(index + 1) + ": a media action without its clip");
            return {ShowStep::Kind::PlayClip, index, clip->path, clip->loops()};
        }
        default:
            throw ShowError("slide " + std::to_string(index + 1) + ": action " + std::to_string(click.action) +
                            " is not played");
    }
}

// Walks from the last shape, drawn on top, down to the first. It skips shapes with no anchor and
// returns the first one that has an action or takes clicks anyway, or -1.
int Show::shapeTakingClick(const pptreader::Slide& slide, std::int32_t x, std::int32_t y) const {
    for (std::size_t i = slide.shapes.size(); i-- > 0;) {
        const Shape& shape = slide.shapes[i];
        if (!shape.anchor || !contains(*shape.anchor, x, y)) continue;
        if (shape.hasAction() || takesClickWithoutAction(shape)) return static_cast<int>(i);
    }
    return -1;
}

// A click that lands on nothing, or on a shape with no action, advances like a key press.
ShowStep Show::stepAt(std::size_t number, std::int32_t x, std::int32_t y) const {
    const pptreader::Slide& target = slide(number);
    const int taker = shapeTakingClick(target, x, y);
    if (taker < 0 || !target.shapes[static_cast<std::size_t>(taker)].hasAction())
        return {ShowStep::Kind::Advance, number - 1, {}, false};
    return stepOf(number - 1, target.shapes[static_cast<std::size_t>(taker)]);
}

// Mirrors apply without changing state: opening an address or playing a clip keeps the slide,
// advancing follows nextByRule, and ending gives nullopt.
std::optional<std::size_t> Show::destination(std::size_t index, const ShowStep& step) const {
    switch (step.kind) {
        case ShowStep::Kind::GoTo:
            return step.slide;
        case ShowStep::Kind::Advance:
            return nextByRule(index);
        case ShowStep::Kind::End:
            return std::nullopt;
        case ShowStep::Kind::OpenAddress:
        case ShowStep::Kind::PlayClip:
            return index;
    }
    return std::nullopt;
}

void Show::apply(const ShowStep& step) {
    switch (step.kind) {
        case ShowStep::Kind::GoTo:
            enter(step.slide);
            return;
        case ShowStep::Kind::Advance:
            advance();
            return;
        case ShowStep::Kind::End:
            end();
            return;
        case ShowStep::Kind::OpenAddress:
            opened_.push_back(step.text);
            return;
        case ShowStep::Kind::PlayClip:
            // Starting a clip replaces any clip already playing; the counter records every start.
            playing_ = Clip{step.text, step.loop};
            ++clipStarts_;
            return;
    }
}

// Entering, even the same slide again, resets the end flag and the timer and stops the clip. Every
// shape that starts its clip with the slide counts a start, and the last one found stays playing.
void Show::enter(std::size_t index) {
    current_ = index;
    ended_ = false;
    elapsed_ = 0;
    playing_.reset();
    for (const Shape& shape : presentation().slides[index].shapes) {
        if (!shape.startsClipWithSlide()) continue;
        if (const pptreader::MediaClip* clip = presentation().objects.clip(*shape.exObjIdRef)) {
            playing_ = Clip{clip->path, clip->loops()};
            ++clipStarts_;
        }
    }
}

void Show::advance() {
    if (auto next = nextByRule(current_))
        enter(*next);
    else
        end();
}

void Show::end() {
    ended_ = true;
    playing_.reset();
}

// current_ + 1 turns the index into the slide number that stepAt expects.
void Show::click(std::int32_t x, std::int32_t y) {
    currentSlide();
    apply(stepAt(current_ + 1, x, y));
}

// Scans from the top shape down. An exact text match wins at once; otherwise the topmost shape
// whose text merely contains `text` is clicked.
void Show::clickShapeWithText(std::u16string_view text) {
    const pptreader::Slide& shown = currentSlide();
    int chosen = -1;
    for (std::size_t i = shown.shapes.size(); i-- > 0;) {
        const Shape& shape = shown.shapes[i];
        if (!shape.anchor || shape.text.find(text) == std::u16string::npos) continue;
        if (shape.text == text) {
            chosen = static_cast<int>(i);
            break;
        }
        if (chosen < 0) chosen = static_cast<int>(i);
    }
    if (chosen < 0)
        throw ShowError("slide " + std::to_string(current()) + " has no shape with the text \"" + utf8(text) + "\"");
    clickMiddleOf(static_cast<std::size_t>(chosen), "the shape with \"" + utf8(text) + "\"");
}

// `which` counts from 0 among anchored shapes of that type, in drawing order; the error reports
// how many there are.
void Show::clickShapeOfType(std::uint16_t shapeType, std::size_t which) {
    const pptreader::Slide& shown = currentSlide();
    std::size_t seen = 0;
    for (std::size_t i = 0; i < shown.shapes.size(); ++i)
        if (shown.shapes[i].anchor && shown.shapes[i].fsp.shapeType == shapeType && seen++ == which) {
            clickMiddleOf(i, "shape " + std::to_string(which) + " of type " + std::to_string(shapeType));
            return;
        }
    throw ShowError("slide " + std::to_string(current()) + " has " + std::to_string(seen) + " shapes of type " +
                    std::to_string(shapeType));
}

// Clicks the integer middle of the shape's box: left 100 and right 301 give x = 200. It throws
// when a shape drawn above takes the click there; a lower taker, or none, still lets the click go
// ahead.
void Show::clickMiddleOf(std::size_t shape, const std::string& description) {
    const pptreader::Slide& shown = currentSlide();
    const ClientAnchor& box = *shown.shapes[shape].anchor;
    const std::int32_t x = box.left + (box.right - box.left) / 2;
    const std::int32_t y = box.top + (box.bottom - box.top) / 2;
    if (shapeTakingClick(shown, x, y) > static_cast<int>(shape))
        throw ShowError("slide " + std::to_string(current()) + ": " + description + " is covered in its middle");
    click(x, y);
}

void Show::advanceKey() {
    currentSlide();
    advance();
}

// Spends the time across auto-advancing slides. Each slide is due after its slide time minus what
// has already elapsed, with negative times counted as 0. With slide time 3000, 1000 elapsed and
// wait(5000), the show advances after 2000; if the next slide's time is 4000, the remaining 3000
// stays as its elapsed time. Each advance moves forward or ends, so the loop stops.
void Show::wait(std::uint32_t milliseconds) {
    std::uint32_t left = milliseconds;
    while (!ended_) {
        const pptreader::Slide& shown = presentation().slides[current_];
        if (!shown.autoAdvance()) break;
        const auto time = static_cast<std::uint32_t>(std::max(shown.show.slideTime, 0));
        const std::uint32_t due = time > elapsed_ ? time - elapsed_ : 0;
        if (left < due) break;
        left -= due;
        advance();
    }
    if (!ended_) elapsed_ += left;
}

void Show::goTo(std::size_t number) {
    slide(number);
    enter(number - 1);
}

std::optional<std::u16string> Show::playingClip() const {
    if (!playing_) return std::nullopt;
    return playing_->path;
}

// Grid centres lie at 60, 180, 300 and so on. Each distinct taker is resolved once, and -1 stands
// for a plain advance. The result is ascending slide numbers, with 0 for the end; an action that
// cannot be played throws.
std::vector<std::size_t> Show::clickDestinations(std::size_t number) const {
    const pptreader::Slide& target = slide(number);
    // The shapes that take a click somewhere on the grid, -1 for a click
    // that no shape with an action takes; each is resolved once.
    std::set<int> takers;
    for (std::int32_t y = kGridStep / 2; y < kHeight; y += kGridStep)
        for (std::int32_t x = kGridStep / 2; x < kWidth; x += kGridStep) {
            const int taker = shapeTakingClick(target, x, y);
            takers.insert(taker >= 0 && target.shapes[static_cast<std::size_t>(taker)].hasAction() ? taker : -1);
        }
    std::set<std::size_t> found;
    for (int taker : takers) {
        const ShowStep step = taker < 0 ? ShowStep{ShowStep::Kind::Advance, number - 1, {}, false}
                                        : stepOf(number - 1, target.shapes[static_cast<std::size_t>(taker)]);
        auto next = destination(number - 1, step);
        found.insert(next ? *next + 1 : 0);
    }
    return {found.begin(), found.end()};
}

// Returns the slide a key press leads to, as a number from 1, or 0 when the show would end.
std::size_t Show::keyDestination(std::size_t number) const {
    slide(number);
    auto next = nextByRule(number - 1);
    return next ? *next + 1 : 0;
}

std::optional<std::size_t> Show::timingDestination(std::size_t number) const {
    if (!slide(number).autoAdvance()) return std::nullopt;
    return keyDestination(number);
}

// Breadth-first search over click and timing destinations; a result of 0 is not followed. The
// starting number is always marked, so it appears in the ascending result.
std::vector<std::size_t> Show::reachableFrom(std::size_t number) const {
    std::vector<bool> seen(slideCount() + 1);
    std::deque<std::size_t> queue{number};
    seen[number] = true;
    while (!queue.empty()) {
        const std::size_t at = queue.front();
        queue.pop_front();
        std::vector<std::size_t> next = clickDestinations(at);
        if (auto timed = timingDestination(at)) next.push_back(*timed);
        for (std::size_t target : next)
            if (target != 0 && !seen[target]) {
                seen[target] = true;
                queue.push_back(target);
            }
    }
    std::vector<std::size_t> reached;
    for (std::size_t slide = 1; slide <= slideCount(); ++slide)
        if (seen[slide]) reached.push_back(slide);
    return reached;
}

}  // namespace fg::testing
