#include "bench/lists/Window.h"
#include "platform/ui/containers/ScrollBar.h"
#include "platform/ui/controls/List.h"
#include "platform/ui/core/Build.h"
#include "platform/ui/layout/TileLayout.h"

#include <benchmark/benchmark.h>

namespace bench {
namespace {

constexpr double ROW_HEIGHT = 100;

void addRows(ItemList& items, std::int64_t count)
{
    for (int row = 0; row < count; ++row)
        items.addItem(QString("The message in row %1").arg(row, 6, 10, QChar('0')));
}

std::shared_ptr<Layout> fixed()
{
    const auto layout = std::make_shared<VerticalLayout>();
    layout->setRowHeight(ROW_HEIGHT);
    return layout;
}

std::shared_ptr<Layout> measured()
{
    return std::make_shared<VerticalLayout>();
}

std::shared_ptr<Layout> tiles()
{
    const auto layout = std::make_shared<TileLayout>();
    layout->setRequestedColumnCount(1);
    layout->setRowHeight(ROW_HEIGHT);
    return layout;
}

/// Rows whose heights differ when the layout lets them.
class UnevenRow : public LabelItemRenderer {
    REFLECT(UnevenRow, "bench", LabelItemRenderer)
public:
    UnevenRow()
    {
        addEventListener(DATA_CHANGE, this,
                         [this] { setHeight(ROW_HEIGHT + (itemToLabel(data()).endsWith('3') ? 40 : 0)); });
    }
};

std::shared_ptr<List> listOf(const std::shared_ptr<ItemList>& items, const std::shared_ptr<Layout>& layout)
{
    return make<List>(with::fill, with::dataProvider(items), with::layout(layout),
                      with::itemRenderer(factoryOf<UnevenRow>()), with::style("color", 0xFFFFFF));
}

/// A finger moves up and down in the middle of the list, so that rows come and go equally often at any
/// length.
void scrollFrame(benchmark::State& state, std::shared_ptr<Layout> (*layout)())
{
    // No thumb: a short list's long one costs as much to paint as its rows, which would flatter the ratio.
    StyleManager::instance().setClassStyle(typeOf<VScrollBar>(), "skinClass", typeOf<Skin>());
    const auto items = std::make_shared<ArrayCollection>();
    addRows(*items, state.range(0));
    const auto list = listOf(items, layout());
    Window window(list);
    list->ensureIndexIsVisible(items->length() / 2, Reveal::Centered);
    window.frame();

    Pointer& finger = window.stage().pointer();
    finger.press({270, 480});
    const int paintsBefore = window.paints();
    for (int step = 0; auto _ : state) {
        finger.move({270, 80 + 20.0 * std::abs(step++ % 80 - 40)});
        window.frame();
    }
    state.counters["paints"] = {1.0 * (window.paints() - paintsBefore), benchmark::Counter::kAvgIterations};
}

void lengths(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(20)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(scrollFrame, fixed, fixed)->Apply(lengths);
BENCHMARK_CAPTURE(scrollFrame, measured, measured)->Apply(lengths);
BENCHMARK_CAPTURE(scrollFrame, tiles, tiles)->Apply(lengths);

/// From an emptied list that is on the screen to its painted rows.
void fillOneByOne(benchmark::State& state)
{
    const auto items = std::make_shared<ArrayCollection>();
    Window window(listOf(items, tiles()));
    for (auto _ : state) {
        items->removeAll();
        addRows(*items, state.range(0));
        window.frame();
    }
}
BENCHMARK(fillOneByOne)->Apply(lengths);

} // namespace
} // namespace bench
