/*
 * Builds model::Presentation values for the writer's tests from default-constructed model objects,
 * with small helpers that set only the few fields a case needs. shape, style, timed and entrance
 * each fill in a handful of fields and leave the rest at their defaults. everyShapeKind writes a
 * one-slide document with writePresentationFile and embeds the result, so it throws when that
 * write fails. seasonalFeatures builds three slides of document-wide features and, as its last
 * step, points every picture and clip shape at its single stored picture. The byte helpers produce
 * fixed PNG, metafile and WAVE payloads.
 */
#pragma once
// Small presentations for the writer's tests.

#include "formats/ppt/PresentationWriter.h"

#include <stdexcept>

namespace fg::tests::ppt {

namespace model = formats::ppt::model;
using formats::ByteVector;

// Each int becomes one byte, so the literal lists below read as file bytes.
inline ByteVector bytesOf(std::initializer_list<int> values) {
    ByteVector out;
    for (int value : values) out.push_back(std::byte(value));
    return out;
}

// A placeable metafile of 1,000 x 750 units at 1,440 to the inch, its body
// a run of made-up bytes (the writer stores metafiles without reading them).
inline ByteVector placeableMetafile() {
    // The header comes first, and 200 filler bytes follow it, cycling through 0 to 6, for 222
    // bytes in all.
    ByteVector file = bytesOf({0xD7, 0xCD, 0xC6, 0x9A, 0, 0, 0, 0, 0, 0, 0xE8, 0x03, 0xEE, 0x02, 0xA0, 0x05, 0, 0, 0, 0, 0, 0});
    for (int i = 0; i < 200; ++i) file.push_back(std::byte(i % 7));
    return file;
}

// Only the kind and the bounds are set; fill, line, text, action and the rest keep their defaults.
inline model::Shape shape(model::Shape::Kind kind, model::Rect bounds) {
    model::Shape out;
    out.kind = kind;
    out.bounds = bounds;
    return out;
}

// Gives a style with only a font index and a size; the flags and the colour stay at their
// defaults.
inline model::CharacterStyle style(std::uint16_t font, std::uint16_t size) {
    model::CharacterStyle out;
    out.font = font;
    out.size = size;
    return out;
}

// One slide with a title box: the kind of document embedded in another.
inline model::Presentation oneSlide(std::u16string title) {
    // The title is copied into slide.title before it is moved into the box's text, so the slide
    // keeps its title.
    model::Presentation document;
    model::Slide slide;
    slide.title = title;
    model::Shape box = shape(model::Shape::Kind::TextBox, {576, 288, 5184, 1152});
    box.text = model::plainText(std::move(title), style(0, 36));
    slide.shapes.push_back(std::move(box));
    document.slides.push_back(std::move(slide));
    return document;
}

// Three slides with every kind of shape and click action, a picture store
// with an empty slot, a looping clip and an embedded one-slide document.
inline model::Presentation everyShapeKind() {
    using Kind = model::Shape::Kind;
    model::Presentation document;
    document.properties.title = u"Проверка";
    document.properties.author = u"Автор";
    document.properties.userName = u"Ivan Ivanovich Pet";  // 18 characters
    // The store holds an empty slot, a PNG and the metafile at positions 0, 1 and 2, which the
    // picture fields of the shapes below select.
    document.pictures = {{model::Picture::Format::Empty, {}},
                         {model::Picture::Format::Png, bytesOf({0x89, 'P', 'N', 'G', 13, 10, 26, 10, 1, 2, 3})},
                         {model::Picture::Format::Wmf, placeableMetafile()}};
    // The second field is the clip's loop flag, set here for the looping clip.
    document.clips = {{u"C:\\Chirrup Six\\Great Love Song.mp3", true}};
    // The embedded document is a full written compound file, not a model, so a failed write is
    // turned into an exception that fails the calling test.
    auto embedded = formats::ppt::writePresentationFile(oneSlide(u"Копия"), formats::ppt::DocumentClass::Slide);
    if (!embedded.ok()) throw std::runtime_error(embedded.error().describe());
    model::EmbeddedDocument copy;
    copy.compoundFile = std::move(embedded).value();
    document.embeddedObjects.push_back(std::move(copy));

    model::Slide first;
    first.title = u"Первый";
    model::Shape area = shape(Kind::Rectangle, model::kFullSlide);
    // The full-slide rectangle gets a fill kind that draws nothing but still takes clicks, so the
    // whole slide advances to the next one.
    area.fill.kind = model::Fill::Kind::NoneButHitTested;
    area.action = model::ClickAction::next();
    model::Shape text = shape(Kind::TextBox, {576, 288, 5184, 1152});
    model::CharacterStyle bold = style(0, 24);
    bold.bold = true;
    model::CharacterStyle marked = style(0, 24);
    marked.italic = marked.underline = marked.shadow = true;
    marked.color = model::Rgb{0xFF, 0, 0};
    // The first paragraph is left-aligned with a bold run and a marked run whose \v breaks the
    // line inside the paragraph; the second is right-aligned, in font 1 at size 28.
    text.text.paragraphs = {{{{u"Bold", bold}, {u" and red\vnext line", marked}}, model::Alignment::Left},
                            {{{u"Второй абзац", style(1, 28)}}, model::Alignment::Right}};
    text.action = model::ClickAction::toSlide(2, true);
    // The link targets slide 2 but states a different number, 7, so the writer's handling of the
    // stated number can be checked apart from the target.
    text.action->statedNumber = 7;
    model::Shape button = shape(Kind::ActionButton, {0, 672, 5760, 1584});
    button.button = model::ActionButton::Forward;
    button.fill = {model::Fill::Kind::Solid, {0xCE, 0xCE, 0xCE}};
    button.line = {true, {0, 0, 0}};
    button.text = model::plainText(u"Go");
    button.action = model::ClickAction::web(u"http://example.org/fp-test5.html");
    model::Shape picture = shape(Kind::Picture, {0, 0, 864, 672});
    // Position 1 in the store, the PNG.
    picture.picture = 1;
    model::Shape object = shape(Kind::EmbeddedObject, {1440, 1080, 4320, 3240});
    // The embedded object shows position 2, the metafile.
    object.picture = 2;
    model::Shape clip = shape(Kind::MediaClip, {4896, 0, 5760, 672});
    clip.picture = 1;
    // The clip reuses the PNG as its picture and starts with the slide.
    clip.clipStartsWithSlide = true;
    first.shapes = {area, text, button, picture, object, clip};

    model::Slide second;
    second.title = u"Второй";
    second.hidden = true;
    // The advance pairs a timed-advance flag with milliseconds; here the flag is off, so the
    // 60,000 is stored but the slide advances by click.
    second.advance = {false, 60000};
    model::Shape home = shape(Kind::TextBox, {576, 288, 5184, 1152});
    home.text = model::plainText(u"Home");
    home.action = model::ClickAction::first();
    model::Shape back = shape(Kind::Rectangle, {0, 3408, 5760, 4320});
    back.fill = {model::Fill::Kind::Solid, {0xFF, 0xFF, 0}};
    // This link goes back to slide 0, while home uses the first-slide action.
    back.action = model::ClickAction::toSlide(0);
    second.shapes = {home, back};

    model::Slide third;
    third.title = u"Третий";
    // Advances automatically after 299,000 ms.
    third.advance = {true, 299000};
    model::Shape icon = shape(Kind::Picture, {0, 0, 192, 192});
    icon.picture = 1;
    third.shapes = {icon};

    document.slides = {first, second, third};
    return document;
}


// A red PNG of 4 x 4 pixels.
inline ByteVector tinyPng() {
    return bytesOf({0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x04, 0x08, 0x02, 0x00, 0x00, 0x00, 0x26, 0x93, 0x09, 0x29, 0x00, 0x00, 0x00, 0x10, 0x49, 0x44, 0x41, 0x54, 0x78, 0xDA, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x47, 0x0C, 0xC4, 0x71, 0x00, 0xAE, 0x93, 0x0F, 0xF1, 0x38, 0x5E, 0x8C, 0x11, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82});
}

// A mono WAVE file of 8-bit PCM at 8,000 Hz: a square wave.
inline ByteVector waveFile(std::uint32_t samples) {
    // Reserves the 44-byte RIFF header plus one byte per 8-bit sample.
    formats::ByteWriter out(44 + samples);
    // The RIFF size counts everything after its own 8 bytes: 36 more header bytes plus the
    // samples.
    out.bytes(bytesOf({'R', 'I', 'F', 'F'})).u32(36 + samples).bytes(bytesOf({'W', 'A', 'V', 'E', 'f', 'm', 't', ' '}));
    // A 16-byte format chunk: PCM, one channel, 8,000 samples a second, 8,000 bytes a second,
    // 1-byte blocks, 8 bits per sample.
    out.u32(16).u16(1 /* PCM */).u16(1).u32(8000).u32(8000).u16(1).u16(8);
    out.bytes(bytesOf({'d', 'a', 't', 'a'})).u32(samples);
    // i / 10 % 2 switches level every 10 samples, a period of 20 samples, which at 8,000 Hz makes
    // a 400 Hz square wave between 0x40 and 0xC0.
    for (std::uint32_t i = 0; i < samples; ++i) out.u8(i / 10 % 2 ? 0xC0 : 0x40);
    return std::move(out).finish();
}

// A step of the later model's timing tree.
inline model::TimedEffect timed(model::TimedEffect::Kind kind, std::uint32_t delay, std::uint32_t duration) {
    // The effect's own delay and duration in milliseconds; the timing-tree test chains these steps
    // one after another.
    model::TimedEffect effect;
    effect.kind = kind;
    effect.delayMilliseconds = delay;
    effect.durationMilliseconds = duration;
    return effect;
}

inline model::Entrance entrance(std::uint16_t order, std::uint32_t delay, model::Entrance::Effect effect,
                                std::vector<model::TimedEffect> timeline = {}) {
    // Order, delay and effect describe the entrance itself; the timeline of timed steps is
    // optional and left empty by default.
    model::Entrance step;
    step.order = order;
    step.delayMilliseconds = delay;
    step.effect = effect;
    step.timeline = std::move(timeline);
    return step;
}

// Three slides with the document-wide features of a seasonal greeting:
// show settings, a colour scheme, two embedded sounds (one played with a
// transition), box-out and random transitions, a notes page, a washed-out
// picture, a turned picture, a shaded button, entrances of every kind with
// their timing-tree steps, and slide links in both location forms.
inline model::Presentation seasonalFeatures() {
    using Kind = model::Shape::Kind;
    using Effect = model::Entrance::Effect;
    using Timed = model::TimedEffect::Kind;
    model::Presentation document;
    document.fonts = {u"Times New Roman", u"Tahoma", u"Comic Sans MS"};
    document.designName = u"Default Design";
    document.properties.title = u"Frostgleam";
    // Code page 65001 is UTF-8; the show-feature tests expect the writer to refuse other code
    // pages such as 866.
    document.properties.documentSummaryCodePage = 65001;
    document.properties.serversHeading = u"Внедренные серверы OLE";
    document.showSettings = model::ShowSettings{};
    // Eight scheme colours in a fixed order; the colour-scheme test reads positions 4, 6 and 7
    // back.
    document.colorScheme = {{0xFF, 0xFF, 0xFF}, {0, 0, 0},          {0x80, 0x80, 0x80}, {0, 0, 0},
                            {0x00, 0xCC, 0x99}, {0x33, 0x33, 0xCC}, {0xCC, 0xCC, 0xFF}, {0xB2, 0xB2, 0xB2}};
    // Each sound has a name, an extension, a number and its wave data; the numbers 2 and 5 are not
    // consecutive, so the written records must keep them rather than count positions.
    document.sounds = {{u"Зимняя песня", u".WAV", 2, waveFile(16000)}, {u"applause.wav", u".WAV", 5, waveFile(4000)}};
    document.pictures = {{model::Picture::Format::Png, tinyPng()}};
    // The second field is the loop flag, clear here.
    document.clips = {{u"C:\\Chirrup Six\\Quendrel Brisk (2).mp3", false}};

    model::Slide title;
    title.transition.effect = model::Transition::Effect::BoxOut;
    title.transition.speed = model::Transition::Speed::Slow;
    // Timed advance after 1,000 ms.
    title.advance = {true, 1000};
    model::Shape faded = shape(Kind::Picture, {1440, 1077, 4320, 3237});
    faded.pictureBrightness = 22938;
    faded.pictureContrast = 19661;
    title.shapes = {faded};

    model::Slide photo;
    photo.hidden = true;
    photo.notesPage = true;
    // The third field selects the transition sound by its position in document.sounds, here the
    // first one, numbered 2; the last is the loop flag.
    photo.transition = {model::Transition::Effect::Random, model::Transition::Speed::Medium, 0, false};
    photo.advance = {true, 17000};
    model::Shape band = shape(Kind::Rectangle, {0, 3802, 5662, 4320});
    // The third fill value is the opacity; the show-feature test reads 0x1999 back as the fill
    // opacity.
    band.fill = {model::Fill::Kind::Solid, {0x99, 0xCC, 0xFF}, 0x1999};
    model::CharacterStyle comic = style(2, 28);
    comic.shadow = comic.italic = true;
    comic.color = model::Rgb{0xFF, 0xFF, 0xFF};
    model::Shape condition = shape(Kind::TextBox, {0, 288, 5760, 1152});
    condition.text = model::plainText(u"If you woke up this morning", comic);
    // Entrance order 1 with a 1,000 ms delay and one timed step of 1,000 ms delay and 500 ms
    // length.
    condition.entrance = entrance(1, 1000, Effect::Random, {timed(Timed::Random, 1000, 500)});
    model::Shape conclusion = shape(Kind::TextBox, {0, 1440, 5760, 2304});
    conclusion.text = model::plainText(u"You are more blessed", comic);
    conclusion.entrance =
        entrance(2, 4000, Effect::Random, {timed(Timed::Circle, 4000, 3000), timed(Timed::Circle, 0, 2000)});
    model::Shape sparkle = shape(Kind::Picture, {2880, 2160, 3168, 2448});
    sparkle.rotation = 10;
    sparkle.entrance = entrance(3, 0, Effect::Fly, {timed(Timed::FlyIn, 0, 5000)});
    sparkle.entrance->direction = model::Entrance::kFromTopLeft;
    model::Shape narration = shape(Kind::MediaClip, {2782, 2062, 2974, 2254});
    narration.entrance = entrance(4, 0, Effect::Appear);
    // The narration is not built but plays its clip, and it has no timeline, so it stays out of
    // the timing tree.
    narration.entrance->built = false;
    narration.entrance->playsClip = true;
    model::Shape advert = shape(Kind::Rectangle, {0, 0, 5760, 2700});
    advert.fill = {model::Fill::Kind::Solid, {0xFF, 0xFF, 0}};
    advert.line = {true, {0xFF, 0xFF, 0}};
    advert.text = model::plainText(u"Recommended to everybody", style(1, 34));
    advert.entrance = entrance(5, 10000, Effect::Fly, {timed(Timed::Stretch, 10000, 500)});
    advert.entrance->direction = model::Entrance::kStretchAcross;
    // Refers to the second sound by position, so the written animation carries that sound's
    // number, 5.
    advert.entrance->sound = 1;
    model::Shape home = shape(Kind::ActionButton, {0, 3648, 816, 4320});
    home.button = model::ActionButton::Home;
    home.fill = {model::Fill::Kind::Gradient, {0xFF, 0, 0}};
    home.line = {true, {0, 0, 0}};
    home.action = model::ClickAction::first(true);
    model::Shape turned = shape(Kind::Picture, {4000, 500, 4600, 700});
    // A quarter turn, which makes the writer anchor the shape by its rectangle turned about its
    // centre.
    turned.rotation = 90;
    photo.shapes = {narration, band, condition, conclusion, sparkle, advert, home, turned};

    model::Slide menu;
    // The menu slide copies the title slide's box-out, slow transition.
    menu.transition = title.transition;
    model::Shape stale = shape(Kind::ActionButton, {0, 3358, 766, 4320});
    stale.fill = {model::Fill::Kind::Solid, {0, 0xFF, 0xFF}};
    stale.line = {true, {0, 0, 0}};
    // Both buttons link to slide 1; this one also states number 4 and uses the title-only location
    // form, while the other keeps the default form.
    stale.action = model::ClickAction::toSlide(1, true);
    stale.action->statedNumber = 4;
    stale.action->locationForm = model::ClickAction::LocationForm::TitleOnly;
    model::Shape full = shape(Kind::ActionButton, {4994, 3358, 5760, 4320});
    full.button = model::ActionButton::Forward;
    full.fill = {model::Fill::Kind::Gradient, {0, 0, 0xFF}};
    full.line = {true, {0, 0, 0}};
    full.action = model::ClickAction::toSlide(1, true);
    menu.shapes = {stale, full};

    document.slides = {title, photo, menu};
    // The store here holds only the PNG at position 0, so every picture and media clip shape is
    // pointed at it after the slides are built.
    for (model::Slide& slide : document.slides)
        for (model::Shape& each : slide.shapes)
            if (each.kind == Kind::Picture || each.kind == Kind::MediaClip) each.picture = 0;
    return document;
}

}  // namespace fg::tests::ppt
