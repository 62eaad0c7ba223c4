// A sound library that cannot be loaded, or lacks a function, is silence: every sound still
// ends, nothing crashes. The names are changed before the first sound, through the test hook.

#include "platform/sound_library.h"
#include "platform/sound_queue.h"
#include "sound_test_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace orvant;

class TestSoundLibraryMissing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void functionsAreMissing();
    void soundsAreSilenceThatEnds();

private:
    QTemporaryDir dir_;
    QString wave_;
};

void TestSoundLibraryMissing::initTestCase() {
    QVERIFY(testing::askAlsaForAMissingCard(dir_)); // in case the hook stopped working
    // No such library for the files; for the device one that exists but has no ALSA in it.
    setSoundLibraryNamesForTest("libsndfile.so.0.not-installed", "libm.so.6");
    wave_ = dir_.filePath(QStringLiteral("short.wav"));
    QVERIFY(testing::writeHandMadeWave(wave_, std::vector<short>(800, 3000), 8000));
}

void TestSoundLibraryMissing::functionsAreMissing() {
    QVERIFY(soundFileFunctions() == nullptr);
    QVERIFY(alsaFunctions() == nullptr);
    // Too late to change them now.
    setSoundLibraryNamesForTest("libsndfile.so.1", "libasound.so.2");
    QVERIFY(alsaFunctions() == nullptr);
}

void TestSoundLibraryMissing::soundsAreSilenceThatEnds() {
    DecodedSound sound;
    QVERIFY(!decodeSoundFile(wave_.toStdString(), sound));
    std::atomic<bool> stop{false};
    QVERIFY(!playDecodedSound(beepTone(), stop));

    SoundQueue queue; // the real device
    int ended = 0;
    queue.playFile(wave_.toStdString(), nullptr, [&] { ++ended; });
    queue.playBeep(nullptr, [&] { ++ended; });
    QTRY_COMPARE(ended, 2);
}

QTEST_MAIN(TestSoundLibraryMissing)
#include "test_sound_library_missing.moc"
