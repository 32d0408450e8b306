#pragma once

#include "runtime/time/clock.h"
#include "tablet/expansion_files.h"

namespace tavin {

/// Turns counts of bytes into progress reports, with the time remaining at the speed so far.
class ProgressMeter {
public:
    /// Starts measuring now. `bytesDone` were there before, and do not count for the speed.
    explicit ProgressMeter(qint64 bytesDone = 0);

    /// Nothing while the last report is too fresh to have been read.
    std::optional<ExpansionFiles::Progress> report(qint64 bytesDone, qint64 bytesTotal);

private:
    Duration startTime_;
    qint64 startBytes_;
    std::optional<Duration> lastReport_;
};

} // namespace tavin
