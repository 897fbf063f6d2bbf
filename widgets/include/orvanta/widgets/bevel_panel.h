// A silver panel framed by two one-pixel bevels: a lowered outer and a raised inner one.
#pragma once

#include <QWidget>

namespace orvanta::widgets {

class BevelPanel : public QWidget {
  Q_OBJECT

public:
  explicit BevelPanel(QWidget* parent);

protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace orvanta::widgets
