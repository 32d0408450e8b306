/*
 * Hands both paging and painting to one text area, built from the HTML and the body size. The body
 * size can be asked for there because the base class is constructed first.
 */
#pragma once

#include "teacher/printing/print_layout.h"
#include "teacher/printing/print_text_area.h"

namespace tavin {

/// The details of one result on paper.
class TextPrintLayout : public PrintLayout {
public:
    TextPrintLayout(QSizeF size, const QString& html) : PrintLayout(size), textarea_(bodySize(), html) {}

    bool validNextPage() const override { return textarea_.validNextPage(); }
    void nextPage() override { textarea_.nextPage(); }

protected:
    void paintBody(QPainter& painter) const override { textarea_.paint(painter); }

private:
    PrintTextArea textarea_;
};

} // namespace tavin
