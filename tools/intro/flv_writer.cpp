/*
 * Encodes pictures as FLV1 video and interleaves them with uncompressed mono sound in an FLV file.
 * The constructor sets up both streams before it writes the header; then each added picture is
 * converted, encoded and followed by the sound of the same stretch of time. One frame and one
 * packet are reused throughout. finish has to come once after the last picture, because the
 * destructor frees everything but writes neither the encoder's remaining packets nor the trailer.
 */
#include "intro/flv_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <QtEndian>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tavin::intro {
namespace {

/// 2 is the finest: flat colours show every artefact.
constexpr int quantiser = 2;

// FFmpeg reports failure as a negative status; zero and positive values are success.
void check(int status)
{
    if (status >= 0)
        return;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
    throw std::runtime_error(av_make_error_string(reason.data(), reason.size(), status));
}

template <class T>
T* made(T* object)
{
    if (!object)
        throw std::runtime_error("FFmpeg cannot set up an FLV film");
    return object;
}

} // namespace

void FlvWriter::Free::operator()(AVCodecContext* encoder) const
{
    avcodec_free_context(&encoder);
}

void FlvWriter::Free::operator()(AVFormatContext* file) const
{
    // After finish, pb is already null and closing does nothing; after an exception, this closes
    // the file.
    avio_closep(&file->pb);
    avformat_free_context(file);
}

void FlvWriter::Free::operator()(AVFrame* frame) const
{
    av_frame_free(&frame);
}

void FlvWriter::Free::operator()(AVPacket* packet) const
{
    av_packet_free(&packet);
}

void FlvWriter::Free::operator()(SwsContext* converter) const
{
    sws_freeContext(converter);
}

FlvWriter::FlvWriter(const std::string& path, QSize pixels, int picturesPerSecond, audio::Samples sound)
    : picturesPerSecond_(picturesPerSecond), sound_(std::move(sound)), frame_(made(av_frame_alloc())),
      packet_(made(av_packet_alloc()))
{
    AVFormatContext* file = nullptr;
    check(avformat_alloc_output_context2(&file, nullptr, "flv", nullptr));
    file_.reset(file);
    addVideoStream(pixels);
    addSoundStream();
    // The "file:" prefix keeps FFmpeg from taking a path with a colon in it for a protocol.
    check(avio_open(&file_->pb, ("file:" + path).c_str(), AVIO_FLAG_WRITE));
    // Both streams must exist by now. Writing the header may also change their time bases, which
    // is why timestamps are rescaled only when a packet is written.
    check(avformat_write_header(file_.get(), nullptr));
}

void FlvWriter::addVideoStream(QSize pixels)
{
    const AVCodec* codec = made(avcodec_find_encoder(AV_CODEC_ID_FLV1));
    encoder_.reset(made(avcodec_alloc_context3(codec)));
    frame_->width = encoder_->width = pixels.width();
    frame_->height = encoder_->height = pixels.height();
    frame_->format = encoder_->pix_fmt = AV_PIX_FMT_YUV420P;
    // With the QSCALE flag the encoder keeps a fixed quantiser instead of aiming at a bit rate.
    // The value is in lambda units: 2 * 118 = 236.
    frame_->quality = encoder_->global_quality = quantiser * FF_QP2LAMBDA;
    encoder_->flags |= AV_CODEC_FLAG_QSCALE;
    encoder_->time_base = {1, picturesPerSecond_};
    // At least one key frame a second, so a player need not go back further than that to seek.
    encoder_->gop_size = picturesPerSecond_;
    check(avcodec_open2(encoder_.get(), codec, nullptr));
    // Allocates the planes from the width, height and format set above.
    check(av_frame_get_buffer(frame_.get(), 0));
    converter_.reset(made(sws_getContext(pixels.width(), pixels.height(), AV_PIX_FMT_RGB32, pixels.width(),
                                         pixels.height(), AV_PIX_FMT_YUV420P, SWS_AREA | SWS_ACCURATE_RND,
                                         nullptr, nullptr, nullptr)));

    videoStream_ = made(avformat_new_stream(file_.get(), nullptr));
    videoStream_->avg_frame_rate = {picturesPerSecond_, 1};
    check(avcodec_parameters_from_context(videoStream_->codecpar, encoder_.get()));
}

void FlvWriter::addSoundStream()
{
    soundStream_ = made(avformat_new_stream(file_.get(), nullptr));
    AVCodecParameters& format = *soundStream_->codecpar;
    format.codec_type = AVMEDIA_TYPE_AUDIO;
    // PCM needs no encoder: writeSoundOf puts the samples into packets itself.
    format.codec_id = AV_CODEC_ID_PCM_S16LE;
    format.sample_rate = sound_.rate;
    av_channel_layout_default(&format.ch_layout, 1);
}

void FlvWriter::add(const QImage& picture)
{
    // The encoder may still hold a reference to the last picture's buffer; in that case the frame
    // gets a new one before it is overwritten.
    check(av_frame_make_writable(frame_.get()));
    const std::array<const std::uint8_t*, 4> planes = {picture.constBits()};
    const std::array<int, 4> strides = {static_cast<int>(picture.bytesPerLine())};
    sws_scale(converter_.get(), planes.data(), strides.data(), 0, picture.height(), frame_->data,
              frame_->linesize);
    // Timestamps count pictures, as the encoder's time base is one picture long.
    frame_->pts = pictures_;
    encode(frame_.get());
    writeSoundOf(pictures_++);
}

void FlvWriter::finish()
{
    // Packets still held by the encoder must be written before the trailer.
    encode(nullptr);
    check(av_write_trailer(file_.get()));
    // Closed here and not left to the deleter, so that an error in writing the last bytes is
    // thrown.
    check(avio_closep(&file_->pb));
}

void FlvWriter::encode(const AVFrame* frame)
{
    check(avcodec_send_frame(encoder_.get(), frame));
    // One picture need not yield exactly one packet, so this takes whatever is ready.
    while (avcodec_receive_packet(encoder_.get(), packet_.get()) == 0) {
        packet_->stream_index = videoStream_->index;
        av_packet_rescale_ts(packet_.get(), encoder_->time_base, videoStream_->time_base);
        // Takes over the packet's data and leaves the packet blank, ready for the next use.
        check(av_interleaved_write_frame(file_.get(), packet_.get()));
    }
}

void FlvWriter::writeSoundOf(int picture)
{
    // Each stretch ends where the next begins, so rounding leaves no gap and no overlap: at 16000
    // Hz and 30 pictures, picture 1 gets samples 533 to 1065 and picture 2 gets 1066 to 1599. Past
    // the end of the sound both limits are equal and nothing is written.
    const auto sampleAt = [this](int index) {
        return std::min(index * sound_.rate / picturesPerSecond_, static_cast<int>(sound_.data.size()));
    };
    const int begin = sampleAt(picture);
    const int count = sampleAt(picture + 1) - begin;
    if (count == 0)
        return;

    constexpr int bytesPerSample = sizeof(qint16);
    check(av_new_packet(packet_.get(), count * bytesPerSample));
    for (int i = 0; i < count; ++i) {
        // Clamped first, because converting a float beyond the range of qint16 is undefined.
        const float sample = std::clamp(
            sound_.data[static_cast<std::size_t>(begin) + static_cast<std::size_t>(i)], -1.0F, 1.0F);
        qToLittleEndian(static_cast<qint16>(sample * 32767),
                        packet_->data + static_cast<std::ptrdiff_t>(i) * bytesPerSample);
    }
    packet_->stream_index = soundStream_->index;
    // Sample 533 at 16000 Hz becomes 33 in a time base of milliseconds.
    packet_->pts = packet_->dts = av_rescale_q(begin, {1, sound_.rate}, soundStream_->time_base);
    check(av_interleaved_write_frame(file_.get(), packet_.get()));
}

} // namespace tavin::intro
