// The clips' icon: a PNG that an independent reader decodes to the
// 32 x 32 loudspeaker with red notes, the same bytes every time.

#include "tools/listening_test/SoundIcon.h"

#include <QImage>

#include <gtest/gtest.h>

namespace fg::tools::listening_test {
namespace {

TEST(SoundIcon, DecodesToTheLoudspeakerWithRedNotes) {
    auto png = soundIconPng();
    ASSERT_TRUE(png.ok()) << png.error().describe();
    const QImage image = QImage::fromData(reinterpret_cast<const uchar*>(png->data()), static_cast<int>(png->size()), "PNG");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);        // transparent around
    EXPECT_EQ(image.pixel(3, 14), qRgb(128, 128, 128));  // the grey magnet
    EXPECT_EQ(image.pixel(29, 4), qRgb(255, 0, 0));      // a red note
    auto again = soundIconPng();
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(*png, *again);
}

}  // namespace
}  // namespace fg::tools::listening_test
