/*
 * Paints page layouts through a single painter onto the printer that the dialog has set up. Call
 * start() first and add pages only if it succeeds; send() then ends the painter, which finishes
 * the print.
 */
#include "teacher/printing/print_job.h"

#include "teacher/printing/print_layout.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace tavin {

bool PrintJob::systemDialog(QPrinter& printer)
{
    return QPrintDialog(&printer).exec() == QDialog::Accepted;
}

PrintJob::PrintJob()
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)), painter_(std::make_unique<QPainter>())
{
    printer_->setPageMargins({18, 15, 18, 15}, QPageLayout::Millimeter);
}

PrintJob::~PrintJob() = default;

bool PrintJob::start(const Dialog& dialog)
{
    if (!dialog(*printer_) || !painter_->begin(printer_.get()))
        return false;
    const double dotsPerPoint = printer_->resolution() / 72.0;
    // Lets layouts draw in points: at 600 dots per inch, one point becomes 8.33 dots.
    painter_->scale(dotsPerPoint, dotsPerPoint);
    return true;
}

QSizeF PrintJob::pageSize() const
{
    return printer_->pageRect(QPrinter::Point).size();
}

void PrintJob::addPages(PrintLayout& page)
{
    page.paint(*painter_);
    // The new sheet comes first, so if the printer refuses it, the layout has not moved on.
    while (page.validNextPage() && printer_->newPage()) {
        page.nextPage();
        ++page.pageIndex;
        page.paint(*painter_);
    }
}

void PrintJob::send()
{
    if (painter_->isActive())
        painter_->end();
}

} // namespace tavin
