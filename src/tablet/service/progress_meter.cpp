#include "tablet/service/progress_meter.h"

#include <QLocale>

#include <cmath>

namespace tavin {
namespace {

constexpr Duration betweenReports = 250ms;

QString sizeText(double bytes)
{
    return QLocale(QLocale::German).formattedDataSize(qRound64(bytes), 1, QLocale::DataSizeSIFormat);
}

QString durationText(double seconds)
{
    const auto whole = static_cast<qint64>(std::ceil(seconds));
    if (whole < 60)
        return whole == 1 ? u"1 Sekunde"_s : u"%1 Sekunden"_s.arg(whole);
    const qint64 minutes = (whole + 30) / 60;
    return minutes == 1 ? u"1 Minute"_s : u"%1 Minuten"_s.arg(minutes);
}

} // namespace

ProgressMeter::ProgressMeter(qint64 bytesDone) : startTime_(theClock().now()), startBytes_(bytesDone) {}

std::optional<ExpansionFiles::Progress> ProgressMeter::report(qint64 bytesDone, qint64 bytesTotal)
{
    const Duration now = theClock().now();
    if (lastReport_ && now - *lastReport_ < betweenReports && bytesDone < bytesTotal)
        return std::nullopt;
    lastReport_ = now;

    const double seconds = std::chrono::duration<double>(now - startTime_).count();
    const bool isSpeedKnown = now - startTime_ >= betweenReports && bytesDone > startBytes_;
    const double speed = isSpeedKnown ? static_cast<double>(bytesDone - startBytes_) / seconds : 0;

    ExpansionFiles::Progress progress;
    progress.percentage = u"%1 %"_s.arg(bytesDone * 100 / bytesTotal);
    progress.progress = u"%1 von %2"_s.arg(sizeText(static_cast<double>(bytesDone)),
                                           sizeText(static_cast<double>(bytesTotal)));
    progress.speed = sizeText(speed) + u"/s"_s;
    if (bytesDone == bytesTotal)
        progress.timeRemaining = durationText(0);
    else if (isSpeedKnown)
        progress.timeRemaining = durationText(static_cast<double>(bytesTotal - bytesDone) / speed);
    else
        progress.timeRemaining = u"wird berechnet"_s;
    return progress;
}

} // namespace tavin
