/*
 * Lays a text out once at the page's width, collects its lines and splits them into pages by
 * number. Painting spaces the lines evenly and ignores their height in the document, so a page can
 * begin at any line. The lines refer to layouts inside document_, which must not change
 * afterwards.
 */
#include "teacher/printing/print_text_area.h"

#include "teacher/results/game_details.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>

namespace tavin {

namespace {

/// Captions are the bold lines, such as "Lösung:".
bool isCaption(const QTextBlock& block, const QTextLine& line)
{
    QTextCursor cursor(block);
    // A cursor reports the format of the character before it, hence the step past the line's first
    // one.
    cursor.setPosition(block.position() + line.textStart() + 1);
    return cursor.charFormat().fontWeight() >= QFont::DemiBold;
}

} // namespace

PrintTextArea::PrintTextArea(QSizeF size, const QString& html)
{
    const auto linesPerPage =
        static_cast<std::size_t>(std::max(static_cast<int>(size.height() / lineHeight), 1));
    document_.setDocumentMargin(0);
    document_.setUseDesignMetrics(true);
    setDetailsHtml(document_, html, 11, lineHeight);
    document_.setTextWidth(size.width());
    std::vector<bool> captions;
    for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
        // Asking for its box has the block laid out.
        document_.documentLayout()->blockBoundingRect(block);
        for (int index = 0; index < block.layout()->lineCount(); ++index) {
            lines_.push_back(block.layout()->lineAt(index));
            captions.push_back(isCaption(block, lines_.back()));
        }
    }
    while (pageStarts_.back() + linesPerPage < lines_.size()) {
        std::size_t next = pageStarts_.back() + linesPerPage;
        if (captions[next - 1] && next - 1 > pageStarts_.back())
            --next;
        pageStarts_.push_back(next);
    }
}

void PrintTextArea::paint(QPainter& painter) const
{
    painter.setPen(theme::ink);
    const std::size_t end =
        currentPage_ + 1 < pageStarts_.size() ? pageStarts_[currentPage_ + 1] : lines_.size();
    double baseline = 0.75 * lineHeight;
    for (std::size_t index = pageStarts_[currentPage_]; index < end; ++index, baseline += lineHeight) {
        const QTextLine& line = lines_[index];
        // draw() adds the line's own y, so it is taken off here; taking off the ascent sets the
        // text on the baseline.
        line.draw(&painter, {0, baseline - line.ascent() - line.y()});
    }
}

} // namespace tavin
