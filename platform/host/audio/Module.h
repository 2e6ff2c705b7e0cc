#pragma once

#include <QString>

/// False when the machine has no audio output.
extern "C" bool orvanePlayAsset(const QString& asset);
