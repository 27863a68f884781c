#pragma once
// Small presentations for the writer's tests.

#include "formats/ppt/PresentationWriter.h"

#include <stdexcept>

namespace fg::tests::ppt {

namespace model = formats::ppt::model;
using formats::ByteVector;

inline ByteVector bytesOf(std::initializer_list<int> values) {
    ByteVector out;
    for (int value : values) out.push_back(std::byte(value));
    return out;
}

// A placeable metafile of 1,000 x 750 units at 1,440 to the inch, its body
// a run of made-up bytes (the writer stores metafiles without reading them).
inline ByteVector placeableMetafile() {
    ByteVector file = bytesOf({0xD7, 0xCD, 0xC6, 0x9A, 0, 0, 0, 0, 0, 0, 0xE8, 0x03, 0xEE, 0x02, 0xA0, 0x05, 0, 0, 0, 0, 0, 0});
    for (int i = 0; i < 200; ++i) file.push_back(std::byte(i % 7));
    return file;
}

inline model::Shape shape(model::Shape::Kind kind, model::Rect bounds) {
    model::Shape out;
    out.kind = kind;
    out.bounds = bounds;
    return out;
}

inline model::CharacterStyle style(std::uint16_t font, std::uint16_t size) {
    model::CharacterStyle out;
    out.font = font;
    out.size = size;
    return out;
}

// One slide with a title box: the kind of document embedded in another.
inline model::Presentation oneSlide(std::u16string title) {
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
    document.pictures = {{model::Picture::Format::Empty, {}},
                         {model::Picture::Format::Png, bytesOf({0x89, 'P', 'N', 'G', 13, 10, 26, 10, 1, 2, 3})},
                         {model::Picture::Format::Wmf, placeableMetafile()}};
    document.clips = {{u"C:\\Chirrup Six\\Great Love Song.mp3", true}};
    auto embedded = formats::ppt::writePresentationFile(oneSlide(u"Копия"), formats::ppt::DocumentClass::Slide);
    if (!embedded.ok()) throw std::runtime_error(embedded.error().describe());
    model::EmbeddedDocument copy;
    copy.compoundFile = std::move(embedded).value();
    document.embeddedObjects.push_back(std::move(copy));

    model::Slide first;
    first.title = u"Первый";
    model::Shape area = shape(Kind::Rectangle, model::kFullSlide);
    area.fill.kind = model::Fill::Kind::NoneButHitTested;
    area.action = model::ClickAction::next();
    model::Shape text = shape(Kind::TextBox, {576, 288, 5184, 1152});
    model::CharacterStyle bold = style(0, 24);
    bold.bold = true;
    model::CharacterStyle marked = style(0, 24);
    marked.italic = marked.underline = marked.shadow = true;
    marked.color = model::Rgb{0xFF, 0, 0};
    text.text.paragraphs = {{{{u"Bold", bold}, {u" and red\vnext line", marked}}, model::Alignment::Left},
                            {{{u"Второй абзац", style(1, 28)}}, model::Alignment::Right}};
    text.action = model::ClickAction::toSlide(2, true);
    text.action->statedNumber = 7;
    model::Shape button = shape(Kind::ActionButton, {0, 672, 5760, 1584});
    button.button = model::ActionButton::Forward;
    button.fill = {model::Fill::Kind::Solid, {0xCE, 0xCE, 0xCE}};
    button.line = {true, {0, 0, 0}};
    button.text = model::plainText(u"Go");
    button.action = model::ClickAction::web(u"http://example.org/fp-test5.html");
    model::Shape picture = shape(Kind::Picture, {0, 0, 864, 672});
    picture.picture = 1;
    model::Shape object = shape(Kind::EmbeddedObject, {1440, 1080, 4320, 3240});
    object.picture = 2;
    model::Shape clip = shape(Kind::MediaClip, {4896, 0, 5760, 672});
    clip.picture = 1;
    clip.clipStartsWithSlide = true;
    first.shapes = {area, text, button, picture, object, clip};

    model::Slide second;
    second.title = u"Второй";
    second.hidden = true;
    second.advance = {false, 60000};
    model::Shape home = shape(Kind::TextBox, {576, 288, 5184, 1152});
    home.text = model::plainText(u"Home");
    home.action = model::ClickAction::first();
    model::Shape back = shape(Kind::Rectangle, {0, 3408, 5760, 4320});
    back.fill = {model::Fill::Kind::Solid, {0xFF, 0xFF, 0}};
    back.action = model::ClickAction::toSlide(0);
    second.shapes = {home, back};

    model::Slide third;
    third.title = u"Третий";
    third.advance = {true, 299000};
    model::Shape icon = shape(Kind::Picture, {0, 0, 192, 192});
    icon.picture = 1;
    third.shapes = {icon};

    document.slides = {first, second, third};
    return document;
}

}  // namespace fg::tests::ppt
