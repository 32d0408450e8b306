#pragma once

#include <QSizeF>

#include <functional>
#include <memory>

class QPainter;
class QPrinter;

namespace tavin {

class PrintLayout;

/// One print, as vectors. Sizes are in typographic points.
class PrintJob {
public:
    /// Lets the user set up the printer. False if they cancel.
    using Dialog = std::function<bool(QPrinter&)>;
    static bool systemDialog(QPrinter& printer);

    PrintJob();
    ~PrintJob();

    /// False if the user cancels or the printer cannot be opened.
    [[nodiscard]] bool start(const Dialog& dialog);

    /// The printable area, once the job has started.
    QSizeF pageSize() const;
    /// Prints the page, and again on a new sheet for as long as its body moves on.
    void addPages(PrintLayout& page);

    /// Does nothing if the job has not started.
    void send();

private:
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
};

} // namespace tavin
