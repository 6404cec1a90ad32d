// The cost of the settings file at exit (the shut-down write: twelve keys in one replacement; for comparison,
// twelve single writes, each a replacement of its own) and at start-up (twelve reads).
#include "window/SettingsKeys.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using ambrel::kShutdownWriteOrder;
using ambrel::kStartupReadOrder;

// Stores the same value, 200, that Values() fills in, so the single writes and the combined write
// put equal data into the file.
void WriteAll(const QString& path) {
    for (const ambrel::SettingKey key : kShutdownWriteOrder) {
        ambrel::WriteSetting(key, 200, path);
    }
}

void TwelveWritesIntoNoFile(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Ostrel.ini"));
    for (auto _ : state) {
        // The removal is timed too. On the first pass there is nothing to remove and the result is
        // ignored; later it deletes the previous pass's file, so the first key of each pass meets
        // no file and the following keys meet the one just made.
        QFile::remove(path);
        WriteAll(path);
    }
}
// Real time sets the number of iterations, because waiting for the disk does not count as CPU
// time.
BENCHMARK(TwelveWritesIntoNoFile)->Unit(benchmark::kMicrosecond)->UseRealTime();

void TwelveWritesIntoTheFile(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Ostrel.ini"));
    // Fills the file before timing, so that even the first pass finds the keys there. Each pass
    // writes the same values again, so the file does not grow from pass to pass.
    WriteAll(path);
    for (auto _ : state) {
        WriteAll(path);
    }
}
BENCHMARK(TwelveWritesIntoTheFile)->Unit(benchmark::kMicrosecond)->UseRealTime();

ambrel::SettingValues Values() {
    ambrel::SettingValues values{};
    values.fill(200);
    return values;
}

void ShutDownWriteIntoNoFile(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Ostrel.ini"));
    for (auto _ : state) {
        QFile::remove(path);
        ambrel::WriteSettings(Values(), path);
    }
}
BENCHMARK(ShutDownWriteIntoNoFile)->Unit(benchmark::kMicrosecond)->UseRealTime();

void ShutDownWriteIntoTheFile(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Ostrel.ini"));
    WriteAll(path);
    for (auto _ : state) {
        ambrel::WriteSettings(Values(), path);
    }
}
BENCHMARK(ShutDownWriteIntoTheFile)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A file that holds a lot besides the settings (other lines up to nearly the largest file that is read as a
// settings file): copied once, not twelve times.
void WriteLargeFile(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const QByteArray line =
            QByteArrayLiteral("; other lines kept as they are, byte for byte ...........\n");
        for (qint64 i = 0; i < (ambrel::kProfileSizeLimit - 4096) / line.size(); ++i) {
            file.write(line);
        }
    }
}

// A sparse file of 2 GiB of zero bytes (truncate -s 2G): far beyond what is read as a settings file, and
// without a key, so every read looks as far as it may.
void WriteHugeFile(const QString& path) {
    QFile::remove(path);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.resize(qint64{2} << 30);
    }
}

void ShutDownWriteIntoALargeFile(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Ostrel.ini"));
    // The file holds no settings at first: the first pass adds them after the filler is in place,
    // and later passes meet a file that has them already.
    WriteLargeFile(path);
    for (auto _ : state) {
        ambrel::WriteSettings(Values(), path);
    }
}
BENCHMARK(ShutDownWriteIntoALargeFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void TwelveWritesIntoALargeFile(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Ostrel.ini"));
    WriteLargeFile(path);
    for (auto _ : state) {
        WriteAll(path);
    }
}
BENCHMARK(TwelveWritesIntoALargeFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void TwelveReads(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Ostrel.ini"));
    // The keys are written first, so the loop reads stored values and not the outcome of a missing
    // file.
    WriteAll(path);
    for (auto _ : state) {
        for (const ambrel::SettingKey key : kStartupReadOrder) {
            benchmark::DoNotOptimize(ambrel::ReadSetting(key, path));
        }
    }
}
BENCHMARK(TwelveReads)->Unit(benchmark::kMicrosecond);

void TwelveReadsOfAHugeFile(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Ostrel.ini"));
    WriteHugeFile(path);
    for (auto _ : state) {
        for (const ambrel::SettingKey key : kStartupReadOrder) {
            benchmark::DoNotOptimize(ambrel::ReadSetting(key, path));
        }
    }
}
BENCHMARK(TwelveReadsOfAHugeFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// The huge file is set aside, renamed, and a new one written.
void ShutDownWriteBesideAHugeFile(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Ostrel.ini"));
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path + QStringLiteral(".large"));
        WriteHugeFile(path);
        state.ResumeTiming();
        ambrel::WriteSettings(Values(), path);
    }
}
BENCHMARK(ShutDownWriteBesideAHugeFile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
