#include "BuiltListeningTest.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace fg::tools::listening_test {

std::string bankPath() {
    const char* source = std::getenv("FG_SOURCE_DIR");
    return std::string(source ? source : ".") + "/assets/greeting/listening_test/question-bank.json";
}

const QuestionBank& repositoryBank() {
    static const QuestionBank bank = [] {
        auto loaded = loadQuestionBank(bankPath());
        if (!loaded.ok()) {
            ADD_FAILURE() << loaded.error().describe();
            return QuestionBank{};
        }
        return std::move(loaded).value();
    }();
    return bank;
}

const BuiltListeningTest& builtListeningTest() {
    static const BuiltListeningTest built = [] {
        BuiltListeningTest result;
        const PreviewFactory recorder = [&result](const model::Presentation& copy) -> formats::Result<PreviewParts> {
            result.copies.push_back(copy);
            const auto marker = static_cast<std::byte>(result.copies.size());
            return PreviewParts{{u"PowerPoint.Slide.8", u"Слайд", u"Слайд Microsoft PowerPoint", {marker}},
                                {model::Picture::Format::Wmf, {marker}}};
        };
        auto document = buildListeningTest(repositoryBank(), recorder);
        if (!document.ok()) ADD_FAILURE() << document.error().describe();
        else result.document = std::move(document).value();
        return result;
    }();
    return built;
}

std::u16string shapeText(const model::Shape& shape) {
    std::u16string text;
    for (const model::Paragraph& paragraph : shape.text.paragraphs) {
        if (!text.empty()) text += u'\r';
        for (const model::TextRun& run : paragraph.runs) text += run.text;
    }
    return text;
}

}  // namespace fg::tools::listening_test
