// Strumvalen Guitar benchmarks - the profile store: reading and writing a full profile through the disk,
// and the password check at the cost the program uses (it must stay well under half a second).
#include "store/ProfileFormat.h"
#include "store/ProfileStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

const QString FILE_NAME = QStringLiteral("users/u0.z20");

/// A temporary program folder holding one full profile: a password, every e-mail text and all 52 quiz
/// records with counts.
class FullProfileFolder {
public:
    FullProfileFolder() {
        const QString base = dir.path() + QLatin1Char('/');
        ProfileStore maker([base](const QString& name) -> QString { return base + name; });
        maker.genUserFile(QStringLiteral("Benchmark"), QStringLiteral("secret"));
        store.readReg(FILE_NAME);
        for (size_t i = 0; i < store.getCachedTimesPassed().size(); ++i)
            store.getCachedTimesPassed()[i] = static_cast<int32_t>(i);
        store.updateEmail(FILE_NAME, QStringLiteral("student@example.org"), QStringLiteral("example.org"),
                          QStringLiteral("teacher@example.org"), QStringLiteral("mail.example.org"));
    }

    QTemporaryDir dir;
    ProfileStore store{[this](const QString& name) -> QString {
        return dir.path() + QLatin1Char('/') + name;
    }};
};

void BM_ReadFullProfile(benchmark::State& state) {
    FullProfileFolder folder;
    for (auto _ : state)
        benchmark::DoNotOptimize(folder.store.readReg(FILE_NAME));
    state.counters["records"] = static_cast<double>(folder.store.getCachedScoreNum().size());
}
BENCHMARK(BM_ReadFullProfile)->Unit(benchmark::kMicrosecond);

// Written aside, flushed to the disk and renamed over the old file, as every save does.
void BM_WriteFullProfile(benchmark::State& state) {
    FullProfileFolder folder;
    for (auto _ : state)
        benchmark::DoNotOptimize(folder.store.writeReg(FILE_NAME));
}
BENCHMARK(BM_WriteFullProfile)->Unit(benchmark::kMicrosecond);

void BM_PasswordCheckAtProgramCost(benchmark::State& state) {
    const QByteArray form = *PasswordForm::make(QStringLiteral("secret"), PasswordCost::Interactive);
    for (auto _ : state)
        benchmark::DoNotOptimize(PasswordForm::matches(form, QStringLiteral("SECRET")));
}
BENCHMARK(BM_PasswordCheckAtProgramCost)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
