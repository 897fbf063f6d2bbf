// Access keys of the main window's buttons. Alt with the underlined letter presses the button at
// once wherever the focus is, without moving the focus; the letter alone does the same while the
// focus is on a button or a radio button.
#pragma once

#include <QObject>
#include <vector>

class QAbstractButton;

namespace orvanta::app {

class AccessKeys : public QObject {
  Q_OBJECT

public:
  explicit AccessKeys(QObject* parent);

  // A button whose caption marks a letter with "&".
  void AddButton(QAbstractButton* button);
  // A button without an access key of its own on which a typed letter presses another button.
  void AddLetterTarget(QAbstractButton* button);

  // The button whose access key is the letter (either case), or nullptr.
  QAbstractButton* ButtonFor(QChar letter) const;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  struct Entry {
    QChar Letter;
    QAbstractButton* Button;
  };
  std::vector<Entry> entries_;
};

// The letter after the "&" of a caption, upper case, or a null character.
QChar AccessLetter(const QString& caption);

}  // namespace orvanta::app
