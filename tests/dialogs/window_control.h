// A control of the Help or About window, found by its object name: the windows keep their
// controls private, as the main window does.
#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

// A missing control ends the test program: every later check would only repeat the fault.
template <typename T>
T* Control(const QObject& window, const char* name) {
  T* control = window.findChild<T*>(QString::fromLatin1(name));
  if (control == nullptr) qFatal("no control %s", name);
  return control;
}
