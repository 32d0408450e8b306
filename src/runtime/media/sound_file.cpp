/*
 * Tells from a few header fields whether a sound file has all its bytes, without decoding it. RIFF
 * files are checked by their stated size; others are taken for MP3, stripped of a leading ID3 tag
 * and checked at the first frame.
 */
#include "runtime/media/sound_file.h"

#include <QtEndian>

namespace tavin {
namespace {

bool isWholeWav(const QByteArray& file)
{
    constexpr qsizetype riffHeader = 8;
    // The stated size leaves out the first 8 bytes: a 44-byte file says 36. Finding "WAVE" first
    // proves that the size field is there to read.
    return file.mid(riffHeader, 4) == "WAVE" &&
           qFromLittleEndian<quint32>(file.constData() + 4) <= file.size() - riffHeader;
}

QByteArray withoutId3Tag(const QByteArray& file)
{
    constexpr qsizetype header = 10;
    if (!file.startsWith("ID3") || file.size() < header)
        return file;
    qsizetype size = 0;
    // Each byte carries seven bits, so 0, 0, 2, 1 means 257.
    for (const char part : file.sliced(6, 4))
        size = size << 7 | (part & 0x7F);
    return file.mid(header + size);
}

bool isWholeMp3(const QByteArray& frames)
{
    constexpr qsizetype firstFrameStart = 64;
    if (frames.size() < firstFrameStart || (qFromBigEndian<quint16>(frames.constData()) & 0xFFE0) != 0xFFE0)
        return false;

    // An encoder may say in the first frame how long the file is: tag, flags, frame count, byte count.
    const QByteArray start = frames.first(firstFrameStart - 12);
    // The tag starts at 48 at the latest, so its fourth field ends within the 64 bytes checked
    // above.
    const qsizetype tag = std::max(start.indexOf("Xing"), start.indexOf("Info"));
    if (tag < 0)
        return true;
    const auto field = [&](qsizetype number) {
        return qFromBigEndian<quint32>(frames.constData() + tag + 4 * number);
    };
    const bool hasFrameCount = (field(1) & 1) != 0;
    const bool hasByteCount = (field(1) & 2) != 0;
    return !hasByteCount || field(hasFrameCount ? 3 : 2) <= frames.size();
}

} // namespace

bool isWholeSoundFile(const QByteArray& file)
{
    return file.startsWith("RIFF") ? isWholeWav(file) : isWholeMp3(withoutId3Tag(file));
}

} // namespace tavin
