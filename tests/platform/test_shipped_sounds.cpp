// The sounds ORVANT ships: where the program finds them, and that they are short, audible
// sounds that libsndfile reads.

#include "platform/sound_files.h"
#include "platform/wave_player.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <sndfile.h>

using namespace orvant;

// One test looks at the sound files themselves, the other at the order in which folders are
// searched. The search test builds its own folders, so it does not depend on what the build
// produced.
class TestShippedSounds : public QObject {
    Q_OBJECT
private slots:
    void eachSoundIsShortAndAudible_data();
    void eachSoundIsShortAndAudible();
    void whichFilePlays_data();
    void whichFilePlays();
};

void TestShippedSounds::eachSoundIsShortAndAudible_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("hour") << QStringLiteral("hour.wav");
    QTest::newRow("quarter") << QStringLiteral("quarter.wav");
    QTest::newRow("alarm") << QStringLiteral("alarm.wav");
}

// The byte comparison comes first, so a stale copy in the build tree fails there and does not pass
// the later checks on old data.
void TestShippedSounds::eachSoundIsShortAndAudible() {
    QFETCH(QString, name);
    // The build tree holds beside the executable what the source tree ships.
    const QString built = QDir(QStringLiteral(ORVANT_BUILD_SOUNDS)).filePath(name);
    QFile builtFile(built);
    QFile source(QDir(QStringLiteral(ORVANT_SOURCE_SOUNDS)).filePath(name));
    QVERIFY(builtFile.open(QIODevice::ReadOnly) && source.open(QIODevice::ReadOnly));
    QCOMPARE(builtFile.readAll(), source.readAll());

    // libsndfile wants the format field to be zero when it opens a file for reading, which the
    // empty braces give.
    SF_INFO info{};
    SNDFILE* file = sf_open(built.toLocal8Bit().constData(), SFM_READ, &info);
    QVERIFY(file != nullptr);
    // Closed before the comparisons, because a failing QCOMPARE returns from the test at once. The
    // info filled in by sf_open stays valid.
    sf_close(file);
    QCOMPARE(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    QCOMPARE(info.channels, 1);

    DecodedSound sound;
    QVERIFY(decodeSoundFile(built.toStdString(), sound));
    // Samples divided by rate gives seconds only because the file was found to have one channel.
    // With two, the result would be twice the true length.
    const double seconds = double(sound.samples.size()) / sound.sampleRate;
    QVERIFY2(seconds >= 0.5 && seconds <= 4, qPrintable(QString::number(seconds)));
    // Widened to int first, since the magnitude of -32768 does not fit in a short.
    const auto magnitude = [](short s) { return std::abs(int(s)); };
    // The integer divisions below give 8191 and 31128, both excluded, so a peak from 8192 to 31127
    // passes.
    int peak = 0;
    for (short s : sound.samples) {
        peak = std::max(peak, magnitude(s));
    }
    // Clearly heard, never clipped.
    QVERIFY2(peak > 32767 / 4 && peak < 32767 * 95 / 100, qPrintable(QString::number(peak)));
    // No click at either end.
    QVERIFY(magnitude(sound.samples.front()) < 200);
    // The last hundredth of a second, for example 80 samples at 8000 Hz. The half-second minimum
    // checked above guarantees that so many exist.
    const auto tail = sound.samples.end() - sound.sampleRate / 100;
    QVERIFY(std::all_of(tail, sound.samples.end(), [&](short s) { return magnitude(s) < 400; }));
}

void TestShippedSounds::whichFilePlays_data() {
    QTest::addColumn<bool>("inData");
    QTest::addColumn<bool>("inFirstShipped");
    QTest::addColumn<bool>("inSecondShipped");
    // Names the folder from which the expected path is built. In the last row that path names a
    // file that does not exist.
    QTest::addColumn<QString>("played"); // "data", "first", "second"
    QTest::newRow("the data folder's own wins") << true << true << true << "data";
    QTest::newRow("shipped beside the executable") << false << true << true << "first";
    QTest::newRow("installed") << false << false << true << "second";
    QTest::newRow("none: the data folder's name, silence") << false << false << false << "data";
}

void TestShippedSounds::whichFilePlays() {
    QFETCH(bool, inData);
    QFETCH(bool, inFirstShipped);
    QFETCH(bool, inSecondShipped);
    QFETCH(QString, played);
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("data"));
    QDir(root.path()).mkpath(QStringLiteral("first"));
    QDir(root.path()).mkpath(QStringLiteral("second"));
    // A folder of that name is no sound: the next place is looked at.
    QDir(root.path()).mkpath(QStringLiteral("first/quarter.wav"));
    // An empty file is enough, as this test compares paths and decodes nothing.
    const auto place = [&](bool there, const QString& folder) {
        if (there) {
            QFile file(root.filePath(folder + QStringLiteral("/hour.wav")));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    };
    place(inData, QStringLiteral("data"));
    place(inFirstShipped, QStringLiteral("first"));
    place(inSecondShipped, QStringLiteral("second"));
    // The order counts: with the file in both folders, the second row expects the one in "first".
    const QStringList shipped{root.filePath(QStringLiteral("first")),
                              root.filePath(QStringLiteral("second"))};
    QCOMPARE(
        soundFilePath(root.filePath(QStringLiteral("data")), QStringLiteral("hour.wav"), shipped),
        root.filePath(played + QStringLiteral("/hour.wav")));
    // In every row this name exists only as a folder, in "first", so the search finds no file and
    // falls back to the data folder's path.
    QCOMPARE(soundFilePath(root.filePath(QStringLiteral("data")), QStringLiteral("quarter.wav"),
                           shipped),
             root.filePath(QStringLiteral("data/quarter.wav")));
}

QTEST_APPLESS_MAIN(TestShippedSounds)
#include "test_shipped_sounds.moc"
