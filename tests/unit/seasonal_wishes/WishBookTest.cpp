/*
 * Tests the loading of the wish book from JSON. The repository's own book must load with twelve
 * wishes and the expected sound paths. Copies of it with one field broken, and input that is not a
 * JSON object, must be refused with an error that names the problem. Each broken case reads the
 * repository JSON, applies one change function to it, then serializes it again and parses the
 * result.
 */
#include "BuiltSeasonalWishes.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>
#include <functional>

namespace fg::tools::seasonal_wishes {
namespace {

QJsonObject repositoryJson() {
    QFile file(QString::fromStdString(wishBookPath()));
    // A failed open is recorded as a test failure, but the function still returns, giving an empty
    // object when nothing could be read.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
}

formats::Result<WishBook> parse(const QByteArray& json) {
    // The bytes are viewed as std::byte in place, so json must stay alive for the whole call.
    return parseWishBook({reinterpret_cast<const std::byte*>(json.constData()), static_cast<std::size_t>(json.size())});
}

formats::Result<WishBook> parse(const QJsonObject& object) { return parse(QJsonDocument(object).toJson()); }

// Changes one field of wish `index`.
std::function<void(QJsonObject&)> inWish(int index, const char* field, QJsonValue value) {
    // Qt JSON containers hold values, so each level is copied out, changed and written back from
    // the inside out; changing only the copy would leave root as it was. The lambda captures
    // index, field and value by value, so it can run after inWish has returned.
    return [=](QJsonObject& root) {
        QJsonArray wishes = root["wishes"].toArray();
        QJsonObject wish = wishes[index].toObject();
        wish[field] = value;
        wishes[index] = wish;
        root["wishes"] = wishes;
    };
}

TEST(WishBook, TheRepositoryBookHoldsTwelveWishesEachNarratedOnce) {
    const WishBook& book = repositoryBook();
    std::vector<int> narrations;
    for (const Wish& wish : book.wishes) {
        EXPECT_FALSE(wish.russian.empty());
        narrations.push_back(wish.narration);
    }
    std::sort(narrations.begin(), narrations.end());
    // Sorting and then comparing with 1 to 12 checks that each narration number appears once and
    // that none is missing.
    EXPECT_EQ(narrations, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // Wish 7 is the parents' wish, in both languages.
    EXPECT_EQ(book.wishes[6].english[0].rfind(u"If your parents are still alive and still married ...", 0), 0u);
    // rfind with position 0 tests for a prefix.
    EXPECT_EQ(book.wishes[6].russian.rfind(u"Если Ваши родители еще живы и еще не развелись …", 0), 0u);
    EXPECT_EQ(book.wishes[6].english[1].rfind(u"You are", 0), 0u);
}

TEST(WishBook, NamesTheSoundFolderFiles) {
    const WishBook& book = repositoryBook();
    EXPECT_EQ(book.narrationPath(1), u"C:\\Chirrup Six\\Frost-Gleam (1).mp3");
    EXPECT_EQ(book.narrationPath(12), u"C:\\Chirrup Six\\Frost Gleam (12).mp3");
    EXPECT_EQ(book.advertNarrationPath(), u"C:\\Chirrup Six\\Gleam ad.mp3");
    EXPECT_EQ(book.soundFolderAddress(), u"https://www.example.org/ChirrupSix.html");
}

TEST(WishBook, RefusesBooksThatCannotMakeTheSlides) {
    struct Case {
        const char* name;
        std::function<void(QJsonObject&)> change;
        const char* message;
    };
    // Each case gives one change and a piece of text the error must contain; for example, setting
    // wish 1's narration to 12 repeats a number another wish already has, so the error must name
    // narration 12.
    const std::vector<Case> cases{
        {"no product", [](QJsonObject& root) { root.remove("product"); }, "'product'"},
        {"product without its blue word", [](QJsonObject& root) { root["product"] = "“Quendrel” the Quick!"; },
         "coloured word"},
        {"coloured words out of order", [](QJsonObject& root) { root["product"] = "Brisk “Quendrel” the!"; },
         "coloured word"},
        {"eleven wishes",
         [](QJsonObject& root) {
             QJsonArray wishes = root["wishes"].toArray();
             wishes.removeLast();
             root["wishes"] = wishes;
         },
         "12 wishes"},
        {"a narration twice", inWish(1, "narration", 12), "narration 12"},
        {"a narration past 12", inWish(1, "narration", 13), "narration 13"},
        {"the first wish in two parts", inWish(0, "english", QJsonArray{"If you ...", "You are ..."}), "one line"},
        {"a middle wish in one part", inWish(4, "english", QJsonArray{"You are lucky."}), "condition and a conclusion"},
        {"three parts", inWish(4, "english", QJsonArray{"If", "You are", "and"}), "one or two parts"},
        {"an empty part", inWish(4, "english", QJsonArray{"If you ...", ""}), "one or two parts"},
        {"no time on the wish slide", inWish(3, "wishSeconds", 0), "slide times"},
        {"no translation", inWish(3, "russian", ""), "'russian'"},
        {"the sound-folder button one line short",
         [](QJsonObject& root) {
             QJsonObject menu = root["menu"].toObject();
             QJsonArray lines = menu["soundFolderButton"].toArray();
             lines.removeLast();
             menu["soundFolderButton"] = lines;
             root["menu"] = menu;
         },
         "7 lines"},
    };
    for (const Case& test : cases) {
        // Every case starts from a fresh copy of the repository JSON, so changes never accumulate.
        QJsonObject root = repositoryJson();
        test.change(root);
        auto book = parse(root);
        ASSERT_FALSE(book.ok()) << test.name;
        EXPECT_NE(book.error().describe().find(test.message), std::string::npos)
            << test.name << ": " << book.error().describe();
    }
}

TEST(WishBook, RefusesWhatIsNotAJsonObject) {
    EXPECT_FALSE(parse(QByteArray("[1, 2]")).ok());
    auto broken = parse(QByteArray("{\"product\": "));
    ASSERT_FALSE(broken.ok());
    EXPECT_FALSE(loadWishBook("/nonexistent/seasonal-wishes.json").ok());
}

}  // namespace
}  // namespace fg::tools::seasonal_wishes
