#include "runtime/media/video_decoder.h"

#include "text/literals.h"

#include <dlfcn.h>

namespace tavin {

std::unique_ptr<VideoDecoder> VideoDecoder::open(const QString& path)
{
    Library library(libraryFolder() + u"/libtavin_ffmpeg.so"_s);
    std::unique_ptr<VideoSource> source;
    // Pixman, which comes with FFmpeg's picture formats, sets up tables as it loads and never frees them,
    // so it stays once it is there instead of leaving them behind each time.
    dlopen("libpixman-1.so.0", RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    reinterpret_cast<decltype(&tavin_open_video)>(library.symbol("tavin_open_video"))(path, source);
    return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(library), std::move(source)));
}

VideoDecoder::VideoDecoder(Library library, std::unique_ptr<VideoSource> source)
    : library_(std::move(library)), source_(std::move(source))
{
    if (Samples samples = source_->takeSound(); !samples.values.empty())
        sound_ = std::make_shared<const Samples>(std::move(samples));
}

} // namespace tavin
