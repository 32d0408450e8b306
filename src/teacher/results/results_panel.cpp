/*
 * Stacks a title strip 40 high on a card that takes the rest of the panel, and fits a derived
 * class's content into that card.
 */
#include "teacher/results/results_panel.h"

#include "teacher/results/result_texts.h"

namespace tavin {

namespace {

constexpr int titleHeight = 40;
constexpr int padding = 8;

} // namespace

ResultsPanel::ResultsPanel(QWidget& parent, QSize size)
    : QWidget(&parent), title_(new Heading(*this, {4, 0, size.width() - 8, titleHeight - 6}, 17)),
      box_(new Card(*this))
{
    resize(size);
    title_->setObjectName("title");
    // Needs the resize() above, as rect() is the panel's current size.
    box_->setGeometry(rect().adjusted(0, titleHeight, 0, 0));
}

void ResultsPanel::setNames(const QString& username, const QString& gamename)
{
    title_->setText(resultsHeadline(username, gamename));
}

void ResultsPanel::fillBoxWith(QWidget& content) const
{
    // The box's geometry is in the panel's coordinates, so the content must be a child of the
    // panel, not of the box.
    content.setGeometry(box_->geometry().adjusted(padding, padding, -padding, -padding));
}

} // namespace tavin
