/*
 * Reads the seasonal wishes' JSON into a WishBook and checks it, stopping at the first failure
 * through FG_TRY. The helpers text, lines and fixedLines turn JSON values into UTF-16 strings and
 * name the missing or bad key in their errors. parseWish checks a single wish, and parse fills
 * every field before checking the twelve wishes and their narration numbers. parseWishBook turns
 * JSON syntax errors into an Error with the parser's offset, and loadWishBook reads a file into
 * it. The remaining members build narration file paths from the parsed names.
 */
#include "tools/seasonal_wishes/WishBook.h"

#include "tools/seasonal_wishes/ProductName.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace fg::tools::seasonal_wishes {

using formats::Error;
using formats::Result;

namespace {

// Errors found after parsing have no place in the text, so their second field is 0; only syntax
// errors at parseWishBook carry the parser's offset.
Error fail(const QString& what) { return Error{what.toStdString(), 0}; }

// std::to_string yields ASCII digits only, so widening each char to char16_t keeps them unchanged:
// 12 gives u"12".
std::u16string decimal(int value) {
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

// A text that must be there; empty lines are allowed only inside lists.
Result<std::u16string> text(const QJsonValue& value, const char* name) {
    // A missing key, a value that is not a string, and "" all fail alike.
    if (!value.isString() || value.toString().isEmpty()) return fail(QString("the text '%1' is missing").arg(name));
    return value.toString().toStdU16String();
}

// toArray() gives an empty array for a missing key or a non-array, so both report the lines as
// missing; empty strings inside a non-empty array pass.
Result<std::vector<std::u16string>> lines(const QJsonValue& value, const char* name) {
    const QJsonArray array = value.toArray();
    if (array.isEmpty()) return fail(QString("the lines '%1' are missing").arg(name));
    std::vector<std::u16string> result;
    for (const QJsonValue& line : array) {
        if (!line.isString()) return fail(QString("a line of '%1' is not a text").arg(name));
        result.push_back(line.toString().toStdU16String());
    }
    return result;
}

template <std::size_t N>
Result<std::array<std::u16string, N>> fixedLines(const QJsonValue& value, const char* name) {
    FG_TRY(std::vector<std::u16string> read, lines(value, name));
    // For example, a shortName given with three lines fails as "'shortName' needs 2 lines".
    if (read.size() != N) return fail(QString("'%1' needs %2 lines").arg(name).arg(N));
    std::array<std::u16string, N> result;
    std::move(read.begin(), read.end(), result.begin());
    return result;
}

Result<Wish> parseWish(const QJsonObject& object, std::size_t number) {
    const QString name = QString("wish %1").arg(number);
    Wish wish;
    FG_TRY(wish.english, lines(object["english"], "english"));
    FG_TRY(wish.russian, text(object["russian"], "russian"));
    // The range and uniqueness of narration are checked in parse; a missing value reads as 0 there
    // and fails.
    wish.narration = object["narration"].toInt();
    const int wishSeconds = object["wishSeconds"].toInt(), photoSeconds = object["photoSeconds"].toInt();
    // toInt() gives 0 for a missing or non-numeric value, so a missing time fails here as well.
    if (wishSeconds <= 0 || photoSeconds <= 0) return fail(name + " lacks its slide times");
    wish.wishSeconds = static_cast<unsigned>(wishSeconds);
    wish.photoSeconds = static_cast<unsigned>(photoSeconds);
    // lines() has already rejected an empty array, so after this check english holds one or two
    // non-empty parts.
    if (wish.english.size() > 2 ||
        std::any_of(wish.english.begin(), wish.english.end(), [](const std::u16string& part) { return part.empty(); }))
        return fail(name + " needs its English in one or two parts");
    // The first and the last wish stand in one line over their photos, the
    // others as a condition and a conclusion that enter one after the other.
    const bool oneLine = number == 1 || number == 12;
    // A mismatch fails: wish 1 given in two parts, or wish 5 given in one part.
    if (wish.twoParts() == oneLine)
        return fail(name + (oneLine ? " stands in one line over its photo" : " needs a condition and a conclusion"));
    return wish;
}

Result<WishBook> parse(const QJsonObject& root) {
    WishBook book;
    FG_TRY(book.product, text(root["product"], "product"));
    if (!holdsColouredWords(book.product)) return fail("the product name lacks one of its coloured words");
    FG_TRY(book.programName, text(root["programName"], "programName"));
    FG_TRY(book.shortName, fixedLines<2>(root["shortName"], "shortName"));
    FG_TRY(book.author, text(root["authors"]["author"], "author"));
    FG_TRY(book.coAuthor, text(root["authors"]["coAuthor"], "coAuthor"));
    FG_TRY(book.site, text(root["site"], "site"));
    FG_TRY(book.soundFolderPage, text(root["soundFolderPage"], "soundFolderPage"));
    FG_TRY(book.soundFolder, text(root["soundFolder"], "soundFolder"));
    FG_TRY(book.songName, text(root["songName"], "songName"));
    FG_TRY(book.applauseName, text(root["applauseName"], "applauseName"));

    // A missing "menu" gives an empty object, so each menu text then fails by its dotted name.
    const QJsonObject menu = root["menu"].toObject();
    FG_TRY(book.menuWishLine, text(menu["wishLine"], "menu.wishLine"));
    FG_TRY(book.soundFolderButton, fixedLines<7>(menu["soundFolderButton"], "menu.soundFolderButton"));
    const QJsonObject introduction = root["introduction"].toObject();
    FG_TRY(book.translationButton, fixedLines<2>(introduction["translation"], "introduction.translation"));
    FG_TRY(book.proceedButton, fixedLines<3>(introduction["proceed"], "introduction.proceed"));
    FG_TRY(book.greeting, text(introduction["greeting"], "introduction.greeting"));
    FG_TRY(book.creditLine, text(root["credit"]["line"], "credit.line"));
    FG_TRY(book.creditOffer, text(root["credit"]["offer"], "credit.offer"));
    FG_TRY(book.photoTranslation, fixedLines<2>(root["photoTranslation"], "photoTranslation"));
    FG_TRY(book.advertRecommendation, text(root["courseAdvert"]["recommendation"], "courseAdvert.recommendation"));
    FG_TRY(book.advertByline, text(root["courseAdvert"]["byline"], "courseAdvert.byline"));
    FG_TRY(book.thanks, text(root["soundFolderAdvert"]["thanks"], "soundFolderAdvert.thanks"));
    FG_TRY(book.soundFolderAdvert, fixedLines<6>(root["soundFolderAdvert"]["advert"], "soundFolderAdvert.advert"));

    const QJsonArray wishes = root["wishes"].toArray();
    // book.wishes is a fixed array of twelve, so the file must hold exactly twelve wishes.
    if (static_cast<std::size_t>(wishes.size()) != book.wishes.size())
        return fail(QString("the file needs %1 wishes").arg(book.wishes.size()));
    // Marks the narration numbers already claimed. With exactly twelve wishes, each in the range 1
    // to 12 and none taken twice, every number is used exactly once: two wishes naming 3 fail at
    // the second.
    std::array<bool, 12> narrated{};
    for (std::size_t i = 0; i < book.wishes.size(); ++i) {
        // Wishes are numbered from 1, which is the numbering that parseWish's one-line check for
        // wishes 1 and 12 relies on.
        FG_TRY(book.wishes[i], parseWish(wishes[static_cast<qsizetype>(i)].toObject(), i + 1));
        const int narration = book.wishes[i].narration;
        if (narration < 1 || narration > 12 || narrated[static_cast<std::size_t>(narration - 1)])
            return fail(
                QString("wish %1 names narration %2, which is out of range or taken").arg(i + 1).arg(narration));
        narrated[static_cast<std::size_t>(narration - 1)] = true;
    }
    return book;
}

}  // namespace

std::u16string Wish::englishParagraph() const {
    std::u16string paragraph;
    // Joins the parts with a single space: {"If a", "You b"} gives "If a You b".
    for (const std::u16string& part : english) paragraph += (paragraph.empty() ? u"" : u" ") + part;
    return paragraph;
}

std::u16string WishBook::narrationPath(int number) const {
    // For number 7 the path is soundFolder, shortName[0], a space, shortName[1], then " (7).mp3".
    const std::u16string joint = number == 1 ? u"-" : u" ";
    return soundFolder + shortName[0] + joint + shortName[1] + u" (" + decimal(number) + u").mp3";
}

std::u16string WishBook::advertNarrationPath() const { return soundFolder + shortName[1] + u" ad.mp3"; }

Result<WishBook> parseWishBook(std::span<const std::byte> json) {
    QJsonParseError error;
    // fromRawData wraps the caller's bytes without copying them, so the span only has to stay
    // valid for this call.
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(reinterpret_cast<const char*>(json.data()), static_cast<qsizetype>(json.size())),
        &error);
    if (document.isNull()) return Error{error.errorString().toStdString(), static_cast<std::size_t>(error.offset)};
    // Valid JSON whose top level is an array or a scalar is rejected here.
    if (!document.isObject()) return fail("the seasonal wishes are not a JSON object");
    return parse(document.object());
}

Result<WishBook> loadWishBook(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return fail("cannot read the seasonal wishes " + file.fileName());
    const QByteArray json = file.readAll();
    // json outlives the call, and the WishBook returned holds its own strings.
    return parseWishBook({reinterpret_cast<const std::byte*>(json.constData()), static_cast<std::size_t>(json.size())});
}

}  // namespace fg::tools::seasonal_wishes
