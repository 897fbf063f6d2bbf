// The main window started on files of the store's corpus of damaged files: it opens, the lists
// show what the file holds (an index outside a list shows no entry), the error box appears only
// for a value of another type, and a file that is not the format is kept aside as it was.
#include <QComboBox>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "main_window_fixture.h"
#include "temp_dir.h"

namespace {

using orvanta::app::TfrmOrvantaMain;
using Positions = QList<int>;

const std::filesystem::path kCorpus = ORVANTA_STORE_CORPUS;

using orvanta::store::test_support::ReadFile;

}  // namespace

class StoredCorpusTest : public QObject, orvanta::app::test_support::MainWindowFixture {
  Q_OBJECT

  Positions ListPositions() const {
    Positions positions;
    for (const QComboBox* list : window_->SelectionLists()) positions << list->currentIndex();
    return positions;
  }

  // The files beside the store that hold an unparsable store, with their contents.
  std::vector<std::string> KeptAside() const {
    std::vector<std::string> kept;
    const auto folder = services_.StorePath().parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().filename().string().starts_with("orvanta.reg.unparsable-")) {
        kept.push_back(ReadFile(entry.path()));
      }
    }
    return kept;
  }

private slots:
  void initTestCase() { SetUpProgram(); }
  void cleanup() { window_.reset(); }

  void StartsOnACorpusFile_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<Positions>("positions");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<bool>("keptAside");
    QTest::newRow("valid") << "valid" << Positions{14, 3, 8, 0, 10, 5, 7, 2, 5, 1, 4, -1}
                           << QStringList{} << false;
    // " 7", "7 ", "$A", "0x", "99", "-1", "+3", "abc", "", "x1F", "  -0", "0X0c": 10, 99, 31 and
    // 12 lie outside their lists.
    QTest::newRow("odd integer texts")
        << "integer-texts-odd" << Positions{7, 0, -1, 0, -1, -1, 3, 0, 0, -1, 0, -1}
        << QStringList{} << false;
    QTest::newRow("deletion lines")
        << "deletion-lines" << Positions{14, 0, 8, 0, 10, 5, 7, 2, 5, 1, 4, -1} << QStringList{}
        << false;
    QTest::newRow("value of another type")
        << "non-string-dword" << Positions{14, 3, 8, 0, -1, -1, -1, -1, -1, -1, -1, -1}
        << QStringList{"Invalid data type for 'Liquid Volume From'"} << false;
    QTest::newRow("CR-only line ends")
        << "cr-only-line-ends" << Positions(12, 0) << QStringList{} << true;
    QTest::newRow("UTF-16 export") << "export-utf16" << Positions(12, 0) << QStringList{} << true;
  }
  void StartsOnACorpusFile() {
    QFETCH(QString, file);
    QFETCH(Positions, positions);
    QFETCH(QStringList, errors);
    QFETCH(bool, keptAside);

    services_ = orvanta::app::test_support::RecordingServices{};
    const std::string text = ReadFile(kCorpus / (file.toStdString() + ".reg"));
    QVERIFY(!text.empty());
    std::ofstream(services_.StorePath(), std::ios::binary) << text;

    window_ = std::make_unique<TfrmOrvantaMain>(services_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QCOMPARE(ListPositions(), positions);
    QCOMPARE(services_.Errors, errors);
    const auto kept = KeptAside();
    if (keptAside) {
      QCOMPARE(kept.size(), std::size_t{1});
      QVERIFY(kept[0] == text);
    } else {
      QVERIFY(kept.empty());
    }
  }
};

QTEST_MAIN(StoredCorpusTest)
#include "stored_corpus_test.moc"
