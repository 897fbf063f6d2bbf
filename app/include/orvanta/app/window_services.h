// What the main window shows or plays outside itself: the information and error boxes, the beep,
// the Help and About windows, the locale's separators and the
// registry. Tests put a recorder in its place.
#pragma once

#include <QString>
#include <memory>

#include "orvanta/engine/separators.h"
#include "orvanta/store/registry_backend.h"

class QWidget;

namespace orvanta::app {

// The application title: the title of the main window and of the error box.
inline constexpr char kApplicationTitle[] = "Orvanta";

class WindowServices {
public:
  virtual ~WindowServices() = default;

  // Modal box titled "Information" with one OK button; returns when it is closed.
  virtual void ShowInformation(QWidget* owner, const QString& text) = 0;
  // Modal box titled with the application title and the error icon; text is shown as given.
  virtual void ShowError(QWidget* owner, const QString& text) = 0;
  // The sound of a rejected keystroke.
  virtual void Beep() = 0;
  virtual void ShowHelp(QWidget* owner) = 0;
  virtual void ShowAbout(QWidget* owner) = 0;
  virtual engine::Separators ReadSeparators() = 0;
  // The current user's registry, where the last-used selections are kept.
  virtual store::RegistryBackend& Registry() = 0;
};

// The real thing: Qt message boxes, the platform beep, the dialogs library, the user's locale.
class DesktopServices final : public WindowServices {
public:
  void ShowInformation(QWidget* owner, const QString& text) override;
  void ShowError(QWidget* owner, const QString& text) override;
  void Beep() override;
  void ShowHelp(QWidget* owner) override;
  void ShowAbout(QWidget* owner) override;
  engine::Separators ReadSeparators() override;
  store::RegistryBackend& Registry() override;

private:
  std::unique_ptr<store::RegistryBackend> registry_;
};

}  // namespace orvanta::app
