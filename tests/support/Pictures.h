#pragma once

#include <QDir>
#include <QFile>

namespace rig {

/// The path of a black picture of 200 by 50 whose left quarter is red.
inline QString bannerPicture()
{
    QFile file(QDir::home().filePath("banner.svg"));
    file.open(QFile::WriteOnly);
    file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="50" viewBox="0 0 200 50">)"
               R"(<rect width="200" height="50"/><rect width="50" height="50" fill="#f00"/></svg>)");
    return file.fileName();
}

} // namespace rig
