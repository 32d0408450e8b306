#pragma once

#include <QRectF>
#include <QString>

class QPainter;

namespace tavin {

/// A printed page: a head, a foot, and between them a body that moves on from sheet to sheet.
class PrintLayout {
public:
    virtual ~PrintLayout() = default;

    // Plain text, one line each.
    QString imprint;
    QString headline;
    QString description;
    int pageIndex = 1;

    /// Whether more follows than the body shows now.
    virtual bool validNextPage() const = 0;
    virtual void nextPage() = 0;

    void paint(QPainter& painter) const;

protected:
    explicit PrintLayout(QSizeF size) : size_(size) {}

    QSizeF bodySize() const;
    /// The body's top left corner is at (0, 0).
    virtual void paintBody(QPainter& painter) const = 0;

private:
    QSizeF size_;
};

} // namespace tavin
