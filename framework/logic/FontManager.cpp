/*
 * Converts sizes by the system's font scale, derives font sizes from a base size and a factor for
 * each id, and finds a font size for a given text height. The last needs measured heights:
 * getMaximumFontSizeForHeight uses a table that is filled once by measuring each size from
 * MIN_TEXT_SIZE to MAX_TEXT_SIZE, and single measurements are kept as well.
 */
#include "framework/logic/FontManager.h"

#include "framework/logic/system/SystemResources.h"
#include "platform/runtime/logging/Logger.h"
#include "platform/runtime/text/Fonts.h"
#include "platform/ui/core/UIComponent.h"

#include <climits>
#include <cmath>

namespace sarvint {
namespace {

constexpr Logger logger("de.sarvint.logic::FontManager");

constexpr double DEFAULT_FONT_SIZE = 18;

constexpr std::pair<const char*, double> FACTORS[]{
    {FontManager::SIZE_ID_TINY, 0.5},   {FontManager::SIZE_ID_SMALL, 0.75}, {FontManager::SIZE_ID_LARGE, 1.2},
    {FontManager::SIZE_ID_LARGER, 1.3}, {FontManager::SIZE_ID_HUGE, 1.5},   {FontManager::SIZE_ID_H1, 1.1},
    {FontManager::SIZE_ID_H2, 1.2},     {FontManager::SIZE_ID_H3, 1.3}};

double scale()
{
    return SystemResources::FontScale();
}

double factorOf(QAnyStringView id)
{
    for (const auto& [known, factor] : FACTORS) {
        if (id == known)
            return factor;
    }
    // Ids outside the table, the normal size among them, leave the size as it is.
    return 1;
}

double roundHalfUp(double number)
{
    // Halves go up for negative numbers too: 2.5 gives 3 and -2.5 gives -2, where std::round would
    // give -3.
    return std::floor(number + 0.5);
}

/// Drops the fraction.
int toInt(double number)
{
    // Casting a double that int cannot hold is undefined, hence the clamp. NaN and infinity, as
    // from dividing by a scale of 0, become 0.
    return std::isfinite(number) ? static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX)) : 0;
}

Value unchanged(const char* conversion, const Value& value)
{
    logger.debug("{0} in={1}", conversion, value);
    return value;
}

const std::map<int, int>& smallestSizeByHeight()
{
    // Allocated and never freed, so it stays usable during program exit. Once filled it is not
    // rebuilt, even if the scale changes the range of sizes.
    static auto& sizes = *new std::map<int, int>;
    if (sizes.empty()) {
        for (int size = FontManager::MIN_TEXT_SIZE(); size <= FontManager::MAX_TEXT_SIZE(); ++size)
            sizes.try_emplace(FontManager::getFontHeightForSize(size), size);
    }
    return sizes;
}

} // namespace

int FontManager::DPtoPX(double value)
{
    // At a scale of 1.5, 5 gives 7.5 and so 8; PXtoDP turns 8 into 5.33 and so 5.
    return toInt(roundHalfUp(value * scale()));
}

int FontManager::PXtoDP(double value)
{
    return toInt(roundHalfUp(value / scale()));
}

Value FontManager::DPtoPX(const Value& value)
{
    return value.isNumber() ? DPtoPX(value.as<double>()) : unchanged("DPtoPX", value);
}

Value FontManager::PXtoDP(const Value& value)
{
    return value.isNumber() ? PXtoDP(value.as<double>()) : unchanged("PXtoDP", value);
}

Value FontManager::OLDPXtoDP(const Value& value)
{
    // Unlike PXtoDP this keeps the rounded double, without the limits of int.
    return value.isNumber() ? roundHalfUp(value.as<double>() / scale()) : unchanged("PXtoDP", value);
}

int FontManager::getFontSizeForId(QAnyStringView id)
{
    // The fraction is dropped, not rounded: at scale 1 the factor 1.2 gives 21.6 and so 21.
    return toInt(DEFAULT_FONT_SIZE * (scale() * factorOf(id)));
}

void FontManager::applyCustomFontSize(QAnyStringView id, UIComponent& component)
{
    component.setStyle("fontSize", getFontSizeForId(id));
}

int FontManager::getFontSizeForIdFor(QAnyStringView id, int baseSize)
{
    // The cast makes the whole calculation run in double, which avoids integer overflow and
    // division. With an id size of 21, a base of 20 and a normal size of 18, the result is 23.
    return toInt(static_cast<double>(getFontSizeForId(id)) * baseSize / getNormalFontSize());
}

int FontManager::getH1FontSizeFor(int size)
{
    return toInt(size * factorOf(SIZE_ID_H1));
}

int FontManager::getH2FontSizeFor(int size)
{
    return toInt(size * factorOf(SIZE_ID_H2));
}

int FontManager::getH3FontSizeFor(int size)
{
    return toInt(size * factorOf(SIZE_ID_H3));
}

int FontManager::MIN_TEXT_SIZE()
{
    return toInt(std::max(scale() * 10, 1.0));
}

int FontManager::MAX_TEXT_SIZE()
{
    return toInt(std::min(scale() * 55, 720.0));
}

int FontManager::getFontHeightForSize(int size)
{
    // Each size loads the font anew and a run needs few, so they are measured on demand.
    static auto& heights = *new std::map<int, int>;
    // A size out of range shares the entry of the nearest limit, so no font outside the range is
    // loaded.
    size = std::clamp(size, MIN_TEXT_SIZE(), MAX_TEXT_SIZE());
    if (!heights.contains(size))
        heights[size] = toInt(fonts::textHeight(FONT_HEIGHT_MEASUREMENT_TEXT, fonts::regular(size)));
    return heights[size];
}

int FontManager::getMaximumFontSizeForHeight(int height)
{
    const auto& sizes = smallestSizeByHeight();
    const auto next = sizes.lower_bound(height);
    // Accepts the next measured height if it exceeds the wanted one by less than the number of
    // distinct heights. With heights 12, 14 and 17, asking for 13 finds 14, and 14 - 3 is below
    // 13; asking for 9 finds 12, and 12 - 3 is not below 9, so the result is 0, as it is above 17.
    const bool isNear = next != sizes.end() && next->first - std::ssize(sizes) < height;
    return isNear ? next->second : 0;
}

} // namespace sarvint
