// The floor of the start-up benchmark: a plain Qt Widgets window with the main window's controls
// (the same kinds, numbers, texts, unit lists, places and sizes) in Qt's default font, palette
// and style, and behind its About button a plain dialog with the About window's controls and
// texts. What orvanta pays above it is its own look: its faces, colours, glyphs and bevels.
// With the argument --about the dialog is the program's only window.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <array>
#include <cstring>

#include "orvanta/engine/categories.h"

namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A category pane: its title, three heads, two lists, a field and a button, where the main
// window has them.
struct Pane {
  const orvanta::engine::TMeasureCategory& (*Category)();
  const char* Caption;
  QPoint Title, ConvertHead, ToHead, SourceList, TargetList, ValueHead, ValueField;
  QRect Button;
};

// clang-format off
const auto kPanes = std::to_array<Pane>({
    {orvanta::engine::Weights, "Convert &Weight", {10, 12}, {10, 31}, {146, 31}, {10, 47},
     {146, 47}, {12, 70}, {10, 84}, {136, 80, 141, 29}},
    {orvanta::engine::LinearMeasure, "Convert &Linear Measure", {303, 12}, {303, 32}, {435, 32},
     {303, 47}, {435, 47}, {303, 70}, {303, 84}, {427, 80, 139, 29}},
    {orvanta::engine::LiquidVolume, "Convert Li&quid Volume", {10, 129}, {10, 151}, {140, 151},
     {10, 165}, {142, 165}, {12, 187}, {10, 201}, {136, 197, 141, 29}},
    {orvanta::engine::AreaMeasure, "Convert A&rea Measure", {303, 129}, {303, 151}, {435, 151},
     {303, 165}, {435, 165}, {303, 187}, {303, 201}, {427, 197, 139, 29}},
    {orvanta::engine::DryVolume, "Convert &Dry Volume", {10, 248}, {10, 267}, {140, 267},
     {10, 283}, {142, 283}, {12, 305}, {10, 320}, {136, 316, 141, 29}},
    {orvanta::engine::CubicMeasure, "Convert C&ubic Measure", {303, 248}, {303, 267}, {435, 267},
     {303, 283}, {435, 283}, {303, 305}, {303, 320}, {427, 316, 139, 29}},
});
// clang-format on

void AddLabel(QWidget& parent, const QString& text, QPoint at) {
  auto* label = new QLabel(text, &parent);
  label->move(at);
}

QComboBox* AddList(QWidget& parent, const orvanta::engine::TMeasureCategory& category, QPoint at) {
  auto* list = new QComboBox(&parent);
  for (const std::string_view unit : category.Units) list->addItem(Text(unit));
  list->setMaxVisibleItems(8);
  list->setGeometry(QRect(at, QSize(125, 22)));
  return list;
}

void AddField(QWidget& parent, QRect geometry, int maxLength) {
  auto* field = new QLineEdit(&parent);
  field->setMaxLength(maxLength);
  field->setGeometry(geometry);
}

QPushButton* AddButton(QWidget& parent, const char* caption, QRect geometry) {
  auto* button = new QPushButton(QString::fromLatin1(caption), &parent);
  button->setGeometry(geometry);
  return button;
}

void AddDivider(QWidget& parent, QRect geometry, QFrame::Shape shape) {
  auto* divider = new QFrame(&parent);
  divider->setFrameStyle(shape | QFrame::Sunken);
  divider->setGeometry(geometry);
}

// The About window's controls: a panel holding the version, copyright, product name, e-mail
// link and picture, and an OK button below it. Never inlined: startup.sh counts instructions from
// entering it.
[[gnu::noinline]] void ShowAboutFloor(QWidget* owner) {
  QDialog dialog(owner);
  dialog.setWindowTitle(QStringLiteral("About \"Orvanta\""));
  dialog.setFixedSize(319, 206);
  auto* panel = new QFrame(&dialog);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setGeometry(3, 8, 312, 153);
  AddLabel(*panel, QStringLiteral(ORVANTA_FLOOR_VERSION), {8, 40});
  AddLabel(*panel, QStringLiteral(ORVANTA_FLOOR_COPYRIGHT), {8, 56});
  AddLabel(*panel, QStringLiteral("Orvanta"), {8, 8});
  AddLabel(*panel, QStringLiteral("e-mail"), {252, 130});
  auto* picture = new QLabel(panel);
  picture->setPixmap(QPixmap(QStringLiteral(":/floor/about_picture.bmp")));
  picture->move(8, 75);
  QPushButton* ok = AddButton(dialog, "OK", {115, 171, 77, 27});
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  dialog.exec();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc > 1 && std::strcmp(argv[1], "--about") == 0) {
    ShowAboutFloor(nullptr);
    return 0;
  }
  QWidget window;
  window.setWindowTitle(QStringLiteral("Floor"));
  window.setFixedSize(571, 402);
  QComboBox* first = nullptr;
  for (const Pane& pane : kPanes) {
    const orvanta::engine::TMeasureCategory& category = pane.Category();
    AddLabel(window, Text(category.Title), pane.Title);
    QComboBox* source = AddList(window, category, pane.SourceList);
    if (first == nullptr) first = source;
    AddList(window, category, pane.TargetList);
    AddField(window, QRect(pane.ValueField, QSize(121, 22)), 20);
    AddLabel(window, QStringLiteral("Convert:"), pane.ConvertHead);
    AddLabel(window, QStringLiteral("To:"), pane.ToHead);
    AddLabel(window, QStringLiteral("Value to convert:"), pane.ValueHead);
    AddButton(window, pane.Caption, pane.Button);
  }
  AddDivider(window, {0, 355, 582, 5}, QFrame::HLine);
  AddDivider(window, {-10, 231, 582, 5}, QFrame::HLine);
  AddDivider(window, {-10, 114, 582, 5}, QFrame::HLine);
  AddDivider(window, {284, 0, 5, 412}, QFrame::VLine);
  auto* f2c = new QRadioButton(QStringLiteral("Fahrenheit to Celsius"), &window);
  f2c->setGeometry(0, 365, 137, 17);
  f2c->setChecked(true);
  auto* c2f = new QRadioButton(QStringLiteral("Celsius to Fahrenheit"), &window);
  c2f->setGeometry(0, 381, 137, 17);
  AddField(window, {136, 370, 49, 22}, 7);
  AddButton(window, "Con&vert Temp", {188, 368, 93, 29});
  AddButton(window, "&Help", {296, 365, 89, 33});
  QPushButton* about = AddButton(window, "&About", {388, 365, 89, 33});
  QObject::connect(about, &QPushButton::clicked, &window, [&window] { ShowAboutFloor(&window); });
  AddButton(window, "&Close", {480, 365, 89, 33});
  first->setFocus();
  window.show();
  return application.exec();
}
