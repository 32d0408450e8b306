#pragma once

#include "runtime/text/text_input.h"

#include <QLineEdit>

namespace tavin {

/// Stands for a line edit in the display tree, where the on-screen keyboard can reach it.
/// It shows nothing and takes no pointer. The line edit must outlive it.
class LineEditInput final : public TextInput {
public:
    explicit LineEditInput(QLineEdit& edit) : edit_(edit) { setPointerEnabled(false); }

    QString text() const override { return edit_.text(); }
    void setText(const QString& text) override { edit_.setText(text); }
    int maxChars() const override { return 0; }
    void setSelection(int begin, int end) override { edit_.setSelection(begin, end - begin); }

    /// Its parent's coordinates are those of the root widget.
    QRectF localBounds() const override { return QRect(edit_.mapTo(edit_.window(), QPoint()), edit_.size()); }

protected:
    void paint(QPainter&) override {}

private:
    QLineEdit& edit_;
};

} // namespace tavin
