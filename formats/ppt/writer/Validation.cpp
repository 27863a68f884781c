/*
 * Checks a presentation against the writer's limits before anything is written. It returns the
 * first problem as an Error whose message names the slide, and the shape where there is one, with
 * numbers counted from 1. validatePresentation checks the presentation-wide counts of slides,
 * fonts, pictures and sounds. It then checks each slide's times, each shape through validateShape
 * and validateText, and the total of the slide's timeline. FG_CHECK passes an error on as soon as
 * one is found.
 */
#include "formats/ppt/writer/Validation.h"

#include "formats/ppt/DocumentAtoms.h"
#include "formats/ppt/PresentationWriter.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace fg::formats::ppt {
namespace {

using Kind = model::Shape::Kind;

std::string where(std::size_t slide, std::size_t shape) {
    // Turns 0-based indexes into a message prefix counted from 1: where(0, 2) gives "slide 1,
    // shape 3: ".
    return "slide " + std::to_string(slide + 1) + ", shape " + std::to_string(shape + 1) + ": ";
}

Status validateText(const model::Text& text, std::size_t fonts, const std::string& at) {
    // A break between paragraphs counts as one character. Two paragraphs of 3 and 4 characters
    // give 3 + 4 + 1 = 8. Empty text counts 0 instead of wrapping below zero.
    std::size_t length = text.paragraphs.empty() ? 0 : text.paragraphs.size() - 1;
    for (const model::Paragraph& paragraph : text.paragraphs)
        for (const model::TextRun& run : paragraph.runs) {
            length += run.text.size();
            // Breaks are counted only between paragraphs, so a carriage return or line feed inside
            // a run is refused.
            if (run.text.find_first_of(u"\r\n") != std::u16string::npos)
                return Error{at + "a paragraph break inside a text run", 0};
            // The font is an index into p.fonts. validatePresentation has already refused an empty
            // font list by the time shapes are checked.
            if (run.style.font >= fonts) return Error{at + "font index " + std::to_string(run.style.font) + " out of range", 0};
        }
    if (length > PresentationWriter::kMaxTextLength) return Error{at + "text longer than 65,535 characters", 0};
    return success();
}

Status validateShape(const model::Presentation& p, const model::Shape& shape, const std::string& at) {
    FG_CHECK(validateText(shape.text, p.fonts.size(), at));
    // Pictures, embedded objects and media clips each need an in-range picture index whose slot is
    // not empty.
    const bool needsPicture = shape.kind == Kind::Picture || shape.kind == Kind::EmbeddedObject || shape.kind == Kind::MediaClip;
    if (needsPicture) {
        if (shape.picture >= p.pictures.size()) return Error{at + "picture index out of range", 0};
        if (p.pictures[shape.picture].format == model::Picture::Format::Empty)
            return Error{at + "refers to an empty picture slot", 0};
    }
    if (shape.kind == Kind::EmbeddedObject && shape.object >= p.embeddedObjects.size())
        return Error{at + "embedded object index out of range", 0};
    if (shape.kind == Kind::MediaClip && shape.clip >= p.clips.size()) return Error{at + "clip index out of range", 0};
    if (shape.entrance) {
        const model::Entrance& entrance = *shape.entrance;
        // The entrance sound is an index into p.sounds, not a sound number.
        if (entrance.sound && *entrance.sound >= p.sounds.size()) return Error{at + "entrance sound index out of range", 0};
        if (entrance.playsClip && shape.kind != Kind::MediaClip) return Error{at + "only a clip's icon plays a clip", 0};
        // Order 0 is refused. TimingTree::steps sorts shapes by this order.
        if (entrance.order == 0) return Error{at + "animation order counts from 1", 0};
        // Delays must fit in 31 bits because the timing tree casts them to a signed 32-bit value.
        if (entrance.delayMilliseconds > 0x7FFFFFFF) return Error{at + "entrance delay beyond 31 bits", 0};
    }
    // Rotation must be finite; NaN and infinity are refused.
    if (!std::isfinite(shape.rotation)) return Error{at + "rotation is not a number", 0};
    if (shape.action) {
        const model::ClickAction& action = *shape.action;
        // targetSlide is 0-based, so the message shows it plus one.
        if (action.kind == model::ClickAction::Kind::SlideById && action.targetSlide >= p.slides.size())
            return Error{at + "target slide " + std::to_string(action.targetSlide + 1) + " out of range", 0};
        if (action.kind == model::ClickAction::Kind::PlayMedia && shape.kind != Kind::MediaClip)
            return Error{at + "only a clip's icon plays a clip", 0};
    }
    return success();
}

}  // namespace

Status validatePresentation(const model::Presentation& p) {
    // Checks run in this order: the count of slides, then 1 to kMaxFonts fonts, each with a
    // non-empty name shorter than kFaceNameChars, then the count of pictures, then the sounds.
    if (p.slides.size() > PresentationWriter::kMaxSlides)
        return Error{"more than " + std::to_string(PresentationWriter::kMaxSlides) + " slides", 0};
    if (p.fonts.empty() || p.fonts.size() > PresentationWriter::kMaxFonts)
        return Error{"a presentation needs one to 4,095 fonts", 0};
    for (const std::u16string& font : p.fonts)
        if (font.empty() || font.size() >= FontEntityAtom::kFaceNameChars)
            return Error{"font face names have 1 to 31 characters", 0};
    if (p.pictures.size() > PresentationWriter::kMaxPictures) return Error{"more than 4,095 pictures", 0};
    for (std::size_t i = 0; i < p.sounds.size(); ++i) {
        const model::EmbeddedSound& sound = p.sounds[i];
        // Sound numbers must lie between 1 and 0x7FFFFFFF, and each must be unique. Each sound is
        // compared with every sound before it.
        if (sound.number == 0 || sound.number > 0x7FFFFFFF) return Error{"sound numbers count from 1 and have 31 bits", 0};
        for (std::size_t j = 0; j < i; ++j)
            if (p.sounds[j].number == sound.number)
                return Error{"two sounds with the number " + std::to_string(sound.number), 0};
        if (sound.wave.size() > 0xFFFFFFFF) return Error{"sound exceeds 4 GiB", 0};
    }
    const std::size_t notesPages = static_cast<std::size_t>(
        std::count_if(p.slides.begin(), p.slides.end(), [](const model::Slide& slide) { return slide.notesPage; }));
    // Notes pages count toward the same limit as slides: 3 slides, 2 of them with notes pages,
    // count as 5.
    if (p.slides.size() + notesPages > PresentationWriter::kMaxSlides)
        return Error{"more than " + std::to_string(PresentationWriter::kMaxSlides) + " slides and notes pages", 0};
    // Show settings refer to slides by 15-bit numbers, so they allow at most 0x7FFF slides.
    if (p.showSettings && p.slides.size() > 0x7FFF) return Error{"show settings name slides by 15-bit numbers", 0};
    for (std::size_t s = 0; s < p.slides.size(); ++s) {
        const model::Slide& slide = p.slides[s];
        if (slide.advance.milliseconds > 0x7FFFFFFF)
            return Error{"slide " + std::to_string(s + 1) + " has an advance time beyond 31 bits", 0};
        if (slide.transition.sound && *slide.transition.sound >= p.sounds.size())
            return Error{"slide " + std::to_string(s + 1) + ": transition sound index out of range", 0};
        if (slide.shapes.size() > PresentationWriter::kMaxShapesPerSlide)
            return Error{"slide " + std::to_string(s + 1) + " has more than 1,022 shapes", 0};
        for (std::size_t i = 0; i < slide.shapes.size(); ++i) FG_CHECK(validateShape(p, slide.shapes[i], where(s, i)));
        // The timing tree starts each step at the sum of the times before it.
        std::uint64_t timeline = 0;
        // The total is summed in 64 bits so it cannot wrap. It covers every timeline effect on the
        // slide, for example 100 + 400 and 0 + 250 give 750. It must fit the signed 32-bit start
        // times in TimingTree::root.
        for (const model::Shape& shape : slide.shapes)
            if (shape.entrance)
                for (const model::TimedEffect& effect : shape.entrance->timeline)
                    timeline += std::uint64_t{effect.delayMilliseconds} + effect.durationMilliseconds;
        if (timeline > 0x7FFFFFFF) return Error{"slide " + std::to_string(s + 1) + " has a timeline beyond 31 bits", 0};
    }
    return success();
}

}  // namespace fg::formats::ppt
