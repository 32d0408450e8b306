#include "runtime/media/video_decoder.h"

#include "runtime/modules/library.h"
#include "text/literals.h"

namespace tavin {

std::unique_ptr<VideoDecoder> VideoDecoder::open(const QString& path)
{
    void* entryPoint = loadSymbol(libraryFolder() + u"/libtavin_ffmpeg.so"_s, "tavin_open_video");
    std::unique_ptr<VideoDecoder> decoder;
    reinterpret_cast<decltype(&tavin_open_video)>(entryPoint)(path, decoder);
    return decoder;
}

} // namespace tavin
