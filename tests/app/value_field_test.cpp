// The value fields with the real clipboard on the offscreen platform: a paste keeps the text
// before the first line break, through Shift+Insert and the context menu alike, and the context
// menu holds the six items of the desktop platform, each of which works.
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "main_window_fixture.h"

namespace {

// The menu the field shows for a right click, as it pops up.
std::unique_ptr<QMenu> OpenContextMenu(QLineEdit* field) {
  QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5),
                            field->mapToGlobal(QPoint(5, 5)));
  QCoreApplication::sendEvent(field, &request);
  return std::unique_ptr<QMenu>(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
}

// The item of that text, or a test failure.
QAction* Item(const QMenu* menu, const QString& text) {
  if (menu == nullptr) qFatal("no context menu");
  for (QAction* action : menu->actions()) {
    if (action->text() == text) return action;
  }
  QTest::qFail(qPrintable("no menu item " + text), __FILE__, __LINE__);
  static QAction none;  // does nothing when triggered
  return &none;
}

}  // namespace

class ValueFieldTest : public QObject, orvanta::app::test_support::MainWindowFixture {
  Q_OBJECT

  QLineEdit* Field(const QString& name) { return Control<QLineEdit>(name); }

private slots:
  void initTestCase() { SetUpProgram(); }
  void init() {
    QVERIFY(ShowWindow());
    QGuiApplication::clipboard()->clear();
  }
  void cleanup() { window_.reset(); }

  // Each row: the field, its text before and what of it is selected (start, length; the caret at
  // the given place otherwise), the clipboard, and the field's text after the paste.
  void PasteKeepsTheFirstLine_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("expected");
    for (const char* path : {"Shift+Insert", "menu"}) {
      const auto row = [path](const char* name) -> QTestData& {
        return QTest::addRow("%s, %s", path, name) << QString::fromLatin1(path);
      };
      // clang-format off
      row("12 LF")        << "edtWeights"  << ""      << 0 << 0 << "12\n"        << "12";
      row("12 CR LF")     << "edtWeights"  << ""      << 0 << 0 << "12\r\n"      << "12";
      row("12 CR")        << "edtWeights"  << ""      << 0 << 0 << "12\r"        << "12";
      row("two lines")    << "edtWeights"  << ""      << 0 << 0 << "-1\r\n2\r\n" << "-1";
      row("one line")     << "edtWeights"  << ""      << 0 << 0 << "1e5 x"       << "1e5 x";
      row("break first")  << "edtWeights"  << "7"     << 1 << 0 << "\n12"        << "7";
      row("into text")    << "edtWeights"  << "56"    << 1 << 0 << "12\n34"      << "5126";
      row("on selection") << "edtWeights"  << "5678"  << 1 << 2 << "1\r\n2"      << "518";
      row("cut to 20")    << "edtWeights" << "" << 0 << 0 << "123456789012345678901234\n"
                          << "12345678901234567890";
      row("cut to 7")     << "edtTempConv" << ""      << 0 << 0 << "-40.0000\n"  << "-40.000";
      row("cut to room")  << "edtTempConv" << "12345" << 5 << 0 << "678\r\n"     << "1234567";
      // clang-format on
    }
  }
  void PasteKeepsTheFirstLine() {
    QFETCH(QString, path);
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);
    QLineEdit* edit = Field(field);
    edit->setFocus();
    edit->setText(before);
    if (length > 0) {
      edit->setSelection(start, length);
    } else {
      edit->setCursorPosition(start);
    }
    QGuiApplication::clipboard()->setText(clipboard);
    if (path == "menu") {
      Item(OpenContextMenu(edit).get(), "&Paste")->trigger();
    } else {
      QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    }
    QCOMPARE(edit->text(), expected);
    QCOMPARE(edit->displayText(), expected);                    // no line break drawn as a space
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);  // the clipboard keeps it all
    QCOMPARE(services_.Beeps, 0);
  }

  void PastedNumberConverts() {
    QLineEdit* edit = Field("edtWeights");
    QGuiApplication::clipboard()->setText(QStringLiteral("12\r\n"));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::mouseClick(Control<QPushButton>("btnWeights"), Qt::LeftButton);
    QCOMPARE(services_.Information,
             QStringList{"12.00000000000 Centigrams = 12.00000000000 Centigrams"});
  }

  // A paste is an undo step of its own, between the typing before and after it.
  void UndoTakesBackThePasteAlone_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("Shift+Insert") << "Shift+Insert";
    QTest::newRow("menu") << "menu";
  }
  void UndoTakesBackThePasteAlone() {
    QFETCH(QString, path);
    QLineEdit* edit = Field("edtWeights");
    edit->setFocus();
    const auto paste = [&] {
      if (path == "menu") {
        Item(OpenContextMenu(edit).get(), "&Paste")->trigger();
      } else {
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
      }
    };
    QGuiApplication::clipboard()->setText(QStringLiteral("34\n"));
    QTest::keyClicks(edit, "12");
    paste();
    QTest::keyClicks(edit, "5");
    QCOMPARE(edit->text(), QStringLiteral("12345"));
    edit->undo();
    QCOMPARE(edit->text(), QStringLiteral("1234"));
    edit->undo();
    QCOMPARE(edit->text(), QStringLiteral("12"));
    // Over a selection made by the menu's Select All: the paste and the text it replaced.
    QGuiApplication::clipboard()->setText(QStringLiteral("7\r\n"));
    Item(OpenContextMenu(edit).get(), "Select &All")->trigger();
    paste();
    QCOMPARE(edit->text(), QStringLiteral("7"));
    edit->undo();
    QCOMPARE(edit->text(), QStringLiteral("12"));
  }

  // Undo; Cut, Copy, Paste, Delete; Select All, and no shortcut text: the field beeps at
  // Ctrl+Z, Ctrl+X, Ctrl+C, Ctrl+V and Ctrl+A.
  void ContextMenuHoldsTheSixItems() {
    const std::unique_ptr<QMenu> menu = OpenContextMenu(Field("edtLinearMeasure"));
    QVERIFY(menu != nullptr);
    QStringList items;
    for (const QAction* action : menu->actions()) {
      items << (action->isSeparator() ? QStringLiteral("-") : action->text());
      QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->text()));
      if (action->menu() != nullptr) items << QStringLiteral("(submenu)");
    }
    QCOMPARE(items,
             (QStringList{"&Undo", "-", "Cu&t", "&Copy", "&Paste", "&Delete", "-", "Select &All"}));
  }

  // Each row: the field's text, whether all of it is selected, the clipboard, the enabled items.
  void ItemsEnabledWhenTheyApply_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("enabled");
    QTest::newRow("empty field, empty clipboard") << "" << false << "" << QStringList{};
    QTest::newRow("empty field, text to paste") << "" << false << "3" << QStringList{"&Paste"};
    QTest::newRow("typed, nothing selected")
        << "12" << false << "" << QStringList{"&Undo", "Select &All"};
    QTest::newRow("typed, all selected")
        << "12" << true << "3" << QStringList{"&Undo", "Cu&t", "&Copy", "&Paste", "&Delete"};
  }
  void ItemsEnabledWhenTheyApply() {
    QFETCH(QString, typed);
    QFETCH(bool, selectAll);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, enabled);
    QLineEdit* edit = Field("edtAreaMeasure");
    edit->setFocus();
    QTest::keyClicks(edit, typed);
    if (selectAll) edit->selectAll();
    if (!clipboard.isEmpty()) QGuiApplication::clipboard()->setText(clipboard);
    const std::unique_ptr<QMenu> menu = OpenContextMenu(edit);
    QStringList actual;
    for (const QAction* action : menu->actions()) {
      if (!action->isSeparator() && action->isEnabled()) actual << action->text();
    }
    QCOMPARE(actual, enabled);
  }

  // Each row: the item, the field's text after it, what it selected and the clipboard after it,
  // from "12" typed and all of it selected (for Undo and Select All, nothing selected).
  void EachItemWorks_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("clipboard");
    QTest::newRow("Undo") << "&Undo" << false << ""
                          << ""
                          << "9";
    QTest::newRow("Cut") << "Cu&t" << true << ""
                         << ""
                         << "12";
    QTest::newRow("Copy") << "&Copy" << true << "12"
                          << "12"
                          << "12";
    QTest::newRow("Paste") << "&Paste" << true << "9"
                           << ""
                           << "9";
    QTest::newRow("Delete") << "&Delete" << true << ""
                            << ""
                            << "9";
    QTest::newRow("Select All") << "Select &All" << false << "12"
                                << "12"
                                << "9";
  }
  void EachItemWorks() {
    QFETCH(QString, item);
    QFETCH(bool, selectAll);
    QFETCH(QString, text);
    QFETCH(QString, selected);
    QFETCH(QString, clipboard);
    QLineEdit* edit = Field("edtCubicMeasure");
    edit->setFocus();
    QTest::keyClicks(edit, "12");
    if (selectAll) edit->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("9"));
    Item(OpenContextMenu(edit).get(), item)->trigger();
    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->selectedText(), selected);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    QCOMPARE(services_.Beeps, 0);
  }
};

QTEST_MAIN(ValueFieldTest)
#include "value_field_test.moc"
