// A second run of the generator writes every asset byte for byte as the
// build did: two builds give the same files.

#include "WishesAssetFiles.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace fg::test {
namespace {

// Both paths come from the environment, set by the build. The test cannot run without them.
TEST(WishesAssets, ASecondRunWritesTheSameBytes) {
    const char* generator = std::getenv("FG_WISHES_GENERATOR");
    const char* lame = std::getenv("FG_LAME");
    ASSERT_NE(generator, nullptr);
    ASSERT_NE(lame, nullptr);
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    // Each command gets the scratch folder appended as its last argument. song also takes the lame
    // path before it.
    const QStringList commands[] = {{"photos"}, {"decorations"}, {"sound-icon"}, {"applause"}, {"song", lame}};
    for (QStringList arguments : commands) {
        arguments << scratch.path();
        // QProcess::execute returns the exit code, or a negative value if the program crashed or
        // could not start.
        EXPECT_EQ(QProcess::execute(generator, arguments), 0) << arguments.join(' ').toStdString();
    }
    const QStringList assets{"*.jpg", "*.png", "*.wav"};
    // Sorting by name lets the two lists be compared element by element.
    const QStringList built = QDir(QString::fromStdString(wishesAssetFolder())).entryList(assets, QDir::Files, QDir::Name);
    const QStringList again = QDir(scratch.path()).entryList(assets, QDir::Files, QDir::Name);
    EXPECT_EQ(again, built);
    // 12 photos, 14 decorations, and the sound icon, applause and song.
    ASSERT_EQ(built.size(), 12 + 14 + 3);
    for (const QString& name : built) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(readWishesAsset(name.toStdString()) == readFile((scratch.path() + "/" + name).toStdString()));
    }
}

}  // namespace
}  // namespace fg::test
