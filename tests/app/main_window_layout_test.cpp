// The main window's layout on the offscreen platform: start-up state, size and frame, fonts
// after FormCreate, captions that fit their controls, the tab order and what assistive
// technology sees.
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>

#include "main_window_fixture.h"
#include "orvanta/engine/categories.h"

namespace {

// Checks the main window as it stands right after construction: its lists, fields, frame, fonts,
// caption widths, tab order and accessible names. Qt Test runs the set-up slot once, then builds a
// fresh window and a fresh service recorder before each test function and each data row, and
// destroys the window afterwards, so no test sees another's clicks or focus. The tests find live
// widgets by object name and compare them with literal values or with the engine's category table,
// whose UTF-8 text the helper here turns into QString.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// QObject has to stay the first base class, because moc requires it. The fixture is inherited
// privately, which still gives the slots its protected window and recorder.
class MainWindowLayoutTest : public QObject, orvanta::app::test_support::MainWindowFixture {
  Q_OBJECT

private slots:
  void initTestCase() { SetUpProgram(); }
  // A failed check here makes Qt Test skip the test function, so the tests may use the window
  // without testing it for null.
  void init() { QVERIFY(ShowWindow()); }
  // Destroys the window before the next ShowWindow, which resets the recorder first and replaces
  // the window only after that. Without this the old window would still be alive during the reset.
  void cleanup() { window_.reset(); }

  void StartsWithFirstUnitsAndFahrenheitToCelsius() {
    const auto categories = orvanta::engine::Categories();
    const auto lists = window_->SelectionLists();
    // The lists come in pairs, From then To, so i / 2 picks the category and the parity of i the
    // direction. With the title "Linear Measure" and an odd i, the expected object name is
    // cbxLinearMeasureTo, the space removed.
    for (std::size_t i = 0; i < lists.size(); ++i) {
      const auto& category = *categories[i / 2];
      QComboBox* list = lists[i];
      QCOMPARE(list->objectName(),
               QStringLiteral("cbx%1%2").arg(Text(category.Title).remove(QLatin1Char(' ')),
                                             i % 2 == 0 ? "From" : "To"));
      QCOMPARE(list->count(), static_cast<int>(category.Units.size()));
      for (int k = 0; k < list->count(); ++k) {
        QCOMPARE(list->itemText(k), Text(category.Units[static_cast<std::size_t>(k)]));
        // The comparison is strict, so it also rules out duplicates, including two entries that
        // differ only in case. Row 0 has no predecessor to compare with.
        if (k > 0)
          QVERIFY(list->itemText(k - 1).compare(list->itemText(k), Qt::CaseInsensitive) < 0);
      }
      QCOMPARE(list->currentIndex(), 0);
      QVERIFY(!list->isEditable());
      QCOMPARE(list->maxVisibleItems(), 8);
    }
    QCOMPARE(Control<QComboBox>("cbxWeightsTo")->currentText(), QStringLiteral("Centigrams"));
    QVERIFY(Control<QRadioButton>("radF2C")->isChecked());
    QVERIFY(!Control<QRadioButton>("radC2F")->isChecked());
    for (auto* field : window_->findChildren<QLineEdit*>()) {
      QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
      QCOMPARE(field->maxLength(), field->objectName() == "edtTempConv" ? 7 : 20);
    }
    // The loop above would pass with no fields at all, so the count is checked too: six value
    // fields and the temperature field. An editable list would also raise it, since Qt puts a
    // QLineEdit inside one.
    QCOMPARE(window_->findChildren<QLineEdit*>().size(), 7);
    QCOMPARE(QApplication::focusWidget(), Control<QWidget>("cbxWeightsFrom"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Orvanta"));
    // An exact count works because ShowWindow replaced the recorder just before building this
    // window: start-up reads the separators once.
    QCOMPARE(services_.SeparatorReads, 1);
    QVERIFY(services_.Information.isEmpty() && services_.Errors.isEmpty());
  }

  // The drop-down shows eight entries and scrolls for the rest.
  void ListsDropDownEightEntries() {
    auto* list = Control<QComboBox>("cbxWeightsFrom");
    list->showPopup();
    QAbstractItemView* view = list->view();
    // The rows' rectangles and the pop-up's position are reliable only once the pop-up is on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    int whole = 0;
    for (int row = 0; row < list->count(); ++row) {
      const QRect entry = view->visualRect(list->model()->index(row, 0));
      // Counts only rows that lie wholly in the viewport. QRect::bottom() is the last pixel
      // inside, hence <=. With rows 13 pixels high and a viewport of 104, the eighth row spans 91
      // to 103 and counts; the ninth starts at 104 and does not.
      if (entry.top() >= 0 && entry.bottom() <= view->viewport()->rect().bottom()) ++whole;
    }
    QCOMPARE(whole, 8);
    QVERIFY(view->verticalScrollBar()->isVisible());
    // The pop-up must open below the list, not over or above it; an overlap of one pixel is
    // allowed.
    QVERIFY(view->window()->geometry().top() >=
            list->mapToGlobal(QPoint(0, list->height())).y() - 1);
    list->hidePopup();
  }

  void IsFixedSizeWithOnlyACloseBox() {
    QCOMPARE(window_->size(), QSize(571, 402));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(window_->minimumSize(), window_->size());
    QCOMPARE(window_->maximumSize(), window_->size());
    const Qt::WindowFlags flags = window_->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // FormCreate turned scrolling off: the controls lie on the window itself.
    QVERIFY(window_->findChild<QScrollArea*>() == nullptr);
    QCOMPARE(Control<QWidget>("Bevel1")->parentWidget(), window_.get());
  }

  void FontsAfterFormCreate_data() {
    // Each row groups controls that share one font, and runs against its own new window. A control
    // whose font changes has to move to the row that matches it.
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");  // caption colour; invalid: not checked
    QTest::newRow("pane titles") << QStringList{"Label1", "Label2", "Label3",
                                                "Label4", "Label5", "Label6"}
                                 << "Arial" << 16 << true << QColor(0, 0, 128);
    QTest::newRow("column heads") << QStringList{"Label7",   "Label8",  "Label15", "Label16",
                                                 "Label17",  "Label18", "Label19", "Label20",
                                                 "Label21",  "Label22", "Label23", "Label24",
                                                 "btnAbout", "radF2C",  "radC2F"}
                                  << "Arial" << 11 << true << QColor(128, 0, 128);
    QTest::newRow("field heads") << QStringList{"Label9",  "Label10", "Label11",
                                                "Label12", "Label13", "Label14"}
                                 << "Arial" << 11 << true << QColor(0, 0, 0);
    QTest::newRow("convert buttons")
        << QStringList{"btnWeights",   "btnLinearMeasure", "btnLiquidVolume", "btnAreaMeasure",
                       "btnDryVolume", "btnCubicMeasure",  "btnTempConv"}
        << "Arial" << 11 << true << QColor(0, 0, 128);
    // Three names here and three for each of the six stems below make 21 controls, with the object
    // names built from the same stems as in the tab order test.
    QStringList windowFont{"btnHelp", "btnClose", "edtTempConv"};
    for (const char* stem :
         {"Weights", "LinearMeasure", "LiquidVolume", "AreaMeasure", "DryVolume", "CubicMeasure"}) {
      windowFont << QStringLiteral("cbx%1From").arg(stem) << QStringLiteral("cbx%1To").arg(stem)
                 << QStringLiteral("edt%1").arg(stem);
    }
    QTest::newRow("window font") << windowFont << "MS Sans Serif" << 11 << false << QColor();
  }

  void FontsAfterFormCreate() {
    QFETCH(QStringList, controls);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    for (const QString& name : controls) {
      auto* control = Control<QWidget>(name);
      const QFont font = control->font();
      // The face's font names the installed family it is drawn in.
      const QString drawnFamily = orvanta::widgets::DrawnFamily(family.toLatin1().constData());
      // QFont::family() gives the family the control asks for, while the QFontInfo below gives the
      // one Qt's font matching settled on. Both are checked, since a correct request can still be
      // drawn in a fallback.
      QVERIFY2(font.family() == drawnFamily,
               qPrintable(name + ": " + font.family() + ", not " + drawnFamily));
      QCOMPARE(font.pixelSize(), pixels);
      QCOMPARE(font.bold(), bold);
      // The face actually drawn is an installed one, not a fallback of another width: on
      // Windows the named face itself, where the system has it.
      const QString drawn = QFontInfo(font).family();
#ifdef _WIN32
      QVERIFY2(drawn == family || !QFontDatabase::hasFamily(family),
               qPrintable(name + " is drawn in " + drawn));
#else
      // Off Windows the same three families are accepted for every row, including the one whose
      // layout face is MS Sans Serif.
      QVERIFY2(QStringList({"Liberation Sans", "Arimo", "Nimbus Sans"}).contains(drawn),
               qPrintable(name + " is drawn in " + drawn));
#endif
      if (colour.isValid()) {
        // Push buttons draw their caption in ButtonText, labels and radio buttons in WindowText.
        // In the "column heads" row btnAbout is therefore read from the first role and radF2C from
        // the second.
        const auto role =
            qobject_cast<QPushButton*>(control) ? QPalette::ButtonText : QPalette::WindowText;
        QCOMPARE(control->palette().color(role), colour);
      }
    }
  }

  // Every caption, measured in its control's font, fits its control: the labels their laid-out
  // size, the buttons and lists their content area.
  void CaptionsFitTheirControls() {
#ifdef _WIN32
    // The captions are measured in the faces of the layout, which Windows has; a machine
    // without them (Wine) draws them in whatever it has, of other widths.
    if (!QFontDatabase::hasFamily("Arial") || !QFontDatabase::hasFamily("MS Sans Serif")) {
      QSKIP("Arial or MS Sans Serif is not installed");
    }
#endif
    // Keyed by caption, so labels with the same text, such as "To:", share one size. A new or
    // reworded caption needs an entry here.
    const QMap<QString, QSize> labelSizes{
        {"Weights", {62, 19}},          {"Linear Measure", {117, 19}},
        {"Liquid Volume", {110, 19}},   {"Area Measure", {104, 19}},
        {"Dry Volume", {89, 19}},       {"Cubic Measure", {114, 19}},
        {"Convert:", {47, 14}},         {"To:", {17, 14}},
        {"Value to convert:", {93, 14}}};
    for (auto* label : window_->findChildren<QLabel*>()) {
      // Must come before the lookup: for an unknown caption the map would return an invalid size
      // of -1 x -1, and the failure would read as a caption too wide.
      QVERIFY2(labelSizes.contains(label->text()), qPrintable(label->text()));
      // For "Weights", laid out at 62 x 19, a measured width of 63 still passes and 64 fails. The
      // height gets no such allowance.
      const QSize laidOut = labelSizes[label->text()];
      const QFontMetrics metrics(label->font());
      QVERIFY(label->width() >= metrics.horizontalAdvance(label->text()));  // sized to its text
      // Within a pixel of the laid-out width: the layout was measured with advances rounded
      // glyph by glyph, Qt sums them unrounded.
      QVERIFY2(metrics.horizontalAdvance(label->text()) <= laidOut.width() + 1 &&
                   metrics.height() <= laidOut.height(),
               qPrintable(QStringLiteral("%1: %2 x %3 in %4 x %5")
                              .arg(label->text())
                              .arg(metrics.horizontalAdvance(label->text()))
                              .arg(metrics.height())
                              .arg(laidOut.width())
                              .arg(laidOut.height())));
    }
    for (auto* button : window_->findChildren<QPushButton*>()) {
      // The option is filled by hand because QPushButton::initStyleOption is protected. The style
      // works out the content area from it.
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      option.icon = button->icon();
      option.iconSize = button->iconSize();
      const QRect contents =
          button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
      // An icon takes its own width plus a gap of 4 pixels from the caption's room: 20 pixels for
      // one 16 wide.
      const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
      // The ampersand marks the shortcut letter and is not drawn, so it is left out of the
      // measurement. text() returns a copy, so the button keeps its caption.
      const int needed =
          QFontMetrics(button->font()).horizontalAdvance(button->text().remove('&')) + icon;
      QVERIFY2(needed <= contents.width(), qPrintable(QStringLiteral("%1: %2 in %3")
                                                          .arg(button->text())
                                                          .arg(needed)
                                                          .arg(contents.width())));
    }
    for (auto* radio : window_->findChildren<QRadioButton*>()) {
      // The size hint covers the round indicator and its spacing as well as the text.
      QVERIFY2(radio->sizeHint().width() <= radio->width(),
               qPrintable(QStringLiteral("%1: %2 in %3")
                              .arg(radio->text())
                              .arg(radio->sizeHint().width())
                              .arg(radio->width())));
    }
    for (auto* list : window_->findChildren<QComboBox*>()) {
      QStyleOptionComboBox option;
      option.initFrom(list);
      option.editable = false;
      option.frame = true;
      // The edit field is the list's area without the frame and the arrow button. Every entry is
      // measured against it, not just the current one, since any of them can be selected.
      const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                        QStyle::SC_ComboBoxEditField, list);
      const QFontMetrics metrics(list->font());
      for (int k = 0; k < list->count(); ++k) {
        QVERIFY2(metrics.horizontalAdvance(list->itemText(k)) <= field.width(),
                 qPrintable(QStringLiteral("%1: %2 in %3 of %4")
                                .arg(list->itemText(k))
                                .arg(metrics.horizontalAdvance(list->itemText(k)))
                                .arg(field.width())
                                .arg(list->width())));
      }
    }
  }

  void TabOrderRunsFromZeroToThirty_data() {
    QTest::addColumn<QString>("checked");
    QTest::newRow("Fahrenheit to Celsius checked") << "radF2C";
    QTest::newRow("Celsius to Fahrenheit checked") << "radC2F";
  }
  void TabOrderRunsFromZeroToThirty() {
    QFETCH(QString, checked);
    QTest::mouseClick(Control<QRadioButton>(checked), Qt::LeftButton);
    // The click above can move the focus, so the walk is put back on the first control.
    Control<QWidget>("cbxWeightsFrom")->setFocus();
    QStringList expected;
    for (const char* stem :
         {"Weights", "LinearMeasure", "LiquidVolume", "AreaMeasure", "DryVolume", "CubicMeasure"}) {
      expected << QStringLiteral("cbx%1From").arg(stem) << QStringLiteral("cbx%1To").arg(stem)
               << QStringLiteral("edt%1").arg(stem) << QStringLiteral("btn%1").arg(stem);
    }
    // Of the radio pair Tab visits the checked button only (Qt's convention; arrows move
    // within the pair).
    expected << checked << "edtTempConv"
             << "btnTempConv"
             << "btnHelp"
             << "btnAbout"
             << "btnClose"
             << "cbxWeightsFrom";  // and round again
    QStringList visited{QApplication::focusWidget()->objectName()};
    // The expected list holds 24 controls from the six panes, six more down to btnClose, and the
    // first again: 31 names. The starting control plus 30 Tabs gives the same length.
    for (int i = 0; i < 30; ++i) {
      // The key goes to whichever widget has the focus at that moment, so each step starts where
      // the last one landed.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
    QCOMPARE(services_.Beeps, 0);  // Tab in a value field moves on, it is not a character
  }

  // Buttons and fields carry their own names; on Linux a list's name is its entry, and the
  // reader takes the list's name from the label that labels it.
  void EveryControlHasAnAccessibleName() {
    QSet<QString> names;
    for (auto* widget : window_->findChildren<QWidget*>()) {
      // Keeps the window's own Tab-focusable controls and passes over labels and the widgets
      // nested inside other controls.
      if (!(widget->focusPolicy() & Qt::TabFocus) || widget->parentWidget() != window_.get())
        continue;
      const QString name = widget->accessibleName();
      QVERIFY2(!name.isEmpty() && !names.contains(name),
               qPrintable(widget->objectName() + ": " + name));
      names.insert(name);
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
      QVERIFY(accessible != nullptr && !accessible->text(QAccessible::Name).isEmpty());
      if (qobject_cast<QComboBox*>(widget) || qobject_cast<QLineEdit*>(widget)) {
        const auto labels = accessible->relations(QAccessible::Label);
        if (widget->objectName() == "edtTempConv") continue;  // no label of its own
        QVERIFY2(labels.size() == 1, qPrintable(widget->objectName()));
        // The label has to report the control's full name, such as "Weights, convert from", and
        // not just its short caption, which several labels share.
        QCOMPARE(labels.front().first->text(QAccessible::Name), name);
      }
    }
    // One more than the 30 stops of the tab order: both radio buttons are counted here, though Tab
    // visits only the checked one.
    QCOMPARE(names.size(), 31);
    QCOMPARE(Control<QWidget>("cbxWeightsFrom")->accessibleName(),
             QStringLiteral("Weights, convert from"));
    QCOMPARE(Control<QWidget>("cbxDryVolumeTo")->accessibleName(),
             QStringLiteral("Dry Volume, convert to"));
    QCOMPARE(Control<QWidget>("edtLinearMeasure")->accessibleName(),
             QStringLiteral("Linear Measure, value to convert"));
    QCOMPARE(Control<QWidget>("edtTempConv")->accessibleName(),
             QStringLiteral("Temperature, value to convert"));
    QCOMPARE(Control<QWidget>("btnWeights")->accessibleName(), QStringLiteral("Convert Weight"));
  }

  // A frame named after the program, as a main window is (Qt's plain widget would be a filler).
  void WindowIsAFrame() {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window_.get());
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::Window);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Orvanta"));
    // Every direct child widget must be reachable through the accessible window, with none left
    // out and none added.
    QCOMPARE(accessible->childCount(),
             window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size());
  }

  // The dividers only decorate: separators without a name.
  void BevelsAreSeparators() {
    for (int i = 1; i <= 4; ++i) {
      // A missing divider ends the whole run, because Control calls qFatal when it finds no widget
      // of that name.
      auto* bevel = Control<QWidget>(QStringLiteral("Bevel%1").arg(i));
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(bevel);
      QVERIFY(accessible != nullptr);
      QCOMPARE(accessible->role(), QAccessible::Separator);
      QVERIFY(accessible->text(QAccessible::Name).isEmpty());
    }
  }
};

// Supplies main with the application object the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(MainWindowLayoutTest)
#include "main_window_layout_test.moc"
