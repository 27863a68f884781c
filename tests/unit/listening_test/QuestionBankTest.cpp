// The question bank file: the repository's bank as the test asks it, and
// banks broken one way each, which must not load.

#include "BuiltListeningTest.h"
#include "tools/listening_test/SlideOrder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>

namespace fg::tools::listening_test {
namespace {

// Maps a main question's number to its block index, then through the main order to the item that
// question asks.
const SentenceItem& mainItem(int number) { return repositoryBank().items[repositoryBank().main[order::mainBlockIndex(number)]]; }

TEST(QuestionBank, QuestionFourteenIsTheWorkedExample) {
    const SentenceItem& item = mainItem(14);
    EXPECT_EQ(item.rightSentence(),
              u"I wonder if you’ve ever been to Russia. I hear it’s\na pretty cold place to live in. What do you say?");
    EXPECT_EQ(item.right, 2u);
    EXPECT_EQ(item.english[0].substr(0, 39), u"Have you ever been in Russia, I wonder?");
    EXPECT_EQ(item.english[1].substr(0, 38), u"I wonder have you ever been to Russia?");
    EXPECT_NE(item.english[3].find(u"I heard it’s"), std::u16string::npos);
    const std::vector<std::pair<std::u16string, std::u16string>> forms = {
        {u"wonder", u"1 1"}, {u"have been", u"3 1"}, {u"hear", u"1 1"}, {u"do … say?", u"1 1"}};
    ASSERT_EQ(item.forms.size(), forms.size());
    for (std::size_t i = 0; i < forms.size(); ++i) {
        EXPECT_EQ(item.forms[i].form, forms[i].first);
        EXPECT_EQ(item.forms[i].code, forms[i].second);
    }
    // Recording numbers do not follow question numbers: question 14 plays Russian 15 and English
    // 16, and question 16 plays 30 and 14.
    EXPECT_EQ(item.russianRecording, u"test 2 on 5 tenses (15).mp3");
    EXPECT_EQ(item.englishRecording, u"Blind test5 (16).mp3");
    EXPECT_EQ(mainItem(16).russianRecording, u"test 2 on 5 tenses (30).mp3");
    EXPECT_EQ(mainItem(16).englishRecording, u"Blind test5 (14).mp3");
}

// Each wrong rendering is another sentence, and each verb form's code is a
// tense (1 to 5) with its usage case, or one number for a form outside them.
TEST(QuestionBank, RenderingsDifferAndCodesAreWellFormed) {
    const QuestionBank& bank = repositoryBank();
    ASSERT_EQ(bank.items.size(), order::kBankSize);
    for (const SentenceItem& item : bank.items) {
        for (std::size_t i = 0; i < item.english.size(); ++i)
            for (std::size_t j = i + 1; j < item.english.size(); ++j)
                EXPECT_NE(item.english[i], item.english[j]) << QString::fromStdU16String(item.key).toStdString();
        for (const VerbForm& form : item.forms) {
            // E.g. "3 1" is tense 3 with case 1, and "6" passes as a single number above 5;
            // QString::toInt gives 0 for a non-number, which fails both branches.
            const QStringList parts = QString::fromStdU16String(form.code).split(' ');
            const int tense = parts[0].toInt();
            if (parts.size() == 2)
                EXPECT_TRUE(tense >= 1 && tense <= 5 && parts[1].toInt() >= 1) << parts.join(" ").toStdString();
            else
                EXPECT_TRUE(parts.size() == 1 && tense > 5) << QString::fromStdU16String(form.code).toStdString();
        }
    }
}

// Each case holds a label, an edit of the parsed bank, and text that must appear in the load
// error.
struct BrokenBank {
    const char* fault;
    std::function<void(QJsonObject&)> breakIt;
    const char* message;
};

// toObject and toArray return copies, so an edited order must be written back through both levels,
// as setOrder does.
QJsonArray orderOf(QJsonObject& bank, const char* name) { return bank["orders"].toObject()[name].toArray(); }

void setOrder(QJsonObject& bank, const char* name, const QJsonArray& order) {
    QJsonObject orders = bank["orders"].toObject();
    orders[name] = order;
    bank["orders"] = orders;
}

TEST(QuestionBank, BrokenBanksDoNotLoad) {
    QFile file(QString::fromStdString(bankPath()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject original = QJsonDocument::fromJson(file.readAll()).object();
    const BrokenBank cases[] = {
        {"an item missing",
         [](QJsonObject& bank) {
             // Qt JSON values are copies, so each edit rebuilds the array and assigns it back; the
             // same holds in the cases below.
             QJsonArray items = bank["items"].toArray();
             items.removeLast();
             bank["items"] = items;
         },
         "needs 32 items"},
        {"two items with one key",
         [](QJsonObject& bank) {
             QJsonArray items = bank["items"].toArray();
             QJsonObject second = items[1].toObject();
             // Gives item 1 the key of item 0.
             second["key"] = items[0].toObject()["key"];
             items[1] = second;
             bank["items"] = items;
         },
         "two items have the key"},
        {"no right rendering",
         [](QJsonObject& bank) {
             QJsonArray items = bank["items"].toArray();
             QJsonObject first = items[0].toObject();
             // Setting right to 4 must be reported as marking no rendering right.
             first["right"] = 4;
             items[0] = first;
             bank["items"] = items;
         },
         "marks no right rendering"},
        {"an order naming an unknown item",
         [](QJsonObject& bank) {
             QJsonArray written = orderOf(bank, "written");
             // Orders name items by key strings; with 32 items, "33" names none of them.
             written[0] = "33";
             setOrder(bank, "written", written);
         },
         "unknown item 33"},
        {"an item asked twice",
         [](QJsonObject& bank) {
             QJsonArray main = orderOf(bank, "main");
             // Copies the first main entry into the second slot, so the main order asks one item
             // twice.
             main[1] = main[0];
             setOrder(bank, "main", main);
         },
         "asks item"},
        {"a penalty question on the item of the question that sent the user there",
         [](QJsonObject& bank) {
             // Penalty 16 follows a wrong answer on main question 14.
             QJsonArray penalty = orderOf(bank, "penalty");
             // The item that main question 14 asks.
             const QJsonValue fourteen = orderOf(bank, "main")[static_cast<qsizetype>(order::mainBlockIndex(14))];
             // Any penalty slot already holding that item gets penalty 16's item instead, so the
             // swap keeps each item once and only the intended fault remains.
             for (qsizetype i = 0; i < penalty.size(); ++i)
                 if (penalty[i] == fourteen) penalty[i] = penalty[16 - order::kFirstPenalty];
             // 16 - kFirstPenalty turns penalty number 16 into its array index.
             penalty[16 - order::kFirstPenalty] = fourteen;
             setOrder(bank, "penalty", penalty);
         },
         "penalty question 16 repeats main question 14"},
    };
    QTemporaryDir dir;
    for (const BrokenBank& broken : cases) {
        // Every case starts from the untouched original bank.
        QJsonObject bank = original;
        broken.breakIt(bank);
        QFile out(dir.filePath("bank.json"));
        // Truncate lets each case overwrite the same file left by the case before.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(QJsonDocument(bank).toJson());
        out.close();
        auto loaded = loadQuestionBank(out.fileName().toStdString());
        ASSERT_FALSE(loaded.ok()) << broken.fault;
        // Matches a substring, so the error may carry more detail around the expected text.
        EXPECT_NE(loaded.error().what.find(broken.message), std::string::npos) << broken.fault << ": " << loaded.error().what;
    }
}

TEST(QuestionBank, MissingOrMalformedFileIsAnError) {
    // A path that cannot be opened.
    EXPECT_FALSE(loadQuestionBank("/nonexistent/bank.json").ok());
    QTemporaryDir dir;
    QFile out(dir.filePath("bank.json"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // JSON cut off mid-array, which cannot be parsed.
    out.write("{\"items\": [");
    out.close();
    EXPECT_FALSE(loadQuestionBank(out.fileName().toStdString()).ok());
}

}  // namespace
}  // namespace fg::tools::listening_test
