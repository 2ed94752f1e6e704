/*
 * Adds up the playing time of MPEG audio by hopping from one frame header to the next, without
 * decoding. inspectAudioFile maps or reads the file and hands the bytes to mp3Duration, which
 * skips a leading ID3v2 tag, asks frameAt what stands at each offset and moves on by the frame's
 * length, or by one byte where no header fits. Nothing is kept between calls.
 */
#include "Mp3Frames.h"

#include <QFile>

#include <array>
#include <cstdint>

namespace vesperholm::media {

namespace {

// The values are the header's two version bits; 1 is reserved, and frameAt refuses it.
enum Version { mpeg25 = 0, mpeg2 = 2, mpeg1 = 3 };

struct Frame {
    int length = 0;
    int samples = 0;
    int sampleRate = 0;
};

// Kilobits per second by bitrate index; index 0 ("free") is not supported.
constexpr std::array<std::array<int, 15>, 5> bitrates = {{
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448}, // MPEG 1, layer I
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},    // MPEG 1, layer II
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},     // MPEG 1, layer III
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},    // MPEG 2/2.5, layer I
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}, // MPEG 2/2.5, II and III
}};

constexpr std::array<int, 3> mpeg1Rates = {44100, 48000, 32000};

// The bytes FF FB 90 read as MPEG 1, layer 3, bitrate index 9 (128 kbit/s) and 44100 Hz: 144 ×
// 128000 / 44100 gives 417 bytes, one more with padding.
std::optional<Frame> frameAt(const std::uint8_t* p, qsizetype left) {
    if (left < 4 || p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return std::nullopt;
    const int version = (p[1] >> 3) & 3;
    const int layer = 4 - ((p[1] >> 1) & 3); // 1, 2 or 3; 4 is reserved
    const int bitrateIndex = p[2] >> 4;
    const int rateIndex = (p[2] >> 2) & 3;
    const int padding = (p[2] >> 1) & 1;
    if (version == 1 || layer == 4 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt;

    const int table = version == mpeg1 ? layer - 1 : (layer == 1 ? 3 : 4);
    const int bitrate = bitrates[table][bitrateIndex] * 1000;
    const int divisor = version == mpeg1 ? 1 : (version == mpeg2 ? 2 : 4);
    Frame frame;
    frame.sampleRate = mpeg1Rates[rateIndex] / divisor;
    if (layer == 1) {
        frame.samples = 384;
        frame.length = (12 * bitrate / frame.sampleRate + padding) * 4;
    } else {
        frame.samples = (layer == 3 && version != mpeg1) ? 576 : 1152;
        frame.length = frame.samples / 8 * bitrate / frame.sampleRate + padding;
    }
    // mp3Duration moves on by this length; with zero its loop would not end.
    if (frame.length < 4) return std::nullopt;
    return frame;
}

// An encoder's info frame (Xing, Info, VBRI) is silent and not played.
bool isInfoFrame(QByteArrayView frame) {
    for (const char* tag : {"Xing", "Info", "VBRI"})
        if (frame.indexOf(QByteArrayView(tag)) >= 0) return true;
    return false;
}

// The size is four bytes of seven bits each and leaves out the ten-byte header and the footer: 00
// 00 00 08 gives 10 + 8 = 18. A length beyond the data ends the caller's loop before it starts.
qsizetype id3v2Length(QByteArrayView data) {
    if (data.size() < 10 || !data.startsWith("ID3")) return 0;
    const auto* p = reinterpret_cast<const std::uint8_t*>(data.data());
    const qsizetype size = (qsizetype(p[6] & 0x7F) << 21) | (qsizetype(p[7] & 0x7F) << 14) |
                           (qsizetype(p[8] & 0x7F) << 7) | qsizetype(p[9] & 0x7F);
    const bool footer = p[5] & 0x10;
    return 10 + size + (footer ? 10 : 0);
}

} // namespace

std::optional<std::chrono::milliseconds> mp3Duration(QByteArrayView data) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.data());
    qsizetype at = id3v2Length(data);
    double seconds = 0;
    bool found = false;
    bool first = true;
    while (at < data.size()) {
        auto frame = frameAt(bytes + at, data.size() - at);
        if (!frame) {
            ++at; // garbage or a trailing tag: look for the next frame header
            continue;
        }
        // Only the first frame found can be an info frame; it adds no time but is still stepped
        // over. The slice is cut to the bytes left, as the file may end inside a frame.
        if (!(first &&
              isInfoFrame(data.sliced(at, std::min<qsizetype>(frame->length, data.size() - at))))) {
            seconds += double(frame->samples) / frame->sampleRate;
            found = true;
        }
        first = false;
        at += frame->length;
    }
    if (!found) return std::nullopt;
    // Rounded once, on the sum, so that errors do not add up frame by frame.
    return std::chrono::milliseconds(qRound64(seconds * 1000));
}

AudioFileFacts inspectAudioFile(const QString& path) {
    QFile file(path);
    // An empty file counts as unreadable, just like a missing one.
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0) return {};
    if (const uchar* mapped = file.map(0, file.size()))
        return {true, mp3Duration(QByteArrayView(mapped, file.size()))};
    // Some files cannot be mapped; those are read whole.
    return {true, mp3Duration(file.readAll())};
}

} // namespace vesperholm::media
