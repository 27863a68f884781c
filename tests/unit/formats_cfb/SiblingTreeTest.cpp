/*
 * Checks the order of directory names and the checker for red-black sibling trees. Small
 * hand-built entry lists each break one rule, and one valid three-node tree must pass.
 */
#include "formats/cfb/SiblingTree.h"

#include <gtest/gtest.h>

using namespace fg::formats::cfb;

namespace {

// Builds a stream entry; links default to NOSTREAM, meaning no child on that side.
DirectoryEntry node(std::uint32_t id, std::u16string name, ColorFlag color, std::uint32_t left = NOSTREAM,
                    std::uint32_t right = NOSTREAM) {
    DirectoryEntry e;
    e.id = id;
    e.name = std::move(name);
    e.objectType = ObjectType::Stream;
    e.colorFlag = color;
    e.leftSiblingId = left;
    e.rightSiblingId = right;
    return e;
}

}  // namespace

TEST(DirectoryNames, OrderByLengthThenUpperCase) {
    // Length decides first, so two characters sort before three whatever the letters.
    EXPECT_LT(compareDirectoryNames(u"Zz", u"aaa"), 0) << "shorter first";
    EXPECT_EQ(compareDirectoryNames(u"abc", u"ABC"), 0);
    EXPECT_LT(compareDirectoryNames(u"abc", u"ABD"), 0);
    EXPECT_EQ(compareDirectoryNames(u"\u0444\u0430", u"\u0424\u0410"), 0) << "Cyrillic letters fold too";
    // Letters compare as upper case, so 'a' counts as 0x41.
    EXPECT_GT(compareDirectoryNames(u"_", u"a"), 0) << "'_' (0x5F) sorts after 'A' (0x41)";
}

TEST(SiblingTreeCheck, CatchesEachBrokenRule) {
    struct Case {
        const char* label;
        std::vector<DirectoryEntry> entries;
        const char* error;
    };
    const Case cases[] = {
        {"red root", {node(0, u"b", ColorFlag::Red)}, "is red"},
        {"out of order", {node(0, u"b", ColorFlag::Black, 1), node(1, u"c", ColorFlag::Red)}, "out of order"},
        {"red under red, ordered",
         {node(0, u"ccc", ColorFlag::Black, 1), node(1, u"a", ColorFlag::Red, NOSTREAM, 2),
          node(2, u"bb", ColorFlag::Red)},
         "has a red parent"},
        {"black heights differ", {node(0, u"b", ColorFlag::Black, 1), node(1, u"a", ColorFlag::Black)}, "black heights"},
        {"cycle", {node(0, u"b", ColorFlag::Black, 0)}, "twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto result = checkSiblingTree(c.entries, 0);
        ASSERT_FALSE(result.ok());
        EXPECT_NE(result.error().what.find(c.error), std::string::npos) << result.error().what;
    }
    EXPECT_TRUE(checkSiblingTree({node(0, u"b", ColorFlag::Black, 1, 2), node(1, u"a", ColorFlag::Red),
                                  node(2, u"c", ColorFlag::Red)},
                                 0)
                    .ok());
}
