// The question bank reader on any bytes: an error or a checked bank, and
// a bank that loads holds every item its orders name.

#include "tools/listening_test/QuestionBank.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fg::tools::listening_test;
    auto bank = parseQuestionBank({reinterpret_cast<const std::byte*>(data), size});
    if (!bank.ok()) return 0;
    for (std::size_t index : bank->main)
        if (index >= bank->items.size()) std::abort();
    for (int number = 3; number <= 32; ++number) (void)bank->penaltyItem(number).key.size();
    return 0;
}
