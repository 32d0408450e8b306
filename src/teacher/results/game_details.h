#pragma once

#include "teacher/results/results_panel.h"

class QTextDocument;
class QTextEdit;

namespace tavin {

/// The mistakes of one stored result.
class GameDetails : public ResultsPanel {
public:
    explicit GameDetails(QWidget& parent);

    const QString& detailsText() const { return detailsText_; }
    /// Takes HTML, and shows it from the top.
    void setDetailsText(const QString& html);

private:
    QString detailsText_;
    QTextEdit* textbox_;
};

/// Fills a document with a details text. Blanks show as they were typed: they may be the mistake.
void setDetailsHtml(QTextDocument& document, const QString& html, int fontSize, double lineHeight);

} // namespace tavin
