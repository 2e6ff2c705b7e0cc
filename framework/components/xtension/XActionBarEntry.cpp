/*
 * Registers the two sides that an entry can name.
 */
#include "framework/components/xtension/XActionBarEntry.h"

namespace sarvint {

void XActionBarEntryType::defineValues()
{
    define(LEFT);
    define(RIGHT);
}

} // namespace sarvint
