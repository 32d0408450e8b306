#pragma once

#include <QWidget>

class QLabel;

namespace tavin {

/// A message with an OK button. It covers the view it belongs to, so nothing below takes a click.
class AlertBox : public QWidget {
public:
    explicit AlertBox(QWidget& view);

    /// Returns at once.
    void showMessage(const QString& text);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QLabel* message_;
};

} // namespace tavin
