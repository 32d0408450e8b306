#pragma once

#include <QTextDocument>
#include <QTextLayout>

namespace tavin {

/// A details text that is shown a page of whole lines at a time.
class PrintTextArea {
public:
    static constexpr double lineHeight = 15.723964071273803;

    PrintTextArea(QSizeF size, const QString& html);

    bool validNextPage() const { return currentLine_ + linesPerPage_ < lines_.size(); }
    void nextPage() { currentLine_ += linesPerPage_; }
    void reset() { currentLine_ = 0; }

    void paint(QPainter& painter) const;

private:
    QTextDocument document_;
    std::vector<QTextLine> lines_;
    /// At least one, so that paging ends on any paper.
    std::size_t linesPerPage_;
    std::size_t currentLine_ = 0;
};

} // namespace tavin
