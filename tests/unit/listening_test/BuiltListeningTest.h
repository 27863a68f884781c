#pragma once
// The listening test built once per test run from the repository's bank,
// with previews that only record the copies they were given.

#include "tools/listening_test/ListeningTest.h"

#include <string>
#include <vector>

namespace fg::tools::listening_test {

std::string bankPath();
const QuestionBank& repositoryBank();

struct BuiltListeningTest {
    model::Presentation document;
    std::vector<model::Presentation> copies;  // what the previews were asked to draw, in order
};
const BuiltListeningTest& builtListeningTest();

}  // namespace fg::tools::listening_test
