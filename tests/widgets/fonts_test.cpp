// The layout fonts on the offscreen platform: the font of each face names the family that Qt's
// own matching finds for the face through its registered stand-ins, and draws in that family
// and in the same face as the face's name would.
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

#include "orvanta/widgets/fonts.h"
#include "orvanta/widgets/look.h"

using orvanta::widgets::DrawnFamily;
using orvanta::widgets::LayoutFont;

class FontsTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { orvanta::widgets::RegisterFontSubstitutes(); }

  void LayoutFontDrawsInTheFaceQtMatches_data() {
    QTest::addColumn<QByteArray>("face");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::newRow("layout face") << QByteArray(orvanta::widgets::kLayoutFace) << 11 << false;
    QTest::newRow("layout face, title") << QByteArray(orvanta::widgets::kLayoutFace) << 16 << true;
    QTest::newRow("window face") << QByteArray(orvanta::widgets::kWindowFace) << 11 << false;
    QTest::newRow("window face, About") << QByteArray(orvanta::widgets::kWindowFace) << 13 << true;
    QTest::newRow("product face") << QByteArray(orvanta::widgets::kProductFace) << 27 << true;
  }
  void LayoutFontDrawsInTheFaceQtMatches() {
    QFETCH(QByteArray, face);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    const QFont layout = LayoutFont(face.constData(), pixels, bold);
    QCOMPARE(layout.family(), DrawnFamily(face.constData()));
    // The face by its own name, left to Qt's matching and the stand-ins.
    QFont byName(QString::fromLatin1(face));
    byName.setPixelSize(pixels);
    byName.setBold(bold);
    const QFontInfo drawn(layout);
    const QFontInfo matched(byName);
    QCOMPARE(drawn.family(), matched.family());
    QCOMPARE(drawn.styleName(), matched.styleName());
    QCOMPARE(drawn.pixelSize(), matched.pixelSize());
    QCOMPARE(drawn.weight(), matched.weight());
#ifdef _WIN32
    // Windows has no stand-ins: a face it lacks (Wine has none of them) is drawn in its fallback.
    if (QFontDatabase::styles(layout.family()).isEmpty()) {
      QSKIP("the face is not installed; Windows draws it in a fallback of its own");
    }
#endif
    // Drawn in the family it names: nothing fell back. Qt adds the foundry, as in
    // "URW Bookman [urw]", when several provide the family.
    QCOMPARE(drawn.family().section(QStringLiteral(" ["), 0, 0), layout.family());
  }
};

QTEST_MAIN(FontsTest)
#include "fonts_test.moc"
