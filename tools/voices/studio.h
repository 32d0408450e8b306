#pragma once

#include "voices/script.h"

namespace tavin::voices {

/// Keeps an installation's recordings in step with a script.
struct Studio {
    QString installation;
    /// A file in here takes the place of the synthetic recording of the same relative path.
    QString humanRecordings;
    /// The file in which the studio notes what each recording was made from.
    QString ledger;
    /// When this changes, all synthetic recordings are made again.
    QByteArray voicesVersion;

    /// Writes what is missing or out of date, removes what is no longer asked for, and returns the number
    /// of files written. Throws std::runtime_error, also for a text that gives no sound.
    int update(const Script& script) const;
};

} // namespace tavin::voices
