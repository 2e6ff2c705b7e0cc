#pragma once

#include <QFont>
#include <QString>

/// The embedded typeface, Roboto, which is also what "_sans" stands for.
namespace platform::fonts {

QFont regular(double pixelSize);
QFont bold(double pixelSize);

/// The height in pixels of the text's lines, unwrapped.
double textHeight(const QString& text, const QFont& font);

} // namespace platform::fonts
