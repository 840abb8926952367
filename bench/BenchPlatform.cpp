#include "bench/BenchPlatform.h"

#include <cstdio>

void BenchPlatform::messageBox(const QString& text, const QString& title)
{
    ++messages;
    std::fprintf(stderr, "message box [%s]: %s\n", qPrintable(title), qPrintable(text));
}

bool BenchPlatform::startDetached(const QString&, const QStringList&)
{
    return true;
}

void BenchPlatform::endProcess()
{
    ++ends;
}

void BenchPlatform::showModal(QDialog& dialog)
{
    ++modals;
    if (onModal)
        onModal(dialog);
}

QString BenchPlatform::askSaveFile(const QString&, const QString&, const QString&)
{
    return saveAs;
}
