/*
 * Reads the bank's JSON into a QuestionBank and refuses any bank that breaks its shape.
 * parseQuestionBank parses the document and runs each entry of "items" through parseItem. It
 * records each item's key and index in one map, which every order then uses to turn keys into item
 * indices: "main", "penalty" and "written" through parseOrder, "oral" inline because its entries
 * also carry times. checkPenalties runs last, because it needs the main and penalty orders filled.
 * The first failure ends the parse with an Error; loadQuestionBank only reads the file and passes
 * its bytes on.
 */
#include "tools/listening_test/QuestionBank.h"

#include "tools/listening_test/SlideOrder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <map>

namespace fg::tools::listening_test {

using formats::Error;
using formats::Result;

namespace {

// Checks made after the JSON has parsed report offset 0; only a syntax error carries a real byte
// offset.
Error fail(const QString& what) { return Error{what.toStdString(), 0}; }

// A missing or non-string value becomes an empty string, so the emptiness check in parseItem
// catches absent required fields.
std::u16string text(const QJsonValue& value) { return value.toString().toStdU16String(); }

Result<SentenceItem> parseItem(const QJsonObject& object) {
    SentenceItem item;
    item.key = text(object["key"]);
    item.russian = text(object["russian"]);
    item.russianRecording = text(object["russianRecording"]);
    item.englishRecording = text(object["englishRecording"]);
    const QJsonArray english = object["english"].toArray();
    const QString name = object["key"].toString();
    // Exactly four renderings fill the fixed array by index, in button order.
    if (english.size() != 4) return fail("item " + name + " needs four English renderings");
    for (qsizetype i = 0; i < english.size(); ++i) item.english[static_cast<std::size_t>(i)] = text(english[i]);
    // A missing "right" reads as -1 and fails the range check; 3 picks the fourth rendering.
    const int right = object["right"].toInt(-1);
    if (right < 0 || right > 3) return fail("item " + name + " marks no right rendering");
    item.right = static_cast<std::size_t>(right);
    for (const QJsonValue& form : object["forms"].toArray())
        item.forms.push_back({text(form["form"]), text(form["code"])});
    // At least one verb form is required, so the solution pages never lay out zero columns.
    if (item.key.empty() || item.russian.empty() || item.russianRecording.empty() || item.englishRecording.empty() ||
        item.forms.empty())
        return fail("item " + name + " lacks its key, sentence, recordings or verb forms");
    return item;
}

// parseItem refuses empty keys, so an empty or non-string key here never matches and is always
// reported unknown.
Result<std::size_t> itemIndex(const std::map<QString, std::size_t>& keys, const QJsonValue& key) {
    auto found = keys.find(key.toString());
    if (found == keys.end()) return fail("an order names the unknown item " + key.toString());
    return found->second;
}

// Length is checked before any lookup. Duplicates are found by a linear search over the indices so
// far; with `length` distinct indices and 32 items, the main and written orders are each a
// permutation of the bank.
Result<std::vector<std::size_t>> parseOrder(const std::map<QString, std::size_t>& keys, const QJsonArray& order,
                                            std::size_t length, const char* name) {
    if (static_cast<std::size_t>(order.size()) != length)
        return fail(QString("the %1 order needs %2 items").arg(name).arg(length));
    std::vector<std::size_t> indices;
    for (const QJsonValue& key : order) {
        FG_TRY(std::size_t index, itemIndex(keys, key));
        if (std::find(indices.begin(), indices.end(), index) != indices.end())
            return fail(QString("the %1 order asks item %2 twice").arg(name, key.toString()));
        indices.push_back(index);
    }
    return indices;
}

// The main questions that a penalty question must not repeat: the one of
// its own number, the one whose wrong answer sent the user there (two
// lower) and the one its right answer leads to (one lower; from 31, the
// first variant of 30).
std::vector<std::size_t> relatedMainBlocks(int number) {
    // Worked cases: 5 gives blocks 27, 29 and 28 (questions 5, 3, 4); 31 gives 3 (question 29) and
    // 0 (30, variant 1); 32 gives 0, 1 and 2, the three variants of 30.
    std::vector<std::size_t> blocks;
    const auto addNumber = [&blocks](int main) {
        // Numbers above 30 have no main question, so 31 and 32 add nothing for their own number.
        if (main < 1 || main > order::kFirstNumber) return;
        for (int variant = 1; variant <= (main == order::kFirstNumber ? order::kFirstVariants : 1); ++variant)
            blocks.push_back(order::mainBlockIndex(main, variant));
    };
    addNumber(number);
    addNumber(number - 2);
    // Only here does 30 stand for its first variant alone; addNumber would add all three.
    if (number - 1 == order::kFirstNumber) blocks.push_back(order::mainBlockIndex(order::kFirstNumber));
    else addNumber(number - 1);
    return blocks;
}

// Indexing is safe because parseOrder has already fixed main at 32 entries and penalty at 30, one
// per number from 3 to 32.
formats::Status checkPenalties(const QuestionBank& bank) {
    for (int number = order::kFirstPenalty; number <= order::kTopPenalty; ++number)
        for (std::size_t block : relatedMainBlocks(number))
            if (bank.main[block] == bank.penalty[static_cast<std::size_t>(number - order::kFirstPenalty)])
                return fail(QString("penalty question %1 repeats main question %2")
                                .arg(number)
                                .arg(QString::fromStdU16String(bank.items[bank.main[block]].key)));
    return formats::success();
}

}  // namespace

// Penalty question 3 is penalty[0]; there is no range check, so `number` must lie between 3 and
// 32.
const SentenceItem& QuestionBank::penaltyItem(int number) const {
    return items[penalty[static_cast<std::size_t>(number - order::kFirstPenalty)]];
}

Result<QuestionBank> loadQuestionBank(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return fail("cannot read the question bank " + file.fileName());
    const QByteArray json = file.readAll();
    // The span points into `json`, which outlives the call.
    return parseQuestionBank({reinterpret_cast<const std::byte*>(json.constData()), static_cast<std::size_t>(json.size())});
}

Result<QuestionBank> parseQuestionBank(std::span<const std::byte> json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(reinterpret_cast<const char*>(json.data()), static_cast<qsizetype>(json.size())), &error);
    // A syntax error keeps Qt's message and the byte offset where parsing stopped.
    if (document.isNull()) return Error{error.errorString().toStdString(), static_cast<std::size_t>(error.offset)};
    if (!document.isObject()) return fail("the question bank is not a JSON object");

    QuestionBank bank;
    std::map<QString, std::size_t> keys;
    // If "items" is missing or not an array, the loop reads nothing and the count check below
    // fails.
    for (const QJsonValue& value : document["items"].toArray()) {
        FG_TRY(SentenceItem item, parseItem(value.toObject()));
        // The map holds each item's position in `items`; a second item with the same key is
        // refused.
        if (!keys.emplace(value["key"].toString(), bank.items.size()).second)
            return fail("two items have the key " + value["key"].toString());
        bank.items.push_back(std::move(item));
    }
    if (bank.items.size() != order::kBankSize) return fail(QString("the bank needs %1 items").arg(order::kBankSize));

    const QJsonObject orders = document["orders"].toObject();
    // Penalty questions 3 to 32 make 30 entries.
    const std::size_t penalties = static_cast<std::size_t>(order::kTopPenalty - order::kFirstPenalty + 1);
    FG_TRY(bank.main, parseOrder(keys, orders["main"].toArray(), order::kBankSize, "main"));
    FG_TRY(bank.penalty, parseOrder(keys, orders["penalty"].toArray(), penalties, "penalty"));
    FG_TRY(bank.written, parseOrder(keys, orders["written"].toArray(), order::kBankSize, "written"));
    const QJsonArray oral = orders["oral"].toArray();
    if (static_cast<std::size_t>(oral.size()) != order::kBankSize)
        return fail(QString("the oral order needs %1 items").arg(order::kBankSize));
    for (const QJsonValue& task : oral) {
        FG_TRY(std::size_t index, itemIndex(keys, task["item"]));
        // Each oral task is checked against the tasks already read, so no item is asked twice.
        for (const OralTask& asked : bank.oral)
            if (asked.item == index) return fail("the oral order asks item " + task["item"].toString() + " twice");
        // toInt() reads a missing time as 0, which this check refuses.
        const int speak = task["task"].toInt(), repeat = task["repeat"].toInt();
        if (speak <= 0 || repeat <= 0) return fail("an oral task lacks its times");
        bank.oral.push_back({index, static_cast<unsigned>(speak), static_cast<unsigned>(repeat)});
    }
    FG_CHECK(checkPenalties(bank));
    return bank;
}

}  // namespace fg::tools::listening_test
