/*
 * Checks how File maps its paths to those of the host, and what becomes of files when an operation
 * fails. The failures are real ones, caused by a size limit on the process or by paths that do not
 * suit the operation, and are expected to raise an IOError.
 */
#include "platform/runtime/files/File.h"

#include "tests/support/Testing.h"

#include <QDir>

#include <sys/resource.h>

#include <csignal>

using namespace rig;

TEST(File, TheMemoryCardLiesInTheDataFolder)
{
    const QString dataFolder = qEnvironmentVariable("XDG_DATA_HOME") + "/de.tessiform.orvane";
    const File note = File("/mnt/sdcard/").resolvePath("deep/note.txt");
    note.write("hello");

    EXPECT_EQ(note.path(), "/mnt/sdcard/deep/note.txt");
    EXPECT_EQ(File(dataFolder + "/sdcard/deep/note.txt").read(), "hello");
    // Shares the first letters with the memory card's path but is another folder, so it must not
    // be redirected.
    EXPECT_EQ(File("/mnt/sdcard2/x").hostPath(), "/mnt/sdcard2/x");
    for (const File& directory : {File::applicationStorageDirectory(), File::documentsDirectory(),
                                  File::desktopDirectory(), File::externalStorageDirectory()})
        EXPECT_TRUE(directory.hostPath().startsWith(dataFolder)) << directory.path().toStdString();
}

TEST(File, AWriteThatFailsLeavesTheOldContent)
{
    const File file = File::applicationStorageDirectory().resolvePath("store");
    file.write("old");
    EXPECT_FALSE(QFile::permissions(file.hostPath()).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));

    // A write beyond the limit sends this signal, which would end the process. When it is ignored,
    // the write returns an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit almostFullDisk{1000, RLIM_INFINITY};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &almostFullDisk), 0);
    for (const int size : {2000, 200'000}) { // within Qt's write buffer, and beyond it
        EXPECT_THROW(file.write(QByteArray(size, 'n')), IOError);
        EXPECT_EQ(file.read().left(10), "old");
    }
    // A failed write must not leave a temporary file beside the old one.
    EXPECT_THAT(QDir(file.parent().hostPath()).entryList(QDir::Files), ElementsAre("store"));
}

TEST(File, WhatTheFileSystemRefusesRaises)
{
    const File file = File::documentsDirectory().resolvePath("a");
    EXPECT_THROW(file.read(), IOError);
    EXPECT_THROW(file.openForReading(), IOError);
    // Deleting a file that does not exist is no error.
    EXPECT_NO_THROW(file.deleteFile());

    file.write({});
    EXPECT_THROW(file.createDirectory(), IOError);
    // "a" is a plain file by now, so nothing can be created below it.
    EXPECT_THROW(file.resolvePath("below").write({}), IOError);
    EXPECT_THROW(file.parent().read(), IOError);
    EXPECT_THROW(file.parent().deleteFile(), IOError);

    file.deleteFile();
    EXPECT_FALSE(file.exists());
}
