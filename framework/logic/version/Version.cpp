/*
 * Implements a version stamp whose values are fixed by the constructor. Its text forms are built
 * from the fields: toString() makes the short form with printf(), and toRawString() lists each
 * field. The ordering works through a comparator and the property names handed out here.
 */
#include "framework/logic/version/Version.h"

#include "framework/logic/version/Printf.h"

namespace sarvint {

Version::Version(int high, int mid, int low, int build, const std::optional<QString>& extension,
                 const std::optional<QString>& codename)
    : _versionHigh(this, PROPERTY_VERSION_HIGH, {.initial = high, .readOnly = true}),
      _versionMid(this, PROPERTY_VERSION_MID, {.initial = mid, .readOnly = true}),
      _versionLow(this, PROPERTY_VERSION_LOW, {.initial = low, .readOnly = true}),
      _versionBuild(this, PROPERTY_VERSION_BUILD, {.initial = build, .readOnly = true}),
      _versionExtension(this, PROPERTY_VERSION_EXTENSION,
                        {.initial = extension, .readOnly = true, .stored = Stored::IfPresent}),
      _codename(this, PROPERTY_CODENAME, {.initial = codename, .readOnly = true, .stored = Stored::IfPresent})
{
}

bool Version::setProperty(const QString& name, const Value& value)
{
    AbstractUniqueResource::setProperty(name, value); // raises for every name that it knows
    throw PropertyError(PropertyError::UNKNOWN_PROPERTY, name);
}

// Runs from the most to the least significant part. A new part that should count in comparisons
// has to be listed here too.
PropertyList Version::comparatorProperties() const
{
    return {PROPERTY_VERSION_HIGH, PROPERTY_VERSION_MID, PROPERTY_VERSION_LOW, PROPERTY_VERSION_BUILD,
            PROPERTY_VERSION_EXTENSION};
}

std::shared_ptr<const ItemComparator> Version::comparator() const
{
    return UniqueResourceComparator::of<Version>();
}

QString Version::toString() const
{
    // The width is a minimum: 1, 2 and 3 give "01.02.03", while 123 keeps its three digits.
    QString text = printf("%02d.%02d.%02d", {versionHigh(), versionMid(), versionLow()});
    // A build of 0 or less is left out; 45 gives "-045".
    if (versionBuild() > 0)
        text += printf("-%03d", {versionBuild()});
    // Tests for presence, not content, so an extension that is present but empty still adds its
    // dot.
    if (const auto extension = versionExtension())
        text += "." + *extension;
    if (const auto name = codename())
        text += " codename " + *name;
    return text;
}

QString Version::toRawString() const
{
    // The qualified call takes the base class's text; a plain toString() would put the formatted
    // version here.
    return AbstractUniqueResource::toString()
           + formatText("{_versionHigh={0},_versionMid={1},_versionLow={2},_versionBuild={3},"
                        "_versionExtension={4},_codename={5}}",
                        _versionHigh, _versionMid, _versionLow, _versionBuild, _versionExtension, _codename);
}

} // namespace sarvint
