// The player's balance and volume scales as the mixer takes them, and the
// beep's tone.

#include "common/core/soundlevels.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <cstring>

using namespace kv;

namespace {

// Reads `bytes` bytes at `at` as a little-endian unsigned number, folding from the last byte down;
// {0x44, 0x08} with 2 bytes gives 0x08, then 0x0844, that is 2116.
std::uint32_t ReadLE(const std::vector<unsigned char>& b, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | b[at + i];
    return v;
}

} // namespace

class TestSoundLevels : public QObject {
    Q_OBJECT

private slots:
    // Balance takes -10000 to 10000 and volume -10000 to 0; one step past either end is refused.
    void ranges()
    {
        QVERIFY(IsBalance(-10000) && IsBalance(0) && IsBalance(10000));
        QVERIFY(!IsBalance(-10001) && !IsBalance(10001));
        QVERIFY(IsVolume(-10000) && IsVolume(0));
        QVERIFY(!IsVolume(-10001) && !IsVolume(1));
    }

    // Each row gives a balance and the left and right levels, 0 to 255, that PanningFor must
    // return; a balance of 1 still keeps both sides full.
    void panning_data()
    {
        QTest::addColumn<int>("balance");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::newRow("centred") << 0 << 255 << 255;
        QTest::newRow("angle arm at 0 degrees") << 1667 << 37 << 255;
        QTest::newRow("polygon point") << -943 << 255 << 86;
        QTest::newRow("20 dB to the left") << -2000 << 255 << 26;
        QTest::newRow("left alone") << -10000 << 255 << 0;
        QTest::newRow("right alone") << 10000 << 0 << 255;
        QTest::newRow("one hundredth") << 1 << 255 << 255;
    }
    void panning()
    {
        QFETCH(int, balance);
        QFETCH(int, left);
        QFETCH(int, right);
        const Panning p = PanningFor(balance);
        QCOMPARE(p.left, left);
        QCOMPARE(p.right, right);
    }

    // Volume 0 gives the full level of 128 and -10000 gives 0; -9999 also comes out as 0.
    void channelVolume_data()
    {
        QTest::addColumn<int>("volume");
        QTest::addColumn<int>("level");
        QTest::newRow("full") << 0 << 128;
        QTest::newRow("6 dB lower") << -600 << 64;
        QTest::newRow("angle arm at 90 degrees") << -1250 << 30;
        QTest::newRow("polygon step") << -59 << 120;
        QTest::newRow("silent") << -10000 << 0;
        QTest::newRow("almost silent") << -9999 << 0;
    }
    void channelVolume()
    {
        QFETCH(int, volume);
        QFETCH(int, level);
        QCOMPARE(ChannelVolumeFor(volume), level);
    }

    void toneIsAShortWavThatStartsAndEndsQuietly()
    {
        const std::vector<unsigned char> wav = ToneWav(880.0, 100, 22050, 0.5);
        // At 22050 samples a second, 100 ms is 2205 mono 16-bit samples, 4410 bytes, after a
        // 44-byte header.
        QCOMPARE(wav.size(), std::size_t(44 + 2205 * 2));
        QVERIFY(std::memcmp(wav.data(), "RIFF", 4) == 0);
        // The RIFF size counts everything after its own first 8 bytes; offsets 20, 22, 24, 34 and
        // 40 hold format, channels, sample rate, bits per sample and data size.
        QCOMPARE(ReadLE(wav, 4, 4), std::uint32_t(wav.size() - 8));
        QVERIFY(std::memcmp(wav.data() + 8, "WAVEfmt ", 8) == 0);
        QCOMPARE(ReadLE(wav, 20, 2), 1u);     // PCM
        QCOMPARE(ReadLE(wav, 22, 2), 1u);     // mono
        QCOMPARE(ReadLE(wav, 24, 4), 22050u);
        QCOMPARE(ReadLE(wav, 34, 2), 16u);
        QVERIFY(std::memcmp(wav.data() + 36, "data", 4) == 0);
        QCOMPARE(ReadLE(wav, 40, 4), 4410u);

        int peak = 0;
        for (std::size_t at = 44; at < wav.size(); at += 2)
            peak = std::max(peak, std::abs(int(std::int16_t(ReadLE(wav, at, 2)))));
        // The loudest sample must come near, but not past, 16384, half of 32768.
        QVERIFY(peak > 15000 && peak <= 16384);
        QVERIFY(std::abs(int(std::int16_t(ReadLE(wav, 44, 2)))) < 200);
        QVERIFY(std::abs(int(std::int16_t(ReadLE(wav, wav.size() - 2, 2)))) < 200);
    }
};

QTEST_APPLESS_MAIN(TestSoundLevels)
#include "test_soundlevels.moc"
