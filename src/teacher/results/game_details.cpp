/*
 * Shows a details text in a box that can be neither edited nor selected from. The styling sits in
 * a free function that works on a bare document, so the same text can be laid out elsewhere in
 * another size.
 */
#include "teacher/results/game_details.h"

#include "runtime/text/font.h"
#include "teacher/look/drag_scroller.h"

#include <QScrollBar>
#include <QTextEdit>

namespace tavin {

namespace {

constexpr int textSize = 16;
constexpr double textLineHeight = 22;

} // namespace

GameDetails::GameDetails(QWidget& parent) : ResultsPanel(parent, {760, 450}), textbox_(new QTextEdit(this))
{
    textbox_->setObjectName("textbox");
    textbox_->setReadOnly(true);
    textbox_->setFont(schoolFont(textSize));
    textbox_->setTextInteractionFlags(Qt::NoTextInteraction);
    textbox_->document()->setDocumentMargin(12);
    DragScroller::attachTo(*textbox_);
    fillBoxWith(*textbox_);
}

void GameDetails::setDetailsText(const QString& html)
{
    detailsText_ = html;
    setDetailsHtml(*textbox_->document(), html, textSize, textLineHeight);
    textbox_->moveCursor(QTextCursor::Start);
    textbox_->verticalScrollBar()->setValue(0);
}

void setDetailsHtml(QTextDocument& document, const QString& html, int fontSize, double lineHeight)
{
    document.setUndoRedoEnabled(false);
    document.setDefaultFont(schoolFont(fontSize));
    // Has to be set before the HTML, because Qt leaves content that is already there unchanged.
    document.setDefaultStyleSheet(u"p { margin: 0; white-space: pre-wrap; }"_s);
    document.setHtml(html);

    // Holds nothing but the line height. Merging it leaves the other block settings from the HTML
    // alone.
    QTextBlockFormat spacing;
    spacing.setLineHeight(lineHeight, QTextBlockFormat::FixedHeight);
    QTextCursor everything(&document);
    everything.select(QTextCursor::Document);
    everything.mergeBlockFormat(spacing);
}

} // namespace tavin
