// The windows under a dark desktop: the main window, a unit list's drop-down, the Help and About
// windows and both message boxes show the same pixels when the desktop's palette is dark as under
// the default one, and the program's style is the layout style whatever style the desktop picks
// (the test runs with QT_STYLE_OVERRIDE naming another one).
#include <QAbstractItemView>
#include <QComboBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QTest>

#include "main_window_fixture.h"
#include "orvanta/app/message_boxes.h"
#include "orvanta/dialogs/orvanta_about.h"
#include "orvanta/dialogs/orvanta_help.h"
#include "orvanta/widgets/coalesced_timer.h"
#include "orvanta/widgets/look.h"

namespace {

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive,
                                            QPalette::Disabled};

// The default palette turned dark: every colour inverted, so that whatever colour a window still
// takes from the desktop shows in its pixels.
QPalette Inverted(const QPalette& palette) {
  QPalette inverted = palette;
  for (const QPalette::ColorGroup group : kGroups) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto colourRole = static_cast<QPalette::ColorRole>(role);
      const QColor colour = palette.color(group, colourRole);
      inverted.setColor(
          group, colourRole,
          QColor(255 - colour.red(), 255 - colour.green(), 255 - colour.blue(), colour.alpha()));
    }
  }
  return inverted;
}

// The two ways a platform theme hands out its palette: one for the whole application, or one
// for each of some widget classes on top of it.
enum class DarkDesktop { ApplicationPalette, ClassPalettes };

const char* Describe(DarkDesktop how) {
  return how == DarkDesktop::ApplicationPalette ? "dark application palette"
                                                : "dark class palettes";
}

// The classes of the windows' controls that Qt gives a platform theme's own palettes to, and
// QWidget, whose class palette reaches every widget, each window and drop-down included.
constexpr const char* kWidgetClasses[] = {
    "QAbstractButton", "QRadioButton", "QComboBox", "QAbstractItemView",
    "QLineEdit",       "QTextEdit",    "QLabel",    "QMessageBoxLabel",
    "QWidget"};

// Makes the desktop's palette dark for its lifetime, then puts the default one back.
class DarkDesktopPalette {
public:
  DarkDesktopPalette(DarkDesktop how, const QPalette& defaultPalette) : default_(defaultPalette) {
    const QPalette dark = Inverted(defaultPalette);
    if (how == DarkDesktop::ApplicationPalette) {
      QApplication::setPalette(dark);
    } else {
      for (const char* widgetClass : kWidgetClasses) QApplication::setPalette(dark, widgetClass);
    }
  }
  ~DarkDesktopPalette() {
    // A class palette cannot be taken back, only set to the default one.
    for (const char* widgetClass : kWidgetClasses) QApplication::setPalette(default_, widgetClass);
    QApplication::setPalette(default_);
  }
  DarkDesktopPalette(const DarkDesktopPalette&) = delete;
  DarkDesktopPalette& operator=(const DarkDesktopPalette&) = delete;

private:
  QPalette default_;
};

bool ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

QImage Picture(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Null when the two pictures match pixel for pixel; otherwise where and how they first differ,
// naming the control under that pixel.
QString Difference(const QImage& actual, const QImage& expected, const QWidget& pictured) {
  if (actual.size() != expected.size()) {
    return QStringLiteral("size %1 x %2, expected %3 x %4")
        .arg(actual.width())
        .arg(actual.height())
        .arg(expected.width())
        .arg(expected.height());
  }
  QPoint first(-1, -1);
  int differing = 0;
  for (int y = 0; y < actual.height(); ++y) {
    for (int x = 0; x < actual.width(); ++x) {
      if (actual.pixel(x, y) == expected.pixel(x, y)) continue;
      if (differing++ == 0) first = QPoint(x, y);
    }
  }
  if (differing == 0) return {};
  const QWidget* under = pictured.childAt(first);
  if (under == nullptr) under = &pictured;
  const QString control = under->objectName().isEmpty()
                              ? QString::fromLatin1(under->metaObject()->className())
                              : under->objectName();
  return QStringLiteral("%1 pixels differ; the first at (%2, %3), on %4, is %5, expected %6")
      .arg(differing)
      .arg(first.x())
      .arg(first.y())
      .arg(control)
      .arg(actual.pixel(first), 8, 16)
      .arg(expected.pixel(first), 8, 16);
}

}  // namespace

// What a row shows: the whole main window, its first list's drop-down with the first entry
// highlighted, the Help window, the About window, a message box.
enum class Shown { MainWindow, UnitListDropDown, Help, About, InformationBox, ErrorBox };

class LookTest : public QObject, orvanta::app::test_support::MainWindowFixture {
  Q_OBJECT

  // A fresh window of the row's kind, shown; `pictured` is the widget whose picture counts.
  std::unique_ptr<QWidget> Show(Shown what, QWidget*& pictured) {
    std::unique_ptr<QWidget> window;
    switch (what) {
      case Shown::MainWindow:
      case Shown::UnitListDropDown:
        if (!ShowWindow()) return nullptr;
        window = std::move(window_);
        pictured = window.get();
        if (what == Shown::UnitListDropDown) {
          auto* list = window->findChild<QComboBox*>(QStringLiteral("cbxWeightsFrom"));
          list->showPopup();
          pictured = list->view()->window();
          if (!QTest::qWaitForWindowExposed(pictured)) return nullptr;
        }
        return window;
      case Shown::Help: window = std::make_unique<orvanta::dialogs::TBtnBottomDlg>(nullptr); break;
      case Shown::About: {
        auto about = std::make_unique<orvanta::dialogs::TfrmAbout>(nullptr);
        // Stopped before the first tick: the margins stay plain black.
        about->findChild<orvanta::widgets::CoalescedTimer*>(QStringLiteral("Timer1"))->Stop();
        window = std::move(about);
        break;
      }
      case Shown::InformationBox:
        window = orvanta::app::MakeInformationBox(
            nullptr, QStringLiteral("1.00000000000 Grams = 100.00000000000 Centigrams"));
        break;
      case Shown::ErrorBox:
        window = orvanta::app::MakeErrorBox(nullptr, QStringLiteral("Floating point overflow."));
        break;
    }
    pictured = window.get();
    return ShowActive(*window) ? std::move(window) : nullptr;
  }

private slots:
  void initTestCase() {
    desktopStyle_ = QApplication::style()->name();
    SetUpProgram();
    defaultPalette_ = QApplication::palette();
  }

  void ProgramStyleIsTheLayoutStyle() {
    QCOMPARE(desktopStyle_.toLower(), QStringLiteral("windows"));  // QT_STYLE_OVERRIDE took hold
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    QVERIFY(style != nullptr);
    QCOMPARE(style->baseStyle()->name().toLower(),
             QString::fromLatin1(orvanta::widgets::kLayoutStyle).toLower());
  }

  // The layout palette leaves nothing to be resolved from the desktop's.
  void LayoutPaletteSetsEveryRole() {
    const QPalette& palette = orvanta::widgets::LayoutPalette();
    for (const QPalette::ColorGroup group : kGroups) {
      for (int role = 0; role < QPalette::NColorRoles; ++role) {
        QVERIFY2(palette.isBrushSet(group, static_cast<QPalette::ColorRole>(role)),
                 qPrintable(QStringLiteral("group %1, role %2").arg(group).arg(role)));
      }
    }
  }

  void DarkDesktopChangesNoPixel_data() {
    QTest::addColumn<Shown>("shown");
    QTest::newRow("main window") << Shown::MainWindow;
    QTest::newRow("unit list drop-down") << Shown::UnitListDropDown;
    QTest::newRow("Help window") << Shown::Help;
    QTest::newRow("About window") << Shown::About;
    QTest::newRow("information box") << Shown::InformationBox;
    QTest::newRow("error box") << Shown::ErrorBox;
  }
  void DarkDesktopChangesNoPixel() {
    QFETCH(Shown, shown);
    QImage expected;
    {
      QWidget* pictured = nullptr;
      const auto window = Show(shown, pictured);
      QVERIFY(window != nullptr);
      expected = Picture(*pictured);
    }
    for (const DarkDesktop how : {DarkDesktop::ApplicationPalette, DarkDesktop::ClassPalettes}) {
      const DarkDesktopPalette dark(how, defaultPalette_);
      QWidget* pictured = nullptr;
      const auto window = Show(shown, pictured);
      QVERIFY(window != nullptr);
      const QString difference = Difference(Picture(*pictured), expected, *pictured);
      QVERIFY2(difference.isNull(),
               qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(Describe(how)), difference)));
    }
  }

  // The dark palettes do reach a window that does not pin its own: the test above would see a
  // window that takes the desktop's colours.
  void DarkDesktopReachesAnUnpinnedWindow() {
    const auto picture = [] {
      QPushButton button(QStringLiteral("OK"));
      button.resize(80, 30);
      return Picture(button);
    };
    const QImage light = picture();
    for (const DarkDesktop how : {DarkDesktop::ApplicationPalette, DarkDesktop::ClassPalettes}) {
      const DarkDesktopPalette dark(how, defaultPalette_);
      QVERIFY2(picture() != light, Describe(how));
    }
    QCOMPARE(picture(), light);
  }

private:
  QString desktopStyle_;
  QPalette defaultPalette_;
};

QTEST_MAIN(LookTest)
#include "look_test.moc"
