// Decoding wave files for the alarm sound, and the beep's tone. Nothing is played here: a test
// must not make a noise on a machine that has a sound card.

#include "platform/wave_player.h"

#include <QTemporaryDir>
#include <QTest>
#include <sndfile.h>

using namespace orvant;

// Writes a short wave file through libsndfile, decodes it again with decodeSoundFile, and compares
// rate, channel count and samples with what went in. The same decoder must return false for a path
// with no file and for bytes that are no sound. The tone from beepTone is checked as bare samples
// for length, loudness and a silent end. Files go to one temporary directory that all rows of the
// data-driven tests share.
class TestWavePlayer : public QObject {
    Q_OBJECT
private slots:
    void decodesWhatWasWritten_data();
    void decodesWhatWasWritten();
    void unreadableFiles_data();
    void unreadableFiles();
    void beepIsAToneThenSilence();

private:
    QTemporaryDir dir_;
};

void TestWavePlayer::decodesWhatWasWritten_data() {
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("format");
    QTest::newRow("mono 16-bit") << 22050 << 1 << (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    QTest::newRow("stereo 16-bit") << 44100 << 2 << (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    QTest::newRow("mono 8-bit") << 11025 << 1 << (SF_FORMAT_WAV | SF_FORMAT_PCM_U8);
}

void TestWavePlayer::decodesWhatWasWritten() {
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, format);
    const std::string path = dir_.filePath(QStringLiteral("alarm.wav")).toStdString();
    const int frames = 1000;
    std::vector<short> written(static_cast<std::size_t>(frames * channels));
    for (std::size_t i = 0; i < written.size(); ++i) {
        // A ramp in steps of 256: sample 0 is -32768, sample 255 is 32512, and sample 256 starts
        // again at -32768. The low byte stays zero.
        written[i] = static_cast<short>((static_cast<int>(i) * 256 % 65536) - 32768);
    }
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    QVERIFY(file != nullptr);
    // Counts frames, not samples: the stereo row passes 2000 shorts as 1000 frames.
    QCOMPARE(sf_writef_short(file, written.data(), frames), sf_count_t{frames});
    // Closing completes the file on disk, so it has to come before the decoding.
    sf_close(file);

    DecodedSound sound;
    QVERIFY(decodeSoundFile(path, sound));
    QCOMPARE(sound.sampleRate, rate);
    QCOMPARE(sound.channels, channels);
    QCOMPARE(sound.samples.size(), written.size());
    if ((format & SF_FORMAT_SUBMASK) == SF_FORMAT_PCM_16) {
        QVERIFY(sound.samples == written);
    } else {
        for (std::size_t i = 0; i < written.size(); ++i) { // 8 bits keep the high byte
            QCOMPARE(sound.samples[i] >> 8, written[i] >> 8);
        }
    }
}

void TestWavePlayer::unreadableFiles_data() {
    QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a sound") << QByteArray("RIFF....WAVEfmt nonsense that is no sound");
    QTest::newRow("text") << QByteArray("0\r\n");
}

void TestWavePlayer::unreadableFiles() {
    QFETCH(QByteArray, bytes);
    const QString path = dir_.filePath(QStringLiteral("bad.wav"));
    // The directory outlives a row, so a file left by an earlier one would spoil the "missing"
    // case.
    QFile::remove(path);
    if (!bytes.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    DecodedSound sound;
    QVERIFY(!decodeSoundFile(path.toStdString(), sound));
}

void TestWavePlayer::beepIsAToneThenSilence() {
    const DecodedSound tone = beepTone();
    QCOMPARE(tone.channels, 1);
    QVERIFY(tone.sampleRate > 0);
    const double seconds = double(tone.samples.size()) / tone.sampleRate;
    // Over 0.1 s of samples also keeps the step back of a twentieth of a second, further down,
    // inside the vector.
    QVERIFY(seconds > 0.1 && seconds < 0.5);
    const auto loud = std::count_if(tone.samples.begin(), tone.samples.end(),
                                    [](short s) { return std::abs(s) > 6000; });
    // More than 50 ms in total must be loud; samples near the wave's zero crossings don't count.
    QVERIFY(loud > tone.sampleRate / 20);
    // It ends in silence, so that beeps in a row sound apart.
    QVERIFY(std::all_of(tone.samples.end() - tone.sampleRate / 20, tone.samples.end(),
                        [](short s) { return s == 0; }));
}

QTEST_APPLESS_MAIN(TestWavePlayer)
#include "test_wave_player.moc"
