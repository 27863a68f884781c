/*
 * Builds in memory a large presentation model for the reader and writer benchmarks. Each slide's
 * contents come from its index by fixed modulo rules, so every build is the same.
 * placeableMetafile and button make the repeated parts, and largePresentation fills the picture,
 * clip and embedded-object lists that the slides' shapes refer to by index.
 */
#pragma once
// A presentation of the listening test's scale: 582 slides (three of four
// hidden), about 1,900 links, 318 looping and one-shot clips sharing one
// icon, eight embedded one-slide documents drawn from metafiles.

#include "formats/ppt/PresentationWriter.h"

#include <stdexcept>

namespace fg::benchmarks {

namespace model = formats::ppt::model;

inline formats::ByteVector placeableMetafile(int seed) {
    formats::ByteVector file;
    for (int b : {0xD7, 0xCD, 0xC6, 0x9A, 0, 0, 0, 0, 0, 0, 0xE8, 0x03, 0xEE, 0x02, 0xA0, 0x05, 0, 0, 0, 0, 0, 0})
        file.push_back(std::byte(b));
    // 6000 filler bytes follow the fixed header; seeds 3 to 10 give each of the eight metafiles
    // different contents.
    for (int i = 0; i < 6000; ++i) file.push_back(std::byte((i * seed) % 251));
    return file;
}

inline model::Shape button(model::Rect bounds, std::u16string text, model::ClickAction action) {
    model::Shape shape;
    shape.kind = model::Shape::Kind::ActionButton;
    shape.bounds = bounds;
    shape.fill = {model::Fill::Kind::Solid, {0xCE, 0xCE, 0xCE}};
    shape.text = model::plainText(std::move(text));
    shape.action = std::move(action);
    return shape;
}

inline model::Presentation largePresentation() {
    constexpr std::size_t kSlides = 582;
    model::Presentation p;
    p.properties.title = u"Презентация PowerPoint";
    p.properties.userName = u"Frostgleam";
    // Picture indices: 0 is the empty picture, 1 the PNG that every clip shape uses, and 2 to 9
    // the metafiles of the embedded objects.
    p.pictures.push_back({model::Picture::Format::Empty, {}});
    formats::ByteVector png(1200, std::byte{0x42});
    p.pictures.push_back({model::Picture::Format::Png, png});
    for (int i = 0; i < 8; ++i) p.pictures.push_back({model::Picture::Format::Wmf, placeableMetafile(i + 3)});
    // 66 clips, named with the letters a to z in turn; the flag is set on clips 0, 11, 22, 33, 44
    // and 55.
    for (int i = 0; i < 66; ++i) p.clips.push_back({u"C:\\Chirrup Six\\test 2 on 5 tenses (" + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)) + u").mp3", i % 11 == 0});
    model::Presentation copy;
    copy.slides.resize(1);
    copy.slides[0].shapes.push_back(button({0, 672, 5760, 1584}, u"Copy", model::ClickAction::first()));
    // Written once and shared by all eight embedded objects; a failed write throws
    // std::runtime_error.
    auto copyFile = formats::ppt::writePresentationFile(copy, formats::ppt::DocumentClass::Slide);
    if (!copyFile.ok()) throw std::runtime_error(copyFile.error().describe());
    for (int i = 0; i < 8; ++i) p.embeddedObjects.push_back({u"PowerPoint.Slide.8", u"Слайд", u"Слайд Microsoft PowerPoint", *copyFile});

    for (std::size_t s = 0; s < kSlides; ++s) {
        model::Slide slide;
        slide.title = u"Презентация PowerPoint";
        // Only slides 0, 4, ..., 580 stay visible, which is 146 of the 582.
        slide.hidden = s % 4 != 0;
        slide.advance = {s % 3 == 0, 60000};
        model::Shape area;
        area.kind = model::Shape::Kind::Rectangle;
        area.bounds = model::kFullSlide;
        area.fill.kind = model::Fill::Kind::NoneButHitTested;
        // A click anywhere jumps seven slides on, wrapping: slide 100 leads to 700 mod 582 = 118.
        area.action = model::ClickAction::toSlide((s * 7) % kSlides);
        slide.shapes.push_back(area);
        const std::int16_t tops[] = {672, 1584, 2496};
        for (int b = 0; b < 3; ++b)
            slide.shapes.push_back(button({0, tops[b], 5760, static_cast<std::int16_t>(tops[b] + 912)},
                                          u"I wonder if you’ve ever been to Russia. I hear it’s\va pretty cold place",
                                          b == 2 && s % 5 == 0 ? model::ClickAction::next()
                                                               : model::ClickAction::toSlide((s + b + 1) % kSlides)));
        // Slides 0, 17, ..., 578 get a web button, which is 35 slides.
        if (s % 17 == 0) slide.shapes.push_back(button({0, 3408, 864, 4320}, u"Web", model::ClickAction::web(u"http://example.org/fp-test5.html")));
        if (s < 318) {
            model::Shape clip;
            clip.kind = model::Shape::Kind::MediaClip;
            clip.bounds = {4896, 0, 5760, 672};
            clip.picture = 1;
            clip.clip = s % p.clips.size();
            clip.clipStartsWithSlide = true;
            slide.shapes.push_back(clip);
        }
        // Slides 0, 73, ..., 511 each hold one object; slide 146 gets object 2 and picture 4.
        if (s % 73 == 0 && s / 73 < 8) {
            model::Shape object;
            object.kind = model::Shape::Kind::EmbeddedObject;
            object.bounds = {1440, 1080, 4320, 3240};
            object.picture = 2 + s / 73;
            object.object = s / 73;
            slide.shapes.push_back(object);
        }
        p.slides.push_back(std::move(slide));
    }
    return p;
}

}  // namespace fg::benchmarks
