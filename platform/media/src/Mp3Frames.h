#pragma once

#include <QByteArrayView>
#include <QString>

#include <chrono>
#include <optional>

namespace vesperholm::media {

// The playing time of MPEG audio (layers I–III, MPEG 1, 2 and 2.5) from its frame headers alone:
// no decoder is needed. Nothing when no frame is found.
std::optional<std::chrono::milliseconds> mp3Duration(QByteArrayView data);

struct AudioFileFacts {
    bool readable = false; // opens for reading and is not empty
    std::optional<std::chrono::milliseconds> length;
};
AudioFileFacts inspectAudioFile(const QString& path);

} // namespace vesperholm::media
