#pragma once
// Files the sound tests share: a wave file written byte by byte, without libsndfile, and an ALSA
// configuration whose default device is a card no machine has, so that no test is ever heard.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtEndian>
#include <vector>

namespace orvant::testing {

// A mono 16-bit PCM wave file of `samples` at `rate`, laid out as the RIFF format says.
inline bool writeHandMadeWave(const QString& path, const std::vector<short>& samples, int rate) {
    const auto dataBytes = quint32(samples.size() * 2);
    QByteArray bytes;
    const auto u32 = [&](quint32 v) {
        char le[4];
        qToLittleEndian(v, le);
        bytes.append(le, 4);
    };
    const auto u16 = [&](quint16 v) {
        char le[2];
        qToLittleEndian(v, le);
        bytes.append(le, 2);
    };
    bytes.append("RIFF");
    u32(36 + dataBytes);
    bytes.append("WAVEfmt ");
    u32(16); // size of the format chunk
    u16(1);  // PCM
    u16(1);  // channels
    u32(quint32(rate));
    u32(quint32(rate) * 2); // bytes per second
    u16(2);                 // bytes per frame
    u16(16);                // bits per sample
    bytes.append("data");
    u32(dataBytes);
    for (const short s : samples) {
        u16(quint16(s));
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Points ALSA (through ALSA_CONFIG_PATH) at a configuration whose default device is missing.
inline bool askAlsaForAMissingCard(const QTemporaryDir& dir) {
    const QString config = dir.filePath(QStringLiteral("asound.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write("pcm.!default { type hw card 31 }\n") < 0) {
        return false;
    }
    file.close();
    return qputenv("ALSA_CONFIG_PATH", config.toLocal8Bit());
}

} // namespace orvant::testing
