// The cost of the settings file at exit (twelve whole-file replacements) and at start-up (twelve reads).
#include "window/SettingsKeys.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using ambrel::kShutdownWriteOrder;
using ambrel::kStartupReadOrder;

void WriteAll(const QString& path) {
    for (const ambrel::SettingKey key : kShutdownWriteOrder) {
        ambrel::WriteSetting(key, 200, path);
    }
}

void TwelveWritesIntoNoFile(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Ostrel.ini"));
    for (auto _ : state) {
        QFile::remove(path);
        WriteAll(path);
    }
}
BENCHMARK(TwelveWritesIntoNoFile)->Unit(benchmark::kMicrosecond);

void TwelveWritesIntoTheFile(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Ostrel.ini"));
    WriteAll(path);
    for (auto _ : state) {
        WriteAll(path);
    }
}
BENCHMARK(TwelveWritesIntoTheFile)->Unit(benchmark::kMicrosecond);

void TwelveReads(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Ostrel.ini"));
    WriteAll(path);
    for (auto _ : state) {
        for (const ambrel::SettingKey key : kStartupReadOrder) {
            benchmark::DoNotOptimize(ambrel::ReadSetting(key, path));
        }
    }
}
BENCHMARK(TwelveReads)->Unit(benchmark::kMicrosecond);

} // namespace
