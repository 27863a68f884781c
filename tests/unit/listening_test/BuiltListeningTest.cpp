/*
 * Builds the listening test once per process from the repository's question bank and keeps it for
 * every test that asks. The preview factory given to the builder draws nothing. It records each
 * presentation copy it receives and returns parts whose single byte is the number of copies so
 * far, so the first preview gets 1 and the second gets 2.
 */
#include "BuiltListeningTest.h"

#include "tests/support/SourceTree.h"

namespace fg::tools::listening_test {

std::string bankPath() { return testing::sourcePath("assets/greeting/listening_test/question-bank.json"); }

const QuestionBank& repositoryBank() {
    static const QuestionBank bank = testing::loadedOrFailure(loadQuestionBank(bankPath()));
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
        // A failed build is reported in the first test that asks for it; the document then stays
        // default, and the static is not built again.
        if (!document.ok()) ADD_FAILURE() << document.error().describe();
        else result.document = std::move(document).value();
        return result;
    }();
    return built;
}

}  // namespace fg::tools::listening_test
