/*
 * Lays items out one after another along _axis, with the same code for rows and columns: sizes are
 * worked out as main and cross, and sizeOf() turns them into width and height. measure() adds up
 * what the items prefer, while arrange() has distribute() share out the real length, then moves
 * and sizes each item.
 */
#include "platform/ui/layout/BoxLayout.h"

#include <cmath>
#include <numeric>

namespace platform {

void BoxLayout::changeSide(void (QMarginsF::*side)(qreal), double value)
{
    QMarginsF padding = _padding;
    (padding.*side)(value);
    change(_padding, padding);
}

QSizeF BoxLayout::sizeOf(double main, double cross) const
{
    return _axis == Qt::Horizontal ? QSizeF(main, cross) : QSizeF(cross, main);
}

double BoxLayout::gapsBetween(const Items& items) const
{
    // Three items with a gap of 10 give 20. Without the check, the unsigned size() - 1 would wrap
    // around for no items.
    return items.empty() ? 0 : _gap * static_cast<double>(items.size() - 1);
}

double BoxLayout::alignment(Qt::Orientation axis) const
{
    return axis == Qt::Horizontal ? shareBefore(_horizontalAlign) : shareBefore(_verticalAlign);
}

bool BoxLayout::stretchesAcross() const
{
    return _axis == Qt::Horizontal ? _verticalAlign == VerticalAlign::Justify
                                   : _horizontalAlign == HorizontalAlign::Justify;
}

QSizeF BoxLayout::measure(const Items& items) const
{
    double main = gapsBetween(items);
    double cross = 0;
    for (const UIComponent* item : items) {
        main += uniformSize().value_or(along(_axis, item->preferredSize()));
        cross = std::max(cross, along(crossAxis(), item->preferredSize()));
    }
    // Rounded up so that fractions are not cut off: widths of 40.5 and 30 with a gap of 10 give
    // 81, before the padding.
    return sizeOf(std::ceil(main), std::ceil(cross)).grownBy(_padding);
}

/// The size of each element along the axis.
std::vector<double> BoxLayout::distribute(const Items& items, double available) const
{
    if (const auto size = uniformSize())
        return std::vector(items.size(), std::round(*size));
    const auto wish = [&](std::size_t index) -> const AxisConstraints& {
        return items[index]->constraints(_axis);
    };

    // 1. Elements without a percent size take what they ask for.
    std::vector<double> sizes(items.size());
    std::vector<std::size_t> flexible;
    double left = available;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // An absent percent compares as less than 0, so it lands in the else branch and takes the
        // preferred size. An explicit 0 takes the minimum instead.
        if (wish(i).percent > 0)
            flexible.push_back(i);
        else
            left -= sizes[i] = wish(i).percent ? wish(i).minimum : along(_axis, items[i]->preferredSize());
    }

    // 2. The others get their percentage of the whole, all scaled down alike when too little is left. One
    //    that runs into a limit keeps that, and the rest is shared anew.
    while (!flexible.empty()) {
        double percents = 0;
        for (const std::size_t i : flexible)
            percents += *wish(i).percent;
        // With 200 available, 80 of it taken, and wishes of 50 and 100 percent, the factor is
        // min(2, 120 / 150) = 0.8, giving 40 and 80. Percentages that sum to less than 100 leave
        // room unused.
        const double perPercent = std::max(std::min(available / 100, left / percents), 0.0);
        for (const std::size_t i : flexible)
            sizes[i] = *wish(i).percent * perPercent;
        const auto limited = std::ranges::find_if(
            flexible, [&](std::size_t i) { return wish(i).clamp(sizes[i]) != sizes[i]; });
        if (limited == flexible.end())
            break;
        // If the 40 above had a minimum of 60, it would keep 60 and the other would shrink to 60.
        // Each round removes one item, so the loop ends.
        left -= sizes[*limited] = wish(*limited).clamp(sizes[*limited]);
        flexible.erase(limited);
    }

    // 3. Whole pixels, with each rounding error carried on so that the sum stays.
    double error = 0;
    for (const std::size_t i : flexible) {
        // Three items of 33.33 become 33, 34 and 33. Items fixed in the steps before are not
        // rounded here.
        const double exact = sizes[i] + error;
        sizes[i] = std::round(exact);
        error = exact - sizes[i];
    }
    return sizes;
}

QSizeF BoxLayout::arrange(const Items& items, QSizeF size) const
{
    // Padding larger than the size leaves an inner size of 0, not a negative one.
    const QSizeF inner = size.shrunkBy(_padding).expandedTo({0, 0});
    const double available = along(_axis, inner) - gapsBetween(items);
    const double breadth = along(crossAxis(), inner);
    const std::vector<double> sizes = distribute(items, available);
    const double used = std::accumulate(sizes.begin(), sizes.end(), 0.0);

    // What does not fit starts at the edge whatever the alignment, so that scrolling reaches all of it.
    double position = std::max(available - used, 0.0) * alignment(_axis);
    double widest = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const AxisConstraints& wish = items[i]->constraints(crossAxis());
        double cross = along(crossAxis(), items[i]->preferredSize());
        // Justify without a percent counts as 100, and more than 100 is capped. The limits come
        // last, so a minimum can still exceed the breadth; the offset below then stays 0.
        if (wish.percent || stretchesAcross())
            cross = wish.clamp(std::round(breadth * std::min(wish.percent.value_or(100), 100.0) / 100));

        const QSizeF offset = sizeOf(position, std::max(breadth - cross, 0.0) * alignment(crossAxis()));
        items[i]->moveTo(
            {std::round(paddingLeft() + offset.width()), std::round(paddingTop() + offset.height())});
        items[i]->setActualSize(sizeOf(sizes[i], cross));
        position += sizes[i] + _gap;
        widest = std::max(widest, cross);
    }
    // The extent of the content, which exceeds the given size when the items do not fit.
    return sizeOf(used + gapsBetween(items), widest).grownBy(_padding);
}

std::optional<Grid> VerticalLayout::grid(double width, QSizeF) const
{
    // The width inside the side paddings, at least 0: 300 with 10 on each side gives 280.
    return Grid{padding(), 1, std::max(width - paddingLeft() - paddingRight(), 0.0), _rowHeight, 0, gap()};
}

} // namespace platform
