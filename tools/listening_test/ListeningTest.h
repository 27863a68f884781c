#pragma once
// The listening test: the interactive presentation behind the greeting
// screen's lower box, built from its question bank.
//
// Eight of its slides preview the slide that follows each: they show a
// one-slide copy of it, embedded whole and drawn from its cached metafile.
// Writing that copy and drawing it are left to a PreviewFactory, so the
// test's structure needs neither.

#include "formats/core/Result.h"
#include "formats/ppt/model/Presentation.h"
#include "tools/listening_test/QuestionBank.h"

#include <functional>

namespace fg::tools::listening_test {

namespace model = formats::ppt::model;

struct PreviewParts {
    model::EmbeddedDocument document;  // the copy, as a compound file of its own
    model::Picture metafile;           // its slide drawn as a placeable metafile, 5 x 3.75 in
};

// Given the one-slide presentation that copies a slide (its fonts, its
// picture store with the clips' icon, its own clip), returns the embedded
// document and its cached picture.
using PreviewFactory = std::function<formats::Result<PreviewParts>(const model::Presentation& copy)>;

// The picture store: slot 0 empty, slot 1 the clips' icon, then the
// previews' metafiles in slide order.
inline constexpr std::size_t kFirstPreviewSlot = 2;

formats::Result<model::Presentation> buildListeningTest(const QuestionBank& bank, const PreviewFactory& previews);

}  // namespace fg::tools::listening_test
