#pragma once

#include <QByteArray>

namespace tavin {

/// Whether the bytes are an MP3 or WAV file and as long as its header says. The decoders would play
/// the first half of a file that was cut short, and try their luck on any other.
bool isWholeSoundFile(const QByteArray& file);

} // namespace tavin
