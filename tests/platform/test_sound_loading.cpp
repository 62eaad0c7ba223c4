// libsndfile and ALSA are mapped with the first sound, not at start-up. This test links neither,
// so /proc/self/maps shows what the program maps; the wave file is written without libsndfile.

#include "platform/sound_queue.h"
#include "sound_test_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace orvant;

namespace {

// The mapped files whose names contain `name`.
QStringList mapped(const QString& name) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        return {QStringLiteral("(no /proc/self/maps)")};
    }
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        const QString path = slash < 0 ? QString() : QString::fromLocal8Bit(line.mid(slash));
        if (path.contains(name) && !found.contains(path)) {
            found << path;
        }
    }
    return found;
}

// libsndfile, ALSA and the codecs libsndfile brings along.
const QStringList kSoundLibraries{"libsndfile.so", "libasound.so", "libFLAC",   "libvorbis",
                                  "libogg",        "libopus",      "libmpg123", "libmp3lame"};

} // namespace

class TestSoundLoading : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // First: the others sound, which loads the libraries for the rest of the run.
    void librariesComeWithTheFirstSound();
    void decodesTheFileBytes();

private:
    QTemporaryDir dir_;
};

void TestSoundLoading::initTestCase() {
    QVERIFY(testing::askAlsaForAMissingCard(dir_));
}

void TestSoundLoading::librariesComeWithTheFirstSound() {
    SoundQueue queue; // the real wave player and device
    for (const QString& library : kSoundLibraries) {
        const QStringList found = mapped(library);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(' ') + " mapped before any sound"));
    }
    const QString path = dir_.filePath(QStringLiteral("short.wav"));
    QVERIFY(testing::writeHandMadeWave(path, std::vector<short>(800, 3000), 8000));
    bool ended = false;
    queue.playFile(path.toStdString(), nullptr, [&] { ended = true; });
    QTRY_VERIFY(ended); // no such card: silence, but the sound was decoded and the device asked
    QCOMPARE(mapped(QStringLiteral("libsndfile.so.1")).size(), 1);
    QCOMPARE(mapped(QStringLiteral("libasound.so.2")).size(), 1);
}

void TestSoundLoading::decodesTheFileBytes() {
    std::vector<short> written(1000);
    for (std::size_t i = 0; i < written.size(); ++i) {
        written[i] = short(int(i) * 97 % 65536 - 32768);
    }
    const QString path = dir_.filePath(QStringLiteral("ramp.wav"));
    QVERIFY(testing::writeHandMadeWave(path, written, 11025));
    DecodedSound sound;
    QVERIFY(decodeSoundFile(path.toStdString(), sound));
    QCOMPARE(sound.sampleRate, 11025);
    QCOMPARE(sound.channels, 1);
    QVERIFY(sound.samples == written);
}

QTEST_MAIN(TestSoundLoading)
#include "test_sound_loading.moc"
