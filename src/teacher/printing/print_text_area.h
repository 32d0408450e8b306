#pragma once

#include <QTextDocument>
#include <QTextLayout>

namespace tavin {

/// A details text that is shown a page of whole lines at a time. A caption never ends a page that
/// has more than it: it goes over with the line that it names.
class PrintTextArea {
public:
    static constexpr double lineHeight = 15.723964071273803;

    PrintTextArea(QSizeF size, const QString& html);

    bool validNextPage() const { return currentPage_ + 1 < pageStarts_.size(); }
    void nextPage() { ++currentPage_; }
    void reset() { currentPage_ = 0; }

    void paint(QPainter& painter) const;

private:
    QTextDocument document_;
    std::vector<QTextLine> lines_;
    /// The first line of each page; at least one line a page, so that paging ends on any paper.
    std::vector<std::size_t> pageStarts_{0};
    std::size_t currentPage_ = 0;
};

} // namespace tavin
