#pragma once

#include "runtime/media/samples.h"
#include "runtime/modules/library.h"

#include <QImage>

namespace tavin {

/// What the library in runtime/ffmpeg makes of a video file.
class VideoSource {
public:
    virtual ~VideoSource() = default;

    virtual Duration length() const = 0;
    /// The whole sound, given once; empty for a silent video.
    virtual Samples takeSound() = 0;
    /// The newest picture that has fallen due since the last call, or a null image.
    virtual QImage pictureAt(Duration time) = 0;
};

/// A short video file. It is read whole, and its sound decoded, when it is opened;
/// its pictures are decoded as they fall due. Every fault is a std::runtime_error.
///
/// FFmpeg and the hundred libraries that come with it are loaded for the first decoder and let go
/// with the last, so that they do not weigh on the program after the intro.
class VideoDecoder {
public:
    static std::unique_ptr<VideoDecoder> open(const QString& path);

    Duration length() const { return source_->length(); }
    /// Null for a silent video.
    const std::shared_ptr<const Samples>& sound() const { return sound_; }
    QImage pictureAt(Duration time) { return source_->pictureAt(time); }

private:
    VideoDecoder(Library library, std::unique_ptr<VideoSource> source);

    // In this order, so that the source's code outlives it.
    Library library_;
    std::unique_ptr<VideoSource> source_;
    std::shared_ptr<const Samples> sound_;
};

} // namespace tavin

/// What the library in runtime/ffmpeg exports. Nothing that it gives out may keep code of its own,
/// such as a deleter or the control block of a shared pointer, beyond the life of the source.
extern "C" void tavin_open_video(const QString& path, std::unique_ptr<tavin::VideoSource>& source);
