/*
 * Runs BareWindow as its own process, the baseline for orvane's figures.
 */
#include "bench/app/BareWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const bench::BareWindow window;
    return QApplication::exec();
}
