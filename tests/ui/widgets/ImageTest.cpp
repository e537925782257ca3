/*
 * Tests the Image widget: how a picture path maps to the name of its twice-scale variant, that a
 * scale-two screen gets the @2x file when one lies beside the picture and the plain file
 * otherwise, and that a drawn picture is fitted centred, keeps its proportions and takes its
 * opacity. The fixture writes solid-colour PNGs into a temporary folder, so each test makes the
 * files it reads.
 */
#include "ui/widgets/Image.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tenvik {
namespace {

using namespace Qt::StringLiterals;

TEST(ImageTest, NamesTheTwiceScaleVariant)
{
    EXPECT_EQ(atTwoXPath(u":/img/sextant.png"_s), u":/img/sextant@2x.png"_s);
    // The dot in the folder name is left alone; the suffix goes before the file name's extension.
    EXPECT_EQ(atTwoXPath(u"/tmp/a.b/help.png"_s), u"/tmp/a.b/help@2x.png"_s);
    EXPECT_EQ(atTwoXPath(u"icon"_s), u"icon@2x"_s);
}

class ImageFileTest : public ::testing::Test {
protected:
    // A folder that could not be made fails the test before any file is written into it.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString write(const QString& name, QSize size, QColor color)
    {
        QImage picture(size, QImage::Format_ARGB32);
        picture.fill(color);
        const QString path = folder.filePath(name);
        EXPECT_TRUE(picture.save(path));
        return path;
    }
    QTemporaryDir folder;
};

TEST_F(ImageFileTest, DrawsTheTwiceScaleVariantOnAScaleTwoScreen)
{
    const QString sextant = write(u"sextant.png"_s, QSize(25, 21), Qt::black);
    write(u"sextant@2x.png"_s, QSize(50, 42), Qt::black);
    const QString help = write(u"help.png"_s, QSize(76, 106), Qt::black);

    Image image;
    image.setPicture(sextant);
    EXPECT_EQ(image.pictureForScale(1.0).size(), QSize(25, 21));
    const QPixmap sharp = image.pictureForScale(2.0);
    EXPECT_EQ(sharp.size(), QSize(50, 42));
    // The 50 × 42 pixmap lays out as 25 × 21, so it takes the same room as the plain picture,
    // drawn at two pixels per unit.
    EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(25, 21));

    image.setPicture(help); // no variant: the plain picture at every scale
    EXPECT_EQ(image.pictureForScale(2.0).size(), QSize(76, 106));
}

TEST_F(ImageFileTest, FitsThePictureCentredWithItsProportionsAtItsOpacity)
{
    Image image;
    image.setPicture(write(u"wide.png"_s, QSize(10, 5), Qt::red));
    image.resize(100, 100);
    image.setOpacity(0.1);

    QImage shown(100, 100, QImage::Format_ARGB32);
    shown.fill(Qt::transparent);
    image.render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());

    // A 10 × 5 picture fitted to 100 × 100 keeps its 2:1 shape, so it fills 100 × 50 at rows 25 to
    // 75; rows 20 and 80 lie outside it.
    EXPECT_EQ(qAlpha(shown.pixel(50, 20)), 0); // above the picture
    EXPECT_EQ(qAlpha(shown.pixel(50, 80)), 0); // below it
    for (const QPoint inside : {QPoint(0, 26), QPoint(50, 50), QPoint(99, 73)}) {
        const QRgb pixel = shown.pixel(inside);
        // 0.1 of full alpha, within Qt's rounding.
        EXPECT_NEAR(qAlpha(pixel), 26, 3) << inside.x() << "," << inside.y();
        EXPECT_EQ(qGreen(pixel), 0);
    }
}

} // namespace
} // namespace tenvik
