// The layout palette.
#include "orvanta/widgets/look.h"

#include <QPalette>
#include <QtGlobal>

#include <iterator>

namespace orvanta::widgets {

namespace {

// One colour role: its colour in the active and inactive groups, which are alike, and in the
// disabled group. ARGB; the placeholder text is half transparent.
struct RoleColours {
  QPalette::ColorRole Role;
  QRgb Normal;
  QRgb Disabled;
};

// Rows are applied by their Role, so their order is free. A role listed twice would take the later
// row's colours, and the count check below would not notice that another role had been left out.
constexpr RoleColours kLayoutColours[] = {
    {QPalette::WindowText, 0xff000000, 0xffbebebe},
    {QPalette::Button, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xffbebebe},
    {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xffbebebe},
    {QPalette::Base, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef},
    {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::NoRole, 0xff000000, 0xff000000},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    {QPalette::Accent, 0xff308cc6, 0xff919191},  // a role of later Qt versions: the highlight
#endif
};

// NColorRoles counts NoRole too, which is why the table has a row for it. The total is 21, or 22
// where Accent exists.
static_assert(std::size(kLayoutColours) == QPalette::NColorRoles, "a colour role has no colour");

QPalette BuildLayoutPalette() {
  QPalette palette;
  for (const RoleColours& colours : kLayoutColours) {
    // fromRgba keeps the alpha byte, which QColor's plain QRgb constructor drops: 0x80000000 would
    // turn from half transparent into solid black.
    const QColor normal = QColor::fromRgba(colours.Normal);
    palette.setColor(QPalette::Active, colours.Role, normal);
    palette.setColor(QPalette::Inactive, colours.Role, normal);
    palette.setColor(QPalette::Disabled, colours.Role, QColor::fromRgba(colours.Disabled));
  }
  return palette;
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// first call belongs after the application object exists, as a QPalette is a GUI type.
const QPalette& LayoutPalette() {
  static const QPalette palette = BuildLayoutPalette();
  return palette;
}

}  // namespace orvanta::widgets
