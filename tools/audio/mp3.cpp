#include "audio/mp3.h"

#include <lame/lame.h>

#include <fstream>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace tavin::audio {
namespace {

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

std::size_t checked(int result)
{
    if (result < 0)
        throw std::runtime_error("The MP3 encoder failed with code " + std::to_string(result));
    return static_cast<std::size_t>(result);
}

Encoder makeEncoder(int rate)
{
    // Setting up an encoder fills tables that all encoders share.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);

    Encoder encoder(lame_init(), lame_close);
    if (!encoder)
        throw std::bad_alloc();
    lame_set_num_channels(encoder.get(), 1);
    lame_set_mode(encoder.get(), MONO);
    lame_set_in_samplerate(encoder.get(), rate);
    // The rate of the program's mixer, which cuts the end off a file that it has to convert.
    lame_set_out_samplerate(encoder.get(), 44100);
    lame_set_brate(encoder.get(), rate < 32000 ? 64 : 96);
    lame_set_quality(encoder.get(), 7);
    checked(lame_init_params(encoder.get()));
    return encoder;
}

} // namespace

std::string encodeMp3(const Samples& samples)
{
    const Encoder encoder = makeEncoder(samples.rate);
    const auto count = static_cast<int>(samples.data.size());
    // The worst case that LAME documents, and room for what the flush adds.
    std::vector<unsigned char> bytes(samples.data.size() * 5 / 4 + 2 * std::size_t{7200});
    const auto room = static_cast<int>(bytes.size());

    std::size_t size = checked(lame_encode_buffer_ieee_float(encoder.get(), samples.data.data(), nullptr,
                                                             count, bytes.data(), room));
    size += checked(lame_encode_flush(encoder.get(), &bytes[size], room - static_cast<int>(size)));
    // The first frame was left blank for the header.
    lame_get_lametag_frame(encoder.get(), bytes.data(), size);
    return {bytes.data(), bytes.data() + size};
}

void writeMp3(const std::filesystem::path& path, const Samples& samples)
{
    const std::string bytes = encodeMp3(samples);
    create_directories(absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    if (!(file << bytes).flush())
        throw std::runtime_error("Cannot write " + path.string());
}

} // namespace tavin::audio
