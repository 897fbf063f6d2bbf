// The About window: the order of the 25 draws of a tick, dots only in the black margins and
// never with a component of 255, a new exposure clearing them, the e-mail link, and what
// assistive technology sees.
#include <QAccessible>
#include <QExposeEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include <memory>
#include <vector>

#include "orvanta/dialogs/about_settings.h"
#include "orvanta/dialogs/orvanta_about.h"
#include "orvanta/dialogs/random_generator.h"
#include "orvanta/widgets/coalesced_timer.h"
#include "window_control.h"

using orvanta::dialogs::RandomBelow;
using orvanta::dialogs::SeedRandom;
using orvanta::dialogs::TfrmAbout;

namespace {

constexpr int kClientWidth = 319;
constexpr int kClientHeight = 206;

// Shows a window and lets it handle what the platform queued for it, exposure included.
bool ShowAndSettle(QWidget& window) {
  window.show();
  const bool exposed = QTest::qWaitForWindowExposed(&window);
  QCoreApplication::processEvents();
  return exposed;
}

// A shown About window whose timer is stopped before it ever ticks, so that only the test's own
// calls of Timer1Timer draw.
std::unique_ptr<TfrmAbout> OpenStillAboutWindow() {
  auto about = std::make_unique<TfrmAbout>(nullptr);
  Control<orvanta::widgets::CoalescedTimer>(*about, "Timer1")->Stop();
  if (!ShowAndSettle(*about)) {
    return nullptr;
  }
  return about;
}

QImage Snapshot(TfrmAbout& about) {
  return about.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool InMargin(const TfrmAbout& about, QPoint point) {
  return !Control<QWidget>(about, "Panel1")->geometry().contains(point) &&
         !Control<QPushButton>(about, "OKButton")->geometry().contains(point);
}

bool IsBlack(QRgb pixel) { return (pixel & 0xffffffu) == 0; }

}  // namespace

class AboutWindowTest : public QObject {
  Q_OBJECT

private slots:
  void TickDrawsInOrder_data() {
    QTest::addColumn<quint32>("seed");
    QTest::newRow("seed 0") << quint32{0};
    QTest::newRow("seed 1") << quint32{1};
    QTest::newRow("seed noon") << quint32{43200000};
    QTest::newRow("seed last millisecond") << quint32{86399999};
  }
  // The same seed gives the draws the tick must make: blue, green and red below 255, then y
  // below the client height before x below the client width, for one coloured point and ten
  // black ones. The surface must then show exactly those points where they fall in a margin.
  void TickDrawsInOrder() {
    QFETCH(quint32, seed);
    const auto about = OpenStillAboutWindow();
    QVERIFY(about != nullptr);
    const QImage before = Snapshot(*about);

    SeedRandom(seed);
    const int blue = RandomBelow(255);
    const int green = RandomBelow(255);
    const int red = RandomBelow(255);
    std::vector<QPoint> points;
    for (int i = 0; i < 11; ++i) {
      const int y = RandomBelow(kClientHeight);
      points.emplace_back(RandomBelow(kClientWidth), y);
    }
    const int drawAfterTick = RandomBelow(1000000);

    QImage expected = before;
    for (std::size_t i = 0; i < points.size(); ++i) {
      if (InMargin(*about, points[i])) {
        expected.setPixel(points[i], i == 0 ? qRgb(red, green, blue) : qRgb(0, 0, 0));
      }
    }

    SeedRandom(seed);
    about->Timer1Timer();
    QCOMPARE(RandomBelow(1000000), drawAfterTick);  // exactly 25 draws
    const QImage after = Snapshot(*about);
    for (int y = 0; y < kClientHeight; ++y) {
      for (int x = 0; x < kClientWidth; ++x) {
        if (after.pixel(x, y) != expected.pixel(x, y)) {
          QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                               .arg(x)
                               .arg(y)
                               .arg(after.pixel(x, y), 8, 16)
                               .arg(expected.pixel(x, y), 8, 16)));
        }
      }
    }
  }

  // Many ticks: the panel and the button stay as they were, the margins hold only black and
  // coloured points without a component of 255, and every margin strip gets some of them.
  void DotsStayInTheMarginsAndBelow255() {
    const auto about = OpenStillAboutWindow();
    QVERIFY(about != nullptr);
    const QImage before = Snapshot(*about);
    SeedRandom(20260314);
    for (int tick = 0; tick < 4000; ++tick) {
      about->Timer1Timer();
    }
    const QImage after = Snapshot(*about);

    int top = 0, left = 0, right = 0, bottom = 0;
    for (int y = 0; y < kClientHeight; ++y) {
      for (int x = 0; x < kClientWidth; ++x) {
        const QRgb pixel = after.pixel(x, y);
        if (!InMargin(*about, {x, y})) {
          QCOMPARE(pixel, before.pixel(x, y));
          continue;
        }
        if (IsBlack(pixel)) {
          continue;
        }
        QVERIFY2(qRed(pixel) < 255 && qGreen(pixel) < 255 && qBlue(pixel) < 255,
                 qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(pixel, 8, 16)));
        const QRect panel = Control<QWidget>(*about, "Panel1")->geometry();
        top += y < panel.top() ? 1 : 0;
        bottom += y > panel.bottom() ? 1 : 0;
        left += x < panel.left() ? 1 : 0;
        right += x > panel.right() ? 1 : 0;
      }
    }
    QVERIFY(top > 0);
    QVERIFY(bottom > 0);
    QVERIFY(left > 0);
    QVERIFY(right > 0);
  }

  void ExposureClearsTheDots_data() {
    QTest::addColumn<bool>("hideAndShow");
    QTest::newRow("uncovered") << false;
    QTest::newRow("hidden and shown again") << true;
  }
  void ExposureClearsTheDots() {
    QFETCH(bool, hideAndShow);
    const auto about = OpenStillAboutWindow();
    QVERIFY(about != nullptr);
    SeedRandom(5);
    for (int tick = 0; tick < 500; ++tick) {
      about->Timer1Timer();
    }
    const auto coloured = [&about] {
      const QImage image = Snapshot(*about);
      int count = 0;
      for (int y = 0; y < kClientHeight; ++y) {
        for (int x = 0; x < kClientWidth; ++x) {
          count += InMargin(*about, {x, y}) && !IsBlack(image.pixel(x, y)) ? 1 : 0;
        }
      }
      return count;
    };
    QVERIFY(coloured() > 0);

    if (hideAndShow) {
      about->hide();
      QVERIFY(ShowAndSettle(*about));
    } else {
      // What the platform sends when a window that covered this one goes away.
      QExposeEvent expose(QRegion(0, 0, kClientWidth, kClientHeight));
      QCoreApplication::sendEvent(about->windowHandle(), &expose);
    }
    QCOMPARE(coloured(), 0);

    for (int tick = 0; tick < 50; ++tick) {  // and new dots follow
      about->Timer1Timer();
    }
    QVERIFY(coloured() > 0);
  }

  // The generator is seeded once for the program, not per window: two openings draw on.
  void TwoOpeningsShowDifferentDots() {
    SeedRandom(77);
    const auto dots = [] {
      const auto about = OpenStillAboutWindow();
      if (about == nullptr) {
        return QImage();
      }
      for (int tick = 0; tick < 200; ++tick) {
        about->Timer1Timer();
      }
      return Snapshot(*about);
    };
    const QImage first = dots();
    const QImage second = dots();
    QVERIFY(!first.isNull());
    QVERIFY(!second.isNull());
    QVERIFY(first != second);
  }

  void EmailLinkHandsMailtoToTheDesktop_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("releaseOutside");
    QTest::addColumn<int>("opened");
    QTest::newRow("left click") << int{Qt::LeftButton} << false << 1;
    QTest::newRow("right click") << int{Qt::RightButton} << false << 0;
    QTest::newRow("released beside the label") << int{Qt::LeftButton} << true << 0;
  }
  void EmailLinkHandsMailtoToTheDesktop() {
    QFETCH(int, button);
    QFETCH(bool, releaseOutside);
    QFETCH(int, opened);
    const auto about = OpenStillAboutWindow();
    QVERIFY(about != nullptr);
    std::vector<QUrl> urls;
    about->SetUrlOpener([&urls](const QUrl& url) { urls.push_back(url); });

    const auto mouseButton = static_cast<Qt::MouseButton>(button);
    auto* email = Control<QLabel>(*about, "lblemail");
    const QPoint inside = email->rect().center();
    const QPoint outside = inside + QPoint(email->width(), 0);
    QTest::mousePress(email, mouseButton, {}, inside);
    QTest::mouseRelease(email, mouseButton, {}, releaseOutside ? outside : inside);

    QCOMPARE(static_cast<int>(urls.size()), opened);
    if (opened > 0) {
      QCOMPARE(urls.front().toString(),
               QStringLiteral("mailto:") +
                   QString::fromUtf8(orvanta::dialogs::about_settings::kMailAddress));
      QCOMPARE(urls.front().scheme(), QStringLiteral("mailto"));
    }
    QVERIFY(about->isVisible());
  }

  // Assistive technology sees the e-mail label as a link, reached through the panel, whose press
  // action opens the mail link as a click does; in every window, not only the first one made.
  void EmailLinkIsALinkWithAPressAction() {
    for (int opening = 0; opening < 2; ++opening) {
      const auto about = OpenStillAboutWindow();
      QVERIFY(about != nullptr);
      std::vector<QUrl> urls;
      about->SetUrlOpener([&urls](const QUrl& url) { urls.push_back(url); });

      auto* email = Control<QLabel>(*about, "lblemail");
      QAccessibleInterface* panel =
          QAccessible::queryAccessibleInterface(Control<QWidget>(*about, "Panel1"));
      QVERIFY(panel != nullptr);
      QAccessibleInterface* link = nullptr;
      for (int i = 0; i < panel->childCount(); ++i) {
        if (panel->child(i)->object() == email) {
          link = panel->child(i);
        }
      }
      QVERIFY(link != nullptr);
      QCOMPARE(link, QAccessible::queryAccessibleInterface(email));
      QCOMPARE(link->role(), QAccessible::Link);
      QCOMPARE(link->text(QAccessible::Name), QStringLiteral("e-mail"));
      QVERIFY(link->text(QAccessible::Description)
                  .contains(QString::fromUtf8(orvanta::dialogs::about_settings::kMailAddress)));
      QVERIFY(link->state().linked);
      QAccessibleActionInterface* actions = link->actionInterface();
      QVERIFY(actions != nullptr);
      QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
      QVERIFY(urls.empty());

      actions->doAction(QAccessibleActionInterface::pressAction());
      QCOMPARE(static_cast<int>(urls.size()), 1);
      QCOMPARE(urls.front().toString(),
               QStringLiteral("mailto:") +
                   QString::fromUtf8(orvanta::dialogs::about_settings::kMailAddress));
      QVERIFY(about->isVisible());
    }
  }

  // The picture is named after what it shows; the panel is a pane of the texts, its bevels only
  // its border, and the other labels keep Qt's static text.
  void PictureAndPanelForAssistiveTechnology() {
    const TfrmAbout about(nullptr);
    QAccessibleInterface* picture =
        QAccessible::queryAccessibleInterface(Control<QLabel>(about, "Image1"));
    QVERIFY(picture != nullptr);
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QVERIFY(!picture->text(QAccessible::Name).isEmpty());
    QCOMPARE(picture->text(QAccessible::Name),
             QString::fromUtf8(orvanta::dialogs::about_settings::kPictureText));

    QAccessibleInterface* panel =
        QAccessible::queryAccessibleInterface(Control<QWidget>(about, "Panel1"));
    QVERIFY(panel != nullptr);
    QCOMPARE(panel->role(), QAccessible::Pane);
    QVERIFY(panel->text(QAccessible::Name).isEmpty());
    QCOMPARE(QAccessible::queryAccessibleInterface(Control<QLabel>(about, "Version"))->role(),
             QAccessible::StaticText);
  }

  // The substitutes and the picture come from outside the code (installed fonts, resources
  // linked from a static library); a missing one shows only here.
  // On Windows the faces are the system's own, where it has them.
  void LabelsDrawInTheSubstituteFaces_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("family");
#ifdef _WIN32
    QTest::newRow("product name") << "Label5"
                                  << "Bookman Old Style";
    QTest::newRow("e-mail") << "lblemail"
                            << "Bookman Old Style";
    QTest::newRow("version") << "Version"
                             << "Arial";
    QTest::newRow("copyright") << "Copyright"
                               << "Arial";
#else
    QTest::newRow("product name") << "Label5"
                                  << "URW Bookman";
    QTest::newRow("e-mail") << "lblemail"
                            << "URW Bookman";
    QTest::newRow("version") << "Version"
                             << "Liberation Sans";
    QTest::newRow("copyright") << "Copyright"
                               << "Liberation Sans";
#endif
  }
  void LabelsDrawInTheSubstituteFaces() {
    QFETCH(QString, label);
    QFETCH(QString, family);
#ifdef _WIN32
    if (!QFontDatabase::hasFamily(family)) QSKIP(qPrintable(family + " is not installed"));
#endif
    const TfrmAbout about(nullptr);
    const auto* widget = about.findChild<QLabel*>(label);
    QVERIFY(widget != nullptr);
    // Qt adds the foundry, as in "URW Bookman [urw]", when several provide the family.
    const QString drawnIn = QFontInfo(widget->font()).family();
    QVERIFY2(drawnIn == family || drawnIn.startsWith(family + QStringLiteral(" [")),
             qPrintable(drawnIn));
  }

  void PictureIsInTheResources() {
    const TfrmAbout about(nullptr);
    const auto* picture = Control<QLabel>(about, "Image1");
    QCOMPARE(picture->pixmap().size(), QSize(190, 71));
    QCOMPARE(picture->size(), QSize(190, 71));
  }
};

QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
