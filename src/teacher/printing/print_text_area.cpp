#include "teacher/printing/print_text_area.h"

#include "teacher/results/game_details.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>

namespace tavin {

PrintTextArea::PrintTextArea(QSizeF size, const QString& html)
    : linesPerPage_(std::max(static_cast<int>(size.height() / lineHeight), 1))
{
    document_.setDocumentMargin(0);
    document_.setUseDesignMetrics(true);
    setDetailsHtml(document_, html, 11, lineHeight);
    document_.setTextWidth(size.width());
    for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
        // Asking for its box has the block laid out.
        document_.documentLayout()->blockBoundingRect(block);
        for (int index = 0; index < block.layout()->lineCount(); ++index)
            lines_.push_back(block.layout()->lineAt(index));
    }
}

void PrintTextArea::paint(QPainter& painter) const
{
    painter.setPen(theme::ink);
    const std::size_t end = std::min(currentLine_ + linesPerPage_, lines_.size());
    double baseline = 0.75 * lineHeight;
    for (std::size_t index = currentLine_; index < end; ++index, baseline += lineHeight) {
        const QTextLine& line = lines_[index];
        line.draw(&painter, {0, baseline - line.ascent() - line.y()});
    }
}

} // namespace tavin
