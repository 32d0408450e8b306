#pragma once

#include "voices/synthesiser.h"

#include <map>

namespace tavin::voices {

struct Recording {
    Utterance utterance;
    /// The file and place that ask for it, and what is written there.
    QString origin;
    QString written;
};

/// Recordings by their path below the installation.
using Script = std::map<QString, Recording>;

/// Every recording that the spoken texts, the vocabulary and the chapters of a content folder promise.
/// Throws std::runtime_error, naming the file and the place, for content that cannot be spoken.
Script readScript(const QString& contentFolder);

} // namespace tavin::voices
