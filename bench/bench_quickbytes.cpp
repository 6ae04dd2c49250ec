// Reading the QuickBytes file, as both programs do at start and at every
// change of it: the list alone, and the bar that makes buttons of it. The
// cost per entry stays the same from a thousand entries to a hundred
// thousand (it grew with the square of the count: 10,000 entries took six
// seconds to the window); the label comparisons stay near one an entry.
#include "core/quickbyteslist.h"
#include "core/sharedsettings.h"
#include "guibenchmarkmain.h"
#include "widgets/yvquickbytestoolbar.h"

#include <QApplication>
#include <QFile>
#include <QToolButton>

namespace {

// A file of count "label=text" lines.
bool writeQuickBytes(const QString &path, int count)
{
    QByteArray content;
    for (int i = 0; i < count; ++i)
        content += "label" + QByteArray::number(i) + "=the text of entry " + QByteArray::number(i) + '\n';
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

void BM_ReadList(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QString path = SharedSettings::quickBytesPath();
    if (!writeQuickBytes(path, count)) {
        state.SkipWithError("the file could not be written");
        return;
    }
    qint64 comparisons = 0;
    for (auto _ : state) {
        QuickBytesList list;
        list.readFile(path);
        comparisons = list.labelComparisons();
        benchmark::DoNotOptimize(list.entries().size());
    }
    state.counters["entries"] = count;
    state.counters["comparisons per entry"] = double(comparisons) / count;
    state.counters["per entry"] = benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate
                                                                         | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadList)->ArgName("entries")->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The bar as the programs make it, buttons and all.
void BM_MakeBar(benchmark::State &state)
{
    const int count = int(state.range(0));
    if (!writeQuickBytes(SharedSettings::quickBytesPath(), count)) {
        state.SkipWithError("the file could not be written");
        return;
    }
    int buttons = 0;
    for (auto _ : state) {
        yvQuickBytesToolBar bar(yvQuickBytesToolBar::QB_Editor);
        buttons = bar.findChildren<QToolButton *>().size();
    }
    state.counters["entries"] = count;
    state.counters["tool buttons"] = buttons;
    state.counters["per entry"] = benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate
                                                                         | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MakeBar)->ArgName("entries")->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

YAVO_BENCHMARK_MAIN_WITH(QApplication)
