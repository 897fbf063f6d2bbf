// The unit list against a plain QComboBox on the offscreen platform: a font change before the
// list is first opened makes no drop-down, and the drop-down, once open, is the one QComboBox
// would show, whatever the order of font change, size question and first opening.
#include <QAbstractItemView>
#include <QTest>

#include "orvanta/widgets/unit_list.h"

using orvanta::widgets::UnitList;

namespace {

// What happens to the list between being laid out and being opened.
enum class Before { FontChange, SizeThenFontChange, OpeningThenFontChange };

// What an open drop-down shows.
struct DropDown {
  QString Family;
  int PixelSize = 0;
  int RowHeight = 0;
  int EntryWidth = 0;  // of the longest entry
  QSize Window;
  QSize ListSize;  // the list's own size hint, after all
};

// A list on a window as the main window lays one out: a child at a fixed place, shown.
template <typename List>
DropDown Open(Before before) {
  QWidget window;
  window.resize(300, 200);
  auto* list = new List(&window);
  list->addItems({"Cubic Centimeters", "Cubic Decimeters", "Cubic Feet", "Cubic Inches",
                  "Cubic Meters", "Cubic Yards", "Cubic Millimeters", "Cord", "Cord Feet"});
  list->setMaxVisibleItems(8);
  list->setGeometry(10, 10, 125, 22);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) qFatal("the window is not shown");

  QFont font = list->font();
  font.setPixelSize(19);
  switch (before) {
    case Before::FontChange: break;
    case Before::SizeThenFontChange: static_cast<void>(list->sizeHint()); break;
    case Before::OpeningThenFontChange:
      list->showPopup();
      list->hidePopup();
      break;
  }
  list->setFont(font);
  list->showPopup();
  QAbstractItemView* view = list->view();
  if (!QTest::qWaitForWindowExposed(view->window())) qFatal("the drop-down is not shown");
  DropDown shown{view->font().family(),      view->font().pixelSize(), view->sizeHintForRow(0),
                 view->sizeHintForColumn(0), view->window()->size(),   list->sizeHint()};
  list->hidePopup();
  return shown;
}

}  // namespace

Q_DECLARE_METATYPE(Before)

class UnitListTest : public QObject {
  Q_OBJECT

private slots:
  void FontChangeWaitsForTheDropDown() {
    QWidget window;
    auto* list = new UnitList(&window);
    list->addItems({"Grains", "Grams"});
    list->setGeometry(10, 10, 125, 22);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QFont font = list->font();
    font.setPixelSize(19);
    list->setFont(font);
    QVERIFY(list->findChild<QAbstractItemView*>() == nullptr);
    QCOMPARE(list->font().pixelSize(), 19);
  }

  void DropDownIsTheOneQComboBoxShows_data() {
    QTest::addColumn<Before>("before");
    QTest::newRow("font change, then the first opening") << Before::FontChange;
    QTest::newRow("size asked, font change, opening") << Before::SizeThenFontChange;
    QTest::newRow("opened, font change, opened again") << Before::OpeningThenFontChange;
  }
  void DropDownIsTheOneQComboBoxShows() {
    QFETCH(Before, before);
    const DropDown unitList = Open<UnitList>(before);
    const DropDown comboBox = Open<QComboBox>(before);
    QCOMPARE(unitList.PixelSize, 19);
    QCOMPARE(unitList.Family, comboBox.Family);
    QCOMPARE(unitList.PixelSize, comboBox.PixelSize);
    QCOMPARE(unitList.RowHeight, comboBox.RowHeight);
    QCOMPARE(unitList.EntryWidth, comboBox.EntryWidth);
    QCOMPARE(unitList.Window, comboBox.Window);
    QCOMPARE(unitList.ListSize, comboBox.ListSize);
  }
};

QTEST_MAIN(UnitListTest)
#include "unit_list_test.moc"
