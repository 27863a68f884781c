// The wish book reader on any bytes: an error or a checked book, and a book
// that loads names every narration once and builds every slide's texts.

#include "tools/seasonal_wishes/WishBook.h"

#include <array>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fg::tools::seasonal_wishes;
    auto book = parseWishBook({reinterpret_cast<const std::byte*>(data), size});
    if (!book.ok()) return 0;
    std::array<int, 12> narrated{};
    for (const Wish& wish : book->wishes) {
        if (wish.narration < 1 || wish.narration > 12 || narrated[static_cast<std::size_t>(wish.narration - 1)]++)
            std::abort();
        if (wish.englishParagraph().empty()) std::abort();
        (void)book->narrationPath(wish.narration).size();
    }
    return 0;
}
